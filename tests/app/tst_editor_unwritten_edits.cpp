/*
 * Drives an editor window through a fixture and checks when it asks about values not yet in the
 * save file, and what each answer does to the file, the window and the settings. Most tests call
 * Start, change a control, script the answer through h.prompts, then push one Flow through Run and
 * compare the recorded questions and messages. The answer has to be set before Run, because the
 * question comes up and is answered inside it. One test builds its own window instead and answers
 * the real message box with key presses.
 */
#include <QtTest/qtestspontaneevent.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/StartUp.h"
#include "core/savedata/SaveBackup.h"
#include "core/settings/IniFile.h"
#include "gui/controls/TabControl.h"
#include "gui/document/SaveMessages.h"
#include "support/RichSave.h"
#include "support/TypedKeys.h"
#include "support/WindowEdits.h"
#include "support/WindowFixture.h"

// Edits the player has not written: the window knows them, and asks before closing, 開く, a
// dropped file, a file opened before or 再読込 would lose them. Without them nothing asks.
class EditorUnwrittenEdits : public QObject {
    Q_OBJECT

private slots:
    // QTest runs each private slot as a test, except that a slot ending in _data fills the table
    // for the test of the same name, which then runs once for each row. The two names have to be
    // changed together.
    void everyKindOfEditCounts_data();
    void everyKindOfEditCounts();
    void editsUndoneByHandAreNoEdits();
    void gatheringLeavesTheControlsAlone();
    void nothingAsksWithoutEdits_data();
    void nothingAsksWithoutEdits();
    void nothingAsksAfterAWrite();
    void nothingAsksWithoutAFile();
    void closingAsks_data();
    void closingAsks();
    void closingWriteThatFailsKeepsTheWindow();
    void closingWriteOverAFileTheGameSaved_data();
    void closingWriteOverAFileTheGameSaved();
    void replacingAsks_data();
    void replacingAsks();
    void theRealQuestionOnClosing();
    void aTypedRunIsPickedBeforeTheQuestion_data();
    void aTypedRunIsPickedBeforeTheQuestion();
};

// The ways the window's values can go: closing it, or reading another file or the same again.
enum class Flow { CloseButton, CloseMenu, CloseBox, Open, Drop, Recent, Reload };
// Table cells are stored as meta-type values. The macro must stand outside any namespace, so Flow
// and Edit are declared before the anonymous namespace opens.
Q_DECLARE_METATYPE(Flow)
Q_DECLARE_METATYPE(Prompts::Answer)
using Edit = std::function<void(WindowFixture&)>;
Q_DECLARE_METATYPE(Edit)

