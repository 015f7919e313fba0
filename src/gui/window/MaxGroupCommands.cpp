/*
 * Builds the menu items and frame context menus that raise a group of boxes to their limits. A
 * triggered item goes through runAction_, which makes it one undo step; inside it the group's
 * steps are worked out afresh and Run carries them out in order. Abilities, Status, Skills and
 * Ship list the steps of the menu items, and FrameSteps regroups them by frame. The skill and ship
 * frames may not exist at construction, in which case their menus are added later by
 * AddRemainingFrameMenus.
 */
#include "gui/window/MaxGroupCommands.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>

#include "core/rules/HullTable.h"
#include "gui/controls/CodeCombo.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/NumberText.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/TabControl.h"
#include "gui/controls/uctUDText.h"

namespace {

const QString ShipCaptions[8] = {QStringLiteral("１隻目"), QStringLiteral("２隻目"),
                                 QStringLiteral("３隻目"), QStringLiteral("４隻目"),
                                 QStringLiteral("５隻目"), QStringLiteral("６隻目"),
                                 QStringLiteral("７隻目"), QStringLiteral("８隻目")};

// The limit typed in: the text replaced as a selection is typed over, so that the box runs the
// handling of typed text (and raises Change) as it does for a player's typing.
void EnterLimit(uctUDText& box) {
    QLineEdit* text = box.Text1();
    text->selectAll();
    // insert replaces the selection; without selectAll the digits would go in at the cursor,
    // turning 50 with a limit of 100 into 50100 when it stands at the end. Max is read only now,
    // so a limit moved by an earlier step counts.
    text->insert(PlainNumberText(box.Max()));
}

// The entry with the highest code, as a pick of it.
void SelectHighest(SelectionBox& box) {
    int highest = -1;
    for (int p = 0; p < box.EntryCount(); ++p) {
        // Entries need not be sorted by code: codes 0, 1, 3, 2 move highest through positions 0, 1
        // and 2, and position 2 is picked. Of equal codes the first wins, and an empty box leaves
        // -1, so nothing is picked.
        if (highest < 0 || box.EntryData(p) > box.EntryData(highest)) highest = p;
    }
    if (highest >= 0) box.SelectPosition(highest);
}

template <typename Box, size_t N>
void Append(QList<MaxGroupCommands::Step>& steps, const std::array<Box*, N>& boxes) {
    for (Box* box : boxes) steps.append(box);
}

// What the frame's command is called in the edit history ("元に戻す １隻目を最大にする").
QString FrameActionText(const QGroupBox& frame) {
    return frame.title() + QStringLiteral("を最大にする");
}

}  // namespace

const QString MaxGroupCommands::FrameItemText = QStringLiteral("この枠を最大にする");

MaxGroupCommands::MaxGroupCommands(QMenu& edit, QAction* before, MainWindowControls& controls,
                                   RunAction runAction, QObject* parent)
    : QObject(parent), controls_(controls), runAction_(std::move(runAction)) {
    mnuMax = new QMenu(QStringLiteral("一括設定"), &edit);
    mnuMax->setObjectName(QStringLiteral("mnuMax"));
    edit.insertMenu(before, mnuMax);
    // Both inserts go before the same action, so the order becomes mnuMax, separator, before.
    edit.insertSeparator(before);
    const auto item = [this](const QString& name, const QString& caption,
                             std::function<QList<Step>()> steps) {
        QAction* action = mnuMax->addAction(caption);
        action->setObjectName(name);
        // The handler keeps the function, not its result, so each trigger sees the hulls and
        // controls of that moment. The inner function borrows steps by reference, so runAction_
        // has to call it before returning and must not store it for later.
        connect(action, &QAction::triggered, this, [this, caption, steps = std::move(steps)] {
            runAction_(caption, [this, &steps] {
                // Checked again here because the enabled state is refreshed only at construction
                // and when a menu opens.
                if (HasFile()) Run(steps());
            });
        });
        return action;
    };
    mnuMaxAbilities =
        item(QStringLiteral("mnuMaxAbilities"), QStringLiteral("能力（体力～運）を最大にする"),
             [this] { return Abilities(); });
    mnuMaxStatus =
        item(QStringLiteral("mnuMaxStatus"), QStringLiteral("名声・HP・所持金・貯金を最大にする"),
             [this] { return Status(); });
    mnuMaxSkills =
        item(QStringLiteral("mnuMaxSkills"), QStringLiteral("技術・語学をすべて最高にする"),
             [this] { return Skills(); });
    mnuMax->addSeparator();
    for (int i = 0; i < 8; ++i) {
        mnuMaxShip[static_cast<size_t>(i)] =
            item(QStringLiteral("mnuMaxShip(%1)").arg(i),
                 QStringLiteral("%1の船を最大にする").arg(ShipCaptions[i]),
                 [this, i] { return Ship(i); });
    }
    // The edit menu's signal settles whether mnuMax itself can be opened; the second connection
    // covers mnuMax being shown by another way.
    connect(&edit, &QMenu::aboutToShow, this, &MaxGroupCommands::UpdateEnabled);
    connect(mnuMax, &QMenu::aboutToShow, this, &MaxGroupCommands::UpdateEnabled);

    AddFrameMenu(controls.player.fmePlayer1, QStringLiteral("mnuMaxPlayer1"));
    AddFrameMenu(controls.player.fmePlayer2, QStringLiteral("mnuMaxPlayer2"));
    // A null fmeSkill1 means the remaining tabs are not built yet, and the call is then left to
    // whoever builds them.
    if (controls.skills.fmeSkill1) AddRemainingFrameMenus();
    UpdateEnabled();
}

