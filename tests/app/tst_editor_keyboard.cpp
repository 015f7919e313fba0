#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "core/settings/IniFile.h"
#include "gui/controls/TabControl.h"
#include "gui/document/SaveMessages.h"
#include "support/RichSave.h"
#include "support/TypedKeys.h"
#include "support/WindowFixture.h"

using namespace Qt::StringLiterals;

// The window by keyboard, as a player works it: finding entries by typing in the selection
// boxes, stepping spin boxes by keys, the commands' keys, and where the focus goes.
class EditorKeyboard : public QObject {
    Q_OBJECT

private slots:
    void typingFindsAPossession_data();
    void typingFindsAPossession();
    void typingMoreNarrowsTheFind();
    void aPauseStartsANewFind();
    void aFindOfNothingChangesNothing();
    void inTheOpenListEnterPicksAndTheHullRuleRunsOnce();
    void typingInTheClosedHullBoxRunsTheHullRuleOncePerEntry();

    void spinBoxKeys_data();
    void spinBoxKeys();
    void aKeyStepsAsAButtonPressDoes();

    void ctrlOOpensAFile();
    void ctrlSWrites();
    void ctrlSWithoutAFileDoesNothing();
    void f5ReadsTheFileAgain();
    void f5WithoutAFileDoesNothing();
    void ctrlQCloses();
    void menusShowTheKeysBesideTheirCaptions();

    void tabEntersTheEditionGroupOnItsCheckedButton_data();
    void tabEntersTheEditionGroupOnItsCheckedButton();
    void arrowsMoveTheCheckAndTheTabStopAlong();
    void startUpFocusesTheFirstControlOfTheShownTab();
    void openingAFileFocusesTheFirstControlOfTheShownTab_data();
    void openingAFileFocusesTheFirstControlOfTheShownTab();
};

namespace {

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Starts the editor on a save holding image (the rich save when empty), active and with the
// keyboard, as the player sees it.
QString StartActive(WindowFixture& h, const QByteArray& image = RichSaveImage()) {
    const QString save = h.putSave(image);
    h.start(save);
    h.window->activateWindow();
    if (!QTest::qWaitForWindowActive(h.window.get())) return {};
    return save;
}

bool StartActiveWithoutFile(WindowFixture& h) {
    h.start();
    h.window->activateWindow();
    return QTest::qWaitForWindowActive(h.window.get());
}

// A key pressed in the window, to whatever has the focus.
void Press(WindowFixture& h, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : h.window.get(), Qt::Key(key), modifiers);
}

SaveData SavedData(const QString& save) { return DecodeSaveImage(ReadFileBytes(save)).data; }

}  // namespace

void EditorKeyboard::typingFindsAPossession_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("committed");  // by the input method, else key by key
    QTest::addColumn<int>("clicks");      // one per entry selected on the way
    QTest::newRow("katakana") << u"タバコ"_s << true << 1;
    QTest::newRow("hiragana") << u"たばこ"_s << true << 1;
    QTest::newRow("half-width katakana, key by key") << u"ﾀﾊﾞｺ"_s << false << 2;
    QTest::newRow("kanji and kana") << u"の葉"_s << true << 1;
    QTest::newRow("kanji") << u"葉"_s << true << 1;
    QTest::newRow("code, key by key") << u"196"_s << false << 3;
    QTest::newRow("code in full-width digits") << u"１９６"_s << true << 1;
}

// Slot 3 of the rich save holds code 10; the found entry is what 書込 then stores.
void EditorKeyboard::typingFindsAPossession() {
    QFETCH(QString, typed);
    QFETCH(bool, committed);
    QFETCH(int, clicks);
    WindowFixture h;
    const QString save = StartActive(h);
    QVERIFY(!save.isEmpty());
    SelectionBox* box = h.box("cmbItem(3)");
    box->SetTypingClock([] { return 0; });  // no pause, however slow the machine
    box->setFocus();
    QSignalSpy click(box, &SelectionBox::Click);
    if (committed) {
        Commit(box, typed);
    } else {
        TypeKeys(box, typed);
    }
    const bool tea = typed.contains(u'葉');  // の葉 and 葉 find 茶の葉 first
    QCOMPARE(box->SelectedText(), tea ? u"194： 茶の葉"_s : u"196： タバコの葉"_s);
    QCOMPARE(click.count(), clicks);

    h.click(h.button("cmdUpdate"));
    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    QCOMPARE(SavedData(save).Item[3], tea ? 194 : 196);
}

