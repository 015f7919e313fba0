// navarune-cli diff, run in-process: its JSON, its exit statuses, and what a write changed.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "cli/CliCommands.h"
#include "cli/DiffCommand.h"
#include "core/savedata/SaveBackup.h"
#include "support/CliRun.h"
#include "support/SaveImageBuilder.h"

namespace {

// Returns an empty object for text that does not parse or is not an object, after printing the
// text as a warning. A valid "{}" gives the same result, so filesThatAgree() compares the raw text
// instead.
QJsonObject ParseObject(const QString& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // The second condition is needed because fromJson also accepts an array at the top level
    // without reporting an error.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning("not a JSON object: %s", qPrintable(text));
        return {};
    }
    return document.object();
}

// Builds a [first file's value, second file's value] entry. Taking QJsonValue lets numbers,
// strings and booleans be passed as they are.
QJsonArray Pair(const QJsonValue& a, const QJsonValue& b) { return QJsonArray{a, b}; }

}  // namespace

// Qt Test calls init() before each test function and again before each data row, so no test sees
// files left by another. The tests build their save images in that folder and run the diff command
// on them.
class TestCliDiff : public QObject {
    Q_OBJECT

private slots:
    void init();
    void filesThatDiffer();
    void filesThatAgree();
    void badUsage_data();
    void badUsage();
    void badFile_data();
    void badFile();
    void whatTheLastWriteChanged();

private:
    // Only joins the name to the folder; nothing is created. It needs dir_, so it can be used once
    // init() has run.
    QString file(const char* name) const { return dir_->filePath(QLatin1String(name)); }

    // Held by pointer so that init() can replace it; the QTemporaryDir let go is deleted from disk
    // with its contents.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestCliDiff::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // A failed check in init() makes Qt Test skip the test function, so the tests need not look at
    // the folder again.
    QVERIFY(dir_->isValid());
}

// A name, a ship and an array element differ, each printed as [a, b] the way dump prints it.
void TestCliDiff::filesThatDiffer() {
    // Byte position of ship record 0 in the image. The ship's name starts there and its sailors
    // are at 45 bytes further on, as the expected result below shows.
    const int shipZero = SaveImageBuilder::ShipRecord(0);
    const SaveImageBuilder a = SaveImageBuilder()
                                   .text(95, QStringLiteral("ルイ"))
                                   .u8(47, 40)
                                   .u8(shipZero + 45, 20)
                                   .text(shipZero, QStringLiteral("Ares"));
    // Starting from a copy of the first image limits the differences to what is set here. The
    // first image is written to disk after this, so the copy must not share its bytes with it.
    const SaveImageBuilder b = SaveImageBuilder(a)
                                   .text(95, QStringLiteral("ジョアン"))
                                   .u8(47, 99)
                                   .u8(shipZero + 45, 35)
                                   .text(shipZero, QStringLiteral("サンタマリア号"))
                                   .fleet({0, 1});  // slot 1's record now holds a ship, hull 1
    QVERIFY(a.writeTo(file("a.CDS")));
    QVERIFY(b.writeTo(file("b.CDS")));

    const CliRun run = Run({"diff", file("a.CDS"), file("b.CDS")});
    QCOMPARE(run.status, CliFilesDiffer);
    QCOMPARE(run.err, QString());
    // fleet({0, 1}) fills slot 1, which gives two entries: Occupied turns from false to true, and
    // Hull from 255, shown for an empty slot, to 1.
    const QJsonObject expected{
        {"SaveData.Ability[2]", Pair(40, 99)},
        {"SaveData.FirstName", Pair(QStringLiteral("ルイ"), QStringLiteral("ジョアン"))},
        {"SaveData.Ships[0].Name", Pair("Ares", QStringLiteral("サンタマリア号"))},
        {"SaveData.Ships[0].Sailors", Pair(20, 35)},
        {"SaveData.Ships[1].Occupied", Pair(false, true)},
        {"SaveData.Ships[1].Hull", Pair(255, 1)},
    };
    const QJsonObject printed = ParseObject(run.out);
    // QJsonObject does not keep the order of its keys, so this compares keys and values only. The
    // order is checked on the printed text below.
    QCOMPARE(printed, expected);
    // Record order, one field a line.
    const qsizetype ability = run.out.indexOf(QLatin1String("\"SaveData.Ability[2]\""));
    const qsizetype name = run.out.indexOf(QLatin1String("\"SaveData.FirstName\""));
    const qsizetype ship = run.out.indexOf(QLatin1String("\"SaveData.Ships[0].Name\""));
    // indexOf returns -1 for a missing key. As the first position must be above 0 and the others
    // must rise from it, this also proves that all three were found.
    QVERIFY(ability > 0 && ability < name && name < ship);
    // Six fields take six lines, and the opening and closing braces take one each: 6 + 2 = 8
    // newlines.
    QCOMPARE(run.out.count(QLatin1Char('\n')), expected.size() + 2);

    // The other way round, the pairs turn round.
    const QJsonObject reversed = ParseObject(Run({"diff", file("b.CDS"), file("a.CDS")}).out);
    QCOMPARE(reversed.value("SaveData.Ability[2]"), QJsonValue(Pair(99, 40)));
    // The same fields must be reported in both directions; only the order inside the pairs depends
    // on which file comes first.
    QCOMPARE(reversed.keys(), printed.keys());
}

