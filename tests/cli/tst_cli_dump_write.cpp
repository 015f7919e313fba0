// navarune-cli dump and write, run in-process: the JSON shape, the round trip and every refusal.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "cli/CliCommands.h"
#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveFile.h"
#include "support/CliRun.h"
#include "support/SaveImageBuilder.h"

namespace {

// Text that does not parse gives an empty object, so a failed run shows up as missing keys. The
// const return type makes [] on the result a plain lookup: on a non-const QJsonObject, [] would
// insert a key that is absent.
const QJsonObject ParseObject(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.object();
}

// Reads the literal as UTF-8, which the Japanese names in the inputs need; a Latin-1 conversion
// would split each of their characters into several.
QString Json(const char* text) { return QString::fromUtf8(text); }

// The exact set of keys dump prints under SaveData. dumpShape() compares it in both directions, so
// a field that is added, dropped or renamed in the output must be changed here too.
const QStringList SaveDataKeys{"VersionMark",
                               "NowYear",
                               "NowMonth",
                               "NowDay",
                               "Ability",
                               "HitPoints",
                               "Skill",
                               "Language",
                               "Fame",
                               "Notoriety",
                               "ShipTag",
                               "FirstName",
                               "FamilyName",
                               "FaceGraphic",
                               "Nationality",
                               "BloodType",
                               "Job",
                               "BirthYear",
                               "BirthMonth",
                               "BirthDay",
                               "Money",
                               "Savings",
                               "Debt",
                               "Subordinate",
                               "Spouse",
                               "Item",
                               "KeptBytes",
                               "Flagship",
                               "Ships",
                               "SponsorIntimacy",
                               "SponsorAcquaintance",
                               "SlaveState",
                               "SlaveDiscoveryYear",
                               "SlaveReportMark",
                               "BarmaidTown"};
// Keys of one ship slot. Occupied and RecordIndex are printed along with the rest, but
// refused_data() shows that write does not let them be changed.
const QStringList ShipSlotKeys{"Occupied",    "RecordIndex", "Name",          "Hull",
                               "Sailors",     "Speed",       "SpeedMax",      "MaxWeight",
                               "MaxCapacity", "Durability",  "DurabilityMax", "Cannons",
                               "CannonsMax",  "CannonType",  "Figurehead",    "Mast"};
const QStringList SaveOptionsKeys{"Edition",         "SponsorTreatment", "SlaveHint",
                                  "SlaveDiscovered", "SlaveReported",    "TavernFix"};

// Takes the list by value and sorts the copy, so the constants above keep their order.
QStringList Sorted(QStringList keys) {
    keys.sort();
    return keys;
}

}  // namespace

