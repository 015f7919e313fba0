// The rows of the changes view against what a write really stores: random saves and random
// edits, then an actual WriteSaveData into a file, read back and compared field by field with
// the file as it was; and a few plain cases written out by hand.
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "core/codelists/CodeList.h"
#include "core/fields/FieldCaptions.h"
#include "core/fields/WindowCaptions.h"
#include "core/fields/WriteChanges.h"
#include "core/savedata/SaveFile.h"
#include "support/SaveImageBuilder.h"

namespace {

// "path | caption | control | file value | written value", one line a row, for comparisons
// that show the rows that differ.
QStringList RowLines(const std::vector<ChangeRow>& rows) {
    QStringList lines;
    for (const ChangeRow& row : rows)
        lines.append(
            QStringList{row.field.path(), row.caption, row.control, row.fileValue, row.writtenValue}
                .join(QStringLiteral(" | ")));
    return lines;
}

// Joins its parts in the same order and with the same separator as RowLines. The two must stay
// alike, or no expected line would match a real one.
QString RowLine(const QString& path, const QString& caption, const QString& control,
                const QString& fileValue, const QString& writtenValue) {
    return QStringList{path, caption, control, fileValue, writtenValue}.join(QStringLiteral(" | "));
}

// Characters of each Shift-JIS width, code page 932 extras among them.
QString RandomName(QRandomGenerator& random, int maxBytes) {
    // Half-width katakana take one byte each in code page 932, and so does the voiced mark, which
    // is a character of its own here.
    static const QString oneByte = QStringLiteral("AZaz09 -.'ｱｶﾞｰ");
    static const QString twoBytes = QStringLiteral("アイウエオ・ーン漢字航海髙①～ＡＺ");
    // The length is drawn from 0 to maxBytes, both included, so empty names occur too.
    const int wanted = random.bounded(maxBytes + 1);
    QString name;
    int bytes = 0;
    while (true) {
        const bool wide = random.bounded(2) == 1;
        const QString& from = wide ? twoBytes : oneByte;
        // The check comes before the append, so a name does not exceed the wanted length. With 3
        // wanted and 2 used, drawing a wide character stops at 2 bytes.
        if (bytes + (wide ? 2 : 1) > wanted) break;
        name += from[random.bounded(from.size())];
        bytes += wide ? 2 : 1;
    }
    return name;
}

// Both ends are included: bounded() excludes its upper limit, hence the + 1. In(r, 1, 12) can give
// 1 as well as 12. low must not be greater than high.
int In(QRandomGenerator& random, int low, int high) { return low + random.bounded(high - low + 1); }

// One edit of the kind a user makes in the window, with values both within and beyond the
// lists and limits.
using Edit = std::function<void(QRandomGenerator&, SaveData&, SaveOptions&)>;

// The list is built once and picked from by index. Adding, removing or moving an entry changes
// which edits every seed produces, so a failing seed then no longer repeats the same case.
const std::vector<Edit>& Edits() {
    static const std::vector<Edit> edits = {
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            // The whole byte range is used, not just the 0 to 100 of the Normal edit mode.
            d.Ability[r.bounded(AbilityCount)] = quint8(In(r, 0, 255));
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            d.HitPoints = qint16(In(r, 0, 9999));
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) { d.Fame = In(r, 0, 99999); },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) { d.Money = In(r, 0, 9999999); },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) { d.Debt = In(r, 0, 1000000); },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) { d.Job = quint8(In(r, 0, 25)); },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) { d.BloodType = quint8(In(r, 0, 3)); },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            d.Nationality = quint8(In(r, 0, 77));
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            d.Skill[r.bounded(SkillCount)] = quint8(In(r, 0, 3));
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            d.Language[r.bounded(LanguageCount)] = quint8(In(r, 0, 3));
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            // One time in four the field gets the marker for no spouse, which a plain draw from 0
            // to 126 would not give.
            d.Spouse = r.bounded(4) == 0 ? SpouseNone : quint8(In(r, 0, 126));
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            d.Subordinate[r.bounded(SubordinateCount)] =
                r.bounded(4) == 0 ? SubordinateNone : In(r, 0, 275);
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            d.Item[r.bounded(ItemCount)] = r.bounded(4) == 0 ? ItemNone : In(r, 0, 284);
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) { d.FirstName = RandomName(r, 18); },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) { d.FamilyName = RandomName(r, 18); },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) { d.FaceGraphic = In(r, 0, 413); },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            // The day is drawn without regard to the month, so dates such as 30 February occur and
            // must be stored and shown like others.
            d.NowYear = qint16(In(r, 1480, 1600));
            d.NowMonth = quint8(In(r, 1, 12));
            d.NowDay = quint8(In(r, 1, 31));
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            d.BirthYear = qint16(In(r, 1450, 1560));
            d.BirthMonth = quint8(In(r, 1, 12));
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            // Clearing a hull takes the ship out of its slot. Later ships then move up in the
            // write, so this one edit can change many fields; shipsMoveUp traces a small case.
            d.Ships[r.bounded(ShipSlotCount)].Hull =
                r.bounded(3) == 0 ? HullNone : quint8(In(r, 0, 7));
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            d.Ships[r.bounded(ShipSlotCount)].Name = RandomName(r, 40);
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            ShipSlot& ship = d.Ships[r.bounded(ShipSlotCount)];
            ship.Sailors = quint8(In(r, 0, 255));
            ship.Speed = quint8(In(r, 0, 255));
            ship.MaxWeight = In(r, 0, 65535);
            ship.DurabilityMax = quint8(In(r, 0, 255));
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            ShipSlot& ship = d.Ships[r.bounded(ShipSlotCount)];
            ship.CannonType = r.bounded(3) == 0 ? CannonTypeNone : quint8(In(r, 0, 3));
            // Both counts get the same number, so this edit does not produce more cannons than the
            // ship's maximum.
            ship.Cannons = ship.CannonsMax = quint8(In(r, 0, 60));
        },
        [](QRandomGenerator& r, SaveData& d, SaveOptions&) {
            ShipSlot& ship = d.Ships[r.bounded(ShipSlotCount)];
            ship.Figurehead = r.bounded(3) == 0 ? FigureheadNone : quint8(In(r, 0, 35));
            // The code is taken from the list by position, so it is one that the mast list names,
            // whatever numbers the codes have.
            ship.Mast = quint8(MastList().codes.value(r.bounded(MastList().codes.size())));
        },
        // The window stores the marker of the chosen edition.
        [](QRandomGenerator& r, SaveData& d, SaveOptions& o) {
            o.Edition = r.bounded(2) ? Edition::InitialLot : Edition::PatchBudget;
            d.VersionMark =
                o.Edition == Edition::InitialLot ? VersionMarkInitialLot : VersionMarkPatchBudget;
        },
        [](QRandomGenerator& r, SaveData&, SaveOptions& o) {
            // The cast relies on 0 to 3 being the numbers of the treatments; a further treatment
            // needs a higher bound to be drawn.
            o.SponsorTreatment = static_cast<SponsorTreatment>(r.bounded(4));
        },
        [](QRandomGenerator& r, SaveData&, SaveOptions& o) {
            // The three options are drawn independently, so all eight combinations reach the
            // write, even those that may read back differently.
            o.SlaveHint = r.bounded(2);
            o.SlaveDiscovered = r.bounded(2);
            o.SlaveReported = r.bounded(2);
        },
        [](QRandomGenerator&, SaveData&, SaveOptions& o) { o.TavernFix = !o.TavernFix; },
    };
    return edits;
}