void TestCliDiff::filesThatAgree() {
    QVERIFY(SaveImageBuilder().writeTo(file("a.CDS")));
    // Bytes the editor never reads (the spouse mark, a byte beyond the fields) are no field.
    QVERIFY(SaveImageBuilder().u8(174, 7).u8(140000, 1).writeTo(file("b.CDS")));
    // The first pair is one file given twice. In the second pair the bytes differ but the fields
    // do not, so the comparison has to be made on what is read from the files, not on their raw
    // bytes.
    for (const QStringList& files :
         {QStringList{file("a.CDS"), file("a.CDS")}, QStringList{file("a.CDS"), file("b.CDS")}}) {
        const CliRun run = Run(QStringList{"diff"} + files);
        QCOMPARE(run.status, CliOk);
        // Files that agree still give a JSON object, so a script can parse the output in both
        // cases.
        QCOMPARE(run.out, QStringLiteral("{}\n"));
        QCOMPARE(run.err, QString());
    }
}

void TestCliDiff::badUsage_data() {
    QTest::addColumn<int>("files");
    QTest::newRow("no file") << 0;
    QTest::newRow("one file") << 1;
    QTest::newRow("three files") << 3;
}

void TestCliDiff::badUsage() {
    QFETCH(int, files);
    QVERIFY(SaveImageBuilder().writeTo(file("a.CDS")));
    QStringList arguments{"diff"};
    // A readable save is given each time, which leaves the number of files as the only thing
    // wrong.
    for (int i = 0; i < files; ++i) arguments.append(file("a.CDS"));
    const CliRun run = Run(arguments);
    QCOMPARE(run.status, CliBadInput);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(QLatin1String("diff takes two FILEs")), qPrintable(run.err));
}

void TestCliDiff::badFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("first");
    // Both positions are tried for each kind of bad file, which makes 5 × 2 = 10 rows. A command
    // that checked only its first file would fail the second half.
    for (const bool first : {true, false}) {
        const char* place = first ? "first" : "second";
        QTest::addRow("missing, %s", place) << "missing.CDS" << first;
        QTest::addRow("folder, %s", place) << "folder" << first;
        QTest::addRow("too short, %s", place) << "short.CDS" << first;
        QTest::addRow("year zero, %s", place) << "yearzero.CDS" << first;
        QTest::addRow("record index above 31, %s", place) << "badfleet.CDS" << first;
    }
}