// init() gives each test, and each row of a table, a fresh folder with a default save in it. The
// tests run dump or write on that file, then check it by dumping it again, by reading it through
// ReadSaveData or by comparing its raw bytes.
class TestCliDumpWrite : public QObject {
    Q_OBJECT

private slots:
    void init();
    void dumpShape();
    void dumpValues();
    void dumpErrors_data();
    void dumpErrors();
    void writeChangesGivenFieldsOnly();
    void writeFromStandardInput();
    void writeKeepsBackup();
    void dumpThenWriteKeepsEmptySlotsEmpty();
    void editionSetsVersionMark_data();
    void editionSetsVersionMark();
    void acceptedBoundaries_data();
    void acceptedBoundaries();
    void refused_data();
    void refused();
    void writeFileErrors_data();
    void writeFileErrors();
    void usage_data();
    void usage();

private:
    QString savePath() const { return dir_->filePath(QStringLiteral("SAVEDATA.CDS")); }
    // Names a place only. The file exists only in tests that write it, which the "no json" row of
    // writeFileErrors() relies on.
    QString jsonPath() const { return dir_->filePath(QStringLiteral("edit.json")); }
    // Drops the exit status and standard error of the run. A failed dump comes back as an empty
    // object, so a check of a field that is expected to be 0 or false would not notice it.
    const QJsonObject dump() const { return ParseObject(Run({"dump", savePath()}).out); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestCliDumpWrite::init() {
    // The new folder is created before the old one is deleted, so the two cannot have the same
    // path.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(SaveImageBuilder().writeTo(savePath()));
}

void TestCliDumpWrite::dumpShape() {
    const CliRun run = Run({"dump", savePath()});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QJsonObject json = ParseObject(run.out);
    // Exactly these two sections may appear at the top level.
    QCOMPARE(Sorted(json.keys()), Sorted({"SaveData", "SaveOptions"}));
    const QJsonObject data = json["SaveData"].toObject();
    QCOMPARE(Sorted(data.keys()), Sorted(SaveDataKeys));
    QCOMPARE(Sorted(json["SaveOptions"].toObject().keys()), Sorted(SaveOptionsKeys));
    const QJsonArray ships = data["Ships"].toArray();
    // Eight slots are printed however many ships the fleet has, so the position in the array is
    // the slot number.
    QCOMPARE(ships.size(), 8);
    // Empty slots must have the same keys as filled ones, so a reader of the JSON needs no special
    // case for them.
    for (const QJsonValue& ship : ships)
        QCOMPARE(Sorted(ship.toObject().keys()), Sorted(ShipSlotKeys));
    const QList<std::pair<const char*, int>> arrays{
        {"Ability", 5},    {"Skill", 13},    {"Language", 14},        {"Subordinate", 4},
        {"Item", 16},      {"KeptBytes", 2}, {"SponsorIntimacy", 81}, {"SponsorAcquaintance", 81},
        {"BarmaidTown", 2}};
    // A missing key gives an empty array and so size 0, which fails here as a wrong length does.
    for (const auto& [key, size] : arrays) QCOMPARE(data[key].toArray().size(), size);
}

void TestCliDumpWrite::dumpValues() {
    // Starts from the builder's default image and sets single fields by byte position. The file
    // that init() wrote is replaced.
    QVERIFY(SaveImageBuilder()
                .u8(17, 0x38)
                .year(1530)
                .text(95, QStringLiteral("ドン"))
                .i16(167, 0x1005)
                .i16(177, 284)
                .i16(146797, 0xFFFF)
                .u8(146756, 0x4C)
                .sponsorAcquaintance(0)
                .i16(80156, 120)
                .i16(80182, 120)
                .writeTo(savePath()));
    const QJsonObject json = dump();
    const QJsonObject data = json["SaveData"].toObject();
    QCOMPARE(data["VersionMark"].toInt(), 0x38);
    QCOMPARE(data["NowYear"].toInt(), 1530);
    QCOMPARE(data["FirstName"].toString(), QStringLiteral("ドン"));
    // Person codes are shown 0x1000 lower than they are stored: 0x1005 at byte 167 becomes 5. An
    // entry of 0xFFFF becomes 0xEFFF, which is 61439, the value in the other three places.
    QCOMPARE(data["Subordinate"].toArray(), (QJsonArray{61439, 5, 61439, 61439}));
    QCOMPARE(data["Item"].toArray()[0].toInt(), 65535);
    // Byte 177 belongs to the second item, so 284 appears at index 1. Item codes are shown without
    // that shift.
    QCOMPARE(data["Item"].toArray()[1].toInt(), 284);
    // The 0xFFFF put in above is read as a signed number here and gives -1, whereas item codes are
    // unsigned and show the same bits as 65535.
    QCOMPARE(data["SlaveDiscoveryYear"].toInt(), -1);
    // No ship was set above, so the name and hull are those of the builder's default image.
    const QJsonObject ship = data["Ships"].toArray()[0].toObject();
    QCOMPARE(ship["Occupied"].toBool(), true);
    QCOMPARE(ship["RecordIndex"].toInt(), 0);
    QCOMPARE(ship["Name"].toString(), QStringLiteral("Ares"));
    QCOMPARE(ship["Hull"].toInt(), 2);
    // The options are worked out from bytes of the save: Edition, for instance, is InitialLot
    // because the version mark at byte 17 is 0x38.
    const QJsonObject options = json["SaveOptions"].toObject();
    QCOMPARE(options["Edition"].toString(), QStringLiteral("InitialLot"));
    QCOMPARE(options["SponsorTreatment"].toString(), QStringLiteral("Acquainted"));
    QCOMPARE(options["SlaveHint"].toBool(), true);
    QCOMPARE(options["SlaveDiscovered"].toBool(), false);
    QCOMPARE(options["SlaveReported"].toBool(), false);
    QCOMPARE(options["TavernFix"].toBool(), true);
}

void TestCliDumpWrite::dumpErrors_data() {
    QTest::addColumn<QByteArray>("image");  // null: no file
    QTest::addColumn<int>("status");
    QTest::newRow("no such file") << QByteArray() << 1;
    QTest::newRow("year 0") << SaveImageBuilder().year(0).image() << 1;
    // Far below the smallest valid size; the exact limit is tested in the diff tests.
    QTest::newRow("too short") << SaveImageBuilder().resize(5000).image() << 1;
    QTest::newRow("record index 32") << SaveImageBuilder().fleet({32}).image() << 1;
}

void TestCliDumpWrite::dumpErrors() {
    QFETCH(QByteArray, image);
    QFETCH(int, status);
    // init() has already written a good save, which must go first or the row without a file would
    // find it.
    QVERIFY(QFile::remove(savePath()));
    // The test is for null, not for empty: an image of zero bytes would still be written as a
    // file, while a default QByteArray() means that there is none.
    if (!image.isNull()) QVERIFY(WriteFileBytes(savePath(), image));
    const CliRun run = Run({"dump", savePath()});
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QString());
    // One line only, and it must name the file, so that a script handling several saves can tell
    // which one failed.
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.contains(savePath()));
}

