/*
 * Builds the main window's widgets from tables of rows. Functions such as PlayerFrames fill
 * FrameRow and ControlRow values that carry the address of a member pointer; CreateFrame and
 * CreateControl turn each row into a Qt widget and write the new pointer through that address.
 * FindFieldControls then matches the widgets to the field table by object name.
 * BuildMainWindowLayout has to run first, because it makes the tab control, its pages and the
 * player's frames; BuildRemainingTabs adds the other frames to those pages and completes the same
 * fieldControls. The menus are built on their own and share no state with the tabs.
 */
#include "gui/window/frmMainLayout.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <variant>
#include <vector>

#include "core/base/IndexedName.h"
#include "core/fields/WindowCaptions.h"
#include "core/fields/WindowFields.h"
#include "core/rules/EditMode.h"
#include "core/savedata/SaveLayout.h"
#include "core/savedata/ShiftJisText.h"
#include "gui/controls/CaptionLabel.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/RecentFilesMenu.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/TabControl.h"
#include "gui/controls/Twips.h"
#include "gui/controls/TypedLengthLimit.h"
#include "gui/controls/WindowFonts.h"
#include "gui/controls/uctUDText.h"

namespace {

// Where a created control is stored; its kind follows from the member's type.
using ControlSlot = std::variant<CaptionLabel**, QLineEdit**, SelectionBox**, uctUDText**,
                                 QCheckBox**, QRadioButton**>;

// One control of a frame. Places are in twips relative to the frame; a label without a size
// sizes itself to its caption. A caption left null is the control's caption in WindowCaptions.h.
struct ControlRow {
    // Address of the member pointer, not of a control: the row is made before its control exists,
    // and CreateControl writes the pointer here. The struct that holds the member must therefore
    // stay in place until the row has been used.
    ControlSlot slot;
    // Serves three times: as the Qt object name, as the key of the caption lookup and as the key
    // by which FindFieldControls finds the control. A changed name breaks the link to the field
    // table without a compile error.
    QString name;
    // Null and empty differ here: CreateControl tests isNull(), so an empty but non-null string is
    // taken as the caption itself and no lookup is made.
    QString caption;
    int left = 0;
    int top = 0;
    // For a label, 0 selects automatic sizing; the other kinds take width and height as they are,
    // so their rows have to give both.
    int width = 0;
    int height = 0;
    int limit = 0;                  // spin box: initial Max; text box: maximum length (0: none)
    bool limitInFileBytes = false;  // text box: the limit is of code page 932 bytes
    // Read for labels only; the other kinds ignore it.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// One frame of a tab, placed relative to the whole tab control.
struct FrameRow {
    // Set by CreateFrame after all controls of the frame have been created.
    QGroupBox** slot;
    QString name;  // its caption is the frame's in WindowCaptions.h
    // Index of the page in the tab control, which must already exist when the frame is created.
    int tab;
    int left, top, width, height;
    std::vector<ControlRow> controls;
};

// A label of a field, with its caption from the table.
ControlRow Label(CaptionLabel*& slot, const QString& name, int left, int top) {
    // The {} leaves the caption null, which requests the lookup by name; the size left out stays
    // 0, so the label sizes itself.
    return {&slot, name, {}, left, top};
}

// A label whose caption the window works out or sets later (ranges, the age, " / ").
ControlRow Label(CaptionLabel*& slot, const QString& name, const QString& caption, int left,
                 int top) {
    return {&slot, name, caption, left, top};
}

// A label with a fixed area, for a caption that changes later or a background that has to cover a
// set size. The width must be above 0, or CreateControl treats it as a self-sizing label.
ControlRow SizedLabel(CaptionLabel*& slot, const QString& name, const QString& caption, int left,
                      int top, int width, int height) {
    return {&slot, name, caption, left, top, width, height};
}

ControlRow Spin(uctUDText*& slot, const QString& name, int left, int top, int width, int height,
                int max) {
    // max lands in limit, which CreateControl passes to setMax for this kind of control.
    return {&slot, name, {}, left, top, width, height, max};
}

ControlRow Box(SelectionBox*& slot, const QString& name, int left, int top, int width, int height) {
    return {&slot, name, {}, left, top, width, height};
}

ControlRow Text(QLineEdit*& slot, const QString& name, int left, int top, int width, int height,
                int maxLength = 0) {
    // Here the same limit member counts characters, since limitInFileBytes keeps its default of
    // false; with maxLength 0 no limit is installed.
    return {&slot, name, {}, left, top, width, height, maxLength};
}

// A text box whose limit is the bytes its field holds in the save file.
ControlRow FieldText(QLineEdit*& slot, const QString& name, int left, int top, int width,
                     int height, int maxBytes) {
    ControlRow row{&slot, name, {}, left, top, width, height, maxBytes};
    row.limitInFileBytes = true;
    return row;
}

ControlRow Check(QCheckBox*& slot, const QString& name, int left, int top, int width, int height) {
    return {&slot, name, {}, left, top, width, height};
}

ControlRow Option(QRadioButton*& slot, const QString& name, int left, int top, int width,
                  int height) {
    return {&slot, name, {}, left, top, width, height};
}

// Tab 0 "ﾌﾟﾚｲﾔｰ".
std::vector<FrameRow> PlayerFrames(PlayerTab& w) {
    // The order of the rows matters beyond looks: controls are created in this order, and Qt's
    // default Tab key order follows creation. Moving a row changes how the keyboard walks through
    // the frame.
    std::vector<FrameRow> frames;

    // Radio buttons with the same parent exclude each other in Qt, so these two need no button
    // group as long as they share this frame.
    frames.push_back(
        {&w.Frame1,
         QStringLiteral("Frame1"),
         0,
         120,
         480,
         3612,
         732,
         {Option(w.optVersion[0], QStringLiteral("optVersion(0)"), 120, 360, 1572, 252),
          Option(w.optVersion[1], QStringLiteral("optVersion(1)"), 1800, 360, 1692, 252)}});

    frames.push_back({&w.fmeNow,
                      QStringLiteral("fmeNow"),
                      0,
                      3840,
                      480,
                      3972,
                      735,
                      {Box(w.cmbNow[0], QStringLiteral("cmbNow(0)"), 120, 240, 975, 264),
                       Label(w.lblNow[0], QStringLiteral("lblNow(0)"), 1200, 360),
                       Box(w.cmbNow[1], QStringLiteral("cmbNow(1)"), 1560, 240, 735, 264),
                       Label(w.lblNow[1], QStringLiteral("lblNow(1)"), 2400, 360),
                       Box(w.cmbNow[2], QStringLiteral("cmbNow(2)"), 2760, 240, 735, 264),
                       Label(w.lblNow[2], QStringLiteral("lblNow(2)"), 3600, 360)}});

    // fmePlayer1: two columns; a label stands 120 twips below its input's top.
    FrameRow player1{&w.fmePlayer1, QStringLiteral("fmePlayer1"), 0, 120, 1320, 7695, 2895, {}};
    // A reference into player1, so every row has to be added before player1 is moved into frames
    // below.
    auto& p1 = player1.controls;
    const QString nameRange = QStringLiteral("( 全角9文字 )");
    p1.push_back(Label(w.lblFirst_Name, QStringLiteral("lblFirst_Name"), 240, 360));
    // The limit of 9 is the number that the caption nameRange shows beside the box; change the two
    // together.
    p1.push_back(Text(w.txtFirst_Name, QStringLiteral("txtFirst_Name"), 960, 240, 1700, 300, 9));
    p1.push_back(Label(w.lblRange[12], QStringLiteral("lblRange(12)"), nameRange, 2760, 360));
    p1.push_back(Label(w.lblFamily_Name, QStringLiteral("lblFamily_Name"), 4080, 360));
    p1.push_back(Text(w.txtFamily_Name, QStringLiteral("txtFamily_Name"), 4680, 240, 1700, 300, 9));
    p1.push_back(Label(w.lblRange[11], QStringLiteral("lblRange(11)"), nameRange, 6480, 360));
    // The five abilities: uctParam(k) with lblRange(k); the label of the last one is lblParam(6).
    // Each range caption is built from its box's initial Max.
    const int abilityLabels[5] = {0, 1, 2, 3, 6};
    // One constant feeds both the box's Max and its range caption, so the two start out in
    // agreement. The maxima further down are used in the same way.
    const int abilityMax = 255;
    for (int k = 0; k < 5; ++k) {
        // Rows are 360 twips apart. For k = 4 the input is at 600 + 1440 = 2040 and its label at
        // 2160; the next step, 2400, is where cmbWife stands.
        const int top = 600 + 360 * k;
        // The label index leaves the box index at the last ability: k = 4 pairs uctParam(4) and
        // lblRange(4) with lblParam(6), because lblParam(4) and lblParam(5) belong to cmbSyoku and
        // uctKaoCG in the right column.
        const int label = abilityLabels[k];
        p1.push_back(Label(w.lblParam[label], IndexedName(QStringLiteral("lblParam"), label), 240,
                           top + 120));
        p1.push_back(Spin(w.uctParam[k], IndexedName(QStringLiteral("uctParam"), k), 960, top, 735,
                          300, abilityMax));
        p1.push_back(Label(w.lblRange[k], IndexedName(QStringLiteral("lblRange"), k),
                           RangeCaption(abilityMax), 1800, top + 120));
    }
    p1.push_back(Label(w.lblImpact[0], QStringLiteral("lblImpact(0)"), 4080, 720));
    const int fameMax = 99999;
    p1.push_back(Spin(w.uctMeisei, QStringLiteral("uctMeisei"), 4680, 600, 1695, 300, fameMax));
    p1.push_back(
        Label(w.lblRange[5], QStringLiteral("lblRange(5)"), RangeCaption(fameMax), 6480, 720));
    p1.push_back(Label(w.lblImpact[1], QStringLiteral("lblImpact(1)"), 4080, 1080));
    const int notorietyMax = 82496;
    p1.push_back(
        Spin(w.uctAkumei, QStringLiteral("uctAkumei"), 4680, 960, 1695, 300, notorietyMax));
    p1.push_back(Label(w.lblRange[6], QStringLiteral("lblRange(6)"), RangeCaption(notorietyMax),
                       6480, 1080));
    p1.push_back(Label(w.lblParam[4], QStringLiteral("lblParam(4)"), 4080, 1440));
    p1.push_back(Box(w.cmbSyoku, QStringLiteral("cmbSyoku"), 4680, 1320, 1695, 300));
    p1.push_back(Label(w.lblParam[5], QStringLiteral("lblParam(5)"), 4080, 1800));
    const int faceMax = 413;
    p1.push_back(Spin(w.uctKaoCG, QStringLiteral("uctKaoCG"), 4680, 1680, 975, 255, faceMax));
    p1.push_back(
        Label(w.lblRange[13], QStringLiteral("lblRange(13)"), RangeCaption(faceMax), 5760, 1800));
    p1.push_back(Label(w.lblStamina, QStringLiteral("lblStamina"), 4080, 2160));
    const int hitPointsMax = 9999;
    p1.push_back(
        Spin(w.uctStamina, QStringLiteral("uctStamina"), 4680, 2040, 975, 300, hitPointsMax));
    p1.push_back(Label(w.lblRange[10], QStringLiteral("lblRange(10)"), RangeCaption(hitPointsMax),
                       5760, 2160));
    p1.push_back(Label(w.lblWife, QStringLiteral("lblWife"), 240, 2520));
    p1.push_back(Box(w.cmbWife, QStringLiteral("cmbWife"), 960, 2400, 2535, 300));
    // Moving avoids copying all the rows; player1 and p1 are not to be used after this.
    frames.push_back(std::move(player1));

    FrameRow player2{&w.fmePlayer2, QStringLiteral("fmePlayer2"), 0, 120, 4320, 7695, 2652, {}};
    auto& p2 = player2.controls;
    p2.push_back(Label(w.lblParam2[0], QStringLiteral("lblParam2(0)"), 240, 480));
    // Kept in a variable because Label has no alignment parameter; the row is changed before it is
    // copied into the list.
    ControlRow age = Label(w.lblAge, QStringLiteral("lblAge"), QStringLiteral("0"), 1125, 480);
    age.alignment = Qt::AlignRight | Qt::AlignTop;
    p2.push_back(age);
    p2.push_back(Label(w.lblOpt[0], QStringLiteral("lblOpt(0)"), QStringLiteral("歳"), 1320, 480));
    p2.push_back(Label(w.lblParam2[1], QStringLiteral("lblParam2(1)"), 2880, 480));
    p2.push_back(Box(w.cmbBirth[0], QStringLiteral("cmbBirth(0)"), 3840, 360, 975, 300));
    p2.push_back(Label(w.lblBirth[0], QStringLiteral("lblBirth(0)"), 4920, 480));
    p2.push_back(Box(w.cmbBirth[1], QStringLiteral("cmbBirth(1)"), 5280, 360, 735, 300));
    p2.push_back(Label(w.lblBirth[1], QStringLiteral("lblBirth(1)"), 6120, 480));
    p2.push_back(Box(w.cmbBirth[2], QStringLiteral("cmbBirth(2)"), 6480, 360, 735, 300));
    p2.push_back(Label(w.lblBirth[2], QStringLiteral("lblBirth(2)"), 7320, 480));
    p2.push_back(Label(w.lblParam2[2], QStringLiteral("lblParam2(2)"), 240, 840));
    // The fixed size gives the coloured background that BuildMainWindowLayout puts on this label a
    // constant area, whatever name it shows.
    p2.push_back(SizedLabel(w.lblConstellation, QStringLiteral("lblConstellation"),
                            QStringLiteral("ＸＸ座"), 960, 840, 735, 180));
    p2.push_back(Label(w.lblParam2[3], QStringLiteral("lblParam2(3)"), 2880, 840));
    p2.push_back(Box(w.cmbBlood, QStringLiteral("cmbBlood"), 3840, 720, 1215, 300));
    p2.push_back(Label(w.lblParam2[4], QStringLiteral("lblParam2(4)"), 240, 1200));
    p2.push_back(Box(w.cmbCountry, QStringLiteral("cmbCountry"), 960, 1080, 4095, 300));
    // Money, savings and debt: uctMoney(k) with lblParam2(5 + k) and lblRange(7 + k).
    const int moneyMax = 1000000;
    // For k = 2 the input is at 1440 + 720 = 2160, with lblParam2(7) and lblRange(9) at 2280.
    // lblRange is one array across both player frames: 7 to 9 are used here, 0 to 6 and 10 to 13
    // in fmePlayer1, so an index must not be taken twice or the earlier pointer is overwritten.
    for (int k = 0; k < 3; ++k) {
        const int top = 1440 + 360 * k;
        p2.push_back(Label(w.lblParam2[5 + k], IndexedName(QStringLiteral("lblParam2"), 5 + k), 240,
                           top + 120));
        p2.push_back(Spin(w.uctMoney[k], IndexedName(QStringLiteral("uctMoney"), k), 960, top, 1815,
                          300, moneyMax));
        p2.push_back(Label(w.lblRange[7 + k], IndexedName(QStringLiteral("lblRange"), 7 + k),
                           RangeCaption(moneyMax), 2880, top + 120));
    }
    frames.push_back(std::move(player2));
    return frames;
}

// The skill grid: item k in row k mod 7 of the left column (k < 7) or of the right one.
template <size_t N>
void SkillGrid(std::vector<ControlRow>& rows, std::array<CaptionLabel*, N>& labels,
               std::array<SelectionBox*, N>& boxes, const QString& labelName,
               const QString& boxName) {
    // N is deduced from the arrays, so labels and boxes must have equal length. Two columns of
    // seven hold at most 14 items: k = 14 would again get row 0 of the right column and cover item
    // 7.
    for (int k = 0; k < static_cast<int>(N); ++k) {
        const bool right = k >= 7;
        const int row = k % 7;
        // Item 9, for example, is in the right column at row 2: its label goes to 3720, 1080 and
        // its box to 5280, 960. The 120 twips between the two tops bring the label's text level
        // with the input.
        rows.push_back(
            Label(labels[k], IndexedName(labelName, k), right ? 3720 : 240, 360 + 360 * row));
        rows.push_back(Box(boxes[k], IndexedName(boxName, k), right ? 5280 : 1800, 240 + 360 * row,
                           1215, 300));
    }
}

// Tab 1 "スキル".
std::vector<FrameRow> SkillFrames(SkillTab& w) {
    std::vector<FrameRow> frames;
    // The frame's third value is the page index, 1 for all three frames of this function. The
    // first frame added here is also the one RemainingTabsBuilt looks at.
    FrameRow skill1{&w.fmeSkill1, QStringLiteral("fmeSkill1"), 1, 120, 480, 7695, 2895, {}};
    SkillGrid(skill1.controls, w.lblSkill1, w.cmbSkill1, QStringLiteral("lblSkill1"),
              QStringLiteral("cmbSkill1"));
    frames.push_back(std::move(skill1));

    FrameRow skill2{&w.fmeSkill2, QStringLiteral("fmeSkill2"), 1, 120, 3540, 7695, 2895, {}};
    SkillGrid(skill2.controls, w.lblSkill2, w.cmbSkill2, QStringLiteral("lblSkill2"),
              QStringLiteral("cmbSkill2"));
    frames.push_back(std::move(skill2));

    FrameRow sponsors{&w.Frame2, QStringLiteral("Frame2"), 1, 120, 6480, 7692, 612, {}};

    // The check boxes are not evenly spaced, so their left edges are listed rather than computed
    // from k.
    const int sponsorLefts[3] = {240, 2520, 5040};
    for (int k = 0; k < 3; ++k) {
        sponsors.controls.push_back(Check(w.chkSponsor[k],
                                          IndexedName(QStringLiteral("chkSponsor"), k),
                                          sponsorLefts[k], 240, 2412, 252));
    }
    frames.push_back(std::move(sponsors));
    return frames;
}

// Tab 2 "その他".
std::vector<FrameRow> OtherFrames(OtherTab& w) {
    std::vector<FrameRow> frames;
    FrameRow buka{&w.frmBuka, QStringLiteral("frmBuka"), 2, 120, 360, 7695, 1692, {}};

    // Four rows fill the frame: the last box starts at 240 + 1080 = 1320 and ends at 1620, within
    // the height of 1692. A fifth row would need a taller frame, and the frames below would have
    // to move down.
    for (int k = 0; k < 4; ++k) {
        buka.controls.push_back(
            Label(w.lblBuka[k], IndexedName(QStringLiteral("lblBuka"), k), 240, 360 + 360 * k));
        buka.controls.push_back(Box(w.cmbBuka[k], IndexedName(QStringLiteral("cmbBuka"), k), 1080,
                                    240 + 360 * k, 4095, 300));
    }
    frames.push_back(std::move(buka));

    FrameRow items{&w.frmItem, QStringLiteral("frmItem"), 2, 120, 2160, 7695, 3132, {}};
    // Two columns of eight. Item 11 is in the right column at row 3, so its label is at 3960, 1440
    // and its box at 4800, 1320; the last row's boxes end at 2760 + 264 = 3024, inside the height
    // of 3132.
    for (int k = 0; k < 16; ++k) {
        const bool right = k >= 8;
        const int row = k % 8;
        items.controls.push_back(Label(w.lblItem[k], IndexedName(QStringLiteral("lblItem"), k),
                                       right ? 3960 : 240, 360 + 360 * row));
        items.controls.push_back(Box(w.cmbItem[k], IndexedName(QStringLiteral("cmbItem"), k),
                                     right ? 4800 : 1080, 240 + 360 * row, 2700, 264));
    }
    frames.push_back(std::move(items));

    frames.push_back({&w.fmeSpecial,
                      QStringLiteral("fmeSpecial"),
                      2,
                      120,
                      5400,
                      7692,
                      1044,
                      {Check(w.ckSlave[0], QStringLiteral("ckSlave(0)"), 240, 240, 3855, 255),
                       Check(w.ckSlave[1], QStringLiteral("ckSlave(1)"), 240, 480, 6615, 255),
                       Check(w.ckSlave[2], QStringLiteral("ckSlave(2)"), 240, 720, 7095, 255)}});

    // Its top follows from the frame above, which ends at 5400 + 1044 = 6444.
    frames.push_back({&w.Frame3,
                      QStringLiteral("Frame3"),
                      2,
                      120,
                      6480,
                      7692,
                      612,
                      {Check(w.ckSakaba, QStringLiteral("ckSakaba"), 240, 240, 5772, 252)}});
    return frames;
}

// Tabs 3 to 6: ship i in the upper frame (i even) or the lower one of tab 3 + i / 2.
FrameRow ShipFrameRow(ShipFrame& s, int i) {
    // Making the row also records in the ship's struct which ship it stands for, so this function
    // changes s even before a control exists.
    s.index = i;
    // Appends the ship's index to every name. The eight ships share one set of base names, and
    // only the index keeps them apart when FindFieldControls looks them up.
    const auto n = [i](const char* name) { return IndexedName(QString::fromLatin1(name), i); };
    // The boxes' initial Max, and so their range captions.
    const int valueMax = 255;
    // Used for uctMaxG and uctMaxY; the other spin boxes of the frame start with valueMax.
    const int capacityMax = 65535;
    const QString valueRange = RangeCaption(valueMax);
    const QString capacityRange = RangeCaption(capacityMax);
    const QString slash = QStringLiteral(" / ");
    // Integer division puts two ships on a page: i = 5 gives page 3 + 2 = 5 and, being odd, the
    // lower place at 3780; i = 4 is above it at 540. The upper frame ends at 540 + 3015 = 3555,
    // which leaves a gap before the lower one.
    FrameRow frame{&s.fmeShip1, n("fmeShip1"), 3 + i / 2, 120, i % 2 == 0 ? 540 : 3780,
                   7695,        3015,          {}};
    // Captions passed here explicitly, such as slash and the ranges, bypass the lookup by name;
    // labels without one get theirs from it. The list order is also the creation order, so the Tab
    // key goes down the left half before the right.
    frame.controls = {
        // Left half: labels at 240, inputs from 1080.
        Label(s.lblShipName, n("lblShipName"), 240, 480),
        FieldText(s.txtShipName, n("txtShipName"), 1080, 360, 2415, 300,
                  SaveLayout::ShipRecord::Name.width),
        Label(s.Label1, n("Label1"), 240, 840),
        Box(s.cmbShipkb, n("cmbShipkb"), 1080, 720, 2415, 300),
        Label(s.lblSailor, n("lblSailor"), 240, 1200),
        Spin(s.uctSailorCnt, n("uctSailorCnt"), 1080, 1080, 735, 300, valueMax),
        SizedLabel(s.lblSailorCnt, n("lblSailorCnt"), QStringLiteral(" / 50"), 1920, 1200, 855,
                   255),
        Label(s.lblSpeed, n("lblSpeed"), 240, 1560),
        Spin(s.uctSpeed, n("uctSpeed"), 1080, 1440, 735, 300, valueMax),
        Label(s.lblSpeed2, n("lblSpeed2"), slash, 1920, 1560),
        Spin(s.uctSpeedMax, n("uctSpeedMax"), 2160, 1440, 735, 300, valueMax),
        Label(s.lblSpeed_Range, n("lblSpeed_Range"), valueRange, 3000, 1560),
        Label(s.lblMaxG, n("lblMaxG"), 240, 1920),
        Spin(s.uctMaxG, n("uctMaxG"), 1080, 1800, 1815, 300, capacityMax),
        Label(s.lblMaxG_Range, n("lblMaxG_Range"), capacityRange, 3000, 1920),
        Label(s.lblMaxY, n("lblMaxY"), 240, 2280),
        Spin(s.uctMaxY, n("uctMaxY"), 1080, 2160, 1815, 300, capacityMax),
        Label(s.lblMaxY_Range, n("lblMaxY_Range"), capacityRange, 3000, 2280),
        Label(s.lblDF, n("lblDF"), 240, 2640),
        Spin(s.uctDF, n("uctDF"), 1080, 2520, 735, 300, valueMax),
        Label(s.lblDF2, n("lblDF2"), slash, 1920, 2640),
        Spin(s.uctDFMax, n("uctDFMax"), 2160, 2520, 735, 300, valueMax),
        Label(s.lblDF_Range, n("lblDF_Range"), valueRange, 3000, 2640),
        // Right half: labels at 4080, inputs from 4800.
        Label(s.lblH, n("lblH"), 4080, 480),
        Spin(s.uctHCnt, n("uctHCnt"), 4800, 360, 735, 300, valueMax),
        Label(s.lblH2, n("lblH2"), slash, 5640, 480),
        Spin(s.uctHCntMax, n("uctHCntMax"), 6000, 360, 735, 300, valueMax),
        Label(s.lblHCnt_Range, n("lblHCnt_Range"), valueRange, 6840, 480),
        Label(s.lblHkb, n("lblHkb"), 4080, 840),
        Box(s.cmbHkb, n("cmbHkb"), 4800, 720, 1950, 300),
        Label(s.lblSensyu, n("lblSensyu"), 4080, 1200),
        Box(s.cmbSensyu, n("cmbSensyu"), 4800, 1080, 1950, 300),
        Label(s.lblMst, n("lblMst"), 4080, 1560),
        Box(s.cmbMst, n("cmbMst"), 4800, 1440, 1950, 300),
    };
    return frame;
}

// Creates one control of the kind that the row's slot names, sets it up and stores it. The parent
// owns the widget and deletes it; the member behind the slot is a plain pointer that must not be
// used after the parent is gone.
void CreateControl(QWidget* parent, const ControlRow& row, const QFont& spinBoxFont) {
    // For a label without a size only the top left corner of this rectangle is used.
    const QRect place = TwipsRect(row.left, row.top, row.width, row.height);
    // Worked out for every kind, but only labels, check boxes and radio buttons show it.
    const QString caption = row.caption.isNull() ? WindowCaption(row.name) : row.caption;
    // The lambda is compiled once for each pointer type in ControlSlot. Removing both pointers
    // from CaptionLabel**, for instance, yields CaptionLabel, the class to create. A new kind of
    // control needs an entry in the variant and, if it has settings of its own, a branch here.
    std::visit(
        [&](auto** slot) {
            using Control = std::remove_pointer_t<std::remove_pointer_t<decltype(slot)>>;
            auto* control = new Control(parent);
            control->setObjectName(row.name);
            if constexpr (std::is_same_v<Control, CaptionLabel>) {
                control->setAlignment(row.alignment);
                if (row.width > 0) {
                    // Automatic sizing goes off before the caption is set; otherwise the text
                    // would replace the size given in the row.
                    control->SetAutoSize(false);
                    control->setGeometry(place);
                    control->setText(caption);
                } else {
                    control->setText(caption);  // takes the caption's size
                    control->move(place.topLeft());
                }
            } else {
                control->setGeometry(place);
                if constexpr (std::is_same_v<Control, uctUDText>) {
                    // The font is passed in rather than fetched here, so a whole batch of frames
                    // shares one QFont.
                    control->setFont(spinBoxFont);
                    // The range starts as 0 to the row's limit in steps of 1. Only Max differs
                    // between boxes, which is why it is the only one of these settings held in the
                    // row.
                    control->setMax(row.limit);
                    control->setMin(0);
                    control->setIncrement(1);
                    control->setInterval1(200);
                    control->setInterval2(20);
                } else if constexpr (std::is_same_v<Control, QLineEdit>) {
                    // A typing limit only: a longer stored name is still shown and written whole.
                    if (row.limitInFileBytes) {
                        // Length is counted by ShiftJisLength instead of by characters. In code
                        // page 932 a full-width character takes two bytes and a half-width one
                        // takes one, so a limit of 10 would admit five full-width characters or
                        // ten half-width ones.
                        LimitTypedLength(*control, row.limit, ShiftJisLength);
                    } else if (row.limit > 0) {
                        LimitTypedLength(*control, row.limit);
                    }
                } else if constexpr (std::is_same_v<Control, QCheckBox> ||
                                     std::is_same_v<Control, QRadioButton>) {
                    control->setText(caption);
                }
            }
            *slot = control;
        },
        row.slot);
}

// Creates a frame on its page, then its controls inside it. The page has to exist already, because
// it becomes the frame's parent and so its owner.
QGroupBox* CreateFrame(TabControl& tabs, const FrameRow& row, const QFont& spinBoxFont) {
    auto* frame = new QGroupBox(WindowCaption(row.name), tabs.widget(row.tab));
    frame->setObjectName(row.name);
    frame->resize(TwipsSize(row.width, row.height));
    // The row's place is relative to the whole tab control while the frame's parent is the page,
    // so PlaceOnPage does the placing instead of a plain move().
    tabs.PlaceOnPage(row.tab, frame, TwipsPoint(row.left, row.top));
    for (const ControlRow& control : row.controls) {
        CreateControl(frame, control, spinBoxFont);
    }
    *row.slot = frame;
    return frame;
}

// The controls of the field table's rows, by their names among the frames' controls: the rows
// of frames built now are filled in, those of frames not built yet stay null.
void FindFieldControls(const std::vector<QGroupBox*>& frames,
                       std::vector<QWidget*>& fieldControls) {
    // Names have to be unique among the frames passed in: insert() replaces an earlier entry, so
    // of two controls with one name only the later would be found.
    QHash<QString, QWidget*> byName;
    for (const QGroupBox* frame : frames) {
        // Direct children only, so that widgets a compound control creates inside itself are not
        // picked up as controls of the table.
        for (QWidget* control :
             frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            byName.insert(control->objectName(), control);
        }
    }
    const std::vector<WindowField>& fields = WindowFields();
    // The first call sizes the vector to the field table and fills it with null. On the second
    // call the size already fits, so the entries found earlier survive.
    fieldControls.resize(fields.size(), nullptr);
    for (std::size_t row = 0; row < fields.size(); ++row) {
        // A field is represented by the first of its control names, so each field must list at
        // least one. value() gives null for an unknown name, and the entry is then left as it was
        // rather than cleared.
        if (QWidget* control = byName.value(fields[row].controls.first()))
            fieldControls[row] = control;
    }
}

// The buttons share one row and one size, so only the left edge varies. The top of 7680 lies below
// the tab control, which is 7536 high.
QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(TwipsRect(left, 7680, 975, 375));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

void AddWindowTabs(TabControl& tabs) {
    // Pages are added in index order, so the page number in a FrameRow is also the index in the
    // tab control. Frames can be created only after this.
    for (int tab = 0; tab < WindowTabCount; ++tab) tabs.addTab(new QWidget, WindowTabCaption(tab));
}

// Needs the pages from AddWindowTabs. The frames are returned in table order so that the caller
// can look for field controls in just those it has built.
std::vector<QGroupBox*> BuildPlayerFrames(TabControl& tabs, PlayerTab& player) {
    std::vector<QGroupBox*> frames;
    const QFont spinBoxFont = SpinBoxFont();
    for (const FrameRow& row : PlayerFrames(player))
        frames.push_back(CreateFrame(tabs, row, spinBoxFont));
    return frames;
}

QGroupBox* BuildShipFrame(TabControl& tabs, ShipFrame& ship, int index) {
    // index selects the page, the place and the suffix of the names, and is stored in ship.index
    // as well.
    return CreateFrame(tabs, ShipFrameRow(ship, index), SpinBoxFont());
}

void BuildMainWindowLayout(QMainWindow& window, MainWindowControls& controls) {
    CommandButtons& w = controls.commands;
    auto* client = new QWidget(&window);
    // The content has a fixed size because the controls stand at absolute places and no layout
    // would move them if it grew.
    client->setFixedSize(TwipsSize(8304, 8244));
    window.setCentralWidget(client);

    w.stbForm = new TabControl(client);
    w.stbForm->setObjectName(QStringLiteral("stbForm"));
    w.stbForm->setFont(SpinBoxFont());
    w.stbForm->setGeometry(TwipsRect(0, 0, 8292, 7536));
    w.stbForm->setUsesScrollButtons(false);
    // Together with the missing scroll buttons this keeps all seven tab captions visible and
    // unshortened.
    w.stbForm->setElideMode(Qt::ElideNone);
    AddWindowTabs(*w.stbForm);

    const std::vector<QGroupBox*> frames = BuildPlayerFrames(*w.stbForm, controls.player);
    // Only the player's fields are found at this point; code that reads fieldControls before
    // BuildRemainingTabs must expect null for the others.
    FindFieldControls(frames, controls.fieldControls);
    w.stbForm->setCurrentIndex(0);

    // The constellation shows on the grey of an active window border.
    CaptionLabel* constellation = controls.player.lblConstellation;
    // A label does not normally paint a background of its own, so without this the colour set
    // below would not show.
    constellation->setAutoFillBackground(true);
    QPalette palette = constellation->palette();
    // Mid is read from the label's own palette, so the grey follows the active colour scheme
    // instead of being a fixed value.
    palette.setColor(QPalette::Window, palette.color(QPalette::Mid));
    constellation->setPalette(palette);

    // Created after the tab control, so the buttons follow it in the default Tab key order. Their
    // left edges are 1200 twips apart, which leaves 225 between two buttons.
    w.cmdUpdate = CommandButton(client, QStringLiteral("cmdUpdate"), QStringLiteral("書込"), 4440);
    w.cmdRead = CommandButton(client, QStringLiteral("cmdRead"), QStringLiteral("再読込"), 5640);
    w.cmdClose = CommandButton(client, QStringLiteral("cmdClose"), QStringLiteral("閉じる"), 6840);
}

void BuildRemainingTabs(MainWindowControls& controls) {
    // Dereferenced without a check: BuildMainWindowLayout must have set stbForm before this runs.
    TabControl& tabs = *controls.commands.stbForm;
    std::vector<QGroupBox*> frames;
    const QFont spinBoxFont = SpinBoxFont();
    // Both tables are complete before the first frame is created, as the braces build the whole
    // list first.
    for (auto&& part : {SkillFrames(controls.skills), OtherFrames(controls.other)}) {
        for (const FrameRow& row : part) frames.push_back(CreateFrame(tabs, row, spinBoxFont));
    }
    // Ships 0 to 7 fill pages 3 to 6 in pairs.
    for (int i = 0; i < 8; ++i) {
        frames.push_back(BuildShipFrame(tabs, controls.Ships[i], i));
    }
    // Frames made on a page that is already shown wait for show(); on a hidden page they show
    // with it, as those made with the window.
    for (QGroupBox* frame : frames) {
        // Qt keeps a child hidden when it is added to a parent that is already visible. The parent
        // is tested so that show() is called just for frames whose page is on screen now.
        if (!frame->isVisible() && frame->parentWidget()->isVisible()) frame->show();
    }
    // Fills in the rows left null by the first call; the player's entries stay, because their
    // names do not occur in these frames.
    FindFieldControls(frames, controls.fieldControls);
}

bool RemainingTabsBuilt(const MainWindowControls& controls) {
    // fmeSkill1 is the first frame BuildRemainingTabs creates and stands for all of them, so the
    // member has to be null beforehand. If the order of building changes, this test must be looked
    // at again.
    return controls.skills.fmeSkill1 != nullptr;
}

void BuildMainWindowMenus(QMainWindow& window, MainMenus& m) {
    QMenuBar* bar = window.menuBar();
    // Captions are decoded as UTF-8 because they contain Japanese text, names as Latin-1. The
    // owner only controls lifetime: a menu becomes visible once it is also added with addMenu.
    const auto menu = [](QWidget* owner, const char* name, const char* caption) {
        auto* created = new QMenu(QString::fromUtf8(caption), owner);
        created->setObjectName(QString::fromLatin1(name));
        return created;
    };
    // The menu both shows and owns the action, so nothing else has to be added or deleted.
    const auto item = [](QMenu* owner, const char* name, const char* caption) {
        QAction* action = owner->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    m.file = menu(bar, "file", "ファイル");
    bar->addMenu(m.file);
    m.open = item(m.file, "open", "開く");
    // A submenu of its own class rather than an item, so it is created here directly and placed by
    // addMenu between 開く and the restore item.
    m.mnuRecent = new RecentFilesMenu(QStringLiteral("最近使ったファイル"), m.file);
    m.file->addMenu(m.mnuRecent);
    m.mnuRestore = item(m.file, "mnuRestore", "バックアップから復元…");
    m.file->addSeparator();
    m.close = item(m.file, "close", "終了");

    m.edit = menu(bar, "edit", "編集");
    bar->addMenu(m.edit);
    // 元に戻す and やり直し come first, made by the edit history's undo stack (frmMain).
    m.edit->addSeparator();
    m.mnuChanges = item(m.edit, "mnuChanges", "変更点");
    m.edit->addSeparator();
    m.config = menu(m.edit, "config", "設定");
    m.edit->addMenu(m.config);
    m.Normal = item(m.config, "Normal", "Normal");
    m.Chicken = item(m.config, "Chicken", "Chicken");
    // One of the two is always checked; clicking the checked one leaves it checked.
    auto* modes = new QActionGroup(m.config);
    modes->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* mode : {m.Normal, m.Chicken}) {
        // Exclusion works on checkable actions only, so each becomes checkable before the first
        // one is checked below.
        mode->setCheckable(true);
        modes->addAction(mode);
    }
    // Normal is the initial mode. No caller can have connected to the action yet, so this first
    // check triggers no handler outside this function.
    m.Normal->setChecked(true);

    m.help = menu(bar, "help", "ヘルプ");
    bar->addMenu(m.help);
    m.mnuKeys = item(m.help, "mnuKeys", "キー操作");
    m.version = item(m.help, "version", "バージョン");
}
