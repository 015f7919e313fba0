/*
 * Builds the table that ties each save field to its controls, then answers lookups from it.
 * BuildFields appends rows through Rows::add and calls AddShip for each ship slot; the order of
 * these calls is the order of the table. WindowFields keeps the finished vector for the whole run,
 * and WindowFieldOf searches it and hands out pointers into it.
 */
#include "core/fields/WindowFields.h"

#include "core/base/IndexedName.h"
#include "core/codelists/CodeList.h"
#include "core/fields/WindowCaptions.h"

namespace {

QString Named(const char* name, int index) { return IndexedName(QLatin1String(name), index); }
QString Named(const char* name) { return QLatin1String(name); }

// The first -1 stands where AddShip puts the ship slot, so these keys belong to no ship; index
// stays -1 for a field that is not an array element. QLatin1String only points at the characters,
// and every caller here passes a string literal, which lasts as long as the program.
constexpr SaveFieldKey DataKey(const char* name, int index = -1) {
    return {SaveFieldKey::Data, -1, QLatin1String(name), index};
}
constexpr SaveFieldKey OptionKey(const char* name) {
    return {SaveFieldKey::Options, -1, QLatin1String(name), -1};
}

struct Rows {
    std::vector<WindowField> all;

    // Starts the row with a single control. A group's further controls are appended to all.back()
    // right after the call, before another row is added.
    void add(const SaveFieldKey& key, FieldControl kind, int tab, const QString& frame,
             const QString& control, const QStringList& labels, const CodeList* list = nullptr,
             const QString& suffix = {}) {
        // WindowField is filled by position, and list comes before tab there, unlike in the
        // parameters.
        all.push_back({key, kind, list, tab, frame, {control}, labels, suffix});
    }
};

// Control, label and frame all take the slot as their index. For j = 2 the hull row gets tab 3 + 2
// / 2 = 4, frame "fmeShip1(2)", control "cmbShipkb(2)" and label "Label1(2)".
void AddShip(Rows& rows, int j) {
    const int tab = ShipTab(j);
    const QString frame = Named("fmeShip1", j);
    const QString maximum = QStringLiteral("（最大）");
    const auto add = [&](const char* name, FieldControl kind, const char* control,
                         const char* label, const CodeList* list = nullptr,
                         const QString& suffix = {}) {
        rows.add({SaveFieldKey::Data, j, QLatin1String(name), -1}, kind, tab, frame,
                 Named(control, j), {Named(label, j)}, list, suffix);
    };
    add("Name", FieldControl::Text, "txtShipName", "lblShipName");
    add("Hull", FieldControl::Code, "cmbShipkb", "Label1", &HullTypeList());
    add("Sailors", FieldControl::Number, "uctSailorCnt", "lblSailor");
    add("Speed", FieldControl::Number, "uctSpeed", "lblSpeed");
    // Current value and maximum share one label, so only the suffix tells their captions apart.
    add("SpeedMax", FieldControl::Number, "uctSpeedMax", "lblSpeed", nullptr, maximum);
    add("MaxWeight", FieldControl::Number, "uctMaxG", "lblMaxG");
    add("MaxCapacity", FieldControl::Number, "uctMaxY", "lblMaxY");
    add("Durability", FieldControl::Number, "uctDF", "lblDF");
    add("DurabilityMax", FieldControl::Number, "uctDFMax", "lblDF", nullptr, maximum);
    add("Cannons", FieldControl::Number, "uctHCnt", "lblH");
    add("CannonsMax", FieldControl::Number, "uctHCntMax", "lblH", nullptr, maximum);
    add("CannonType", FieldControl::Code, "cmbHkb", "lblHkb", &CannonTypeList());
    add("Figurehead", FieldControl::Code, "cmbSensyu", "lblSensyu", &FigureheadList());
    add("Mast", FieldControl::Code, "cmbMst", "lblMst", &MastList());
}

std::vector<WindowField> BuildFields() {
    Rows rows;
    const QString frame1 = Named("Frame1");
    const QString now = Named("fmeNow");
    const QString player1 = Named("fmePlayer1");
    const QString player2 = Named("fmePlayer2");
    const QString special = Named("fmeSpecial");

    rows.add(OptionKey("Edition"), FieldControl::Option, 0, frame1, Named("optVersion", 0), {});
    // Both option buttons belong to the one Edition row; optVersion(0), added first, names the
    // field.
    rows.all.back().controls.append(Named("optVersion", 1));
    rows.add(OptionKey("SponsorTreatment"), FieldControl::Check, 1, Named("Frame2"),
             Named("chkSponsor", 0), {});
    rows.all.back().controls.append({Named("chkSponsor", 1), Named("chkSponsor", 2)});

    const char* const dates[3] = {"NowYear", "NowMonth", "NowDay"};
    for (int k = 0; k < 3; ++k)
        rows.add(DataKey(dates[k]), FieldControl::Date, 0, now, Named("cmbNow", k),
                 {Named("lblNow", k)});
    // The birth boxes have two labels each: lblParam2(1), common to all three, comes before the
    // box's own lblBirth(k), as labels run from the outermost inwards.
    const char* const births[3] = {"BirthYear", "BirthMonth", "BirthDay"};
    for (int k = 0; k < 3; ++k)
        rows.add(DataKey(births[k]), FieldControl::Date, 0, player2, Named("cmbBirth", k),
                 {Named("lblParam2", 1), Named("lblBirth", k)});

    // The label of uctParam(4) is lblParam(6); lblParam(4) and (5) name the job and the face.
    const int abilityLabels[AbilityCount] = {0, 1, 2, 3, 6};
    // abilityLabels needs an entry for each ability: if AbilityCount grew without one, the missing
    // entry would be 0 and the new ability would take the label of the first.
    for (int i = 0; i < AbilityCount; ++i)
        rows.add(DataKey("Ability", i), FieldControl::Number, 0, player1, Named("uctParam", i),
                 {Named("lblParam", abilityLabels[i])});
    rows.add(DataKey("HitPoints"), FieldControl::Number, 0, player1, Named("uctStamina"),
             {Named("lblStamina")});
    rows.add(DataKey("Fame"), FieldControl::Number, 0, player1, Named("uctMeisei"),
             {Named("lblImpact", 0)});
    rows.add(DataKey("Notoriety"), FieldControl::Number, 0, player1, Named("uctAkumei"),
             {Named("lblImpact", 1)});

    rows.add(DataKey("Job"), FieldControl::Code, 0, player1, Named("cmbSyoku"),
             {Named("lblParam", 4)}, &JobList());
    rows.add(DataKey("BloodType"), FieldControl::Code, 0, player2, Named("cmbBlood"),
             {Named("lblParam2", 3)}, &BloodTypeList());
    rows.add(DataKey("Nationality"), FieldControl::Code, 0, player2, Named("cmbCountry"),
             {Named("lblParam2", 4)}, &CountryList());

    const char* const money[3] = {"Money", "Savings", "Debt"};
    // The labels continue the numbering of frame player2: money has lblParam2(5), savings
    // lblParam2(6) and debt lblParam2(7).
    for (int k = 0; k < 3; ++k)
        rows.add(DataKey(money[k]), FieldControl::Number, 0, player2, Named("uctMoney", k),
                 {Named("lblParam2", 5 + k)});

    for (int i = 0; i < SkillCount; ++i)
        rows.add(DataKey("Skill", i), FieldControl::Code, 1, Named("fmeSkill1"),
                 Named("cmbSkill1", i), {Named("lblSkill1", i)}, &SkillLevelList());
    for (int i = 0; i < LanguageCount; ++i)
        rows.add(DataKey("Language", i), FieldControl::Code, 1, Named("fmeSkill2"),
                 Named("cmbSkill2", i), {Named("lblSkill2", i)}, &SkillLevelList());

    rows.add(DataKey("Spouse"), FieldControl::Code, 0, player1, Named("cmbWife"),
             {Named("lblWife")}, &SpouseList());
    rows.add(DataKey("FirstName"), FieldControl::Text, 0, player1, Named("txtFirst_Name"),
             {Named("lblFirst_Name")});
    rows.add(DataKey("FamilyName"), FieldControl::Text, 0, player1, Named("txtFamily_Name"),
             {Named("lblFamily_Name")});

    for (int i = 0; i < SubordinateCount; ++i)
        rows.add(DataKey("Subordinate", i), FieldControl::Code, 2, Named("frmBuka"),
                 Named("cmbBuka", i), {Named("lblBuka", i)}, &PersonList());
    for (int i = 0; i < ItemCount; ++i)
        rows.add(DataKey("Item", i), FieldControl::Code, 2, Named("frmItem"), Named("cmbItem", i),
                 {Named("lblItem", i)}, &ItemList());

    // Slots 0 and 1 land on tab 3, and slots 6 and 7 on tab 6.
    for (int j = 0; j < ShipSlotCount; ++j) AddShip(rows, j);

    const char* const slave[3] = {"SlaveHint", "SlaveDiscovered", "SlaveReported"};
    // A check box carries its own caption, so it is listed as its own label.
    for (int k = 0; k < 3; ++k)
        rows.add(OptionKey(slave[k]), FieldControl::Check, 2, special, Named("ckSlave", k),
                 {Named("ckSlave", k)});
    rows.add(OptionKey("TavernFix"), FieldControl::Check, 2, Named("Frame3"), Named("ckSakaba"),
             {Named("ckSakaba")});

    // Stands last although its frame is player1, because the rows follow the order of the load and
    // not the layout.
    rows.add(DataKey("FaceGraphic"), FieldControl::Number, 0, player1, Named("uctKaoCG"),
             {Named("lblParam", 5)});
    // all is a member of rows, not a local variable itself, so without std::move the whole vector
    // would be copied.
    return std::move(rows.all);
}

}  // namespace

const std::vector<WindowField>& WindowFields() {
    // Built on the first call and constant afterwards, so references and pointers to its rows stay
    // valid until the program ends.
    static const std::vector<WindowField> fields = BuildFields();
    return fields;
}

// Compares the keys row by row and returns the first match. The pointer leads into the static
// table, so the caller must not delete it.
const WindowField* WindowFieldOf(const SaveFieldKey& key) {
    for (const WindowField& field : WindowFields())
        if (field.key == key) return &field;
    return nullptr;
}