void TestCliDiff::badFile() {
    QFETCH(QString, name);
    QFETCH(bool, first);
    // Every kind of file is made for every row, and the row picks one by name. missing.CDS is the
    // exception: it is not created, which is its purpose.
    QVERIFY(SaveImageBuilder().writeTo(file("good.CDS")));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder")));
    // One byte below the smallest accepted size, so the row tests the limit itself and not just a
    // very short file.
    QVERIFY(
        SaveImageBuilder().resize(SaveImageBuilder::MinimumSize - 1).writeTo(file("short.CDS")));
    QVERIFY(SaveImageBuilder().year(0).writeTo(file("yearzero.CDS")));
    // Puts 32 in the first fleet entry, one more than the highest record index, 31.
    QVERIFY(SaveImageBuilder().u8(SaveImageBuilder::FleetList, 32).writeTo(file("badfleet.CDS")));

    const QString bad = dir_->filePath(name);
    const QString good = file("good.CDS");
    const CliRun run = Run({"diff", first ? bad : good, first ? good : bad});
    QCOMPARE(run.status, CliBadInput);
    QCOMPARE(run.out, QString());
    // The message must begin with the path of the bad file. Naming the good one, or neither, fails
    // the test in whichever position the bad file stands.
    QVERIFY2(run.err.startsWith(QStringLiteral("navarune-cli: ") + bad + QStringLiteral(": ")),
             qPrintable(run.err));
}

// A backup and the save: the fields the last write changed.
void TestCliDiff::whatTheLastWriteChanged() {
    const QString save = file("SAVEDATA.CDS");
    // Bytes 153 and 114 hold Money and FamilyName, as the old values expected further down show.
    QVERIFY(SaveImageBuilder().i32(153, 500).text(114, QStringLiteral("Franco")).writeTo(save));
    // A first write settles what every write stores of its own accord.
    QCOMPARE(Run({"write", save}, QStringLiteral("{}")).status, CliOk);
    const CliRun write =
        Run({"write", save}, QStringLiteral(R"({"SaveData": {"Money": 12345, "FamilyName": "Faria",
                                                  "Skill": [3,0,0,0,0,0,0,0,0,0,0,0,0]}})"));
    QCOMPARE(write.status, CliOk);
    const QStringList backups = ListBackups(save);
    // Each write makes a backup, even the one that was given "{}". The last in the list is taken
    // as the state just before the second write; the other one also lacks what the first write
    // stored by itself.
    QCOMPARE(backups.size(), 2);

    const CliRun run = Run({"diff", backups.last(), save});
    QCOMPARE(run.status, CliFilesDiffer);
    const QJsonObject printed = ParseObject(run.out);
    QCOMPARE(printed.value("SaveData.Money"), QJsonValue(Pair(500, 12345)));
    QCOMPARE(printed.value("SaveData.FamilyName"), QJsonValue(Pair("Franco", "Faria")));
    // Only the new value is checked, since the old one depends on what the image builder puts
    // there.
    QCOMPARE(printed.value("SaveData.Skill[0]").toArray().at(1), QJsonValue(3));
    // The write gave 0 for skills 1 to 12. Such a skill is reported only if it held something else
    // before, and then its new value must be 0.
    for (int i = 1; i < 13; ++i) {
        const QString key = QStringLiteral("SaveData.Skill[%1]").arg(i);
        if (printed.contains(key)) QCOMPARE(printed.value(key).toArray().at(1), QJsonValue(0));
    }
    // Nothing else: the first write already stored what a write stores unasked.
    for (const QString& key : printed.keys())
        QVERIFY2(key == QLatin1String("SaveData.Money") ||
                     key == QLatin1String("SaveData.FamilyName") ||
                     key.startsWith(QLatin1String("SaveData.Skill[")),
                 qPrintable(key));
}

// Unlike the appless main, this one creates a QCoreApplication before the tests run.
QTEST_GUILESS_MAIN(TestCliDiff)
#include "tst_cli_diff.moc"
