/*
 * Flattens each save into a list of keyed values and pairs two such lists by position, so that no
 * field has to be looked up by name. SaveFields hands a FieldLister to the visitors of
 * SaveDataFields.h, first for the data and then for the options, and both listers append to one
 * vector. DiffSaves runs it on each save and keeps the entries whose values differ. The pairing
 * holds only while the visitors choose their fields without regard to the values.
 */
#include "core/savedata/SaveDiff.h"

#include <type_traits>
#include <utility>

#include "core/savedata/SaveDataFields.h"

QString SaveFieldKey::path() const {
    QString text = record == Data ? QStringLiteral("SaveData.") : QStringLiteral("SaveOptions.");
    if (ship >= 0) text += QStringLiteral("Ships[%1].").arg(ship);
    text += name;
    if (index >= 0) text += QStringLiteral("[%1]").arg(index);
    return text;
}

namespace {

// Lists every leaf field with its key; a ShipSlot array becomes eight slots of fields.
class FieldLister {
public:
    FieldLister(std::vector<SaveField>& out, SaveFieldKey::Record record, int ship = -1)
        : out_(out), record_(record), ship_(ship) {}

    template <typename T>
    void field(const char* name, const T& value, FieldUse = FieldUse::Written,
               const CodeRange* = nullptr) {
        // The key's QLatin1String only points at these characters, so a visitor must pass names
        // that outlive the list, such as literals.
        add(QLatin1String(name), -1, value);
    }

    void field(const char*, const std::array<ShipSlot, ShipSlotCount>& ships,
               FieldUse = FieldUse::Written, const CodeRange* = nullptr) {
        // Each slot gets a lister of its own that appends to the same vector, so its fields land
        // in record order with j in their keys.
        for (int j = 0; j < ShipSlotCount; ++j) {
            FieldLister slot(out_, record_, j);
            VisitShipSlotFields(ships[j], slot);
        }
    }

private:
    template <typename T, std::size_t N>
    void add(QLatin1String name, int, const std::array<T, N>& values) {
        // Overload resolution prefers this version for arrays, and each element then goes to the
        // one below with its index.
        for (std::size_t i = 0; i < N; ++i) add(name, int(i), values[i]);
    }

    template <typename T>
    void add(QLatin1String name, int index, const T& value) {
        SaveFieldValue held;
        // Types the variant holds itself are stored unchanged; without this test a bool or an enum
        // would become a number too.
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, QString> ||
                      std::is_same_v<T, Edition> || std::is_same_v<T, SponsorTreatment>)
            held = value;
        else
            held = static_cast<qint64>(value);
        out_.push_back({{record_, ship_, name, index}, std::move(held)});
    }

    std::vector<SaveField>& out_;
    SaveFieldKey::Record record_;
    int ship_;
};

}  // namespace

std::vector<SaveField> SaveFields(const DecodedSave& save) {
    // The hull change is made on a copy, so the caller's save keeps the bytes it was decoded with.
    SaveData shown = save.data;
    for (ShipSlot& ship : shown.Ships)
        if (!ship.Occupied) ship.Hull = HullNone;
    std::vector<SaveField> fields;
    fields.reserve(512);
    FieldLister data(fields, SaveFieldKey::Data);
    VisitSaveDataFields(std::as_const(shown), data);
    FieldLister options(fields, SaveFieldKey::Options);
    VisitSaveOptionsFields(save.options, options);
    return fields;
}

std::vector<SaveFieldDifference> DiffSaves(const DecodedSave& before, const DecodedSave& after) {
    const std::vector<SaveField> was = SaveFields(before);
    const std::vector<SaveField> is = SaveFields(after);
    // Both walks visit the same fields in the same order.
    Q_ASSERT(was.size() == is.size());
    std::vector<SaveFieldDifference> differences;
    // The second bound keeps the loop inside both lists where Q_ASSERT is compiled out.
    for (std::size_t i = 0; i < was.size() && i < is.size(); ++i)
        if (was[i].value != is[i].value)
            differences.push_back({was[i].key, was[i].value, is[i].value});
    return differences;
}

std::vector<SaveFieldDifference> DiffSaveImages(const QByteArray& before, const QByteArray& after) {
    return DiffSaves(DecodeSaveImage(before), DecodeSaveImage(after));
}