namespace {

// Splits the flows by what can be checked afterwards: a closing flow emits QueryUnload, the others
// leave a file loaded whose path and values can be compared.
bool IsClosing(Flow flow) {
    return flow == Flow::CloseButton || flow == Flow::CloseMenu || flow == Flow::CloseBox;
}

// The second save the replacing flows read: other savings.
QByteArray OtherSave() {
    // Must give the same bytes at each call, since replacingAsks builds it again to compare with
    // the file on disk. Savings of 4242 against 654321 in the first save let one spin box tell
    // which file is shown.
    return SaveWith(RichSaveImage(), [](SaveData& d, SaveOptions&) { d.Savings = 4242; });
}

// Both paths, and the bytes of the first save as they were put on disk, so that a test can show
// that not one byte of it changed.
struct Started {
    QString save;
    QString other;
    QByteArray original;
};

// The player's start: the save stored as the last one, another file opened before.
Started Start(WindowFixture& h) {
    Started s;
    s.original = RichSaveImage();
    s.save = h.putSave(s.original);
    s.other = h.putSave(OtherSave(), QStringLiteral("other.CDS"));
    // The entry goes into the settings file before the window starts, because the Recent flow
    // later triggers mnuRecent(1) and expects this path to be read. A failure ends the program
    // through qFatal: QVERIFY returns without a value and so cannot stand in a function that
    // returns Started.
    if (!SetIniData(h.iniPath, QStringLiteral("RecentFiles"), QStringLiteral("File0"), s.other))
        qFatal("cannot write the settings file");
    h.startWithSave(s.save);
    return s;
}

// uctMoney(1) holds the savings, uctMoney(0) the money at hand (Savings and Money in SaveData).
void TypeSavings(WindowFixture& h, const char* digits) {
    WindowFixture::type(h.spin("uctMoney(1)"), QString::fromLatin1(digits));
}

// Asks the window anew at each call; the test keeps no state of its own about edits.
bool Unwritten(WindowFixture& h) { return Save(*h.window).HasUnwrittenEdits(); }

// A click on the window's close box, as the window system delivers it.
bool CloseBox(QWidget& window) {
    QCloseEvent event;
    // A close event made in code counts as the program's own. The mark makes it look like one from
    // the window system, and this QtTest class has the access to set it.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Calls notify directly, because QCoreApplication::sendEvent would clear the spontaneous mark
    // before delivering the event.
    QCoreApplication::instance()->notify(&window, &event);
    // A close event starts out accepted, and a window that refuses to close ignores it. Delivering
    // the event does not hide the window by itself, so the answer is read here and not from
    // isVisible.
    return event.isAccepted();
}

// Runs the flow as the player does. For a closing flow, returns whether the window let itself
// be closed (the program ends with it); otherwise true.
bool Run(WindowFixture& h, Flow flow, const Started& s) {
    switch (flow) {
        case Flow::CloseButton:
            WindowFixture::click(h.button("cmdClose"));
            // The click returns only after its handlers have run, the question and its scripted
            // answer included, so the visibility is final here.
            return !h.window->isVisible();
        case Flow::CloseMenu:
            h.Click("close");
            return !h.window->isVisible();
        case Flow::CloseBox:
            return CloseBox(*h.window);
        case Flow::Open:
            h.open(s.other);
            return true;
        case Flow::Drop:
            h.drop(s.other);
            return true;
        case Flow::Recent:
            h.Find<QAction>(QStringLiteral("mnuRecent(1)"))->trigger();
            return true;
        case Flow::Reload:
            WindowFixture::click(h.button("cmdRead"));
            return true;
    }
    // Each enumerator returns inside the switch. Without a default label, a compiler can warn when
    // a new Flow has no case.
    return false;
}

// The question before edits are lost, as the player sees it.
void CheckQuestion(const Prompts::Question& asked, bool writeOffered) {
    // The texts are spelled out here rather than taken from SaveMessages, so a changed wording
    // shows up as a failure. With writeOffered false, as for 再読込, the question has only two
    // buttons. A failed QCOMPARE returns from this helper alone: the test counts as failed, but
    // its caller goes on.
    if (writeOffered) {
        QCOMPARE(asked.text, QStringLiteral("画面で変えた値がまだセーブファイルに書き込まれていま"
                                            "せん。\n書き込みますか？"));
        QCOMPARE(asked.buttons, Prompts::Question::Buttons::SaveDiscardCancel);
        QCOMPARE(asked.saveText, QStringLiteral("書込"));
    } else {
        QCOMPARE(asked.text, QStringLiteral("画面で変えた値がまだセーブファイルに書き込まれていま"
                                            "せん。\n変えた値を破棄して、ファイルを読み込み直しま"
                                            "すか？"));
        QCOMPARE(asked.buttons, Prompts::Question::Buttons::DiscardCancel);
    }
    QCOMPARE(asked.discardText, QStringLiteral("破棄"));
    // Both Return and Escape have to end in キャンセル, the one answer that loses nothing and writes
    // nothing.
    QCOMPARE(asked.defaultAnswer, Prompts::Answer::Cancel);
    QCOMPARE(asked.escapeAnswer, Prompts::Answer::Cancel);
}

// Reads the file from disk and decodes it, so the result does not depend on what the window shows.
qint32 SavingsInFile(const QString& save) {
    return DecodeSaveImage(ReadFileBytes(save)).data.Savings;
}

}  // namespace

