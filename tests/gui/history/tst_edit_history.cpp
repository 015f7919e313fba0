// Undo and redo (編集 → 元に戻す, やり直し) on the real window: random edit scripts over random
// saves of both edit modes, undone to the window as the load left it and redone to where they
// ended; one action per pick, click, mode change or run of typing into one box, with everything
// its rules changed; the items' enabled states and texts; a load starting a new history and a
// write marking it clean, so that what came before the write can still be taken back.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "gui/document/OpenSave.h"
#include "gui/document/SaveMessages.h"
#include "support/RichSave.h"
#include "support/WindowEdits.h"
#include "support/WindowFixture.h"

namespace {

bool CanUndo(WindowFixture& h) { return h.Menu("mnuUndo")->isEnabled(); }
bool CanRedo(WindowFixture& h) { return h.Menu("mnuRedo")->isEnabled(); }

// Lets the window settle what one input did, as the event loop does between inputs.
void Settle() { QCoreApplication::processEvents(); }

// Undoes until nothing is left to undo; returns how many steps it took (at most limit).
int UndoAll(WindowFixture& h, int limit) {
    int steps = 0;
    while (CanUndo(h) && steps <= limit) {
        h.Click("mnuUndo");
        ++steps;
    }
    return steps;
}

int RedoAll(WindowFixture& h, int limit) {
    int steps = 0;
    while (CanRedo(h) && steps <= limit) {
        h.Click("mnuRedo");
        ++steps;
    }
    return steps;
}

}  // namespace

class EditHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void undoAllAndRedoAll_data();
    void undoAllAndRedoAll();
    void eachUndoReturnsTheStepBefore();
    void hullChangeUndoneInOneStep();
    void undoRunsNoRule();
    void typedRunIsOneAction();
    void focusLeavingEndsTypedRun();
    void modeChangeIsOneAction();
    void newEditDropsRedo();
    void loadStartsNewHistory_data();
    void loadStartsNewHistory();
    void undoAfterWriteBringsBackUnwrittenEdits();
    void failedWriteIsAnAction();
    void menuNamesTheAction_data();
    void menuNamesTheAction();
    void typedRunIsOneStepAsTyped();
    void runTypedBackIsNoStep();
    void keysDialogNamesTheItemsPlainly();
    void nothingToUndoAfterStart();
    void undoKeepsChangesViewInStep();
    void shortcutsInATextBoxAreTheWindows();
    void typingLimitMeasuresAgainstTheNamePutBack();
};

void EditHistoryTest::undoAllAndRedoAll_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("mode");
    for (quint32 seed = 1; seed <= 8; ++seed) {
        QTest::addRow("Normal seed %u", seed) << seed << QStringLiteral("0");
        QTest::addRow("Chicken seed %u", seed) << seed + 200 << QStringLiteral("1");
    }
}

// Random edits; undoing all of them gives exactly the window the load left, redoing all gives
// exactly the window before the undos.
void EditHistoryTest::undoAllAndRedoAll() {
    QFETCH(quint32, seed);
    QFETCH(QString, mode);
    WindowFixture h;
    h.startWithSave(h.putSave(SaveImageBuilder::Random(seed)), mode);
    const QStringList loaded = ShownValues(*h.window);
    QVERIFY(!CanUndo(h));
    QRandomGenerator random(seed);
    QStringList script;
    const int edits = random.bounded(1, 25);
    for (int i = 0; i < edits; ++i) {
        script << RandomWindowEdit(h, random);
        Settle();
    }
    const QStringList edited = ShownValues(*h.window);
    const QString what = script.join("; ");

    const int undos = UndoAll(h, edits);
    QVERIFY2(undos <= edits, qPrintable(what));
    QVERIFY2(!CanUndo(h), qPrintable(what));
    if (ShownValues(*h.window) != loaded) qWarning("edits: %s", qPrintable(what));
    QCOMPARE(ShownValues(*h.window), loaded);

    QCOMPARE(RedoAll(h, edits), undos);
    QVERIFY(!CanRedo(h));
    if (ShownValues(*h.window) != edited) qWarning("edits: %s", qPrintable(what));
    QCOMPARE(ShownValues(*h.window), edited);
}

