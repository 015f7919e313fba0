#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "app/FontConfigWarmUp.h"
#include "gui/controls/WindowFonts.h"

// The fonts read ahead while the application starts, as the editor's main() does it: the window
// then finds the same fonts, and waiting is safe however often and whenever it is done.
class FontConfigWarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void fontsAreFoundAfterwards();
    void waitingAgainReturnsAtOnce();
};

void FontConfigWarmUpTest::fontsAreFoundAfterwards() {
    const QStringList families = QFontDatabase::families();
    QVERIFY(!families.isEmpty());
    // The window's font resolves to a family the database holds, as without the warm-up.
    QVERIFY2(families.contains(QFontInfo(WindowFont()).family()),
             qPrintable(QFontInfo(WindowFont()).family()));
}

void FontConfigWarmUpTest::waitingAgainReturnsAtOnce() {
    FontConfigWarmUp again;
    again.Wait();
    again.Wait();
    {
        FontConfigWarmUp unwaited;  // its destructor waits
    }
    QVERIFY(!QFontDatabase::families().isEmpty());
}

int main(int argc, char* argv[]) {
    FontConfigWarmUp warmUp;
    QApplication app(argc, argv);
    warmUp.Wait();
    FontConfigWarmUpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_font_config_warm_up.moc"