void TestCliDumpWrite::writeChangesGivenFieldsOnly() {
    const QJsonObject before = dump();
    // Arrays are replaced as a whole, so Item lists all 16 entries. Ships needs all eight objects
    // as well, but an empty {} leaves its slot as it is. Giving slot 3, which is empty, a hull
    // makes a new ship there.
    QVERIFY(WriteFileBytes(
        jsonPath(),
        Json(R"({"SaveData": {"NowYear": 1540, "Item": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,65535],
        "Ships": [{"Name": "サン・ガブリエル", "Cannons": 30}, {}, {}, {"Hull": 4, "Name": "New"}, {}, {}, {}, {}]},
        "SaveOptions": {"TavernFix": true}})")
            .toUtf8()));
    const CliRun run = Run({"write", savePath(), jsonPath()});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // A successful write prints nothing at all.
    QCOMPARE(run.out, QString());

    const QJsonObject after = dump();
    QJsonObject data = after["SaveData"].toObject();
    QCOMPARE(data["NowYear"].toInt(), 1540);
    QCOMPARE(data["Item"].toArray()[14].toInt(), 15);
    QCOMPARE(data["Item"].toArray()[15].toInt(), 65535);
    const QJsonArray ships = data["Ships"].toArray();
    QCOMPARE(ships[0]["Name"].toString(), QStringLiteral("サン・ガブリエル"));
    QCOMPARE(ships[0]["Cannons"].toInt(), 30);
    // Hull was not given for slot 0, so the ship keeps its 2 while its name and cannons change.
    QCOMPARE(ships[0]["Hull"].toInt(), 2);
    QCOMPARE(ships[1]["Occupied"].toBool(), true);  // slot 3's new ship, packed behind slot 0
    QCOMPARE(ships[1]["Name"].toString(), QStringLiteral("New"));
    // Two ships in all: the new one was moved from slot 3 to slot 1 and not copied to both.
    QCOMPARE(ships[2]["Occupied"].toBool(), false);
    QCOMPARE(after["SaveOptions"]["TavernFix"].toBool(), true);
    // Fields left out keep their values.
    const QJsonObject old = before["SaveData"].toObject();
    // Picks plain numbers, a name and arrays, so that each kind of field is seen to survive a
    // write that does not mention it.
    for (const char* key : {"Money", "FirstName", "Ability", "Subordinate", "KeptBytes", "Fame"})
        QCOMPARE(data[key], old[key]);
}

