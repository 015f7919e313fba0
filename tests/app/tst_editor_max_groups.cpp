/*
 * Drives the editor's main window and checks that the bulk "maximum" commands do the same as
 * filling the boxes in by hand. A data row names a command and the boxes it should reach; one
 * window gets the limits typed, a second gets the command, and the event logs and written files of
 * the two must agree. The helpers of the unnamed namespace do the typing and work the menus
 * through open popups and keys. The remaining tests cover the menu's layout and enabled state,
 * undo and redo, a ship slot without a hull, a window without a file, and the changes view.
 */
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include "gui/changesview/frmChanges.h"
#include "gui/controls/NumberText.h"
#include "support/RichSave.h"
#include "support/TypedKeys.h"
#include "support/WindowEdits.h"
#include "support/WindowFixture.h"

// 編集 → 一括設定 and a frame's "この枠を最大にする": each gives a group's boxes their limits as
// typing the limits box by box does (the same events, the same bytes written), in one undo step.
class EditorMaxGroups : public QObject {
    Q_OBJECT

private slots:
    void menuItems();
    void likeTypingTheLimits_data();
    void likeTypingTheLimits();
    void oneUndoTakesItBack_data();
    void oneUndoTakesItBack();
    void shipWithoutHullIsLeftAlone();
    void nothingWithoutAFile();
    void changesViewShowsItBeforeWriting();
};

namespace {

// Every Change of a spin box and Click of a selection box of the window, by the box's name.
struct EventLog {
    // Entries stand in the order the signals came, so comparing two logs compares the order and
    // the number of events too.
    QStringList events;
    // The boxes are looked up once, here, so the window must already have them. The lambdas keep
    // this object's address: a log must not be copied or moved while boxes can still emit.
    explicit EventLog(frmMain& window) {
        for (uctUDText* spin : window.findChildren<uctUDText*>())
            QObject::connect(spin, &uctUDText::Change,
                             [this, spin] { events << spin->objectName(); });
        for (SelectionBox* box : window.findChildren<SelectionBox*>())
            QObject::connect(box, &SelectionBox::Click, [this, box] {
                // The suffix keeps a selection box's entry distinct from a spin box's bare name.
                events << box->objectName() + QStringLiteral(" click");
            });
    }
};

// The order counts. TypeLimits goes through the names as listed, and the command's events must
// come in that same order. Where a ship has a maximum and a current value, the maximum comes
// first, as with uctSpeedMax and uctSpeed.
const char* const ShipBoxes[] = {"uctSailorCnt", "uctSpeedMax", "uctSpeed",   "uctMaxG", "uctMaxY",
                                 "uctDFMax",     "uctDF",       "uctHCntMax", "uctHCnt"};

// Indexes start at 0: a count of 5 for uctParam ends with uctParam(4).
QStringList Names(const char* name, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) names << At(name, i);
    return names;
}

// Gives the nine boxes of one ship, all with the same index, in the order of ShipBoxes.
QStringList ShipNames(int ship) {
    QStringList names;
    for (const char* box : ShipBoxes) names << At(box, ship);
    return names;
}

// The player's way: on each box in turn, the text selected and the limit typed over it (as an
// input method commits a number), or the highest level picked from the list.
void TypeLimits(WindowFixture& h, const QStringList& names) {
    for (const QString& name : names) {
        // The name alone does not tell the kind of box. A spin box is looked for first, and a null
        // result sends the name to the selection box branch.
        if (auto* spin = h.window->findChild<uctUDText*>(name)) {
            // A box on a hidden tab page cannot take the keyboard focus, so its page is brought up
            // first.
            ShowTabOf(*h.window, spin);
            spin->Text1()->setFocus();
            // With everything selected, the committed text replaces the old number instead of
            // being inserted into it.
            spin->Text1()->selectAll();
            // Max() is read at this box's turn, after the boxes before it were filled, so a limit
            // they had moved would be taken at its new value.
            Commit(spin->Text1(), PlainNumberText(spin->Max()));
        } else {
            SelectionBox* box = h.Find<SelectionBox>(name);
            ShowTabOf(*h.window, box);
            // The entry is found by its code, 3, and then picked by the position it has in the
            // list.
            WindowFixture::pick(box, WindowFixture::positionOfCode(box, 3));
        }
    }
}

// A right click on a caption of the frame, and its menu's item chosen with the keys.
void ChooseFrameItem(WindowFixture& h, const QString& caption) {
    // QVERIFY and QCOMPARE return from the function they stand in, without a value, so the helpers
    // using them must return void.
    auto* label = h.Find<QLabel>(caption);
    ShowTabOf(*h.window, label);
    const QPoint at = label->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
    // sendEvent delivers the event before it returns. The next line therefore relies on the
    // handler having opened the menu without waiting for it to close.
    QApplication::sendEvent(label, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("この枠を最大にする"));
    QVERIFY(menu->actions().first()->isEnabled());
    // A freshly opened menu has no current item; Down moves to the only one and Return chooses it.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
}