// Each undo steps back over one action: the window as it was just before that action.
void EditHistoryTest::eachUndoReturnsTheStepBefore() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    QList<QStringList> before;
    const auto act = [&](const std::function<void()>& edit) {
        before << ShownValues(*h.window);
        edit();
        Settle();
        QVERIFY2(ShownValues(*h.window) != before.last(), "an edit that changes nothing");
    };
    act([&] { WindowFixture::type(h.Spin("uctParam", 0), "90"); });
    act([&] { WindowFixture::pick(h.Box("cmbShipkb", 1), 3); });
    act([&] { WindowFixture::click(h.check("chkSponsor(1)")); });
    act([&] { h.Click("Chicken"); });
    act([&] { WindowFixture::type(h.text("txtShipName(0)"), "Nina"); });
    act([&] { WindowFixture::pick(h.Box("cmbHkb", 0), 0); });
    act([&] { WindowFixture::pick(h.Box("cmbNow", 1), 1); });
    while (!before.isEmpty()) {
        QVERIFY(CanUndo(h));
        h.Click("mnuUndo");
        QCOMPARE(ShownValues(*h.window), before.takeLast());
    }
    QVERIFY(!CanUndo(h));
}

// A hull pick sets the ship's nine values, its limits, captions and mast; one undo takes all of
// it back.
void EditHistoryTest::hullChangeUndoneInOneStep() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    const QStringList loaded = ShownValues(*h.window);
    SelectionBox* hull = h.Box("cmbShipkb", 0);
    WindowFixture::pick(hull, WindowFixture::positionOfCode(hull, 0));
    QCOMPARE(h.Spin("uctSailorCnt", 0)->value(), 50.0);
    QCOMPARE(h.Caption("lblSailorCnt", 0), QStringLiteral(" / 50"));
    QVERIFY(CanUndo(h));
    h.Click("mnuUndo");
    QCOMPARE(ShownValues(*h.window), loaded);
    QVERIFY(!CanUndo(h));
    QVERIFY(CanRedo(h));
    h.Click("mnuRedo");
    QCOMPARE(h.Spin("uctSailorCnt", 0)->value(), 50.0);
    QCOMPARE(h.Caption("lblSpeed_Range", 0), QStringLiteral("( 0-90 )"));
}

// Putting values back raises no event: no rule runs, nothing else moves.
void EditHistoryTest::undoRunsNoRule() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    WindowFixture::pick(h.Box("cmbHkb", 0), 0);  // no cannons: both counts 0
    QCOMPARE(h.Spin("uctHCntMax", 0)->value(), 0.0);
    QSignalSpy maximumChanged(h.Spin("uctHCntMax", 0), &uctUDText::Change);
    QSignalSpy cannonPicked(h.Box("cmbHkb", 0), &SelectionBox::Click);
    QSignalSpy sponsorToggled(h.check("chkSponsor(0)"), &QCheckBox::toggled);
    h.Click("mnuUndo");
    QCOMPARE(h.Spin("uctHCnt", 0)->value(), 12.0);
    QCOMPARE(h.Spin("uctHCntMax", 0)->value(), 12.0);
    QCOMPARE(maximumChanged.count(), 0);
    QCOMPARE(cannonPicked.count(), 0);
    QCOMPARE(sponsorToggled.count(), 0);
}

// Keystrokes into one box are one action, however many passes and rules they run.
void EditHistoryTest::typedRunIsOneAction() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    const QStringList loaded = ShownValues(*h.window);
    uctUDText* maximum = h.Spin("uctSpeedMax", 0);
    maximum->Text1()->selectAll();
    for (const char* key : {"3", "0"}) {
        QTest::keyClicks(maximum->Text1(), key);
        Settle();
        QVERIFY(CanUndo(h));
    }
    QCOMPARE(h.Spin("uctSpeed", 0)->value(), 3.0);  // followed its maximum down on "3"
    h.Click("mnuUndo");
    QCOMPARE(ShownValues(*h.window), loaded);
    QVERIFY(!CanUndo(h));
}

