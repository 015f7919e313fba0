// The field diff: every field, alone, is found under its own path with both values; bytes the
// reader does not read make no difference; an empty slot's spare hull byte is no ship's hull.
#include <QSet>
#include <QTest>
#include <type_traits>

#include "core/savedata/SaveDataFields.h"
#include "core/savedata/SaveDiff.h"
#include "support/SaveImageBuilder.h"

namespace {

// Changes the n-th leaf field of a record (in the order SaveFields lists them), and only it.
class ChangeNthField {
public:
    // The target counts leaf fields from 0, in the order the visitor meets them.
    explicit ChangeNthField(int target) : target_(target) {}

    // Takes each field the visitor functions hand over and lets overload resolution pick the
    // change() for its type. The name, the use and the code range play no part, because a field
    // counts whatever it is used for.
    template <typename T>
    void field(const char*, T& value, FieldUse = FieldUse::Written, const CodeRange* = nullptr) {
        change(value);
    }

    // Being no template, this overload wins over the generic one for the ship array. It is needed
    // because change() has no version for a whole ShipSlot. It passes this same object on, so the
    // count runs through the fields of one ship after another.
    void field(const char*, std::array<ShipSlot, ShipSlotCount>& ships,
               FieldUse = FieldUse::Written, const CodeRange* = nullptr) {
        for (ShipSlot& ship : ships) VisitShipSlotFields(ship, *this);
    }

    // After a complete walk this is the number of leaf fields met, which everyFieldAlone compares
    // with the length of the SaveFields list.
    int seen() const { return seen_; }

private:
    // Has to be called exactly once per leaf, target or not, since the call itself does the
    // counting. With target 2 the first three calls give false, false, true and leave seen_ at 3.
    bool isTarget() { return seen_++ == target_; }

    // Each element counts as a leaf of its own, just as SaveFields gives each one its own path.
    template <typename T, std::size_t N>
    void change(std::array<T, N>& values) {
        for (T& value : values) change(value);
    }
    // bool is an integral type too, so without this overload the template below would take it, and
    // adding 1 to true and casting back gives true again.
    void change(bool& value) {
        if (isTarget()) value = !value;
    }
    // Appending changes an empty name as well as a filled one.
    void change(QString& value) {
        if (isTarget()) value += QStringLiteral("号");
    }
    void change(Edition& value) {
        if (isTarget())
            value = value == Edition::InitialLot ? Edition::PatchBudget : Edition::InitialLot;
    }
    // Changes something only if the treatment is not MaxIntimacy already, so the base save must
    // start with another one.
    void change(SponsorTreatment& value) {
        if (isTarget()) value = SponsorTreatment::MaxIntimacy;
    }
    template <typename T>
    requires std::is_integral_v<T>
    void change(T& value) {
        // The cast back lets a narrow unsigned field wrap: a quint8 of 255 becomes 0, which still
        // differs from the old value.
        if (isTarget()) value = static_cast<T>(value + 1);
    }

    int target_;
    int seen_ = 0;
};

// A save whose every slot holds a ship without a hull, so that each ship field counts as it is.
DecodedSave FullFleet() {
    // The hulls keep their default value. If a slot had a real hull, clearing Occupied would
    // report the hull as well, as emptySlotHullIsNoShip shows, and a single change would give two
    // differences.
    DecodedSave save;
    for (int j = 0; j < ShipSlotCount; ++j) {
        save.data.Ships[j].Occupied = true;
        save.data.Ships[j].RecordIndex = qint16(j);
        save.data.Ships[j].Name = QStringLiteral("Ship %1").arg(j);
    }
    save.data.FirstName = QStringLiteral("ルイ");
    return save;
}

// Keeps the order of the differences, so comparing the result with a list also checks their order.
QStringList Paths(const std::vector<SaveFieldDifference>& differences) {
    QStringList paths;
    for (const SaveFieldDifference& difference : differences) paths.append(difference.key.path());
    return paths;
}

}  // namespace

// Tests the diff from both ends: DiffSaves on decoded structs, where one field can change by
// itself, and DiffSaveImages on raw bytes, where one byte may feed several fields or none.
class TestSaveDiff : public QObject {
    Q_OBJECT

private slots:
    void fieldPaths();
    void everyFieldAlone();
    void equalSavesHaveNoDifference();
    void emptySlotHullIsNoShip();
    void imageBytes_data();
    void imageBytes();
    void differencesInRecordOrder();
};

