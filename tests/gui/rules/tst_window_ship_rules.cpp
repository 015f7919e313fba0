// The hull, cannon-type and maximum-follow rules on ship frames made alone and wired as the window
// wires them: controls found by their object names, hulls and cannon types picked as a user picks
// them (keyboard on the box) or selected as the load selects them (SelectPosition,
// SelectCodeEntry).
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/codelists/CodeList.h"
#include "gui/controls/CodeCombo.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/SystemColours.h"
#include "gui/controls/uctUDText.h"
#include "gui/rules/ShipRules.h"
#include "support/RuleGroups.h"
#include "support/WindowFixture.h"

namespace {

// Entry texts exactly as the boxes show them, since they are both handed to Pick and compared with
// currentText(). The number in front is the entry's code: the load tests select hull 6 and cannon
// type 2 by number where the others pick kGalleon and kPerrier. kNoEntry serves the hull box and
// the cannon-type box alike.
const QString kNoEntry = QStringLiteral("255： なし");
const QString kCog = QStringLiteral("00： コグ");
const QString kCaravel = QStringLiteral("01： キャラヴェル");
const QString kLargeCaravel = QStringLiteral("02： 大型キャラヴェル");
const QString kCarrack = QStringLiteral("03： キャラック");
const QString kGalleon = QStringLiteral("06： ガレオン");
const QString kPerrier = QStringLiteral("002： ペリエ砲");
const QString kMastTriangle = QStringLiteral("01： ＿△＿");
const QString kMastSquare = QStringLiteral("02： ＿□＿");

// The crew box has to stay first: noHullClosesTheFrame compares the boxes from index 1 on with
// their earlier values and checks the crew by itself, because it alone is reset.
const char* const kNineSpinBoxes[] = {"uctSailorCnt", "uctSpeed", "uctSpeedMax",
                                      "uctMaxG",      "uctMaxY",  "uctDF",
                                      "uctDFMax",     "uctHCnt",  "uctHCntMax"};
// The order is shared with the "ranges" column of noHullClosesTheFrame_data, which is matched to
// these captions by index: propulsion, weight, capacity, durability, cannons.
const char* const kRangeCaptions[] = {"lblSpeed_Range", "lblMaxG_Range", "lblMaxY_Range",
                                      "lblDF_Range", "lblHCnt_Range"};

QColor TextBackground(QLineEdit* text) { return text->palette().color(QPalette::Base); }

EditMode ModeOf(bool chicken) { return chicken ? EditMode::Chicken : EditMode::Normal; }

// Checks one ship's frame as a whole: enabled state, lock and background have to agree in the name
// field and the nine spin boxes. QCOMPARE and QVERIFY2 return only from this function, so after a
// failure here the test is recorded as failed but its remaining lines still run.
void VerifyFrameOpen(RuleGroup& e, int i, bool open) {
    const QColor colour = open ? WindowBackgroundColour() : InactiveBorderColour();
    QLineEdit* name = e.Text("txtShipName", i);
    QCOMPARE(name->isEnabled(), open);
    QCOMPARE(TextBackground(name), colour);
    for (const char* spinName : kNineSpinBoxes) {
        uctUDText* spin = e.Spin(spinName, i);
        // The box's name is the failure message, as the line number alone would not tell which of
        // the nine boxes differs.
        QVERIFY2(spin->Enabled() == open, spinName);
        QVERIFY2(spin->Locked() == !open, spinName);
        QVERIFY2(spin->BackColor() == colour, spinName);
    }
    for (const char* boxName : {"cmbHkb", "cmbSensyu", "cmbMst"}) {
        QVERIFY2(e.Box(boxName, i)->isEnabled() == open, boxName);
    }
    // The hull box is enabled whether the frame is open or closed. Choosing a hull there is what
    // opens a closed frame, so disabling it would leave the user no way back.
    QVERIFY(e.Box("cmbShipkb", i)->isEnabled());
}

}  // namespace

