#include <QTest>

#include "app/WindowPosition.h"

// Where a stored window place puts the window: kept while its title bar can be reached on some
// screen, otherwise moved into the primary screen.
class WindowPosition : public QObject {
    Q_OBJECT

private slots:
    void twips();
    void placeOnScreens_data();
    void placeOnScreens();
};

void WindowPosition::twips() {
    QCOMPARE(PixelsToStoredTwips(100), 1500);
    QCOMPARE(PixelsToStoredTwips(-7), -105);
    QCOMPARE(StoredTwipsToPixels(1500), 100);
    QCOMPARE(StoredTwipsToPixels(-105), -7);
    QCOMPARE(StoredTwipsToPixels(1507), 100);  // nearest pixel
    QCOMPARE(StoredTwipsToPixels(1508), 101);
}

void WindowPosition::placeOnScreens_data() {
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QPoint>("expected");
    // Screens: the primary 1920×1040 at the origin, a second one 1280×1000 to its left.
    QTest::newRow("on the primary screen") << QPoint(100, 50) << QPoint(100, 50);
    QTest::newRow("on the second screen") << QPoint(-1000, 200) << QPoint(-1000, 200);
    QTest::newRow("across both screens") << QPoint(-300, 10) << QPoint(-300, 10);
    QTest::newRow("title bar just reachable at the right")
        << QPoint(1920 - 48, 10) << QPoint(1920 - 48, 10);
    QTest::newRow("title bar beyond the right edge") << QPoint(1920 - 47, 10) << QPoint(1320, 10);
    QTest::newRow("above every screen") << QPoint(100, -1) << QPoint(100, 0);
    QTest::newRow("below the primary screen") << QPoint(100, 1040 - 23) << QPoint(100, 640);
    QTest::newRow("where a third screen used to be") << QPoint(5000, 3000) << QPoint(1320, 640);
    QTest::newRow("far to the left") << QPoint(-20000, 300) << QPoint(0, 300);
}

void WindowPosition::placeOnScreens() {
    QFETCH(QPoint, place);
    QFETCH(QPoint, expected);
    const QRect primary(0, 0, 1920, 1040);
    const QRect second(-1280, 0, 1280, 1000);
    QCOMPARE(PlaceOnScreens(place, QSize(600, 400), {primary, second}, primary), expected);
}

QTEST_APPLESS_MAIN(WindowPosition)
#include "tst_window_position.moc"
