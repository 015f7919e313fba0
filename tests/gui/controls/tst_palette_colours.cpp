/*
 * Checks the palette a widget ends up with, and how many palette change events it gets on the way,
 * when single colour roles are set on it. One side of the comparison is built with
 * QPalette::setColor and setPalette, the other with the function under test. Events are counted by
 * a filter that starts with its construction, so a test sets the first colour before making the
 * counter and counts only what follows. The resolve mask matters as much as the colours, because
 * it decides which roles still follow the parent.
 */
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "gui/controls/PaletteColours.h"

// A palette colour set on a widget: the palette QPalette::setColor gives, for every role asked,
// and a palette change only when a colour changes.
class PaletteColours : public QObject {
    Q_OBJECT

private slots:
    void colourOfEveryRoleAndGroup();
    void sameColourAgainChangesNothing();
    void otherColourChangesThePalette();
    void parentsPaletteStillReachesOtherRoles();
};

namespace {

// Counts the palette changes a widget is told of.
class PaletteChanges : public QObject {
public:
    explicit PaletteChanges(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) ++count;
        // The event is only counted and goes on to the widget, which handles it as usual.
        return false;
    }
};

QPalette ByQt(const QWidget& widget, std::initializer_list<QPalette::ColorRole> roles,
              const QColor& colour) {
    QPalette palette = widget.palette();
    // Without a group, setColor sets the role for the active, inactive and disabled groups alike.
    for (const QPalette::ColorRole role : roles) palette.setColor(role, colour);
    return palette;
}

}  // namespace

void PaletteColours::colourOfEveryRoleAndGroup() {
    QLineEdit text;
    QLineEdit byQt;
    byQt.setPalette(ByQt(byQt, {QPalette::Base, QPalette::Button}, Qt::darkGray));
    SetPaletteColours(text, {QPalette::Base, QPalette::Button}, Qt::darkGray);
    QCOMPARE(text.palette(), byQt.palette());
    // Comparing palettes looks at the colours but not at the mask of roles set explicitly, so the
    // masks are compared on their own.
    QCOMPARE(text.palette().resolveMask(), byQt.palette().resolveMask());
    QVERIFY(text.testAttribute(Qt::WA_SetPalette));
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(text.palette().color(group, QPalette::Base), QColor(Qt::darkGray));
    }
}

void PaletteColours::sameColourAgainChangesNothing() {
    QLineEdit text;
    SetPaletteColours(text, {QPalette::Base}, Qt::white);
    const PaletteChanges changes(text);
    const QPalette before = text.palette();
    // The widget already has white as its own Base, so this call must not send a palette change.
    SetPaletteColours(text, {QPalette::Base}, Qt::white);
    QCOMPARE(changes.count, 0);
    QCOMPARE(text.palette(), before);
}

void PaletteColours::otherColourChangesThePalette() {
    QLineEdit text;
    SetPaletteColours(text, {QPalette::Base}, Qt::white);
    const PaletteChanges changes(text);
    SetPaletteColours(text, {QPalette::Base}, Qt::lightGray);
    // Exactly one event: the role's colour for all groups has to arrive in a single palette
    // change.
    QCOMPARE(changes.count, 1);
    QCOMPARE(text.palette().color(QPalette::Base), QColor(Qt::lightGray));
    // A colour the widget only inherited is set as its own, even when it is the same.
    QLineEdit fresh;
    const QColor inherited = fresh.palette().color(QPalette::Text);
    SetPaletteColours(fresh, {QPalette::Text}, inherited);
    // A mask other than 0 shows that the widget now has a role of its own, though the colour on
    // screen is the same as before.
    QVERIFY(fresh.palette().resolveMask() != 0);
    QVERIFY(fresh.testAttribute(Qt::WA_SetPalette));
}

void PaletteColours::parentsPaletteStillReachesOtherRoles() {
    QWidget parent;
    auto* text = new QLineEdit(&parent);
    SetPaletteColours(*text, {QPalette::Base}, Qt::white);
    // The repeated call takes the path where nothing changes, which must leave the other roles
    // inherited as well.
    SetPaletteColours(*text, {QPalette::Base}, Qt::white);
    QPalette parentPalette = parent.palette();
    parentPalette.setColor(QPalette::Text, Qt::red);
    parent.setPalette(parentPalette);
    // Only Base is the widget's own, so the parent's red Text comes through; had the call claimed
    // the whole palette, the old text colour would have stayed.
    QCOMPARE(text->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(text->palette().color(QPalette::Base), QColor(Qt::white));
}

QTEST_MAIN(PaletteColours)
#include "tst_palette_colours.moc"
