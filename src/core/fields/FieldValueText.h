#pragma once

#include <QString>

#include "core/savedata/SaveDiff.h"

// A field's value as the window shows it: a code as its list's display text ("039： ..."), a
// number in decimal digits, a name as it is, an option as the caption of its button or
// "チェックあり"/"チェックなし". A code its list does not name shows its own digits
// (UnknownCodeText, "22： ？") rather than the list's fallback, so that the value the file holds
// and the one a write stores never look alike. A value no control shows is given in decimal,
// with its meaning in brackets where the editor knows one ("128（面識なし）", "-1（未発見）").
QString FieldValueText(const SaveFieldKey& key, const SaveFieldValue& value);
