#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "programs/ProgramRun.h"
#include "support/PosixFiles.h"
#include "support/SaveImageBuilder.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// navarune-cli run as a player (the user nobody, through setpriv) on the player's own save,
// beside what an administrator's write left: a lock file of root's, one of mode 000, and a
// folder the player may not write in. Run as root, which is what CI runs as; elsewhere (no
// root, no setpriv) there is nothing to run as another user.

namespace {

const QString Cli = QStringLiteral(NAVARUNE_CLI);
constexpr quint32 Nobody = 65534;

}  // namespace

class TestOtherUser : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void staleLockOfAnotherUser_data();
    void staleLockOfAnotherUser();
    void readOnlyFolderRefusedCleanly();

private:
    ProgramRun writeAsPlayer();
    QString folder() const { return dir_->filePath("player"); }
    QString save() const { return folder() + "/SAVEDATA.CDS"; }

    std::unique_ptr<QTemporaryDir> dir_;
    QString setpriv_;
};

void TestOtherUser::init() {
    if (!RunsAsAdministrator()) QSKIP("needs root to run a write as another user");
    setpriv_ = QStandardPaths::findExecutable("setpriv");
    if (setpriv_.isEmpty()) QSKIP("no setpriv here");
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QFile::setPermissions(dir_->path(), QFileDevice::Permissions(0x7755)));
    QVERIFY(QDir(dir_->path()).mkdir("player"));
    QVERIFY(SetOwner(folder(), Nobody, Nobody));
    QVERIFY(SaveImageBuilder().writeTo(save()));
    QVERIFY(SetOwner(save(), Nobody, Nobody));
    QVERIFY(WriteFileBytes(folder() + "/edit.json", R"({"SaveData": {"Money": 77}})"));
    QVERIFY(SetOwner(folder() + "/edit.json", Nobody, Nobody));
}

void TestOtherUser::cleanup() {
#ifdef Q_OS_UNIX
    if (dir_) ::chmod(QFile::encodeName(folder()).constData(), 0755);
#endif
    dir_.reset();
}

ProgramRun TestOtherUser::writeAsPlayer() {
    return RunProgram(setpriv_, {"--reuid=65534", "--regid=65534", "--clear-groups", Cli, "write",
                                 save(), folder() + "/edit.json"});
}

void TestOtherUser::staleLockOfAnotherUser_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("root's lock, as made") << 0644;
    QTest::newRow("root's lock, root alone may read it") << 0600;
    QTest::newRow("a lock of mode 000") << 0000;
}

// The lock file an administrator's write left in the backup folder (the folder the player's)
// never stops the player's own writes, and stays for the next.
void TestOtherUser::staleLockOfAnotherUser() {
    QFETCH(int, mode);
    const QString backups = folder() + "/SAVEDATA.CDS.backup";
    QVERIFY(QDir().mkdir(backups));
    QVERIFY(SetOwner(backups, Nobody, Nobody));
    const QString lock = backups + "/SAVEDATA.CDS.lock";
    QVERIFY(WriteFileBytes(lock, {}));
#ifdef Q_OS_UNIX
    QCOMPARE(::chmod(QFile::encodeName(lock).constData(), mode_t(mode)), 0);
#endif
    const ProgramRun run = writeAsPlayer();
    QVERIFY(run.finished);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QVERIFY(RunProgram(Cli, {"dump", save()}).out.contains(QStringLiteral("\"Money\": 77,")));
    QVERIFY(QFileInfo::exists(lock));
    QVERIFY(!QFileInfo::exists(save() + ".lock"));
    QCOMPARE(QFileInfo(save()).ownerId(), Nobody);
}

// In a folder the player may not write in, the write is refused with the reason, and nothing
// changes.
void TestOtherUser::readOnlyFolderRefusedCleanly() {
#ifdef Q_OS_UNIX
    QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0555), 0);
#endif
    const QByteArray before = ReadFileBytes(save());
    const ProgramRun run = writeAsPlayer();
    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("Permission denied"), qPrintable(run.err));
    QCOMPARE(ReadFileBytes(save()), before);
    QStringList left =
        QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    QCOMPARE(left, QStringList({"SAVEDATA.CDS", "edit.json"}));
}

QTEST_GUILESS_MAIN(TestOtherUser)
#include "tst_other_user.moc"
