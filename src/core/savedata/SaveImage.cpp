/*
 * Translates between the bytes of a save and SaveData with SaveOptions, using the offsets and
 * widths of SaveLayout. Decoding takes an image of whatever length, reads the fields, binds each
 * ship slot to a record and works out the options from the values found. Encoding changes an image
 * in place: it checks the image, the record numbers and the names first, so a refusal leaves the
 * image untouched, and then writes field by field, leaving bytes it does not address as they were.
 */
#include "core/savedata/SaveImage.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/base/Lifetimebound.h"
#include "core/savedata/SaveLayout.h"
#include "core/savedata/ShiftJisText.h"

namespace L = SaveLayout;

namespace {

// ---- Reading ---------------------------------------------------------------------------------

// Reads through the offset table. Bytes past the end of a short image read as zero.
class ImageReader {
public:
    // Only a reference is kept, so the image must outlive the reader.
    explicit ImageReader(const QByteArray& image NAVARUNE_LIFETIMEBOUND) : image_(image) {}

    quint8 byteAt(int offset) const {
        return offset < image_.size() ? static_cast<quint8>(image_[offset]) : 0;
    }

    // The value of element index of field, in a record starting at base.
    qint32 value(const L::Field& field, int index = 0, int base = 0) const {
        // Bytes are stored lowest first: 34 12 (hex) in a two-byte field gives 0x1234.
        const int at = base + field.at(index);
        quint32 bits = 0;
        for (int b = 0; b < field.width; ++b) bits |= quint32(byteAt(at + b)) << (8 * b);
        // Copies the sign bit of a narrow signed field into the upper bits. For width 2 the sign
        // bit is 0x8000 and the mask 0xFFFF0000, so 0xFFFE becomes 0xFFFFFFFE, which is -2. A
        // four-byte field needs no widening: the cast below gives its sign, whatever its kind.
        if (field.kind == L::Signed && field.width < 4) {
            const quint32 signBit = 1u << (8 * field.width - 1);
            if (bits & signBit) bits |= ~((signBit << 1) - 1);
        }
        return static_cast<qint32>(bits);
    }

    // The low byte of a field that is read as one byte but written wider.
    quint8 lowByte(const L::Field& field, int index = 0, int base = 0) const {
        // The lowest byte comes first, so the element's own address is enough. A stored 0x0164
        // reads as 0x64; the upper byte is ignored.
        return byteAt(base + field.at(index));
    }

    QString text(const L::Field& field, int base = 0) const {
        const int at = base + field.offset;
        // The slice below must start and end inside the image. A field wholly past the end is
        // empty, and one that straddles it is cut: in an image of 100 bytes, a 16-byte field at 90
        // yields 10 bytes.
        if (at >= image_.size()) return {};
        return DecodeShiftJisField(QByteArrayView(image_).sliced(
            at, std::min<qsizetype>(field.width, image_.size() - at)));
    }

