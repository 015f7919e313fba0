#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "savedata/SaveData.h"

// Names whose bytes in the file are not valid Shift-JIS (a lead byte without its trail byte, an
// unassigned code) are shown only approximately: the converter puts a substitution character in
// their place or drops them, and writing that text back would quietly store other bytes than the
// game wrote. Such a name cannot go back as it was.
//
// The field ("FirstName", "FamilyName", "Ships[2].Name") of the first name of toWrite that is
// still the text the load decoded from such bytes of loadedImage, or that holds the converter's
// substitution character (U+001A) although the user changed it; nothing when every name can be
// written. Ship names count only for slots written as occupied, as the writer stores only those.
std::optional<QString> UnreadableNameField(const QByteArray& loadedImage, const SaveData& loaded,
                                           const SaveData& toWrite);
