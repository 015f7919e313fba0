#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "programs/ProgramRun.h"
#include "support/SaveImageBuilder.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Every navarune-cli command given what is not a regular file:
// a named pipe (which would block a read for ever), a folder, an endless device and a missing
// name. Each run must end by itself within its time-out, with an error that names the file, and
// leave the save as it was.

namespace {

const QString Cli = QStringLiteral(NAVARUNE_CLI);

// A run that ends within a few seconds, or is killed and reported as not finished.
ProgramRun RunBriefly(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment = WithoutDisplay()) {
    return RunProgram(program, arguments, {}, environment, 15000);
}

}  // namespace

class TestNonRegularFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCommand_data();
    void everyCommand();
    void pipeNamedLikeABackupIsSkipped();

private:
    QString nonRegular(const QString& kind) const;
    QTemporaryDir dir_;
    QString save_;
};

void TestNonRegularFiles::initTestCase() {
#ifndef Q_OS_UNIX
    QSKIP("named pipes and devices are those of a Unix system");
#endif
    QVERIFY(dir_.isValid());
    save_ = dir_.filePath(QStringLiteral("SAVEDATA.CDS"));
    QVERIFY(SaveImageBuilder().writeTo(save_));
    QVERIFY(WriteFileBytes(dir_.filePath("edit.json"), R"({"SaveData": {"Money": 5}})"));
#ifdef Q_OS_UNIX
    QCOMPARE(::mkfifo(QFile::encodeName(dir_.filePath("fifo")).constData(), 0644), 0);
#endif
    QVERIFY(QDir(dir_.path()).mkdir("folder"));
}

QString TestNonRegularFiles::nonRegular(const QString& kind) const {
    if (kind == "fifo") return dir_.filePath("fifo");
    if (kind == "folder") return dir_.filePath("folder");
    if (kind == "missing") return dir_.filePath("missing");
    return QStringLiteral("/dev/zero");
}

void TestNonRegularFiles::everyCommand_data() {
    QTest::addColumn<QStringList>(
        "arguments");  // NONREGULAR stands for the file that is no regular file
    QTest::addColumn<QString>("kind");
    const QList<QStringList> commands{
        {"dump", "NONREGULAR"},
        {"write", "NONREGULAR", "EDIT"},
        {"write", "SAVE", "NONREGULAR"},
        {"backups", "NONREGULAR"},
        {"restore", "NONREGULAR", "SAVE"},
        {"restore", "SAVE", "NONREGULAR"},
        {"diff", "NONREGULAR", "SAVE"},
        {"diff", "SAVE", "NONREGULAR"},
    };
    for (const QString kind : {"fifo", "folder", "zero", "missing"}) {
        for (const QStringList& command : commands)
            // A JSON file may well be a pipe (a shell's process substitution): it is read as
            // standard input is, until its writer closes it.
            if (!(kind == "fifo" && command == QStringList{"write", "SAVE", "NONREGULAR"}))
                QTest::addRow("%s %s", qPrintable(command.join(' ')), qPrintable(kind))
                    << command << kind;
    }
}

void TestNonRegularFiles::everyCommand() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, kind);
    if (kind == "zero" && !QFileInfo::exists("/dev/zero")) QSKIP("no /dev/zero here");
    const QString path = nonRegular(kind);
    for (QString& argument : arguments) {
        if (argument == "NONREGULAR") argument = path;
        if (argument == "SAVE") argument = save_;
        if (argument == "EDIT") argument = dir_.filePath("edit.json");
    }
    const QByteArray before = ReadFileBytes(save_);
    const ProgramRun run = RunBriefly(Cli, arguments);
    QVERIFY2(run.finished, "did not end by itself");
    if (kind == "missing" && arguments.first() == "restore" && arguments[1] == path) {
        // A save that is gone is made again from its backup.
        QCOMPARE(run.status, 0);
        QCOMPARE(ReadFileBytes(path), before);
        QVERIFY(QFile::remove(path));
        return;
    }
    QVERIFY2(run.status != 0, qPrintable(run.out));
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    QCOMPARE(ReadFileBytes(save_), before);
}

// A pipe in the backup folder named as a backup is no backup: listing and restoring skip it.
void TestNonRegularFiles::pipeNamedLikeABackupIsSkipped() {
    QTemporaryDir dir;
    const QString save = dir.filePath("SAVEDATA.CDS");
    QVERIFY(SaveImageBuilder().writeTo(save));
    QVERIFY(QDir(dir.path()).mkdir("SAVEDATA.CDS.backup"));
    const QString pipe = dir.filePath("SAVEDATA.CDS.backup/SAVEDATA.CDS.20260101-000000-000.bak");
#ifdef Q_OS_UNIX
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
#endif
    const ProgramRun listed = RunBriefly(Cli, {"backups", save});
    QVERIFY2(listed.finished, "did not end by itself");
    QCOMPARE(listed.status, 0);
    QCOMPARE(listed.out.trimmed(), QStringLiteral("[\n]"));
    const ProgramRun written = RunBriefly(Cli, {"write", save, dir_.filePath("edit.json")});
    QVERIFY2(written.finished, "did not end by itself");
    QCOMPARE(written.status, 0);
    QVERIFY(QFileInfo(pipe).exists());
}

QTEST_GUILESS_MAIN(TestNonRegularFiles)
#include "tst_nonregular_files.moc"