// Typing, leaving the box, then typing into it again: two actions.
void EditHistoryTest::focusLeavingEndsTypedRun() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    QLineEdit* name = h.text("txtFirst_Name");
    name->setFocus();
    const QString was = name->text();
    QTest::keyClicks(name, "ab");
    Settle();
    h.text("txtFamily_Name")->setFocus();
    name->setFocus();
    QTest::keyClicks(name, "cd");
    Settle();
    QCOMPARE(name->text(), was + "abcd");
    h.Click("mnuUndo");
    QCOMPARE(name->text(), was + "ab");
    h.Click("mnuUndo");
    QCOMPARE(name->text(), was);
    QVERIFY(!CanUndo(h));
}

// Choosing Normal from Chicken lowers limits and clamps (ParamSafe); one undo restores limits,
// captions, values and the checked item.
void EditHistoryTest::modeChangeIsOneAction() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()), QStringLiteral("1"));
    WindowFixture::type(h.Spin("uctParam", 0), "200");
    WindowFixture::type(h.Spin("uctMaxG", 0), "9000");
    Settle();
    const QStringList chicken = ShownValues(*h.window);
    h.Click("Normal");
    QCOMPARE(h.Spin("uctParam", 0)->value(), 100.0);
    QCOMPARE(State(*h.window).ModeText, QStringLiteral("0"));
    h.Click("mnuUndo");
    QCOMPARE(ShownValues(*h.window), chicken);
    QCOMPARE(State(*h.window).ModeText, QStringLiteral("1"));
    QVERIFY(h.Menu("Chicken")->isChecked());
}

void EditHistoryTest::newEditDropsRedo() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    WindowFixture::type(h.Spin("uctParam", 0), "11");
    WindowFixture::type(h.Spin("uctParam", 1), "22");
    Settle();
    h.Click("mnuUndo");
    QVERIFY(CanRedo(h));
    WindowFixture::type(h.Spin("uctParam", 2), "33");
    Settle();
    QVERIFY(!CanRedo(h));  // while the typing goes on
    h.Click("mnuUndo");
    QCOMPARE(h.Spin("uctParam", 1)->Text1()->text(), QString::number(62));
    QCOMPARE(h.Spin("uctParam", 0)->Text1()->text(), QStringLiteral("11"));
}

void EditHistoryTest::loadStartsNewHistory_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("noLongerASave");
    QTest::newRow("再読込") << "cmdRead" << false;
    QTest::newRow("開く") << "open" << false;
    // A load begun is a new history whatever it finds.
    QTest::newRow("再読込 of a file no longer a save") << "cmdRead" << true;
    QTest::newRow("開く of a file no longer a save") << "open" << true;
}

void EditHistoryTest::loadStartsNewHistory() {
    QFETCH(QString, command);
    QFETCH(bool, noLongerASave);
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    h.startWithSave(save);
    WindowFixture::type(h.Spin("uctParam", 0), "11");
    SelectionBox* job = h.box("cmbSyoku");
    WindowFixture::pick(job, (job->SelectedPosition() + 1) % job->EntryCount());
    h.Click("mnuUndo");
    QVERIFY(CanUndo(h) && CanRedo(h));
    if (noLongerASave) QVERIFY(!h.putSave(QByteArray(100, 'x')).isEmpty());
    // With the edit still unwritten, 再読込 and 開く ask first; 破棄 lets them read the file.
    h.prompts.answerAlways(Prompts::Answer::Discard);
    if (command == "open") {
        h.open(save);
    } else {
        WindowFixture::click(h.button(command));
    }
    Settle();
    QVERIFY(!CanUndo(h));
    QVERIFY(!CanRedo(h));
    const QStringList shown = ShownValues(*h.window);
    h.Click("mnuUndo");
    QCOMPARE(ShownValues(*h.window), shown);
}

