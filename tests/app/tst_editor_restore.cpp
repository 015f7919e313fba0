/*
 * Drives the editor's main window through its menu into the restore dialog and checks the outcome
 * on disk, in the recorded prompts and in the window's fields. A test builds its own
 * WindowFixture; where backups are needed, they are written before startWithSave opens the save,
 * and the answer to the coming question is set before the click that raises it. RestoreRow picks a
 * row with the mouse, after which the test compares the save's bytes, ListBackups and the window.
 * The dialog lists newest first, while Backups and ListBackups run oldest first, so row r of three
 * backups is index 2 - r.
 */
#include <QtTest/qtestspontaneevent.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "core/savedata/SaveBackup.h"
#include "gui/controls/TabControl.h"
#include "gui/document/SaveMessages.h"
#include "gui/window/frmRestore.h"
#include "support/RichSave.h"
#include "support/WindowFixture.h"

// ファイル → バックアップから復元…: the backups of the open save, newest first, and a restore
// that writes a backup's bytes over the save the safe way, keeping what it replaced.
class EditorRestore : public QObject {
    Q_OBJECT

private slots:
    void dialogListsBackupsNewestFirst();
    // QtTest runs a slot whose name ends in _data before the slot it belongs to, not as a test of
    // its own. The test then runs once for each row added there.
    void restoreGivesTheBackupsBytes_data();
    void restoreGivesTheBackupsBytes();
    void restoreCanBeUndone();
    void answeringNoChangesNothing();
    void cancelledDialogAsksNothing();
    void doubleClickChooses();
    void withoutBackupsSaysSo();
    void withoutFileAsksForOne();
    void invalidBackupIsRefused();
    void restoreMendsASaveThatWentBad();
    void selectedBackupsDifferences();
    void restoreMakesARemovedSaveAgain();
    void closeBoxWaitsForTheDialog();
};

namespace {

// Three backups of the save, oldest first: the save as it was two days ago, yesterday's with
// other savings, and one an hour ago that holds what the file holds now.
struct Backups {
    // The path of the save that the backups belong to; ListBackups finds them from it.
    QString save;
    // What the save holds when MakeBackups returns, equal to bytes[2].
    QByteArray now;
    // bytes, times and paths run in step: index i is the same backup in all three, with 0 the
    // oldest.
    QList<QByteArray> bytes;
    QList<QDateTime> times;
    QStringList paths;
};

// Drops the milliseconds, so 10:20:30.456 becomes 10:20:30.000. The dialog shows times to the
// second, and the expected texts are built from these same values.
QDateTime WholeSeconds(const QDateTime& time) {
    return QDateTime(time.date(),
                     QTime(time.time().hour(), time.time().minute(), time.time().second()));
}

// Changes a single field of the rich image. Two images made here with different amounts therefore
// differ in one item, which selectedBackupsDifferences counts on, and have equal content when the
// amounts are equal.
QByteArray WithSavings(qint32 savings) {
    return SaveWith(RichSaveImage(), [savings](SaveData& d, SaveOptions&) { d.Savings = savings; });
}

// Puts a save with savings of 333 in place and backs up images with 111, 222 and 333. The amounts
// tell the tests which version ended up in the file or the window. Call it before the window opens
// the save.
Backups MakeBackups(WindowFixture& h) {
    Backups b;
    b.now = WithSavings(333);
    b.save = h.putSave(b.now);
    // Read once, so that the three times are exact distances from the same moment.
    const QDateTime now = WholeSeconds(QDateTime::currentDateTime());
    b.bytes = {WithSavings(111), WithSavings(222), b.now};
    // All three lie at least an hour back, so a backup written during the test, at the present
    // time, belongs after them in ListBackups.
    b.times = {now.addDays(-2), now.addDays(-1), now.addSecs(-3600)};
    for (int i = 0; i < 3; ++i) {
        QString written;
        // The bytes are handed in rather than read from the save, so older contents can be backed
        // up while the file holds 333. A failure ends the run with qFatal because QVERIFY returns
        // without a value, which a function returning Backups cannot do.
        if (!MakeBackup(b.save, b.bytes[i], b.times[i], &written).ok()) qFatal("no backup");
        b.paths << written;
    }
    return b;
}

// Gives null when the menu command brings up no dialog, which the tests without backups or without
// a file rely on. The click returns while the dialog is still open, so the test can go on to
// operate it.
frmRestore* OpenRestore(WindowFixture& h) {
    h.Click("mnuRestore");
    return h.window->findChild<frmRestore*>(QStringLiteral("frmRestore"));
}

// Selects the row as the player does and clicks 復元.
void RestoreRow(frmRestore* dialog, int row) {
    // QVERIFY returns from this function only, not from the test that called it, so callers go on
    // to check the outcome themselves.
    QTreeWidgetItem* item = dialog->lstBackups->topLevelItem(row);
    QVERIFY(item);
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the tree widget, whose origin also takes in the header and frame.
    const QRect at = dialog->lstBackups->visualItemRect(item);
    QTest::mouseClick(dialog->lstBackups->viewport(), Qt::LeftButton, {}, at.center());
    QVERIFY(dialog->cmdRestore->isEnabled());
    // This click raises the question, which the answer set in h.prompts settles at once. The
    // dialog may be deleted only later, so callers wait for that with QTRY_VERIFY.
    WindowFixture::click(dialog->cmdRestore);
}

// The one format expected both in the list's first column and in the question, such as 2024/03/05
// 09:07:02.
QString TimeText(const QDateTime& time) { return time.toString("yyyy/MM/dd HH:mm:ss"); }

// Builds the whole expected question, so a change in wording or line breaks fails the comparison.
// With edits true it gains a last line, warning that values typed but not yet written will be
// lost.
QString Question(const QDateTime& time, bool edits) {
    return TimeText(time) +
           QStringLiteral(
               " のバックアップでセーブファイルを置き換えますか？\n今のセーブファイルは"
               "、置き換える前にバックアップします。") +
           (edits ? QStringLiteral("\n画面で変えた値（まだ書き込んでいないもの）は失われます。")
                  : QString());
}

}  // namespace

