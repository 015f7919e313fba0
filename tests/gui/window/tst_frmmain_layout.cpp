// The main window's layout, by what holds for any correct one: every control named once in the
// window's style, of its field's kind, inside its frame and not over another, named by labels of
// its row with the captions of the field table, its limits as its captions state. Where each
// control stands is held by the look check (bench/look/window_look), picture for picture.
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/base/IndexedName.h"
#include "core/fields/FieldCaptions.h"
#include "core/fields/WindowCaptions.h"
#include "core/fields/WindowFields.h"
#include "core/savedata/SaveDiff.h"
#include "core/savedata/SaveLayout.h"
#include "gui/controls/CaptionLabel.h"
#include "gui/controls/FileDialogSettings.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/TabControl.h"
#include "gui/controls/uctUDText.h"
#include "gui/window/frmMain.h"
#include "gui/window/frmMainLayout.h"
#include "support/WindowProbe.h"

namespace {

constexpr int Px(int twips) { return (twips * 2 + 15) / 30; }

QString At(const char* name, int index) { return IndexedName(QLatin1String(name), index); }

QString CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        return frame->title();
    }
    return {};
}

// The controls of the window description: named widgets, except the inner parts of a spin box
// and Qt's own helpers.
QList<QWidget*> NamedControls(const QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
            qobject_cast<const QTabBar*>(widget->parentWidget())) {
            continue;
        }
        bool insideSpinBox = false;
        for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
            insideSpinBox = insideSpinBox || qobject_cast<const uctUDText*>(up) != nullptr;
        }
        if (!insideSpinBox && !qobject_cast<const QMenu*>(widget)) {
            controls.append(widget);
        }
    }
    return controls;
}

// The named controls the field table does not hold: the tab control and the buttons below it,
// and the labels that show a range, the age, the constellation or the crew capacity, or stand
// between the two boxes of a pair.
QSet<QString> ControlsBesideTheFields() {
    QSet<QString> names = {"stbForm", "cmdUpdate", "cmdRead",         "cmdClose",
                           "lblAge",  "lblOpt(0)", "lblConstellation"};
    for (int k = 0; k < 14; ++k) names.insert(At("lblRange", k));
    for (int i = 0; i < 8; ++i) {
        for (const char* name :
             {"lblSailorCnt", "lblSpeed2", "lblSpeed_Range", "lblMaxG_Range", "lblMaxY_Range",
              "lblDF2", "lblDF_Range", "lblH2", "lblHCnt_Range"}) {
            names.insert(At(name, i));
        }
    }
    return names;
}

// The class a field's control is, by its kind.
const char* ClassOf(FieldControl kind) {
    switch (kind) {
        case FieldControl::Option:
            return "QRadioButton";
        case FieldControl::Check:
            return "QCheckBox";
        case FieldControl::Date:
        case FieldControl::Code:
            return "SelectionBox";
        case FieldControl::Number:
            return "uctUDText";
        case FieldControl::Text:
            return "QLineEdit";
    }
    return "";
}

// Where a control shows something: a label, a check box or an option button its caption's
// extent (the control may be wider than its caption, and reach under its neighbour), any other
// control its whole rectangle.
QRect ShownRect(const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label || qobject_cast<const QCheckBox*>(control) ||
        qobject_cast<const QRadioButton*>(control)) {
        QRect shown(control->pos(), control->sizeHint());
        if (label && (label->alignment() & Qt::AlignRight))
            shown.moveRight(control->geometry().right());
        return shown & control->geometry();
    }
    return control->geometry();
}

// Two controls overlap when they share more than the one-pixel seam that rounding twips to
// pixels leaves between neighbours.
bool Overlap(const QRect& a, const QRect& b) {
    const QRect shared = a & b;
    return shared.width() > 1 && shared.height() > 1;
}

// Whether b stands on a's row: their vertical extents overlap.
bool SameRow(const QWidget* a, const QWidget* b) {
    const QRect ra = a->geometry();
    const QRect rb = b->geometry();
    return ra.top() <= rb.bottom() && rb.top() <= ra.bottom();
}

