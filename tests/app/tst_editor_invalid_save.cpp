/*
 * Opens saves the editor must refuse in a started window and compares the whole text the player
 * gets, word for word. A refused save with no backup ends in a plain message, while one with a
 * backup ends in a yes/no question carrying the same file and reason. The fixture records both
 * kinds in separate lists, so each test checks that one list holds the text and the other is
 * empty.
 */
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveLayout.h"
#include "gui/window/frmRestore.h"
#include "support/RichSave.h"
#include "support/WindowFixture.h"

// The message of a save that is not valid: the line players know first, then the file and the
// reason, and, when the file has backups, the way back to them.
class EditorInvalidSave : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the _data slot first, then runs the slot of the same name once for each row.
    void namesFileAndReason_data();
    void namesFileAndReason();
    void offersTheBackups_data();
    void offersTheBackups();
};

void EditorInvalidSave::namesFileAndReason_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("reason");
    QTest::newRow("year 0") << QByteArray(SaveImageBuilder().year(0))
                            << "現在の年が 0 です（ゲームがまだ保存していないファイルです）。";
    QTest::newRow("too short") << QByteArray(SaveImageBuilder().resize(1000))
                               << "ファイルが 146899 バイトより短いです。";
    QTest::newRow("empty") << QByteArray() << "ファイルが 146899 バイトより短いです。";
    // The second entry of the fleet list, 3, is overwritten with 40, past the highest record
    // number 31.
    QTest::newRow("record index 40")
        << QByteArray(SaveImageBuilder().fleet({0, 3}).u8(SaveLayout::FleetList.at(1), 40))
        << "船団の船の記録番号が 31 を超えているか、二度記されています。";
    QTest::newRow("record listed twice")
        << QByteArray(SaveImageBuilder().fleet({4, 4}))
        << "船団の船の記録番号が 31 を超えているか、二度記されています。";
    // 4194305 bytes, one more than the limit named in the reason.
    QTest::newRow("too large") << QByteArray(SaveImageBuilder().resize(4 * 1024 * 1024 + 1))
                               << "ファイルが 4194304 バイトより大きいです。";
}

void EditorInvalidSave::namesFileAndReason() {
    QFETCH(QByteArray, image);
    QFETCH(QString, reason);
    WindowFixture h;
    h.start();
    const QString save = h.putSave(image);
    h.open(save);
    QCOMPARE(h.messages,
             QStringList{QStringLiteral("このセーブデータは有効ではありません。\n"
                                        "ファイル: ") +
                         QDir::toNativeSeparators(save) + QStringLiteral("\n理由: ") + reason});
    // No backup was made for this file, so nothing is asked.
    QVERIFY(h.questions.isEmpty());
    QVERIFY(!h.button(QStringLiteral("cmdUpdate"))->isEnabled());
}

void EditorInvalidSave::offersTheBackups_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("はい") << true;
    QTest::newRow("いいえ") << false;
}

// はい opens バックアップから復元… with the newest backup selected; いいえ leaves it closed.
void EditorInvalidSave::offersTheBackups() {
    QFETCH(bool, yes);
    WindowFixture h;
    const QString save = h.putSave(SaveImageBuilder().year(0));
    const QDateTime made = QDateTime::currentDateTime().addDays(-1);
    // The backup holds a loadable image and is dated a day back; the save itself stays at year 0.
    QVERIFY(MakeBackup(save, RichSaveImage(), made).ok());
    h.start();
    QVERIFY(h.messages.isEmpty());
    // Set before the open, because the question is asked and answered while the file is being
    // opened.
    h.prompts.answerAlways(yes ? Prompts::Answer::Yes : Prompts::Answer::No);
    h.open(save);
    QVERIFY(h.messages.isEmpty());
    QCOMPARE(
        h.questions,
        QStringList{QStringLiteral("このセーブデータは有効ではありません。\n"
                                   "ファイル: ") +
                    QDir::toNativeSeparators(save) +
                    QStringLiteral("\n理由: 現在の年が 0 です（ゲームがまだ保存していないファイル"
                                   "です）。\n\nこのファイルにはバックアップがあります。"
                                   "「バックアップから復元…」を開きますか？")});
    QCOMPARE(h.asked.first().defaultAnswer, Prompts::Answer::Yes);
    QCOMPARE(h.asked.first().escapeAnswer, Prompts::Answer::No);
    QCoreApplication::processEvents();
    QPointer<frmRestore> dialog = h.window->findChild<frmRestore*>(QStringLiteral("frmRestore"));
    // findChild gives null when no such dialog exists, so one comparison serves both rows.
    QCOMPARE(bool(dialog), yes);
    if (!yes) return;
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->lstBackups->topLevelItemCount(), 1);
}

QTEST_MAIN(EditorInvalidSave)
#include "tst_editor_invalid_save.moc"
