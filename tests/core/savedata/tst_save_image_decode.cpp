/*
 * Builds save images byte by byte and checks what CheckSaveImage and DecodeSaveImage make of them.
 * The offsets are written as plain numbers, so these tests pin the layout independently of the
 * decoder's own constants. Functions ending in _data fill a table for the test of the same name,
 * whose QFETCH names and types must match the columns. Checking and decoding are separate steps:
 * an image that fails the check still decodes, and the last test relies on that.
 */
#include <QTest>

#include "core/savedata/SaveImage.h"
#include "support/SaveImageBuilder.h"

// Decoding a save image: every field at its place, the slot binding, the derived options.
class TestSaveImageDecode : public QObject {
    Q_OBJECT

private slots:
    void validity_data();
    void validity();
    void playerBlock();
    void signedWideFields();
    void slotBinding_data();
    void slotBinding();
    void shipRecord();
    void names_data();
    void names();
    void subordinates_data();
    void subordinates();
    void items_data();
    void items();
    void edition_data();
    void edition();
    void sponsorTreatment_data();
    void sponsorTreatment();
    void slaveOptions_data();
    void slaveOptions();
    void tavernFix_data();
    void tavernFix();
    void invalidImageStillDecodes();
};

// An image can have several faults but gets one status. The combined rows fix the order: too short
// comes before year 0, and so does a bad record index.
void TestSaveImageDecode::validity_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<SaveStatus>("status");
    QTest::newRow("plain save") << SaveImageBuilder().image() << SaveStatus::Ok;
    QTest::newRow("year bytes 0, 0") << SaveImageBuilder().year(0).image() << SaveStatus::YearZero;
    QTest::newRow("year -1") << SaveImageBuilder().year(-1).image() << SaveStatus::Ok;
    // 256 is 0x0100, whose low byte is 0. The year counts as zero only if both bytes are, so
    // looking at the low byte alone would refuse this save.
    QTest::newRow("year 256 (low byte 0)")
        << SaveImageBuilder().year(256).image() << SaveStatus::Ok;
    QTest::newRow("one byte short")
        << SaveImageBuilder().resize(146898).image() << SaveStatus::TooShort;
    // The year is set before the image is cut, so both faults are really there.
    QTest::newRow("short and year 0")
        << SaveImageBuilder().year(0).resize(1000).image() << SaveStatus::TooShort;
    QTest::newRow("empty file") << QByteArray() << SaveStatus::TooShort;
    QTest::newRow("longer than needed")
        << SaveImageBuilder().resize(200000).image() << SaveStatus::Ok;
    QTest::newRow("record index 31") << SaveImageBuilder().fleet({0, 31}).image() << SaveStatus::Ok;
    // The empty slot between the two ships shows that the check goes on past a 255.
    QTest::newRow("record index 32")
        << SaveImageBuilder().fleet({0, 255, 32}).image() << SaveStatus::BadRecordIndex;
    // Only 255 means an empty slot; its neighbour 254 is an index out of range.
    QTest::newRow("record index 254")
        << SaveImageBuilder().fleet({254}).image() << SaveStatus::BadRecordIndex;
    // Two slots may not share a record. The empty slot between them shows that not only
    // neighbouring slots are compared.
    QTest::newRow("record listed twice")
        << SaveImageBuilder().fleet({4, 255, 4}).image() << SaveStatus::BadRecordIndex;
    QTest::newRow("bad index and year 0")
        << SaveImageBuilder().fleet({40}).year(0).image() << SaveStatus::BadRecordIndex;
}

void TestSaveImageDecode::validity() {
    QFETCH(QByteArray, image);
    QFETCH(SaveStatus, status);
    QCOMPARE(CheckSaveImage(image), status);
}

