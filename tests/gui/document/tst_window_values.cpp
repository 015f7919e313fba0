// The one "values changed" signal of the window: once for each burst of changes, after the
// input and every rule it set off have been handled, from every control that shows a value.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/controls/SelectionBox.h"
#include "gui/controls/uctUDText.h"
#include "gui/document/WindowValues.h"
#include "support/RichSave.h"
#include "support/WindowFixture.h"

namespace {

using Input = std::function<void(WindowFixture&)>;

WindowValues* ValuesOf(WindowFixture& h) {
    auto* values = h.window->findChild<WindowValues*>();
    if (!values) qFatal("the window has no WindowValues");
    return values;
}

// Runs the event loop until the signal has been told (at most a few rounds: it is a zero timer).
void Settle(WindowFixture& h) {
    auto* timer = h.window->findChild<QTimer*>(QStringLiteral("valuesChanged"));
    if (!timer) qFatal("no valuesChanged timer");
    for (int i = 0; i < 10 && timer->isActive(); ++i) QCoreApplication::processEvents();
    if (timer->isActive()) qFatal("the values do not settle");
}

// A value that differs from the control's own, set from code as a load or a rule sets it;
// false for a control that can hold only one value (or a checked option, whose pair changes).
bool ChangeFromCode(QWidget* control) {
    if (auto* spin = qobject_cast<uctUDText*>(control)) {
        if (spin->Min() >= spin->Max()) return false;
        spin->setValue(spin->value() < spin->Max() ? spin->value() + 1 : spin->value() - 1);
        return true;
    }
    if (auto* box = qobject_cast<SelectionBox*>(control)) {
        if (box->EntryCount() < 2) return false;
        box->SelectPosition((box->SelectedPosition() + 1) % box->EntryCount());
        return true;
    }
    if (auto* text = qobject_cast<QLineEdit*>(control)) {
        text->setText(text->text().isEmpty() ? QStringLiteral("A") : QString());
        return true;
    }
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
        if (option->isChecked()) return false;
        option->setChecked(true);
        return true;
    }
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        check->setChecked(!check->isChecked());
        return true;
    }
    return false;
}

// Every control on the tabs that holds a value: the spin boxes (not their own text boxes),
// selection boxes, text boxes, check boxes and option buttons.
QList<QWidget*> ValueControls(WindowFixture& h) {
    QList<QWidget*> controls;
    const QWidget* tabs = h.Find<QWidget>(QStringLiteral("stbForm"));
    for (QWidget* widget : tabs->findChildren<QWidget*>()) {
        const bool inSpin = qobject_cast<uctUDText*>(widget->parentWidget()) != nullptr;
        if (qobject_cast<uctUDText*>(widget) || qobject_cast<SelectionBox*>(widget) ||
            (qobject_cast<QLineEdit*>(widget) && !inSpin) || qobject_cast<QCheckBox*>(widget) ||
            qobject_cast<QRadioButton*>(widget)) {
            controls << widget;
        }
    }
    return controls;
}

}  // namespace

class WindowValuesTest : public QObject {
    Q_OBJECT

private slots:
    void oneSignalAfterTheInput_data();
    void oneSignalAfterTheInput();
    void everyValueControlIsWatched();
    void nothingWithoutAChange();
};

void WindowValuesTest::oneSignalAfterTheInput_data() {
    QTest::addColumn<Input>("input");
    QTest::newRow("typed number") << Input(
        [](WindowFixture& h) { WindowFixture::type(h.Spin("uctParam", 0), "7"); });
    QTest::newRow("typed digits, one key each")
        << Input([](WindowFixture& h) { WindowFixture::type(h.Spin("uctMoney", 0), "4321"); });
    QTest::newRow("picked code") << Input([](WindowFixture& h) {
        SelectionBox* box = h.Find<SelectionBox>(QStringLiteral("cmbSyoku"));
        WindowFixture::pick(box, (box->SelectedPosition() + 1) % box->EntryCount());
    });
    QTest::newRow("typed name") << Input([](WindowFixture& h) {
        WindowFixture::type(h.Find<QLineEdit>(QStringLiteral("txtFirst_Name")), "Abc");
    });
    QTest::newRow("clicked check box")
        << Input([](WindowFixture& h) { WindowFixture::click(h.check(At("ckSlave", 0))); });
    QTest::newRow("clicked option of a pair") << Input([](WindowFixture& h) {
        auto* first = h.Find<QRadioButton>(At("optVersion", 0));
        WindowFixture::click(h.Find<QRadioButton>(At("optVersion", first->isChecked() ? 1 : 0)));
    });
    // The sponsor rule clears the other boxes, each its own toggled.
    QTest::newRow("sponsor box clearing the others") << Input([](WindowFixture& h) {
        for (int i = 0; i < 3; ++i) {
            QCheckBox* box = h.check(At("chkSponsor", i));
            if (!box->isChecked()) return WindowFixture::click(box);
        }
    });
    // The speed follows its maximum down: two boxes, one input.
    QTest::newRow("maximum its value follows")
        << Input([](WindowFixture& h) { WindowFixture::type(h.Spin("uctSpeedMax", 0), "1"); });
    // The hull rule sets the limits and values of the ship's numbers.
    QTest::newRow("hull with its rule") << Input([](WindowFixture& h) {
        SelectionBox* box = h.Box("cmbShipkb", 1);
        WindowFixture::pick(box, (box->SelectedPosition() + 1) % box->EntryCount());
    });
}

void WindowValuesTest::oneSignalAfterTheInput() {
    QFETCH(Input, input);
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    Settle(h);
    QSignalSpy changed(ValuesOf(h), &WindowValues::ValuesChanged);
    input(h);
    QCOMPARE(changed.count(), 0);  // not inside the input's handling
    Settle(h);
    QCOMPARE(changed.count(), 1);
}

// Whatever control of the tabs a value reaches, the one signal tells it, once.
void WindowValuesTest::everyValueControlIsWatched() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    Settle(h);
    const QList<QWidget*> controls = ValueControls(h);
    QVERIFY(controls.size() > 150);
    QSignalSpy changed(ValuesOf(h), &WindowValues::ValuesChanged);
    int changes = 0;
    for (QWidget* control : controls) {
        if (!ChangeFromCode(control)) continue;
        ++changes;
        Settle(h);
        QVERIFY2(changed.count() == 1, qPrintable(control->objectName()));
        changed.clear();
    }
    QVERIFY(changes > 150);
}

// Values set to what they already are, and a move between tabs, tell nothing.
void WindowValuesTest::nothingWithoutAChange() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    Settle(h);
    QSignalSpy changed(ValuesOf(h), &WindowValues::ValuesChanged);
    uctUDText* money = h.Spin("uctMoney", 0);
    money->setValue(money->value());
    auto* job = h.Find<SelectionBox>(QStringLiteral("cmbSyoku"));
    job->SelectPosition(job->SelectedPosition());
    QLineEdit* name = h.Find<QLineEdit>(QStringLiteral("txtFirst_Name"));
    name->setText(name->text());
    h.Find<QTabWidget>(QStringLiteral("stbForm"))->setCurrentIndex(3);
    Settle(h);
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(WindowValuesTest)
#include "tst_window_values.moc"
