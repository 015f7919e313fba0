/*
 * Builds a pair of functions for a window control: one shows a stored field in it, the other
 * gathers the control's value back into the records. A row of the field table carries a key, and
 * WithMember uses it to walk the record's fields by name and hand the matching member to a small
 * callable. BindingOf picks the kind of pair by the row's control type, while the edition and
 * sponsor groups have pairs of their own. SaveBinding keeps both sets and runs them in order.
 * Gathering writes over records the caller has filled, since a skipped field keeps what it held.
 */
#include "gui/document/SaveBinding.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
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
#include "gui/controls/uctUDText.h"
#include "gui/document/StoredCodeEntry.h"

namespace {

// Lets MemberOfKey choose at compile time between indexing a member and passing it whole; the
// specialization below answers true for std::array of any element type and size.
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

    // The visit calls this for the fields of a record, and a name other than the key's returns at
    // once. Member is deduced with its constness, so a const record hands out const members that a
    // show function cannot change.
    template <typename Member>
    void field(const char* name, Member& member, FieldUse = FieldUse::Written,
               const CodeRange* = nullptr) {
        if (key.name != QLatin1String(name)) return;
        if constexpr (IsStdArray<std::remove_const_t<Member>>) {
            // An index outside the array hands over nothing: with nine elements, 8 is the last one
            // passed, and 9 or -1 leaves both field and control alone.
            if (key.index >= 0 && key.index < static_cast<int>(member.size()))
                Pass(member[static_cast<std::size_t>(key.index)]);
        } else {
            Pass(member);
        }
    }

    template <typename Element>
    void Pass(Element& element) {
        using Plain = std::remove_const_t<Element>;
        // The call is compiled for the visited fields of all types, not just the one the key
        // names, so types no callable here handles, such as nested arrays, are dropped at compile
        // time.
        if constexpr (std::is_arithmetic_v<Plain> || std::is_same_v<Plain, QString>) use(element);
    }
};

// The record is chosen by the key: SaveOptions first, then a ship when key.ship is 0 or more, else
// SaveData itself. key.ship must be a valid index of Ships. Data and Options are template
// parameters so that show can pass const records and gather writable ones.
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
    // The finite test is needed because NaN compares false with both limits and would reach the
    // cast. For an unsigned 8-bit field 255 fits, while 256 and -1 give nothing.
    if (!std::isfinite(number) || number < std::numeric_limits<T>::min() ||
        number > std::numeric_limits<T>::max()) {
        return std::nullopt;
    }
    // The cast would cut off a fraction, so callers pass numbers that are already whole.
    return static_cast<T>(number);
}

// Stores a whole number into a numeric member that can hold it; leaves the member otherwise.
struct StoreNumber {
    double number;
    template <typename T>
    void operator()(T& member) const {
        // Strings arrive here too and must compile to nothing. bool counts as arithmetic in C++,
        // so it is excluded by name; Check handles those fields.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (const std::optional<T> fitting = Fitting<T>(number)) member = *fitting;
        }
    }
};

FieldBinding Spin(uctUDText* box, const WindowField* field) {
    // Shared by gather and storeNumber, so that a box's own value and a number supplied for it are
    // rounded and range-tested alike: 2.5 is stored as 2, 3.5 as 4.
    const auto store = [field](SaveData& d, double number) {
        // WithMember wants both records, but a number row may only name a field of SaveData or of
        // a ship; one stored into this local would be lost.
        SaveOptions unused;
        WithMember(d, unused, field->key, StoreNumber{RoundHalfToEven(number)});
    };
    // The last two members are filled for spin boxes alone; Gather with SpinNumbers finds the box
    // by the first and stores through the second.
    return {box->objectName(),
            [box, field](const SaveData& d, const SaveOptions& o) {
                WithMember(d, o, field->key, [box](const auto& member) {
                    if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(member)>>)
                        box->setValue(member);
                });
            },
            [box, store](SaveData& d, SaveOptions&) { store(d, box->value()); }, box, store};
}

// The code a member holds, for a numeric member.
struct ReadCode {
    // Stays empty when the key leads to no numeric member, which keeps that case apart from a
    // stored code of 0.
    std::optional<int>& code;
    template <typename T>
    void operator()(const T& member) const {
        if constexpr (std::is_arithmetic_v<T>) code = static_cast<int>(member);
    }
};