    template <std::size_t N, typename T>
    void bytes(const L::Field& field, std::array<T, N>& out) const {
        static_assert(N > 0);
        // The array's size, not field.count, decides how many elements are read, so it must not be
        // larger than the field's count.
        for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<T>(value(field, int(i)));
    }

private:
    const QByteArray& image_;
};

quint8 U8(qint32 value) { return static_cast<quint8>(value); }
// Keeps the low 16 bits, so an unsigned 65535 comes out as -1.
qint16 I16(qint32 value) { return static_cast<qint16>(value); }

void DecodeShip(const ImageReader& in, ShipSlot& ship) {
    namespace R = L::ShipRecord;
    // RecordIndex must be set before this call. For a save that CheckSaveImage refuses it may lie
    // beyond the table; the reader then still stays inside the image, but the values are not a
    // ship's. Empty slots are read too, from their spare record.
    const int base = L::ShipTable.at(ship.RecordIndex);
    ship.Name = in.text(R::Name, base);
    ship.Hull = U8(in.value(R::Hull, 0, base));
    ship.Sailors = U8(in.value(R::Sailors, 0, base));
    ship.Speed = U8(in.value(R::Speed, 0, base));
    ship.SpeedMax = U8(in.value(R::SpeedMax, 0, base));
    ship.MaxWeight = in.value(R::MaxWeight, 0, base);
    ship.MaxCapacity = in.value(R::MaxCapacity, 0, base);
    ship.Durability = U8(in.value(R::Durability, 0, base));
    ship.DurabilityMax = U8(in.value(R::DurabilityMax, 0, base));
    ship.Cannons = U8(in.value(R::Cannons, 0, base));
    ship.CannonsMax = U8(in.value(R::CannonsMax, 0, base));
    ship.CannonType = U8(in.value(R::CannonType, 0, base));
    ship.Figurehead = U8(in.value(R::Figurehead, 0, base));
    ship.Mast = U8(in.value(R::Mast, 0, base));
}

// Slot j is fleet-list entry j; an empty slot is bound to the lowest of the first ten records
// that no occupied slot and no earlier empty slot holds.
void DecodeShips(const ImageReader& in, SaveData& data) {
    // Indexed by the raw list entry rather than a checked record number, because saves that
    // CheckSaveImage refuses are decoded as well; 256 places cover every value of a byte.
    std::array<bool, 256> taken{};
    for (int j = 0; j < ShipSlotCount; ++j) {
        const int entry = in.value(L::FleetList, j);
        if (entry != L::FleetListEmpty) taken[entry] = true;
    }
    // A second pass, because all listed records must be marked before a spare one is chosen;
    // otherwise an early empty slot could take a record that a later slot lists. With the entries
    // empty, 0, 1 and then only empty ones, slot 0 gets record 2 and slot 3 gets record 3.
    for (int j = 0; j < ShipSlotCount; ++j) {
        ShipSlot& ship = data.Ships[j];
        const int entry = in.value(L::FleetList, j);
        ship.Occupied = entry != L::FleetListEmpty;
        if (ship.Occupied) {
            ship.RecordIndex = I16(entry);
        } else {
            int spare = 0;
            while (taken[spare]) ++spare;  // at most 8 of the first 10 are taken
            taken[spare] = true;
            ship.RecordIndex = I16(spare);
        }
        DecodeShip(in, ship);
    }
}

SaveOptions DeriveOptions(const SaveData& data) {
    // When the sponsors differ among themselves no scan matches, and SponsorTreatment keeps the
    // value SaveOptions starts with.
    SaveOptions options;
    options.Edition = EditionOfVersionMark(data.VersionMark);
    const auto all = [](const auto& values, int wanted) {
        return std::all_of(values.begin(), values.end(), [&](auto v) { return v == wanted; });
    };
    // Later scans win over earlier ones.
    if (all(data.SponsorAcquaintance, L::SponsorRecord::NotAcquainted))
        options.SponsorTreatment = SponsorTreatment::NotAcquainted;
    if (all(data.SponsorAcquaintance, L::SponsorRecord::Acquainted))
        options.SponsorTreatment = SponsorTreatment::Acquainted;
    // Has to come last: the writer stores greatest intimacy together with acquaintance, so such a
    // save also passes the scan above and would otherwise be taken for Acquainted.
    if (all(data.SponsorIntimacy, L::SponsorRecord::IntimacyMax))
        options.SponsorTreatment = SponsorTreatment::MaxIntimacy;
    // The later states include the hint, so a save already at discovered or reported shows this
    // option set as well.
    options.SlaveHint = data.SlaveState == L::SlaveStateReported ||
                        data.SlaveState == L::SlaveStateDiscovered ||
                        data.SlaveState == L::SlaveStateHinted;
    options.SlaveDiscovered = data.SlaveDiscoveryYear != SlaveNotDiscovered;
    options.SlaveReported = data.SlaveReportMark != 0;
    // Both entries must differ from the town without a tavern, but need not be the town the writer
    // moves them to.
    options.TavernFix = data.BarmaidTown[0] != L::BarmaidTownWithoutTavern &&
                        data.BarmaidTown[1] != L::BarmaidTownWithoutTavern;
    return options;
}

// ---- Writing ---------------------------------------------------------------------------------

// Writes through the offset table into an image that CheckSaveImage has accepted.
class ImageWriter {
public:
    // The call to data() detaches the array from its shared copies, so a caller's copy of the old
    // bytes stays as it was. The pointer holds only while the image is neither resized nor
    // assigned to.
    explicit ImageWriter(QByteArray& image) : bytes_(image.data()), size_(image.size()) {}