void EditorRestore::dialogListsBackupsNewestFirst() {
    WindowFixture h;
    const Backups b = MakeBackups(h);
    h.startWithSave(b.save);
    // QPointer turns null once the dialog is deleted, which lets the test tell a deleted dialog
    // from one that is merely hidden.
    QPointer<frmRestore> dialog = OpenRestore(h);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("バックアップから復元"));
    QCOMPARE(dialog->lstBackups->objectName(), QStringLiteral("lstBackups"));
    QCOMPARE(dialog->cmdRestore->text(), QStringLiteral("復元"));
    QCOMPARE(dialog->cmdCancel->text(), QStringLiteral("キャンセル"));
    QCOMPARE(dialog->cmdCancel->objectName(), QStringLiteral("cmdCancel"));
    QCOMPARE(dialog->cmdRestore->objectName(), QStringLiteral("cmdRestore"));
    // The newest backup is selected as the dialog opens.
    QVERIFY(dialog->cmdRestore->isEnabled());
    // Being current and being selected are separate states in a QTreeWidget, so both are checked
    // for the first row.
    QCOMPARE(dialog->lstBackups->currentItem(), dialog->lstBackups->topLevelItem(0));
    QVERIFY(dialog->lstBackups->currentItem()->isSelected());

    QTreeWidget* list = dialog->lstBackups;
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("日時"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("サイズ"));
    QCOMPARE(list->headerItem()->text(2), QStringLiteral("内容"));
    QCOMPARE(list->topLevelItemCount(), 3);
    // One size serves for all rows because the images differ in a value and not in length. The C
    // locale keeps the expected digits independent of the machine's own settings.
    const QString size = QLocale::c().toString(qint64(b.now.size())) + QStringLiteral(" バイト");
    for (int row = 0; row < 3; ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        // The list reverses the order of b.times: row 0 shows times[2], an hour ago, and row 2
        // shows times[0], two days ago.
        QCOMPARE(item->text(0), TimeText(b.times[2 - row]));
        QCOMPARE(item->text(1), size);
        // The content column compares with the file on disk. That holds 333, so only row 0 matches
        // it, while 222 and 111 differ.
        QCOMPARE(item->text(2), row == 0 ? QStringLiteral("今のファイルと同じ")
                                         : QStringLiteral("今のファイルと異なる"));
    }
    // Closing the dialog without a choice must delete it and raise no question.
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(h.questions, QStringList());
}

void EditorRestore::restoreGivesTheBackupsBytes_data() {
    QTest::addColumn<bool>("edits");  // unwritten edits in the window
    QTest::newRow("no edits") << false;
    QTest::newRow("unwritten edits, which the question names") << true;
}

