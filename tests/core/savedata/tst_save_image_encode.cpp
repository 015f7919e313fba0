/*
 * Builds save images in memory, decodes them, edits the decoded values, encodes those back into
 * the same bytes and compares the outcome with the image as it was. The tests go through
 * WriteEdited, apart from refusedImages, which needs data that does not come from its broken
 * target. WriteEdited hands back the encoder's result with the bytes before and after, so a test
 * can check both what was written and what had to stay. Positions are plain byte offsets into the
 * image, while ship and sponsor records are located through SaveImageBuilder. Images are built
 * anew for each run, so the tests share no state and need no order.
 */
#include <QTest>
#include <functional>

#include "core/savedata/SaveImage.h"
#include "support/SaveImageBuilder.h"

// Encoding into a save image: the bytes each step writes, the ones it must leave, the refusals.

namespace {

using Edit = std::function<void(SaveData&, SaveOptions&)>;

// Outcome of one write. Both arrays start as the same image and only after is handed to the
// encoder, so a difference between them is the encoder's doing.
struct Written {
    SaveResult result;
    QByteArray before;
    QByteArray after;
};

// Reads image, applies edit to what was read, and writes it back into the same image. Empty
// slots get the none hull first, as the window shows them, whatever their spare record holds.
Written WriteEdited(const QByteArray& image, const Edit& edit = {}) {
    // The options are decoded along with the data and passed back to the encoder. A test that sets
    // neither therefore writes what was read from the image, not the defaults of SaveOptions.
    DecodedSave decoded = DecodeSaveImage(image);
    for (ShipSlot& ship : decoded.data.Ships)
        if (!ship.Occupied) ship.Hull = HullNone;
    // An empty Edit is the default argument, and calling an empty std::function would throw. The
    // edit runs after the empty slots got their none hull, so a hull it sets there stands and adds
    // a ship.
    if (edit) edit(decoded.data, decoded.options);
    Written written{{}, image, image};
    written.result = EncodeSaveImage(written.after, decoded.data, decoded.options);
    return written;
}

// The cast to quint8 matters where char is signed: byte 0xFF would otherwise read as -1 and never
// compare equal to 255.
int U8At(const QByteArray& image, int offset) { return static_cast<quint8>(image[offset]); }
// Low byte first, as the file stores its numbers. The result is always 0 to 65535, so a negative
// 16-bit value has to be compared in its unsigned form.
int U16At(const QByteArray& image, int offset) {
    return U8At(image, offset) | U8At(image, offset + 1) << 8;
}

// Both ends belong to the range: 146757 to 146804 covers 48 bytes. It answers true at the first
// difference, so tests negate it to show that a block was left alone.
bool ChangedWithin(const Written& w, int from, int to) {
    for (int i = from; i <= to; ++i)
        if (w.before[i] != w.after[i]) return true;
    return false;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it runs first and fills the table, and its partner then runs once for each row.
class TestSaveImageEncode : public QObject {
    Q_OBJECT

private slots:
    void playerBlockRoundTrip();
    void names_data();
    void names();
    void refusedNames_data();
    void refusedNames();
    void unreadableNameBytes_data();
    void unreadableNameBytes();
    void shipNameFits_data();
    void shipNameFits();
    void shipNameTouchesOnlyItsRecord();
    void refusedImages_data();
    void refusedImages();
    void refusedRecordIndex();
    void fleetPacking();
    void occupiedRecordBytes();
    void emptySlotRecordBytes();
    void onlyOneHullChangedRewritesFleetBlock();
    void flagship_data();
    void flagship();
    void spouse_data();
    void spouse();
    void noneCodesAndKeptBytes();
    void versionMarkAsGiven();
    void slaveBlockCleared();
    void slaveDiscoveredAlreadyRecorded();
    void slaveReportedFresh();
    void slaveReportedAlreadyFilled_data();
    void slaveReportedAlreadyFilled();
    void tavernFix_data();
    void tavernFix();
    void sponsors_data();
    void sponsors();
};

void TestSaveImageEncode::playerBlockRoundTrip() {
    const Written w = WriteEdited(SaveImageBuilder(), [](SaveData& d, SaveOptions&) {
        d.VersionMark = 0x38;
        d.NowYear = 1533;
        d.NowMonth = 2;
        d.NowDay = 29;
        // The 255 in the last place shows that abilities are stored as unsigned bytes; it is
        // looked for at offset 49.
        d.Ability = {1, 2, 3, 4, 255};
        d.HitPoints = -5;
        d.Skill.fill(3);
        d.Language.fill(4);
        d.Fame = 99999;
        // A negative value too large for 16 bits, so a field written too narrow or without its
        // sign would show in the four bytes compared below.
        d.Notoriety = -82496;
        d.FaceGraphic = 413;
        d.Nationality = 7;
        d.BloodType = 3;
        d.Job = 10;
        d.BirthYear = 1500;
        d.BirthMonth = 1;
        d.BirthDay = 2;
        d.Money = 1000000;
        d.Savings = 2;
        // The largest signed 32-bit value must come out unclipped, as ff ff ff 7f.
        d.Debt = INT32_MAX;
    });
    QVERIFY(w.result.ok());
    QCOMPARE(U8At(w.after, 17), 0x38);
    QCOMPARE(U16At(w.after, 21), 1533);
    QCOMPARE(U8At(w.after, 25), 2);
    QCOMPARE(U8At(w.after, 26), 29);
    QCOMPARE(U8At(w.after, 49), 255);
    // -5 in 16-bit two's complement is 65536 - 5 = 65531, or 0xFFFB.
    QCOMPARE(U16At(w.after, 51), 0xFFFB);
    QCOMPARE(U8At(w.after, 68), 3);
    QCOMPARE(U8At(w.after, 82), 4);
    // 99999 is 0x0001869F, stored low byte first as 9f 86 01 00.
    QCOMPARE(w.after.mid(83, 4), QByteArray::fromHex("9f860100"));
    // -82496 is 0xFFFEBDC0 in 32-bit two's complement, hence c0 bd fe ff.
    QCOMPARE(w.after.mid(87, 4), QByteArray::fromHex("c0bdfeff"));
    QCOMPARE(w.after.mid(133, 4), QByteArray::fromHex("9d010000"));
    QCOMPARE(U8At(w.after, 139), 7);
    // The nationality is stored twice, here right behind the fleet list as well as at 139. Both
    // copies have to follow an edit.
    QCOMPARE(U8At(w.after, 18669), 7);
    QCOMPARE(U8At(w.after, 141), 3);
    QCOMPARE(U8At(w.after, 143), 10);
    QCOMPARE(U16At(w.after, 149), 1500);
    QCOMPARE(U8At(w.after, 151), 1);
    QCOMPARE(U8At(w.after, 152), 2);
    QCOMPARE(w.after.mid(153, 4), QByteArray::fromHex("40420f00"));
    QCOMPARE(w.after.mid(161, 4), QByteArray::fromHex("ffffff7f"));
    QCOMPARE(w.after[91], w.before[91]);  // ShipTag is never written at its own place
}

// The longest names take 18 bytes, which leaves one byte of the 19-byte field for the zero: nine
// full-width characters at two bytes each, or 18 letters at one.
void TestSaveImageEncode::names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("three letters") << QStringLiteral("Rui") << QByteArray("Rui");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("nine full-width")
        << QStringLiteral("ドン・フェルナンド") << ShiftJis(QStringLiteral("ドン・フェルナンド"));
    QTest::newRow("18 letters") << QStringLiteral("Abcdefghijklmnopqr")
                                << QByteArray("Abcdefghijklmnopqr");
    // These three tell code page 932 from plain Shift-JIS. The full-width tilde maps to 81 60 in
    // Microsoft's table, and the other two characters are vendor extensions that the base standard
    // lacks.
    QTest::newRow("code page 932 forms")
        << QStringLiteral("～①髙") << QByteArray::fromHex("81608740fbfc");
}

// The name's bytes, one zero byte after them, and nothing else of the field.
void TestSaveImageEncode::names() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // The given name starts at 95 and the family name at 114, exactly 19 bytes later, so a given
    // name written too long would run into the family name.
    for (const int field : {95, 114}) {
        const Written w = WriteEdited(SaveImageBuilder(), [&](SaveData& d, SaveOptions&) {
            (field == 95 ? d.FirstName : d.FamilyName) = name;
        });
        QVERIFY(w.result.ok());
        QCOMPARE(w.after.mid(field, bytes.size()), bytes);
        QCOMPARE(U8At(w.after, field + int(bytes.size())), 0);
        const int end = field + 19;
        // Whatever followed the old name's end must survive. For "Rui" that is 19 - 3 - 1 = 15
        // bytes; for an 18-byte name the length is 0 and two empty arrays are compared.
        QCOMPARE(w.after.mid(field + bytes.size() + 1, end - field - bytes.size() - 1),
                 w.before.mid(field + bytes.size() + 1, end - field - bytes.size() - 1));
    }
}

