/*
 * Renders one save value as the text a user reads. The type held in the value decides first:
 * strings, editions, sponsor treatments and flags are answered at once, and what is left is a
 * number. A number goes to the code list its key names, or else to NumberText, which adds a
 * meaning to certain values. Button texts come from the caption table, so a change there shows
 * here too.
 */
#include "core/fields/FieldValueText.h"

#include "core/codelists/CodeList.h"
#include "core/fields/WindowCaptions.h"

using namespace Qt::StringLiterals;

namespace {

// The list whose codes the field holds, or nullptr for a field that holds no code.
const CodeList* ListOfField(const SaveFieldKey& key) {
    const QLatin1String n = key.name;
    // The ship is tested first, so a name is compared only with the fields of its own group. The
    // lists are function-local statics where their functions are shown in this program, so their
    // addresses outlive the call.
    if (key.ship >= 0) {
        if (n == "Hull"_L1) return &HullTypeList();
        if (n == "CannonType"_L1) return &CannonTypeList();
        if (n == "Figurehead"_L1) return &FigureheadList();
        if (n == "Mast"_L1) return &MastList();
        return nullptr;
    }
    if (n == "Job"_L1) return &JobList();
    if (n == "BloodType"_L1) return &BloodTypeList();
    if (n == "Nationality"_L1) return &CountryList();
    if (n == "Skill"_L1 || n == "Language"_L1) return &SkillLevelList();
    if (n == "Spouse"_L1) return &SpouseList();
    if (n == "Subordinate"_L1) return &PersonList();
    if (n == "Item"_L1) return &ItemList();
    return nullptr;
}

QString CodeValueText(const CodeList& list, qint64 code) {
    const int asInt = static_cast<int>(code);
    // Codes are asked for, not positions: in MastList code 5 has an entry, at position 3, while
    // code 3 has none and goes to UnknownCodeText.
    if (asInt == code && HasCode(list, asInt)) return CodeText(list, asInt);
    return UnknownCodeText(list, asInt);
}

QString WithMeaning(qint64 number, const QString& meaning) {
    // The number is filled in first. Its digits cannot contain a place marker, so the meaning
    // lands in %2.
    return QStringLiteral("%1（%2）").arg(number).arg(meaning);
}

// A number in decimal; for a field no control shows, with its meaning where the editor knows one.
QString NumberText(const SaveFieldKey& key, qint64 number) {
    const QLatin1String n = key.name;
    if (n == "VersionMark"_L1) {
        // Any marker but 0x38 reads as the other edition, and a write stores 0x39 for it.
        const bool initialLot = number == VersionMarkInitialLot;
        return WithMeaning(
            number, WindowCaption(IndexedName(QStringLiteral("optVersion"), initialLot ? 0 : 1)));
    }
    if (n == "Flagship"_L1 && number == FlagshipNone)
        return WithMeaning(number, QStringLiteral("なし"));
    if (n == "SlaveDiscoveryYear"_L1 && number == SlaveNotDiscovered)
        return WithMeaning(number, QStringLiteral("未発見"));
    // The sense is the reverse of a flag: 0x80, printed as 128, means not acquainted and 0 means
    // acquainted. Other values fall through to plain digits.
    if (n == "SponsorAcquaintance"_L1 && (number == 0x80 || number == 0))
        return WithMeaning(number,
                           number ? QStringLiteral("面識なし") : QStringLiteral("面識あり"));
    if (n == "BarmaidTown"_L1 && (number == 123 || number == 120))
        return WithMeaning(
            number, number == 123 ? QStringLiteral("メッカ") : QStringLiteral("イェルサレム"));
    return QString::number(number);
}

QString CheckText(bool checked) {
    return checked ? QStringLiteral("チェックあり") : QStringLiteral("チェックなし");
}

QString OptionText(const SponsorTreatment treatment) {
    switch (treatment) {
        case SponsorTreatment::NotAcquainted:
            return WindowCaption(QStringLiteral("chkSponsor(0)"));
        case SponsorTreatment::Acquainted:
            return WindowCaption(QStringLiteral("chkSponsor(1)"));
        case SponsorTreatment::MaxIntimacy:
            return WindowCaption(QStringLiteral("chkSponsor(2)"));
        // With no treatment chosen there is no box to quote, so the result is "チェックなし".
        case SponsorTreatment::None:
            break;
    }
    return CheckText(false);
}

QString OptionText(Edition edition) {
    return WindowCaption(
        IndexedName(QStringLiteral("optVersion"), edition == Edition::InitialLot ? 0 : 1));
}

}  // namespace

QString FieldValueText(const SaveFieldKey& key, const SaveFieldValue& value) {
    // get_if gives a null pointer when the value holds another type, so each test either answers
    // or passes the value on.
    if (const auto* text = std::get_if<QString>(&value)) return *text;
    if (const auto* edition = std::get_if<Edition>(&value)) return OptionText(*edition);
    if (const auto* treatment = std::get_if<SponsorTreatment>(&value))
        return OptionText(*treatment);
    if (const auto* flag = std::get_if<bool>(&value)) {
        // The slot's Occupied is the one flag of SaveData; the others are check boxes.
        if (key.record == SaveFieldKey::Data)
            return *flag ? QStringLiteral("あり") : QStringLiteral("なし");
        return CheckText(*flag);
    }
    // std::get throws when the value holds another type, so a type added to SaveFieldValue needs
    // its own test above this line.
    const qint64 number = std::get<qint64>(value);
    if (const CodeList* list = ListOfField(key)) return CodeValueText(*list, number);
    return NumberText(key, number);
}
