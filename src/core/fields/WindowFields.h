#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/savedata/SaveDiff.h"

struct CodeList;

// The one field table of the main window: for every save field a control shows, the control's
// objectName and kind, its tab and frame, and the labels that name it. The captions of those
// frames and labels are in WindowCaptions.h, by objectName. The binding finds its controls here,
// the changes view names fields from here, and the suite holds the window against it.

// What kind of control shows the field, and so how the binding shows and gathers it.
enum class FieldControl {
    Option,  // option buttons, one for each value (optVersion)
    Check,   // check boxes: one for a flag, or one for each value of a group (chkSponsor)
    Date,    // a selection box of plain numbers (cmbNow, cmbBirth)
    Number,  // a spin box (uctUDText)
    Code,    // a selection box of a code list
    Text,    // a text box
};

struct WindowField {
    SaveFieldKey key;  // key.path() is its name in navarune-cli: SaveData.Ships[2].Hull
    FieldControl kind;
    const CodeList* list;  // Code: the list the box selects from; else nullptr
    int tab;               // 0 to 6
    QString frame;         // the frame's objectName
    // The controls showing it ("cmbShipkb(2)"); a group of options or check boxes, every one of
    // them. The first names the field.
    QStringList controls;
    QStringList labels;     // the labels naming it, outermost first; a check box names itself
    QString captionSuffix;  // after the captions: "（最大）" for the maximum of a pair
};

// Every field shown by a control, in the order the load shows them: the edition and the sponsor
// treatment (shown before the file's validity is known), the current and birth date, the
// abilities, hit points, fame and notoriety, job, blood type, nationality, money, savings and
// debt, skills and languages, spouse, names, subordinates and items, the eight ships (name,
// hull, the nine numbers, cannon type, figurehead, mast), the slave and tavern options, the face
// graphic. Built once.
const std::vector<WindowField>& WindowFields();

// The row of a field; nullptr for a field no control shows.
const WindowField* WindowFieldOf(const SaveFieldKey& key);
