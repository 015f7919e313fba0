#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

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
    void typedFindIsOnePick_data();
    void typedFindIsOnePick();
    void typedYearKeepsTheBirthYear();
    void wheelOverAnUnfocusedBoxChangesNothing_data();
    void wheelOverAnUnfocusedBoxChangesNothing();
    void ctrlKeysSwitchTabsAndChangeNoBox_data();
    void ctrlKeysSwitchTabsAndChangeNoBox();

    void spinBoxKeys_data();
    void spinBoxKeys();
    void aKeyStepsAsAButtonPressDoes();
    void anEmptiedNumberBoxTakesTheNextKeys_data();
    void anEmptiedNumberBoxTakesTheNextKeys();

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

// What the window shows and holds in its controls: each spin box's value and limits, each
// selection box's selection and entries, each label's caption, each text box's text.
QStringList Shown(const frmMain& w) {
    QStringList shown;
    for (const uctUDText* spin : w.findChildren<uctUDText*>()) {
        shown << QStringLiteral("%1 %2 %3..%4")
                     .arg(spin->objectName(), spin->Text1()->text())
                     .arg(spin->Min())
                     .arg(spin->Max());
    }
    for (const SelectionBox* box : w.findChildren<SelectionBox*>()) {
        shown << QStringLiteral("%1 %2 of %3")
                     .arg(box->objectName(), box->SelectedText())
                     .arg(box->EntryCount());
    }
    for (const QLabel* label : w.findChildren<QLabel*>()) {
        // The typed text of a find floats above its box in a window of its own.
        if (!label->objectName().isEmpty() && !label->isWindow())
            shown << label->objectName() + u' ' + label->text();
    }
    for (const QLineEdit* text : w.findChildren<QLineEdit*>()) {
        if (!qobject_cast<uctUDText*>(text->parent()))
            shown << text->objectName() + u' ' + text->text();
    }
    shown.sort();  // showing a tab reorders the controls among their siblings
    return shown;
}

// The typed text a selection box shows while a find goes on, by the label's name; empty when
// it shows none.
QString TypedText(const WindowFixture& h, const char* label) {
    const auto* shown = h.window->findChild<QLabel*>(QString::fromLatin1(label));
    return shown && shown->isVisible() ? shown->text() : QString();
}

// Shows the tab that holds control.
void ShowTabOf(WindowFixture& h, QWidget* control) {
    auto* tabs = h.find<TabControl>("stbForm");
    for (int t = 0; t < tabs->count(); ++t) {
        if (tabs->widget(t)->isAncestorOf(control)) tabs->setCurrentIndex(t);
    }
}

// Notches of the wheel over a control, one event each; down when negative.
void Wheel(QWidget* over, int notches) {
    const QPointF at = over->rect().center();
    for (int k = 0; k < std::abs(notches); ++k) {
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over, &wheel);
    }
}

}  // namespace

void EditorKeyboard::typingFindsAPossession_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("committed");  // by the input method, else key by key
    QTest::newRow("katakana") << u"タバコ"_s << true;
    QTest::newRow("hiragana") << u"たばこ"_s << true;
    QTest::newRow("half-width katakana, key by key") << u"ﾀﾊﾞｺ"_s << false;
    QTest::newRow("kanji and kana") << u"の葉"_s << true;
    QTest::newRow("kanji") << u"葉"_s << true;
    QTest::newRow("code, key by key") << u"196"_s << false;
    QTest::newRow("code in full-width digits") << u"１９６"_s << true;
}

// Slot 3 of the rich save holds code 10; the found entry, picked once with Enter, is what 書込
// then stores.
void EditorKeyboard::typingFindsAPossession() {
    QFETCH(QString, typed);
    QFETCH(bool, committed);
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
    const QString found = tea ? u"194： 茶の葉"_s : u"196： タバコの葉"_s;
    QCOMPARE(box->ShownText(), found);
    QCOMPARE(TypedText(h, "lblItem_Typed(3)"), typed);
    QCOMPARE(click.count(), 0);
    Press(h, Qt::Key_Return);
    QCOMPARE(box->SelectedText(), found);
    QCOMPARE(click.count(), 1);
    QCOMPARE(TypedText(h, "lblItem_Typed(3)"), QString());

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
    QCOMPARE(box->ShownText(), u"277： 地中海の口説き文句１"_s);
    now += 900;
    TypeKeys(box, u"の口説き文句"_s);  // still the same entry
    QCOMPARE(box->ShownText(), u"277： 地中海の口説き文句１"_s);
    now += 900;
    TypeKeys(box, u"5"_s);
    QCOMPARE(box->ShownText(), u"281： 地中海の口説き文句５"_s);
    QCOMPARE(click.count(), 0);
    Press(h, Qt::Key_Tab);
    QCOMPARE(box->SelectedText(), u"281： 地中海の口説き文句５"_s);
    QCOMPARE(click.count(), 1);
}