// 編集 opened, then 一括設定, and the item chosen there.
void ChooseMenuItem(WindowFixture& h, const QString& name) {
    auto* edit = h.Find<QMenu>(QStringLiteral("edit"));
    auto* max = h.Find<QMenu>(QStringLiteral("mnuMax"));
    // popup returns at once, where exec would hold the test until the menu closed.
    edit->popup(QPoint());
    QTRY_VERIFY(edit->isVisible());
    // The submenu's entry is made current in its parent before the submenu is opened, as it would
    // be when reached by hand.
    edit->setActiveAction(max->menuAction());
    max->popup(QPoint());
    QTRY_VERIFY(max->isVisible());
    QAction* item = h.Find<QAction>(name);
    // Find searches by name only; this makes sure the action really sits in this submenu before it
    // is made current there.
    QVERIFY(max->actions().contains(item));
    max->setActiveAction(item);
    QTest::keyClick(max, Qt::Key_Return);
    // Choosing an item closes the whole chain of menus, so the wait is on the outer one.
    QTRY_VERIFY(!edit->isVisible());
}

// The prefix decides the route: "mnuMaxShip(0)" goes through the menu bar's menu, "lblSpeed(0)" is
// taken as a caption to right-click.
void Command(WindowFixture& h, const QString& how) {
    if (how.startsWith(u"mnu")) {
        ChooseMenuItem(h, how);
    } else {
        ChooseFrameItem(h, how);
    }
}

}  // namespace

void EditorMaxGroups::menuItems() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    auto* edit = h.Find<QMenu>(QStringLiteral("edit"));
    auto* max = h.Find<QMenu>(QStringLiteral("mnuMax"));
    QCOMPARE(max->title(), QStringLiteral("一括設定"));
    // In 編集, just above 設定.
    const QList<QAction*> items = edit->actions();
    // indexOf gives -1 for an action that is not in the menu, so the check below demands that it
    // is present and also not the first entry.
    const qsizetype at = items.indexOf(max->menuAction());
    QVERIFY(at > 0);
    // The step of 2 leaves exactly one action between the two submenus: with 一括設定 at index 5,
    // index 6 is that action and 設定 must be at 7.
    QCOMPARE(items.at(at + 2), h.Find<QMenu>(QStringLiteral("config"))->menuAction());
    QStringList texts;
    for (QAction* item : max->actions()) {
        // Separators are written as "-", so the comparison also fixes where the menu is divided.
        texts << (item->isSeparator() ? QStringLiteral("-")
                                      : item->objectName() + QStringLiteral(" ") + item->text());
    }
    QCOMPARE(texts, QStringList({
                        QStringLiteral("mnuMaxAbilities 能力（体力～運）を最大にする"),
                        QStringLiteral("mnuMaxStatus 名声・HP・所持金・貯金を最大にする"),
                        QStringLiteral("mnuMaxSkills 技術・語学をすべて最高にする"),
                        QStringLiteral("-"),
                        QStringLiteral("mnuMaxShip(0) １隻目の船を最大にする"),
                        QStringLiteral("mnuMaxShip(1) ２隻目の船を最大にする"),
                        QStringLiteral("mnuMaxShip(2) ３隻目の船を最大にする"),
                        QStringLiteral("mnuMaxShip(3) ４隻目の船を最大にする"),
                        QStringLiteral("mnuMaxShip(4) ５隻目の船を最大にする"),
                        QStringLiteral("mnuMaxShip(5) ６隻目の船を最大にする"),
                        QStringLiteral("mnuMaxShip(6) ７隻目の船を最大にする"),
                        QStringLiteral("mnuMaxShip(7) ８隻目の船を最大にする"),
                    }));
    // Opened, the menu offers the ships that have a hull (slots 0 and 1 of the save).
    edit->popup(QPoint());
    // The enabled states are read only once the menu is open, which is when they have to be right.
    QTRY_VERIFY(edit->isVisible());
    QVERIFY(max->menuAction()->isEnabled());
    for (int i = 0; i < 8; ++i)
        QCOMPARE(h.Menu(qPrintable(At("mnuMaxShip", i)))->isEnabled(), i < 2);
    edit->hide();
}