FieldBinding Code(SelectionBox* box, const WindowField* field) {
    return {box->objectName(),
            [box, field](const SaveData& d, const SaveOptions& o) {
                std::optional<int> code;
                WithMember(d, o, field->key, ReadCode{code});
                if (code) ShowStoredCode(*box, *field->list, *code);
            },
            [box, field](SaveData& d, SaveOptions& o) {
                // Without a selected code nothing is stored, so the field keeps the value the
                // caller put there instead of becoming 0.
                if (const std::optional<qint32> code = SelectedCode(*box))
                    WithMember(d, o, field->key, StoreNumber{static_cast<double>(*code)});
            }};
}

// A date box holds plain numbers; the load selects the first entry showing the stored number
// and leaves the box as it is when none does.
FieldBinding Date(SelectionBox* box, const WindowField* field) {
    return {box->objectName(),
            [box, field](const SaveData& d, const SaveOptions& o) {
                std::optional<int> number;
                WithMember(d, o, field->key, ReadCode{number});
                if (!number) return;
                // The comparison is on text, so the entry must be written as QString::number
                // writes it: 5 matches "5" but not "05".
                const QString text = QString::number(*number);
                for (int position = 0; position < box->EntryCount(); ++position) {
                    if (box->EntryText(position) == text) {
                        box->SelectPosition(position);
                        return;
                    }
                }
            },
            [box, field](SaveData& d, SaveOptions& o) {
                bool isNumber = false;
                const int number = box->SelectedText().toInt(&isNumber);
                // toInt returns 0 for empty or non-numeric text, and this return keeps that 0 out
                // of the field.
                if (!isNumber) return;
                WithMember(d, o, field->key, StoreNumber{static_cast<double>(number)});
            }};
}

// The type tests in both functions let the generic lambdas compile for numeric members, which they
// then ignore.
FieldBinding Text(QLineEdit* box, const WindowField* field) {
    return {box->objectName(),
            [box, field](const SaveData& d, const SaveOptions& o) {
                WithMember(d, o, field->key, [box](const auto& member) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, QString>)
                        box->setText(member);
                });
            },
            [box, field](SaveData& d, SaveOptions& o) {
                WithMember(d, o, field->key, [box](auto& member) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, QString>)
                        member = box->text();
                });
            }};
}