void TestSaveImageDecode::playerBlock() {
    SaveImageBuilder builder;
    // The values differ from field to field as far as possible, so that a field read from a wrong
    // offset shows up.
    builder.u8(17, 0x38).year(1530).u8(25, 12).u8(26, 31).i16(51, 9999).u8(91, 0x77);
    // 200 to 204 do not fit a signed byte, so these also check that abilities are read as
    // unsigned.
    for (int i = 0; i < 5; ++i) builder.u8(45 + i, 200 + i);
    // Skills fill bytes 56 to 68 and languages 69 to 82, directly followed by Fame at 83. A count
    // that is off by one would read into the next field.
    for (int i = 0; i < 13; ++i) builder.u8(56 + i, i);
    for (int i = 0; i < 14; ++i) builder.u8(69 + i, 100 + i);
    builder.i32(83, 99999).i32(87, 82496).i32(133, 413);
    builder.u8(139, 3).u8(141, 2).u8(143, 6).i16(149, 1502).u8(151, 7).u8(152, 15);
    builder.i32(153, 1000000).i32(157, 123456).i32(161, 42).u8(173, 9);
    builder.u8(207, 0xAB).u8(208, 0xCD).u8(18649, 17);
    const SaveData d = DecodeSaveImage(builder).data;
    QCOMPARE(d.VersionMark, 0x38);
    QCOMPARE(d.NowYear, 1530);
    QCOMPARE(d.NowMonth, 12);
    QCOMPARE(d.NowDay, 31);
    // The outer brackets are needed: without them the macro would take the commas inside the
    // braces as separators of its arguments.
    QCOMPARE(d.Ability, (std::array<quint8, 5>{200, 201, 202, 203, 204}));
    QCOMPARE(d.HitPoints, 9999);
    for (int i = 0; i < 13; ++i) QCOMPARE(d.Skill[i], i);
    for (int i = 0; i < 14; ++i) QCOMPARE(d.Language[i], 100 + i);
    QCOMPARE(d.Fame, 99999);
    QCOMPARE(d.Notoriety, 82496);
    QCOMPARE(d.ShipTag, 0x77);
    QCOMPARE(d.FaceGraphic, 413);
    QCOMPARE(d.Nationality, 3);
    QCOMPARE(d.BloodType, 2);
    QCOMPARE(d.Job, 6);
    QCOMPARE(d.BirthYear, 1502);
    QCOMPARE(d.BirthMonth, 7);
    QCOMPARE(d.BirthDay, 15);
    QCOMPARE(d.Money, 1000000);
    QCOMPARE(d.Savings, 123456);
    QCOMPARE(d.Debt, 42);
    QCOMPARE(d.Spouse, 9);
    QCOMPARE(d.KeptBytes, (std::array<quint8, 2>{0xAB, 0xCD}));
    QCOMPARE(d.Flagship, 17);
}

// Two-byte and four-byte numbers are signed: the bits 0x8000 in HitPoints come out as -32768, and
// a year of -2 stays -2 without spilling into other fields.
void TestSaveImageDecode::signedWideFields() {
    const SaveData d =
        DecodeSaveImage(SaveImageBuilder().year(-2).i16(51, 0x8000).i32(153, -1).i32(83, INT32_MIN))
            .data;
    QCOMPARE(d.NowYear, -2);
    QCOMPARE(d.HitPoints, -32768);
    QCOMPARE(d.Money, -1);
    QCOMPARE(d.Fame, INT32_MIN);
}

// An occupied slot is bound to the record it lists. The empty slots, in slot order, get the lowest
// records that no ship uses. For 3, 255, 0 the ships take 3 and 0, so slot 1 gets 1, slot 3 gets
// 2, and slots 4 to 7 get 4 to 7. Ships in later slots count as well: slot 1 may not take record
// 0, which slot 2 lists.
void TestSaveImageDecode::slotBinding_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QList<int>>("records");
    QTest::addColumn<QList<bool>>("occupied");
    const bool T = true, F = false;
    QTest::newRow("3, 255, 0, rest empty")
        << SaveImageBuilder().fleet({3, 255, 0}).image() << QList<int>{3, 1, 0, 2, 4, 5, 6, 7}
        << QList<bool>{T, F, T, F, F, F, F, F};
    QTest::newRow("no ships") << SaveImageBuilder().fleet({}).image()
                              << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
                              << QList<bool>{F, F, F, F, F, F, F, F};
    // Records 0 to 5 are in use, so the two empty slots in front get 6 and 7.
    QTest::newRow("ships on the low records")
        << SaveImageBuilder().fleet({255, 255, 0, 1, 2, 3, 4, 5}).image()
        << QList<int>{6, 7, 0, 1, 2, 3, 4, 5} << QList<bool>{F, F, T, T, T, T, T, T};
    // Seven ships use records 0 to 6, which leaves 7 for the one empty slot.
    QTest::newRow("spares reach record 9")
        << SaveImageBuilder().fleet({255, 0, 1, 2, 3, 4, 5, 6}).image()
        << QList<int>{7, 0, 1, 2, 3, 4, 5, 6} << QList<bool>{F, T, T, T, T, T, T, T};
    // Ships on 31, 20 and 9 are out of the way, so the empty slots get 0 to 4 in order.
    QTest::newRow("high records leave the low ones spare")
        << SaveImageBuilder().fleet({31, 20, 255, 9}).image()
        << QList<int>{31, 20, 0, 9, 1, 2, 3, 4} << QList<bool>{T, T, F, T, F, F, F, F};
}

