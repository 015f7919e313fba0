#include "core/fields/FieldCaptions.h"

#include <QStringList>

#include "core/fields/WindowCaptions.h"
#include "core/fields/WindowFields.h"

using namespace Qt::StringLiterals;

namespace {

// A field shown by a control, named by the captions of its tab, frame and labels.
FieldPlace Shown(const WindowField& field) {
    QStringList parts{WindowTabCaption(field.tab), WindowCaption(field.frame)};
    for (const QString& label : field.labels) parts.append(WindowCaption(label));
    return {parts.join(CaptionSeparator) + field.captionSuffix, field.controls.first()};
}

// A field no control shows, described in words under its tab and frame.
FieldPlace Hidden(int tab, const QString& frame, const QString& words) {
    QStringList parts{WindowTabCaption(tab)};
    if (!frame.isEmpty()) parts.append(WindowCaption(frame));
    parts.append(words + HiddenFieldMark.toString());
    return {parts.join(CaptionSeparator), {}};
}

FieldPlace HiddenShipField(const SaveFieldKey& key) {
    const int j = key.ship;
    const int tab = ShipTab(j);
    const QString frame = IndexedName(QStringLiteral("fmeShip1"), j);
    const QLatin1String n = key.name;
    if (n == "Occupied"_L1) return Hidden(tab, frame, QStringLiteral("船の有無"));
    if (n == "RecordIndex"_L1) return Hidden(tab, frame, QStringLiteral("船のレコード番号"));
    return {key.path(), {}};
}

FieldPlace HiddenDataField(const SaveFieldKey& key) {
    const QLatin1String n = key.name;
    const int i = key.index;
    const auto at = [](const char* name) { return QString::fromLatin1(name); };

    if (n == "VersionMark"_L1) return Hidden(0, at("Frame1"), QStringLiteral("版の識別値"));
    if (n == "ShipTag"_L1) return Hidden(0, at("fmePlayer1"), QStringLiteral("船に付ける識別値"));
    if (n == "KeptBytes"_L1)
        return Hidden(2, at("frmItem"), QStringLiteral("所持品の後のバイト%1").arg(i + 1));
    if (n == "Flagship"_L1) return Hidden(ShipTab(0), {}, QStringLiteral("旗艦のレコード番号"));
    if (n == "SponsorIntimacy"_L1)
        return Hidden(1, at("Frame2"), QStringLiteral("スポンサー%1の親密度").arg(i + 1));
    if (n == "SponsorAcquaintance"_L1)
        return Hidden(1, at("Frame2"), QStringLiteral("スポンサー%1の面識").arg(i + 1));
    if (n == "SlaveState"_L1) return Hidden(2, at("fmeSpecial"), QStringLiteral("奴隷の状態"));
    if (n == "SlaveDiscoveryYear"_L1)
        return Hidden(2, at("fmeSpecial"), QStringLiteral("奴隷を発見した年"));
    if (n == "SlaveReportMark"_L1)
        return Hidden(2, at("fmeSpecial"), QStringLiteral("奴隷の報告の印"));
    if (n == "BarmaidTown"_L1)
        return Hidden(2, at("Frame3"), QStringLiteral("酒場女の町%1").arg(i + 1));
    return {key.path(), {}};
}

}  // namespace

FieldPlace PlaceOfField(const SaveFieldKey& key) {
    if (const WindowField* field = WindowFieldOf(key)) return Shown(*field);
    if (key.record == SaveFieldKey::Options) return {key.path(), {}};
    if (key.ship >= 0) return HiddenShipField(key);
    return HiddenDataField(key);
}