void EditorKeyboard::aPauseStartsANewFind() {
    WindowFixture h;
    QVERIFY(!StartActive(h).isEmpty());
    SelectionBox* box = h.box("cmbItem(1)");
    qint64 now = 0;
    box->SetTypingClock([&now] { return now; });
    box->setFocus();
    TypeKeys(box, u"196"_s);
    QCOMPARE(box->ShownText(), u"196： タバコの葉"_s);
    now += 999;
    Commit(box, u"胡椒"_s);  // 196胡椒: nothing
    QCOMPARE(box->ShownText(), u"196： タバコの葉"_s);
    now += 1000;
    Commit(box, u"胡椒"_s);
    QCOMPARE(box->SelectedText(), u"196： タバコの葉"_s);  // picked as the run ended
    QCOMPARE(box->ShownText(), u"189： 胡椒の実"_s);
    Press(h, Qt::Key_Return);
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
    QCOMPARE(box->ShownText(), before);
    Press(h, Qt::Key_Return);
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

void EditorKeyboard::typedFindIsOnePick_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");  // key by key
    QTest::addColumn<QString>("entry");  // what it finds
    QTest::addColumn<int>("end");        // the key that ends the run; 0: a click elsewhere
    QTest::addColumn<bool>("chicken");
    const QString carrack = u"03： キャラック"_s;
    // キ finds キャラヴェル on the way, whose hull rule would leave its limits behind.
    QTest::newRow("hull, Enter") << "cmbShipkb(1)" << u"キャラック"_s << carrack
                                 << int(Qt::Key_Return) << false;
    QTest::newRow("hull, Tab") << "cmbShipkb(1)" << u"キャラック"_s << carrack << int(Qt::Key_Tab)
                               << false;
    QTest::newRow("hull in Chicken, a click elsewhere")
        << "cmbShipkb(1)" << u"キャラック"_s << carrack << 0 << true;
    // 1 and 16 find 1480 and 1600 on the way, whose calendar rule would cut the birth years.
    QTest::newRow("current year, Enter")
        << "cmbNow(0)" << u"1610"_s << u"1610"_s << int(Qt::Key_Return) << false;
    QTest::newRow("current year, a click elsewhere")
        << "cmbNow(0)" << u"1610"_s << u"1610"_s << 0 << false;
}

// A run typed into a closed box leaves the window as a pick of the entry found last does: the
// same values, limits and captions, from one Click; the entries found on the way run no rule.
void EditorKeyboard::typedFindIsOnePick() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    QFETCH(int, end);
    QFETCH(bool, chicken);
    const QByteArray image = SaveWith(RichSaveImage(), [](SaveData& d, SaveOptions&) {
        d.NowYear = 1600;
        d.BirthYear = 1580;
    });
    WindowFixture picked;
    picked.startWithSave(picked.putSave(image), chicken ? "1" : "0");
    Pick(picked.box(box), entry);

    WindowFixture h;
    h.startWithSave(h.putSave(image), chicken ? "1" : "0");
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    SelectionBox* typedInto = h.box(box);
    ShowTabOf(h, typedInto);
    typedInto->SetTypingClock([] { return 0; });  // no pause, however slow the machine
    typedInto->setFocus();
    const QStringList before = Shown(*h.window);
    QSignalSpy click(typedInto, &SelectionBox::Click);
    TypeKeys(typedInto, typed);
    QCOMPARE(typedInto->ShownText(), picked.box(box)->SelectedText());
    QCOMPARE(Shown(*h.window), before);
    QCOMPARE(click.count(), 0);

    if (end) {
        Press(h, end);
    } else {
        QTest::mouseClick(h.text("txtFirst_Name"), Qt::LeftButton);
    }

    QCOMPARE(click.count(), 1);
    QCOMPARE(Shown(*h.window), Shown(*picked.window));
}

// The player's case: 1610 typed into the current year keeps the birth year 1580 (typing
// passed 1480, whose rule would have cut the birth years at 1462).
void EditorKeyboard::typedYearKeepsTheBirthYear() {
    WindowFixture h;
    const QString save = StartActive(h, SaveWith(RichSaveImage(), [](SaveData& d, SaveOptions&) {
                                         d.NowYear = 1600;
                                         d.BirthYear = 1580;
                                     }));
    QVERIFY(!save.isEmpty());
    SelectionBox* year = h.box("cmbNow(0)");
    year->SetTypingClock([] { return 0; });
    year->setFocus();
    TypeKeys(year, u"1610"_s);
    QCOMPARE(TypedText(h, "lblNow_Typed(0)"), u"1610"_s);
    Press(h, Qt::Key_Return);
    QCOMPARE(year->SelectedText(), u"1610"_s);
    QCOMPARE(h.box("cmbBirth(0)")->SelectedText(), u"1580"_s);

    h.click(h.button("cmdUpdate"));
    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    QCOMPARE(SavedData(save).NowYear, 1610);
    QCOMPARE(SavedData(save).BirthYear, 1580);
}