void EditorRestore::restoreGivesTheBackupsBytes() {
    QFETCH(bool, edits);
    WindowFixture h;
    const Backups b = MakeBackups(h);
    h.startWithSave(b.save);
    // The 999 stays in the window and never reaches the disk. The backup made by the restore must
    // therefore hold 333, the file's own content, as checked below with b.now.
    if (edits) WindowFixture::type(h.spin("uctMoney(1)"), "999");
    h.prompts.answerAlways(Prompts::Answer::Yes);
    QPointer<frmRestore> dialog = OpenRestore(h);
    QVERIFY(dialog);

    RestoreRow(dialog, 1);  // yesterday's

    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(h.questions, QStringList{Question(b.times[1], edits)});
    QCOMPARE(h.asked.first().buttons, Prompts::Question::Buttons::YesNo);
    // No is the default answer, so replacing the save takes a deliberate Yes.
    QCOMPARE(h.asked.first().defaultAnswer, Prompts::Answer::No);
    QCOMPARE(h.messages, QStringList{SaveMessages::RestoreDone});
    QVERIFY(ReadFileBytes(b.save) == b.bytes[1]);
    // What it replaced is the newest backup now; the others are as they were.
    const QStringList backups = ListBackups(b.save);
    QCOMPARE(backups.size(), 4);
    // The list grows at its end: the first three paths are unchanged and the fourth is the file
    // that was replaced.
    QCOMPARE(backups.mid(0, 3), b.paths);
    QVERIFY(ReadFileBytes(backups.last()) == b.now);
    for (int i = 0; i < 3; ++i) QVERIFY(ReadFileBytes(b.paths[i]) == b.bytes[i]);
    // The window shows the restored file, with nothing unwritten.
    QCOMPARE(h.spin("uctMoney(1)")->value(), 222.0);
    QVERIFY(!Save(*h.window).HasUnwrittenEdits());
}

void EditorRestore::restoreCanBeUndone() {
    WindowFixture h;
    const Backups b = MakeBackups(h);
    h.startWithSave(b.save);
    h.prompts.answerAlways(Prompts::Answer::Yes);
    QPointer<frmRestore> first = OpenRestore(h);
    RestoreRow(first, 2);  // the oldest
    QVERIFY(ReadFileBytes(b.save) == b.bytes[0]);
    // The first dialog has to be gone before the next one is opened, because OpenRestore searches
    // by object name and could find the old one.
    QTRY_VERIFY(first.isNull());

    // The newest backup is the file as it was before; restoring it undoes the restore.
    frmRestore* again = OpenRestore(h);
    QVERIFY(again);
    // Newest first, the rows now hold 333 (just replaced), 333 (an hour old), 222 and 111. The
    // file holds 111, so row 3 is the one marked as equal to it.
    QCOMPARE(again->lstBackups->topLevelItemCount(), 4);
    QCOMPARE(again->lstBackups->topLevelItem(3)->text(2), QStringLiteral("今のファイルと同じ"));
    RestoreRow(again, 0);
    QVERIFY(ReadFileBytes(b.save) == b.now);
    // The second restore backs up in its turn, adding the 111 image as the fifth. Both restores
    // may fall within the same second, and still the later backup must be a file of its own and
    // come last.
    QCOMPARE(ListBackups(b.save).size(), 5);
    QVERIFY(ReadFileBytes(ListBackups(b.save).last()) == b.bytes[0]);
    QCOMPARE(h.spin("uctMoney(1)")->value(), 333.0);
}

// The backup of the current file may be made only after a Yes. With No, the save, its list of
// backups and the typed value must all stay as they were.
void EditorRestore::answeringNoChangesNothing() {
    WindowFixture h;
    const Backups b = MakeBackups(h);
    h.startWithSave(b.save);
    WindowFixture::type(h.spin("uctMoney(1)"), "999");
    h.prompts.answerAlways(Prompts::Answer::No);

    QPointer<frmRestore> dialog = OpenRestore(h);
    RestoreRow(dialog, 2);

    QCOMPARE(h.questions, QStringList{Question(b.times[0], true)});
    QCOMPARE(h.messages, QStringList());
    // The dialog stays for another choice.
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(ReadFileBytes(b.save) == b.now);
    QCOMPARE(ListBackups(b.save), b.paths);
    QCOMPARE(h.spin("uctMoney(1)")->value(), 999.0);  // the edit stays
}

void EditorRestore::cancelledDialogAsksNothing() {
    WindowFixture h;
    const Backups b = MakeBackups(h);
    h.startWithSave(b.save);
    QPointer<frmRestore> dialog = OpenRestore(h);
    QVERIFY(dialog);
    // Moves to another row than the one selected at opening, to show that choosing a row does
    // nothing until it is confirmed.
    dialog->lstBackups->setCurrentItem(dialog->lstBackups->topLevelItem(1));
    WindowFixture::click(dialog->cmdCancel);
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(h.questions, QStringList());
    QCOMPARE(h.messages, QStringList());
    QVERIFY(ReadFileBytes(b.save) == b.now);
    QCOMPARE(ListBackups(b.save), b.paths);
}