void TestCliDumpWrite::writeFromStandardInput() {
    // Leaving out the second argument must do the same as "-".
    for (const QStringList& arguments :
         {QStringList{"write", savePath(), "-"}, QStringList{"write", savePath()}}) {
        const CliRun run = Run(arguments, Json(R"({"SaveData": {"Money": 4242}})"));
        QCOMPARE(run.status, 0);
        QCOMPARE(dump()["SaveData"]["Money"].toInt(), 4242);
        // Ending on 1 matters for the second round: its 4242 cannot be a leftover from the first
        // form, because the file holds 1 by then.
        QVERIFY(Run(arguments, Json(R"({"SaveData": {"Money": 1}})")).status == 0);
        QCOMPARE(dump()["SaveData"]["Money"].toInt(), 1);
    }
}

// An empty slot's spare record may hold a hull byte; dump shows the slot with the none hull, so
// that written back the slot stays empty and no ship appears.
void TestCliDumpWrite::dumpThenWriteKeepsEmptySlotsEmpty() {
    // Slot 0 uses record 0, slot 1 is empty and slot 2 uses record 5. Record 1 belongs to no slot,
    // yet its hull byte, 37 bytes into the record, is set to 3.
    QVERIFY(SaveImageBuilder()
                .fleet({0, 255, 5})
                .u8(SaveImageBuilder::ShipRecord(1) + 37, 3)
                .writeTo(savePath()));
    const CliRun first = Run({"dump", savePath()});
    // The 3 in the spare record must not show. If it did, writing the dump back would give slot 1
    // a hull and so make a ship in it.
    QCOMPARE(ParseObject(first.out)["SaveData"]["Ships"][1]["Hull"].toInt(), 255);
    // The name is taken from the spare record even so, which means that a name alone must not fill
    // a slot either.
    QCOMPARE(ParseObject(first.out)["SaveData"]["Ships"][1]["Name"].toString(), "Ship 1");
    // The whole dump is given back, including fields that write accepts only when they are
    // unchanged, such as RecordIndex.
    QCOMPARE(Run({"write", savePath()}, first.out).status, 0);
    // The first write leaves the slave state at 12, which reads as the hint option, and the
    // second then writes the hint's mark; from there on a dump written back changes no byte.
    QCOMPARE(Run({"write", savePath()}, Run({"dump", savePath()}).out).status, 0);
    const QByteArray settled = ReadFileBytes(savePath());
    // A new dump is taken each time because a write can move ships to other slots. An old dump
    // would then give RecordIndex values that no longer match the file, which write refuses.
    QCOMPARE(Run({"write", savePath()}, Run({"dump", savePath()}).out).status, 0);
    QCOMPARE(ReadFileBytes(savePath()), settled);
    // Reads the file through the core function, so the result does not rest on dump and write
    // agreeing with each other.
    const ReadResult read = ReadSaveData(savePath());
    QCOMPARE(read.data.Ships[0].RecordIndex, 0);
    // The gap was closed: the ship with record 5 moved from slot 2 to slot 1 and kept its record.
    QCOMPARE(read.data.Ships[1].RecordIndex, 5);
    QCOMPARE(read.data.Ships[2].Occupied, false);
    // Three fleet entries of 16 bits, low byte first: 0000 is record 0, 0500 is record 5 and ffff
    // is an empty slot.
    QCOMPARE(ReadFileBytes(savePath()).mid(18653, 6), QByteArray::fromHex("00000500ffff"));
}

