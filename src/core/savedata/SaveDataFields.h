#pragma once

#include "core/savedata/SaveData.h"

// The fields of SaveData, ShipSlot and SaveOptions by name, in record order: the one list that
// the JSON dump and the JSON write of navarune-cli and the field diff (SaveDiff.h) walk, so
// they cannot disagree.

enum class FieldUse {
    Written,      // WriteSaveData stores it (or uses it, as the slave marks as read)
    FixedByRead,  // kept as read (binds a slot to its record, or is copied as read); a write may
                  // not change it
    NotWritten,   // shown by dump, never stored: the options decide those bytes
};

// The codes a 16-bit code field gives back after a write: low to high, and the none code.
struct CodeRange {
    qint64 low;
    qint64 high;
    qint64 none;
    const char* what;
};

// Person code + 4096 must stay a positive i16; item codes are stored as their low 16 bits.
inline constexpr CodeRange SubordinateCodes{0, 32767 - 4096, SubordinateNone, "a person code"};
inline constexpr CodeRange ItemCodes{0, 32767, ItemNone, "an item code"};

// visitor.field(name, member, use = Written, codes = nullptr) for every field. Data may be const.
template <typename Slot, typename Visitor>
void VisitShipSlotFields(Slot& s, Visitor& v) {
    v.field("Occupied", s.Occupied, FieldUse::FixedByRead);
    v.field("RecordIndex", s.RecordIndex, FieldUse::FixedByRead);
    v.field("Name", s.Name);
    v.field("Hull", s.Hull);
    v.field("Sailors", s.Sailors);
    v.field("Speed", s.Speed);
    v.field("SpeedMax", s.SpeedMax);
    v.field("MaxWeight", s.MaxWeight);
    v.field("MaxCapacity", s.MaxCapacity);
    v.field("Durability", s.Durability);
    v.field("DurabilityMax", s.DurabilityMax);
    v.field("Cannons", s.Cannons);
    v.field("CannonsMax", s.CannonsMax);
    v.field("CannonType", s.CannonType);
    v.field("Figurehead", s.Figurehead);
    v.field("Mast", s.Mast);
}

template <typename Data, typename Visitor>
void VisitSaveDataFields(Data& d, Visitor& v) {
    v.field("VersionMark", d.VersionMark);
    v.field("NowYear", d.NowYear);
    v.field("NowMonth", d.NowMonth);
    v.field("NowDay", d.NowDay);
    v.field("Ability", d.Ability);
    v.field("HitPoints", d.HitPoints);
    v.field("Skill", d.Skill);
    v.field("Language", d.Language);
    v.field("Fame", d.Fame);
    v.field("Notoriety", d.Notoriety);
    v.field("ShipTag", d.ShipTag, FieldUse::FixedByRead);  // kept as read, copied to the ships
    v.field("FirstName", d.FirstName);
    v.field("FamilyName", d.FamilyName);
    v.field("FaceGraphic", d.FaceGraphic);
    v.field("Nationality", d.Nationality);
    v.field("BloodType", d.BloodType);
    v.field("Job", d.Job);
    v.field("BirthYear", d.BirthYear);
    v.field("BirthMonth", d.BirthMonth);
    v.field("BirthDay", d.BirthDay);
    v.field("Money", d.Money);
    v.field("Savings", d.Savings);
    v.field("Debt", d.Debt);
    v.field("Subordinate", d.Subordinate, FieldUse::Written, &SubordinateCodes);
    v.field("Spouse", d.Spouse);
    v.field("Item", d.Item, FieldUse::Written, &ItemCodes);
    v.field("KeptBytes", d.KeptBytes);
    // The writer keeps the flagship the file holds (it only repairs one that names no ship).
    v.field("Flagship", d.Flagship, FieldUse::NotWritten);
    v.field("Ships", d.Ships);
    v.field("SponsorIntimacy", d.SponsorIntimacy, FieldUse::NotWritten);
    v.field("SponsorAcquaintance", d.SponsorAcquaintance, FieldUse::NotWritten);
    v.field("SlaveState", d.SlaveState, FieldUse::NotWritten);
    v.field("SlaveDiscoveryYear", d.SlaveDiscoveryYear);
    v.field("SlaveReportMark", d.SlaveReportMark);
    v.field("BarmaidTown", d.BarmaidTown, FieldUse::NotWritten);
}

template <typename Options, typename Visitor>
void VisitSaveOptionsFields(Options& o, Visitor& v) {
    v.field("Edition", o.Edition);
    v.field("SponsorTreatment", o.SponsorTreatment);
    v.field("SlaveHint", o.SlaveHint);
    v.field("SlaveDiscovered", o.SlaveDiscovered);
    v.field("SlaveReported", o.SlaveReported);
    v.field("TavernFix", o.TavernFix);
}