void EditorUnwrittenEdits::everyKindOfEditCounts_data() {
    // The column's type is Edit, and a row's cell must have exactly that type. A bare lambda has a
    // type of its own, so each one below is wrapped in Edit(...).
    QTest::addColumn<Edit>("edit");
    QTest::newRow("a number typed") << Edit([](WindowFixture& h) { TypeSavings(h, "111"); });
    QTest::newRow("a number stepped") << Edit([](WindowFixture& h) {
        QWidget* buttons = h.Spin("uctParam", 0)->UpDown1();
        // Clicks the arrows themselves, in the middle of their width and 2 pixels below the top
        // edge, so the value changes without any typing in the text box.
        QTest::mouseClick(buttons, Qt::LeftButton, {}, QPoint(buttons->width() / 2, 2));
    });
    QTest::newRow("a name typed") << Edit([](WindowFixture& h) {
        WindowFixture::type(h.text("txtFamily_Name"), QStringLiteral("Diaz"));
    });
    QTest::newRow("a ship's name typed") << Edit([](WindowFixture& h) {
        WindowFixture::type(h.text("txtShipName(0)"), QStringLiteral("Nina"));
    });
    QTest::newRow("a job picked") << Edit([](WindowFixture& h) {
        SelectionBox* job = h.box("cmbSyoku");
        // Picks a position other than the current one: 0 becomes 1, anything else becomes 0.
        // Picking the same entry again would be no edit, and the row would fail for the wrong
        // reason.
        WindowFixture::pick(job, job->SelectedPosition() == 0 ? 1 : 0);
    });
    QTest::newRow("an item picked") << Edit([](WindowFixture& h) {
        SelectionBox* item = h.Box("cmbItem", 3);
        WindowFixture::pick(item, item->SelectedPosition() == 1 ? 2 : 1);
    });
    QTest::newRow("a day picked") << Edit([](WindowFixture& h) {
        SelectionBox* day = h.Box("cmbNow", 2);
        WindowFixture::pick(day, day->SelectedPosition() == 0 ? 1 : 0);
    });
    QTest::newRow("a hull chosen") << Edit([](WindowFixture& h) {
        SelectionBox* hull = h.Box("cmbShipkb", 2);  // the empty slot gets a ship
        // A box is picked by position, while the save stores codes, so hull code 1 is first turned
        // into its position in the list.
        WindowFixture::pick(hull, WindowFixture::positionOfCode(hull, 1));
    });
    QTest::newRow("a repair option checked")
        << Edit([](WindowFixture& h) { WindowFixture::click(h.check("ckSakaba")); });
    QTest::newRow("a sponsor box clicked")
        << Edit([](WindowFixture& h) { WindowFixture::click(h.check("chkSponsor(2)")); });
    QTest::newRow("the other edition") << Edit([](WindowFixture& h) {
        // Clicking a radio button that is already checked changes nothing, so the row clicks
        // whichever of the two is unchecked.
        auto* initialLot = h.find<QRadioButton>("optVersion(0)");
        WindowFixture::click(initialLot->isChecked() ? h.find<QRadioButton>("optVersion(1)")
                                                     : initialLot);
    });
}

// Any value a write would store that is not what the load showed.
void EditorUnwrittenEdits::everyKindOfEditCounts() {
    QFETCH(Edit, edit);
    WindowFixture h;
    Start(h);
    QVERIFY(!Unwritten(h));
    // Gathered before the edit, as the state to compare with. The check after the edit shows first
    // that the edit reached the gathered values, so a failure of the last check points to the
    // comparison with the loaded file.
    const GatheredValues shown = Save(*h.window).GatherWindowValues();
    edit(h);
    QVERIFY(Save(*h.window).GatherWindowValues() != shown);
    QVERIFY(Unwritten(h));
}