// Builds nine rows for each of the two modes. The order within "boxes" is part of the expectation,
// because the events of typing them in that order are what the command must reproduce.
void EditorMaxGroups::likeTypingTheLimits_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("how");  // a menu item, or the caption whose frame is right-clicked
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("shown");  // a box and the text it shows afterwards
    QTest::addColumn<QString>("text");
    const QStringList abilities = Names("uctParam", 5);
    const QStringList status = {QStringLiteral("uctMeisei"), QStringLiteral("uctStamina"),
                                QStringLiteral("uctMoney(0)"), QStringLiteral("uctMoney(1)")};
    // 13 and 14 boxes make 27, in this order: the whole first column of names, then the second.
    const QStringList skills = Names("cmbSkill1", 13) + Names("cmbSkill2", 14);
    for (const char* mode : {"0", "1"}) {
        // mode is a char pointer here; the QByteArray makes this a comparison of the text instead
        // of the addresses.
        const bool normal = QByteArray(mode) == "0";
        const char* m = normal ? "Normal" : "Chicken";
        QTest::addRow("%s abilities", m)
            << mode << "mnuMaxAbilities" << abilities << "uctParam(4)" << (normal ? "100" : "255");
        QTest::addRow("%s status", m) << mode << "mnuMaxStatus" << status << "uctMoney(1)"
                                      << (normal ? "1000000" : "9999999");
        QTest::addRow("%s skills", m) << mode << "mnuMaxSkills" << skills << "cmbSkill2(13)"
                                      << "Lv３";
        // Hull 2 in slot 0: Normal's limits 70, 2750, 50, 14; Chicken's 255 and 65535.
        QTest::addRow("%s ship 0", m)
            << mode << "mnuMaxShip(0)" << ShipNames(0) << "uctSpeed(0)" << (normal ? "70" : "255");
        QTest::addRow("%s ship 1", m)
            << mode << "mnuMaxShip(1)" << ShipNames(1) << "uctHCnt(1)" << (normal ? "40" : "255");
        QTest::addRow("%s frame of ship 0", m)
            << mode << "lblSpeed(0)" << ShipNames(0) << "uctMaxG(0)" << (normal ? "2750" : "65535");
        // A frame is not the same group as a menu item: this one joins the five abilities with two
        // of the four status boxes, and the next row's frame has the other two.
        QTest::addRow("%s frame プレイヤー情報１", m)
            << mode << "lblParam(0)"
            << abilities + QStringList{QStringLiteral("uctMeisei"), QStringLiteral("uctStamina")}
            << "uctStamina"
            << "9999";
        QTest::addRow("%s frame プレイヤー情報２", m)
            << mode << "lblParam2(5)"
            << QStringList{QStringLiteral("uctMoney(0)"), QStringLiteral("uctMoney(1)")}
            << "uctMoney(0)" << (normal ? "1000000" : "9999999");
        QTest::addRow("%s frame 語学", m)
            << mode << "lblSkill2(0)" << Names("cmbSkill2", 14) << "cmbSkill2(0)"
            << "Lv３";
    }
}

void EditorMaxGroups::likeTypingTheLimits() {
    QFETCH(QString, mode);
    QFETCH(QString, how);
    QFETCH(QStringList, boxes);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    const QByteArray original = RichSaveImage();

    WindowFixture typed;
    const QString typedSave = typed.putSave(original);
    typed.startWithSave(typedSave, mode);
    // Made after the save is loaded, so the signals of loading stay out of the log.
    EventLog typedEvents(*typed.window);
    TypeLimits(typed, boxes);
    // Copied before the write is clicked, so that events caused by writing do not enter the
    // comparison.
    const QStringList typedBeforeWrite = typedEvents.events;
    WindowFixture::click(typed.button(QStringLiteral("cmdUpdate")));

    WindowFixture command;
    const QString commandSave = command.putSave(original);
    command.startWithSave(commandSave, mode);
    EventLog commandEvents(*command.window);
    Command(command, how);
    QCOMPARE(commandEvents.events, typedBeforeWrite);
    // "shown" may name either kind of box; a null result here means a selection box.
    if (auto* spin = command.window->findChild<uctUDText*>(shown)) {
        QCOMPARE(spin->Text1()->text(), text);
    } else {
        QCOMPARE(command.Find<SelectionBox>(shown)->currentText(), text);
    }
    WindowFixture::click(command.button(QStringLiteral("cmdUpdate")));

    QCOMPARE(command.messages, QStringList{QStringLiteral("書込完了!!")});
    QCOMPARE(typed.messages, command.messages);
    const QByteArray written = ReadFileBytes(commandSave);
    // Without this, two windows that both changed nothing would pass the comparison of files
    // below.
    QVERIFY(written != original);
    QVERIFY(ReadFileBytes(typedSave) == written);
}

