#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// The decoded contents of one save file between a read and the next write. Field names and
// widths follow the save file; ReadSaveData fills them and WriteSaveData stores them back.

inline constexpr int ShipSlotCount = 8;
inline constexpr int AbilityCount = 5;
inline constexpr int SkillCount = 13;
inline constexpr int LanguageCount = 14;
inline constexpr int SubordinateCount = 4;
inline constexpr int ItemCount = 16;
inline constexpr int SponsorCount = 81;

// None codes, as the editor holds them.
inline constexpr quint8 HullNone = 255;
inline constexpr quint8 CannonTypeNone = 255;
inline constexpr quint8 FigureheadNone = 255;
inline constexpr quint8 SpouseNone = 255;
inline constexpr qint32 SubordinateNone = 61439;  // 0xEFFF: stored as 0xFFFF
inline constexpr qint32 ItemNone = 65535;
inline constexpr qint16 FlagshipNone = 255;
inline constexpr qint16 SlaveNotDiscovered = -1;  // discovery year bytes 0xFF, 0xFF

// Version marker values: 0x38 ('8') is the initial lot; the writer stores 0x39 for the other
// edition.
inline constexpr quint8 VersionMarkInitialLot = 0x38;
inline constexpr quint8 VersionMarkPatchBudget = 0x39;

struct ShipSlot {
    bool Occupied = false;   // the fleet-list entry was not 255 when read
    qint16 RecordIndex = 0;  // ship record bound to this slot, 0 to 31
    QString Name;
    quint8 Hull = HullNone;
    quint8 Sailors = 0;
    quint8 Speed = 0;
    quint8 SpeedMax = 0;
    qint32 MaxWeight = 0;
    qint32 MaxCapacity = 0;
    quint8 Durability = 0;
    quint8 DurabilityMax = 0;
    quint8 Cannons = 0;
    quint8 CannonsMax = 0;
    quint8 CannonType = CannonTypeNone;
    quint8 Figurehead = FigureheadNone;
    quint8 Mast = 0;

    bool operator==(const ShipSlot&) const = default;
};

struct SaveData {
    quint8 VersionMark = VersionMarkPatchBudget;
    qint16 NowYear = 0;
    quint8 NowMonth = 0;
    quint8 NowDay = 0;
    std::array<quint8, AbilityCount> Ability{};
    qint16 HitPoints = 0;
    std::array<quint8, SkillCount> Skill{};
    std::array<quint8, LanguageCount> Language{};
    qint32 Fame = 0;
    qint32 Notoriety = 0;
    quint8 ShipTag = 0;
    QString FirstName;
    QString FamilyName;
    qint32 FaceGraphic = 0;
    quint8 Nationality = 0;
    quint8 BloodType = 0;
    quint8 Job = 0;
    qint16 BirthYear = 0;
    quint8 BirthMonth = 0;
    quint8 BirthDay = 0;
    qint32 Money = 0;
    qint32 Savings = 0;
    qint32 Debt = 0;
    std::array<qint32, SubordinateCount> Subordinate{};
    quint8 Spouse = SpouseNone;
    std::array<qint32, ItemCount> Item{};
    std::array<quint8, 2> KeptBytes{};
    qint16 Flagship = FlagshipNone;
    std::array<ShipSlot, ShipSlotCount> Ships{};
    std::array<quint8, SponsorCount> SponsorIntimacy{};
    std::array<quint8, SponsorCount> SponsorAcquaintance{};
    quint8 SlaveState = 0;
    qint16 SlaveDiscoveryYear = SlaveNotDiscovered;
    quint8 SlaveReportMark = 0;
    std::array<quint8, 2> BarmaidTown{};

    bool operator==(const SaveData&) const = default;
};

enum class Edition { InitialLot, PatchBudget };

enum class SponsorTreatment { None, NotAcquainted, Acquainted, MaxIntimacy };

// The options written from check boxes and option buttons rather than from fields.
struct SaveOptions {
    // The types are named from the global scope: the members carry the same names.
    ::Edition Edition = ::Edition::PatchBudget;
    ::SponsorTreatment SponsorTreatment = ::SponsorTreatment::None;
    bool SlaveHint = false;
    bool SlaveDiscovered = false;
    bool SlaveReported = false;
    bool TavernFix = false;

    bool operator==(const SaveOptions&) const = default;
};

inline Edition EditionOfVersionMark(quint8 versionMark) {
    return versionMark == VersionMarkInitialLot ? Edition::InitialLot : Edition::PatchBudget;
}