// The length limits are counted in encoded bytes, not characters: 18 for the person names and 36
// for a ship name. The cases sit just past them: ten full-width characters make 20 bytes, 19 of
// them make 38.
void TestSaveImageEncode::refusedNames_data() {
    QTest::addColumn<int>("which");  // 0 given name, 1 family name, 2 ship name of slot 0
    QTest::addColumn<QString>("name");
    QTest::addColumn<SaveStatus>("status");
    QTest::addColumn<QString>("field");
    const QString ten = QStringLiteral("アイウエオカキクケコ");
    QTest::newRow("given name of ten full-width")
        << 0 << ten << SaveStatus::NameTooLong << QStringLiteral("FirstName");
    QTest::newRow("family name of 19 letters")
        << 1 << QStringLiteral("Abcdefghijklmnopqrs") << SaveStatus::NameTooLong
        << QStringLiteral("FamilyName");
    QTest::newRow("given name with an emoji")
        << 0 << QStringLiteral("Ana\U0001F600") << SaveStatus::NameNotEncodable
        << QStringLiteral("FirstName");
    QTest::newRow("family name with a euro sign")
        << 1 << QStringLiteral("Gil€") << SaveStatus::NameNotEncodable
        << QStringLiteral("FamilyName");
    // A zero character would encode without trouble, but the stored name ends at its first zero
    // byte, so "Gi", zero, "l" would read back as "Gi".
    QTest::newRow("family name with a zero character")
        << 1 << QStringLiteral("Gi") + QChar(0) + QStringLiteral("l")
        << SaveStatus::NameNotEncodable << QStringLiteral("FamilyName");
    // Stored in part, the name would read back other than the one written.
    QTest::newRow("ship name of 19 full-width")
        << 2 << QStringLiteral("アイウエオカキクケコサシスセソタチツテ") << SaveStatus::NameTooLong
        << QStringLiteral("Ships[0].Name");
    QTest::newRow("ship name of 37 letters")
        << 2 << QString(37, u'x') << SaveStatus::NameTooLong << QStringLiteral("Ships[0].Name");
    QTest::newRow("ship name with a Hangul letter")
        << 2 << QStringLiteral("한") << SaveStatus::NameNotEncodable
        << QStringLiteral("Ships[0].Name");
}

