#pragma once

// Where every field of the save file lives: the single authority on positions, widths and
// signedness. Decoding and encoding read every position from here; no other file holds an offset.
// Integers are little-endian; offsets are 0-based.

namespace SaveLayout {

enum class Kind {
    Unsigned,  // u8 and other unsigned values
    Signed,    // i16, i32: the editor treats every 16- and 32-bit field as signed
    Text,      // Shift-JIS, ends at the first zero byte
    Bytes,     // a run of bytes written with one value
};

struct Field {
    int offset;  // of element 0, from the start of the file (or of the record, for record fields)
    int width;   // bytes of one element
    Kind kind;
    int count = 1;   // elements
    int stride = 0;  // bytes from one element to the next; 0 means packed (= width)

    constexpr int at(int index) const { return offset + index * (stride ? stride : width); }
    constexpr int last() const { return at(count - 1) + width - 1; }
};

using enum Kind;

// The writer touches bytes up to 146,898, so a shorter file is not a save this editor can write.
inline constexpr int MinimumFileSize = 146899;

// Player block.
inline constexpr Field VersionMark{17, 1, Unsigned};
inline constexpr Field NowYear{21, 2, Signed};
inline constexpr Field NowMonth{25, 1, Unsigned};
inline constexpr Field NowDay{26, 1, Unsigned};
inline constexpr Field Ability{45, 1, Unsigned, 5};
inline constexpr Field HitPoints{51, 2, Signed};
inline constexpr Field Skill{56, 1, Unsigned, 13};
inline constexpr Field Language{69, 1, Unsigned, 14};
inline constexpr Field Fame{83, 4, Signed};
inline constexpr Field Notoriety{87, 4, Signed};
inline constexpr Field ShipTag{91, 1, Unsigned};
// A nine-character name fills its field and puts its zero byte into the byte after it.
inline constexpr Field FirstName{95, 18, Text};
inline constexpr Field FamilyName{114, 18, Text};
inline constexpr Field FaceGraphic{133, 4, Signed};
inline constexpr Field Nationality{139, 1, Unsigned};
inline constexpr Field BloodType{141, 1, Unsigned};
inline constexpr Field Job{143, 1, Unsigned};
inline constexpr Field BirthYear{149, 2, Signed};
inline constexpr Field BirthMonth{151, 1, Unsigned};
inline constexpr Field BirthDay{152, 1, Unsigned};
inline constexpr Field Money{153, 4, Signed};
inline constexpr Field Savings{157, 4, Signed};
inline constexpr Field Debt{161, 4, Signed};
inline constexpr Field Subordinate{165, 2, Signed, 4};  // person code + 4096
inline constexpr int SubordinateBias = 4096;
inline constexpr Field Spouse{173, 1, Unsigned};
inline constexpr Field SpouseMark{174, 1, Unsigned};  // written only: 32 married, 255 single
inline constexpr int SpouseMarkMarried = 32;
inline constexpr Field Item{175, 2, Signed, 16};
inline constexpr Field KeptBytes{207, 1, Unsigned, 2};

// Fleet block.
inline constexpr Field Flagship{18649, 1, Unsigned};
inline constexpr Field FleetMarks{18650, 1, Bytes, 3};          // written only
inline constexpr Field FleetList{18653, 1, Unsigned, 8, 2};     // record index of each listed ship
inline constexpr Field FleetListPad{18654, 1, Unsigned, 8, 2};  // 0 after a listed ship
inline constexpr int FleetListEmpty = 255;
inline constexpr Field NationalityCopy{18669, 1, Unsigned};  // written only

// Ship records: 32 records of 93 bytes; the fields below are offsets inside a record.
inline constexpr Field ShipTable{18850, 93, Bytes, 32};
inline constexpr int ShipRecordCount = 32;
// Empty slots are given spare records from the first ten.
inline constexpr int SpareRecordCandidates = 10;
namespace ShipRecord {
inline constexpr Field Name{0, 36, Text};  // the zero byte after 36 bytes lands at offset 36
inline constexpr Field Hull{37, 1, Unsigned};
inline constexpr Field InUse{38, 1, Unsigned};       // written only: 0 occupied, 255 empty
inline constexpr Field InUsePair{39, 1, Bytes, 2};   // written only: 0, 0 occupied
inline constexpr Field ListedMark{41, 1, Unsigned};  // written only: 10 occupied, 0 empty
inline constexpr int ListedMarkOccupied = 10;
inline constexpr Field Sailors{45, 1, Unsigned};
inline constexpr Field Speed{49, 1, Unsigned};
inline constexpr Field SpeedMax{53, 1, Unsigned};
inline constexpr Field MaxWeight{57, 4, Signed};
inline constexpr Field MaxCapacity{61, 4, Signed};
inline constexpr Field Durability{65, 1, Unsigned};
inline constexpr Field DurabilityMax{69, 1, Unsigned};
inline constexpr Field Cannons{73, 1, Unsigned};
inline constexpr Field CannonsMax{77, 1, Unsigned};
inline constexpr Field CannonType{81, 1, Unsigned};
inline constexpr Field CannonTypeMark{82, 1, Unsigned};  // written only: 255 no cannon type, else 0
inline constexpr Field Figurehead{83, 1, Unsigned};
inline constexpr Field FigureheadMark{84, 1, Unsigned};  // written only: 255 no figurehead, else 0
inline constexpr Field ShipTagCopy{85, 1, Unsigned};     // written only: ShipTag, 255 empty
inline constexpr Field TagPad{86, 1, Unsigned};          // written only: 0 occupied, 255 empty
inline constexpr Field Mast{91, 1, Unsigned};
}  // namespace ShipRecord

// Spouse candidates, one record of 26 bytes per spouse code 0 to 126: the writer only clears the
// first byte of the chosen spouse's record.
inline constexpr Field SpouseCandidateFirstByte{78004, 1, Unsigned, 127, 26};

// Barmaid towns: i16 fields of which only the low byte is read.
inline constexpr Field BarmaidTown{80156, 2, Signed, 2, 26};
inline constexpr int BarmaidTownWithoutTavern = 123;
inline constexpr int BarmaidTownMovedTo = 120;

// Sponsors: 81 records of 28 bytes. Both values are read as their low byte and written as i16.
inline constexpr Field SponsorTable{81296, 28, Bytes, 81};
namespace SponsorRecord {
inline constexpr Field Intimacy{0, 2, Signed};
inline constexpr Field Acquaintance{9, 2, Signed};
inline constexpr int IntimacyMax = 100;
inline constexpr int NotAcquainted = 0x80;
inline constexpr int Acquainted = 0;
}  // namespace SponsorRecord

// Slave discovery block.
inline constexpr Field SlaveContractMark{101629, 2, Signed};  // written only: i16 184
inline constexpr int SlaveContractMarkValue = 184;
inline constexpr Field SlaveSearchDone{108048, 1, Unsigned};  // written only: 1 or 0
inline constexpr Field SlaveState{146756, 1, Unsigned};
inline constexpr int SlaveStateHinted = 12;
inline constexpr int SlaveStateDiscovered = 76;
inline constexpr int SlaveStateReported = 204;
inline constexpr Field SlaveDiscoveredFlag{146757, 1, Unsigned};  // written only: 1 or 0
// "Given＝Family", written without a zero byte after it; one zero byte when cleared.
inline constexpr Field SlaveDiscovererName{146758, 38, Text};
inline constexpr Field SlaveDiscoveryRecord{146797, 1, Bytes, 8};  // all 255 when cleared
inline constexpr Field SlaveDiscoveryYear{SlaveDiscoveryRecord.offset, 2, Signed};
inline constexpr Field SlaveDiscoveryZero{SlaveDiscoveryRecord.offset + 2, 2, Signed};
inline constexpr Field SlaveDiscoveryMonth{SlaveDiscoveryRecord.offset + 4, 1, Unsigned};
inline constexpr Field SlaveDiscoveryZero2{SlaveDiscoveryRecord.offset + 6, 2, Signed};
// The reporter name's first byte is the report mark: 0 while not reported.
inline constexpr Field SlaveReporterName{146852, 38, Text};
inline constexpr Field SlaveReportRecord{146891, 1, Bytes, 8};  // all 255 when cleared
inline constexpr Field SlaveReportKind{SlaveReportRecord.offset, 1, Unsigned};       // 202
inline constexpr Field SlaveReportCount{SlaveReportRecord.offset + 1, 1, Unsigned};  // 5
inline constexpr Field SlaveReportZero{SlaveReportRecord.offset + 2, 2, Signed};
inline constexpr Field SlaveReportEight{SlaveReportRecord.offset + 4, 2, Signed};  // 8
inline constexpr Field SlaveReportZero2{SlaveReportRecord.offset + 6, 2, Signed};
inline constexpr int SlaveReportKindValue = 202;
inline constexpr int SlaveReportCountValue = 5;
inline constexpr int SlaveReportEightValue = 8;

static_assert(SlaveReportRecord.last() == MinimumFileSize - 1,
              "the last byte the writer touches decides the minimum file size");
static_assert(ShipTable.last() < SpouseCandidateFirstByte.offset);
static_assert(SpouseCandidateFirstByte.last() < SponsorTable.offset);
static_assert(SponsorTable.last() < SlaveContractMark.offset);
static_assert(ShipRecord::Mast.last() < ShipTable.width);
static_assert(SponsorRecord::Acquaintance.last() < SponsorTable.width);

}  // namespace SaveLayout