    void value(const L::Field& field, qint64 value, int index = 0, int base = 0) {
        put(base + field.at(index), field.width, value);
    }

    // Every element of a field to one value.
    void fill(const L::Field& field, qint64 value, int base = 0) {
        // The parameter hides the method of the same name, hence the explicit this.
        for (int i = 0; i < field.count; ++i) this->value(field, value, i, base);
    }

    void bytes(int at, const QByteArray& text) {
        Q_ASSERT(at >= 0 && at + text.size() <= size_);
        // Adds no zero byte and is bounded only by the assertion, so lengths have to be settled
        // before the call.
        std::copy(text.begin(), text.end(), bytes_ + at);
    }

    // The text's bytes at the field's start and one zero byte directly after them.
    void text(const L::Field& field, const QByteArray& text, int base = 0) {
        bytes(base + field.offset, text);
        // Bytes behind the zero keep their old content; StoredTextBytes stops at the zero and does
        // not see them.
        put(base + field.offset + int(text.size()), 1, 0);
    }

private:
    void put(int at, int width, qint64 value) {
        Q_ASSERT(at >= 0 && at + width <= size_);
        // Stores the low bytes, lowest first, and drops what does not fit: 300 in a one-byte field
        // is stored as 44, and -1 sets every byte to 255. No range is checked here, so values must
        // fit their fields beforehand.
        for (int b = 0; b < width; ++b) bytes_[at + b] = static_cast<char>(value >> (8 * b));
    }