void EditHistoryTest::nothingToUndoAfterStart() {
    WindowFixture h;
    h.start();
    QVERIFY(!CanUndo(h));
    QVERIFY(!CanRedo(h));
    h.Click("Chicken");  // a mode change without a file is an action too
    QVERIFY(CanUndo(h));
    h.Click("mnuUndo");
    QVERIFY(h.Menu("Normal")->isChecked());
    QVERIFY(!CanUndo(h));
}

void EditHistoryTest::undoKeepsChangesViewInStep() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    h.Click("mnuChanges");
    auto* list = h.window->findChild<QTreeWidget*>(QStringLiteral("lstChanges"));
    QVERIFY(list);
    WindowFixture::type(h.Spin("uctParam", 0), "11");
    QTRY_COMPARE(list->topLevelItemCount(), 1);
    h.Click("mnuUndo");
    QTRY_COMPARE(list->topLevelItemCount(), 0);
    h.Click("mnuRedo");
    QTRY_COMPARE(list->topLevelItemCount(), 1);
}

// Ctrl+Z and Ctrl+Y pressed while typing in a box are the menu's: the whole action is taken
// back (the rules it ran too), not only the box's last keystroke.
void EditHistoryTest::shortcutsInATextBoxAreTheWindows() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    h.window->findChild<QTabWidget*>(QStringLiteral("stbForm"))->setCurrentIndex(3);
    const QStringList loaded = ShownValues(*h.window);
    QLineEdit* maximum = h.Spin("uctSpeedMax", 0)->Text1();
    maximum->setFocus();
    maximum->selectAll();
    QTest::keyClicks(maximum, "20");
    QCOMPARE(h.Spin("uctSpeed", 0)->value(), 2.0);
    QTest::keyClick(maximum, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ShownValues(*h.window), loaded);
    QTest::keyClick(maximum, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(maximum->text(), QStringLiteral("20"));
    QCOMPARE(h.Spin("uctSpeed", 0)->value(), 2.0);
    // With nothing left to undo the box does not take the key as its own undo.
    h.Click("mnuUndo");
    QVERIFY(!CanUndo(h));
    QTest::keyClicks(maximum, "5");
    h.window->findChild<QTabWidget*>(QStringLiteral("stbForm"))->setFocus();
    h.Click("mnuUndo");
    maximum->setFocus();
    QVERIFY(!CanUndo(h));
    const QStringList before = ShownValues(*h.window);
    QTest::keyClick(maximum, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ShownValues(*h.window), before);
}

// A stored name longer than the typing limit, shortened, then put back by an undo: replacing its
// last letter keeps it whole, as it does right after the load.
void EditHistoryTest::typingLimitMeasuresAgainstTheNamePutBack() {
    WindowFixture h;
    const QString longName = QStringLiteral("abcdefghijklmnopqr");  // 18 letters fill the field
    h.startWithSave(h.putSave(
        SaveWith(RichSaveImage(), [&](SaveData& d, SaveOptions&) { d.FirstName = longName; })));
    QLineEdit* name = h.text("txtFirst_Name");
    QCOMPARE(name->text(), longName);
    WindowFixture::type(name, "ab");
    Settle();
    h.Click("mnuUndo");
    QCOMPARE(name->text(), longName);
    name->setSelection(longName.size() - 1, 1);
    QTest::keyClicks(name, "z");
    QCOMPARE(name->text(), longName.chopped(1) + "z");
}

namespace {

bool Unwritten(WindowFixture& h) { return frmMainProbe::Save(*h.window).HasUnwrittenEdits(); }

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ctrl+<key> pressed in the box that has the focus, as the player presses it.
void PressCtrl(QWidget* focused, Qt::Key key) {
    focused->setFocus();
    QTest::keyClick(focused, key, Qt::ControlModifier);
}

}  // namespace

