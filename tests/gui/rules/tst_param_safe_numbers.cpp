// ParamSafeNumbers works out on copies what ParamSafe does to the boxes: over random hulls,
// values, limits (limits lowered behind values, as the mode change and the maximum-follow rule
// leave them), fractions and both modes, its numbers are exactly the values ParamSafe then
// leaves, and working them out changes no box. The boxes are the player's tab and the eight
// ships, made alone and wired as the window wires them.
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include "gui/controls/SelectionBox.h"
#include "gui/controls/uctUDText.h"
#include "gui/rules/EditModeCommands.h"
#include "support/RuleGroups.h"
#include "support/WindowFixture.h"

namespace {

// Every box ParamSafe examines, in its order.
QList<uctUDText*> ExaminedBoxes(const EditModeGroup& w) {
    QList<uctUDText*> boxes(w.player.uctParam.begin(), w.player.uctParam.end());
    boxes << w.player.uctMeisei << w.player.uctAkumei << w.player.uctStamina;
    boxes << QList<uctUDText*>(w.player.uctMoney.begin(), w.player.uctMoney.end());
    for (const ShipFrame& s : w.ships)
        boxes << s.uctSailorCnt << s.uctSpeed << s.uctSpeedMax << s.uctDF << s.uctDFMax << s.uctHCnt
              << s.uctHCntMax;
    return boxes;
}

// A random state: the number typed or set (a fraction at times), then a limit lowered below it
// at times.
void Scramble(uctUDText& box, QRandomGenerator& random) {
    if (random.bounded(4) == 0) box.setMin(random.bounded(5));
    box.setMax(random.bounded(300));
    const int whole = random.bounded(300);
    if (random.bounded(3) == 0) {
        box.setValue(whole + 0.5);
    } else {
        WindowFixture::type(&box, QString::number(whole));
    }
    if (random.bounded(3) == 0) box.setMax(random.bounded(300));
}

// What the group's spin boxes and labels show and hold, one line a control.
QStringList Shown(const RuleGroup& group) {
    QStringList lines;
    for (const uctUDText* box : group.tabs.findChildren<uctUDText*>())
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(box->objectName(), box->Text1()->text())
                     .arg(box->value())
                     .arg(box->Min())
                     .arg(box->Max());
    for (const QLabel* label : group.tabs.findChildren<QLabel*>())
        lines << label->objectName() + QLatin1Char(' ') + label->text();
    return lines;
}

// A hull for every ship (none at times) as a load selects it, then the mode chosen.
void Load(EditModeGroup& group, EditMode mode, QRandomGenerator& random) {
    for (ShipFrame& ship : group.ships)
        ship.cmbShipkb->SelectPosition(random.bounded(ship.cmbShipkb->EntryCount()));
    ChooseEditMode(group.targets, mode);
}

}  // namespace

class ParamSafeNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void sameAsParamSafe_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QString>("mode");
        for (quint32 seed = 1; seed <= 10; ++seed) {
            QTest::addRow("Normal %u", seed) << seed << QStringLiteral("0");
            QTest::addRow("Chicken %u", seed) << seed + 50 << QStringLiteral("1");
        }
    }

    void sameAsParamSafe() {
        QFETCH(quint32, seed);
        QFETCH(QString, mode);
        EditModeGroup h;
        QRandomGenerator random(seed);
        Load(h, mode == QLatin1String("1") ? EditMode::Chicken : EditMode::Normal, random);
        const QList<uctUDText*> boxes = ExaminedBoxes(h);
        for (uctUDText* box : boxes) {
            if (random.bounded(2) == 0) Scramble(*box, random);
        }
        const QStringList shown = Shown(h);
        const SpinNumbers numbers = ParamSafeNumbers(h.player, h.ships);
        QCOMPARE(Shown(h), shown);  // nothing moved

        QList<double> expected;
        for (const uctUDText* box : boxes) expected << numbers.value(box, box->value());
        ParamSafe(h.player, h.ships);
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QVERIFY2(boxes[i]->value() == expected[i], qPrintable(boxes[i]->objectName()));
        }
        // Only the boxes whose value changes are named.
        for (auto at = numbers.cbegin(); at != numbers.cend(); ++at)
            QVERIFY(boxes.contains(const_cast<uctUDText*>(at.key())));
    }

    // The current box clamped against its own limit, then against its maximum lowered by
    // ParamSafe (through the maximum-follow rule).
    void followRuleOnCopies() {
        EditModeGroup h;
        ChooseChicken(h.targets);
        ShipFrame& ship = h.ships[0];
        Pick(ship.cmbShipkb, QStringLiteral("00： コグ"));
        WindowFixture::type(ship.uctSpeedMax, "200");
        WindowFixture::type(ship.uctSpeed, "190");
        ship.uctSpeedMax->setMax(120);
        const SpinNumbers numbers = ParamSafeNumbers(h.player, h.ships);
        QCOMPARE(numbers.value(ship.uctSpeedMax), 120.0);
        QCOMPARE(numbers.value(ship.uctSpeed), 120.0);
        QCOMPARE(ship.uctSpeed->value(), 190.0);
        QCOMPARE(ship.uctSpeed->Max(), 200.0);
    }
};

QTEST_MAIN(ParamSafeNumbersTest)
#include "tst_param_safe_numbers.moc"