void RandomEdits(QRandomGenerator& random, SaveData& d, SaveOptions& o) {
    // From 0 to 12 edits are made. With none, the rows show only what the write stores by itself;
    // with several, a later edit can overwrite an earlier one.
    const int count = random.bounded(13);
    for (int i = 0; i < count; ++i) Edits()[random.bounded(int(Edits().size()))](random, d, o);
}

}  // namespace

class TestWriteChanges : public QObject {
    Q_OBJECT

private slots:
    void init();
    void rowsAreWhatTheWriteStores_data();
    void rowsAreWhatTheWriteStores();
    void unchangedValuesGiveNoRows_data();
    void unchangedValuesGiveNoRows();
    void plainEdits();
    void shipsMoveUp();
    void whatAWriteStoresUnasked();
    void codesWithoutEntry();
    void refusedName();
    void everyFieldHasACaptionOfItsOwn();

private:
    // The builder's save in a file, as read back after one write of its own values, so that only
    // the edits of a test make rows.
    ReadResult settledSave(const SaveImageBuilder& builder = SaveImageBuilder());

    // The directory and the file in it are deleted with this object, so path_ is usable only while
    // dir_ holds the same directory.
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};

// Qt Test calls this before each test function and again for each data row. Replacing dir_ removes
// the previous directory, so no row sees a file left by another.
void TestWriteChanges::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    path_ = dir_->filePath(QStringLiteral("SAVEDATA.CDS"));
}