    char* bytes_;
    qsizetype size_;
};

struct EncodedNames {
    QByteArray first;
    QByteArray family;
    std::array<QByteArray, ShipSlotCount> ships;
};

// The hull code alone decides, not Occupied: setting it to HullNone removes a ship on writing, and
// giving an empty slot a hull adds one.
bool IsOccupiedOnWrite(const ShipSlot& ship) { return ship.Hull != HullNone; }

// The bytes of the text field at offset before its first zero byte (all of them when there is
// none).
QByteArrayView StoredTextBytes(const QByteArray& image, int offset, int width) {
    // The slice needs the whole field inside the image, so CheckSaveImage must have accepted its
    // length. The result is a view into the image and has to be used or copied before the image is
    // written.
    QByteArrayView field = QByteArrayView(image).sliced(offset, width);
    if (const qsizetype end = field.indexOf('\0'); end >= 0) field = field.first(end);
    return field;
}

// The converter's stand-in for bytes of the file it could not read as code page 932.
constexpr char16_t UnreadableByteStandIn = u'\u001A';

// A name too long for its field is refused, never cut: a write that stored less than the name
// shown would report success for a name the file does not hold.
SaveResult EncodeName(QStringView name, QByteArrayView stored, const QString& field,
                      qsizetype maxBytes, QByteArray& out) {
    // A name as the file holds it goes back byte for byte: the converter reads bytes that are not
    // valid code page 932 approximately, and encoding that reading would store other bytes.
    if (name == DecodeShiftJisField(stored)) {
        // Copied, since the view points into the image that is about to be overwritten. No length
        // test is needed because these bytes came out of the field itself.
        out = stored.toByteArray();
        return {};
    }
    if (name.contains(UnreadableByteStandIn)) return {SaveStatus::NameNotEncodable, field};
    std::optional<QByteArray> bytes = EncodeShiftJis(name);
    if (!bytes) return {SaveStatus::NameNotEncodable, field};
    // The limit counts encoded bytes, not characters: five kanji take ten bytes in code page 932.
    if (bytes->size() > maxBytes) return {SaveStatus::NameTooLong, field};
    out = *bytes;
    return {};
}

// Every name the write stores, checked before any byte is written.
SaveResult EncodeNames(const QByteArray& image, const SaveData& data, EncodedNames& names) {
    // The first refusal ends the checks and is the one reported; names is then only partly filled
    // and must not be used.
    SaveResult result =
        EncodeName(data.FirstName, StoredTextBytes(image, L::FirstName.offset, L::FirstName.width),
                   QStringLiteral("FirstName"), L::FirstName.width, names.first);
    if (result.ok())
        result = EncodeName(data.FamilyName,
                            StoredTextBytes(image, L::FamilyName.offset, L::FamilyName.width),
                            QStringLiteral("FamilyName"), L::FamilyName.width, names.family);
    for (int j = 0; result.ok() && j < ShipSlotCount; ++j) {
        // A slot written as empty stores no name, so whatever its Name holds cannot stop the
        // write.
        if (!IsOccupiedOnWrite(data.Ships[j])) continue;
        // The name is compared with the text in the record it will be written to, so an unchanged
        // ship name goes back byte for byte.
        const int record = L::ShipTable.at(data.Ships[j].RecordIndex);
        result = EncodeName(
            data.Ships[j].Name,
            StoredTextBytes(image, record + L::ShipRecord::Name.offset, L::ShipRecord::Name.width),
            QStringLiteral("Ships[%1].Name").arg(j), L::ShipRecord::Name.width, names.ships[j]);
    }
    return result;
}

void EncodePlayer(ImageWriter& out, const SaveData& d, const EncodedNames& names) {
    out.value(L::VersionMark, d.VersionMark);
    out.value(L::NowYear, d.NowYear);
    out.value(L::NowMonth, d.NowMonth);
    out.value(L::NowDay, d.NowDay);
    for (int i = 0; i < AbilityCount; ++i) out.value(L::Ability, d.Ability[i], i);
    out.value(L::HitPoints, d.HitPoints);
    out.text(L::FirstName, names.first);
    out.text(L::FamilyName, names.family);
    for (int i = 0; i < SkillCount; ++i) out.value(L::Skill, d.Skill[i], i);
    for (int i = 0; i < LanguageCount; ++i) out.value(L::Language, d.Language[i], i);
    out.value(L::Fame, d.Fame);
    out.value(L::Notoriety, d.Notoriety);
    out.value(L::FaceGraphic, d.FaceGraphic);
    out.value(L::Nationality, d.Nationality);
    // The copy is not read on decoding; writing both from one value keeps them equal.
    out.value(L::NationalityCopy, d.Nationality);
    out.value(L::BloodType, d.BloodType);
    out.value(L::Job, d.Job);
    out.value(L::BirthYear, d.BirthYear);
    out.value(L::BirthMonth, d.BirthMonth);
    out.value(L::BirthDay, d.BirthDay);
    out.value(L::Money, d.Money);
    out.value(L::Savings, d.Savings);
    out.value(L::Debt, d.Debt);
    // Undoes the subtraction made on decoding. The sum is formed in qint64 so that adding the bias
    // cannot overflow.
    for (int i = 0; i < SubordinateCount; ++i)
        out.value(L::Subordinate, qint64(d.Subordinate[i]) + L::SubordinateBias, i);
    out.value(L::Spouse, d.Spouse);
    // SpouseMark is not decoded either, so it is derived from the code on each write to stay in
    // step with it.
    if (d.Spouse == SpouseNone) {
        out.value(L::SpouseMark, 255);
    } else {
        out.value(L::SpouseMark, L::SpouseMarkMarried);
        // Only codes of the spouse list have a candidate record; a stray code 127 to 254 would
        // otherwise clear a byte of the sponsor table.
        if (d.Spouse < L::SpouseCandidateFirstByte.count)
            out.value(L::SpouseCandidateFirstByte, 0, d.Spouse);
    }
    for (int i = 0; i < ItemCount; ++i) out.value(L::Item, d.Item[i], i);
    for (int i = 0; i < 2; ++i) out.value(L::KeptBytes, d.KeptBytes[i], i);
}

void EncodeOccupiedShip(ImageWriter& out, const ShipSlot& ship, quint8 shipTag,
                        const QByteArray& name, int base) {
    namespace R = L::ShipRecord;
    // The caller has already cleared the table and written the hull; this fills in the rest of the
    // record and takes back the not-in-use mark.
    out.text(R::Name, name, base);
    out.value(R::ListedMark, R::ListedMarkOccupied, 0, base);
    out.fill(R::InUsePair, 0, base);
    out.value(R::Sailors, ship.Sailors, 0, base);
    out.value(R::Speed, ship.Speed, 0, base);
    out.value(R::SpeedMax, ship.SpeedMax, 0, base);
    out.value(R::MaxWeight, ship.MaxWeight, 0, base);
    out.value(R::MaxCapacity, ship.MaxCapacity, 0, base);
    out.value(R::Durability, ship.Durability, 0, base);
    out.value(R::DurabilityMax, ship.DurabilityMax, 0, base);
    out.value(R::Cannons, ship.Cannons, 0, base);
    out.value(R::CannonsMax, ship.CannonsMax, 0, base);
    out.value(R::CannonType, ship.CannonType, 0, base);
    // The marks for cannon type and figurehead follow from the codes beside them, 255 for none and
    // 0 otherwise, so the pair cannot disagree.
    out.value(R::CannonTypeMark, ship.CannonType == CannonTypeNone ? 255 : 0, 0, base);
    out.value(R::Figurehead, ship.Figurehead, 0, base);
    out.value(R::FigureheadMark, ship.Figurehead == FigureheadNone ? 255 : 0, 0, base);
    // The tag read from the player's data goes into each ship's record; its own field is left
    // alone.
    out.value(R::ShipTagCopy, shipTag, 0, base);
    out.value(R::TagPad, 0, 0, base);
    out.value(R::Mast, ship.Mast, 0, base);
    out.value(R::InUse, 0, 0, base);
}

// The ship table is cleared, then the occupied slots are packed to the front of the fleet list.
void EncodeFleet(ImageWriter& out, const SaveData& d, const EncodedNames& names) {
    namespace R = L::ShipRecord;
    // Must run before the slots are written, since they put the hull and in-use bytes back for
    // their own records. A record that no slot is bound to stays cleared.
    for (int k = 0; k < L::ShipRecordCount; ++k) {
        out.value(R::Hull, 255, 0, L::ShipTable.at(k));
        out.value(R::InUse, 255, 0, L::ShipTable.at(k));
    }
    int listed = 0;
    int firstListedRecord = FlagshipNone;
    bool keepFlagship = d.Flagship != FlagshipNone;
    for (int j = 0; j < ShipSlotCount; ++j) {
        const ShipSlot& ship = d.Ships[j];
        const int base = L::ShipTable.at(ship.RecordIndex);
        // Written for both kinds of slot; for an empty one this is HullNone.
        out.value(R::Hull, ship.Hull, 0, base);
        if (!IsOccupiedOnWrite(ship)) {
            out.value(R::ListedMark, 0, 0, base);
            // listed never exceeds j, so this cannot wipe an entry already packed, and a later
            // ship may still take the place. With ships in slots 0 and 2 only, entry 1 is emptied
            // at j = 1 and then receives slot 2's record.
            out.value(L::FleetList, L::FleetListEmpty, j);
            out.value(L::FleetListPad, 255, j);
            // The flagship was removed from the fleet, so another ship has to take over below.
            if (ship.RecordIndex == d.Flagship) keepFlagship = false;
            out.value(R::ShipTagCopy, 255, 0, base);
            out.value(R::TagPad, 255, 0, base);
            out.value(R::InUse, 255, 0, base);
            continue;
        }
        out.value(L::FleetList, ship.RecordIndex, listed);
        out.value(L::FleetListPad, 0, listed);
        ++listed;
        if (firstListedRecord == FlagshipNone) firstListedRecord = ship.RecordIndex;
        EncodeOccupiedShip(out, ship, d.ShipTag, names.ships[j], base);
    }
    // Empties the entries behind the last ship, including places whose ship was packed further
    // forward.
    for (int j = listed; j < ShipSlotCount; ++j) {
        out.value(L::FleetList, L::FleetListEmpty, j);
        out.value(L::FleetListPad, 255, j);
    }
    if (listed == 0) {
        out.value(L::Flagship, 255);
        out.fill(L::FleetMarks, 255);
    } else {
        out.fill(L::FleetMarks, 0);
        // The flagship is a record number, so packing the list does not affect it. When it is
        // kept, the number already in the image stays; d.Flagship only serves to decide. Otherwise
        // the first listed ship becomes the flagship.
        if (!keepFlagship) out.value(L::Flagship, firstListedRecord);
    }
}

void EncodeSlaveBlock(ImageWriter& out, const SaveData& d, const SaveOptions& o,
                      const EncodedNames& names) {
    // A report implies a discovery. With SlaveReported alone on a save that has neither, the state
    // byte is written as hinted, then discovered, then reported, and the last write stands.
    const bool discoveredOrReported = o.SlaveDiscovered || o.SlaveReported;
    if (o.SlaveHint || discoveredOrReported) {
        out.value(L::SlaveContractMark, L::SlaveContractMarkValue);
        out.value(L::SlaveState, L::SlaveStateHinted);
    }
    // Erases both events. The empty reporter name puts a zero into its first byte, which is what
    // the next read takes as SlaveReportMark, so SlaveReported comes back false. The return keeps
    // the search from being marked as done.
    if (!discoveredOrReported) {
        out.value(L::SlaveState, L::SlaveStateHinted);
        out.value(L::SlaveDiscoveredFlag, 0);
        out.text(L::SlaveDiscovererName, {});
        out.fill(L::SlaveDiscoveryRecord, 255);
        out.text(L::SlaveReporterName, {});
        out.fill(L::SlaveReportRecord, 255);
        out.value(L::SlaveSearchDone, 0);
        return;
    }
    // "＝" in code page 932, held as its bytes: no conversion that could fail stands between it
    // and the file.
    static const QByteArray joiner("\x81\x81", 2);
    // Built from the bytes already encoded for the name fields, so nothing can be refused at this
    // point, when the image is partly written.
    const QByteArray nameText = names.first + joiner + names.family;
    // Only a discovery the save does not have yet is made up, with the player's name and the
    // current game date; an existing one keeps its discoverer and date.
    if (d.SlaveDiscoveryYear == SlaveNotDiscovered) {
        out.value(L::SlaveState, L::SlaveStateDiscovered);
        out.value(L::SlaveDiscoveredFlag, 1);
        out.bytes(L::SlaveDiscovererName.offset, nameText);
        out.value(L::SlaveDiscoveryYear, d.NowYear);
        out.value(L::SlaveDiscoveryZero, 0);
        out.value(L::SlaveDiscoveryMonth, d.NowMonth);
        out.value(L::SlaveDiscoveryZero2, 0);
    }
    // A zero mark means no reporter is stored yet, so an existing report is not replaced by one in
    // the player's name.
    if (o.SlaveReported && d.SlaveReportMark == 0) {
        out.value(L::SlaveState, L::SlaveStateReported);
        out.bytes(L::SlaveReporterName.offset, nameText);
        out.value(L::SlaveReportKind, L::SlaveReportKindValue);
        out.value(L::SlaveReportCount, L::SlaveReportCountValue);
        out.value(L::SlaveReportZero, 0);
        out.value(L::SlaveReportEight, L::SlaveReportEightValue);
        out.value(L::SlaveReportZero2, 0);
    } else if (!o.SlaveReported) {
        // The report is withdrawn while the discovery stays, so the state goes back to discovered.
        out.value(L::SlaveState, L::SlaveStateDiscovered);
        out.text(L::SlaveReporterName, {});
        out.fill(L::SlaveReportRecord, 255);
    } else {
        // Already reported: the state byte keeps the value it was read with instead of dropping
        // back to the hint state.
        out.value(L::SlaveState, d.SlaveState);
    }
    out.value(L::SlaveSearchDone, 1);
}

void EncodeTavernAndSponsors(ImageWriter& out, const SaveOptions& o) {
    // Without the fix every entry is set to the town without a tavern, even where only one of them
    // held it.
    out.fill(L::BarmaidTown, o.TavernFix ? L::BarmaidTownMovedTo : L::BarmaidTownWithoutTavern);
    namespace S = L::SponsorRecord;
    for (int i = 0; i < SponsorCount; ++i) {
        const int base = L::SponsorTable.at(i);
        switch (o.SponsorTreatment) {
            case SponsorTreatment::NotAcquainted:
                out.value(S::Intimacy, 0, 0, base);
                out.value(S::Acquaintance, S::NotAcquainted, 0, base);
                break;
            case SponsorTreatment::Acquainted:
                // Intimacy is left alone here, so each sponsor keeps the level the save had.
                out.value(S::Acquaintance, S::Acquainted, 0, base);
                break;
            case SponsorTreatment::MaxIntimacy:
                out.value(S::Intimacy, S::IntimacyMax, 0, base);
                out.value(S::Acquaintance, S::Acquainted, 0, base);
                break;
            case SponsorTreatment::None:
                return;  // no sponsor record is touched
        }
    }
}

}  // namespace