// Edits are told by comparing values with those loaded, not by a flag that any change sets.
// Savings go 654321, 111, 654321 and the name goes to Diaz and back; only when both match the file
// again is nothing unwritten.
void EditorUnwrittenEdits::editsUndoneByHandAreNoEdits() {
    WindowFixture h;
    Start(h);
    TypeSavings(h, "111");
    WindowFixture::type(h.text("txtFamily_Name"), QStringLiteral("Diaz"));
    QVERIFY(Unwritten(h));
    TypeSavings(h, "654321");
    QVERIFY(Unwritten(h));  // the name still differs
    WindowFixture::type(h.text("txtFamily_Name"), QStringLiteral("ダ・シルバ"));
    QVERIFY(!Unwritten(h));

    // With the values back at the file's, closing goes through without a question.
    WindowFixture::click(h.button("cmdClose"));
    QCOMPARE(h.questions, QStringList());
    QVERIFY(!h.window->isVisible());
}

// Telling edits reads the controls only: no clamp, no event, no value changed, even where a
// write's ParamSafe would change one.
void EditorUnwrittenEdits::gatheringLeavesTheControlsAlone() {
    WindowFixture h;
    Start(h);
    h.Click("Chicken");
    TypeSavings(h, "9999999");  // above Normal's limit, within Chicken's
    // Lists each control's name with its state in the order findChildren gives, so two snapshots
    // can be compared entry by entry. For the spin boxes it takes the limit as well as the text,
    // so a changed maximum would show too.
    const auto snapshot = [&h] {
        QStringList seen;
        for (const uctUDText* spin : h.window->findChildren<uctUDText*>())
            seen << spin->objectName() + "=" + spin->Text1()->text() + "/" +
                        QString::number(spin->Max());
        for (const SelectionBox* box : h.window->findChildren<SelectionBox*>())
            seen << box->objectName() + "=" + QString::number(box->SelectedPosition());
        for (const QLineEdit* text : h.window->findChildren<QLineEdit*>())
            seen << text->objectName() + "=" + text->text();
        for (const QAbstractButton* button : h.window->findChildren<QAbstractButton*>())
            seen << button->objectName() + "=" + QString::number(button->isChecked());
        return seen;
    };
    const QStringList before = snapshot();
    // Created after the typing, so its count covers the gathering alone.
    QSignalSpy changed(h.spin("uctMoney(1)"), &uctUDText::Change);
    // Asked three times, so that a gathering which disturbed the controls or its own result would
    // show at a later call.
    for (int i = 0; i < 3; ++i) QVERIFY(Unwritten(h));
    QCOMPARE(snapshot(), before);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(h.spin("uctMoney(1)")->value(), 9999999.0);
}

void EditorUnwrittenEdits::nothingAsksWithoutEdits_data() {
    QTest::addColumn<Flow>("flow");
    QTest::newRow("閉じる") << Flow::CloseButton;
    QTest::newRow("終了") << Flow::CloseMenu;
    QTest::newRow("the close box") << Flow::CloseBox;
    QTest::newRow("開く") << Flow::Open;
    QTest::newRow("a dropped file") << Flow::Drop;
    QTest::newRow("a file opened before") << Flow::Recent;
    QTest::newRow("再読込") << Flow::Reload;
}

void EditorUnwrittenEdits::nothingAsksWithoutEdits() {
    QFETCH(Flow, flow);
    WindowFixture h;
    const Started s = Start(h);
    // Counts how often the window really goes on to close: once for the three closing flows, not
    // at all for the others.
    QSignalSpy closing(h.window.get(), &frmMain::QueryUnload);

    QVERIFY(Run(h, flow, s));

    QCOMPARE(h.questions, QStringList());
    QCOMPARE(h.messages, QStringList());
    // Neither closing nor reading a file may touch the save that was open.
    QVERIFY(ReadFileBytes(s.save) == s.original);
    QCOMPARE(closing.count(), IsClosing(flow) ? 1 : 0);
    if (!IsClosing(flow)) {
        // Reload reads the same path again and shows 654321; the other three flows move to the
        // second save and show 4242.
        const bool other = flow != Flow::Reload;
        QCOMPARE(SavePath(*h.window), other ? s.other : s.save);
        QCOMPARE(h.spin("uctMoney(1)")->value(), other ? 4242.0 : 654321.0);
    }
}