// Writes the image, reads it, writes the same values back and reads again. The middle write
// matters because a first write can store values nobody edited. QVERIFY returns without a value
// and cannot be used in this function, so a failed step gives an empty result and the callers
// check ok().
ReadResult TestWriteChanges::settledSave(const SaveImageBuilder& builder) {
    if (!builder.writeTo(path_)) return {};
    const ReadResult first = ReadSaveData(path_);
    if (!first.ok() || !WriteSaveData(path_, first.data, first.options).ok()) return {};
    return ReadSaveData(path_);
}

void TestWriteChanges::rowsAreWhatTheWriteStores_data() {
    QTest::addColumn<quint32>("seed");
    // Each seed is a row with a name of its own, such as "seed 17", so a failing one can be run
    // alone.
    for (quint32 seed = 1; seed <= 200; ++seed) QTest::addRow("seed %u", seed) << seed;
}

void TestWriteChanges::rowsAreWhatTheWriteStores() {
    QFETCH(quint32, seed);
    QVERIFY(SaveImageBuilder::Random(seed).writeTo(path_));
    const ReadResult before = ReadSaveData(path_);
    QVERIFY2(before.ok(), qPrintable(before.message()));
    // The edits are derived from the seed as well, so each row repeats the same save and the same
    // edits on every run.
    QRandomGenerator random(seed * 7919u);
    SaveData data = before.data;
    SaveOptions options = before.options;
    RandomEdits(random, data, options);

    // The prediction gets the image as it was read, and the same data and options that are then
    // really written.
    const WriteChanges changes = ChangesOfWrite(before.image, data, options);
    // The random names use only characters with a code page 932 form and stay within their byte
    // limits, so a refused save is a failure here.
    QVERIFY2(changes.result.ok(), qPrintable(changes.result.message()));

    const SaveResult written = WriteSaveData(path_, data, options);
    QVERIFY2(written.ok(), qPrintable(written.message()));
    const ReadResult after = ReadSaveData(path_);
    QVERIFY(after.ok());
    // Both sides are values as read from the file, not the edited data. An edit that the write
    // drops must therefore give no row, and a value that it stores by itself must give one.
    const std::vector<SaveFieldDifference> stored =
        DiffSaves({before.data, before.options}, {after.data, after.options});
    // The lists are compared as a whole, so the order of the rows counts as well as their content.
    QCOMPARE(RowLines(changes.rows), RowLines(ChangeRows(stored)));

    for (const ChangeRow& row : changes.rows) {
        // Two different values must also look different. A text that hides the difference, such as
        // one fallback label for two unknown codes, fails here.
        QVERIFY2(row.fileValue != row.writtenValue, qPrintable(row.caption));
        QVERIFY(!row.caption.isEmpty());
    }
}

void TestWriteChanges::unchangedValuesGiveNoRows_data() { rowsAreWhatTheWriteStores_data(); }

// Once written, a file holds what a write stores: writing what was read from it changes nothing.
void TestWriteChanges::unchangedValuesGiveNoRows() {
    QFETCH(quint32, seed);
    // A fresh random save would not do: its first write may store a marker or a state by itself
    // and so give rows.
    const ReadResult read = settledSave(SaveImageBuilder::Random(seed));
    QVERIFY(read.ok());
    const WriteChanges changes = ChangesOfWrite(read.image, read.data, read.options);
    QVERIFY(changes.result.ok());
    QCOMPARE(RowLines(changes.rows), QStringList());
}