// Call this once, with all these frames built: AddFrameMenu uses the frame unchecked, and a second
// call would give each frame a second menu and handler.
void MaxGroupCommands::AddRemainingFrameMenus() {
    AddFrameMenu(controls_.skills.fmeSkill1, QStringLiteral("mnuMaxSkill1"));
    AddFrameMenu(controls_.skills.fmeSkill2, QStringLiteral("mnuMaxSkill2"));
    for (int i = 0; i < 8; ++i) {
        AddFrameMenu(controls_.Ships[static_cast<size_t>(i)].fmeShip1,
                     QStringLiteral("mnuMaxShipFrame(%1)").arg(i));
    }
}

QList<MaxGroupCommands::Step> MaxGroupCommands::Abilities() const {
    QList<Step> steps;
    Append(steps, controls_.player.uctParam);
    return steps;
}

QList<MaxGroupCommands::Step> MaxGroupCommands::Status() const {
    const PlayerTab& p = controls_.player;
    return {p.uctMeisei, p.uctStamina, p.uctMoney[0], p.uctMoney[1]};
}

QList<MaxGroupCommands::Step> MaxGroupCommands::Skills() const {
    QList<Step> steps;
    Append(steps, controls_.skills.cmbSkill1);
    Append(steps, controls_.skills.cmbSkill2);
    return steps;
}

bool MaxGroupCommands::ShipOpen(int i) const {
    const SelectionBox* hullBox = controls_.Ships[static_cast<size_t>(i)].cmbShipkb;
    if (!hullBox) return false;  // not built yet (the menu builds it before it shows)
    const std::optional<qint32> hull = SelectedCode(*hullBox);
    // A ship counts as open only when a code is selected and the hull table knows it; a code
    // without a table entry is treated like no hull.
    return hull && FindHullSpec(*hull).has_value();
}

QList<MaxGroupCommands::Step> MaxGroupCommands::Ship(int i) const {
    // The range test has to stay ahead of ShipOpen, which indexes Ships with i unchecked.
    if (i < 0 || i >= 8 || !ShipOpen(i)) return {};
    const ShipFrame& s = controls_.Ships[static_cast<size_t>(i)];
    return {s.uctSailorCnt, s.uctSpeedMax, s.uctSpeed,   s.uctMaxG, s.uctMaxY,
            s.uctDFMax,     s.uctDF,       s.uctHCntMax, s.uctHCnt};
}

QList<MaxGroupCommands::Step> MaxGroupCommands::FrameSteps(const QGroupBox* frame) const {
    const PlayerTab& p = controls_.player;
    // The frames cut across the menu's groups: the four boxes of Status are split, with uctMeisei
    // and uctStamina joining the abilities here and the two money boxes making up fmePlayer2.
    if (frame == p.fmePlayer1) {
        QList<Step> steps = Abilities();
        steps.append(p.uctMeisei);
        steps.append(p.uctStamina);
        return steps;
    }
    if (frame == p.fmePlayer2) return {p.uctMoney[0], p.uctMoney[1]};
    QList<Step> steps;
    if (frame == controls_.skills.fmeSkill1) Append(steps, controls_.skills.cmbSkill1);
    if (frame == controls_.skills.fmeSkill2) Append(steps, controls_.skills.cmbSkill2);
    for (int i = 0; i < 8; ++i) {
        if (frame == controls_.Ships[static_cast<size_t>(i)].fmeShip1) return Ship(i);
    }
    // Reached with the skill steps added above, or with an empty list for a frame that belongs to
    // no group.
    return steps;
}

// Each box's change handling runs before the next step starts, so a later box may get a limit that
// an earlier one has just moved. The pointers are used unchecked: steps must come from tabs that
// are built.
void MaxGroupCommands::Run(const QList<Step>& steps) {
    for (const Step& step : steps) {
        if (auto* const* spin = std::get_if<uctUDText*>(&step)) {
            EnterLimit(**spin);
        } else {
            SelectHighest(*std::get<SelectionBox*>(step));
        }
    }
}

// A right click on the frame (or on a caption in it) offers the frame's command; the menu pops
// up without a loop of its own, as the menu bar's do.
void MaxGroupCommands::AddFrameMenu(QGroupBox* frame, const QString& name) {
    auto* menu = new QMenu(frame);
    menu->setObjectName(name + QStringLiteral("Menu"));
    QAction* action = menu->addAction(FrameItemText);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, frame] {
        runAction_(FrameActionText(*frame), [this, frame] {
            // The steps are listed again when the action runs; the listing done as the menu opened
            // only decided whether the item is enabled.
            if (HasFile()) Run(FrameSteps(frame));
        });
    });
    frame->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(frame, &QWidget::customContextMenuRequested, this,
            [this, frame, menu, action](const QPoint& at) {
                // A ship frame without a hull gives no steps, so its menu still opens but with the
                // item greyed.
                action->setEnabled(!FrameSteps(frame).isEmpty());
                menu->popup(frame->mapToGlobal(at));
            });
}

// Without a file the tabs take no input, and the commands none either; a ship's item waits for
// a hull.
bool MaxGroupCommands::HasFile() const { return controls_.commands.stbForm->isEnabled(); }

// A ship's item follows its hull alone; the case of no file is covered by disabling the whole
// submenu. Ships whose controls are not built count as closed.
void MaxGroupCommands::UpdateEnabled() {
    mnuMax->setEnabled(HasFile());
    for (int i = 0; i < 8; ++i) mnuMaxShip[static_cast<size_t>(i)]->setEnabled(ShipOpen(i));
}
