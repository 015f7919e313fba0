/*
 * Converts a decoded save to JSON and applies such JSON back onto a save, with the same field
 * visitors for both directions. The visitors call field() on a JsonDumper, which collects values
 * through the ToJson overloads, or on a JsonApplier, which looks up each name and parses its value
 * by the member's type. Ship slots recurse with a visitor object of their own. An applier must
 * finish its walk before refuseUnknownKeys, since the walk records which keys name fields.
 * ApplySaveJson works on copies and assigns them back after the last check, so a refusal changes
 * nothing.
 */
#include "cli/SaveJson.h"

#include <QJsonArray>
#include <QSet>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

#include "core/savedata/SaveDataFields.h"

namespace {

// The names are part of the JSON format: EnumName writes them and parseEnum accepts nothing else,
// case included. Changing one makes earlier dumps unreadable, and a new enum value needs a row
// here.
constexpr std::array<std::pair<Edition, const char*>, 2> EditionNames{{
    {Edition::InitialLot, "InitialLot"},
    {Edition::PatchBudget, "PatchBudget"},
}};

constexpr std::array<std::pair<SponsorTreatment, const char*>, 4> SponsorTreatmentNames{{
    {SponsorTreatment::None, "none"},
    {SponsorTreatment::NotAcquainted, "NotAcquainted"},
    {SponsorTreatment::Acquainted, "Acquainted"},
    {SponsorTreatment::MaxIntimacy, "MaxIntimacy"},
}};

// A value without a row gives an empty string, which matches no name when read back.
template <typename Enum, std::size_t N>
QString EnumName(const std::array<std::pair<Enum, const char*>, N>& names, Enum value) {
    for (const auto& [candidate, name] : names)
        if (candidate == value) return QString::fromLatin1(name);
    return {};
}

// ---- Dump ------------------------------------------------------------------------------------

QJsonValue ToJson(bool value) { return value; }
QJsonValue ToJson(const QString& value) { return value; }
QJsonValue ToJson(Edition value) { return EnumName(EditionNames, value); }
QJsonValue ToJson(SponsorTreatment value) { return EnumName(SponsorTreatmentNames, value); }
// Declared ahead of its body because the array overload below calls it for an array of ship slots,
// while the body needs JsonDumper, which itself calls ToJson.
QJsonValue ToJson(const ShipSlot& slot);

// The cast to qint64 picks one QJsonValue constructor for every integer width, where some unsigned
// types would be ambiguous. A bool goes to its own overload above, so it stays true or false.
template <typename T>
requires std::is_integral_v<T> QJsonValue ToJson(T value) { return static_cast<qint64>(value); }

template <typename T, std::size_t N>
QJsonValue ToJson(const std::array<T, N>& values) {
    QJsonArray array;
    for (const T& value : values) array.append(ToJson(value));
    return array;
}

struct JsonDumper {
    QJsonObject object;

    // Ignores the use and the code range, so fields that are fixed or never written are dumped
    // like the others. The parameters exist because the visitors serve JsonApplier as well.
    template <typename T>
    void field(const char* name, const T& value, FieldUse = FieldUse::Written,
               const CodeRange* = nullptr) {
        object.insert(QLatin1String(name), ToJson(value));
    }
};

QJsonValue ToJson(const ShipSlot& slot) {
    JsonDumper dumper;
    VisitShipSlotFields(slot, dumper);
    return dumper.object;
}

// ---- Write -----------------------------------------------------------------------------------

// Walks an object of the dump's shape, parsing each given field into its member. The first
// refusal stops the walk. The object is held by value (QJsonObject shares its data), so an
// applier built from a temporary, as for each ship, stays valid.
class JsonApplier {
public:
    JsonApplier(QJsonObject object, QString path)
        : object_(std::move(object)), path_(std::move(path)) {}

    // A key missing from the object leaves target alone. Once an error is set, the visitor still
    // calls this for the remaining fields, but each call returns at once.
    template <typename T>
    void field(const char* name, T& target, FieldUse use = FieldUse::Written,
               const CodeRange* codes = nullptr) {
        const QString key = QLatin1String(name);
        const auto found = object_.constFind(key);
        if (error || found == object_.constEnd()) return;
        // Recorded before parsing, so the key counts as known whatever its value turns out to be.
        given_.insert(key);
        // Parsing starts from a copy of the current value. A ship object that gives only some
        // fields therefore keeps the rest, and a value that fails halfway never reaches target.
        T parsed = target;
        const QString path = path_ + key;
        if (!parse(*found, parsed, path, codes)) return;
        // An equal value is accepted here and in the next check, so an unedited dump can be
        // applied even though it contains these fields.
        if (use == FieldUse::FixedByRead && !(parsed == target))
            return refuse(path, QStringLiteral("is fixed by the read and cannot change"));
        if (use == FieldUse::NotWritten && !(parsed == target))
            return refuse(path, QStringLiteral("is never written to the file and cannot change"));
        target = parsed;
    }

