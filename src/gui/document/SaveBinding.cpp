#include "gui/document/SaveBinding.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "core/base/Rounding.h"
#include "core/codelists/CodeList.h"
#include "gui/controls/CodeCombo.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/uctUDText.h"
#include "gui/document/StoredCodeEntry.h"

namespace {

// Field accessors are generic lambdas, `[](auto& d) -> auto& { return d.Money; }`, so that one
// accessor reads a const record and writes a mutable one.
template <typename Accessor>
using FieldType =
    std::remove_cvref_t<decltype(std::declval<Accessor>()(std::declval<SaveData&>()))>;

// A whole number into the field's type, or nothing when it does not fit.
template <typename T>
std::optional<T> Fitting(double number) {
    if (!std::isfinite(number) || number < std::numeric_limits<T>::min() ||
        number > std::numeric_limits<T>::max()) {
        return std::nullopt;
    }
    return static_cast<T>(number);
}

template <typename Accessor>
FieldBinding Spin(uctUDText* box, Accessor field) {
    using T = FieldType<Accessor>;
    const auto store = [field](SaveData& d, double number) {
        if (const std::optional<T> fitting = Fitting<T>(RoundHalfToEven(number)))
            field(d) = *fitting;
    };
    return {box->objectName(),
            [box, field](const SaveData& d, const SaveOptions&) { box->setValue(field(d)); },
            [box, store](SaveData& d, SaveOptions&) { store(d, box->value()); }, box, store};
}

template <typename Accessor>
FieldBinding Code(SelectionBox* box, const CodeList& list, Accessor field) {
    using T = FieldType<Accessor>;
    return {box->objectName(),
            [box, &list, field](const SaveData& d, const SaveOptions&) {
                ShowStoredCode(*box, list, field(d));
            },
            [box, field](SaveData& d, SaveOptions&) {
                if (const std::optional<qint32> code = SelectedCode(*box)) {
                    if (const std::optional<T> fitting = Fitting<T>(*code)) field(d) = *fitting;
                }
            }};
}

// A date box holds plain numbers; the load selects the first entry showing the stored number
// and leaves the box as it is when none does.
template <typename Accessor>
FieldBinding Date(SelectionBox* box, Accessor field) {
    using T = FieldType<Accessor>;
    return {box->objectName(),
            [box, field](const SaveData& d, const SaveOptions&) {
                const QString text = QString::number(field(d));
                for (int position = 0; position < box->EntryCount(); ++position) {
                    if (box->EntryText(position) == text) {
                        box->SelectPosition(position);
                        return;
                    }
                }
            },
            [box, field](SaveData& d, SaveOptions&) {
                bool isNumber = false;
                const int number = box->SelectedText().toInt(&isNumber);
                if (!isNumber) return;
                if (const std::optional<T> fitting = Fitting<T>(number)) field(d) = *fitting;
            }};
}

template <typename Accessor>
FieldBinding Text(QLineEdit* box, Accessor field) {
    return {box->objectName(),
            [box, field](const SaveData& d, const SaveOptions&) { box->setText(field(d)); },
            [box, field](SaveData& d, SaveOptions&) { field(d) = box->text(); }};
}

// Option accessors take the SaveOptions: `[](auto& o) -> auto& { return o.TavernFix; }`.
template <typename Accessor>
FieldBinding Check(QCheckBox* box, Accessor option) {
    return {box->objectName(),
            [box, option](const SaveData&, const SaveOptions& o) { box->setChecked(option(o)); },
            [box, option](SaveData&, SaveOptions& o) { option(o) = box->isChecked(); }};
}

FieldBinding EditionBinding(const PlayerTab& w) {
    QRadioButton* initialLot = w.optVersion[0];
    QRadioButton* patchBudget = w.optVersion[1];
    return {initialLot->objectName(),
            [initialLot, patchBudget](const SaveData&, const SaveOptions& o) {
                // The two buttons exclude each other: checking one clears the other.
                (o.Edition == Edition::InitialLot ? initialLot : patchBudget)->setChecked(true);
            },
            [initialLot](SaveData& d, SaveOptions& o) {
                const bool isInitialLot = initialLot->isChecked();
                o.Edition = isInitialLot ? Edition::InitialLot : Edition::PatchBudget;
                d.VersionMark = isInitialLot ? VersionMarkInitialLot : VersionMarkPatchBudget;
            }};
}

// chkSponsor(0), (1), (2) name NotAcquainted, Acquainted and MaxIntimacy.
constexpr SponsorTreatment SponsorOfBox[3] = {
    SponsorTreatment::NotAcquainted, SponsorTreatment::Acquainted, SponsorTreatment::MaxIntimacy};

FieldBinding SponsorBinding(const SkillTab& w) {
    const std::array<QCheckBox*, 3> boxes = w.chkSponsor;
    return {boxes[0]->objectName(),
            [boxes](const SaveData&, const SaveOptions& o) {
                for (QCheckBox* box : boxes) box->setChecked(false);
                for (int i = 0; i < 3; ++i) {
                    if (o.SponsorTreatment == SponsorOfBox[i]) boxes[i]->setChecked(true);
                }
            },
            [boxes](SaveData&, SaveOptions& o) {
                o.SponsorTreatment = SponsorTreatment::None;
                for (int i = 0; i < 3; ++i) {
                    if (boxes[i]->isChecked()) {
                        o.SponsorTreatment = SponsorOfBox[i];
                        return;
                    }
                }
            }};
}

// An empty slot shows the none entry, whatever hull byte its spare record holds.
FieldBinding HullBinding(SelectionBox* box, int j) {
    FieldBinding binding = Code(
        box, HullTypeList(), [j](auto& d) -> auto& { return d.Ships[j].Hull; });
    binding.show = [box, j](const SaveData& d, const SaveOptions&) {
        const ShipSlot& slot = d.Ships[j];
        ShowStoredCode(*box, HullTypeList(), slot.Occupied ? slot.Hull : HullNone);
    };
    return binding;
}

void AddShipBindings(std::vector<FieldBinding>& rows, const ShipFrame& s, int j) {
    rows.push_back(Text(
        s.txtShipName, [j](auto& d) -> auto& { return d.Ships[j].Name; }));
    rows.push_back(HullBinding(s.cmbShipkb, j));
    rows.push_back(Spin(
        s.uctSailorCnt, [j](auto& d) -> auto& { return d.Ships[j].Sailors; }));
    rows.push_back(Spin(
        s.uctSpeed, [j](auto& d) -> auto& { return d.Ships[j].Speed; }));
    rows.push_back(Spin(
        s.uctSpeedMax, [j](auto& d) -> auto& { return d.Ships[j].SpeedMax; }));
    rows.push_back(Spin(
        s.uctMaxG, [j](auto& d) -> auto& { return d.Ships[j].MaxWeight; }));
    rows.push_back(Spin(
        s.uctMaxY, [j](auto& d) -> auto& { return d.Ships[j].MaxCapacity; }));
    rows.push_back(Spin(
        s.uctDF, [j](auto& d) -> auto& { return d.Ships[j].Durability; }));
    rows.push_back(Spin(
        s.uctDFMax, [j](auto& d) -> auto& { return d.Ships[j].DurabilityMax; }));
    rows.push_back(Spin(
        s.uctHCnt, [j](auto& d) -> auto& { return d.Ships[j].Cannons; }));
    rows.push_back(Spin(
        s.uctHCntMax, [j](auto& d) -> auto& { return d.Ships[j].CannonsMax; }));
    rows.push_back(Code(
        s.cmbHkb, CannonTypeList(), [j](auto& d) -> auto& { return d.Ships[j].CannonType; }));
    rows.push_back(Code(
        s.cmbSensyu, FigureheadList(), [j](auto& d) -> auto& { return d.Ships[j].Figurehead; }));
    rows.push_back(Code(
        s.cmbMst, MastList(), [j](auto& d) -> auto& { return d.Ships[j].Mast; }));
}

}  // namespace

