// The window's snapshots as undo and redo keep them: the difference of two snapshots rebuilds
// either from the other exactly, and undoing random edits puts back every control the snapshot
// covers, not only the values the window shows.
#include <QAction>
#include <QRandomGenerator>
#include <QTest>

#include "gui/history/WindowSnapshot.h"
#include "support/RichSave.h"
#include "support/WindowEdits.h"
#include "support/WindowFixture.h"

class WindowSnapshotTest : public QObject {
    Q_OBJECT

private slots:
    void differenceRebuildsEitherSnapshot_data();
    void differenceRebuildsEitherSnapshot();
    void undoAndRedoPutBackEveryControl_data();
    void undoAndRedoPutBackEveryControl();
};

namespace {

void Seeds() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 6; ++seed) QTest::addRow("seed %u", seed) << seed;
}

WindowSnapshot Now(WindowFixture& h) {
    return WindowSnapshot::Take(WindowSnapshot::Scope::Of(frmMainProbe::Controls(*h.window)),
                                State(*h.window));
}

// Random edits, each settled as the event loop settles an input; returns them as a script.
QString Edit(WindowFixture& h, QRandomGenerator& random, int edits) {
    QStringList script;
    for (int i = 0; i < edits; ++i) {
        script << RandomWindowEdit(h, random);
        QCoreApplication::processEvents();
    }
    return script.join(QStringLiteral("; "));
}

}  // namespace

void WindowSnapshotTest::differenceRebuildsEitherSnapshot_data() { Seeds(); }

void WindowSnapshotTest::differenceRebuildsEitherSnapshot() {
    QFETCH(quint32, seed);
    WindowFixture h;
    h.startWithSave(h.putSave(SaveImageBuilder::Random(seed)));
    QRandomGenerator random(seed);
    const WindowSnapshot before = Now(h);
    const QString script = Edit(h, random, random.bounded(1, 6));
    const WindowSnapshot after = Now(h);
    const WindowSnapshot::Difference difference(before, after);
    QVERIFY2(difference.Before(after) == before, qPrintable(script));
    QVERIFY2(difference.After(before) == after, qPrintable(script));
}

void WindowSnapshotTest::undoAndRedoPutBackEveryControl_data() { Seeds(); }

void WindowSnapshotTest::undoAndRedoPutBackEveryControl() {
    QFETCH(quint32, seed);
    WindowFixture h;
    h.startWithSave(h.putSave(SaveImageBuilder::Random(seed + 100)));
    QRandomGenerator random(seed);
    const WindowSnapshot loaded = Now(h);
    const int edits = random.bounded(1, 20);
    const QString script = Edit(h, random, edits);
    const WindowSnapshot edited = Now(h);
    for (int i = 0; i <= edits && h.Menu("mnuUndo")->isEnabled(); ++i) h.Click("mnuUndo");
    QVERIFY(!h.Menu("mnuUndo")->isEnabled());
    QVERIFY2(Now(h) == loaded, qPrintable(script));
    for (int i = 0; i <= edits && h.Menu("mnuRedo")->isEnabled(); ++i) h.Click("mnuRedo");
    QVERIFY(!h.Menu("mnuRedo")->isEnabled());
    QVERIFY2(Now(h) == edited, qPrintable(script));
}

QTEST_MAIN(WindowSnapshotTest)
#include "tst_window_snapshot.moc"
