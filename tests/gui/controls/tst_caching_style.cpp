/*
 * Checks a style that stores standard icons and pixmaps by setting its answers beside those of a
 * plain Fusion style, and by counting how often it turns to its base. The counting goes through a
 * proxy around Fusion whose counters rise with each request that reaches it. A test keeps a bare
 * pointer to that proxy after giving it to the caching style, so the counters are read while the
 * caching style still lives. The last test works on the running application's own style, and so
 * changes state that outlives the test.
 */
#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QWidget>

#include "gui/controls/CachingStyle.h"

// The caching style gives the base style's standard icons and pixmaps, makes each once for the
// same widget direction and theme, and asks the base style again whenever a style option is given.
// Each icon it gives draws as a fresh one from the base style does, whatever sizes the icons
// given before have drawn (a Qt icon drawn at one size may draw the next size otherwise).
class CachingStyleTest : public QObject {
    Q_OBJECT

private slots:
    void iconsAreTheBaseStyles_data();
    void iconsAreTheBaseStyles();
    void eachIconMadeOnce();
    void directionKeptApart();
    void withAnOptionTheBaseIsAsked();
    void becomesTheApplicationsStyleOnce();
};

namespace {

// Fusion, counting what it is asked for.
class CountingStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style made here, so the two go together.
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++icons;
        return QProxyStyle::standardIcon(which, option, widget);
    }
    QPixmap standardPixmap(StandardPixmap which, const QStyleOption* option,
                           const QWidget* widget) const override {
        ++pixmaps;
        return QProxyStyle::standardPixmap(which, option, widget);
    }
    // Mutable because the style's virtual functions that raise the counters are const.
    mutable int icons = 0;
    mutable int pixmaps = 0;
};

// Images are equal only when their pixel formats match too, so both sides are brought to ARGB32
// before they are compared.
QImage Picture(const QIcon& icon, int size) {
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

void CachingStyleTest::iconsAreTheBaseStyles_data() {
    QTest::addColumn<int>("which");
    const QList<std::pair<const char*, QStyle::StandardPixmap>> icons = {
        {"ok", QStyle::SP_DialogOkButton},           {"yes", QStyle::SP_DialogYesButton},
        {"no", QStyle::SP_DialogNoButton},           {"cancel", QStyle::SP_DialogCancelButton},
        {"save", QStyle::SP_DialogSaveButton},       {"discard", QStyle::SP_DialogDiscardButton},
        {"question", QStyle::SP_MessageBoxQuestion}, {"warning", QStyle::SP_MessageBoxWarning},
        {"back arrow", QStyle::SP_ArrowBack}};
    // The enum travels through the data table as an int and is cast back to StandardPixmap in the
    // test.
    for (const auto& [name, which] : icons) QTest::newRow(name) << int(which);
}

void CachingStyleTest::iconsAreTheBaseStyles() {
    QFETCH(int, which);
    const auto standard = QStyle::StandardPixmap(which);
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    // The caching style is given a Fusion of its own, because base is already owned by the
    // unique_ptr.
    CachingStyle caching(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget widget;
    for (int round = 0; round < 2; ++round) {  // made, then from the cache
        const QIcon icon = caching.standardIcon(standard, nullptr, &widget);
        const QIcon expected = base->standardIcon(standard, nullptr, &widget);
        QCOMPARE(icon.isNull(), expected.isNull());
        // The sizes are drawn in the first round on purpose: an icon stored and given again in the
        // second round has by then been drawn at 16, 32 and 48, and must still draw 16 as an icon
        // fresh from base does.
        for (int size : {16, 32, 48}) QCOMPARE(Picture(icon, size), Picture(expected, size));
        const QImage pixmap = caching.standardPixmap(standard, nullptr, &widget).toImage();
        QCOMPARE(pixmap, base->standardPixmap(standard, nullptr, &widget).toImage());
    }
}

void CachingStyleTest::eachIconMadeOnce() {
    auto* counting = new CountingStyle;
    CachingStyle caching(counting);
    QWidget widget;
    QWidget other;
    caching.standardIcon(QStyle::SP_DialogOkButton, nullptr, &widget);
    caching.standardIcon(QStyle::SP_DialogOkButton, nullptr, &other);
    caching.standardIcon(QStyle::SP_DialogOkButton);
    // Two widgets of one direction and no widget at all share an icon, so three requests reach the
    // base once.
    QCOMPARE(counting->icons, 1);
    caching.standardIcon(QStyle::SP_DialogYesButton, nullptr, &widget);
    QCOMPARE(counting->icons, 2);
    caching.standardPixmap(QStyle::SP_DialogOkButton, nullptr, &widget);
    caching.standardPixmap(QStyle::SP_DialogOkButton, nullptr, &widget);
    // Pixmaps are stored apart from icons: the OK icon is already there, yet its pixmap costs one
    // request, and the second call costs none.
    QCOMPARE(counting->pixmaps, 1);
}

void CachingStyleTest::directionKeptApart() {
    auto* counting = new CountingStyle;
    CachingStyle caching(counting);
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget leftToRight;
    QWidget rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    caching.standardIcon(QStyle::SP_ArrowBack, nullptr, &leftToRight);
    const QIcon icon = caching.standardIcon(QStyle::SP_ArrowBack, nullptr, &rightToLeft);
    // The same arrow for the other direction must be made anew; a count of 1 would mean the
    // left-to-right arrow was given to the right-to-left widget.
    QCOMPARE(counting->icons, 2);
    QCOMPARE(Picture(icon, 16),
             Picture(base->standardIcon(QStyle::SP_ArrowBack, nullptr, &rightToLeft), 16));
}

void CachingStyleTest::withAnOptionTheBaseIsAsked() {
    auto* counting = new CountingStyle;
    CachingStyle caching(counting);
    QWidget widget;
    QStyleOption option;
    option.initFrom(&widget);
    caching.standardIcon(QStyle::SP_DialogOkButton, &option, &widget);
    caching.standardIcon(QStyle::SP_DialogOkButton, &option, &widget);
    caching.standardPixmap(QStyle::SP_DialogOkButton, &option, &widget);
    caching.standardPixmap(QStyle::SP_DialogOkButton, &option, &widget);
    // Two equal calls count as two here, where without an option the second would be answered from
    // what is stored.
    QCOMPARE(counting->icons, 2);
    QCOMPARE(counting->pixmaps, 2);
}

void CachingStyleTest::becomesTheApplicationsStyleOnce() {
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    // The name is taken before the call, since afterwards the application's style is the caching
    // one and the old style is found only as its base.
    const QString name = QApplication::style()->name();
    UseCachingStyle(app);
    QStyle* style = QApplication::style();
    auto* caching = dynamic_cast<CachingStyle*>(style);
    QVERIFY(caching);
    QCOMPARE(caching->baseStyle()->name(), name);
    const QPointer<QStyle> kept(style);
    UseCachingStyle(app);
    QCOMPARE(QApplication::style(), style);
    // Equal addresses alone would not show that the style survived the second call; the QPointer
    // turns null if the object was deleted.
    QVERIFY(kept);
}

QTEST_MAIN(CachingStyleTest)
#include "tst_caching_style.moc"