// After 書込 the history goes on: Ctrl+Z takes the last edit back (the window holds unwritten
// edits again, the caption's "*" shows), Ctrl+Y does it again (nothing unwritten). Undo writes
// nothing.
void EditHistoryTest::undoAfterWriteBringsBackUnwrittenEdits() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    h.startWithSave(save);
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    uctUDText* money = h.spin("uctMoney(0)");
    const QString loaded = money->Text1()->text();
    money->Text1()->setFocus();
    WindowFixture::type(money, "4321");
    Settle();
    WindowFixture::click(h.button("cmdUpdate"));
    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    const QByteArray written = ReadFile(save);
    QVERIFY(!Unwritten(h));
    QTRY_VERIFY(!h.window->isWindowModified());
    QVERIFY(CanUndo(h));
    QCOMPARE(h.Menu("mnuUndo")->text(), QStringLiteral("元に戻す 所持金"));

    PressCtrl(money->Text1(), Qt::Key_Z);
    QCOMPARE(money->Text1()->text(), loaded);
    QVERIFY(Unwritten(h));
    QTRY_VERIFY(h.window->isWindowModified());
    QCOMPARE(ReadFile(save), written);
    QVERIFY(!CanUndo(h));
    QCOMPARE(h.Menu("mnuRedo")->text(), QStringLiteral("やり直し 所持金"));

    PressCtrl(money->Text1(), Qt::Key_Y);
    QCOMPARE(money->Text1()->text(), QStringLiteral("4321"));
    QVERIFY(!Unwritten(h));
    QTRY_VERIFY(!h.window->isWindowModified());
    // A new edit after the write is a step of its own, not merged into the one before it.
    WindowFixture::type(money, "55");
    Settle();
    h.Click("mnuUndo");
    QCOMPARE(money->Text1()->text(), QStringLiteral("4321"));
    QVERIFY(CanUndo(h));
}

// A write refused before anything is written (no file changed, but a value pulled into its
// limits on the way) is an action like any other: no history is lost and nothing marked clean.
void EditHistoryTest::failedWriteIsAnAction() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    h.startWithSave(save);
    WindowFixture::type(h.spin("uctMoney(0)"), "4321");
    Settle();
    QVERIFY(QFile::remove(save));
    WindowFixture::click(h.button("cmdUpdate"));
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages.first() != SaveMessages::WriteDone);
    QVERIFY(Unwritten(h));
    QCOMPARE(h.Menu("mnuUndo")->text(), QStringLiteral("元に戻す 所持金"));
    h.Click("mnuUndo");
    QVERIFY(!CanUndo(h));
}

void EditHistoryTest::menuNamesTheAction_data() {
    QTest::addColumn<std::function<void(WindowFixture&)>>("edit");
    QTest::addColumn<QString>("text");
    using F = std::function<void(WindowFixture&)>;
    QTest::newRow("typed number") << F([](WindowFixture& h) {
        WindowFixture::type(h.spin("uctMoney(0)"), "12");
    }) << "所持金";
    QTest::newRow("typed name") << F([](WindowFixture& h) {
        WindowFixture::type(h.text("txtFirst_Name"), "Leon");
    }) << "名";
    QTest::newRow("hull pick") << F([](WindowFixture& h) {
        SelectionBox* hull = h.Box("cmbShipkb", 1);
        WindowFixture::pick(hull, WindowFixture::positionOfCode(hull, 0));
    }) << "２隻目 / 船体";
    QTest::newRow("maximum of a pair")
        << F([](WindowFixture& h) { WindowFixture::type(h.Spin("uctSpeedMax", 0), "30"); })
        << "１隻目 / 推進力（最大）";
    QTest::newRow("current year") << F([](WindowFixture& h) {
        WindowFixture::pick(h.Box("cmbNow", 0), 1);
    }) << "現在日時 / 年";
    QTest::newRow("birth year") << F([](WindowFixture& h) {
        WindowFixture::pick(h.Box("cmbBirth", 0), 1);
    }) << "生年月日 / 年";
    QTest::newRow("check box") << F([](WindowFixture& h) {
        WindowFixture::click(h.check("chkSponsor(1)"));
    }) << "全スポンサーと面識あり";
    QTest::newRow("mode") << F([](WindowFixture& h) { h.Click("Chicken"); }) << "Chicken";
    QTest::newRow("group maximum") << F([](WindowFixture& h) { h.Click("mnuMaxAbilities"); })
                                   << "能力（体力～運）を最大にする";
    QTest::newRow("frame maximum")
        << F([](WindowFixture& h) { h.Click("mnuMaxShipFrame(0)"); }) << "１隻目を最大にする";
}