void TestCliDumpWrite::editionSetsVersionMark_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("mark");
    QTest::newRow("InitialLot") << Json(R"({"SaveOptions": {"Edition": "InitialLot"}})") << 0x38;
    QTest::newRow("PatchBudget") << Json(R"({"SaveOptions": {"Edition": "PatchBudget"}})") << 0x39;
    // A mark given outright is stored even though PatchBudget stands for 0x39. This holds for 0,
    // which is neither edition's mark; the mark of the other edition is refused, as the row
    // "edition against marker" in refused_data() shows.
    QTest::newRow("marker given too")
        << Json(R"({"SaveData": {"VersionMark": 0}, "SaveOptions": {"Edition": "PatchBudget"}})")
        << 0;
    // 56 is 0x38 in decimal; JSON has no hexadecimal numbers.
    QTest::newRow("marker alone") << Json(R"({"SaveData": {"VersionMark": 56}})") << 0x38;
    QTest::newRow("neither: kept") << Json(R"({})") << 0x07;
}

void TestCliDumpWrite::editionSetsVersionMark() {
    QFETCH(QString, input);
    QFETCH(int, mark);
    // 0x07 is not the mark of either edition, so a mark that was kept can be told from one that
    // was set.
    QVERIFY(SaveImageBuilder().u8(17, 0x07).writeTo(savePath()));
    const CliRun run = Run({"write", savePath()}, input);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // Read from the file itself, since dump would only show how the byte is interpreted.
    QCOMPARE(static_cast<quint8>(ReadFileBytes(savePath())[17]), mark);
}