void EditorKeyboard::wheelOverAnUnfocusedBoxChangesNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("notches");
    QTest::newRow("cannon type, two notches") << "cmbHkb(0)" << 2;
    QTest::newRow("hull, one notch") << "cmbShipkb(0)" << -1;
    QTest::newRow("spouse") << "cmbWife" << -1;
    QTest::newRow("skill") << "cmbSkill1(1)" << -1;
}

// With the focus in a text box of the page (a ship's name box, say), turning the wheel over a
// selection box changes nothing; with the focus in the box, the wheel selects as before.
void EditorKeyboard::wheelOverAnUnfocusedBoxChangesNothing() {
    QFETCH(QString, box);
    QFETCH(int, notches);
    WindowFixture h;
    QVERIFY(!StartActive(h).isEmpty());
    SelectionBox* turned = h.box(box);
    ShowTabOf(h, turned);
    // The focus in a text box of the same page (the ship's name box on a ship's page), or in
    // another box where the page has no text box.
    QWidget* page = h.find<TabControl>("stbForm")->currentWidget();
    QWidget* focused = nullptr;
    for (QLineEdit* text : page->findChildren<QLineEdit*>()) {
        if (!focused && text->isVisible()) focused = text;
    }
    for (SelectionBox* other : page->findChildren<SelectionBox*>()) {
        if (!focused && other != turned && other->isVisible()) focused = other;
    }
    QVERIFY(focused);
    focused->setFocus();
    QVERIFY(focused->hasFocus());
    const QStringList before = Shown(*h.window);
    QSignalSpy click(turned, &SelectionBox::Click);

    Wheel(turned, notches);

    QCOMPARE(Shown(*h.window), before);
    QCOMPARE(click.count(), 0);

    turned->setFocus();
    const int position = turned->SelectedPosition();
    Wheel(turned, notches > 0 ? -1 : 1);
    QCOMPARE(turned->SelectedPosition(), position + (notches > 0 ? 1 : -1));
    QCOMPARE(click.count(), 1);
}

void EditorKeyboard::ctrlKeysSwitchTabsAndChangeNoBox_data() {
    QTest::addColumn<QString>("focus");  // the control with the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("step");
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    const struct {
        const char* name;
        int key;
        int modifiers;
        int step;
    } keys[] = {{"Ctrl+PageDown", Qt::Key_PageDown, ctrl, 1},
                {"Ctrl+PageUp", Qt::Key_PageUp, ctrl, -1},
                {"Ctrl+Tab", Qt::Key_Tab, ctrl, 1},
                {"Ctrl+Shift+Tab", Qt::Key_Backtab, ctrlShift, -1}};
    for (const char* focus : {"cmbSkill1(0)", "uctMoney(0)", "txtFirst_Name", "cmdUpdate"}) {
        for (const auto& k : keys) {
            QTest::addRow("%s in %s", k.name, focus) << focus << k.key << k.modifiers << k.step;
        }
    }
}

void EditorKeyboard::ctrlKeysSwitchTabsAndChangeNoBox() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);
    WindowFixture h;
    QVERIFY(!StartActive(h).isEmpty());
    auto* tabs = h.find<TabControl>("stbForm");
    QWidget* focused = h.find<QWidget>(focus);
    if (auto* spin = qobject_cast<uctUDText*>(focused)) focused = spin->Text1();
    ShowTabOf(h, focused);
    focused->setFocus();
    QVERIFY(focused->hasFocus());
    const int tab = tabs->currentIndex();
    const QStringList before = Shown(*h.window);

    Press(h, key, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(tabs->currentIndex(), (tab + step + tabs->count()) % tabs->count());
    QCOMPARE(Shown(*h.window), before);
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

void EditorKeyboard::anEmptiedNumberBoxTakesTheNextKeys_data() {
    QTest::addColumn<bool>("selectAll");  // Ctrl+A and one Backspace, else five Backspaces
    QTest::newRow("five Backspaces") << false;
    QTest::newRow("Ctrl+A, Backspace") << true;
}

// 所持金 12000 cleared and 5000 typed is 5000: the restored text comes back selected whole.
void EditorKeyboard::anEmptiedNumberBoxTakesTheNextKeys() {
    QFETCH(bool, selectAll);
    WindowFixture h;
    const QString save = StartActive(
        h, SaveWith(RichSaveImage(), [](SaveData& d, SaveOptions&) { d.Money = 12000; }));
    QVERIFY(!save.isEmpty());
    uctUDText* money = h.spin("uctMoney(0)");
    ShowTabOf(h, money);
    QTest::mouseClick(money->Text1(), Qt::LeftButton);
    money->Text1()->end(false);
    if (selectAll) {
        Press(h, Qt::Key_A, Qt::ControlModifier);
        Press(h, Qt::Key_Backspace);
    } else {
        for (int k = 0; k < 5; ++k) Press(h, Qt::Key_Backspace);
    }
    QTest::keyClicks(money->Text1(), "5000");
    QCOMPARE(money->Text1()->text(), u"5000"_s);

    h.click(h.button("cmdUpdate"));
    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    QCOMPARE(SavedData(save).Money, 5000);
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
    QCOMPARE(SavePath(*h.window), save);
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
