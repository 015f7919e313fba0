#pragma once

#include <QString>
#include <array>
#include <cstdio>
#include <type_traits>

#include "FuzzCheck.h"
#include "core/savedata/SaveData.h"
#include "core/savedata/SaveDataFields.h"
#include "core/savedata/ShiftJisText.h"

// Whether a name written into the file reads back as given: a given or family name whole, a
// ship name up to its cut at 36 bytes (whole characters, so the next one would not have fit).
// Stored in code page 932's forms (InCodePage932Forms), which is what it reads back as.
inline bool NameReadsBack(const QString& given, const QString& read, bool shipName) {
    const QString stored = InCodePage932Forms(given);
    if (read == stored) return true;
    if (!shipName || !stored.startsWith(read)) return false;
    const auto longer = EncodeShiftJis(QStringView(stored).first(read.size() + 1));
    return longer && longer->size() > 36;
}

// Walks the fields of what was given beside the same fields decoded from the written image and
// requires each written one to read back as given.
class ReadBackCheck {
public:
    explicit ReadBackCheck(const SaveData& read) : read_(read) {}

    void checkData(const SaveData& given) {
        givenFlagship_ = given.Flagship;
        VisitSaveDataFields(given, *this);
    }

    template <typename T>
    void field(const char* name, const T& given, FieldUse use = FieldUse::Written,
               const CodeRange* = nullptr) {
        if (use != FieldUse::Written) return;
        // The slave options decide these two markers: set from the current date and the
        // player's name when the options say so, cleared when they do not.
        if (QLatin1String(name) == QLatin1String("SlaveDiscoveryYear") ||
            QLatin1String(name) == QLatin1String("SlaveReportMark"))
            return;
        if constexpr (std::is_same_v<T, std::array<ShipSlot, ShipSlotCount>>) checkFlagship(given);
        if (QLatin1String(name) == QLatin1String("Flagship")) return;  // checkFlagship
        compare(name, given);
    }

private:
    // The same field of the decoded record: found by walking it with the same names.
    template <typename T>
    struct Finder {
        const char* wanted;
        const T* found = nullptr;
        template <typename U>
        void field(const char* name, const U& value, FieldUse = FieldUse::Written,
                   const CodeRange* = nullptr) {
            if constexpr (std::is_same_v<T, U>)
                if (QLatin1String(name) == QLatin1String(wanted)) found = &value;
        }
    };

    template <typename T>
    const T& decoded(const char* name) {
        Finder<T> finder{name};
        VisitSaveDataFields(read_, finder);
        FuzzRequire(finder.found != nullptr, "every field has a decoded counterpart");
        return *finder.found;
    }

    template <typename T>
    void compare(const char* name, const T& given) {
        const T& read = decoded<T>(name);
        if constexpr (std::is_same_v<T, QString>) {
            FuzzRequire(NameReadsBack(given, read, false), "a written name reads back as given");
        } else if constexpr (std::is_same_v<T, std::array<ShipSlot, ShipSlotCount>>) {
            // The writer lists every slot with a hull, without gaps, so a ship is found by its
            // record; a slot without a hull is written as empty.
            for (const ShipSlot& ship : given) {
                if (ship.Hull == HullNone) continue;
                const ShipSlot* found = nullptr;
                for (const ShipSlot& candidate : read)
                    if (candidate.Occupied && candidate.RecordIndex == ship.RecordIndex)
                        found = &candidate;
                FuzzRequire(found != nullptr, "every written ship is listed");
                compareShip(ship, *found);
            }
        } else {
            if (!(given == read)) std::fprintf(stderr, "field %s:\n", name);
            FuzzRequire(given == read, "a written field reads back as given");
        }
    }

    // The flagship stays as given, unless it names no ship or the record of a slot written as
    // empty: then it becomes the first listed ship's record (255 with no ship listed).
    void checkFlagship(const std::array<ShipSlot, ShipSlotCount>& ships) {
        const qint16 given = givenFlagship_;
        int firstListed = -1;
        bool emptied = given == FlagshipNone;
        for (const ShipSlot& ship : ships) {
            if (ship.Hull == HullNone) {
                if (ship.RecordIndex == given) emptied = true;
            } else if (firstListed < 0) {
                firstListed = ship.RecordIndex;
            }
        }
        const int expected = firstListed < 0 ? 255 : emptied ? firstListed : given;
        FuzzRequire(read_.Flagship == expected, "the flagship reads back as given or as repaired");
    }

    static void compareShip(const ShipSlot& given, const ShipSlot& read) {
        FuzzRequire(NameReadsBack(given.Name, read.Name, true),
                    "a written ship name reads back as given, up to its cut");
        ShipSlot same = given;
        same.Name = read.Name;
        same.Occupied = true;
        FuzzRequire(same == read, "a written ship reads back as given");
    }

    const SaveData& read_;
    qint16 givenFlagship_ = 0;
};