void TestWriteChanges::plainEdits() {
    const ReadResult read = settledSave();
    QVERIFY(read.ok());
    SaveData d = read.data;
    SaveOptions o = read.options;
    // A precondition: if the option were already set, setting it below would change nothing and
    // its three rows would be missing.
    QCOMPARE(o.TavernFix, false);
    d.Money = 12345;
    d.Ships[0].Hull = 6;
    d.Skill[0] = 3;
    d.FirstName = QStringLiteral("ルイ");
    d.Subordinate[1] = 5;
    o.TavernFix = true;

    const WriteChanges changes = ChangesOfWrite(read.image, d, o);
    QVERIFY(changes.result.ok());
    // The builder's skill level has no entry in the list, so its digits are expected, filled with
    // zeros to three places: 7 would give "007： ？".
    const QString skillBefore =
        QStringLiteral("%1： ？").arg(read.data.Skill[0], 3, 10, QLatin1Char('0'));
    // Six edits give eight rows, because the tavern option also changes the two barmaid towns. The
    // rows follow the order of the fields, not of the edits: the skill comes first although the
    // money was set first.
    QCOMPARE(RowLines(changes.rows),
             QStringList({
                 RowLine("SaveData.Skill[0]", "スキル / 技術 / 航海術", "cmbSkill1(0)", skillBefore,
                         "Lv３"),
                 RowLine("SaveData.FirstName", "ﾌﾟﾚｲﾔｰ / プレイヤー情報１ / 名", "txtFirst_Name",
                         "Joao", "ルイ"),
                 RowLine("SaveData.Money", "ﾌﾟﾚｲﾔｰ / プレイヤー情報２ / 所持金", "uctMoney(0)",
                         QString::number(read.data.Money), "12345"),
                 RowLine("SaveData.Subordinate[1]", "その他 / 部下情報 / 航海士", "cmbBuka(1)",
                         "---： なし", CodeText(PersonList(), 5)),
                 RowLine("SaveData.Ships[0].Hull", "船舶情報１ / １隻目 / 船体", "cmbShipkb(0)",
                         "02： 大型キャラヴェル", "06： ガレオン"),
                 RowLine("SaveData.BarmaidTown[0]",
                         "その他 / 酒場女バグ救済 / 酒場女の町1（画面にない値）", "",
                         "123（メッカ）", "120（イェルサレム）"),
                 RowLine("SaveData.BarmaidTown[1]",
                         "その他 / 酒場女バグ救済 / 酒場女の町2（画面にない値）", "",
                         "123（メッカ）", "120（イェルサレム）"),
                 RowLine("SaveOptions.TavernFix",
                         "その他 / 酒場女バグ救済 / "
                         "メッカの酒場女をイェルサレムに設定する（メッカには酒場がないため）",
                         "ckSakaba", "チェックなし", "チェックあり"),
             }));

    // Values put back as they were leave no row.
    d.Money = read.data.Money;
    d.FirstName = read.data.FirstName;
    // Eight rows less the two for money and first name. The rows are worked out anew from the
    // image on each call, so nothing remains of the earlier result.
    QCOMPARE(ChangesOfWrite(read.image, d, o).rows.size(), std::size_t(6));
}