// Within the pause each keystroke adds to the text found; the clock is the test's.
void EditorKeyboard::typingMoreNarrowsTheFind() {
    WindowFixture h;
    QVERIFY(!StartActive(h).isEmpty());
    SelectionBox* box = h.box("cmbItem(0)");
    qint64 now = 1000;
    box->SetTypingClock([&now] { return now; });
    box->setFocus();
    QSignalSpy click(box, &SelectionBox::Click);

    Commit(box, u"地中海"_s);
    QCOMPARE(box->SelectedText(), u"277： 地中海の口説き文句１"_s);
    now += 900;
    TypeKeys(box, u"の口説き文句"_s);  // still the same entry: nothing happens
    QCOMPARE(click.count(), 1);
    now += 900;
    TypeKeys(box, u"5"_s);
    QCOMPARE(box->SelectedText(), u"281： 地中海の口説き文句５"_s);
    QCOMPARE(click.count(), 2);
}

void EditorKeyboard::aPauseStartsANewFind() {
    WindowFixture h;
    QVERIFY(!StartActive(h).isEmpty());
    SelectionBox* box = h.box("cmbItem(1)");
    qint64 now = 0;
    box->SetTypingClock([&now] { return now; });
    box->setFocus();
    TypeKeys(box, u"196"_s);
    QCOMPARE(box->SelectedText(), u"196： タバコの葉"_s);
    now += 999;
    Commit(box, u"胡椒"_s);  // 196胡椒: nothing
    QCOMPARE(box->SelectedText(), u"196： タバコの葉"_s);
    now += 1000;
    Commit(box, u"胡椒"_s);
    QCOMPARE(box->SelectedText(), u"189： 胡椒の実"_s);
}

void EditorKeyboard::aFindOfNothingChangesNothing() {
    WindowFixture h;
    const QString save = StartActive(h);
    QVERIFY(!save.isEmpty());
    SelectionBox* box = h.box("cmbItem(2)");
    const QString before = box->SelectedText();
    box->setFocus();
    QSignalSpy click(box, &SelectionBox::Click);
    Commit(box, u"存在しない品"_s);
    TypeKeys(box, u"xyz"_s);
    QCOMPARE(box->SelectedText(), before);
    QCOMPARE(click.count(), 0);
    h.click(h.button("cmdUpdate"));
    QCOMPARE(SavedData(save).Item[2], 7);
}

// Typing in the open list only highlights; Enter picks, raising Click once, and the hull rule
// gives the ship the galleon's standard values as a pick with the mouse does.
void EditorKeyboard::inTheOpenListEnterPicksAndTheHullRuleRunsOnce() {
    WindowFixture h;
    QVERIFY(!StartActive(h).isEmpty());
    h.find<TabControl>("stbForm")->setCurrentIndex(3);
    SelectionBox* hull = h.box("cmbShipkb(0)");
    QSignalSpy hullRule(hull, &SelectionBox::Click);  // the hull rule runs on each
    hull->setFocus();
    hull->showPopup();
    QAbstractItemView* list = hull->view();
    QTRY_VERIFY(list->isVisible());

    TypeKeys(list, u"ｶﾞﾚｵﾝ"_s);
    QCOMPARE(list->currentIndex().data().toString(), u"06： ガレオン"_s);
    QCOMPARE(hull->SelectedText(), u"02： 大型キャラヴェル"_s);
    QCOMPARE(hullRule.count(), 0);

    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(hull->SelectedText(), u"06： ガレオン"_s);
    QCOMPARE(hullRule.count(), 1);
    QCOMPARE(h.spin("uctSailorCnt(0)")->value(), 200.0);
    QCOMPARE(h.spin("uctMaxG(0)")->value(), 5000.0);  // Normal: the hull's weight limit
    QCOMPARE(h.find<QLabel>("lblSailorCnt(0)")->text(), u" / 200"_s);
}