void TestSaveImageEncode::refusedNames() {
    QFETCH(int, which);
    QFETCH(QString, name);
    QFETCH(SaveStatus, status);
    QFETCH(QString, field);
    const Written w = WriteEdited(SaveImageBuilder(), [&](SaveData& d, SaveOptions& o) {
        d.NowYear = 1600;  // something else to write, so that a partial write would show
        o.TavernFix = true;
        (which == 0 ? d.FirstName : which == 1 ? d.FamilyName : d.Ships[0].Name) = name;
    });
    // Status, field path and unchanged bytes are checked together. The detail names the member as
    // it is written in code, with the slot index for ships, and the message has to start with it.
    QCOMPARE(w.result.status, status);
    QCOMPARE(w.result.detail, field);
    QVERIFY(w.result.message().startsWith(field + ": "));
    QCOMPARE(w.after, w.before);
}

void TestSaveImageEncode::unreadableNameBytes_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");  // not valid code page 932
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("standIn");  // whether the name reads with a stand-in character
    const int ship0 = SaveImageBuilder::ShipRecord(0);
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the A would be read as part of \x20.
    QTest::newRow("bad trail byte") << 95
                                    << QByteArray(
                                           "\x81\x20"
                                           "A")
                                    << "FirstName" << true;
    QTest::newRow("unassigned code") << 114 << QByteArray("\x85\x40") << "FamilyName" << true;
    // 0xA0 is a character of Windows' table (U+F8F0), which both systems follow.
    QTest::newRow("single byte 0xA0") << 114 << QByteArray("X\xA0") << "FamilyName" << false;
    // Shown, not dropped: an edit would otherwise lose the byte without a word.
    QTest::newRow("lone lead byte at the end")
        << ship0 << QByteArray("AB\x82") << "Ships[0].Name" << true;
}

// The converter reads such bytes only approximately. A name left as read goes back byte for
// byte; an edited one that still holds the converter's stand-in for them is refused.
void TestSaveImageEncode::unreadableNameBytes() {
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, field);
    QFETCH(bool, standIn);
    // The order counts: the field is zeroed first and the odd bytes are laid over it, so that a
    // zero byte follows them and none of the builder's own name is read behind them.
    const QByteArray image = SaveImageBuilder().fill(offset, 18, 0).bytes(offset, bytes).image();
    // Picks the member that belongs to a field path. The explicit QString& return type is needed
    // so that the += further down changes the SaveData itself and not a copy.
    QString& (*name)(SaveData&, const QString&) = [](SaveData& d, const QString& f) -> QString& {
        return f == "FirstName" ? d.FirstName : f == "FamilyName" ? d.FamilyName : d.Ships[0].Name;
    };

    // Money is changed so that the image is really edited while the name stays as read. The odd
    // bytes must then come back exactly, with their zero byte.
    const Written unchanged = WriteEdited(image, [](SaveData& d, SaveOptions&) { d.Money = 7; });
    QVERIFY(unchanged.result.ok());
    QCOMPARE(unchanged.after.mid(offset, bytes.size() + 1), bytes + '\0');

    SaveData read = DecodeSaveImage(image).data;
    const QString shown = name(read, field);
    QCOMPARE(shown.contains(QChar(0x1A)) || shown.contains(QChar(0xFFFD)), standIn);
    if (!standIn) return;
    const Written edited =
        WriteEdited(image, [&](SaveData& d, SaveOptions&) { name(d, field) += u'X'; });
    QCOMPARE(edited.result.status, SaveStatus::NameNotEncodable);
    QCOMPARE(edited.result.detail, field);
    QCOMPARE(edited.after, edited.before);
}

// Three rows fill the 36 bytes exactly. The mixed one takes 1 + 17 * 2 = 35, where a two-byte
// character ends on the odd side of the limit. Half-width katakana take one byte each, so 36 of
// them fit.
void TestSaveImageEncode::shipNameFits_data() {
    QTest::addColumn<QString>("name");
    const QString eighteen = QStringLiteral("アイウエオカキクケコサシスセソタチツ");
    QTest::newRow("18 full-width") << eighteen;
    QTest::newRow("a letter and 17 full-width") << QStringLiteral("A") + eighteen.chopped(1);
    QTest::newRow("36 letters") << QString(36, u'x');
    QTest::newRow("half-width katakana count one byte") << QString(36, u'ｱ');
}