void EditorUnwrittenEdits::nothingAsksAfterAWrite() {
    WindowFixture h;
    const Started s = Start(h);
    TypeSavings(h, "111");
    WindowFixture::click(h.button("cmdUpdate"));
    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    // The values just written are now the ones to compare with, so 111 is no longer an edit
    // although the window was loaded with 654321.
    QVERIFY(!Unwritten(h));
    WindowFixture::click(h.button("cmdClose"));
    QCOMPARE(h.questions, QStringList());
    QVERIFY(!h.window->isVisible());
    QCOMPARE(SavingsInFile(s.save), 111);
}

// Without a file (none chosen, or the last load found the file invalid) nothing can be written,
// so nothing is unwritten either.
void EditorUnwrittenEdits::nothingAsksWithoutAFile() {
    WindowFixture h;
    const Started s = Start(h);
    TypeSavings(h, "111");
    QByteArray invalid = s.original;
    // The two bytes at 21 and 22 hold the current year; with both zero the load reports
    // SaveStatus::YearZero.
    invalid[21] = invalid[22] = 0;  // current year 0
    const QString bad = h.putSave(invalid, QStringLiteral("bad.CDS"));
    // The typed savings are still unwritten when the bad file is opened, so one question comes up,
    // and Discard lets the load go on. The count has to stay at 1 when the window is closed
    // afterwards.
    h.prompts.answerAlways(Prompts::Answer::Discard);
    h.open(bad);
    QCOMPARE(h.questions.size(), 1);
    QCOMPARE(h.messages, QStringList{InvalidSaveMessage(bad, SaveStatus::YearZero, false)});
    QVERIFY(!h.find<TabControl>("stbForm")->isEnabled());
    QVERIFY(!Unwritten(h));

    WindowFixture::click(h.button("cmdClose"));
    QCOMPARE(h.questions.size(), 1);
    QVERIFY(!h.window->isVisible());
    QVERIFY(ReadFileBytes(s.save) == s.original);
}

void EditorUnwrittenEdits::closingAsks_data() {
    QTest::addColumn<Flow>("flow");
    QTest::addColumn<Prompts::Answer>("answer");
    using A = Prompts::Answer;
    const std::pair<Flow, const char*> flows[] = {
        {Flow::CloseButton, "閉じる"}, {Flow::CloseMenu, "終了"}, {Flow::CloseBox, "close box"}};
    // Three flows with three answers each give nine rows.
    for (const auto& [flow, name] : flows) {
        QTest::addRow("%s, 書込", name) << flow << A::Save;
        QTest::addRow("%s, 破棄", name) << flow << A::Discard;
        QTest::addRow("%s, キャンセル", name) << flow << A::Cancel;
    }
}

void EditorUnwrittenEdits::closingAsks() {
    QFETCH(Flow, flow);
    QFETCH(Prompts::Answer, answer);
    WindowFixture h;
    const Started s = Start(h);
    TypeSavings(h, "111");
    h.prompts.answerAlways(answer);
    QSignalSpy closing(h.window.get(), &frmMain::QueryUnload);

    const bool closed = Run(h, flow, s);

    QCOMPARE(h.asked.size(), 1);
    CheckQuestion(h.asked.first(), true);
    QCOMPARE(closed, answer != Prompts::Answer::Cancel);
    // QueryUnload belongs to a closing that goes through, so キャンセル must leave the count at 0.
    QCOMPARE(closing.count(), closed ? 1 : 0);  // the settings are stored only on closing
    // Start has already created the settings file, so its existence alone proves nothing. The mode
    // key decides: it reads as the empty default until the closing window stores "0".
    QCOMPARE(QFile::exists(h.iniPath) && GetIniData(h.iniPath, "AppSetting", "mode", "") == "0",
             closed);
    switch (answer) {
        case Prompts::Answer::Save:
            // Written as 書込 writes, with its message; the window shows the file as written.
            QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
            QCOMPARE(SavingsInFile(s.save), 111);
            QCOMPARE(ListBackups(s.save).size(), 1);
            // The backup holds the file as it was before the write, with the savings still 654321.
            QVERIFY(ReadFileBytes(ListBackups(s.save).first()) == s.original);
            break;
        case Prompts::Answer::Discard:
            QCOMPARE(h.messages, QStringList());
            QVERIFY(ReadFileBytes(s.save) == s.original);
            QVERIFY(ListBackups(s.save).isEmpty());
            break;
        default:
            // The window stays with every edit.
            QCOMPARE(h.messages, QStringList());
            QVERIFY(ReadFileBytes(s.save) == s.original);
            QVERIFY(h.window->isVisible());
            QCOMPARE(h.spin("uctMoney(1)")->value(), 111.0);
            QVERIFY(Unwritten(h));
            // Asked again at the next try.
            h.prompts.answerAlways(Prompts::Answer::Discard);
            // The refused closing must not use up the question: the same flow asks a second time,
            // and 破棄 then lets the window close without writing.
            QVERIFY(Run(h, flow, s));
            QCOMPARE(h.asked.size(), 2);
            QVERIFY(ReadFileBytes(s.save) == s.original);
    }
}

