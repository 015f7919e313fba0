// The window's captions as the changes view names fields with them (changes/WindowCaptions)
// against the window itself, by object name: a caption changed in the layout and not in the
// table, or the other way round, fails here.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include "core/fields/FieldCaptions.h"
#include "core/fields/WindowCaptions.h"
#include "core/savedata/SaveDiff.h"
#include "gui/controls/TabControl.h"
#include "gui/window/frmMain.h"

namespace {

// The text the window shows on a frame, label, check box or option button.
std::optional<QString> ShownText(const QWidget* widget) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return std::nullopt;
}

}  // namespace

class TestWindowCaptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabCaptions();
    void captions_data();
    void captions();
    void fieldsNameTheWindowsControls();

private:
    std::unique_ptr<frmMain> window_;
};

void TestWindowCaptions::initTestCase() { window_ = std::make_unique<frmMain>(); }

void TestWindowCaptions::cleanupTestCase() { window_.reset(); }

void TestWindowCaptions::tabCaptions() {
    const auto* tabs = window_->findChild<TabControl*>(QStringLiteral("stbForm"));
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), WindowTabCount);
    for (int tab = 0; tab < WindowTabCount; ++tab)
        QCOMPARE(WindowTabCaption(tab), tabs->tabText(tab));
    QCOMPARE(WindowTabCaption(WindowTabCount), QString());
}

void TestWindowCaptions::captions_data() {
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    for (const WindowCaptionEntry& entry : WindowCaptionEntries())
        QTest::newRow(qPrintable(entry.objectName)) << entry.objectName << entry.text;
}

void TestWindowCaptions::captions() {
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    const auto* widget = window_->findChild<QWidget*>(objectName);
    QVERIFY2(widget, "no control of that name");
    const std::optional<QString> shown = ShownText(widget);
    QVERIFY2(shown, "a control without a caption");
    QCOMPARE(text, *shown);
    QCOMPARE(WindowCaption(objectName), text);
}

// Each field shown by a control names a control the window has; its caption holds that
// control's tab and frame.
void TestWindowCaptions::fieldsNameTheWindowsControls() {
    const auto* tabs = window_->findChild<TabControl*>(QStringLiteral("stbForm"));
    QVERIFY(tabs);
    for (const SaveField& field : SaveFields(DecodedSave{})) {
        const FieldPlace place = PlaceOfField(field.key);
        if (place.control.isEmpty()) continue;
        const auto* control = window_->findChild<QWidget*>(place.control);
        QVERIFY2(control, qPrintable(place.control));
        const QGroupBox* frame = nullptr;
        int tab = -1;
        for (const QWidget* up = control; up; up = up->parentWidget()) {
            if (!frame) frame = qobject_cast<const QGroupBox*>(up);
            for (int t = 0; t < tabs->count(); ++t)
                if (tabs->widget(t) == up) tab = t;
        }
        QVERIFY2(frame && tab >= 0, qPrintable(place.control));
        const QString expectedStart =
            tabs->tabText(tab) + CaptionSeparator.toString() + frame->title();
        QVERIFY2(place.caption.startsWith(expectedStart),
                 qPrintable(place.caption + " / " + expectedStart));
    }
}

QTEST_MAIN(TestWindowCaptions)
#include "tst_window_captions.moc"
