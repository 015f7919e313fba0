#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/savedata/SaveData.h"
#include "gui/rules/EditModeCommands.h"

struct MainWindowControls;

// The binding between the fields of SaveData/SaveOptions and the window's controls, used both
// ways: the load shows each field in its control (in), the write gathers it back (out). Its rows
// are those of the field table (core/fields/WindowFields.h), in the table's order.
//
// in: spin boxes take the value (the box clamps it to its limits); code boxes select the code's
// entry; date boxes select the entry whose text is the number; texts and check boxes are set.
// out: spin boxes give their value rounded to the nearest whole number (a half to the even one);
// code boxes their selected entry's code; date boxes the number they show; texts their text.
// A box that shows no entry, or a date box whose text is no number, leaves its field as it was
// read, and so does a number that its field could not hold.
struct FieldBinding {
    QString control;  // objectName of the control, or of the first of a group
    std::function<void(const SaveData&, const SaveOptions&)> show;
    std::function<void(SaveData&, SaveOptions&)> gather;
    // Spin boxes only: the box, and how gather stores a number it gives.
    const uctUDText* spin = nullptr;
    std::function<void(SaveData&, double)> storeNumber = {};
};

// The options shown before the validity test: optVersion from Edition, then chkSponsor from
// SponsorTreatment (all three cleared, then the named one checked).
std::vector<FieldBinding> EditionAndSponsorBindings(const MainWindowControls& controls);

// Every other field, in the order the load shows them: current and birth date, abilities and
// the player's numbers, job, blood type, nationality, money, skills and languages, spouse,
// names, subordinates and items, the eight ships (name, hull, the nine numbers, cannon type,
// figurehead, mast), the slave and tavern options, the face graphic.
std::vector<FieldBinding> ValueBindings(const MainWindowControls& controls);

// The binding of one window: its rows hold that window's controls, which live as long as the
// window. Controls not built (null) have no row, so a binding of part of the window shows and
// gathers that part only.
class SaveBinding {
public:
    explicit SaveBinding(const MainWindowControls& controls);

    // The edition and the sponsor treatment (shown before the validity test).
    void ShowEditionAndSponsor(const SaveOptions& options) const;
    // Every other field.
    void ShowValues(const SaveData& data, const SaveOptions& options) const;

    // Reads every bound control into data and options; the fields without a control keep what
    // the caller put there (the last load's record indexes, flagship, kept bytes and so on).
    void Gather(SaveData& data, SaveOptions& options) const;
    // As Gather, but each spin box named in numbers gives that number instead of its value
    // (ParamSafeNumbers: what the box would hold after ParamSafe).
    void Gather(SaveData& data, SaveOptions& options, const SpinNumbers& numbers) const;

private:
    std::vector<FieldBinding> editionAndSponsor_;
    std::vector<FieldBinding> values_;
};