// 書込 closes only when the file was written: a refused write says why and keeps the window.
void EditorUnwrittenEdits::closingWriteThatFailsKeepsTheWindow() {
    WindowFixture h;
    const Started s = Start(h);
    TypeSavings(h, "111");
    // Set after the load, so that only the write meets the read-only file.
    QVERIFY(QFile::setPermissions(s.save, QFile::ReadOwner | QFile::ReadGroup));
    h.prompts.answerAlways(Prompts::Answer::Save);
    QSignalSpy closing(h.window.get(), &frmMain::QueryUnload);

    WindowFixture::click(h.button("cmdClose"));

    QCOMPARE(h.messages, QStringList{QStringLiteral("セーブファイルが読み取り専用のため書き込め"
                                                    "ません。ファイルは変更していません。")});
    QVERIFY(h.window->isVisible());
    // The refused write stops the closing before QueryUnload is emitted.
    QCOMPARE(closing.count(), 0);
    QVERIFY(ReadFileBytes(s.save) == s.original);
    QCOMPARE(h.spin("uctMoney(1)")->value(), 111.0);
    QVERIFY(Unwritten(h));
}

void EditorUnwrittenEdits::closingWriteOverAFileTheGameSaved_data() {
    QTest::addColumn<Prompts::Answer>("overwrite");  // the answer to the changed-file question
    QTest::newRow("はい: written, closed") << Prompts::Answer::Yes;
    QTest::newRow("いいえ: read again, not closed") << Prompts::Answer::No;
    QTest::newRow("キャンセル: nothing, not closed") << Prompts::Answer::Cancel;
}

// 書込 on closing meets a file the game saved into: the write's own question decides, and the
// window closes only when the file was written.
void EditorUnwrittenEdits::closingWriteOverAFileTheGameSaved() {
    QFETCH(Prompts::Answer, overwrite);
    WindowFixture h;
    const Started s = Start(h);
    TypeSavings(h, "111");
    const QByteArray byGame = SaveWith(s.original, [](SaveData& d, SaveOptions&) {
        d.Money = 999;
        d.Ships[2].Hull = HullNone;  // the empty slot's spare record would list it otherwise
    });
    // Written behind the window's back after its load, which is what makes the write ask its own
    // question.
    QVERIFY(WriteFileBytes(s.save, byGame));
    // Two questions come up in one click and need different answers, so a single fixed answer
    // would not do. The one with 書込, 破棄 and キャンセル gets 書込; the other is about the changed file and
    // gets the row's answer.
    h.prompts.answer = [overwrite](const Prompts::Question& q) {
        return q.buttons == Prompts::Question::Buttons::SaveDiscardCancel ? Prompts::Answer::Save
                                                                          : overwrite;
    };

    WindowFixture::click(h.button("cmdClose"));

    // The order matters: first whether to write at all, then whether to write over the changed
    // file.
    QCOMPARE(h.questions, QStringList({SaveMessages::UnwrittenEditsQuestion,
                                       SaveMessages::ChangedOnDiskQuestion}));
    const bool written = overwrite == Prompts::Answer::Yes;
    QCOMPARE(!h.window->isVisible(), written);
    QCOMPARE(h.messages, written ? QStringList{SaveMessages::WriteDone} : QStringList());
    if (written) {
        QCOMPARE(SavingsInFile(s.save), 111);
        return;
    }
    QVERIFY(ReadFileBytes(s.save) == byGame);
    // いいえ shows the game's file; キャンセル keeps the player's values.
    const bool kept = overwrite == Prompts::Answer::Cancel;
    // After キャンセル the boxes keep 111 and 765432, the player's edit and the value first loaded.
    // After いいえ they show the game's file: 654321, which the game left alone, and its new 999.
    QCOMPARE(h.spin("uctMoney(1)")->value(), kept ? 111.0 : 654321.0);
    QCOMPARE(h.spin("uctMoney(0)")->value(), kept ? 765432.0 : 999.0);
    QCOMPARE(Unwritten(h), kept);
}