void TestSaveImageDecode::slotBinding() {
    QFETCH(QByteArray, image);
    QFETCH(QList<int>, records);
    QFETCH(QList<bool>, occupied);
    const SaveData d = DecodeSaveImage(image).data;
    for (int j = 0; j < 8; ++j) {
        QCOMPARE(d.Ships[j].RecordIndex, records[j]);
        QCOMPARE(d.Ships[j].Occupied, occupied[j]);
    }
}

void TestSaveImageDecode::shipRecord() {
    // Record 5 is bound to slot 1, so slot and record number differ and mixing them up would show.
    const int r = SaveImageBuilder::ShipRecord(5);
    SaveImageBuilder builder;
    builder.fleet({255, 5}).text(r, QStringLiteral("サンタ・マリア"));
    // The offsets are relative to the start of the record. MaxWeight and MaxCapacity are four
    // bytes wide, the other numbers set here one byte.
    builder.u8(r + 37, 3).u8(r + 45, 120).u8(r + 49, 30).u8(r + 53, 40);
    builder.i32(r + 57, 65535).i32(r + 61, 1200).u8(r + 65, 90).u8(r + 69, 99);
    builder.u8(r + 73, 20).u8(r + 77, 24).u8(r + 81, 255).u8(r + 83, 4).u8(r + 91, 2);
    // The spare record bound to the empty slot 0 is record 0: it is decoded too.
    builder.text(SaveImageBuilder::ShipRecord(0), QStringLiteral("Old")).u8(18850 + 37, 1);
    const SaveData d = DecodeSaveImage(builder).data;
    const ShipSlot& ship = d.Ships[1];
    QCOMPARE(ship.Name, QStringLiteral("サンタ・マリア"));
    QCOMPARE(ship.Hull, 3);
    QCOMPARE(ship.Sailors, 120);
    QCOMPARE(ship.Speed, 30);
    QCOMPARE(ship.SpeedMax, 40);
    QCOMPARE(ship.MaxWeight, 65535);
    QCOMPARE(ship.MaxCapacity, 1200);
    QCOMPARE(ship.Durability, 90);
    QCOMPARE(ship.DurabilityMax, 99);
    QCOMPARE(ship.Cannons, 20);
    QCOMPARE(ship.CannonsMax, 24);
    // 255 is passed on as the plain number; the decoder gives it no special meaning in this field.
    QCOMPARE(ship.CannonType, 255);
    QCOMPARE(ship.Figurehead, 4);
    QCOMPARE(ship.Mast, 2);
    QCOMPARE(d.Ships[0].Occupied, false);
    // Occupied alone tells whether a slot has a ship. Name and hull of an empty slot are whatever
    // its spare record still holds.
    QCOMPARE(d.Ships[0].Name, QStringLiteral("Old"));
    QCOMPARE(d.Ships[0].Hull, 1);
}