DecodedSave DecodeSaveImage(const QByteArray& image) {
    // Nothing is validated: an empty image decodes as if each byte were zero. Whether the result
    // may be written back is for CheckSaveImage to say.
    const ImageReader in(image);
    DecodedSave decoded;
    SaveData& d = decoded.data;
    d.VersionMark = U8(in.value(L::VersionMark));
    d.NowYear = I16(in.value(L::NowYear));
    d.NowMonth = U8(in.value(L::NowMonth));
    d.NowDay = U8(in.value(L::NowDay));
    in.bytes(L::Ability, d.Ability);
    d.HitPoints = I16(in.value(L::HitPoints));
    in.bytes(L::Skill, d.Skill);
    in.bytes(L::Language, d.Language);
    d.Fame = in.value(L::Fame);
    d.Notoriety = in.value(L::Notoriety);
    d.ShipTag = U8(in.value(L::ShipTag));
    d.FirstName = in.text(L::FirstName);
    d.FamilyName = in.text(L::FamilyName);
    d.FaceGraphic = in.value(L::FaceGraphic);
    d.Nationality = U8(in.value(L::Nationality));
    d.BloodType = U8(in.value(L::BloodType));
    d.Job = U8(in.value(L::Job));
    d.BirthYear = I16(in.value(L::BirthYear));
    d.BirthMonth = U8(in.value(L::BirthMonth));
    d.BirthDay = U8(in.value(L::BirthDay));
    d.Money = in.value(L::Money);
    d.Savings = in.value(L::Savings);
    d.Debt = in.value(L::Debt);
    for (int i = 0; i < SubordinateCount; ++i) {
        // Below zero after the bias is removed means nobody; all such values are folded into
        // SubordinateNone.
        const qint32 code = in.value(L::Subordinate, i) - L::SubordinateBias;
        d.Subordinate[i] = code < 0 ? SubordinateNone : code;
    }
    d.Spouse = U8(in.value(L::Spouse));
    for (int i = 0; i < ItemCount; ++i) {
        // Every negative code becomes ItemNone, so that is also what a later write stores for it.
        const qint32 code = in.value(L::Item, i);
        d.Item[i] = code < 0 ? ItemNone : code;
    }
    in.bytes(L::KeptBytes, d.KeptBytes);
    d.Flagship = I16(in.value(L::Flagship));
    DecodeShips(in, d);
    for (int i = 0; i < SponsorCount; ++i) {
        const int base = L::SponsorTable.at(i);
        d.SponsorIntimacy[i] = in.lowByte(L::SponsorRecord::Intimacy, 0, base);
        d.SponsorAcquaintance[i] = in.lowByte(L::SponsorRecord::Acquaintance, 0, base);
    }
    d.SlaveState = U8(in.value(L::SlaveState));
    d.SlaveDiscoveryYear = I16(in.value(L::SlaveDiscoveryYear));
    // The first byte of the reporter's name serves as the mark: nonzero when a name is there.
    d.SlaveReportMark = in.lowByte(L::SlaveReporterName);
    for (int i = 0; i < 2; ++i) d.BarmaidTown[i] = in.lowByte(L::BarmaidTown, i);
    // Has to follow all the reads above, because it looks at the sponsor, slave and barmaid values
    // just filled in.
    decoded.options = DeriveOptions(d);
    return decoded;
}