void EditorUnwrittenEdits::replacingAsks_data() {
    QTest::addColumn<Flow>("flow");
    QTest::addColumn<Prompts::Answer>("answer");
    using A = Prompts::Answer;
    const std::pair<Flow, const char*> flows[] = {{Flow::Open, "開く"},
                                                  {Flow::Drop, "a dropped file"},
                                                  {Flow::Recent, "a file opened before"}};
    for (const auto& [flow, name] : flows) {
        QTest::addRow("%s, 書込", name) << flow << A::Save;
        QTest::addRow("%s, 破棄", name) << flow << A::Discard;
        QTest::addRow("%s, キャンセル", name) << flow << A::Cancel;
    }
    // 再読込 has no 書込 row, because its question does not offer to write.
    QTest::newRow("再読込, 破棄") << Flow::Reload << A::Discard;
    QTest::newRow("再読込, キャンセル") << Flow::Reload << A::Cancel;
}

void EditorUnwrittenEdits::replacingAsks() {
    QFETCH(Flow, flow);
    QFETCH(Prompts::Answer, answer);
    WindowFixture h;
    const Started s = Start(h);
    TypeSavings(h, "111");
    h.prompts.answerAlways(answer);

    Run(h, flow, s);

    QCOMPARE(h.asked.size(), 1);
    CheckQuestion(h.asked.first(), flow != Flow::Reload);
    QCOMPARE(h.dialogsShown, flow == Flow::Open ? 1 : 0);  // 開く asks once a file is chosen
    QVERIFY(h.window->isVisible());
    const bool goesOn = answer != Prompts::Answer::Cancel;
    if (answer == Prompts::Answer::Save) {
        QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
        // 書込 saves the edits into the file that was open, before the other one is read.
        QCOMPARE(SavingsInFile(s.save), 111);
    } else {
        QCOMPARE(h.messages, QStringList());
        QVERIFY(ReadFileBytes(s.save) == s.original);
    }
    // The file being opened is only read, whatever the answer.
    QVERIFY(ReadFileBytes(s.other) == OtherSave());
    if (!goesOn) {
        QCOMPARE(SavePath(*h.window), s.save);
        QCOMPARE(h.spin("uctMoney(1)")->value(), 111.0);
        QVERIFY(Unwritten(h));
        return;
    }
    // After 破棄, Reload shows the file's 654321 again, so the typed 111 is gone. The other flows
    // show 4242 from the second save.
    const bool other = flow != Flow::Reload;
    QCOMPARE(SavePath(*h.window), other ? s.other : s.save);
    QCOMPARE(h.spin("uctMoney(1)")->value(), other ? 4242.0 : 654321.0);
    QVERIFY(!Unwritten(h));
}

