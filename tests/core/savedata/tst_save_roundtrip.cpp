#include <QBitArray>
#include <QRandomGenerator>
#include <QTest>

#include "core/savedata/SaveImage.h"
#include "support/SaveImageBuilder.h"
#include "support/WritableBytes.h"

// On random images with random values: a read after a write gives back every written field, and
// no byte outside the ones the writer may touch changes. The set of writable bytes is spelled out
// in support/WritableBytes from the file's description, apart from the editor's offset table, so a
// wrong entry there shows up as a changed byte or a lost value.

namespace {

struct NamePart {
    QString text;
    int bytes;
};

// Characters of each Shift-JIS width, code page 932 extras among them.
const QList<NamePart>& NameParts() {
    static const QList<NamePart> parts = [] {
        QList<NamePart> list;
        for (QChar c : QStringLiteral("AZaz09 -.'")) list.append({QString(c), 1});
        for (QChar c : QStringLiteral("ｱｶﾞｰ")) list.append({QString(c), 1});
        for (QChar c : QStringLiteral("アイウエオ・ーン漢字航海髙①～ＡＺ"))
            list.append({QString(c), 2});
        return list;
    }();
    return parts;
}

QString RandomName(QRandomGenerator& random, int maxBytes) {
    const int wanted = random.bounded(maxBytes + 1);
    QString name;
    int bytes = 0;
    while (true) {
        const NamePart& part = NameParts()[random.bounded(NameParts().size())];
        if (bytes + part.bytes > wanted) break;
        name += part.text;
        bytes += part.bytes;
    }
    return name;
}

// The longest start of name that fits 36 bytes, character by character.
QString CutShipName(const QString& name) {
    QString kept;
    int bytes = 0;
    for (QChar c : name) {
        const int width =
            (c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) ? 1 : 2;
        if (bytes + width > 36) break;
        kept += c;
        bytes += width;
    }
    return kept;
}

template <typename T>
T RandomIn(QRandomGenerator& random, qint64 low, qint64 high) {
    return static_cast<T>(low + qint64(random.bounded(quint64(high - low + 1))));
}

template <typename T, std::size_t N>
void RandomArray(QRandomGenerator& random, std::array<T, N>& values, qint64 low, qint64 high) {
    for (T& v : values) v = RandomIn<T>(random, low, high);
}

qint32 RandomI32(QRandomGenerator& random) { return static_cast<qint32>(random.generate()); }
quint8 RandomU8(QRandomGenerator& random) { return RandomIn<quint8>(random, 0, 255); }

// Every field the writer stores, at random within what it can store; the values fixed by the
// read (slot binding, flagship, kept bytes, slave marks) stay as read.
void Randomize(QRandomGenerator& random, SaveData& d, SaveOptions& o) {
    d.VersionMark = RandomU8(random);
    d.NowYear = RandomIn<qint16>(random, 1, 32767);
    d.NowMonth = RandomU8(random);
    d.NowDay = RandomU8(random);
    RandomArray(random, d.Ability, 0, 255);
    d.HitPoints = RandomIn<qint16>(random, -32768, 32767);
    RandomArray(random, d.Skill, 0, 255);
    RandomArray(random, d.Language, 0, 255);
    d.Fame = RandomI32(random);
    d.Notoriety = RandomI32(random);
    d.FirstName = RandomName(random, 18);
    d.FamilyName = RandomName(random, 18);
    d.FaceGraphic = RandomI32(random);
    d.Nationality = RandomU8(random);
    d.BloodType = RandomU8(random);
    d.Job = RandomU8(random);
    d.BirthYear = RandomIn<qint16>(random, -32768, 32767);
    d.BirthMonth = RandomU8(random);
    d.BirthDay = RandomU8(random);
    d.Money = RandomI32(random);
    d.Savings = RandomI32(random);
    d.Debt = RandomI32(random);
    for (qint32& code : d.Subordinate)
        code = random.bounded(5) == 0 ? 61439 : RandomIn<qint32>(random, 0, 28671);
    d.Spouse = RandomU8(random);
    for (qint32& code : d.Item)
        code = random.bounded(5) == 0 ? 65535 : RandomIn<qint32>(random, 0, 32767);
    for (ShipSlot& ship : d.Ships) {
        ship.Hull = random.bounded(3) == 0 ? 255 : RandomIn<quint8>(random, 0, 254);
        ship.Name = RandomName(random, 40);
        ship.Sailors = RandomU8(random);
        ship.Speed = RandomU8(random);
        ship.SpeedMax = RandomU8(random);
        ship.MaxWeight = RandomI32(random);
        ship.MaxCapacity = RandomI32(random);
        ship.Durability = RandomU8(random);
        ship.DurabilityMax = RandomU8(random);
        ship.Cannons = RandomU8(random);
        ship.CannonsMax = RandomU8(random);
        ship.CannonType = RandomU8(random);
        ship.Figurehead = RandomU8(random);
        ship.Mast = RandomU8(random);
    }
    o.Edition = random.bounded(2) ? Edition::InitialLot : Edition::PatchBudget;
    o.SponsorTreatment = static_cast<SponsorTreatment>(random.bounded(4));
    o.SlaveHint = random.bounded(2);
    o.SlaveDiscovered = random.bounded(2);
    o.SlaveReported = random.bounded(2);
    o.TavernFix = random.bounded(2);
}

int ShiftJisSize(const QString& text) { return int(ShiftJis(text).size()); }

// The stored length of each name, worked out by hand: given and family names whole, ship names
// cut to 36 bytes character by character.
QBitArray WritableBytes(int size, const SaveData& d, const SaveOptions& o) {
    return WritableBytes(size, d, o, [](const QString& text, int, bool shipName) {
        return ShiftJisSize(shipName ? CutShipName(text) : text);
    });
}

}  // namespace

class TestSaveRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void readAfterWrite_data();
    void readAfterWrite();
};

void TestSaveRoundTrip::readAfterWrite_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 300; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestSaveRoundTrip::readAfterWrite() {
    QFETCH(quint32, seed);
    const QByteArray image = SaveImageBuilder::Random(seed);
    QRandomGenerator random(seed ^ 0x5EED);
    const DecodedSave read = DecodeSaveImage(image);
    SaveData d = read.data;
    SaveOptions o = read.options;
    Randomize(random, d, o);

    QByteArray written = image;
    const SaveResult result = EncodeSaveImage(written, d, o);
    QVERIFY2(result.ok(), qPrintable(result.message()));
    QCOMPARE(written.size(), image.size());

    const QBitArray allowed = WritableBytes(image.size(), d, o);
    for (int i = 0; i < image.size(); ++i)
        if (!allowed.testBit(i) && written[i] != image[i])
            QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));

    const DecodedSave again = DecodeSaveImage(written);
    SaveData expected = d;
    // The fleet list comes back packed: the ships in slot order, then empty slots with no hull.
    int listed = 0;
    for (const ShipSlot& ship : d.Ships) {
        if (ship.Hull == 255) continue;
        ShipSlot& slot = expected.Ships[listed++];
        slot = ship;
        slot.Occupied = true;
        slot.Name = CutShipName(ship.Name);
    }
    for (int j = listed; j < 8; ++j) {
        QCOMPARE(again.data.Ships[j].Occupied, false);
        QCOMPARE(again.data.Ships[j].Hull, 255);
        expected.Ships[j] = again.data.Ships[j];
    }
    // The flagship byte is 255 for an empty fleet, else kept or moved to the first ship.
    if (listed == 0)
        QCOMPARE(again.data.Flagship, 255);
    else
        QVERIFY(again.data.Flagship == read.data.Flagship ||
                again.data.Flagship == expected.Ships[0].RecordIndex);
    expected.Flagship = again.data.Flagship;
    // Read back as the options leave them.
    const bool discovery = o.SlaveDiscovered || o.SlaveReported;
    const bool keptState = o.SlaveReported && d.SlaveReportMark != 0;
    expected.SlaveState = keptState ? d.SlaveState : !discovery ? 12 : o.SlaveReported ? 204 : 76;
    if (!discovery)
        expected.SlaveDiscoveryYear = -1;
    else if (d.SlaveDiscoveryYear == -1)
        expected.SlaveDiscoveryYear = d.NowYear;
    if (!o.SlaveReported)
        expected.SlaveReportMark = 0;
    else if (d.SlaveReportMark == 0)
        expected.SlaveReportMark = again.data.SlaveReportMark;
    expected.BarmaidTown.fill(o.TavernFix ? 120 : 123);
    if (o.SponsorTreatment == SponsorTreatment::NotAcquainted) expected.SponsorIntimacy.fill(0);
    if (o.SponsorTreatment == SponsorTreatment::MaxIntimacy) expected.SponsorIntimacy.fill(100);
    if (o.SponsorTreatment == SponsorTreatment::NotAcquainted)
        expected.SponsorAcquaintance.fill(128);
    if (o.SponsorTreatment == SponsorTreatment::Acquainted ||
        o.SponsorTreatment == SponsorTreatment::MaxIntimacy)
        expected.SponsorAcquaintance.fill(0);
    for (int j = 0; j < 8; ++j)
        QVERIFY2(again.data.Ships[j] == expected.Ships[j], qPrintable(QString::number(j)));
    QVERIFY(again.data == expected);

    QCOMPARE(again.options.Edition, EditionOfVersionMark(d.VersionMark));
    QCOMPARE(again.options.SlaveDiscovered, discovery);
    QCOMPARE(again.options.SlaveReported, o.SlaveReported);
    QCOMPARE(again.options.TavernFix, o.TavernFix);
    if (o.SponsorTreatment != SponsorTreatment::None &&
        o.SponsorTreatment != SponsorTreatment::Acquainted)
        QCOMPARE(again.options.SponsorTreatment, o.SponsorTreatment);
}

QTEST_APPLESS_MAIN(TestSaveRoundTrip)
#include "tst_save_roundtrip.moc"