// A ship name of up to 36 bytes is stored whole; its zero byte, when there is one, stays in
// front of the hull byte.
void TestSaveImageEncode::shipNameFits() {
    QFETCH(QString, name);
    const QByteArray stored = ShiftJis(name);
    const int r = SaveImageBuilder::ShipRecord(0);
    const Written w = WriteEdited(SaveImageBuilder(), [&](SaveData& d, SaveOptions&) {
        d.Ships[0].Name = name;
        d.Ships[0].Hull = 4;
    });
    QVERIFY(w.result.ok());
    QCOMPARE(w.after.mid(r, stored.size()), stored);
    // For a 36-byte name this is offset 36, the last byte before the hull at 37. A terminator
    // placed one byte too far would spoil the hull, which is why the hull is set and checked as
    // well.
    QCOMPARE(U8At(w.after, r + int(stored.size())), 0);
    QCOMPARE(U8At(w.after, r + 37), 4);
    QCOMPARE(DecodeSaveImage(w.after).data.Ships[0].Name, name);
}

void TestSaveImageEncode::shipNameTouchesOnlyItsRecord() {
    const QByteArray image = SaveImageBuilder().fleet({0, 1, 2, 3, 4});
    const DecodedSave read = DecodeSaveImage(image);
    // Writing the same values again changes no byte of the ship table except the slot-3 name.
    const Written same = WriteEdited(image);
    // The four full-width characters take 8 bytes, so with the zero byte the edit may touch 9
    // bytes of the record.
    const Written w = WriteEdited(
        image, [](SaveData& d, SaveOptions&) { d.Ships[3].Name = QStringLiteral("ニーニャ"); });
    QVERIFY(w.result.ok());
    const int r = SaveImageBuilder::ShipRecord(read.data.Ships[3].RecordIndex);
    QCOMPARE(w.after.mid(r, 9), ShiftJis(QStringLiteral("ニーニャ")) + '\0');
    // Walks the whole ship table, 32 records of 93 bytes. The comparison is with an unedited write
    // rather than with the original image, since a write also sets marks in ship records whatever
    // was edited; this leaves only what the new name caused.
    for (int i = 18850; i < 18850 + 93 * 32; ++i) {
        if (i >= r && i < r + 9) continue;
        QVERIFY2(w.after[i] == same.after[i], qPrintable(QString::number(i)));
    }
}

// 146899 bytes is the least the encoder accepts, so 146898 is one short. Record indexes run from 0
// to 31, which makes 32 the first bad one.
void TestSaveImageEncode::refusedImages_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<SaveStatus>("status");
    QTest::newRow("one byte short")
        << SaveImageBuilder().resize(146898).image() << SaveStatus::TooShort;
    QTest::newRow("year 0") << SaveImageBuilder().year(0).image() << SaveStatus::YearZero;
    QTest::newRow("record index 32")
        << SaveImageBuilder().fleet({0, 32}).image() << SaveStatus::BadRecordIndex;
}

void TestSaveImageEncode::refusedImages() {
    QFETCH(QByteArray, image);
    QFETCH(SaveStatus, status);
    // The data comes from a good image, so a refusal can only be due to the target. WriteEdited
    // would not do here, as it would decode the broken image itself.
    SaveData data = DecodeSaveImage(SaveImageBuilder()).data;
    QByteArray target = image;
    QCOMPARE(EncodeSaveImage(target, data, SaveOptions{}).status, status);
    QCOMPARE(target, image);
}

// Here the image is good and the edited data holds the bad index. The values lie just outside 0 to
// 31 on both sides, plus 255, which stays positive in a qint16 and so is not the same case as -1.
void TestSaveImageEncode::refusedRecordIndex() {
    for (const int index : {-1, 32, 255}) {
        const Written w = WriteEdited(SaveImageBuilder(), [&](SaveData& d, SaveOptions&) {
            d.Ships[5].RecordIndex = qint16(index);
        });
        QCOMPARE(w.result.status, SaveStatus::BadRecordIndex);
        QCOMPARE(w.result.detail, QStringLiteral("Ships[5].RecordIndex"));
        QCOMPARE(w.after, w.before);
    }
}

// Occupied slots are listed packed to the front, in slot order; emptied ones drop out.
void TestSaveImageEncode::fleetPacking() {
    // Slots: 0 record 6, 1 empty (spare 0), 2 record 9, 3 empty (spare 1), rest empty.
    const QByteArray image = SaveImageBuilder().fleet({6, 255, 9});
    const Written w = WriteEdited(image, [](SaveData& d, SaveOptions&) {
        // Spare records go to the empty slots, and the new ships below depend on which ones they
        // got. A check that fails here only leaves the lambda; the write still runs.
        QCOMPARE(d.Ships[1].RecordIndex, 0);
        QCOMPARE(d.Ships[3].RecordIndex, 1);
        d.Ships[0].Hull = 255;  // removed
        d.Ships[1].Hull = 3;    // new ship in the spare record 0
        d.Ships[3].Hull = 5;    // new ship in the spare record 1
    });
    QVERIFY(w.result.ok());
    // Two bytes per entry, low byte first: records 0, 9 and 1. Slot 0 gave up record 6, so the
    // former slots 1, 2 and 3 move up by one place.
    QCOMPARE(w.after.mid(18653, 6), QByteArray::fromHex("000009000100"));
    // The list has eight entries, or 16 bytes; three ships leave five entries, and these 10 bytes
    // are filled with 0xFF.
    QCOMPARE(w.after.mid(18659, 10), QByteArray(10, '\xFF'));
    const SaveData again = DecodeSaveImage(w.after).data;
    // Slot numbers do not outlive a write that packs the list. After reading again, a ship has to
    // be recognised by its record or contents, not by the slot it was edited in.
    QCOMPARE(again.Ships[0].Hull, 3);
    QCOMPARE(again.Ships[1].RecordIndex, 9);
    QCOMPARE(again.Ships[2].Hull, 5);
    QCOMPARE(again.Ships[3].Occupied, false);
}