    // Tells whether the walk met the key, also when its value equals the old one. It is meaningful
    // only after the walk.
    bool given(const char* name) const { return given_.contains(QLatin1String(name)); }

    // After the walk: a key that names no field is refused.
    void refuseUnknownKeys() {
        for (auto it = object_.constBegin(); !error && it != object_.constEnd(); ++it)
            if (!given_.contains(it.key()))
                refuse(path_ + it.key(), QStringLiteral("unknown field"));
    }

    // Keeps the first refusal; later ones are dropped.
    void refuse(const QString& field, const QString& reason) {
        if (!error) error = JsonFieldError{field, reason};
    }

    // Empty while nothing has been refused. Callers must check it after the walk, as field()
    // reports nothing itself.
    std::optional<JsonFieldError> error;

private:
    bool parse(const QJsonValue& value, bool& out, const QString& path, const CodeRange*) {
        if (!value.isBool()) return wrongType(path, QStringLiteral("true or false"));
        out = value.toBool();
        return true;
    }

    bool parse(const QJsonValue& value, QString& out, const QString& path, const CodeRange*) {
        if (!value.isString()) return wrongType(path, QStringLiteral("a string"));
        out = value.toString();
        return true;
    }

    // The list of choices is built during the search, so it is complete exactly when no name
    // matched. A value that is not a string gets the same message, such as: expected one of
    // "InitialLot", "PatchBudget".
    template <typename Enum, std::size_t N>
    bool parseEnum(const QJsonValue& value, Enum& out, const QString& path,
                   const std::array<std::pair<Enum, const char*>, N>& names) {
        QStringList choices;
        for (const auto& [candidate, name] : names) {
            if (value.isString() && value.toString() == QLatin1String(name)) {
                out = candidate;
                return true;
            }
            choices.append(QStringLiteral("\"%1\"").arg(QLatin1String(name)));
        }
        refuse(path, QStringLiteral("expected one of ") + choices.join(QStringLiteral(", ")));
        return false;
    }

    bool parse(const QJsonValue& value, Edition& out, const QString& path, const CodeRange*) {
        return parseEnum(value, out, path, EditionNames);
    }

    bool parse(const QJsonValue& value, SponsorTreatment& out, const QString& path,
               const CodeRange*) {
        return parseEnum(value, out, path, SponsorTreatmentNames);
    }

    // JSON numbers are compared as doubles before the cast, so an out-of-range value is refused
    // instead of being cut to fit. 3.0 passes as 3, while 1.5 is refused as not an integer. A bool
    // never comes here, as it has its own overload.
    template <typename T>
    requires std::is_integral_v<T>
    bool parse(const QJsonValue& value, T& out, const QString& path, const CodeRange* codes) {
        const double number = value.toDouble();
        if (!value.isDouble() || std::floor(number) != number)
            return wrongType(path, QStringLiteral("an integer"));
        // With a code range, only that range and its none code are checked, not the limits of T;
        // the range must therefore fit T for the cast below to keep the value. Without one, 300
        // for an unsigned 8-bit field is refused as outside 0 to 255.
        if (codes) {
            if (number != double(codes->none) && (number < codes->low || number > codes->high)) {
                refuse(path, QStringLiteral("%1 is not %2 (%3 to %4) or %5 for none")
                                 .arg(QString::number(number, 'f', 0), QLatin1String(codes->what))
                                 .arg(codes->low)
                                 .arg(codes->high)
                                 .arg(codes->none));
                return false;
            }
        } else if (number < double(std::numeric_limits<T>::min()) ||
                   number > double(std::numeric_limits<T>::max())) {
            refuse(path, QStringLiteral("%1 is outside %2 to %3")
                             .arg(QString::number(number, 'f', 0))
                             .arg(qint64(std::numeric_limits<T>::min()))
                             .arg(qint64(std::numeric_limits<T>::max())));
            return false;
        }
        out = static_cast<T>(number);
        return true;
    }

    // The length must be exactly N, so a single element cannot be given alone. Each element is
    // checked against the same codes and gets its index in the path, as in SaveData.Ability[2].
    // Elements stored before a failure do no harm, because field() passes its own copy.
    template <typename T, std::size_t N>
    bool parse(const QJsonValue& value, std::array<T, N>& out, const QString& path,
               const CodeRange* codes) {
        if (!value.isArray() || value.toArray().size() != qsizetype(N))
            return wrongType(path, QStringLiteral("an array of %1").arg(N));
        const QJsonArray array = value.toArray();
        for (std::size_t i = 0; i < N; ++i)
            if (!parse(array[qsizetype(i)], out[i], QStringLiteral("%1[%2]").arg(path).arg(i),
                       codes))
                return false;
        return true;
    }