// The paths are those of navarune-cli's messages, one per field, and no two alike.
void TestSaveDiff::fieldPaths() {
    const std::vector<SaveField> fields = SaveFields(FullFleet());
    QSet<QString> paths;
    for (const SaveField& field : fields) paths.insert(field.key.path());
    // A set drops duplicates, so the sizes agree only if each path occurs once.
    QCOMPARE(paths.size(), qsizetype(fields.size()));
    // SaveData has 35 fields, 10 of them arrays: 25 scalars, the elements of the nine arrays of
    // numbers, 8 slots of 16 ship fields; then the 6 options.
    const int arrays = AbilityCount + SkillCount + LanguageCount + SubordinateCount + ItemCount +
                       2 + 2 * SponsorCount + 2;
    // The plain 2s above are KeptBytes and BarmaidTown, and 2 * SponsorCount is acquaintance plus
    // intimacy. The ships give 8 * 16 = 128 fields. A field added to SaveData, ShipSlot or the
    // options has to be counted here too.
    QCOMPARE(int(fields.size()), (35 - 10) + arrays + ShipSlotCount * 16 + 6);
    for (const char* path :
         {"SaveData.VersionMark", "SaveData.Money", "SaveData.FirstName", "SaveData.Ability[0]",
          "SaveData.Ability[4]", "SaveData.Item[15]", "SaveData.SponsorAcquaintance[80]",
          "SaveData.BarmaidTown[1]", "SaveData.Ships[0].Occupied", "SaveData.Ships[2].Hull",
          "SaveData.Ships[7].Mast", "SaveOptions.Edition", "SaveOptions.TavernFix"})
        QVERIFY2(paths.contains(QLatin1String(path)), path);
    QCOMPARE(fields.front().key.path(), QStringLiteral("SaveData.VersionMark"));
    QCOMPARE(fields.back().key.path(), QStringLiteral("SaveOptions.TavernFix"));
}

// For each position n, changes that one field in a copy and expects exactly one difference, with
// the key and both values SaveFields gives at n.
void TestSaveDiff::everyFieldAlone() {
    const DecodedSave base = FullFleet();
    const std::vector<SaveField> fields = SaveFields(base);
    for (int n = 0; n < int(fields.size()); ++n) {
        // A fresh copy each round, so earlier changes do not add up.
        DecodedSave changed = base;
        ChangeNthField change(n);
        // Data first, then options, with one visitor: n runs on from the first walk into the
        // second, which must match the order of SaveFields.
        VisitSaveDataFields(changed.data, change);
        VisitSaveOptionsFields(changed.options, change);
        QCOMPARE(change.seen(), int(fields.size()));

        // The structs are compared as they are, so a changed data field does not bring along the
        // option that decoding would derive from it.
        const std::vector<SaveFieldDifference> differences = DiffSaves(base, changed);
        QCOMPARE(differences.size(), std::size_t(1));
        const SaveFieldDifference& difference = differences.front();
        QCOMPARE(difference.key.path(), fields[n].key.path());
        QVERIFY(difference.key == fields[n].key);
        QVERIFY(difference.before == fields[n].value);
        QVERIFY(difference.after == SaveFields(changed)[n].value);
        QVERIFY(difference.before != difference.after);
    }
}

void TestSaveDiff::equalSavesHaveNoDifference() {
    // Decoding twice on the second line also shows that one image gives the same values each time.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        const QByteArray image = SaveImageBuilder::Random(seed);
        QVERIFY(DiffSaveImages(image, image).empty());
        QVERIFY(DiffSaves(DecodeSaveImage(image), DecodeSaveImage(image)).empty());
    }
}

