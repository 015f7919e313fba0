// The changes view (編集 → 変更点) on the real window: its rows are exactly what 書込 then
// stores, field by field, over random saves, random edits and both edit modes; it follows the
// edits as they are made, says so when nothing would change and when the file changed on disk,
// and gathering what a write would store moves nothing on the window.
#include <QApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "core/fields/WriteChanges.h"
#include "core/savedata/SaveDiff.h"
#include "gui/changesview/frmChanges.h"
#include "gui/document/SaveMessages.h"
#include "support/RichSave.h"
#include "support/WindowEdits.h"
#include "support/WindowFixture.h"

namespace {

// A row as the view shows it: caption, the file's value and the value to be written.
QStringList RowText(const QString& caption, const QString& file, const QString& written) {
    return {caption, file, written};
}

// The view, opened from the menu.
frmChanges* OpenView(WindowFixture& h) {
    h.Click("mnuChanges");
    auto* view = h.window->findChild<frmChanges*>(QStringLiteral("frmChanges"));
    if (!view || !view->isVisible()) qFatal("the changes view did not open");
    return view;
}

// The view's rows once the window's events are processed (the view refreshes on a zero timer
// after the edits of one event, or after a load or an undo).
QList<QStringList> ShownRows(WindowFixture& h) {
    auto* values = h.window->findChild<QTimer*>(QStringLiteral("valuesChanged"));
    auto* refresh = h.window->findChild<QTimer*>(QStringLiteral("changesRefresh"));
    if (!values || !refresh) qFatal("no refresh timer");
    const auto busy = [&] { return values->isActive() || refresh->isActive(); };
    for (int i = 0; i < 100 && busy(); ++i) QCoreApplication::processEvents();
    if (busy()) qFatal("the changes view does not settle");
    auto* list = h.window->findChild<QTreeWidget*>(QStringLiteral("lstChanges"));
    QList<QStringList> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        rows << RowText(item->text(0), item->text(1), item->text(2));
    }
    return rows;
}

QString Summary(WindowFixture& h) {
    ShownRows(h);
    return h.window->findChild<QLabel*>(QStringLiteral("lblSummary"))->text();
}

// Rows regardless of their order: the view lists them in the window's order, the comparison of
// two files in the file's (tst_changes_view_order holds the view's order).
QList<QStringList> Unordered(QList<QStringList> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

// What a comparison of the file's fields before and after a write names, as rows.
QList<QStringList> RowsOfDiff(const QByteArray& before, const QByteArray& after) {
    QList<QStringList> rows;
    for (const ChangeRow& row : ChangeRows(DiffSaveImages(before, after)))
        rows << RowText(row.caption, row.fileValue, row.writtenValue);
    return rows;
}

}  // namespace

class ChangesView : public QObject {
    Q_OBJECT

private slots:
    void rowsAreWhatTheWriteStores_data();
    void rowsAreWhatTheWriteStores();
    void followsEditsAndTypedBackLeavesNoRow();
    void hullChangeListsEveryValueItSets();
    void gatheringMovesNothingOnTheWindow();
    void clampOfTheWriteIsShown();
    void fileChangedOnDiskIsSaid();
    void withoutFileSaysSo();
    void nameTheFileCannotHoldIsSaid();
    void notModal();
    void rowLeadsToItsControl();
    void reopenedViewShowsEditsMadeWhileClosed();
};

void ChangesView::rowsAreWhatTheWriteStores_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("mode");
    for (quint32 seed = 1; seed <= 6; ++seed) {
        QTest::addRow("Normal seed %u", seed) << seed << QStringLiteral("0");
        QTest::addRow("Chicken seed %u", seed) << seed + 100 << QStringLiteral("1");
    }
}