// A name ends at its first zero byte, or at the end of its field if there is none.
void TestSaveImageDecode::names_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("name");
    // The length 11 is given because the text contains a zero: 3 letters, the zero and 7 older
    // letters. Without it QByteArray would stop after "Ana" and the older bytes would never reach
    // the image.
    QTest::newRow("three letters, zero, older bytes")
        << QByteArray("Ana\0Gonzalo", 11) << QStringLiteral("Ana");
    QTest::newRow("empty") << QByteArray(1, '\0') << QString();
    // Nine characters of two bytes each make 18 bytes, with no zero added after them.
    QTest::newRow("nine full-width, no zero")
        << ShiftJis(QStringLiteral("ドン・フェルナンド")) << QStringLiteral("ドン・フェルナンド");
    // The characters ① and 髙 are extensions of code page 932 that standard Shift JIS does not
    // have, so a decoder for the plain standard would fail here.
    QTest::newRow("code page 932 extras")
        << QByteArray::fromHex("81608740fbfc00") << QStringLiteral("～①髙");
}

void TestSaveImageDecode::names() {
    QFETCH(QByteArray, field);
    QFETCH(QString, name);
    // The same bytes go into both name fields, at 95 and 114, so each row tests both.
    const SaveData d = DecodeSaveImage(SaveImageBuilder().bytes(95, field).bytes(114, field)).data;
    QCOMPARE(d.FirstName, name);
    QCOMPARE(d.FamilyName, name);
}

// The stored number is the person's code plus 0x1000, read as a signed 16-bit value: 0x1113 -
// 0x1000 = 0x113 = 275. Anything below 0x1000 means nobody, and that includes 0x8000 and above,
// which are negative when signed. Nobody is always decoded as 61439, or 0xEFFF, which is 0xFFFF -
// 0x1000.
void TestSaveImageDecode::subordinates_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("code");
    QTest::newRow("0x1000: person 0") << 0x1000 << 0;
    QTest::newRow("0x1113: person 275") << 0x1113 << 275;
    QTest::newRow("0x0FFF: nobody") << 0x0FFF << 61439;
    QTest::newRow("0x0000: nobody") << 0x0000 << 61439;
    QTest::newRow("0x8000: nobody") << 0x8000 << 61439;
    QTest::newRow("0xFFFF: nobody") << 0xFFFF << 61439;
    QTest::newRow("0x7FFF: highest code") << 0x7FFF << 28671;
}

void TestSaveImageDecode::subordinates() {
    QFETCH(int, stored);
    QFETCH(int, code);
    // Four numbers of two bytes start at 165, so 171 is the fourth, Subordinate[3].
    const SaveData d = DecodeSaveImage(SaveImageBuilder().i16(165, 0x1001).i16(171, stored)).data;
    QCOMPARE(d.Subordinate[0], 1);
    QCOMPARE(d.Subordinate[3], code);
}

// Unlike subordinates, items are stored without an added base: 0x011C is simply 284, and 0 is a
// real code. Numbers that are negative as signed 16-bit values all become 65535, so 0x8000 and
// 0xFFFF decode alike.
void TestSaveImageDecode::items_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("code");
    QTest::newRow("0x0000") << 0 << 0;
    QTest::newRow("0x011C: item 284") << 0x011C << 284;
    QTest::newRow("0x7FFF") << 0x7FFF << 32767;
    QTest::newRow("0x8000: nothing") << 0x8000 << 65535;
    QTest::newRow("0xFFFF: nothing") << 0xFFFF << 65535;
}

void TestSaveImageDecode::items() {
    QFETCH(int, stored);
    QFETCH(int, code);
    // Items are two bytes wide from 175 on, so the sixteenth lies at 175 + 2 * 15 = 205.
    const SaveData d = DecodeSaveImage(SaveImageBuilder().i16(175, 7).i16(205, stored)).data;
    QCOMPARE(d.Item[0], 7);
    QCOMPARE(d.Item[15], code);
}

// Of the marks tried, only 0x38 gives InitialLot; its neighbour 0x39 and both ends of the byte
// range give PatchBudget.
void TestSaveImageDecode::edition_data() {
    QTest::addColumn<int>("mark");
    QTest::addColumn<Edition>("edition");
    QTest::newRow("0x38") << 0x38 << Edition::InitialLot;
    QTest::newRow("0x39") << 0x39 << Edition::PatchBudget;
    QTest::newRow("0x00") << 0x00 << Edition::PatchBudget;
    QTest::newRow("0xFF") << 0xFF << Edition::PatchBudget;
}