// The family the window's Japanese font is drawn in: "ＭＳ Ｐゴシック", or the first installed of
// the Japanese fonts behind it.
QString JapaneseFamily() {
    for (const char* family : {"ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP"}) {
        if (QFontDatabase::hasFamily(QString::fromUtf8(family))) return QString::fromUtf8(family);
    }
    return QString();
}

// The number a caption such as "( 0-255 )" or "( 全角9文字 )" states, found on control's row
// to its right, nearest first; -1 when the row holds none.
int NumberOnRowOf(const QWidget* control, const QRegularExpression& caption) {
    const QWidget* nearest = nullptr;
    int number = -1;
    for (const QWidget* sibling :
         control->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRegularExpressionMatch match = caption.match(CaptionOf(sibling));
        if (!match.hasMatch() || !SameRow(control, sibling) || sibling->x() <= control->x()) {
            continue;
        }
        if (!nearest || sibling->x() < nearest->x()) {
            nearest = sibling;
            number = match.captured(1).toInt();
        }
    }
    return number;
}

QStringList FieldRows() {
    QStringList rows;
    for (const WindowField& field : WindowFields()) rows.append(field.key.path());
    return rows;
}

}  // namespace

class MainWindowLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<frmMain> window_;

    QWidget* Find(const QString& name) const { return window_->findChild<QWidget*>(name); }
    QTabWidget* Tabs() const { return window_->findChild<QTabWidget*>(QStringLiteral("stbForm")); }