// Removing the first of two ships moves the second up a slot and makes it the flagship.
void TestWriteChanges::shipsMoveUp() {
    // The two numbers are the ships' record numbers: slot 0 holds record 0 and slot 1 holds record
    // 1.
    const ReadResult read = settledSave(SaveImageBuilder().fleet({0, 1}));
    QVERIFY(read.ok());
    QCOMPARE(read.data.Flagship, 0);
    SaveData d = read.data;
    // Only the hull is cleared; the other values of the slot are left for the write to replace.
    d.Ships[0].Hull = HullNone;
    const WriteChanges changes = ChangesOfWrite(read.image, d, read.options);
    QVERIFY(changes.result.ok());
    const QStringList lines = RowLines(changes.rows);
    // Slot 0 now shows the second ship's record, name and hull, and slot 1 is empty. The flagship
    // is kept as a record number, so it goes from 0 to 1. Only some rows are listed, since the
    // move can change further fields of both slots.
    for (const QString& expected : {
             RowLine("SaveData.Flagship", "船舶情報１ / 旗艦のレコード番号（画面にない値）", "",
                     "0", "1"),
             RowLine("SaveData.Ships[0].RecordIndex",
                     "船舶情報１ / １隻目 / 船のレコード番号（画面にない値）", "", "0", "1"),
             RowLine("SaveData.Ships[0].Name", "船舶情報１ / １隻目 / 船名", "txtShipName(0)",
                     "Ares", "Ship 1"),
             RowLine("SaveData.Ships[0].Hull", "船舶情報１ / １隻目 / 船体", "cmbShipkb(0)",
                     "02： 大型キャラヴェル", "01： キャラヴェル"),
             RowLine("SaveData.Ships[1].Occupied", "船舶情報１ / ２隻目 / 船の有無（画面にない値）",
                     "", "あり", "なし"),
             RowLine("SaveData.Ships[1].Hull", "船舶情報１ / ２隻目 / 船体", "cmbShipkb(1)",
                     "01： キャラヴェル", "255： なし"),
         })
        QVERIFY2(lines.contains(expected), qPrintable(expected + "\n" + lines.join('\n')));
    // Slot 0 still holds a ship, and no other slot changes.
    for (const ChangeRow& row : changes.rows) {
        QVERIFY(row.field.path() != QLatin1String("SaveData.Ships[0].Occupied"));
        // Fields that belong to no ship have -1 here; the others must be of slot 0 or 1.
        QVERIFY(row.field.ship == -1 || row.field.ship <= 1);
    }
}

// On a file the editor has not written yet, a write stores the edition's marker and the slave
// state of the options, although no value was edited; the rows show that, and what it means.
void TestWriteChanges::whatAWriteStoresUnasked() {
    // settledSave() cannot be used here, because its own write would already have stored the
    // marker and the state. Both start from 0 in the expected rows.
    QVERIFY(SaveImageBuilder().u8(17, 0).u8(146756, 0).writeTo(path_));
    const ReadResult read = ReadSaveData(path_);
    QVERIFY(read.ok());
    // The window gathers the marker from the edition's option buttons.
    SaveData gathered = read.data;
    gathered.VersionMark = VersionMarkPatchBudget;
    const WriteChanges changes = ChangesOfWrite(read.image, gathered, read.options);
    QVERIFY(changes.result.ok());
    // Marker 0 and marker 57 stand for the same edition, so the marker gets a row but
    // SaveOptions.Edition does not.
    QCOMPARE(RowLines(changes.rows),
             QStringList({
                 RowLine("SaveData.VersionMark",
                         "ﾌﾟﾚｲﾔｰ / セーブデータVersion / 版の識別値（画面にない値）", "",
                         "0（パッチ版・廉価版）", "57（パッチ版・廉価版）"),
                 RowLine("SaveData.SlaveState",
                         "その他 / 廉価版　救済措置 / 奴隷の状態（画面にない値）", "", "0", "12"),
                 // State 12 reads back as the hint option set.
                 RowLine("SaveOptions.SlaveHint",
                         "その他 / 廉価版　救済措置 / 奴隷のヒントを図書館で閲覧可能にする。",
                         "ckSlave(0)", "チェックなし", "チェックあり"),
             }));

    // Choosing the other edition shows both the marker and the option.
    SaveData d = read.data;
    SaveOptions o = read.options;
    d.VersionMark = VersionMarkInitialLot;
    o.Edition = Edition::InitialLot;
    const QStringList lines = RowLines(ChangesOfWrite(read.image, d, o).rows);
    // Single rows are looked for, not the whole list, because the rows for the slave state can
    // come along as in the first part.
    QVERIFY(lines.contains(RowLine("SaveData.VersionMark",
                                   "ﾌﾟﾚｲﾔｰ / セーブデータVersion / 版の識別値（画面にない値）", "",
                                   "0（パッチ版・廉価版）", "56（初期ロット版）")));
    QVERIFY(lines.contains(RowLine("SaveOptions.Edition", "ﾌﾟﾚｲﾔｰ / セーブデータVersion",
                                   "optVersion(0)", "パッチ版・廉価版", "初期ロット版")));
}