void TestSaveImageDecode::edition() {
    QFETCH(int, mark);
    QFETCH(Edition, edition);
    const DecodedSave decoded = DecodeSaveImage(SaveImageBuilder().u8(17, mark));
    QCOMPARE(decoded.options.Edition, edition);
    // The raw mark is kept beside the derived edition, as several marks share one edition.
    QCOMPARE(decoded.data.VersionMark, mark);
}

// Intimacy is judged first: 100 for all sponsors gives MaxIntimacy whatever the acquaintance bytes
// hold. Otherwise acquaintance must be the same for all, 0x80 for NotAcquainted or 0 for
// Acquainted. A mixture gives None.
void TestSaveImageDecode::sponsorTreatment_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<SponsorTreatment>("treatment");
    QTest::addColumn<int>("intimacyOf80");
    QTest::addColumn<int>("acquaintanceOf80");
    // The exceptions are put in the last sponsor, so a loop that stops too early would miss them.
    // Intimacy is byte 0 of a sponsor's record, acquaintance byte 9.
    const int last = SaveImageBuilder::SponsorRecord(80);
    QTest::newRow("all 0x80 but one, intimacy mixed")
        << SaveImageBuilder().sponsorAcquaintance(0x80).u8(last + 9, 0).image()
        << SponsorTreatment::None << int(SaveImageBuilder().image()[last]) << 0;
    QTest::newRow("all 0x80")
        << SaveImageBuilder().sponsorAcquaintance(0x80).sponsorIntimacy(5).image()
        << SponsorTreatment::NotAcquainted << 5 << 0x80;
    QTest::newRow("all 0") << SaveImageBuilder().sponsorAcquaintance(0).sponsorIntimacy(99).image()
                           << SponsorTreatment::Acquainted << 99 << 0;
    QTest::newRow("all 0 and all 100")
        << SaveImageBuilder().sponsorAcquaintance(0).sponsorIntimacy(100).image()
        << SponsorTreatment::MaxIntimacy << 100 << 0;
    QTest::newRow("all 0x80 and all 100")
        << SaveImageBuilder().sponsorAcquaintance(0x80).sponsorIntimacy(100).image()
        << SponsorTreatment::MaxIntimacy << 100 << 0x80;
    // The order of the calls matters: sponsorAcquaintance sets every record, so the single 0x80
    // has to be written after it.
    QTest::newRow("all 100, acquaintance mixed")
        << SaveImageBuilder().sponsorAcquaintance(0).u8(last + 9, 0x80).sponsorIntimacy(100).image()
        << SponsorTreatment::MaxIntimacy << 100 << 0x80;
    // One 99 is enough to rule out MaxIntimacy, and the acquaintance value 7 fits neither of the
    // other treatments.
    QTest::newRow("intimacy 100 but the last")
        << SaveImageBuilder().sponsorAcquaintance(7).sponsorIntimacy(100).u8(last, 99).image()
        << SponsorTreatment::None << 99 << 7;
}

void TestSaveImageDecode::sponsorTreatment() {
    QFETCH(QByteArray, image);
    QFETCH(SponsorTreatment, treatment);
    QFETCH(int, intimacyOf80);
    QFETCH(int, acquaintanceOf80);
    const DecodedSave decoded = DecodeSaveImage(image);
    QCOMPARE(decoded.options.SponsorTreatment, treatment);
    // The first row takes its expected value from a char, which may be signed. The cast turns a
    // negative number back into the byte, for example -56 into 200.
    QCOMPARE(decoded.data.SponsorIntimacy[80], quint8(intimacyOf80));
    QCOMPARE(decoded.data.SponsorAcquaintance[80], acquaintanceOf80);
}