// Each rule test builds its own ShipGroup, so no hull, limit or loading flag carries over from one
// test or data row to the next. A slot ending in _data supplies the rows for the slot of the same
// name without that ending.
class WindowShipRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Otherwise an open and a closed frame could not be told apart.
        QVERIFY(WindowBackgroundColour() != InactiveBorderColour());
    }

    // Nothing is picked here: the closed state has to come from wiring the frames alone. The
    // captions expected are those of the Normal row in noHullClosesTheFrame_data, and the loading
    // flag has to be back at 0, or the next hull chosen would be treated as part of a load.
    void startUpClosesEveryFrame() {
        ShipGroup e({0, 1, 2, 3, 4, 5, 6, 7});
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(e.Box("cmbShipkb", i)->currentText(), kNoEntry);
            VerifyFrameOpen(e, i, false);
            QCOMPARE(e.Caption("lblSailorCnt", i), QStringLiteral(" / 0"));
            QCOMPARE(e.Spin("uctSailorCnt", i)->Max(), 0.0);
            for (const char* label : kRangeCaptions) {
                QCOMPARE(e.Caption(label, i), QStringLiteral("( 0-0 )"));
            }
            QCOMPARE(e.state.LoadingFlag, 0);
        }
    }

    // Values and limits are separate columns because the mode changes them differently. For コグ,
    // Normal raises weight to its limit (1750 of 1750), while Chicken leaves the standard 1250
    // under a limit of 65535. Propulsion is 70 in both modes, with a limit of 90 or 255. The crew
    // has no limit column, as its limit is the hull's crew in either mode.
    void chosenHullGivesStandardValuesAndModeLimits_data() {
        QTest::addColumn<bool>("chicken");
        QTest::addColumn<QString>("hull");
        QTest::addColumn<QString>("crewCaption");
        QTest::addColumn<int>("crew");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("speedLimit");
        QTest::addColumn<int>("maxWeight");
        QTest::addColumn<int>("maxWeightLimit");
        QTest::addColumn<int>("maxCapacity");
        QTest::addColumn<int>("maxCapacityLimit");
        QTest::addColumn<int>("durability");
        QTest::addColumn<int>("durabilityLimit");
        QTest::addColumn<int>("cannons");
        QTest::addColumn<int>("cannonsMax");
        QTest::addColumn<int>("cannonLimit");
        QTest::addColumn<QString>("mast");

        QTest::newRow("Normal, コグ") << false << kCog << " / 50" << 50 << 70 << 90 << 1750 << 1750
                                      << 150 << 150 << 30 << 35 << 0 << 0 << 5 << kMastTriangle;
        QTest::newRow("Chicken, コグ")
            << true << kCog << " / 50" << 50 << 70 << 255 << 1250 << 65535 << 125 << 65535 << 30
            << 255 << 0 << 0 << 255 << kMastTriangle;
        // No cannon type chosen: the fix-up leaves no cannons below the standard maximum.
        QTest::newRow("Normal, ガレオン")
            << false << kGalleon << " / 200" << 200 << 50 << 75 << 5000 << 5000 << 500 << 500 << 70
            << 100 << 0 << 24 << 40 << kMastSquare;
        QTest::newRow("Chicken, ガレオン")
            << true << kGalleon << " / 200" << 200 << 50 << 255 << 3500 << 65535 << 375 << 65535
            << 70 << 255 << 0 << 24 << 255 << kMastSquare;
    }

    void chosenHullGivesStandardValuesAndModeLimits() {
        QFETCH(bool, chicken);
        QFETCH(QString, hull);
        // Ship 1 is never touched. It is there to show that a hull chosen for ship 0 does not open
        // or fill a neighbouring frame.
        ShipGroup e({0, 1}, ModeOf(chicken));
        // Some other mast first, so that the hull's standard one visibly replaces it.
        e.Box("cmbMst")->SelectPosition(5);

        Pick(e.Box("cmbShipkb"), hull);

        VerifyFrameOpen(e, 0, true);
        // QTEST compares with the row's column of that name, so only the limits, which are also
        // needed to build captions, are fetched into variables further down. The "crew" column
        // checks both value and limit: a chosen hull comes fully manned.
        QTEST(e.Caption("lblSailorCnt", 0), "crewCaption");
        QTEST(static_cast<int>(e.Spin("uctSailorCnt", 0)->value()), "crew");
        QTEST(static_cast<int>(e.Spin("uctSailorCnt", 0)->Max()), "crew");
        for (const char* name : {"uctSpeed", "uctSpeedMax"}) {
            QTEST(static_cast<int>(e.Spin(name, 0)->value()), "speed");
            QTEST(static_cast<int>(e.Spin(name, 0)->Max()), "speedLimit");
        }
        QFETCH(int, speedLimit);
        QFETCH(int, maxWeightLimit);
        QFETCH(int, maxCapacityLimit);
        QFETCH(int, durabilityLimit);
        QFETCH(int, cannonLimit);
        QCOMPARE(e.Caption("lblSpeed_Range", 0), RangeCaption(speedLimit));
        QTEST(static_cast<int>(e.Spin("uctMaxG", 0)->value()), "maxWeight");
        QCOMPARE(static_cast<int>(e.Spin("uctMaxG", 0)->Max()), maxWeightLimit);
        QCOMPARE(e.Caption("lblMaxG_Range", 0), RangeCaption(maxWeightLimit));
        QTEST(static_cast<int>(e.Spin("uctMaxY", 0)->value()), "maxCapacity");
        QCOMPARE(static_cast<int>(e.Spin("uctMaxY", 0)->Max()), maxCapacityLimit);
        QCOMPARE(e.Caption("lblMaxY_Range", 0), RangeCaption(maxCapacityLimit));
        for (const char* name : {"uctDF", "uctDFMax"}) {
            QTEST(static_cast<int>(e.Spin(name, 0)->value()), "durability");
            QCOMPARE(static_cast<int>(e.Spin(name, 0)->Max()), durabilityLimit);
        }
        QCOMPARE(e.Caption("lblDF_Range", 0), RangeCaption(durabilityLimit));
        QTEST(static_cast<int>(e.Spin("uctHCnt", 0)->value()), "cannons");
        QTEST(static_cast<int>(e.Spin("uctHCntMax", 0)->value()), "cannonsMax");
        // The count's limit is the mode's, not the maximum shown beside it: for ガレオン in Normal the
        // maximum reads 24 while both limits are 40. The count's limit follows the maximum only
        // when that is changed afterwards, as maximumFollows shows.
        QCOMPARE(static_cast<int>(e.Spin("uctHCnt", 0)->Max()), cannonLimit);
        QCOMPARE(static_cast<int>(e.Spin("uctHCntMax", 0)->Max()), cannonLimit);
        QCOMPARE(e.Caption("lblHCnt_Range", 0), RangeCaption(cannonLimit));
        QTEST(e.Box("cmbMst")->currentText(), "mast");
        // The other ships keep their closed frames.
        VerifyFrameOpen(e, 1, false);
    }

    // Without a hull Normal has no range to offer and shows 0, while Chicken's limits do not
    // depend on the hull and stay at 255 or 65535. The lists follow the order of kRangeCaptions.
    void noHullClosesTheFrame_data() {
        QTest::addColumn<bool>("chicken");
        QTest::addColumn<QStringList>("ranges");
        const QString none = QStringLiteral("( 0-0 )");
        const QString wide = QStringLiteral("( 0-255 )");
        const QString widest = QStringLiteral("( 0-65535 )");
        QTest::newRow("Normal") << false << QStringList{none, none, none, none, none};
        QTest::newRow("Chicken") << true << QStringList{wide, widest, widest, wide, wide};
    }

    void noHullClosesTheFrame() {
        QFETCH(bool, chicken);
        QFETCH(QStringList, ranges);
        ShipGroup e({3}, ModeOf(chicken));
        Pick(e.Box("cmbShipkb", 3), kCarrack);
        Pick(e.Box("cmbHkb", 3), kPerrier);
        e.Text("txtShipName", 3)->setText(QStringLiteral("サンタ・マリア"));
        const QString mast = e.Box("cmbMst", 3)->currentText();
        // Taken in the order of kNineSpinBoxes, so that before[k] belongs to kNineSpinBoxes[k] in
        // the comparison after the hull is removed.
        QList<double> before;
        for (const char* name : kNineSpinBoxes) before.append(e.Spin(name, 3)->value());

        Pick(e.Box("cmbShipkb", 3), kNoEntry);

        VerifyFrameOpen(e, 3, false);
        QCOMPARE(e.Spin("uctSailorCnt", 3)->Max(), 0.0);
        QCOMPARE(e.Spin("uctSailorCnt", 3)->value(), 0.0);
        QCOMPARE(e.Caption("lblSailorCnt", 3), QStringLiteral(" / 0"));
        // Everything but the crew stays as it was.
        for (int k = 1; k < 9; ++k) {
            QVERIFY2(e.Spin(kNineSpinBoxes[k], 3)->value() == before[k], kNineSpinBoxes[k]);
        }
        QCOMPARE(e.Text("txtShipName", 3)->text(), QStringLiteral("サンタ・マリア"));
        QCOMPARE(e.Box("cmbHkb", 3)->currentText(), kPerrier);
        QCOMPARE(e.Box("cmbMst", 3)->currentText(), mast);
        // In the Normal row the captions read "( 0-0 )" although the boxes above still hold the
        // ship's numbers, so a caption says nothing about the value and both are checked.
        for (int k = 0; k < 5; ++k) QCOMPARE(e.Caption(kRangeCaptions[k], 3), ranges[k]);

        // A hull chosen again opens the frame again.
        Pick(e.Box("cmbShipkb", 3), kCog);
        VerifyFrameOpen(e, 3, true);
        QCOMPARE(e.Caption("lblSailorCnt", 3), QStringLiteral(" / 50"));
    }

    // The ship holds weight 1111 and capacity 111 before the load selects ガレオン. Normal replaces
    // them with that hull's limits, 5000 and 500, the same numbers as in the table for a chosen
    // hull. Chicken leaves them alone.
    void loadingKeepsTheShipsValues_data() {
        QTest::addColumn<bool>("chicken");
        QTest::addColumn<int>("maxWeight");
        QTest::addColumn<int>("maxCapacity");
        QTest::newRow("Normal sets the limits") << false << 5000 << 500;
        QTest::newRow("Chicken keeps them") << true << 1111 << 111;
    }

    void loadingKeepsTheShipsValues() {
        QFETCH(bool, chicken);
        ShipGroup e({0}, ModeOf(chicken));
        Pick(e.Box("cmbShipkb"), kCog);
        Pick(e.Box("cmbHkb"), kPerrier);
        // Each current value is below its maximum (44 and 55, 22 and 25, 3 and 4). Otherwise
        // setting the maximum, which comes second, would lower the current value by the follow
        // rule and the later comparison would fail before any load took place. The numbers also
        // lie within the limits of コグ in Normal.
        const std::vector<std::pair<const char*, double>> values = {
            {"uctSailorCnt", 33}, {"uctSpeed", 44}, {"uctSpeedMax", 55}, {"uctDF", 22},
            {"uctDFMax", 25},     {"uctHCnt", 3},   {"uctHCntMax", 4}};
        for (const auto& [name, value] : values) e.Spin(name, 0)->setValue(value);
        e.Spin("uctMaxG", 0)->setValue(1111);
        e.Spin("uctMaxY", 0)->setValue(111);
        Pick(e.Box("cmbMst"), e.Box("cmbMst")->itemText(4));
        const QString mast = e.Box("cmbMst")->currentText();

        // Raised only now, because the picks above need the full rule of a user's choice. With the
        // flag set, the hull rule still applies limits, captions and the open state, but leaves
        // crew, propulsion, durability, cannons and mast as they are.
        e.state.LoadingFlag = 1;
        QVERIFY(SelectCodeEntry(*e.Box("cmbShipkb"), HullTypeList(), 6));

        for (const auto& [name, value] : values) QVERIFY2(e.Spin(name, 0)->value() == value, name);
        QCOMPARE(e.Box("cmbMst")->currentText(), mast);
        QTEST(static_cast<int>(e.Spin("uctMaxG", 0)->value()), "maxWeight");
        QTEST(static_cast<int>(e.Spin("uctMaxY", 0)->value()), "maxCapacity");
        // The limits and captions are the galleon's.
        QCOMPARE(e.Caption("lblSailorCnt", 0), QStringLiteral(" / 200"));
        QCOMPARE(e.Spin("uctSailorCnt", 0)->Max(), 200.0);
        QCOMPARE(e.Spin("uctDFMax", 0)->Max(), chicken ? 255.0 : 100.0);
        QCOMPARE(e.Caption("lblDF_Range", 0),
                 chicken ? QStringLiteral("( 0-255 )") : QStringLiteral("( 0-100 )"));
        VerifyFrameOpen(e, 0, true);
    }

    // A chosen hull's standard values meet that hull's limits of the mode, whatever hull the
    // ship had before: the same values as when it is chosen again.
    void standardValuesDoNotDependOnThePreviousHull_data() {
        // The small-to-large rows are the telling ones. コグ in Normal limits durability to 35 and
        // cannons to 5, while ガレオン needs 70 and 24, so writing the new values before the new
        // limits could cut them to the old hull's. The row that chooses ガレオン again gives the
        // reference values.
        QTest::addColumn<bool>("chicken");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("hull");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("durability");
        QTest::addColumn<int>("cannons");
        QTest::addColumn<int>("durabilityLimit");
        QTest::addColumn<int>("cannonLimit");
        const QString largeCarrack = QStringLiteral("04： 大型キャラック");
        QTest::newRow("Normal, コグ then ガレオン")
            << false << kCog << kGalleon << 50 << 70 << 24 << 100 << 40;
        QTest::newRow("Normal, 大型キャラック then ガレオン")
            << false << largeCarrack << kGalleon << 50 << 70 << 24 << 100 << 40;
        QTest::newRow("Normal, キャラヴェル then 大型キャラヴェル")
            << false << kCaravel << kLargeCaravel << 50 << 35 << 8 << 50 << 14;
        QTest::newRow("Normal, ガレオン again")
            << false << kGalleon << kGalleon << 50 << 70 << 24 << 100 << 40;
        QTest::newRow("Chicken, コグ then ガレオン")
            << true << kCog << kGalleon << 50 << 70 << 24 << 255 << 255;
    }

    void standardValuesDoNotDependOnThePreviousHull() {
        QFETCH(bool, chicken);
        QFETCH(QString, before);
        QFETCH(QString, hull);
        ShipGroup e({0}, ModeOf(chicken));
        Pick(e.Box("cmbShipkb"), before);
        // With a cannon type present the hull rule does not clear the count, so count and maximum
        // are equal and one "cannons" column serves both boxes.
        Pick(e.Box("cmbHkb"), kPerrier);
        Pick(e.Box("cmbShipkb"), hull);
        QFETCH(int, speed);
        QFETCH(int, durability);
        QFETCH(int, cannons);
        QFETCH(int, durabilityLimit);
        QFETCH(int, cannonLimit);
        for (const char* box : {"uctSpeed", "uctSpeedMax"}) {
            QCOMPARE(e.Spin(box, 0)->value(), double(speed));
        }
        for (const char* box : {"uctDF", "uctDFMax"}) {
            QCOMPARE(e.Spin(box, 0)->value(), double(durability));
            QCOMPARE(e.Spin(box, 0)->Max(), double(durabilityLimit));
        }
        for (const char* box : {"uctHCnt", "uctHCntMax"}) {
            QCOMPARE(e.Spin(box, 0)->value(), double(cannons));
            QCOMPARE(e.Spin(box, 0)->Max(), double(cannonLimit));
        }
    }

    // Two different resets meet here. Choosing a hull without a cannon type clears only the count
    // and keeps the maximum of 8, so a type picked later can fill the count from it. Picking
    // "none" as the type clears the maximum as well.
    void cannonTypeSetsTheCannonCount() {
        ShipGroup e;
        Pick(e.Box("cmbShipkb"), kLargeCaravel);
        // The ship has no cannon type yet: no cannons of its standard eight.
        QCOMPARE(e.Spin("uctHCnt", 0)->value(), 0.0);
        QCOMPARE(e.Spin("uctHCntMax", 0)->value(), 8.0);

        Pick(e.Box("cmbHkb"), kPerrier);
        QCOMPARE(e.Spin("uctHCnt", 0)->value(), 8.0);
        QCOMPARE(e.Spin("uctHCntMax", 0)->value(), 8.0);

        Pick(e.Box("cmbHkb"), kNoEntry);
        QCOMPARE(e.Spin("uctHCnt", 0)->value(), 0.0);
        QCOMPARE(e.Spin("uctHCntMax", 0)->value(), 0.0);
        // The maximum's text changed, so the count's limit followed it.
        QCOMPARE(e.Spin("uctHCnt", 0)->Max(), 0.0);
    }

    void cannonTypeFillsOnlyAsFarAsTheCountsLimit() {
        ShipGroup e;
        Pick(e.Box("cmbShipkb"), kLargeCaravel);
        // Lowers the count's limit directly, leaving the maximum at 8. The fill then stops at the
        // smaller of the two, 5, and must not pull the maximum down with it.
        e.Spin("uctHCnt", 0)->setMax(5);
        Pick(e.Box("cmbHkb"), kPerrier);
        QCOMPARE(e.Spin("uctHCnt", 0)->value(), 5.0);
        QCOMPARE(e.Spin("uctHCntMax", 0)->value(), 8.0);
    }

    // A reload selects the stored cannon type again, already selected or not: the rule runs.
    void reselectingTheCannonTypeRunsTheRuleAgain() {
        ShipGroup e;
        Pick(e.Box("cmbShipkb"), kLargeCaravel);
        Pick(e.Box("cmbHkb"), kPerrier);
        // A count that differs from the maximum makes the second run visible: the rule fills it
        // from 3 back to 8. Code 2 is the type already selected, so a rule tied to a change of
        // selection would leave the 3.
        e.Spin("uctHCnt", 0)->setValue(3);
        QVERIFY(SelectCodeEntry(*e.Box("cmbHkb"), CannonTypeList(), 2));
        QCOMPARE(e.Spin("uctHCnt", 0)->value(), 8.0);
    }

    void maximumFollows_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<double>("standard");
        QTest::addColumn<double>("lowered");
        QTest::addColumn<double>("raised");
        // Hull 2 in Normal: propulsion 50 (limit 70), durability 35 (50), cannons 8 (14).
        QTest::newRow("propulsion") << "uctSpeed"
                                    << "uctSpeedMax" << 50.0 << 40.0 << 60.0;
        QTest::newRow("durability") << "uctDF"
                                    << "uctDFMax" << 35.0 << 30.0 << 45.0;
        QTest::newRow("cannons") << "uctHCnt"
                                 << "uctHCntMax" << 8.0 << 5.0 << 12.0;
    }

    // Traced for propulsion: lowering the maximum from 50 to 40 cuts both the current value and
    // its limit to 40. Raising it to 60 lifts the limit only, and the value stays at 40 because
    // the former 50 is not remembered. One step down gives a limit of 59, which remains when the
    // maximum's own limit is set to 39.
    void maximumFollows() {
        QFETCH(QString, current);
        QFETCH(QString, maximum);
        QFETCH(double, standard);
        QFETCH(double, lowered);
        QFETCH(double, raised);
        ShipGroup e;
        Pick(e.Box("cmbShipkb"), kLargeCaravel);
        Pick(e.Box("cmbHkb"), kPerrier);
        uctUDText* c = e.Find<uctUDText>(current + QStringLiteral("(0)"));
        uctUDText* x = e.Find<uctUDText>(maximum + QStringLiteral("(0)"));
        QCOMPARE(c->value(), standard);

        x->setValue(lowered);
        QCOMPARE(c->value(), lowered);
        QCOMPARE(c->Max(), lowered);

        x->setValue(raised);
        QCOMPARE(c->Max(), raised);
        QCOMPARE(c->value(), lowered);

        // The arrows change the shown text too.
        x->StepDown();
        QCOMPARE(c->Max(), raised - 1);

        // Only the maximum's shown value counts, not its own limit.
        x->setMax(lowered - 1);
        QCOMPARE(c->Max(), raised - 1);
    }

    // The current value's limit is a whole number, with halves going to the even neighbour: 60.5
    // gives 60 but 61.5 gives 62. Rounding halves upwards would fail the 60.5 row.
    void maximumFollowsAsWholeNumber_data() {
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("limit");
        QTest::newRow("60.4") << 60.4 << 60.0;
        QTest::newRow("60.5 to the even 60") << 60.5 << 60.0;
        QTest::newRow("61.5 to the even 62") << 61.5 << 62.0;
        QTest::newRow("60.6") << 60.6 << 61.0;
    }

    void maximumFollowsAsWholeNumber() {
        QFETCH(double, maximum);
        ShipGroup e;
        Pick(e.Box("cmbShipkb"), kCog);
        e.Spin("uctSpeedMax", 0)->setValue(maximum);
        // コグ starts at propulsion 70, above all four maxima, so the value is cut to the rounded
        // limit and the same column fits both checks.
        QTEST(e.Spin("uctSpeed", 0)->Max(), "limit");
        QTEST(e.Spin("uctSpeed", 0)->value(), "limit");
    }

    void typingIntoTheMaximumFollowsEveryText() {
        ShipGroup e;
        Pick(e.Box("cmbShipkb"), kCog);
        QLineEdit* text = e.Spin("uctSpeedMax", 0)->Text1();
        // The first key has to replace the shown 70 rather than add to it, so that the text passes
        // through "6". That brings limit and value down to 6, and "65" then raises only the limit.
        text->selectAll();
        QTest::keyClicks(text, QStringLiteral("65"));
        // "6" and then "65": the first text already lowered the propulsion.
        QCOMPARE(e.Spin("uctSpeed", 0)->Max(), 65.0);
        QCOMPARE(e.Spin("uctSpeed", 0)->value(), 6.0);
    }

    void cannonFixUpInChicken() {
        ShipGroup e({0}, EditMode::Chicken);
        Pick(e.Box("cmbShipkb"), kCaravel);
        Pick(e.Box("cmbHkb"), kPerrier);
        QCOMPARE(e.Spin("uctHCnt", 0)->value(), 2.0);
        Pick(e.Box("cmbHkb"), kNoEntry);
        // The maximum became 0 with "none", so picking the type again has nothing to fill from:
        // the standard 2 does not return until a hull is chosen. This also leaves the count with a
        // limit of 0, the hardest start for the next hull, whose 8 cannons would be lost if that
        // limit still applied.
        Pick(e.Box("cmbHkb"), kPerrier);
        QCOMPARE(e.Spin("uctHCnt", 0)->value(), 0.0);
        QCOMPARE(e.Spin("uctHCntMax", 0)->value(), 0.0);
        QCOMPARE(e.Spin("uctHCnt", 0)->Max(), 0.0);

        Pick(e.Box("cmbShipkb"), kLargeCaravel);

        // Standard counts 8 and 8 within the mode's limit, whatever limit the count had.
        QCOMPARE(e.Spin("uctHCnt", 0)->value(), 8.0);
        QCOMPARE(e.Spin("uctHCntMax", 0)->value(), 8.0);
        QCOMPARE(e.Spin("uctHCnt", 0)->Max(), 255.0);
    }

    // Chicken's wide limits do not exempt a ship from the fix-up: without a type the count is 0,
    // while the hull's standard maximum of 2 stays.
    void fixUpClearsCannonsWithoutCannonType() {
        ShipGroup e({0}, EditMode::Chicken);
        Pick(e.Box("cmbShipkb"), kCaravel);
        QCOMPARE(e.Spin("uctHCnt", 0)->value(), 0.0);
        QCOMPARE(e.Spin("uctHCntMax", 0)->value(), 2.0);
    }
};

QTEST_MAIN(WindowShipRules)
#include "tst_window_ship_rules.moc"
