#include "gui/document/SaveBinding.h"

#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "core/base/Rounding.h"
#include "core/codelists/CodeList.h"
#include "core/fields/WindowFields.h"
#include "core/savedata/SaveDataFields.h"
#include "gui/controls/CodeCombo.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/TabControl.h"
#include "gui/controls/uctUDText.h"
#include "gui/document/StoredCodeEntry.h"

namespace {

template <typename T>
constexpr bool IsStdArray = false;
template <typename T, std::size_t N>
constexpr bool IsStdArray<std::array<T, N>> = true;

// The member a key names, handed to use: a number or a name of SaveData, a ShipSlot or
// SaveOptions, found by the names of SaveDataFields.h, so that no list of members is kept here.
template <typename Use>
struct MemberOfKey {
    const SaveFieldKey& key;
    Use& use;

    template <typename Member>
    void field(const char* name, Member& member, FieldUse = FieldUse::Written,
               const CodeRange* = nullptr) {
        if (key.name != QLatin1String(name)) return;
        if constexpr (IsStdArray<std::remove_const_t<Member>>) {
            if (key.index >= 0 && key.index < static_cast<int>(member.size()))
                Pass(member[static_cast<std::size_t>(key.index)]);
        } else {
            Pass(member);
        }
    }

    template <typename Element>
    void Pass(Element& element) {
        using Plain = std::remove_const_t<Element>;
        if constexpr (std::is_arithmetic_v<Plain> || std::is_same_v<Plain, QString>) use(element);
    }
};

template <typename Data, typename Options, typename Use>
void WithMember(Data& d, Options& o, const SaveFieldKey& key, Use&& use) {
    MemberOfKey<Use> visitor{key, use};
    if (key.record == SaveFieldKey::Options) {
        VisitSaveOptionsFields(o, visitor);
    } else if (key.ship >= 0) {
        VisitShipSlotFields(d.Ships[static_cast<std::size_t>(key.ship)], visitor);
    } else {
        VisitSaveDataFields(d, visitor);
    }
}

// A whole number into the field's type, or nothing when it does not fit.
template <typename T>
std::optional<T> Fitting(double number) {
    if (!std::isfinite(number) || number < std::numeric_limits<T>::min() ||
        number > std::numeric_limits<T>::max()) {
        return std::nullopt;
    }
    return static_cast<T>(number);
}

// Stores a whole number into a numeric member that can hold it; leaves the member otherwise.
struct StoreNumber {
    double number;
    template <typename T>
    void operator()(T& member) const {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (const std::optional<T> fitting = Fitting<T>(number)) member = *fitting;
        }
    }
};

FieldBinding Spin(uctUDText* box, const SaveFieldKey key) {
    const auto store = [key](SaveData& d, double number) {
        SaveOptions unused;
        WithMember(d, unused, key, StoreNumber{RoundHalfToEven(number)});
    };
    return {box->objectName(),
            [box, key](const SaveData& d, const SaveOptions& o) {
                WithMember(d, o, key, [box](const auto& member) {
                    if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(member)>>)
                        box->setValue(member);
                });
            },
            [box, store](SaveData& d, SaveOptions&) { store(d, box->value()); }, box, store};
}

// The code a member holds, for a numeric member.
struct ReadCode {
    std::optional<int>& code;
    template <typename T>
    void operator()(const T& member) const {
        if constexpr (std::is_arithmetic_v<T>) code = static_cast<int>(member);
    }
};

FieldBinding Code(SelectionBox* box, const CodeList& list, const SaveFieldKey key) {
    return {box->objectName(),
            [box, &list, key](const SaveData& d, const SaveOptions& o) {
                std::optional<int> code;
                WithMember(d, o, key, ReadCode{code});
                if (code) ShowStoredCode(*box, list, *code);
            },
            [box, key](SaveData& d, SaveOptions& o) {
                if (const std::optional<qint32> code = SelectedCode(*box))
                    WithMember(d, o, key, StoreNumber{static_cast<double>(*code)});
            }};
}

// A date box holds plain numbers; the load selects the first entry showing the stored number
// and leaves the box as it is when none does.
FieldBinding Date(SelectionBox* box, const SaveFieldKey key) {
    return {box->objectName(),
            [box, key](const SaveData& d, const SaveOptions& o) {
                std::optional<int> number;
                WithMember(d, o, key, ReadCode{number});
                if (!number) return;
                const QString text = QString::number(*number);
                for (int position = 0; position < box->EntryCount(); ++position) {
                    if (box->EntryText(position) == text) {
                        box->SelectPosition(position);
                        return;
                    }
                }
            },
            [box, key](SaveData& d, SaveOptions& o) {
                bool isNumber = false;
                const int number = box->SelectedText().toInt(&isNumber);
                if (!isNumber) return;
                WithMember(d, o, key, StoreNumber{static_cast<double>(number)});
            }};
}