private slots:
    void initTestCase() {
        window_ = std::make_unique<frmMain>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        frmMainProbe::FinishBuilding(*window_);
    }

    void cleanupTestCase() { window_.reset(); }

    // Tests and anyone debugging find a control by its name: one control a name, "name" or
    // "name(i)".
    void namesAreUniqueInTheWindowsStyle() {
        static const QRegularExpression style(
            QStringLiteral("^[A-Za-z][A-Za-z0-9_]*(\\(\\d+\\))?$"));
        QHash<QString, int> count;
        for (const QWidget* control : NamedControls(*window_)) ++count[control->objectName()];
        QVERIFY(count.size() > 400);
        for (auto at = count.cbegin(); at != count.cend(); ++at) {
            QVERIFY2(at.value() == 1, qPrintable(at.key()));
            QVERIFY2(style.match(at.key()).hasMatch(), qPrintable(at.key()));
        }
    }

    // The window holds the controls of the field table and of its captions, and the few beside
    // them, and nothing else.
    void noControlBeyondTheDescription() {
        QSet<QString> expected = ControlsBesideTheFields();
        for (const WindowField& field : WindowFields()) {
            for (const QString& name : field.controls) expected.insert(name);
            for (const QString& name : field.labels) expected.insert(name);
            expected.insert(field.frame);
        }
        for (const WindowCaptionEntry& entry : WindowCaptionEntries()) {
            expected.insert(entry.objectName);
        }
        QSet<QString> actual;
        for (const QWidget* control : NamedControls(*window_)) actual.insert(control->objectName());
        QCOMPARE(actual - expected, QSet<QString>());
        QCOMPARE(expected - actual, QSet<QString>());
    }

    void fieldControls_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(WindowFields().size()); ++row) {
            QTest::newRow(qPrintable(FieldRows().at(row))) << row;
        }
    }

    // Each field's controls are of its kind, in its frame on its tab, each named by labels of
    // that frame on the control's row, with the table's captions.
    void fieldControls() {
        QFETCH(int, row);
        const WindowField& field = WindowFields().at(static_cast<std::size_t>(row));
        QVERIFY(!field.controls.isEmpty());
        for (const QString& name : field.controls) {
            QWidget* control = Find(name);
            QVERIFY2(control, qPrintable(name));
            QVERIFY2(control->inherits(ClassOf(field.kind)), control->metaObject()->className());
            QCOMPARE(control->parentWidget()->objectName(), field.frame);
            QVERIFY(Tabs()->widget(field.tab)->isAncestorOf(control));
            if (field.kind == FieldControl::Code) QVERIFY(field.list);
        }
        QWidget* control = Find(field.controls.first());
        for (const QString& name : field.labels) {
            QWidget* label = Find(name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->parentWidget()->objectName(), field.frame);
            QVERIFY2(SameRow(label, control), qPrintable(name));
            QVERIFY(!WindowCaption(name).isEmpty());
            QCOMPARE(CaptionOf(label), WindowCaption(name));
        }
        // The changes view names the field by these captions, and its first control.
        const FieldPlace place = PlaceOfField(field.key);
        QCOMPARE(place.control, field.controls.first());
        QVERIFY2(place.caption.startsWith(Tabs()->tabText(field.tab) + CaptionSeparator.toString() +
                                          CaptionOf(Find(field.frame))),
                 qPrintable(place.caption));
        QCOMPARE(WindowFieldOf(field.key), &field);
    }

    // Every save field is either in the table or shown by no control, and the ones in the
    // table are there once.
    void everyFieldHasOnePlace() {
        QSet<QString> seen;
        for (const SaveField& field : SaveFields(DecodedSave{})) {
            const WindowField* row = WindowFieldOf(field.key);
            const FieldPlace place = PlaceOfField(field.key);
            if (row) {
                QVERIFY2(!seen.contains(field.key.path()), qPrintable(field.key.path()));
                seen.insert(field.key.path());
            } else {
                QVERIFY2(place.control.isEmpty(), qPrintable(field.key.path()));
                QVERIFY2(place.caption.endsWith(HiddenFieldMark), qPrintable(place.caption));
            }
        }
        QCOMPARE(seen.size(), static_cast<qsizetype>(WindowFields().size()));
    }

    void captions_data() {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("text");
        for (const WindowCaptionEntry& entry : WindowCaptionEntries())
            QTest::newRow(qPrintable(entry.objectName)) << entry.objectName << entry.text;
    }

    // The window shows each caption of the table on the control of its name, and frames sit on
    // the tab control.
    void captions() {
        QFETCH(QString, objectName);
        QFETCH(QString, text);
        QWidget* control = Find(objectName);
        QVERIFY2(control, "no control of that name");
        QVERIFY(!text.isEmpty());
        QCOMPARE(CaptionOf(control), text);
        QCOMPARE(WindowCaption(objectName), text);
        if (qobject_cast<QGroupBox*>(control)) {
            QVERIFY(Tabs()->isAncestorOf(control));
        } else {
            QVERIFY(qobject_cast<QGroupBox*>(control->parentWidget()));
        }
    }

    // Every control lies inside its frame, every frame on its tab's page and inside the tab
    // control (frames are placed on the whole tab control), the tab control and the buttons
    // inside the window's client area.
    void everyControlInsideItsContainer() {
        for (QWidget* control : NamedControls(*window_)) {
            const QString name = control->objectName();
            QWidget* parent = control->parentWidget();
            QVERIFY2(parent, qPrintable(name));
            if (qobject_cast<QGroupBox*>(control)) {
                QWidget* page = nullptr;
                for (int tab = 0; tab < Tabs()->count(); ++tab) {
                    if (Tabs()->widget(tab)->isAncestorOf(control)) page = Tabs()->widget(tab);
                }
                QVERIFY2(page, qPrintable(name));
                const QRect onTabs(control->mapTo(Tabs(), QPoint(0, 0)), control->size());
                QVERIFY2(Tabs()->rect().contains(onTabs), qPrintable(name));
            } else if (qobject_cast<QGroupBox*>(parent)) {
                QVERIFY2(parent->rect().contains(control->geometry()), qPrintable(name));
            } else {
                QCOMPARE(parent, window_->centralWidget());
                QVERIFY2(parent->rect().contains(control->geometry()), qPrintable(name));
            }
            QVERIFY2(!control->size().isEmpty(), qPrintable(name));
        }
    }

    // Within a frame no two controls cover each other: what one shows is not under another.
    void noTwoControlsOfAFrameOverlap() {
        for (const QGroupBox* frame : window_->findChildren<QGroupBox*>()) {
            QList<QWidget*> controls =
                frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            // A frame's context menu is a window of its own, not a control on the frame.
            controls.removeIf([](const QWidget* child) { return child->isWindow(); });
            QVERIFY(!controls.isEmpty());
            for (int a = 0; a < controls.size(); ++a) {
                for (int b = a + 1; b < controls.size(); ++b) {
                    QVERIFY2(!Overlap(ShownRect(controls[a]), ShownRect(controls[b])),
                             qPrintable(controls[a]->objectName() + " and " +
                                        controls[b]->objectName()));
                }
            }
        }
        // The two frames of a tab, and the tab control and the buttons, likewise.
        for (int tab = 0; tab < Tabs()->count(); ++tab) {
            const QList<QGroupBox*> frames = Tabs()->widget(tab)->findChildren<QGroupBox*>();
            for (int a = 0; a < frames.size(); ++a)
                for (int b = a + 1; b < frames.size(); ++b)
                    QVERIFY(!Overlap(frames[a]->geometry(), frames[b]->geometry()));
        }
        const QList<QWidget*> client =
            window_->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (int a = 0; a < client.size(); ++a)
            for (int b = a + 1; b < client.size(); ++b)
                QVERIFY(!Overlap(client[a]->geometry(), client[b]->geometry()));
    }

    // Nothing is cut off: a caption fits its control, and a label without a size of its own
    // takes its caption's.
    void captionsFit() {
        for (QWidget* control : NamedControls(*window_)) {
            const QString name = control->objectName();
            if (auto* label = qobject_cast<CaptionLabel*>(control)) {
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
                if (label->AutoSize()) QCOMPARE(label->size(), label->sizeHint());
            }
            auto* button = qobject_cast<QAbstractButton*>(control);
            if (!button || qobject_cast<QPushButton*>(control)) continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect text = button->style()->subElementRect(qobject_cast<QRadioButton*>(button)
                                                                   ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_CheckBoxContents,
                                                               &option, button);
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(needed <= text.width(), qPrintable(QStringLiteral("%1 needs %2 px of %3")
                                                            .arg(name)
                                                            .arg(needed)
                                                            .arg(text.width())));
        }
    }

    // Every spin box starts at 0 with the window's steps, timers and font, and with the Max its
    // range caption states.
    void spinBoxes() {
        static const QRegularExpression range(QStringLiteral("^\\( 0-(\\d+) \\)$"));
        const QList<uctUDText*> spins = window_->findChildren<uctUDText*>();
        QCOMPARE(spins.size(), 5 + 3 + 1 + 3 + 8 * 9);
        int withRange = 0;
        for (const uctUDText* spin : spins) {
            const QString name = spin->objectName();
            QCOMPARE(spin->Min(), 0.0);
            QCOMPARE(spin->Increment(), 1.0);
            QCOMPARE(spin->value(), 0.0);
            QCOMPARE(spin->Interval1(), 200);
            QCOMPARE(spin->Interval2(), 20);
            QCOMPARE(spin->Text1()->text(), QStringLiteral("0"));
            QCOMPARE(QFontInfo(spin->font()).family(), JapaneseFamily());
            QCOMPARE(spin->font().pointSizeF(), 8.7652);
            if (const int max = NumberOnRowOf(spin, range); max >= 0) {
                QVERIFY2(spin->Max() == max, qPrintable(name));
                ++withRange;
            }
        }
        // All but the crew boxes, whose capacity caption follows the hull.
        QCOMPARE(withRange, spins.size() - 8);
    }

    // A text box limits typing to the length its caption states (a ship's name: the bytes its
    // field holds in the file) and no further; text set from code (a longer stored name) stays
    // whole.
    void textBoxes() {
        static const QRegularExpression length(QStringLiteral("^\\( 全角(\\d+)文字 \\)$"));
        const QList<QLineEdit*> texts = window_->findChildren<QLineEdit*>();
        int boxes = 0;
        for (QLineEdit* text : texts) {
            if (qobject_cast<uctUDText*>(text->parentWidget())) continue;
            ++boxes;
            const int limit = text->objectName().startsWith(QStringLiteral("txtShipName("))
                                  ? int(SaveLayout::ShipRecord::Name.width)
                                  : NumberOnRowOf(text, length);
            const int typed = 41;
            text->clear();
            QTest::keyClicks(text, QString(typed, u'x'));
            QCOMPARE(text->text().size(), limit >= 0 ? limit : typed);
            text->setText(QString(typed, u'y'));
            QCOMPARE(text->text().size(), typed);
            text->clear();
        }
        QCOMPARE(boxes, 2 + 8);
        for (const SelectionBox* box : window_->findChildren<SelectionBox*>()) {
            QVERIFY(!box->isEditable());
        }
    }

    void tabCaptions() {
        QCOMPARE(Tabs()->count(), WindowTabCount);
        for (int tab = 0; tab < WindowTabCount; ++tab)
            QCOMPARE(Tabs()->tabText(tab), WindowTabCaption(tab));
        QCOMPARE(WindowTabCaption(WindowTabCount), QString());
    }

    void window() {
        QCOMPARE(window_->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Navarune"));
        QVERIFY(!window_->windowIcon().isNull());
        QVERIFY(!window_->windowIcon().pixmap(32, 32).isNull());
        QCOMPARE(window_->centralWidget()->size(), QSize(Px(8304), Px(8244)));
        // Fixed single border: not resizable, minimize but no maximize.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        QCOMPARE(window_->size(), window_->minimumSize());
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(window_->menuBar()->geometry().bottom() + 1, window_->centralWidget()->y());
        // Before the stored place is applied: the screen's top-left corner.
        QCOMPARE(window_->frameGeometry().topLeft(), window_->screen()->geometry().topLeft());
    }

    void tabs() {
        const QStringList captions = {"ﾌﾟﾚｲﾔｰ",     "スキル",     "その他",    "船舶情報１",
                                      "船舶情報２", "船舶情報３", "船舶情報４"};
        QTabWidget* tabs = window_->findChild<QTabWidget*>(QStringLiteral("stbForm"));
        QCOMPARE(tabs->count(), captions.size());
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QCOMPARE(tabs->tabText(tab), captions[tab]);
        }
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(QFontInfo(tabs->font()).family(), JapaneseFamily());
        // Only installed families are asked for (a missing one costs a search of the fallbacks).
        for (const QString& family : tabs->font().families()) {
            QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family));
        }
        QCOMPARE(tabs->font().pointSizeF(), 8.7652);
        // One row: every tab fits in the control's width.
        const QTabBar* bar = tabs->tabBar();
        QVERIFY(bar->tabRect(bar->count() - 1).right() < tabs->width());
        QCOMPARE(bar->tabRect(0).top(), bar->tabRect(bar->count() - 1).top());
    }

    void upperShipFrameHasTheEvenIndex_data() {
        QTest::addColumn<int>("tab");
        for (int tab = 3; tab <= 6; ++tab) {
            QTest::addRow("tab %d", tab) << tab;
        }
    }

    void upperShipFrameHasTheEvenIndex() {
        QFETCH(int, tab);
        const int upper = 2 * (tab - 3);
        QGroupBox* above = window_->findChild<QGroupBox*>(At("fmeShip1", upper));
        QGroupBox* below = window_->findChild<QGroupBox*>(At("fmeShip1", upper + 1));
        QVERIFY(above && below);
        QVERIFY(window_->findChild<QTabWidget*>(QStringLiteral("stbForm"))
                    ->widget(tab)
                    ->isAncestorOf(above));
        QVERIFY(window_->findChild<QTabWidget*>(QStringLiteral("stbForm"))
                    ->widget(tab)
                    ->isAncestorOf(below));
        QVERIFY(above->geometry().bottom() < below->geometry().top());
        // The frames' structs hold the controls the layout placed there.
        QMainWindow host;
        MainWindowControls controls;
        BuildMainWindowLayout(host, controls);
        BuildRemainingTabs(controls);
        QCOMPARE(controls.Ships[upper].fmeShip1, host.findChild<QGroupBox*>(At("fmeShip1", upper)));
        QCOMPARE(controls.Ships[upper + 1].cmbShipkb->parentWidget(),
                 host.findChild<QGroupBox*>(At("fmeShip1", upper + 1)));
    }

    void menus() {
        const QMenuBar* bar = window_->menuBar();
        QStringList tops;
        for (const QAction* action : bar->actions()) {
            tops << action->menu()->objectName() + "=" + action->text();
        }
        QCOMPARE(tops, QStringList({"file=ファイル", "edit=編集", "help=ヘルプ"}));

        const auto items = [this](const char* menu) {
            QStringList shown;
            for (const QAction* action : window_->findChild<QMenu*>(menu)->actions()) {
                const QString name =
                    action->menu() ? action->menu()->objectName() : action->objectName();
                const QString key = action->shortcut().toString(QKeySequence::PortableText);
                shown << name + "=" + action->text() + (key.isEmpty() ? "" : " " + key);
            }
            return shown;
        };
        // The captions stay as they are; the keys show beside them.
        QCOMPARE(items("file"),
                 QStringList({"open=開く Ctrl+O", "mnuRecent=最近使ったファイル",
                              "mnuRestore=バックアップから復元…", "=", "close=終了 Ctrl+Q"}));
        QCOMPARE(items("edit"),
                 QStringList({"mnuUndo=元に戻す Ctrl+Z", "mnuRedo=やり直し Ctrl+Y", "=",
                              "mnuChanges=変更点", "=", "mnuMax=一括設定", "=", "config=設定"}));
        QCOMPARE(items("config"), QStringList({"Normal=Normal", "Chicken=Chicken"}));
        QCOMPARE(items("help"), QStringList({"mnuKeys=キー操作", "version=バージョン"}));

        QMainWindow host;
        MainMenus m;
        BuildMainWindowMenus(host, m);
        QCOMPARE(m.open->objectName(), QStringLiteral("open"));
        QCOMPARE(m.close->objectName(), QStringLiteral("close"));
        QCOMPARE(m.version->objectName(), QStringLiteral("version"));
        QVERIFY(m.Normal->isCheckable() && m.Chicken->isCheckable());
        QVERIFY(m.Normal->isChecked());
        QVERIFY(!m.Chicken->isChecked());
        QVERIFY(!m.open->isCheckable() && !m.close->isCheckable() && !m.version->isCheckable());
    }

    void initialState() {
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblAge"))->text(),
                 QStringLiteral("0"));
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblConstellation"))->text(),
                 QStringLiteral("ＸＸ座"));
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblAge"))->alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QVERIFY(!State(*window_).WindowReady);
        QCOMPARE(State(*window_).LoadingFlag, 0);
        QCOMPARE(State(*window_).ModeText, QStringLiteral("0"));
        QVERIFY(SavePath(*window_).isEmpty());
    }

    void rightAlignedAgeKeepsItsRightEdge() {
        frmMain window;
        CaptionLabel* age = window.findChild<CaptionLabel*>(QStringLiteral("lblAge"));
        CaptionLabel* range = window.findChild<CaptionLabel*>(QStringLiteral("lblRange(0)"));
        const int right = age->geometry().right();
        age->setText(QStringLiteral("-170"));
        QCOMPARE(age->geometry().right(), right);
        QCOMPARE(age->size(), age->sizeHint());
        range->setText(QStringLiteral("( 0-99999 )"));
        QCOMPARE(range->pos(), QPoint(Px(1800), Px(720)));
        QCOMPARE(range->size(), range->sizeHint());
    }

    void fileDialogSettings() {
        const FileDialogSettings& settings = Dialog(*window_);
        QCOMPARE(settings.title, QStringLiteral("セーブファイル選択"));
        QCOMPARE(settings.filter, QStringLiteral("セーブファイル (SAVEDATA.CDS)"));
        QCOMPARE(settings.defaultSuffix, QStringLiteral("CDS"));

        QFileDialog dialog;
        FileDialogSettings chosen = settings;
        chosen.initialDirectory = QDir::tempPath();
        ApplyFileDialogSettings(dialog, chosen);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("セーブファイル選択"));
        QCOMPARE(dialog.nameFilters(), QStringList({"セーブファイル (SAVEDATA.CDS)"}));
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("CDS"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
    }
};

QTEST_MAIN(MainWindowLayout)
#include "tst_frmmain_layout.moc"
