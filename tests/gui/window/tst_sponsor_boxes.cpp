// The three sponsor check boxes exclude each other: checking one clears the other two, by a
// click or from code; clearing one leaves the others as they are.
#include <QCheckBox>
#include <QTest>

#include "gui/controls/TabControl.h"
#include "gui/window/frmMain.h"
#include "support/WindowProbe.h"

namespace {

// Finds box k by its object name, so k = 1 looks for "chkSponsor(1)". The window keeps ownership;
// the callers use the pointer unchecked, so k must name an existing box, 0 to 2.
QCheckBox* Sponsor(const frmMain& window, int k) {
    return window.findChild<QCheckBox*>(QStringLiteral("chkSponsor(%1)").arg(k));
}

// Position k in the string stands for box k: "-x-" means only box 1 is checked.
QString States(const frmMain& window) {
    QString states;
    for (int k = 0; k < 3; ++k) {
        const QCheckBox* box = Sponsor(window, k);
        states += box->isChecked() ? u'x' : u'-';
    }
    return states;
}

// Goes through setChecked from box 0 to 2, so the exclusion rule runs here too: a pattern with two
// marks would not survive. The string needs at least three characters.
void SetStates(frmMain& window, const QString& states) {
    for (int k = 0; k < 3; ++k) {
        Sponsor(window, k)->setChecked(states[k] == u'x');
    }
}

}  // namespace

class SponsorBoxes : public QObject {
    Q_OBJECT

private slots:
    void rule_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<QString>("after");
        for (const bool byClick : {true, false}) {
            const char* how = byClick ? "click" : "code";
            QTest::addRow("%s: check 1 while 0 is checked", how) << "x--" << 1 << byClick << "-x-";
            QTest::addRow("%s: check 0 while 2 is checked", how) << "--x" << 0 << byClick << "x--";
            QTest::addRow("%s: check 2 with none checked", how) << "---" << 2 << byClick << "--x";
            QTest::addRow("%s: clear the checked box", how) << "-x-" << 1 << byClick << "---";
        }
    }

    void rule() {
        QFETCH(QString, before);
        QFETCH(int, box);
        QFETCH(bool, byClick);
        QFETCH(QString, after);
        frmMain window;
        frmMainProbe::FinishBuilding(window);  // as once on screen
        SetStates(window, before);
        // Proves the starting state took hold; otherwise a wrong result below could come from the
        // setup.
        QCOMPARE(States(window), before);
        QCheckBox* target = Sponsor(window, box);
        if (byClick) {
            window.show();
            // A mouse click needs a visible target, so the window is shown and its second tab
            // (index 1) brought forward first.
            window.findChild<TabControl*>(QStringLiteral("stbForm"))->setCurrentIndex(1);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Aims six pixels from the left edge at mid-height, because the default centre point
            // may miss the clickable part of a wide check box.
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, target->height() / 2));
        } else {
            // Toggling serves checking and clearing alike: from "-x-" with box 1 it passes false,
            // giving "---".
            target->setChecked(!target->isChecked());
        }
        QCOMPARE(States(window), after);
    }

    void noBoxIsCheckedAtStart() {
        frmMain window;
        frmMainProbe::FinishBuilding(window);  // as once on screen
        QCOMPARE(States(window), QStringLiteral("---"));
    }
};

QTEST_MAIN(SponsorBoxes)
#include "tst_sponsor_boxes.moc"
