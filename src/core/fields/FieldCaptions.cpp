/*
 * Turns a save field's key into the caption path a user reads and the objectName of the control
 * that shows it. PlaceOfField picks one of three functions by the key's record and ship; each
 * compares the key's name and hands objectNames to Shown or Hidden, which look up the captions and
 * join them. A name that no comparison accepts comes back as the key's own path with no control.
 * The objectNames here must exist in the table of WindowCaptions.cpp, since a name missing there
 * yields an empty caption.
 */
#include "core/fields/FieldCaptions.h"

#include <QStringList>

#include "core/fields/WindowCaptions.h"

using namespace Qt::StringLiterals;

namespace {

// A field shown by control, named by the captions of tab, frame and labels (objectNames).
FieldPlace Shown(int tab, const QString& frame, const QStringList& labels, const QString& control,
                 const QString& suffix = {}) {
    QStringList parts{WindowTabCaption(tab)};
    // An empty frame is left out altogether; looking it up would put an empty part between two
    // separators.
    if (!frame.isEmpty()) parts.append(WindowCaption(frame));
    // Labels run from the outer to the inner one, and the order here is the order in the path.
    for (const QString& label : labels) parts.append(WindowCaption(label));
    // The suffix joins the last caption without a separator, so lblSpeed with MaximumSuffix ends
    // in 推進力（最大）.
    return {parts.join(CaptionSeparator) + suffix, control};
}

// A field no control shows, described in words under its tab and frame.
FieldPlace Hidden(int tab, const QString& frame, const QString& words) {
    QStringList parts{WindowTabCaption(tab)};
    if (!frame.isEmpty()) parts.append(WindowCaption(frame));
    // The words are used as they stand, not looked up, because there is no label to take them
    // from.
    parts.append(words + HiddenFieldMark.toString());
    return {parts.join(CaptionSeparator), {}};
}

// Named("lblNow", 1) gives "lblNow(1)", the form in which the caption table stores its names.
QString Named(const char* name, int index) { return IndexedName(QLatin1String(name), index); }

// The maximum of a pair such as 推進力 [Speed] / [SpeedMax].
const QString MaximumSuffix = QStringLiteral("（最大）");

FieldPlace ShipField(const SaveFieldKey& key) {
    // One index serves the frame, the label and the control of a ship. Ship 2 has frame
    // fmeShip1(2), "３隻目", and its hull is in cmbShipkb(2) under Label1(2).
    const int j = key.ship;
    const int tab = ShipTab(j);
    const QString frame = Named("fmeShip1", j);
    const auto shown = [&](const char* label, const char* control, const QString& suffix = {}) {
        return Shown(tab, frame, {Named(label, j)}, Named(control, j), suffix);
    };
    const QLatin1String n = key.name;
    if (n == "Occupied"_L1) return Hidden(tab, frame, QStringLiteral("船の有無"));
    if (n == "RecordIndex"_L1) return Hidden(tab, frame, QStringLiteral("船のレコード番号"));
    if (n == "Name"_L1) return shown("lblShipName", "txtShipName");
    if (n == "Hull"_L1) return shown("Label1", "cmbShipkb");
    if (n == "Sailors"_L1) return shown("lblSailor", "uctSailorCnt");
    if (n == "Speed"_L1) return shown("lblSpeed", "uctSpeed");
    // Both values of a pair stand under one label, so the suffix is what keeps their captions
    // apart. The controls differ: uctSpeed and uctSpeedMax.
    if (n == "SpeedMax"_L1) return shown("lblSpeed", "uctSpeedMax", MaximumSuffix);
    if (n == "MaxWeight"_L1) return shown("lblMaxG", "uctMaxG");
    if (n == "MaxCapacity"_L1) return shown("lblMaxY", "uctMaxY");
    if (n == "Durability"_L1) return shown("lblDF", "uctDF");
    if (n == "DurabilityMax"_L1) return shown("lblDF", "uctDFMax", MaximumSuffix);
    if (n == "Cannons"_L1) return shown("lblH", "uctHCnt");
    if (n == "CannonsMax"_L1) return shown("lblH", "uctHCntMax", MaximumSuffix);
    if (n == "CannonType"_L1) return shown("lblHkb", "cmbHkb");
    if (n == "Figurehead"_L1) return shown("lblSensyu", "cmbSensyu");
    if (n == "Mast"_L1) return shown("lblMst", "cmbMst");
    // The control stays empty here, which ControlCaption takes as a reason to pass over the field.
    return {key.path(), {}};
}

FieldPlace DataField(const SaveFieldKey& key) {
    const QLatin1String n = key.name;
    const int i = key.index;
    const QString now = QStringLiteral("fmeNow");
    const QString player1 = QStringLiteral("fmePlayer1");
    const QString player2 = QStringLiteral("fmePlayer2");
    const auto at = [](const char* name) { return QString::fromLatin1(name); };

    if (n == "VersionMark"_L1) return Hidden(0, at("Frame1"), QStringLiteral("版の識別値"));
    if (n == "NowYear"_L1) return Shown(0, now, {Named("lblNow", 0)}, Named("cmbNow", 0));
    if (n == "NowMonth"_L1) return Shown(0, now, {Named("lblNow", 1)}, Named("cmbNow", 1));
    if (n == "NowDay"_L1) return Shown(0, now, {Named("lblNow", 2)}, Named("cmbNow", 2));
    if (n == "Ability"_L1) {
        // The label of uctParam(4) is lblParam(6); lblParam(4) and (5) name the job and face.
        static constexpr int labels[AbilityCount] = {0, 1, 2, 3, 6};
        // The label index comes from the array and the control index is i itself: i = 4 reads
        // lblParam(6), "運", but names uctParam(4). The array is read without a range check, so
        // key.index must be from 0 to AbilityCount - 1.
        return Shown(0, player1, {Named("lblParam", labels[i])}, Named("uctParam", i));
    }
    if (n == "HitPoints"_L1) return Shown(0, player1, {at("lblStamina")}, at("uctStamina"));
    if (n == "Skill"_L1)
        return Shown(1, at("fmeSkill1"), {Named("lblSkill1", i)}, Named("cmbSkill1", i));
    if (n == "Language"_L1)
        return Shown(1, at("fmeSkill2"), {Named("lblSkill2", i)}, Named("cmbSkill2", i));
    if (n == "Fame"_L1) return Shown(0, player1, {Named("lblImpact", 0)}, at("uctMeisei"));
    if (n == "Notoriety"_L1) return Shown(0, player1, {Named("lblImpact", 1)}, at("uctAkumei"));
    if (n == "ShipTag"_L1) return Hidden(0, player1, QStringLiteral("船に付ける識別値"));
    if (n == "FirstName"_L1) return Shown(0, player1, {at("lblFirst_Name")}, at("txtFirst_Name"));
    if (n == "FamilyName"_L1)
        return Shown(0, player1, {at("lblFamily_Name")}, at("txtFamily_Name"));
    // Label 5, "顔グラ", is one of the two that interrupt the abilities in lblParam; the job takes
    // the other, 4.
    if (n == "FaceGraphic"_L1) return Shown(0, player1, {Named("lblParam", 5)}, at("uctKaoCG"));
    if (n == "Nationality"_L1) return Shown(0, player2, {Named("lblParam2", 4)}, at("cmbCountry"));
    if (n == "BloodType"_L1) return Shown(0, player2, {Named("lblParam2", 3)}, at("cmbBlood"));
    if (n == "Job"_L1) return Shown(0, player1, {Named("lblParam", 4)}, at("cmbSyoku"));
    if (n == "BirthYear"_L1 || n == "BirthMonth"_L1 || n == "BirthDay"_L1) {
        // The part indexes both the inner label and the box. BirthDay gives part 2, so the caption
        // ends in "生年月日 / 日" and the control is cmbBirth(2). The outer label is needed because
        // lblBirth has the same words as lblNow.
        const int part = n == "BirthYear"_L1 ? 0 : n == "BirthMonth"_L1 ? 1 : 2;
        return Shown(0, player2, {Named("lblParam2", 1), Named("lblBirth", part)},
                     Named("cmbBirth", part));
    }
    // The three sums share the control name uctMoney with indexes 0 to 2, while their labels are 5
    // to 7 of lblParam2.
    if (n == "Money"_L1) return Shown(0, player2, {Named("lblParam2", 5)}, Named("uctMoney", 0));
    if (n == "Savings"_L1) return Shown(0, player2, {Named("lblParam2", 6)}, Named("uctMoney", 1));
    if (n == "Debt"_L1) return Shown(0, player2, {Named("lblParam2", 7)}, Named("uctMoney", 2));
    if (n == "Subordinate"_L1)
        return Shown(2, at("frmBuka"), {Named("lblBuka", i)}, Named("cmbBuka", i));
    if (n == "Spouse"_L1) return Shown(0, player1, {at("lblWife")}, at("cmbWife"));
    if (n == "Item"_L1) return Shown(2, at("frmItem"), {Named("lblItem", i)}, Named("cmbItem", i));
    // Indexes count from 0 and the words from 1: index 0 reads "所持品の後のバイト1".
    if (n == "KeptBytes"_L1)
        return Hidden(2, at("frmItem"), QStringLiteral("所持品の後のバイト%1").arg(i + 1));
    // This field belongs to no single ship, so it gets the tab of ship 0 and no frame.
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

FieldPlace OptionField(const SaveFieldKey& key) {
    const QLatin1String n = key.name;
    const QString special = QStringLiteral("fmeSpecial");
    // The choice is spread over several buttons in one frame. No label is given, so the caption
    // stops at the frame, and the first button stands for the field.
    if (n == "Edition"_L1) return Shown(0, QStringLiteral("Frame1"), {}, Named("optVersion", 0));
    if (n == "SponsorTreatment"_L1)
        return Shown(1, QStringLiteral("Frame2"), {}, Named("chkSponsor", 0));
    // A check box carries its own text, so the same objectName serves as label and as control.
    if (n == "SlaveHint"_L1) return Shown(2, special, {Named("ckSlave", 0)}, Named("ckSlave", 0));
    if (n == "SlaveDiscovered"_L1)
        return Shown(2, special, {Named("ckSlave", 1)}, Named("ckSlave", 1));
    if (n == "SlaveReported"_L1)
        return Shown(2, special, {Named("ckSlave", 2)}, Named("ckSlave", 2));
    if (n == "TavernFix"_L1)
        return Shown(2, QStringLiteral("Frame3"), {QStringLiteral("ckSakaba")},
                     QStringLiteral("ckSakaba"));
    return {key.path(), {}};
}

}  // namespace

FieldPlace PlaceOfField(const SaveFieldKey& key) {
    // The record is tested first, so an option goes to OptionField whatever its ship holds. After
    // that, a ship of 0 or more means a field of that ship, and a negative one a field outside the
    // ships.
    if (key.record == SaveFieldKey::Options) return OptionField(key);
    if (key.ship >= 0) return ShipField(key);
    return DataField(key);
}