std::vector<FieldBinding> EditionAndSponsorBindings(const MainWindowControls& controls) {
    return {EditionBinding(controls.player), SponsorBinding(controls.skills)};
}

std::vector<FieldBinding> ValueBindings(const MainWindowControls& controls) {
    const PlayerTab& w = controls.player;
    const SkillTab& skills = controls.skills;
    const OtherTab& other = controls.other;
    std::vector<FieldBinding> rows;
    rows.reserve(200);
    rows.push_back(Date(
        w.cmbNow[0], [](auto& d) -> auto& { return d.NowYear; }));
    rows.push_back(Date(
        w.cmbNow[1], [](auto& d) -> auto& { return d.NowMonth; }));
    rows.push_back(Date(
        w.cmbNow[2], [](auto& d) -> auto& { return d.NowDay; }));
    rows.push_back(Date(
        w.cmbBirth[0], [](auto& d) -> auto& { return d.BirthYear; }));
    rows.push_back(Date(
        w.cmbBirth[1], [](auto& d) -> auto& { return d.BirthMonth; }));
    rows.push_back(Date(
        w.cmbBirth[2], [](auto& d) -> auto& { return d.BirthDay; }));

    for (int i = 0; i < AbilityCount; ++i) {
        rows.push_back(Spin(
            w.uctParam[i], [i](auto& d) -> auto& { return d.Ability[i]; }));
    }
    rows.push_back(Spin(
        w.uctStamina, [](auto& d) -> auto& { return d.HitPoints; }));
    rows.push_back(Spin(
        w.uctMeisei, [](auto& d) -> auto& { return d.Fame; }));
    rows.push_back(Spin(
        w.uctAkumei, [](auto& d) -> auto& { return d.Notoriety; }));

    rows.push_back(Code(
        w.cmbSyoku, JobList(), [](auto& d) -> auto& { return d.Job; }));
    rows.push_back(Code(
        w.cmbBlood, BloodTypeList(), [](auto& d) -> auto& { return d.BloodType; }));
    rows.push_back(Code(
        w.cmbCountry, CountryList(), [](auto& d) -> auto& { return d.Nationality; }));

    rows.push_back(Spin(
        w.uctMoney[0], [](auto& d) -> auto& { return d.Money; }));
    rows.push_back(Spin(
        w.uctMoney[1], [](auto& d) -> auto& { return d.Savings; }));
    rows.push_back(Spin(
        w.uctMoney[2], [](auto& d) -> auto& { return d.Debt; }));

    for (int i = 0; i < SkillCount; ++i) {
        rows.push_back(Code(
            skills.cmbSkill1[i], SkillLevelList(), [i](auto& d) -> auto& { return d.Skill[i]; }));
    }
    for (int i = 0; i < LanguageCount; ++i) {
        rows.push_back(Code(
            skills.cmbSkill2[i],
            SkillLevelList(), [i](auto& d) -> auto& { return d.Language[i]; }));
    }

    rows.push_back(Code(
        w.cmbWife, SpouseList(), [](auto& d) -> auto& { return d.Spouse; }));

    rows.push_back(Text(
        w.txtFirst_Name, [](auto& d) -> auto& { return d.FirstName; }));
    rows.push_back(Text(
        w.txtFamily_Name, [](auto& d) -> auto& { return d.FamilyName; }));

    for (int i = 0; i < SubordinateCount; ++i) {
        rows.push_back(Code(
            other.cmbBuka[i], PersonList(), [i](auto& d) -> auto& { return d.Subordinate[i]; }));
    }
    for (int i = 0; i < ItemCount; ++i) {
        rows.push_back(Code(
            other.cmbItem[i], ItemList(), [i](auto& d) -> auto& { return d.Item[i]; }));
    }

    for (int j = 0; j < ShipSlotCount; ++j) AddShipBindings(rows, controls.Ships[j], j);

    rows.push_back(Check(
        other.ckSlave[0], [](auto& o) -> auto& { return o.SlaveHint; }));
    rows.push_back(Check(
        other.ckSlave[1], [](auto& o) -> auto& { return o.SlaveDiscovered; }));
    rows.push_back(Check(
        other.ckSlave[2], [](auto& o) -> auto& { return o.SlaveReported; }));
    rows.push_back(Check(
        other.ckSakaba, [](auto& o) -> auto& { return o.TavernFix; }));

    rows.push_back(Spin(
        w.uctKaoCG, [](auto& d) -> auto& { return d.FaceGraphic; }));
    return rows;
}

void ShowEditionAndSponsor(const MainWindowControls& w, const SaveOptions& options) {
    const SaveData unused;
    for (const FieldBinding& row : EditionAndSponsorBindings(w)) row.show(unused, options);
}

void ShowSaveValues(const MainWindowControls& w, const SaveData& data, const SaveOptions& options) {
    for (const FieldBinding& row : ValueBindings(w)) row.show(data, options);
}

void GatherSaveData(const MainWindowControls& w, SaveData& data, SaveOptions& options) {
    for (const FieldBinding& row : EditionAndSponsorBindings(w)) row.gather(data, options);
    for (const FieldBinding& row : ValueBindings(w)) row.gather(data, options);
}

void GatherSaveData(const MainWindowControls& w, SaveData& data, SaveOptions& options,
                    const SpinNumbers& numbers) {
    for (const FieldBinding& row : EditionAndSponsorBindings(w)) row.gather(data, options);
    for (const FieldBinding& row : ValueBindings(w)) {
        const auto number = row.spin ? numbers.constFind(row.spin) : numbers.constEnd();
        if (number != numbers.constEnd()) {
            row.storeNumber(data, *number);
        } else {
            row.gather(data, options);
        }
    }
}