// Random saves (values beyond the limits, codes no list knows, empty slots between ships),
// random edits through the controls; then 書込, and the view's rows against a field-by-field
// comparison of the file before and after.
void ChangesView::rowsAreWhatTheWriteStores() {
    QFETCH(quint32, seed);
    QFETCH(QString, mode);
    WindowFixture h;
    const QString save = h.putSave(SaveImageBuilder::Random(seed));
    h.startWithSave(save, mode);
    QVERIFY(h.button("cmdUpdate")->isEnabled());
    OpenView(h);
    QRandomGenerator random(seed);
    QStringList script;
    const int edits = random.bounded(1, 16);
    for (int i = 0; i < edits; ++i) script << RandomWindowEdit(h, random);

    const QList<QStringList> shown = ShownRows(h);
    const QByteArray before = ReadFileBytes(save);
    WindowFixture::click(h.button("cmdUpdate"));
    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    const QByteArray after = ReadFileBytes(save);
    const QList<QStringList> stored = RowsOfDiff(before, after);
    if (Unordered(shown) != Unordered(stored)) qWarning("edits: %s", qPrintable(script.join("; ")));
    QCOMPARE(Unordered(shown), Unordered(stored));
}

void ChangesView::followsEditsAndTypedBackLeavesNoRow() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    OpenView(h);
    QCOMPARE(ShownRows(h), QList<QStringList>());
    QCOMPARE(Summary(h), frmChanges::NoChanges);

    uctUDText* strength = h.Spin("uctParam", 2);
    const QString was = strength->Text1()->text();
    WindowFixture::type(strength, "77");
    QCOMPARE(ShownRows(h), QList<QStringList>({RowText(
                               QStringLiteral("ﾌﾟﾚｲﾔｰ / プレイヤー情報１ / 武力"), was, "77")}));
    QCOMPARE(Summary(h), frmChanges::RowCountText(1));

    WindowFixture::type(strength, was);
    QCOMPARE(ShownRows(h), QList<QStringList>());
    QCOMPARE(Summary(h), frmChanges::NoChanges);
}

// A hull picked for a ship gives it the hull's standard values: each is a row under the ship.
void ChangesView::hullChangeListsEveryValueItSets() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    OpenView(h);
    WindowFixture::pick(h.Box("cmbShipkb", 0),
                        WindowFixture::positionOfCode(h.Box("cmbShipkb", 0), 0));
    QStringList captions;
    for (const QStringList& row : ShownRows(h)) captions << row[0];
    const QString ship = QStringLiteral("船舶情報１ / １隻目 / ");
    for (const char* field : {"船体", "船員数", "推進力", "最大重量", "最大容量", "耐久力"})
        QVERIFY2(captions.contains(ship + QString::fromUtf8(field)), field);
    for (const QString& caption : captions) QVERIFY2(caption.startsWith(ship), qPrintable(caption));
}

// Reading what a write would store works on copies: values above a lowered limit stay shown as
// they are until the write clamps them, and no text box loses its text or its cursor.
void ChangesView::gatheringMovesNothingOnTheWindow() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()), QStringLiteral("1"));
    WindowFixture::type(h.Spin("uctParam", 0), "200");
    WindowFixture::type(h.Spin("uctSpeedMax", 0), "200");
    WindowFixture::type(h.Spin("uctSpeed", 0), "180");
    OpenView(h);
    const QStringList shownBefore = ShownValues(*h.window);
    QLineEdit* typing = h.Spin("uctParam", 1)->Text1();
    typing->setCursorPosition(1);
    for (int i = 0; i < 3; ++i) ShownRows(h);
    h.Click("mnuChanges");
    ShownRows(h);
    QCOMPARE(ShownValues(*h.window), shownBefore);
    QCOMPARE(typing->cursorPosition(), 1);
}

// In Chicken the ability shows 200; Normal lowers its limit to 100 and clamps it (ParamSafe);
// a limit lowered behind a value, as the maximum-follow rule leaves it, shows as the write's
// clamp.
void ChangesView::clampOfTheWriteIsShown() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    h.startWithSave(save, QStringLiteral("1"));
    OpenView(h);
    WindowFixture::type(h.Spin("uctSpeedMax", 0), "200");
    WindowFixture::type(h.Spin("uctSpeed", 0), "190");
    h.Spin("uctSpeed", 0)->setMax(150);  // as a rule leaves it: the value above its limit
    const QList<QStringList> rows = ShownRows(h);
    QVERIFY(rows.contains(RowText(QStringLiteral("船舶情報１ / １隻目 / 推進力"), "60", "150")));
    QCOMPARE(h.Spin("uctSpeed", 0)->value(), 190.0);  // the window itself still shows 190
    const QByteArray before = ReadFileBytes(save);
    WindowFixture::click(h.button("cmdUpdate"));
    QCOMPARE(Unordered(rows), Unordered(RowsOfDiff(before, ReadFileBytes(save))));
}