void EditorKeyboard::typingInTheClosedHullBoxRunsTheHullRuleOncePerEntry() {
    WindowFixture h;
    QVERIFY(!StartActive(h).isEmpty());
    h.find<TabControl>("stbForm")->setCurrentIndex(3);
    SelectionBox* hull = h.box("cmbShipkb(1)");
    qint64 now = 0;
    hull->SetTypingClock([&now] { return now; });
    hull->setFocus();
    QSignalSpy hullRule(hull, &SelectionBox::Click);  // the hull rule runs on each
    TypeKeys(hull, u"キャラ"_s);  // キ finds キャラヴェル, which キャラ keeps
    QCOMPARE(hull->SelectedText(), u"01： キャラヴェル"_s);
    QCOMPARE(hullRule.count(), 1);
    TypeKeys(hull, u"ッ"_s);
    QCOMPARE(hull->SelectedText(), u"03： キャラック"_s);
    QCOMPARE(hullRule.count(), 2);
    QCOMPARE(h.spin("uctSailorCnt(1)")->value(), 100.0);
    QCOMPARE(h.spin("uctMaxG(1)")->value(), 2500.0);
    QCOMPARE(h.find<QLabel>("lblSailorCnt(1)")->text(), u" / 100"_s);
}

void EditorKeyboard::spinBoxKeys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("changes");
    // uctParam(0), Normal: 0 to 100.
    QTest::newRow("Up") << 61 << int(Qt::Key_Up) << 62 << 1;
    QTest::newRow("Down") << 61 << int(Qt::Key_Down) << 60 << 1;
    QTest::newRow("Page Up") << 61 << int(Qt::Key_PageUp) << 71 << 1;
    QTest::newRow("Page Down") << 61 << int(Qt::Key_PageDown) << 51 << 1;
    QTest::newRow("Page Up to Max") << 95 << int(Qt::Key_PageUp) << 100 << 1;
    QTest::newRow("Up at Max") << 100 << int(Qt::Key_Up) << 100 << 0;
    QTest::newRow("Page Down to Min") << 4 << int(Qt::Key_PageDown) << 0 << 1;
    QTest::newRow("Down at Min") << 0 << int(Qt::Key_Down) << 0 << 0;
}

void EditorKeyboard::spinBoxKeys() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, shown);
    QFETCH(int, changes);
    WindowFixture h;
    const QString save = StartActive(h);
    QVERIFY(!save.isEmpty());
    uctUDText* box = h.spin("uctParam(0)");
    QCOMPARE(box->Max(), 100.0);
    h.type(box, QString::number(start));
    box->Text1()->setFocus();
    QSignalSpy change(box, &uctUDText::Change);
    Press(h, key);
    QCOMPARE(box->Text1()->text(), QString::number(shown));
    QCOMPARE(box->value(), double(shown));
    QCOMPARE(change.count(), changes);
    h.click(h.button("cmdUpdate"));
    QCOMPARE(SavedData(save).Ability[0], shown);
}

