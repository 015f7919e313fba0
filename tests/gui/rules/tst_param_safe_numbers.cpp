// ParamSafeNumbers works out on copies what ParamSafe does to the boxes: over random values,
// limits (limits lowered behind values, as the mode change and the maximum-follow rule leave
// them), fractions and both modes, its numbers are exactly the values ParamSafe then leaves, and
// working them out changes no box.
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include "gui/rules/EditModeCommands.h"
#include "support/WindowEdits.h"
#include "support/WindowFixture.h"

namespace {

// Every box ParamSafe examines, in its order.
QList<uctUDText*> ExaminedBoxes(MainWindowControls& w) {
    QList<uctUDText*> boxes(w.player.uctParam.begin(), w.player.uctParam.end());
    boxes << w.player.uctMeisei << w.player.uctAkumei << w.player.uctStamina;
    boxes << QList<uctUDText*>(w.player.uctMoney.begin(), w.player.uctMoney.end());
    for (const ShipFrame& s : w.Ships)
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
        WindowFixture h;
        h.startWithSave(h.putSave(SaveImageBuilder::Random(seed)), mode);
        QRandomGenerator random(seed);
        MainWindowControls& controls = frmMainProbe::Controls(*h.window);
        const QList<uctUDText*> boxes = ExaminedBoxes(controls);
        for (uctUDText* box : boxes) {
            if (random.bounded(2) == 0) Scramble(*box, random);
        }
        const QStringList shown = ShownValues(*h.window);
        const SpinNumbers numbers = ParamSafeNumbers(controls.player, controls.Ships);
        QCOMPARE(ShownValues(*h.window), shown);  // nothing moved

        QList<double> expected;
        for (const uctUDText* box : boxes) expected << numbers.value(box, box->value());
        h.window->ParamSafe();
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
        WindowFixture h;
        h.startWithSave(h.putSave(SaveImageBuilder()), QStringLiteral("1"));
        MainWindowControls& controls = frmMainProbe::Controls(*h.window);
        ShipFrame& ship = controls.Ships[0];
        WindowFixture::type(ship.uctSpeedMax, "200");
        WindowFixture::type(ship.uctSpeed, "190");
        ship.uctSpeedMax->setMax(120);
        const SpinNumbers numbers = ParamSafeNumbers(controls.player, controls.Ships);
        QCOMPARE(numbers.value(ship.uctSpeedMax), 120.0);
        QCOMPARE(numbers.value(ship.uctSpeed), 120.0);
        QCOMPARE(ship.uctSpeed->value(), 190.0);
        QCOMPARE(ship.uctSpeed->Max(), 200.0);
    }
};

QTEST_MAIN(ParamSafeNumbersTest)
#include "tst_param_safe_numbers.moc"