// In these rows the hint follows bit 0x04 of the state: set in 0x4C, 0x0C and 0xCC, clear in 0x08
// and 0x00. Discovery depends on the year alone, where 0xFFFF means not discovered and even 0
// counts as a year.
void TestSaveImageDecode::slaveOptions_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("discoveryYear");
    QTest::addColumn<int>("reportMark");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<bool>("discovered");
    QTest::addColumn<bool>("reported");
    QTest::newRow("0x4C, discovered in 1520") << 0x4C << 1520 << 0 << true << true << false;
    QTest::newRow("0x08: no hint") << 0x08 << 0xFFFF << 0 << false << false << false;
    QTest::newRow("0x0C") << 0x0C << 0xFFFF << 0 << true << false << false;
    QTest::newRow("0xCC, reported") << 0xCC << 1520 << 0x82 << true << true << true;
    QTest::newRow("year 0 counts as discovered") << 0x00 << 0 << 0 << false << true << false;
}

void TestSaveImageDecode::slaveOptions() {
    QFETCH(int, state);
    QFETCH(int, discoveryYear);
    QFETCH(int, reportMark);
    QFETCH(bool, hint);
    QFETCH(bool, discovered);
    QFETCH(bool, reported);
    const DecodedSave decoded = DecodeSaveImage(
        SaveImageBuilder().u8(146756, state).i16(146797, discoveryYear).u8(146852, reportMark));
    QCOMPARE(decoded.data.SlaveState, state);
    // The column holds 65535 as an int while the field is signed, so the cast makes it the -1 that
    // is decoded.
    QCOMPARE(decoded.data.SlaveDiscoveryYear, qint16(discoveryYear));
    QCOMPARE(decoded.data.SlaveReportMark, reportMark);
    QCOMPARE(decoded.options.SlaveHint, hint);
    QCOMPARE(decoded.options.SlaveDiscovered, discovered);
    QCOMPARE(decoded.options.SlaveReported, reported);
}

// The two rows with 123 in either place count as not fixed; pairs without it, even 5 and 9, count
// as fixed. Only the low bytes are looked at: 0x017B and 0x0178 are 123 and 120 again.
void TestSaveImageDecode::tavernFix_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("123, 120") << 123 << 120 << false;
    QTest::newRow("120, 123") << 120 << 123 << false;
    QTest::newRow("120, 120") << 120 << 120 << true;
    QTest::newRow("high byte ignored") << 0x017B << 0x0178 << false;
    QTest::newRow("5, 9") << 5 << 9 << true;
}

void TestSaveImageDecode::tavernFix() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, fixed);
    const DecodedSave decoded =
        DecodeSaveImage(SaveImageBuilder().i16(80156, first).i16(80182, second));
    QCOMPARE(decoded.options.TavernFix, fixed);
    // The town is kept as one byte, so the expected value is cut in the same way: 0x017B becomes
    // 0x7B.
    QCOMPARE(decoded.data.BarmaidTown[0], quint8(first));
    QCOMPARE(decoded.data.BarmaidTown[1], quint8(second));
}

// The window shows the edition and sponsor options of a rejected file, so they are decoded too.
void TestSaveImageDecode::invalidImageStillDecodes() {
    const DecodedSave yearZero =
        DecodeSaveImage(SaveImageBuilder().year(0).u8(17, 0x38).sponsorAcquaintance(0x80));
    QCOMPARE(yearZero.data.NowYear, 0);
    QCOMPARE(yearZero.options.Edition, Edition::InitialLot);
    QCOMPARE(yearZero.options.SponsorTreatment, SponsorTreatment::NotAcquainted);

    // Only bytes 0 to 99 remain. The mark, the year and the first name, which starts at 95 and
    // needs four letters, still lie inside. The year 1522 and the name Joao are the builder's
    // defaults.
    const DecodedSave shortImage = DecodeSaveImage(SaveImageBuilder().u8(17, 0x38).resize(100));
    QCOMPARE(shortImage.options.Edition, Edition::InitialLot);
    QCOMPARE(shortImage.data.NowYear, 1522);
    QCOMPARE(shortImage.data.FirstName, QStringLiteral("Joao"));
    // Fields past the end of a short image come out empty or 0, so decoding needs no length check
    // by the caller.
    QCOMPARE(shortImage.data.Ships[0].Name, QString());
    QCOMPARE(shortImage.data.SlaveReportMark, 0);
}

QTEST_APPLESS_MAIN(TestSaveImageDecode)
#include "tst_save_image_decode.moc"