// The maximum speed's Up key and its up button: the same step, the same Change events of the
// box, the same run of the rule that ties the speed to its maximum (seen in the speed).
void EditorKeyboard::aKeyStepsAsAButtonPressDoes() {
    WindowFixture h;
    QVERIFY(!StartActive(h).isEmpty());
    h.find<TabControl>("stbForm")->setCurrentIndex(3);
    uctUDText* maximum = h.spin("uctSpeedMax(0)");
    uctUDText* speed = h.spin("uctSpeed(0)");
    maximum->Text1()->setFocus();
    QSignalSpy maxChange(maximum, &uctUDText::Change);
    QSignalSpy speedChange(speed, &uctUDText::Change);

    const double before = maximum->value();
    const double speedBefore = speed->value();
    Press(h, Qt::Key_Up);
    const QList<double> byKey = {maximum->value() - before, speed->value() - speedBefore,
                                 double(maxChange.count()), double(speedChange.count())};

    QWidget* buttons = maximum->UpDown1();
    QTest::mouseClick(buttons, Qt::LeftButton, {}, QPoint(buttons->width() / 2, 1));
    const QList<double> byButton = {maximum->value() - before - byKey[0],
                                    speed->value() - speedBefore - byKey[1],
                                    maxChange.count() - byKey[2], speedChange.count() - byKey[3]};
    QCOMPARE(byKey, byButton);
    QCOMPARE(byKey[0], 1.0);
    QCOMPARE(byKey[2], 1.0);
}