void TestSaveImageEncode::occupiedRecordBytes() {
    const int r = SaveImageBuilder::ShipRecord(0);
    // Byte 91 of the image is set so that its copy can be recognised: an occupied record takes
    // that value at its own offset 85.
    const Written w = WriteEdited(SaveImageBuilder().u8(91, 0x5C), [](SaveData& d, SaveOptions&) {
        ShipSlot& s = d.Ships[0];
        s.Hull = 7;
        s.Sailors = 11;
        s.Speed = 12;
        s.SpeedMax = 13;
        s.MaxWeight = 0x12345;
        s.MaxCapacity = 0x678;
        s.Durability = 14;
        s.DurabilityMax = 15;
        s.Cannons = 16;
        s.CannonsMax = 17;
        s.CannonType = 255;
        s.Figurehead = 2;
        s.Mast = 3;
    });
    QVERIFY(w.result.ok());
    const auto at = [&](int offset) { return U8At(w.after, r + offset); };
    QCOMPARE(at(37), 7);
    QCOMPARE(at(38), 0);
    QCOMPARE(at(39), 0);
    QCOMPARE(at(40), 0);
    QCOMPARE(at(41), 10);
    QCOMPARE(at(45), 11);
    QCOMPARE(at(49), 12);
    QCOMPARE(at(53), 13);
    // Weight and capacity are compared as four bytes: 0x12345 becomes 45 23 01 00 and 0x678
    // becomes 78 06 00 00.
    QCOMPARE(w.after.mid(r + 57, 4), QByteArray::fromHex("45230100"));
    QCOMPARE(w.after.mid(r + 61, 4), QByteArray::fromHex("78060000"));
    QCOMPARE(at(65), 14);
    QCOMPARE(at(69), 15);
    QCOMPARE(at(73), 16);
    QCOMPARE(at(77), 17);
    // The none code 255 fills both bytes of the cannon type, whereas the figurehead's real value 2
    // gets a zero high byte.
    QCOMPARE(at(81), 255);
    QCOMPARE(at(82), 255);
    QCOMPARE(at(83), 2);
    QCOMPARE(at(84), 0);
    QCOMPARE(at(85), 0x5C);
    QCOMPARE(at(86), 0);
    QCOMPARE(at(91), 3);
    // Sailors and the speeds are written as one byte though their offsets lie four apart. The
    // bytes in between belong to the file and must stay as found.
    for (const int untouched : {42, 43, 44, 46, 47, 48, 50, 51, 52, 87, 88, 89, 90, 92})
        QCOMPARE(w.after[r + untouched], w.before[r + untouched]);
}

// Emptying a slot sets five marks in its record and nothing more. The new name and sailor count
// are given only to show that edits to an emptied ship are dropped and the old contents remain.
void TestSaveImageEncode::emptySlotRecordBytes() {
    const int r = SaveImageBuilder::ShipRecord(0);
    const Written w = WriteEdited(SaveImageBuilder(), [](SaveData& d, SaveOptions&) {
        d.Ships[0].Hull = 255;
        d.Ships[0].Name = QStringLiteral("Gone");
        d.Ships[0].Sailors = 99;
    });
    QVERIFY(w.result.ok());
    QCOMPARE(U8At(w.after, r + 37), 255);
    QCOMPARE(U8At(w.after, r + 38), 255);
    QCOMPARE(U8At(w.after, r + 41), 0);
    QCOMPARE(U8At(w.after, r + 85), 255);
    QCOMPARE(U8At(w.after, r + 86), 255);
    for (int offset = 0; offset < 93; ++offset) {
        if (offset == 37 || offset == 38 || offset == 41 || offset == 85 || offset == 86) continue;
        QVERIFY2(w.after[r + offset] == w.before[r + offset], qPrintable(QString::number(offset)));
    }
}