void EditorMaxGroups::oneUndoTakesItBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("abilities") << "mnuMaxAbilities";
    QTest::newRow("skills") << "mnuMaxSkills";
    QTest::newRow("ship 1") << "mnuMaxShip(1)";
    QTest::newRow("frame of ship 0") << "lblDF(0)";
}

// Compares the window's shown values at three points: before the command, after one undo, and
// after one redo.
void EditorMaxGroups::oneUndoTakesItBack() {
    QFETCH(QString, how);
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()), QStringLiteral("1"));
    // Key presses below go to QApplication::focusWidget(), which is null unless one of the
    // application's windows is active.
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    WindowFixture::type(h.Spin("uctParam", 1), "7");  // an edit before, which stays
    // Moves the focus off the box just edited, before the values are recorded and the command is
    // run.
    h.text(QStringLiteral("txtFirst_Name"))->setFocus();
    const QStringList before = ShownValues(*h.window);
    Command(h, how);
    const QStringList after = ShownValues(*h.window);
    // A command without effect would make the undo check meaningless, so a change is demanded
    // first.
    QVERIFY(after != before);
    // Pressed once only: if the command had left one step per box, the values would not all be
    // back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ShownValues(*h.window), before);
    // The 7 typed earlier must survive, which shows that the undo step did not swallow the edit
    // before it.
    QCOMPARE(h.Spin("uctParam", 1)->value(), 7.0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(ShownValues(*h.window), after);
}

// In Chicken a ship slot without a hull still has limits of 255; the commands leave it alone.
void EditorMaxGroups::shipWithoutHullIsLeftAlone() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    h.startWithSave(save, QStringLiteral("1"));
    const QStringList before = ShownValues(*h.window);
    auto* edit = h.Find<QMenu>(QStringLiteral("edit"));
    edit->popup(QPoint());
    QTRY_VERIFY(edit->isVisible());
    QVERIFY(!h.Menu("mnuMaxShip(2)")->isEnabled());
    edit->hide();
    // Chosen all the same (a tool driving the window), it changes nothing.
    h.Menu("mnuMaxShip(2)")->setEnabled(true);
    h.Menu("mnuMaxShip(2)")->trigger();
    QCOMPARE(ShownValues(*h.window), before);
    // An unavailable undo shows that no empty step was recorded either.
    QVERIFY(!h.Menu("mnuUndo")->isEnabled());

    auto* label = h.Find<QLabel>(QStringLiteral("lblSpeed(2)"));
    ShowTabOf(*h.window, label);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            label->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // The frame's menu still opens for such a ship, but with its item greyed.
    QVERIFY(!menu->actions().first()->isEnabled());
    menu->hide();
    QCOMPARE(ShownValues(*h.window), before);
}

void EditorMaxGroups::nothingWithoutAFile() {
    WindowFixture h;
    h.start();
    auto* edit = h.Find<QMenu>(QStringLiteral("edit"));
    edit->popup(QPoint());
    QTRY_VERIFY(edit->isVisible());
    QVERIFY(!h.Find<QMenu>(QStringLiteral("mnuMax"))->menuAction()->isEnabled());
    edit->hide();
    const QStringList before = ShownValues(*h.window);
    // Triggers the item directly, without going through the greyed submenu.
    h.Menu("mnuMaxAbilities")->trigger();
    QCOMPARE(ShownValues(*h.window), before);
    QVERIFY(!h.Menu("mnuUndo")->isEnabled());
}

void EditorMaxGroups::changesViewShowsItBeforeWriting() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    h.startWithSave(save);
    // The view is opened before the command runs, so it has to follow an edit made while it is
    // showing.
    h.Click("mnuChanges");
    auto* view = h.window->findChild<frmChanges*>(QStringLiteral("frmChanges"));
    QVERIFY(view);
    ChooseMenuItem(h, QStringLiteral("mnuMaxAbilities"));
    // Waits, since the view need not refresh within the command itself. The 5 items are
    // uctParam(0) to uctParam(4); the first goes from 61 to Normal's limit of 100.
    QTRY_COMPARE(view->lblSummary->text(), QStringLiteral("書込で 5 項目の値が変わります。"));
    QTreeWidgetItem* first = view->lstChanges->topLevelItem(0);
    QCOMPARE(first->text(0), QStringLiteral("ﾌﾟﾚｲﾔｰ / プレイヤー情報１ / 体力"));
    QCOMPARE(first->text(1), QStringLiteral("61"));
    QCOMPARE(first->text(2), QStringLiteral("100"));
    // The view compares with the file, and the file itself must still hold its original bytes.
    QVERIFY(ReadFileBytes(save) == RichSaveImage());
}

QTEST_MAIN(EditorMaxGroups)
#include "tst_editor_max_groups.moc"