// Slot 1 is empty and reads record 1, whose hull byte means nothing: the window shows no ship.
void TestSaveDiff::emptySlotHullIsNoShip() {
    // With only slot 0 occupied, by record 0, the empty slot 1 is bound to the lowest free record,
    // which is 1. Byte 37 of a ship record is its hull.
    const int spareHull = SaveImageBuilder::ShipRecord(1) + 37;
    const QByteArray base = SaveImageBuilder().fleet({0}).u8(spareHull, 255);
    const QByteArray spareChanged = SaveImageBuilder().fleet({0}).u8(spareHull, 4);
    QVERIFY(DiffSaveImages(base, spareChanged).empty());

    // Slot 1 now lists record 1, the record it was bound to while empty. That is why RecordIndex
    // is not among the expected differences.
    const QByteArray occupied = SaveImageBuilder().fleet({0, 1}).u8(spareHull, 4);
    QCOMPARE(Paths(DiffSaveImages(base, occupied)),
             QStringList({"SaveData.Ships[1].Occupied", "SaveData.Ships[1].Hull"}));
    const std::vector<SaveFieldDifference> differences = DiffSaveImages(base, occupied);
    QVERIFY(differences[0].before == SaveFieldValue(false));
    QVERIFY(differences[0].after == SaveFieldValue(true));
    QVERIFY(differences[1].before == SaveFieldValue(qint64(255)));
    QVERIFY(differences[1].after == SaveFieldValue(qint64(4)));
}

// Each row changes a few bytes of the builder's default image and names the paths that must differ
// from it. The setters alter the builder they are called on, hence a copy of b per row.
void TestSaveDiff::imageBytes_data() {
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("paths");
    const SaveImageBuilder b;
    // The abilities are single bytes from offset 45, so 47 is Ability[2].
    QTest::newRow("ability") << QByteArray(SaveImageBuilder(b).u8(47, 99))
                             << QStringList{"SaveData.Ability[2]"};
    QTest::newRow("money") << QByteArray(SaveImageBuilder(b).i32(153, 123456))
                           << QStringList{"SaveData.Money"};
    QTest::newRow("given name") << QByteArray(SaveImageBuilder(b).text(95, QStringLiteral("ルイ")))
                                << QStringList{"SaveData.FirstName"};
    QTest::newRow("ship record") << QByteArray(SaveImageBuilder(b).u8(
                                        SaveImageBuilder::ShipRecord(0) + 45, 7))
                                 << QStringList{"SaveData.Ships[0].Sailors"};
    // Three paths from two numbers: TavernFix is derived from the pair, so it changes along with
    // both towns.
    QTest::newRow("tavern") << QByteArray(SaveImageBuilder(b).i16(80156, 120).i16(80182, 120))
                            << QStringList{"SaveData.BarmaidTown[0]", "SaveData.BarmaidTown[1]",
                                           "SaveOptions.TavernFix"};
    // Written only, never read: the spouse mark, the fleet marks, the second nationality.
    QTest::newRow("unread bytes") << QByteArray(
                                         SaveImageBuilder(b).u8(174, 1).u8(18650, 7).u8(18669, 9))
                                  << QStringList{};
    // The last byte of the shortest valid image belongs to no field, so changing it gives no
    // difference.
    QTest::newRow("beyond the layout")
        << QByteArray(SaveImageBuilder(b).u8(SaveImageBuilder::MinimumSize - 1, 3))
        << QStringList{};
}

void TestSaveDiff::imageBytes() {
    QFETCH(QByteArray, after);
    QFETCH(QStringList, paths);
    QCOMPARE(Paths(DiffSaveImages(SaveImageBuilder(), after)), paths);
}

// The builder calls run from the highest offset down to the lowest, the reverse of the expected
// list, so the order can come only from the field list. Byte 17 yields two entries, VersionMark at
// the front and the derived Edition at the end, since options follow all data.
void TestSaveDiff::differencesInRecordOrder() {
    const QByteArray before = SaveImageBuilder().fleet({0});
    const QByteArray after = SaveImageBuilder()
                                 .fleet({0})
                                 .u8(SaveImageBuilder::ShipRecord(0) + 91, 5)
                                 .i32(153, 77)
                                 .u8(45, 1)
                                 .u8(17, 0x38);
    const std::vector<SaveFieldDifference> differences = DiffSaveImages(before, after);
    QCOMPARE(Paths(differences),
             QStringList({"SaveData.VersionMark", "SaveData.Ability[0]", "SaveData.Money",
                          "SaveData.Ships[0].Mast", "SaveOptions.Edition"}));
    // Whole numbers are compared as qint64 whatever the width of their field, while an edition
    // keeps its enum type.
    QVERIFY(differences[2].after == SaveFieldValue(qint64(77)));
    QVERIFY(differences[4].after == SaveFieldValue(Edition::InitialLot));
}

QTEST_GUILESS_MAIN(TestSaveDiff)
#include "tst_save_diff.moc"
