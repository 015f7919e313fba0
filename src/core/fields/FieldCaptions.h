#pragma once

#include <QString>

#include "core/savedata/SaveDiff.h"

// Where the main window shows a save field, in the window's own words.
struct FieldPlace {
    // Tab, frame and label captions joined by " / ", as the window shows them:
    // "船舶情報２ / ３隻目 / 船体", "スキル / 技術 / 航海術", "その他 / 所持品情報 / 所持品3".
    // A field no control shows (the version marker, the slot bindings, the kept bytes, the
    // sponsor, slave and tavern bytes) is named in words under the tab and frame it belongs to,
    // marked HiddenFieldMark: "ﾌﾟﾚｲﾔｰ / セーブデータVersion / 版の識別値（画面にない値）".
    QString caption;
    // The objectName of the control that shows the field ("cmbShipkb(2)"); empty when none does.
    QString control;
};

inline constexpr QStringView CaptionSeparator = u" / ";
inline constexpr QStringView HiddenFieldMark = u"（画面にない値）";

FieldPlace PlaceOfField(const SaveFieldKey& key);
