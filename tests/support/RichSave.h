#pragma once

#include <QByteArray>

#include "core/savedata/SaveData.h"
#include "core/savedata/SaveImage.h"
#include "support/SaveImageBuilder.h"

// A save in which every field the window shows holds a value of its own, each within the
// Normal limits of its box (so that both modes show it unchanged) and consistent with the
// ship rules (cannons at their maximum where a cannon type is set), so that a field shown in
// the wrong control, or gathered from one, is seen. Slots 0 and 1 hold ships (records 0 and 5),
// slot 2 is empty although its spare record names a hull.
inline void FillRichSave(SaveData& d, SaveOptions& o) {
    d.VersionMark = VersionMarkInitialLot;
    d.NowYear = 1522;
    d.NowMonth = 7;
    d.NowDay = 14;
    d.BirthYear = 1500;
    d.BirthMonth = 3;
    d.BirthDay = 9;
    d.Ability = {61, 62, 63, 64, 65};
    d.HitPoints = 1234;
    for (int i = 0; i < SkillCount; ++i) d.Skill[i] = quint8(i % 4);
    for (int i = 0; i < LanguageCount; ++i) d.Language[i] = quint8((i + 1) % 4);
    d.Fame = 54321;
    d.Notoriety = 43210;
    d.FirstName = QStringLiteral("ロドリゴ");
    d.FamilyName = QStringLiteral("ダ・シルバ");
    d.FaceGraphic = 321;
    d.Nationality = 4;
    d.BloodType = 2;
    d.Job = 3;
    d.Money = 765432;
    d.Savings = 654321;
    d.Debt = 54321;
    d.Subordinate = {12, 34, 56, 78};
    d.Spouse = 7;
    for (int i = 0; i < ItemCount; ++i) d.Item[i] = 1 + 3 * i;

    ShipSlot& ares = d.Ships[0];  // hull 2: crew 150, limits 70/50/2750/300/14
    ares.Name = QStringLiteral("アレス号");
    ares.Hull = 2;
    ares.Sailors = 120;
    ares.Speed = 60;
    ares.SpeedMax = 65;
    ares.MaxWeight = 2600;
    ares.MaxCapacity = 280;
    ares.Durability = 40;
    ares.DurabilityMax = 45;
    ares.Cannons = 12;
    ares.CannonsMax = 12;
    ares.CannonType = 2;
    ares.Figurehead = 3;
    ares.Mast = 1;

    ShipSlot& galleon = d.Ships[1];  // hull 6: crew 200, limits 75/100/5000/500/40
    galleon.Name = QStringLiteral("Santa Maria");
    galleon.Hull = 6;
    galleon.Sailors = 180;
    galleon.Speed = 50;
    galleon.SpeedMax = 55;
    galleon.MaxWeight = 4500;
    galleon.MaxCapacity = 450;
    galleon.Durability = 90;
    galleon.DurabilityMax = 95;
    galleon.Cannons = 30;
    galleon.CannonsMax = 30;
    galleon.CannonType = 3;
    galleon.Figurehead = FigureheadNone;
    galleon.Mast = 2;

    o.Edition = Edition::InitialLot;
    o.SponsorTreatment = SponsorTreatment::Acquainted;
    o.SlaveHint = true;
    o.SlaveDiscovered = true;
    o.SlaveReported = false;
    o.TavernFix = true;
}

// The builder's save with two ships (records 0 and 5) and the spare record of slot 2 naming
// hull 4, then FillRichSave.
inline QByteArray RichSaveImage() {
    SaveImageBuilder builder;
    builder.fleet({0, 5});
    QByteArray image = builder.image();
    DecodedSave decoded = DecodeSaveImage(image);
    FillRichSave(decoded.data, decoded.options);
    if (!EncodeSaveImage(image, decoded.data, decoded.options).ok()) return {};
    // The empty slot's spare record names a hull: the window must show none all the same.
    const int spare = decoded.data.Ships[2].RecordIndex;
    image[SaveImageBuilder::ShipRecord(spare) + 37] = 4;
    return image;
}
