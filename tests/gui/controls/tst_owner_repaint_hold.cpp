// The owner window's repaint waits while a box comes up over it, and is made once the box has
// painted or the hold ends; meanwhile nothing of the owner is lost.
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "gui/controls/OwnerRepaintHold.h"

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

class OwnerRepaintHoldTest : public QObject {
    Q_OBJECT

private slots:
    void theOwnersRepaintWaitsForTheRelease_data() {
        QTest::addColumn<QString>("release");
        QTest::newRow("the box's first paint") << "box painted";
        QTest::newRow("the hold's end") << "hold ended";
    }
    void theOwnersRepaintWaitsForTheRelease() {
        QFETCH(QString, release);
        QWidget owner;
        auto* label = new QLabel(QStringLiteral("before"), &owner);
        (new QVBoxLayout(&owner))->addWidget(label);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        PaintCounter labelPaints(*label);

        QWidget box;  // not shown until the release by its paint
        box.resize(80, 40);
        auto hold = std::make_unique<OwnerRepaintHold>(owner, box);
        label->setText(QStringLiteral("after"));
        QTest::qWait(50);
        QCOMPARE(labelPaints.paints, 0);

        if (release == "box painted") {
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
        } else {
            hold.reset();
        }
        QTRY_VERIFY(labelPaints.paints > 0);

        // Released, the owner repaints as before.
        const int paintsAfterRelease = labelPaints.paints;
        label->setText(QStringLiteral("again"));
        QTRY_VERIFY(labelPaints.paints > paintsAfterRelease);
    }

    // An expose of the owner is painted at once, and ends the hold.
    void anExposeOfTheOwnerIsNotHeld() {
        QWidget owner;
        auto* label = new QLabel(QStringLiteral("before"), &owner);
        (new QVBoxLayout(&owner))->addWidget(label);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QWidget box;
        const OwnerRepaintHold hold(owner, box);
        owner.hide();
        PaintCounter labelPaints(*label);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QTRY_VERIFY(labelPaints.paints > 0);
        const int paintsAfterExpose = labelPaints.paints;
        label->setText(QStringLiteral("after"));
        QTRY_VERIFY(labelPaints.paints > paintsAfterExpose);
    }
};

QTEST_MAIN(OwnerRepaintHoldTest)
#include "tst_owner_repaint_hold.moc"