void EditorKeyboard::ctrlOOpensAFile() {
    WindowFixture h;
    QVERIFY(StartActiveWithoutFile(h));
    const QString save = h.putSave(RichSaveImage());
    h.dialogAnswers.append(save);
    Press(h, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(h.dialogsShown, 1);
    QCOMPARE(State(*h.window).SavePath, save);
    QVERIFY(h.button("cmdUpdate")->isEnabled());
    QCOMPARE(h.spin("uctParam(0)")->value(), 61.0);
}

// From a spin box being edited, as a player saves: the edit is in the file.
void EditorKeyboard::ctrlSWrites() {
    WindowFixture h;
    const QString save = StartActive(h);
    QVERIFY(!save.isEmpty());
    uctUDText* box = h.spin("uctParam(1)");
    box->Text1()->setFocus();
    h.type(box, u"88"_s);
    Press(h, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    QCOMPARE(SavedData(save).Ability[1], 88);
    QVERIFY(box->Text1()->hasFocus());
}

void EditorKeyboard::ctrlSWithoutAFileDoesNothing() {
    WindowFixture h;
    QVERIFY(StartActiveWithoutFile(h));
    QVERIFY(!h.button("cmdUpdate")->isEnabled());
    QSignalSpy clicked(h.button("cmdUpdate"), &QPushButton::clicked);
    Press(h, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(h.dialogsShown, 0);
}

void EditorKeyboard::f5ReadsTheFileAgain() {
    WindowFixture h;
    QVERIFY(!StartActive(h).isEmpty());
    uctUDText* box = h.spin("uctParam(2)");
    box->Text1()->setFocus();
    h.type(box, u"12"_s);
    // The edit would be lost: 再読込 asks first, and 破棄 lets it read the file again.
    h.prompts.answerAlways(Prompts::Answer::Discard);
    QSignalSpy clicked(h.button("cmdRead"), &QPushButton::clicked);
    Press(h, Qt::Key_F5);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(h.questions.size(), 1);
    QCOMPARE(box->value(), 63.0);
    QCOMPARE(h.messages, QStringList());
    // Reading the same file again leaves the focus where the player was.
    QVERIFY(box->Text1()->hasFocus());
}

void EditorKeyboard::f5WithoutAFileDoesNothing() {
    WindowFixture h;
    QVERIFY(StartActiveWithoutFile(h));
    Press(h, Qt::Key_F5);
    QCOMPARE(h.dialogsShown, 0);
    QCOMPARE(h.messages, QStringList());
    QVERIFY(!h.find<TabControl>("stbForm")->isEnabled());
}

void EditorKeyboard::ctrlQCloses() {
    WindowFixture h;
    const QString save = StartActive(h);
    QVERIFY(!save.isEmpty());
    h.spin("uctParam(0)")->Text1()->setFocus();
    Press(h, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!h.window->isVisible());
    QCOMPARE(GetIniData(h.iniPath, "AppSetting", "SaveFile", QString()), save);
}

void EditorKeyboard::menusShowTheKeysBesideTheirCaptions() {
    WindowFixture h;
    h.start();
    const QAction* open = h.Menu("open");
    const QAction* close = h.Menu("close");
    QCOMPARE(open->text(), u"開く"_s);
    QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(close->text(), u"終了"_s);
    QCOMPARE(close->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // 書込 and 再読込 have no menu item; their buttons keep their captions.
    QCOMPARE(h.button("cmdUpdate")->text(), u"書込"_s);
    QCOMPARE(h.button("cmdRead")->text(), u"再読込"_s);
    QVERIFY(h.button("cmdUpdate")->shortcut().isEmpty());
}

void EditorKeyboard::tabEntersTheEditionGroupOnItsCheckedButton_data() {
    QTest::addColumn<int>("versionMark");
    QTest::addColumn<int>("checked");
    QTest::newRow("初期ロット版") << int(VersionMarkInitialLot) << 0;
    QTest::newRow("パッチ版・廉価版") << int(VersionMarkPatchBudget) << 1;
}

void EditorKeyboard::tabEntersTheEditionGroupOnItsCheckedButton() {
    QFETCH(int, versionMark);
    QFETCH(int, checked);
    WindowFixture h;
    QVERIFY(!StartActive(h, SaveImageBuilder().u8(17, versionMark).image()).isEmpty());
    QRadioButton* option = h.find<QRadioButton>(Indexed("optVersion", checked));
    QRadioButton* other = h.find<QRadioButton>(Indexed("optVersion", 1 - checked));
    QVERIFY(option->isChecked());
    SelectionBox* after = h.box("cmbNow(0)");

    after->setFocus();
    Press(h, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), option);
    Press(h, Qt::Key_Backtab, Qt::ShiftModifier);  // out of the group, past the other button
    QVERIFY(QApplication::focusWidget() != other);
    QVERIFY(QApplication::focusWidget() != option);
    Press(h, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), option);
    Press(h, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
}

// The arrows move within the group and check as they go (Qt's way); Tab then comes back to the
// newly checked button.
void EditorKeyboard::arrowsMoveTheCheckAndTheTabStopAlong() {
    WindowFixture h;
    QVERIFY(!StartActive(h, SaveImageBuilder().u8(17, VersionMarkPatchBudget).image()).isEmpty());
    QRadioButton* initial = h.find<QRadioButton>("optVersion(0)");
    QRadioButton* patch = h.find<QRadioButton>("optVersion(1)");
    patch->setFocus(Qt::TabFocusReason);
    Press(h, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), initial);
    QVERIFY(initial->isChecked());
    h.box("cmbNow(0)")->setFocus();
    Press(h, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), initial);
}

void EditorKeyboard::startUpFocusesTheFirstControlOfTheShownTab() {
    WindowFixture h;
    QVERIFY(!StartActive(h, SaveImageBuilder().u8(17, VersionMarkPatchBudget).image()).isEmpty());
    QCOMPARE(QApplication::focusWidget(), h.find<QRadioButton>("optVersion(1)"));
}

void EditorKeyboard::openingAFileFocusesTheFirstControlOfTheShownTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("first");
    QTest::newRow("スキル") << 1 << "cmbSkill1(0)";
    QTest::newRow("その他") << 2 << "cmbBuka(0)";
    QTest::newRow("船舶情報１") << 3 << "txtShipName(0)";
    // Slot 2 is empty: its frame is disabled but for the hull box.
    QTest::newRow("船舶情報２, an empty slot") << 4 << "cmbShipkb(2)";
}

void EditorKeyboard::openingAFileFocusesTheFirstControlOfTheShownTab() {
    QFETCH(int, tab);
    QFETCH(QString, first);
    WindowFixture h;
    QVERIFY(StartActiveWithoutFile(h));
    h.find<TabControl>("stbForm")->setCurrentIndex(tab);
    h.open(h.putSave(RichSaveImage()));
    QVERIFY(h.find<TabControl>("stbForm")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), h.find<QWidget>(first));
}

QTEST_MAIN(EditorKeyboard)
#include "tst_editor_keyboard.moc"