    bool parse(const QJsonValue& value, ShipSlot& out, const QString& path, const CodeRange*) {
        if (!value.isObject()) return wrongType(path, QStringLiteral("an object"));
        // The applier keeps a reference to the object: it must outlive the walk.
        const QJsonObject object = value.toObject();
        // The nested applier has its own path prefix, error and set of given keys. For the third
        // ship the prefix is SaveData.Ships[2]. with the dot, so a refused hull is reported as
        // SaveData.Ships[2].Hull.
        JsonApplier slot(object, path + '.');
        VisitShipSlotFields(out, slot);
        slot.refuseUnknownKeys();
        // Without this copy the outer walk would not learn of the refusal and would go on.
        if (slot.error) error = slot.error;
        return !error;
    }

    bool wrongType(const QString& path, const QString& expected) {
        refuse(path, QStringLiteral("expected ") + expected);
        return false;
    }

    const QJsonObject object_;
    // Ends with a dot, since field names are appended to it directly.
    QString path_;
    QSet<QString> given_;
};

// A missing member is no error and leaves member as it was; the caller passes an empty object, so
// the walk then changes nothing. An explicit null is not undefined and is refused as not an
// object.
std::optional<JsonFieldError> ObjectMember(const QJsonObject& json, const char* name,
                                           QJsonObject& member) {
    const QJsonValue value = json.value(QLatin1String(name));
    if (value.isUndefined()) return std::nullopt;
    if (!value.isObject())
        return JsonFieldError{QLatin1String(name), QStringLiteral("expected an object")};
    member = value.toObject();
    return std::nullopt;
}

}  // namespace

QJsonObject SaveToJson(const SaveData& data, const SaveOptions& options) {
    // An empty slot shows the none hull, as in the window: its spare record's hull byte is no
    // ship, and written back as a hull it would put one into the slot.
    SaveData shown = data;
    for (ShipSlot& ship : shown.Ships)
        if (!ship.Occupied) ship.Hull = HullNone;
    JsonDumper dataDumper;
    VisitSaveDataFields(shown, dataDumper);
    JsonDumper optionsDumper;
    VisitSaveOptionsFields(options, optionsDumper);
    return QJsonObject{{QStringLiteral("SaveData"), dataDumper.object},
                       {QStringLiteral("SaveOptions"), optionsDumper.object}};
}

std::optional<JsonFieldError> ApplySaveJson(const QJsonObject& json, SaveData& data,
                                            SaveOptions& options) {
    for (auto it = json.constBegin(); it != json.constEnd(); ++it)
        if (it.key() != QLatin1String("SaveData") && it.key() != QLatin1String("SaveOptions"))
            return JsonFieldError{it.key(), QStringLiteral("unknown field")};
    QJsonObject dataJson, optionsJson;
    if (auto error = ObjectMember(json, "SaveData", dataJson)) return error;
    if (auto error = ObjectMember(json, "SaveOptions", optionsJson)) return error;

    // All edits go to these copies. The hull normalisation below is part of them, so a successful
    // call also stores the none hull for empty slots in data, even if the JSON names no ship.
    SaveData newData = data;
    SaveOptions newOptions = options;
    // As dump shows them: an empty slot has the none hull whatever its spare record holds.
    for (ShipSlot& ship : newData.Ships)
        if (!ship.Occupied) ship.Hull = HullNone;

    JsonApplier dataApplier(dataJson, QStringLiteral("SaveData."));
    VisitSaveDataFields(newData, dataApplier);
    dataApplier.refuseUnknownKeys();
    if (dataApplier.error) return dataApplier.error;

    JsonApplier optionsApplier(optionsJson, QStringLiteral("SaveOptions."));
    VisitSaveOptionsFields(newOptions, optionsApplier);
    optionsApplier.refuseUnknownKeys();
    if (optionsApplier.error) return optionsApplier.error;

    // The writer stores the marker, not the option: a given edition sets the marker, and a
    // marker given beside it must say the same edition.
    if (optionsApplier.given("Edition")) {
        if (!dataApplier.given("VersionMark"))
            newData.VersionMark = newOptions.Edition == Edition::InitialLot
                                      ? VersionMarkInitialLot
                                      : VersionMarkPatchBudget;
        else if (EditionOfVersionMark(newData.VersionMark) != newOptions.Edition)
            return JsonFieldError{
                QStringLiteral("SaveOptions.Edition"),
                QStringLiteral("contradicts SaveData.VersionMark %1").arg(newData.VersionMark)};
    }
    // Nothing can be refused from here on, so both records change together or not at all.
    data = newData;
    options = newOptions;
    return std::nullopt;
}