SaveStatus CheckSaveImage(const QByteArray& image) {
    // Tested first, because the reader returns zeros past the end and the checks below would judge
    // fields that are not there. The writer relies on this length too.
    if (image.size() < L::MinimumFileSize) return SaveStatus::TooShort;
    const ImageReader in(image);
    // Each listed ship has a record of its own: an index beyond the table, or one listed twice
    // (a write would put two slots into one record), is not a fleet this editor can write.
    std::array<bool, L::ShipRecordCount> listed{};
    for (int j = 0; j < ShipSlotCount; ++j) {
        const int entry = in.value(L::FleetList, j);
        if (entry == L::FleetListEmpty) continue;
        // The range test comes first since the entry is then used as an index. Entries 2, 5, 2
        // fail at the third, where listed[2] is already set.
        if (entry >= L::ShipRecordCount || listed[static_cast<std::size_t>(entry)])
            return SaveStatus::BadRecordIndex;
        listed[static_cast<std::size_t>(entry)] = true;
    }
    // A save with both faults is reported for its fleet, as that check has already returned.
    if (in.value(L::NowYear) == 0) return SaveStatus::YearZero;
    return SaveStatus::Ok;
}

SaveResult EncodeSaveImage(QByteArray& image, const SaveData& data, const SaveOptions& options) {
    if (const SaveStatus status = CheckSaveImage(image); status != SaveStatus::Ok) return {status};
    // The check above covers the file's own fleet list; this covers the numbers the caller passes.
    // Empty slots count as well, since EncodeFleet writes to every slot's record. The numbers must
    // also be distinct, as DecodeShips makes them.
    for (int j = 0; j < ShipSlotCount; ++j) {
        const qint16 record = data.Ships[j].RecordIndex;
        if (record < 0 || record >= L::ShipRecordCount)
            return {SaveStatus::BadRecordIndex, QStringLiteral("Ships[%1].RecordIndex").arg(j)};
    }
    EncodedNames names;
    // Comes before the writer for two reasons: a name may still be refused, and an unchanged one
    // is recognised by the old bytes in the image.
    if (SaveResult result = EncodeNames(image, data, names); !result.ok()) return result;

    ImageWriter out(image);
    EncodePlayer(out, data, names);
    EncodeFleet(out, data, names);
    EncodeSlaveBlock(out, data, options, names);
    EncodeTavernAndSponsors(out, options);
    return {};
}