void ChangesView::fileChangedOnDiskIsSaid() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    h.startWithSave(save);
    frmChanges* view = OpenView(h);
    ShownRows(h);
    QVERIFY(!view->lblFileChanged->isVisible());
    QVERIFY(WriteFileBytes(
        save, SaveWith(RichSaveImage(), [](SaveData& d, SaveOptions&) { d.Money = 5; })));
    QTRY_VERIFY(view->lblFileChanged->isVisible());  // at once, without an edit
    WindowFixture::type(h.Spin("uctParam", 0), "12");
    ShownRows(h);
    QVERIFY(view->lblFileChanged->isVisible());
    QCOMPARE(view->lblFileChanged->text(), frmChanges::FileChangedOnDisk);
    // The rows still compare with the file as loaded.
    QCOMPARE(ShownRows(h).size(), 1);
    h.prompts.answerAlways(Prompts::Answer::Discard);  // 再読込 asks first: the edit goes
    WindowFixture::click(h.button("cmdRead"));
    ShownRows(h);
    QVERIFY(!view->lblFileChanged->isVisible());
}

void ChangesView::withoutFileSaysSo() {
    WindowFixture h;
    h.start();
    OpenView(h);
    QCOMPARE(Summary(h), frmChanges::NoFile);
    QCOMPARE(ShownRows(h), QList<QStringList>());
}

void ChangesView::nameTheFileCannotHoldIsSaid() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    OpenView(h);
    WindowFixture::type(h.text("txtFirst_Name"), QStringLiteral("abcdefghijklmnopqrstu"));
    h.text("txtFirst_Name")->setText(QStringLiteral("abcdefghijklmnopqrstu"));
    QCOMPARE(Summary(h), frmChanges::RefusedText(SaveResult(SaveStatus::NameTooLong, "FirstName")));
    QCOMPARE(ShownRows(h), QList<QStringList>());
}

// The main window stays usable while the view is open.
void ChangesView::notModal() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    frmChanges* view = OpenView(h);
    QVERIFY(!view->isModal());
    QVERIFY(view->isWindow());
    QVERIFY(h.window->isEnabled());
    WindowFixture::type(h.Spin("uctParam", 0), "3");
    QCOMPARE(ShownRows(h).size(), 1);
}

// Activating a row (a double click, or Return) shows the tab of its control and puts the focus
// there.
void ChangesView::rowLeadsToItsControl() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    frmChanges* view = OpenView(h);
    WindowFixture::type(h.Spin("uctSailorCnt", 1), "7");
    QCOMPARE(ShownRows(h).size(), 1);
    auto* tabs = h.window->findChild<QTabWidget*>(QStringLiteral("stbForm"));
    tabs->setCurrentIndex(0);
    QTreeWidgetItem* row = view->lstChanges->topLevelItem(0);
    emit view->lstChanges->itemActivated(row, 0);
    QCOMPARE(tabs->currentIndex(), 3);
    QTRY_COMPARE(QApplication::focusWidget(), h.Spin("uctSailorCnt", 1)->Text1());
}

void ChangesView::reopenedViewShowsEditsMadeWhileClosed() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    frmChanges* view = OpenView(h);
    QCOMPARE(ShownRows(h).size(), 0);
    view->close();
    WindowFixture::type(h.Spin("uctParam", 3), "9");
    WindowFixture::type(h.Spin("uctParam", 4), "8");
    ShownRows(h);
    QCOMPARE(view->lstChanges->topLevelItemCount(), 0);  // closed: not kept up to date
    QCOMPARE(OpenView(h), view);
    QCOMPARE(ShownRows(h).size(), 2);
}

QTEST_MAIN(ChangesView)
#include "tst_changes_view.moc"