void TestSaveImageEncode::onlyOneHullChangedRewritesFleetBlock() {
    SaveImageBuilder builder;
    // Gives all 32 records a hull and a mark of 1, so that a record the encoder skipped would keep
    // a value that none of the checks below expects.
    for (int k = 0; k < 32; ++k)
        builder.u8(SaveImageBuilder::ShipRecord(k) + 37, 1)
            .u8(SaveImageBuilder::ShipRecord(k) + 38, 1);
    // The fill covers the three marks and the 16-byte list, 18650 to 18668. It must come before
    // fleet(), which would otherwise have its list overwritten.
    builder.fill(18650, 19, 0x33).fleet({0});
    const Written w = WriteEdited(builder, [](SaveData& d, SaveOptions&) { d.Ships[4].Hull = 2; });
    QVERIFY(w.result.ok());
    const int spare = DecodeSaveImage(builder).data.Ships[4].RecordIndex;
    for (int k = 0; k < 32; ++k) {
        const int r = SaveImageBuilder::ShipRecord(k);
        // Record 0 keeps its hull and the spare record gets the new one. The other 30 end at 255,
        // including those that belong to none of the eight slots.
        const int hull = k == 0 ? 1 : k == spare ? 2 : 255;
        QCOMPARE(U8At(w.after, r + 37), hull);
        QCOMPARE(U8At(w.after, r + 38), k == 0 || k == spare ? 0 : 255);
    }
    QCOMPARE(w.after.mid(18650, 3), QByteArray(3, '\0'));
    // Record 0, then the spare record, two bytes each. The slots between 0 and 4 are empty, so the
    // new ship moves up to second place.
    QCOMPARE(w.after.mid(18653, 4), QByteArray::fromHex("0000") + char(spare) + '\0');
}

void TestSaveImageEncode::flagship_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QList<int>>("removedSlots");
    QTest::addColumn<int>("flagship");
    QTest::addColumn<QByteArray>("marks");
    // Byte 18649 holds the flagship's record index, not its slot: here record 7, the ship in slot
    // 1. Removing that ship makes record 4 the flagship; removing slot 0 leaves record 7 in place.
    const QByteArray twoShips = SaveImageBuilder().fleet({4, 7}).u8(18649, 7);
    QTest::newRow("second removed: first listed record")
        << twoShips << QList<int>{1} << 4 << QByteArray(3, '\0');
    QTest::newRow("first removed: flagship kept")
        << twoShips << QList<int>{0} << 7 << QByteArray(3, '\0');
    QTest::newRow("nothing removed: kept") << twoShips << QList<int>{} << 7 << QByteArray(3, '\0');
    QTest::newRow("all removed") << twoShips << QList<int>{0, 1} << 255 << QByteArray(3, '\xFF');
    // The image() call is needed because a row value must have its column's exact type, and a
    // builder is not a QByteArray. Entry -3 puts a ship in slot 3, whose spare record is 3; slot 0
    // could not be given this way, as -0 is 0.
    QTest::newRow("empty fleet gets a ship") << SaveImageBuilder().fleet({}).u8(18649, 255).image()
                                             << QList<int>{-3} << 3 << QByteArray(3, '\0');
}

void TestSaveImageEncode::flagship() {
    QFETCH(QByteArray, image);
    QFETCH(QList<int>, removedSlots);
    QFETCH(int, flagship);
    QFETCH(QByteArray, marks);
    const Written w = WriteEdited(image, [&](SaveData& d, SaveOptions&) {
        for (const int slot : removedSlots) {
            if (slot >= 0)
                d.Ships[slot].Hull = 255;
            else
                d.Ships[-slot].Hull = 1;  // a negative entry adds a ship in that slot
        }
    });
    QVERIFY(w.result.ok());
    QCOMPARE(U8At(w.after, 18649), flagship);
    QCOMPARE(w.after.mid(18650, 3), marks);
    // With no ship left the list is blank too: all eight entries read 0xFFFF.
    if (flagship == 255) QCOMPARE(w.after.mid(18653, 16), QByteArray(16, '\xFF'));
}

// Candidates have 26-byte records from 78004 on, and marrying one clears the first byte of that
// record: code 5 gives 78004 + 130 = 78134. The last code, 126, gives 81280. Higher codes are
// stored as the spouse but must clear nothing, since code 146 would give 81800, inside the sponsor
// table.
void TestSaveImageEncode::spouse_data() {
    QTest::addColumn<int>("spouse");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("clearedByte");  // -1: none
    QTest::newRow("single") << 255 << 255 << -1;
    QTest::newRow("code 0") << 0 << 32 << 78004;
    QTest::newRow("code 5") << 5 << 32 << 78004 + 130;
    QTest::newRow("code 126, the last of the list") << 126 << 32 << 81280;
    QTest::newRow("code 127, outside the list") << 127 << 32 << -1;
    QTest::newRow("code 146 would hit sponsor 18") << 146 << 32 << -1;
    QTest::newRow("code 254") << 254 << 32 << -1;
}

void TestSaveImageEncode::spouse() {
    QFETCH(int, spouse);
    QFETCH(int, mark);
    QFETCH(int, clearedByte);
    const Written w = WriteEdited(SaveImageBuilder(),
                                  [&](SaveData& d, SaveOptions&) { d.Spouse = quint8(spouse); });
    QVERIFY(w.result.ok());
    QCOMPARE(U8At(w.after, 173), spouse);
    QCOMPARE(U8At(w.after, 174), mark);
    // No other candidate's first byte changes; codes 127 on would point into the sponsor table,
    // which no option touches here.
    for (int code = 0; code < 255; ++code) {
        // The loop deliberately runs past the list, up to code 254, so that a missing upper bound
        // in the encoder would show as a changed byte.
        const int at = 78004 + 26 * code;
        if (at == clearedByte)
            QCOMPARE(U8At(w.after, at), 0);
        else
            QVERIFY2(w.after[at] == w.before[at], qPrintable(QString::number(code)));
    }
}