// These are the outermost values that are still taken; refused_data() has the ones just past them.
void TestCliDumpWrite::acceptedBoundaries_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    // Shortens the rows: the literals are turned into strings as UTF-8, and the expected value
    // converts to QJsonValue from a number, a string or an array.
    const auto row = [](const char* name, const char* input, const char* key, QJsonValue value) {
        QTest::newRow(name) << Json(input) << Json(key) << value;
    };
    row("u8 255", R"({"SaveData": {"Job": 255}})", "Job", 255);
    row("u8 0", R"({"SaveData": {"Job": 0}})", "Job", 0);
    row("i16 -32768", R"({"SaveData": {"HitPoints": -32768}})", "HitPoints", -32768);
    row("i16 32767", R"({"SaveData": {"BirthYear": 32767}})", "BirthYear", 32767);
    // The LL suffix selects the 64-bit constructor of QJsonValue. Without it the literal has type
    // long on some platforms, which fits no constructor exactly and makes the call ambiguous.
    row("i32 lowest", R"({"SaveData": {"Debt": -2147483648}})", "Debt", -2147483648LL);
    row("i32 highest", R"({"SaveData": {"Money": 2147483647}})", "Money", 2147483647);
    // What counts is the value, not the spelling: 12.0 is whole and is stored as 12, while 1.5 is
    // refused.
    row("an integral float", R"({"SaveData": {"Fame": 12.0}})", "Fame", 12);
    // With 0x1000 added back, 28671 is stored as 0x7FFF, the top of the signed 16-bit range. 61439
    // becomes 0xFFFF, the empty entry, and is the one value accepted above that limit.
    row("highest person code", R"({"SaveData": {"Subordinate": [28671, 61439, 0, 275]}})",
        "Subordinate", QJsonArray{28671, 61439, 0, 275});
    // Codes go up to 32767, and 65535 is taken as well because it marks an empty place.
    row("highest item code",
        R"({"SaveData": {"Item": [32767, 65535, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]}})",
        "Item", QJsonArray{32767, 65535, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Nine characters of two bytes each in code page 932 make 18 bytes, the longest name that
    // fits.
    row("nine full-width", R"({"SaveData": {"FamilyName": "ドン・フェルナンド"}})", "FamilyName",
        QStringLiteral("ドン・フェルナンド"));
}

void TestCliDumpWrite::acceptedBoundaries() {
    QFETCH(QString, input);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    const CliRun run = Run({"write", savePath()}, input);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // The value must come back from the file just as it was given, so this tests both directions
    // of each conversion.
    QCOMPARE(dump()["SaveData"][key], value);
}

void TestCliDumpWrite::refused_data() {
    QTest::addColumn<QString>("input");
    // For a field inside an array the path carries the index, counted from 0 as in JSON.
    QTest::addColumn<QString>("field");  // named at the start of the message
    const auto row = [](const char* name, const char* input, const char* field) {
        QTest::newRow(name) << Json(input) << Json(field);
    };
    row("unknown top-level key", R"({"SaveData": {}, "Extra": 1})", "Extra");
    row("unknown field", R"({"SaveData": {"Gold": 1}})", "SaveData.Gold");
    row("unknown option", R"({"SaveOptions": {"Cheat": true}})", "SaveOptions.Cheat");
    // An unknown key is an error in a ship slot too, not only at the upper levels, so a misspelt
    // field cannot be dropped without notice.
    row("unknown ship field",
        R"({"SaveData": {"Ships": [{}, {"Crew": 1}, {}, {}, {}, {}, {}, {}]}})",
        "SaveData.Ships[1].Crew");
    row("SaveData not an object", R"({"SaveData": [1]})", "SaveData");
    row("string for a number", R"({"SaveData": {"NowYear": "1530"}})", "SaveData.NowYear");
    row("fraction", R"({"SaveData": {"Money": 1.5}})", "SaveData.Money");
    row("bool for a number", R"({"SaveData": {"Job": true}})", "SaveData.Job");
    // null is a wrong type, not a way to leave a field out; to keep a value, the key has to be
    // absent.
    row("null", R"({"SaveData": {"Job": null}})", "SaveData.Job");
    row("number for a name", R"({"SaveData": {"FirstName": 5}})", "SaveData.FirstName");
    row("number for a flag", R"({"SaveOptions": {"TavernFix": 1}})", "SaveOptions.TavernFix");
    // Four good elements before the bad one: the message must name index 4, and the good ones must
    // not be stored.
    row("u8 256", R"({"SaveData": {"Ability": [1, 2, 3, 4, 256]}})", "SaveData.Ability[4]");
    row("u8 -1", R"({"SaveData": {"Spouse": -1}})", "SaveData.Spouse");
    row("i16 32768", R"({"SaveData": {"NowYear": 32768}})", "SaveData.NowYear");
    row("i32 2^31", R"({"SaveData": {"Money": 2147483648}})", "SaveData.Money");
    row("ship u8 300", R"({"SaveData": {"Ships": [{"Sailors": 300}, {}, {}, {}, {}, {}, {}, {}]}})",
        "SaveData.Ships[0].Sailors");
    // Adding 0x1000 to 28672 gives 0x8000, one past the signed 16-bit range.
    row("person code 28672", R"({"SaveData": {"Subordinate": [28672, 0, 0, 0]}})",
        "SaveData.Subordinate[0]");
    row("person code -1", R"({"SaveData": {"Subordinate": [0, -1, 0, 0]}})",
        "SaveData.Subordinate[1]");
    row("item code 32768",
        R"({"SaveData": {"Item": [0, 0, 32768, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]}})",
        "SaveData.Item[2]");
    // A shorter array is not taken as a change to the first elements, since it would leave open
    // what the others should become.
    row("short array", R"({"SaveData": {"Skill": [1, 2]}})", "SaveData.Skill");
    row("seven ships", R"({"SaveData": {"Ships": [{}, {}, {}, {}, {}, {}, {}]}})",
        "SaveData.Ships");
    row("ship not an object", R"({"SaveData": {"Ships": [{}, {}, 3, {}, {}, {}, {}, {}]}})",
        "SaveData.Ships[2]");
    // Slot 0 holds a ship, so false differs from the file. The same field with its present value
    // is accepted, which lets a dump be written back as it is.
    row("Occupied changed",
        R"({"SaveData": {"Ships": [{"Occupied": false}, {}, {}, {}, {}, {}, {}, {}]}})",
        "SaveData.Ships[0].Occupied");
    row("RecordIndex changed",
        R"({"SaveData": {"Ships": [{}, {"RecordIndex": 9}, {}, {}, {}, {}, {}, {}]}})",
        "SaveData.Ships[1].RecordIndex");
    row("sponsor bytes changed",
        R"({"SaveData": {"SponsorIntimacy": [)"
        "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
        "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]}}",
        "SaveData.SponsorIntimacy");
    // Length and range are right here. The array is refused because its values differ from those
    // in the file.
    row("tavern bytes changed", R"({"SaveData": {"BarmaidTown": [120, 120]}})",
        "SaveData.BarmaidTown");
    row("unknown treatment", R"({"SaveOptions": {"SponsorTreatment": "All"}})",
        "SaveOptions.SponsorTreatment");
    // 57 is 0x39, the mark of PatchBudget, so the two settings contradict each other. The error is
    // reported on the option, not on the mark.
    row("edition against marker",
        R"({"SaveData": {"VersionMark": 57}, "SaveOptions": {"Edition": "InitialLot"}})",
        "SaveOptions.Edition");
    // 19 letters at one byte each, one more than the 18 bytes a name can have.
    row("given name of 19 bytes", R"({"SaveData": {"FirstName": "Abcdefghijklmnopqrs"}})",
        "SaveData.FirstName");
    // Ten characters at two bytes each make 20 bytes. Counted as characters the name would seem
    // short enough, so the limit must be applied to the encoded form.
    row("family name of ten full-width", R"({"SaveData": {"FamilyName": "アイウエオカキクケコ"}})",
        "SaveData.FamilyName");
    // The é cannot be encoded in code page 932. The name is refused instead of being stored with a
    // substitute character.
    row("ship name outside code page 932",
        R"({"SaveData": {"Ships": [{"Name": "Café"}, {}, {}, {}, {}, {}, {}, {}]}})",
        "SaveData.Ships[0].Name");
    // Broken text has no field to name, so the message starts with the input itself.
    row("broken JSON", R"({"SaveData": {)", "input is not valid JSON");
    row("not an object", R"([1, 2])", "input");
    row("a changed flagship, which the writer never stores", R"({"SaveData": {"Flagship": 9}})",
        "SaveData.Flagship");
    // The byte itself is kept as read; the writer only copies it into the ship records, which
    // a changed tag would set apart from it.
    row("a changed ship tag, which the writer keeps as read", R"({"SaveData": {"ShipTag": 117}})",
        "SaveData.ShipTag");
    // A parsed QJsonObject holds one value per key, so a repeated key is no longer visible in it.
    // Finding it takes a look at the text itself.
    row("a section given twice", R"({"SaveData": {"Money": 1}, "SaveData": {"Fame": 2}})",
        "SaveData");
    row("a field given twice", R"({"SaveData": {"Money": 1, "Fame": 2, "Money": 3}})",
        "SaveData.Money");
    // The key is repeated within one ship. The same key in two different ships is normal and must
    // not be reported.
    row("a ship field given twice",
        R"({"SaveData": {"Ships": [{}, {}, {"Name": "A", "Name": "B"}, {}, {}, {}, {}, {}]}})",
        "SaveData.Ships[2].Name");
    row("an unfinished surrogate pair ending a name", R"({"SaveData": {"FirstName": "AB\ud83d"}})",
        "SaveData.FirstName");
    row("a lone surrogate as a name", R"({"SaveData": {"FamilyName": "\ud800"}})",
        "SaveData.FamilyName");
    row("a lone surrogate in a ship name",
        R"({"SaveData": {"Ships": [{"Name": "\udc00x"}, {}, {}, {}, {}, {}, {}, {}]}})",
        "SaveData.Ships[0].Name");
}

// Refused with exit status 2 and one line naming the field; the file stays as it was.
void TestCliDumpWrite::refused() {
    QFETCH(QString, input);
    QFETCH(QString, field);
    const QByteArray before = ReadFileBytes(savePath());
    const CliRun run = Run({"write", savePath()}, input);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.count('\n'), 1);
    // Compares the start only, so a row that expects "SaveData" would also pass with a longer path
    // such as SaveData.Money.
    QVERIFY2(run.err.startsWith("navarune-cli: " + field), qPrintable(run.err));
    // Values are checked before the file is touched, so one bad field also keeps the good ones in
    // the same input from being stored.
    QCOMPARE(ReadFileBytes(savePath()), before);
}