// A code its list does not name shows its own digits, not the list's fallback, so the row does
// not show the same text twice.
void TestWriteChanges::codesWithoutEntry() {
    // The job and the spouse get codes that their lists do not name. Both must survive the write
    // in settledSave(), or the old values in the rows would be different ones.
    const ReadResult read = settledSave(SaveImageBuilder().u8(143, 22).u8(173, 200));
    QVERIFY(read.ok());
    SaveData d = read.data;
    d.Job = 0;
    d.Spouse = SpouseNone;
    const WriteChanges changes = ChangesOfWrite(read.image, d, read.options);
    QCOMPARE(RowLines(changes.rows),
             QStringList({
                 RowLine("SaveData.Job", "ﾌﾟﾚｲﾔｰ / プレイヤー情報１ / 職業", "cmbSyoku", "22： ？",
                         "00： 探検家"),
                 RowLine("SaveData.Spouse", "ﾌﾟﾚｲﾔｰ / プレイヤー情報１ / 配偶者", "cmbWife",
                         "200： ？", "255： 独身"),
             }));
}

void TestWriteChanges::refusedName() {
    const ReadResult read = settledSave();
    QVERIFY(read.ok());
    SaveData d = read.data;
    // A valid edit beside the bad name: it must give no row either, since a refused write stores
    // nothing at all.
    d.Money += 1;
    d.FamilyName = QStringLiteral("Faria\U0001F600");  // no code page 932 form
    const WriteChanges changes = ChangesOfWrite(read.image, d, read.options);
    QCOMPARE(changes.result.status, SaveStatus::NameNotEncodable);
    // The detail names the field that was refused, which tells the family name apart from the
    // other names of a save.
    QCOMPARE(changes.result.detail, QStringLiteral("FamilyName"));
    QVERIFY(changes.rows.empty());
}

// Each field has a caption no other field has, under a tab of the window; a field a control
// shows names a control no other field names.
void TestWriteChanges::everyFieldHasACaptionOfItsOwn() {
    QStringList tabs;
    for (int tab = 0; tab < WindowTabCount; ++tab) tabs.append(WindowTabCaption(tab));
    QSet<QString> captions, controls;
    int hidden = 0;
    // Only the keys of the fields are used below, not their values, so one decoded save is enough.
    const std::vector<SaveField> fields = SaveFields(DecodeSaveImage(SaveImageBuilder()));
    for (const SaveField& field : fields) {
        const FieldPlace place = PlaceOfField(field.key);
        const QString path = field.key.path();
        QVERIFY2(!captions.contains(place.caption), qPrintable(path));
        captions.insert(place.caption);
        // The part of the caption before the first separator must be the exact caption of a tab.
        const QString tab = place.caption.section(CaptionSeparator.toString(), 0, 0);
        QVERIFY2(tabs.contains(tab), qPrintable(path + ": " + place.caption));
        // A caption must be text for the user, not the path of the field in the code.
        QVERIFY2(!place.caption.contains(QLatin1String("SaveData")), qPrintable(path));
        // A field without a control must say so at the end of its caption. It also has to leave
        // the loop here: the second such field would otherwise fail the check for repeated
        // controls, as both names are empty.
        if (place.control.isEmpty()) {
            ++hidden;
            QVERIFY2(place.caption.endsWith(HiddenFieldMark), qPrintable(path));
            continue;
        }
        // The reverse rule: a field with a control must not be marked as hidden.
        QVERIFY2(!place.caption.contains(HiddenFieldMark), qPrintable(path));
        QVERIFY2(!controls.contains(place.control), qPrintable(path));
        controls.insert(place.control);
    }
    // Shown: the 19 single values of the player, the arrays of the player, 14 values a ship, and
    // the 6 options.
    QCOMPARE(controls.size(), qsizetype(19 + AbilityCount + SkillCount + LanguageCount +
                                        SubordinateCount + ItemCount + 8 * 14 + 6));
    QCOMPARE(hidden, int(fields.size()) - int(controls.size()));
}

QTEST_GUILESS_MAIN(TestWriteChanges)
#include "tst_write_changes.moc"