// Subordinates are stored with 0x1000 added, and a stored number below that means none: 0x0FFF is
// normalised to 0xFFFF while 0x1000, code 0, stays.
void TestSaveImageEncode::noneCodesAndKeptBytes() {
    const Written w = WriteEdited(SaveImageBuilder()
                                      .i16(165, 0x0FFF)
                                      .i16(167, 0x1000)
                                      .i16(175, 0x8000)
                                      .u8(207, 0x12)
                                      .u8(208, 0x34),
                                  [](SaveData& d, SaveOptions&) {
                                      d.Subordinate[2] = 275;
                                      d.Item[1] = 284;
                                  });
    QVERIFY(w.result.ok());
    QCOMPARE(U16At(w.after, 165), 0xFFFF);
    QCOMPARE(U16At(w.after, 167), 0x1000);
    // 275 is 0x113, and with 0x1000 added it is stored as 0x1113.
    QCOMPARE(U16At(w.after, 169), 0x1113);
    QCOMPARE(U16At(w.after, 171), 0xFFFF);
    QCOMPARE(U16At(w.after, 175), 0xFFFF);
    // Items are stored as they are, without the 0x1000 that subordinates get. The 0x8000 in the
    // entry before it reads as negative and becomes the none code.
    QCOMPARE(U16At(w.after, 177), 284);
    QCOMPARE(U8At(w.after, 207), 0x12);
    QCOMPARE(U8At(w.after, 208), 0x34);
}

void TestSaveImageEncode::versionMarkAsGiven() {
    for (const int mark : {0x00, 0x38, 0x39, 0x41}) {
        const Written w = WriteEdited(SaveImageBuilder(), [&](SaveData& d, SaveOptions& o) {
            d.VersionMark = quint8(mark);
            // The option is the same for all four marks, so a writer that derived the byte from it
            // would store one value each time and fail.
            o.Edition = Edition::InitialLot;  // the writer stores the marker, not the option
        });
        QCOMPARE(U8At(w.after, 17), mark);
    }
}

// With all three options off the state returns to 12, the texts are ended at their first byte and
// both 8-byte date blocks go to 0xFF. Only the first bytes of the texts are cleared; what follows
// stays. The value at 101629 is not taken back.
void TestSaveImageEncode::slaveBlockCleared() {
    const QByteArray image = SaveImageBuilder().u8(146756, 204).i16(146797, 1520).u8(146852, 0x82);
    const Written w = WriteEdited(image, [](SaveData&, SaveOptions& o) {
        o.SlaveHint = o.SlaveDiscovered = o.SlaveReported = false;
    });
    QVERIFY(w.result.ok());
    QCOMPARE(U8At(w.after, 146756), 12);
    QCOMPARE(U8At(w.after, 146757), 0);
    QCOMPARE(U8At(w.after, 146758), 0);
    QCOMPARE(w.after[146759], w.before[146759]);
    QCOMPARE(w.after.mid(146797, 8), QByteArray(8, '\xFF'));
    QCOMPARE(U8At(w.after, 146852), 0);
    QCOMPARE(w.after[146853], w.before[146853]);
    QCOMPARE(w.after.mid(146891, 8), QByteArray(8, '\xFF'));
    QCOMPARE(U8At(w.after, 108048), 0);
    QCOMPARE(w.after.mid(101629, 2), w.before.mid(101629, 2));
}

void TestSaveImageEncode::slaveDiscoveredAlreadyRecorded() {
    const QByteArray image = SaveImageBuilder().u8(146756, 76).i16(146797, 1520).u8(146852, 0);
    const Written w = WriteEdited(image, [](SaveData& d, SaveOptions& o) {
        d.NowYear = 1530;
        o.SlaveHint = false;
        o.SlaveDiscovered = true;
        o.SlaveReported = false;
    });
    QVERIFY(w.result.ok());
    // SlaveHint is off, yet 184 is written here and 1 at 108048, because the discovery option
    // alone brings them about.
    QCOMPARE(U16At(w.after, 101629), 184);
    QCOMPARE(U8At(w.after, 146756), 76);
    // The image already has a year, 1520, so the record is kept although NowYear is 1530. A new
    // record is written only where none exists.
    QVERIFY(!ChangedWithin(w, 146757, 146804));  // the discovery record stays
    QCOMPARE(U8At(w.after, 146852), 0);
    QVERIFY(!ChangedWithin(w, 146853, 146890));
    QCOMPARE(w.after.mid(146891, 8), QByteArray(8, '\xFF'));
    QCOMPARE(U8At(w.after, 108048), 1);
}