// Only a member of type bool is shown or gathered; a flag kept as a number would be passed over in
// both directions.
FieldBinding Check(QCheckBox* box, const WindowField* field) {
    return {box->objectName(),
            [box, field](const SaveData& d, const SaveOptions& o) {
                WithMember(d, o, field->key, [box](const auto& member) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, bool>)
                        box->setChecked(member);
                });
            },
            [box, field](SaveData& d, SaveOptions& o) {
                WithMember(d, o, field->key, [box](auto& member) {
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
                // Only the first button is read, so the patch edition is also the result when
                // neither is checked.
                const bool isInitialLot = initialLot->isChecked();
                o.Edition = isInitialLot ? Edition::InitialLot : Edition::PatchBudget;
                // The mark in SaveData is set together with the option, so the two records cannot
                // disagree about the edition after a gather.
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
                // Clearing comes first so that a box left from an earlier load does not stay
                // checked; a treatment of None matches no box and leaves all three clear.
                for (QCheckBox* box : boxes) box->setChecked(false);
                for (int i = 0; i < 3; ++i) {
                    if (o.SponsorTreatment == SponsorOfBox[i]) boxes[i]->setChecked(true);
                }
            },
            [boxes](SaveData&, SaveOptions& o) {
                // None is the answer when no box is checked. Otherwise the first checked box wins:
                // with boxes 1 and 2 both checked, Acquainted is stored.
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
FieldBinding HullBinding(SelectionBox* box, const WindowField* field) {
    // Only show is replaced; the gather made by Code stays, so the selected hull code is stored
    // for empty slots as well.
    FieldBinding binding = Code(box, field);
    const int j = field->key.ship;
    binding.show = [box, j](const SaveData& d, const SaveOptions&) {
        const ShipSlot& slot = d.Ships[static_cast<std::size_t>(j)];
        ShowStoredCode(*box, HullTypeList(), slot.Occupied ? slot.Hull : HullNone);
    };
    return binding;
}

template <typename Control>
Control* ControlOf(QWidget* widget, const WindowField& field) {
    // Null when the widget is of another class than the row's kind calls for. Debug builds stop at
    // the assertion; in builds without it BindingOf returns no binding and the row is left out.
    auto* control = qobject_cast<Control*>(widget);
    Q_ASSERT_X(control, "ValueBindings", qPrintable(field.controls.first()));
    // field is used only inside the assertion, which release builds remove; this keeps them free
    // of an unused-parameter warning.
    Q_UNUSED(field);
    return control;
}

// The binding of one row of the field table; none for a control the window lacks.
std::optional<FieldBinding> BindingOf(QWidget* widget, const WindowField& field) {
    switch (field.kind) {
        case FieldControl::Number:
            if (auto* box = ControlOf<uctUDText>(widget, field)) return Spin(box, &field);
            break;
        case FieldControl::Code:
            if (auto* box = ControlOf<SelectionBox>(widget, field)) {
                // Subscript aside, a ship's hull is an ordinary code field, but its display
                // depends on whether the slot is occupied, which Code does not look at.
                if (field.key.ship >= 0 && field.key.name == QLatin1String("Hull"))
                    return HullBinding(box, &field);
                return Code(box, &field);
            }
            break;
        case FieldControl::Date:
            if (auto* box = ControlOf<SelectionBox>(widget, field)) return Date(box, &field);
            break;
        case FieldControl::Text:
            if (auto* box = ControlOf<QLineEdit>(widget, field)) return Text(box, &field);
            break;
        case FieldControl::Check:
            if (auto* box = ControlOf<QCheckBox>(widget, field)) return Check(box, &field);
            break;
        case FieldControl::Option:
            break;
    }
    return std::nullopt;
}

// The edition and the sponsor treatment, each shown by a group of controls.
bool IsGroupField(const WindowField& field) { return field.controls.size() > 1; }

}  // namespace

// The first control stands for its whole group: once it exists, the bindings use the others
// without a test, so a group must be built completely or not at all.
std::vector<FieldBinding> EditionAndSponsorBindings(const MainWindowControls& controls) {
    std::vector<FieldBinding> rows;
    if (controls.player.optVersion[0]) rows.push_back(EditionBinding(controls.player));
    if (controls.skills.chkSponsor[0]) rows.push_back(SponsorBinding(controls.skills));
    return rows;
}

std::vector<FieldBinding> ValueBindings(const MainWindowControls& controls) {
    // The bindings keep pointers to these rows, so the table must outlive them and must not be
    // reallocated.
    const std::vector<WindowField>& fields = WindowFields();
    std::vector<FieldBinding> rows;
    rows.reserve(fields.size());
    // Table and controls are matched by position alone: fieldControls[row] must be the control of
    // fields[row], and inserting into one list without the other would bind fields to the wrong
    // controls.
    for (std::size_t row = 0; row < fields.size() && row < controls.fieldControls.size(); ++row) {
        // Group fields have their rows in EditionAndSponsorBindings.
        if (IsGroupField(fields[row]) || !controls.fieldControls[row]) continue;
        if (std::optional<FieldBinding> binding =
                BindingOf(controls.fieldControls[row], fields[row]))
            rows.push_back(std::move(*binding));
    }
    return rows;
}

// Rows are made once, from the controls that exist now; a control built later is covered only by a
// new SaveBinding.
SaveBinding::SaveBinding(const MainWindowControls& controls)
    : editionAndSponsor_(EditionAndSponsorBindings(controls)), values_(ValueBindings(controls)) {}

void SaveBinding::ShowEditionAndSponsor(const SaveOptions& options) const {
    // The edition and sponsor rows read nothing from SaveData when showing, so an empty record
    // fills the parameter.
    const SaveData unused;
    for (const FieldBinding& row : editionAndSponsor_) row.show(unused, options);
}

// Row order matters, because setting a control can raise its event and run rules that depend on
// values already shown.
void SaveBinding::ShowValues(const SaveData& data, const SaveOptions& options) const {
    for (const FieldBinding& row : values_) row.show(data, options);
}

void SaveBinding::Gather(SaveData& data, SaveOptions& options) const {
    for (const FieldBinding& row : editionAndSponsor_) row.gather(data, options);
    for (const FieldBinding& row : values_) row.gather(data, options);
}

void SaveBinding::Gather(SaveData& data, SaveOptions& options, const SpinNumbers& numbers) const {
    for (const FieldBinding& row : editionAndSponsor_) row.gather(data, options);
    for (const FieldBinding& row : values_) {
        // Rows other than spin boxes have a null spin and are not looked up; they gather as usual,
        // as does a spin box missing from numbers.
        const auto number = row.spin ? numbers.constFind(row.spin) : numbers.constEnd();
        if (number != numbers.constEnd()) {
            // The box itself is not changed: if it shows 120 and numbers holds 100 for it, 100 is
            // stored and 120 stays on the window.
            row.storeNumber(data, *number);
        } else {
            row.gather(data, options);
        }
    }
}