FieldBinding Text(QLineEdit* box, const SaveFieldKey key) {
    return {box->objectName(),
            [box, key](const SaveData& d, const SaveOptions& o) {
                WithMember(d, o, key, [box](const auto& member) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, QString>)
                        box->setText(member);
                });
            },
            [box, key](SaveData& d, SaveOptions& o) {
                WithMember(d, o, key, [box](auto& member) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, QString>)
                        member = box->text();
                });
            }};
}

FieldBinding Check(QCheckBox* box, const SaveFieldKey key) {
    return {box->objectName(),
            [box, key](const SaveData& d, const SaveOptions& o) {
                WithMember(d, o, key, [box](const auto& member) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, bool>)
                        box->setChecked(member);
                });
            },
            [box, key](SaveData& d, SaveOptions& o) {
                WithMember(d, o, key, [box](auto& member) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, bool>)
                        member = box->isChecked();
                });
            }};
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
FieldBinding HullBinding(SelectionBox* box, const SaveFieldKey key) {
    FieldBinding binding = Code(box, HullTypeList(), key);
    const int j = key.ship;
    binding.show = [box, j](const SaveData& d, const SaveOptions&) {
        const ShipSlot& slot = d.Ships[static_cast<std::size_t>(j)];
        ShowStoredCode(*box, HullTypeList(), slot.Occupied ? slot.Hull : HullNone);
    };
    return binding;
}

// The window's field controls by objectName: the controls under the tab control.
QHash<QString, QWidget*> ControlsByName(const MainWindowControls& controls) {
    QHash<QString, QWidget*> byName;
    byName.reserve(512);
    for (QWidget* widget : controls.commands.stbForm->findChildren<QWidget*>()) {
        QString name = widget->objectName();
        if (!name.isEmpty()) byName.insert(std::move(name), widget);
    }
    return byName;
}

template <typename Control>
Control* ControlOf(const QHash<QString, QWidget*>& byName, const WindowField& field) {
    auto* control = qobject_cast<Control*>(byName.value(field.controls.first()));
    Q_ASSERT_X(control, "ValueBindings", qPrintable(field.controls.first()));
    return control;
}

// The binding of one row of the field table; none for a control the window lacks.
std::optional<FieldBinding> BindingOf(const QHash<QString, QWidget*>& byName,
                                      const WindowField& field) {
    switch (field.kind) {
        case FieldControl::Number:
            if (auto* box = ControlOf<uctUDText>(byName, field)) return Spin(box, field.key);
            break;
        case FieldControl::Code:
            if (auto* box = ControlOf<SelectionBox>(byName, field)) {
                if (field.key.ship >= 0 && field.key.name == QLatin1String("Hull"))
                    return HullBinding(box, field.key);
                return Code(box, *field.list, field.key);
            }
            break;
        case FieldControl::Date:
            if (auto* box = ControlOf<SelectionBox>(byName, field)) return Date(box, field.key);
            break;
        case FieldControl::Text:
            if (auto* box = ControlOf<QLineEdit>(byName, field)) return Text(box, field.key);
            break;
        case FieldControl::Check:
            if (auto* box = ControlOf<QCheckBox>(byName, field)) return Check(box, field.key);
            break;
        case FieldControl::Option:
            break;
    }
    return std::nullopt;
}

// The edition and the sponsor treatment, each shown by a group of controls.
bool IsGroupField(const WindowField& field) { return field.controls.size() > 1; }

}  // namespace

std::vector<FieldBinding> EditionAndSponsorBindings(const MainWindowControls& controls) {
    return {EditionBinding(controls.player), SponsorBinding(controls.skills)};
}

std::vector<FieldBinding> ValueBindings(const MainWindowControls& controls) {
    const QHash<QString, QWidget*> byName = ControlsByName(controls);
    std::vector<FieldBinding> rows;
    rows.reserve(WindowFields().size());
    for (const WindowField& field : WindowFields()) {
        if (IsGroupField(field)) continue;
        if (std::optional<FieldBinding> binding = BindingOf(byName, field))
            rows.push_back(std::move(*binding));
    }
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