void TestCliDumpWrite::writeFileErrors_data() {
    // A keyword that writeFileErrors() turns into a change to the files before it runs write.
    QTest::addColumn<QString>("damage");
    QTest::newRow("no such file") << "remove";
    QTest::newRow("read-only") << "read-only";
    QTest::newRow("year 0") << "year 0";
    QTest::newRow("missing JSON file") << "no json";
    QTest::newRow("backup folder blocked by a file") << "backup blocked";
}

// The write replaces the file only after its previous bytes are kept in the backup folder.
void TestCliDumpWrite::writeKeepsBackup() {
    const QByteArray before = ReadFileBytes(savePath());
    const CliRun run = Run({"write", savePath()}, Json(R"({"SaveData": {"Money": 5}})"));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    const QStringList backups = ListBackups(savePath());
    // init() made a new folder, so the single backup can only come from this write.
    QCOMPARE(backups.size(), 1);
    QCOMPARE(ReadFileBytes(backups[0]), before);
    QCOMPARE(ReadSaveData(savePath()).data.Money, 5);
}

void TestCliDumpWrite::writeFileErrors() {
    QFETCH(QString, damage);
    if (damage == "remove") QVERIFY(QFile::remove(savePath()));
    if (damage == "read-only") QVERIFY(QFile::setPermissions(savePath(), QFileDevice::ReadOwner));
    if (damage == "year 0") QVERIFY(SaveImageBuilder().year(0).writeTo(savePath()));
    // A plain file is put where the backup folder should be, so the folder cannot be created.
    if (damage == "backup blocked") QVERIFY(WriteFileBytes(BackupFolderPath(savePath()), "x"));
    // Read after the damage, since it is the damaged file that must stay as it is.
    const QByteArray before = ReadFileBytes(savePath());
    // The "no json" row names a file that was not created. The others read the valid input from
    // standard input, so the save or its backup folder is what stops them.
    const QStringList arguments{"write", savePath(), damage == "no json" ? jsonPath() : "-"};
    const CliRun run = Run(arguments, Json(R"({"SaveData": {"Money": 5}})"));
    QVERIFY(run.status != 0);
    QCOMPARE(run.err.count('\n'), 1);
    // Without a backup there must be no write: the unchanged bytes checked next are the other half
    // of this rule.
    if (damage == "backup blocked") QVERIFY(run.err.contains("the backup could not be made"));
    QCOMPARE(ReadFileBytes(savePath()), before);
    // Gives the write permission back so that the temporary folder can be deleted; some systems do
    // not delete a read-only file.
    QFile::setPermissions(savePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestCliDumpWrite::usage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("nothing") << QStringList{} << 2;
    QTest::newRow("unknown command") << QStringList{"show"} << 2;
    QTest::newRow("dump without file") << QStringList{"dump"} << 2;
    // Neither file exists, but the status is 2 for wrong usage and not the 1 that dumpErrors()
    // expects for a missing file, so the arguments are counted before a file is opened.
    QTest::newRow("dump with two files") << QStringList{"dump", "a", "b"} << 2;
    QTest::newRow("write without file") << QStringList{"write"} << 2;
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2;
    QTest::newRow("help") << QStringList{"--help"} << 0;
}

void TestCliDumpWrite::usage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    const CliRun run = Run(arguments);
    QCOMPARE(run.status, status);
    // Help goes to standard output and may have many lines; an error is a single line on standard
    // error.
    if (status == 0)
        QVERIFY(run.out.contains("write FILE"));
    else
        QCOMPARE(run.err.count('\n'), 1);
}

QTEST_APPLESS_MAIN(TestCliDumpWrite)
#include "tst_cli_dump_write.moc"
