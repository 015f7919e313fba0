#pragma once

#include <QString>
#include <array>
#include <type_traits>

#include "FuzzCheck.h"
#include "cli/SaveDataFields.h"
#include "savedata/SaveData.h"
#include "savedata/ShiftJisText.h"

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
        VisitSaveDataFields(given, *this);
    }

    template <typename T>
    void field(const char* name, const T& given, FieldUse use = FieldUse::Written,
               const CodeRange* = nullptr) {
        if (use != FieldUse::Written) return;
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
            for (std::size_t j = 0; j < given.size(); ++j) compareShip(given[j], read[j]);
        } else {
            FuzzRequire(given == read, "a written field reads back as given");
        }
    }

    static void compareShip(const ShipSlot& given, const ShipSlot& read) {
        if (!given.Occupied) return;  // an empty slot's record is only a spare one
        FuzzRequire(NameReadsBack(given.Name, read.Name, true),
                    "a written ship name reads back as given, up to its cut");
        ShipSlot same = given;
        same.Name = read.Name;
        FuzzRequire(same == read, "a written ship reads back as given");
    }

    const SaveData& read_;
};
