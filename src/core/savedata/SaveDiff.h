#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <variant>
#include <vector>

#include "core/savedata/SaveImage.h"

// Field-by-field comparison of two decoded saves, over the fields of SaveDataFields.h.

// One field of a decoded save, by the names navarune-cli's messages use:
// SaveData.Money, SaveData.Ability[0], SaveData.Ships[2].Hull, SaveOptions.TavernFix.
struct SaveFieldKey {
    enum Record { Data, Options };

    Record record = Data;
    int ship = -1;       // the slot of a ShipSlot field, else -1
    QLatin1String name;  // the member's name in its record ("Hull", "Ability")
    int index = -1;      // the element of an array field, else -1

    QString path() const;

    bool operator==(const SaveFieldKey& other) const {
        return record == other.record && ship == other.ship && name == other.name &&
               index == other.index;
    }
};

// A field's value: every integer field widened to qint64, and the two option enums as they are.
using SaveFieldValue = std::variant<qint64, bool, QString, Edition, SponsorTreatment>;

struct SaveField {
    SaveFieldKey key;
    SaveFieldValue value;
};

struct SaveFieldDifference {
    SaveFieldKey key;
    SaveFieldValue before;
    SaveFieldValue after;
};

// Every field of a decoded save in record order: SaveData (arrays element by element, each
// slot's fields in turn), then SaveOptions. An empty slot's Hull is the none code 255, as the
// window shows it: its spare record's hull byte is not a ship's, and the writer clears it.
std::vector<SaveField> SaveFields(const DecodedSave& save);

// The fields whose values differ, in record order.
std::vector<SaveFieldDifference> DiffSaves(const DecodedSave& before, const DecodedSave& after);

// DiffSaves of the two images as DecodeSaveImage reads them; bytes the reader does not read
// never make a difference.
std::vector<SaveFieldDifference> DiffSaveImages(const QByteArray& before, const QByteArray& after);