// The window as it comes, with its own message boxes: the question's buttons, its default, and
// Escape's answer.
void EditorUnwrittenEdits::theRealQuestionOnClosing() {
    WindowFixture h;  // for its folder and settings file only
    const QString save = h.putSave(RichSaveImage());
    frmMain window(nullptr, h.iniPath);
    StartMainWindow(window, save);
    window.show();
    WindowFixture::type(window.findChild<uctUDText*>(QStringLiteral("uctMoney(1)")), "111");

    QStringList buttons;
    QString defaultButton;
    QString text;
    // Has to be called before window.close(), which does not return while the message box is open.
    // The timer fires inside the box's own event loop, looks every 5 ms for an active message box,
    // records what it shows and then presses the key that ends it.
    const auto whenAsked = [&](Qt::Key key) {
        auto* poll = new QTimer;
        // The timer and the key are captured by value, since whenAsked has returned by the time
        // this runs. The recorded strings are captured by reference and belong to the test.
        QObject::connect(poll, &QTimer::timeout, poll, [&, poll, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // Stopped before the key is pressed, so one call answers one box. The timer is deleted
            // later because this code runs from its own signal.
            poll->stop();
            poll->deleteLater();
            text = box->text();
            buttons.clear();
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
            // The order of a message box's buttons depends on the platform, so the texts are
            // sorted. The expected list is in the same order, by character code: キ, 書, 破.
            buttons.sort();
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, key);
        });
        poll->start(5);
    };

    whenAsked(Qt::Key_Escape);
    QVERIFY(!window.close());
    QCOMPARE(text, SaveMessages::UnwrittenEditsQuestion);
    QCOMPARE(buttons, QStringList({QStringLiteral("キャンセル"), QStringLiteral("書込"),
                                   QStringLiteral("破棄")}));
    QCOMPARE(defaultButton, QStringLiteral("キャンセル"));
    QVERIFY(window.isVisible());

    // Return presses the default button. The window staying open shows that the default really
    // acts as キャンセル, not just that it carries that label.
    whenAsked(Qt::Key_Return);  // the default
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(ReadFileBytes(save) == RichSaveImage());
    QCOMPARE(window.findChild<uctUDText*>(QStringLiteral("uctMoney(1)"))->value(), 111.0);
}

void EditorUnwrittenEdits::aTypedRunIsPickedBeforeTheQuestion_data() {
    QTest::addColumn<Flow>("flow");
    QTest::newRow("the close box") << Flow::CloseBox;
    QTest::newRow("a dropped file") << Flow::Drop;
}

// The entry a run of typing found shows in its box; the close box and a dropped file move no
// focus out of the box, and still end the run with its pick first, so that the question counts
// it and キャンセル keeps it.
void EditorUnwrittenEdits::aTypedRunIsPickedBeforeTheQuestion() {
    QFETCH(Flow, flow);
    WindowFixture h;
    const Started s = Start(h);
    const QString carrack = QStringLiteral("03： キャラック");
    SelectionBox* hull = h.Box("cmbShipkb", 1);
    // The box must start on another hull, or picking the carrack would be no edit.
    QVERIFY(hull->SelectedText() != carrack);
    // The box's tab has to be in front before the box can take the focus.
    ShowTabOf(*h.window, hull);
    hull->SetTypingClock([] { return 0; });  // no pause, however slow the machine
    hull->setFocus();
    TypeKeys(hull, QStringLiteral("キャラック"));
    // The typed run only shows the entry it found. SelectedText keeps the old hull until the run
    // ends, which is why nothing counts as unwritten yet.
    QCOMPARE(hull->ShownText(), carrack);
    QVERIFY(!Unwritten(h));
    h.prompts.answerAlways(Prompts::Answer::Cancel);

    // With キャンセル the close box reports false, as the window stays. Run returns true for a dropped
    // file whatever the answer, so that row expects true.
    QVERIFY(Run(h, flow, s) == (flow != Flow::CloseBox));

    QCOMPARE(h.asked.size(), 1);
    QCOMPARE(hull->SelectedText(), carrack);
    QVERIFY(Unwritten(h));
    QVERIFY(ReadFileBytes(s.save) == s.original);
}

// Supplies main with a QApplication, which the widgets need. The class is declared in a .cpp, so
// the code moc makes for it is included right after.
QTEST_MAIN(EditorUnwrittenEdits)
#include "tst_editor_unwritten_edits.moc"