void EditorRestore::doubleClickChooses() {
    WindowFixture h;
    const Backups b = MakeBackups(h);
    h.startWithSave(b.save);
    h.prompts.answerAlways(Prompts::Answer::Yes);
    QPointer<frmRestore> dialog = OpenRestore(h);
    QVERIFY(dialog);
    QTreeWidget* list = dialog->lstBackups;
    const QPoint at = list->visualItemRect(list->topLevelItem(2)).center();
    // The single click makes row 2 current. The double click then stands in for the 復元 button and
    // leads to the same question, here without the line about edits.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(h.questions, QStringList{Question(b.times[0], false)});
    QVERIFY(ReadFileBytes(b.save) == b.bytes[0]);
}

void EditorRestore::withoutBackupsSaysSo() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    // With nothing to list, no dialog is created and a message takes its place.
    QVERIFY(!OpenRestore(h));
    QCOMPARE(h.messages,
             QStringList{QStringLiteral("このセーブファイルのバックアップはありません。")});
}

void EditorRestore::withoutFileAsksForOne() {
    WindowFixture h;
    // Starts with no save open, so there is no path whose backups could be looked up.
    h.start();
    QVERIFY(!OpenRestore(h));
    QCOMPARE(h.messages, QStringList{SaveMessages::ChooseFile});
}

void EditorRestore::invalidBackupIsRefused() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    QByteArray invalid = RichSaveImage();
    // Bytes 21 and 22 hold the current year, and zeroing both makes the image invalid. MakeBackup
    // still accepts it, so validity is tested at the restore and not when a backup is written.
    invalid[21] = invalid[22] = 0;  // current year 0
    QVERIFY(MakeBackup(save, invalid, WholeSeconds(QDateTime::currentDateTime()).addDays(-1)).ok());
    h.startWithSave(save);
    // Yes is set so that the refusal cannot come from an answer of No.
    h.prompts.answerAlways(Prompts::Answer::Yes);

    RestoreRow(OpenRestore(h), 0);

    QCOMPARE(h.messages, QStringList{QStringLiteral(
                             "このバックアップは書き込めるセーブデータではないため、復元できませ"
                             "ん。ファイルは変更していません。")});
    QVERIFY(ReadFileBytes(save) == RichSaveImage());
    // Still just the one backup: the refusal comes before the current save is backed up.
    QCOMPARE(ListBackups(save).size(), 1);
}

// The game left the save unreadable for the editor: the window shows no file, but the save path
// stays, and its backups bring it back.
void EditorRestore::restoreMendsASaveThatWentBad() {
    WindowFixture h;
    const Backups b = MakeBackups(h);
    h.startWithSave(b.save);
    QByteArray broken = b.now;
    broken[21] = broken[22] = 0;
    // Written behind the window's back, so the damage is noticed only when cmdRead reads the file
    // again.
    QVERIFY(WriteFileBytes(b.save, broken));
    h.prompts.answerAlways(Prompts::Answer::Yes);
    WindowFixture::click(h.button("cmdRead"));
    // The message offers the backups; はい opens the dialog.
    QCOMPARE(h.questions, QStringList{InvalidSaveMessage(b.save, SaveStatus::YearZero, true)});
    QVERIFY(h.messages.isEmpty());
    QVERIFY(!h.find<TabControl>("stbForm")->isEnabled());
    QPointer<frmRestore> dialog;
    // The dialog may appear only after the click has returned, so the search is repeated until it
    // finds one.
    QTRY_VERIFY((dialog = h.window->findChild<frmRestore*>(QStringLiteral("frmRestore"))));

    RestoreRow(dialog, 0);

    QCOMPARE(h.messages, QStringList({SaveMessages::RestoreDone}));
    QVERIFY(ReadFileBytes(b.save) == b.now);
    // The broken file is backed up like any other before it is replaced. Being invalid stops a
    // backup from being restored, not a file from being kept.
    QVERIFY(ReadFileBytes(ListBackups(b.save).last()) == broken);
    QVERIFY(h.find<TabControl>("stbForm")->isEnabled());
    QCOMPARE(h.spin("uctMoney(1)")->value(), 333.0);
}