// The items name the action they take back or do again; with nothing to undo or redo they show
// their plain captions.
void EditHistoryTest::menuNamesTheAction() {
    QFETCH(std::function<void(WindowFixture&)>, edit);
    QFETCH(QString, text);
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    QCOMPARE(h.Menu("mnuUndo")->text(), QStringLiteral("元に戻す"));
    QCOMPARE(h.Menu("mnuRedo")->text(), QStringLiteral("やり直し"));
    edit(h);
    Settle();
    QCOMPARE(h.Menu("mnuUndo")->text(), "元に戻す " + text);
    QCOMPARE(h.Menu("mnuRedo")->text(), QStringLiteral("やり直し"));
    h.Click("mnuUndo");
    QCOMPARE(h.Menu("mnuUndo")->text(), QStringLiteral("元に戻す"));
    QCOMPARE(h.Menu("mnuRedo")->text(), "やり直し " + text);
    QCOMPARE(h.Menu("mnuUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(h.Menu("mnuRedo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
}

// Typed key by key, the event loop running between the keys as it does for a player: one step on
// the stack, named by the box, taken back whole.
void EditHistoryTest::typedRunIsOneStepAsTyped() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    const QStringList loaded = ShownValues(*h.window);
    QLineEdit* name = h.text("txtFamily_Name");
    name->setFocus();
    name->end(false);
    for (const char* key : {"x", "y", "z"}) {
        QTest::keyClicks(name, key);
        Settle();
    }
    QTest::keyClick(name, Qt::Key_Backspace);
    Settle();
    QCOMPARE(frmMainProbe::History(*h.window).count(), 1);
    QCOMPARE(h.Menu("mnuUndo")->text(), QStringLiteral("元に戻す 姓"));
    PressCtrl(name, Qt::Key_Z);
    QCOMPARE(ShownValues(*h.window), loaded);
    QVERIFY(!CanUndo(h));
}

// A run that ends where it began changed nothing: there is nothing to take back.
void EditHistoryTest::runTypedBackIsNoStep() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    WindowFixture::click(h.check("chkSponsor(1)"));
    Settle();
    QLineEdit* name = h.text("txtFamily_Name");
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, "q");
    Settle();
    QCOMPARE(h.Menu("mnuUndo")->text(), QStringLiteral("元に戻す 姓"));
    QTest::keyClick(name, Qt::Key_Backspace);
    Settle();
    QCOMPARE(frmMainProbe::History(*h.window).count(), 1);
    QCOMPARE(h.Menu("mnuUndo")->text(), QStringLiteral("元に戻す 全スポンサーと面識あり"));
}

// ヘルプ → キー操作 lists the two items by their captions, whatever they would undo.
void EditHistoryTest::keysDialogNamesTheItemsPlainly() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    WindowFixture::type(h.spin("uctMoney(0)"), "12");
    Settle();
    QVERIFY(h.Menu("mnuUndo")->text() != QStringLiteral("元に戻す"));
    h.Click("mnuKeys");
    auto* list = h.window->findChild<QTreeWidget*>(QStringLiteral("lstKeys"));
    QVERIFY(list);
    QStringList names;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        names << list->topLevelItem(row)->text(0);
    QVERIFY2(names.contains(QStringLiteral("元に戻す")), qPrintable(names.join(u',')));
    QVERIFY2(names.contains(QStringLiteral("やり直し")), qPrintable(names.join(u',')));
}

QTEST_MAIN(EditHistoryTest)
#include "tst_edit_history.moc"