void TestSaveImageEncode::slaveReportedFresh() {
    const QByteArray image = SaveImageBuilder().u8(146756, 12).i16(146797, 0xFFFF).u8(146852, 0);
    const Written w = WriteEdited(image, [](SaveData& d, SaveOptions& o) {
        d.FirstName = QStringLiteral("ドン・フェルナンド");
        d.FamilyName = QStringLiteral("Ai");
        d.NowYear = 1525;
        d.NowMonth = 9;
        // Only the report is asked for, but the discovery part must be filled as well, as the
        // checks on 146757 to 146804 show.
        o.SlaveReported = true;
    });
    QVERIFY(w.result.ok());
    const QByteArray nameText = ShiftJis(QStringLiteral("ドン・フェルナンド＝Ai"));
    // 18 bytes for the given name, 2 for the full-width equals sign and 2 for "Ai".
    QCOMPARE(nameText.size(), 22);
    QCOMPARE(U8At(w.after, 146756), 204);
    QCOMPARE(U8At(w.after, 146757), 1);
    QCOMPARE(w.after.mid(146758, 22), nameText);
    QCOMPARE(w.after[146758 + 22], w.before[146758 + 22]);  // no zero byte after the name text
    // 1525 is 0x05F5, stored in four bytes, then the month 9. The byte at 146802 is not written,
    // which is why it is taken from the old image.
    QCOMPARE(w.after.mid(146797, 8), QByteArray::fromHex("f505000009") + w.before.mid(146802, 1) +
                                         QByteArray::fromHex("0000"));
    QCOMPARE(w.after.mid(146852, 22), nameText);
    QCOMPARE(w.after[146852 + 22], w.before[146852 + 22]);
    QCOMPARE(w.after.mid(146891, 8), QByteArray::fromHex("ca05000008000000"));
    QCOMPARE(U8At(w.after, 108048), 1);
    QCOMPARE(U16At(w.after, 101629), 184);
}

void TestSaveImageEncode::slaveReportedAlreadyFilled_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("204 stays 204") << 204;
    // The options still read as on with this state, so they do not hang on the value 204, and the
    // encoder must not replace a state it does not know.
    QTest::newRow("an odd state stays") << 0x55;
}

// A file whose report is already filled keeps its state byte, rather than dropping to 12.
void TestSaveImageEncode::slaveReportedAlreadyFilled() {
    QFETCH(int, state);
    const QByteArray image =
        SaveImageBuilder().u8(146756, state).i16(146797, 1520).u8(146852, 0x82);
    const Written w = WriteEdited(image, [](SaveData&, SaveOptions& o) {
        // Confirms that the image itself turned both options on, as nothing here sets them;
        // otherwise the test would pass through another path.
        QVERIFY(o.SlaveReported);
        QVERIFY(o.SlaveDiscovered);
    });
    QVERIFY(w.result.ok());
    QCOMPARE(U8At(w.after, 146756), state);
    QVERIFY(!ChangedWithin(w, 146757, 146804));
    QVERIFY(!ChangedWithin(w, 146852, 146898));
    QCOMPARE(U8At(w.after, 108048), 1);
}

// The two values lie 26 bytes apart, at the same place in neighbouring candidate records: 78004 +
// 82 * 26 + 20 = 80156. Both states of the option write a town, so neither 0x1111 nor 0x2222
// survives.
void TestSaveImageEncode::tavernFix_data() {
    QTest::addColumn<bool>("fix");
    QTest::addColumn<int>("town");
    QTest::newRow("fixed") << true << 120;
    QTest::newRow("not fixed") << false << 123;
}

void TestSaveImageEncode::tavernFix() {
    QFETCH(bool, fix);
    QFETCH(int, town);
    const Written w = WriteEdited(SaveImageBuilder().i16(80156, 0x1111).i16(80182, 0x2222),
                                  [&](SaveData&, SaveOptions& o) { o.TavernFix = fix; });
    QCOMPARE(U16At(w.after, 80156), town);
    QCOMPARE(U16At(w.after, 80182), town);
}

void TestSaveImageEncode::sponsors_data() {
    QTest::addColumn<SponsorTreatment>("treatment");
    QTest::addColumn<int>("intimacy");      // i16 at record offset 0; -1: untouched
    QTest::addColumn<int>("acquaintance");  // i16 at record offset 9; -1: untouched
    QTest::newRow("none") << SponsorTreatment::None << -1 << -1;
    QTest::newRow("not acquainted") << SponsorTreatment::NotAcquainted << 0 << 128;
    QTest::newRow("acquainted") << SponsorTreatment::Acquainted << -1 << 0;
    QTest::newRow("max intimacy") << SponsorTreatment::MaxIntimacy << 100 << 0;
}

void TestSaveImageEncode::sponsors() {
    QFETCH(SponsorTreatment, treatment);
    QFETCH(int, intimacy);
    QFETCH(int, acquaintance);
    const Written w = WriteEdited(
        SaveImageBuilder(), [&](SaveData&, SaveOptions& o) { o.SponsorTreatment = treatment; });
    QVERIFY(w.result.ok());
    // Covers the 81 sponsor records in full. The two fields and the two stretches of 7 and 17
    // bytes add up to 28 bytes, so a stray write anywhere in a record is noticed.
    for (int i = 0; i < 81; ++i) {
        const int s = SaveImageBuilder::SponsorRecord(i);
        if (intimacy < 0)
            QCOMPARE(w.after.mid(s, 2), w.before.mid(s, 2));
        else
            QCOMPARE(U16At(w.after, s), intimacy);
        if (acquaintance < 0)
            QCOMPARE(w.after.mid(s + 9, 2), w.before.mid(s + 9, 2));
        else
            QCOMPARE(U16At(w.after, s + 9), acquaintance);
        QCOMPARE(w.after.mid(s + 2, 7), w.before.mid(s + 2, 7));
        QCOMPARE(w.after.mid(s + 11, 17), w.before.mid(s + 11, 17));
    }
}

// No application object is created, as encoding needs none. The .moc include after it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(TestSaveImageEncode)
#include "tst_save_image_encode.moc"