// Below the backups, what restoring the selected one would change, under the window's captions.
void EditorRestore::selectedBackupsDifferences() {
    WindowFixture h;
    const Backups b = MakeBackups(h);
    h.startWithSave(b.save);
    QPointer<frmRestore> dialog = OpenRestore(h);
    QVERIFY(dialog);
    QCOMPARE(dialog->lstDifferences->headerItem()->text(0), QStringLiteral("項目"));
    QCOMPARE(dialog->lstDifferences->headerItem()->text(1), QStringLiteral("今のファイル"));
    QCOMPARE(dialog->lstDifferences->headerItem()->text(2), QStringLiteral("バックアップ"));
    // The newest holds what the file holds.
    QCOMPARE(dialog->lblDifferences->text(),
             QStringLiteral("このバックアップは今のファイルと同じです。"));
    QCOMPARE(dialog->lstDifferences->topLevelItemCount(), 0);

    QTreeWidget* list = dialog->lstBackups;
    // Row 2 is the oldest backup, with 111 against the file's 333, so one item is listed with the
    // file's value before the backup's.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(2)).center());
    QCOMPARE(dialog->lblDifferences->text(),
             QStringLiteral("復元すると 1 項目の値が次のように変わります。"));
    QCOMPARE(dialog->lstDifferences->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = dialog->lstDifferences->topLevelItem(0);
    // The caption is a path made of the tab, the group and the field, joined by slashes.
    QCOMPARE(row->text(0), QStringLiteral("ﾌﾟﾚｲﾔｰ / プレイヤー情報２ / 貯金"));
    QCOMPARE(row->text(1), QStringLiteral("333"));
    QCOMPARE(row->text(2), QStringLiteral("111"));

    // Against the file as it is on disk, not as the window shows it.
    WindowFixture::type(h.spin("uctMoney(1)"), "999");
    // Three amounts are now in play: 999 in the window, 222 on disk and 222 in row 1's backup.
    // Equality is reported only if the disk is read at the time of the click, so the write has to
    // come first.
    QVERIFY(WriteFileBytes(b.save, WithSavings(222)));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(1)).center());
    QCOMPARE(dialog->lblDifferences->text(),
             QStringLiteral("このバックアップは今のファイルと同じです。"));
    dialog->close();
}

// The save was removed after it was loaded: its backups are still listed, and restoring one
// makes the save again and loads it.
void EditorRestore::restoreMakesARemovedSaveAgain() {
    WindowFixture h;
    const Backups b = MakeBackups(h);
    h.startWithSave(b.save);
    // The window loaded the file beforehand and keeps its path, which is enough to find the
    // backups.
    QVERIFY(QFile::remove(b.save));
    h.prompts.answerAlways(Prompts::Answer::Yes);

    RestoreRow(OpenRestore(h), 1);

    // Nothing is there to be backed up first: the question says the save is made again.
    QCOMPARE(
        h.questions,
        QStringList{QStringLiteral("セーブファイルが見つかりません。\n") + TimeText(b.times[1]) +
                    QStringLiteral(" のバックアップからセーブファイルを作り直しますか？")});
    QCOMPARE(h.messages, QStringList{SaveMessages::RestoreDone});
    QVERIFY(ReadFileBytes(b.save) == b.bytes[1]);
    // The list is unchanged, since there was no file to back up before writing.
    QCOMPARE(ListBackups(b.save), b.paths);
    QVERIFY(h.find<TabControl>("stbForm")->isEnabled());
    QCOMPARE(h.spin("uctMoney(1)")->value(), 222.0);
}

// While the dialog is open the main window takes no input, its close box included.
void EditorRestore::closeBoxWaitsForTheDialog() {
    WindowFixture h;
    const Backups b = MakeBackups(h);
    h.startWithSave(b.save);
    QPointer<frmRestore> dialog = OpenRestore(h);
    QVERIFY(dialog);
    // Counts how often the window gets as far as asking whether it may close.
    QSignalSpy closing(h.window.get(), &frmMain::QueryUnload);
    const auto closeBox = [&h] {
        QCloseEvent event;
        // Marks the event as coming from the window system, as one from a real close box does; a
        // call to close() sends an event without that mark. The QtTest header included first
        // supplies this helper.
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::instance()->notify(h.window.get(), &event);
        // A QEvent starts out accepted, so a false here means that the close was actively turned
        // down.
        return event.isAccepted();
    };
    QVERIFY(!closeBox());
    // The close is stopped before QueryUnload is emitted, so nothing that listens to it runs while
    // the dialog is open.
    QCOMPARE(closing.count(), 0);
    QVERIFY(dialog->isVisible());

    WindowFixture::click(dialog->cmdCancel);
    QTRY_VERIFY(dialog.isNull());
    // The same event goes through once the dialog is deleted, which ties the earlier refusal to
    // the dialog.
    QVERIFY(closeBox());
    QCOMPARE(closing.count(), 1);
}

// Supplies main with an application object, which widgets need, and runs the slots. The class is
// declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(EditorRestore)
#include "tst_editor_restore.moc"
