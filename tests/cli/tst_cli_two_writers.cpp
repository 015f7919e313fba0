// Two navarune-cli write processes on one file at once, again and again: every write that says
// it succeeded (exit 0) has its edit in the file afterwards; one that could not go ahead says so.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "core/savedata/SaveFile.h"
#include "support/SaveImageBuilder.h"

class TestCliTwoWriters : public QObject {
    Q_OBJECT

private slots:
    void noSucceededEditIsLost() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString save = dir.filePath(QStringLiteral("SAVEDATA.CDS"));
        int refusals = 0;
        for (int round = 0; round < 30; ++round) {
            QVERIFY(SaveImageBuilder().writeTo(save));
            QProcess money, fame;
            for (QProcess* writer : {&money, &fame}) {
                writer->setProgram(QStringLiteral(NAVARUNE_CLI));
                writer->setArguments({"write", save, "-"});
            }
            money.start();
            fame.start();
            QVERIFY(money.waitForStarted() && fame.waitForStarted());
            money.write(QByteArray(R"({"SaveData": {"Money": )") + QByteArray::number(round + 1) +
                        "}}");
            fame.write(QByteArray(R"({"SaveData": {"Fame": )") + QByteArray::number(round + 7) +
                       "}}");
            money.closeWriteChannel();
            fame.closeWriteChannel();
            QVERIFY(money.waitForFinished(20000) && fame.waitForFinished(20000));

            const ReadResult read = ReadSaveData(save);
            QVERIFY2(read.ok(), qPrintable(read.message()));
            for (QProcess* writer : {&money, &fame}) {
                QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
                const int status = writer->exitCode();
                const QByteArray err = writer->readAllStandardError();
                QVERIFY2(status == 0 || status == 1, err.constData());
                if (status == 1) {
                    ++refusals;
                    // A rename over the file while the other writer has it open for its first
                    // read is tried again until that read is done (RenameFile on Windows).
                    QVERIFY2(err.contains("has changed since it was read") ||
                                 err.contains("another write to this file is in progress"),
                             err.constData());
                }
            }
            if (money.exitCode() == 0) QCOMPARE(read.data.Money, round + 1);
            if (fame.exitCode() == 0) QCOMPARE(read.data.Fame, round + 7);
            QVERIFY(money.exitCode() == 0 || fame.exitCode() == 0);
        }
        qInfo("%d of 60 writes refused because the other one wrote first", refusals);
    }
};

QTEST_GUILESS_MAIN(TestCliTwoWriters)
#include "tst_cli_two_writers.moc"
