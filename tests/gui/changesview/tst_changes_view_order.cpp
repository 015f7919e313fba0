// The changes view reads like the window: its rows come in the window's order (tab, then frame,
// then Tab order), not the file's, and it shows them in the window's font.
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "gui/changesview/frmChanges.h"
#include "support/RichSave.h"
#include "support/WindowFixture.h"

namespace {

frmChanges* OpenView(WindowFixture& h) {
    h.Click("mnuChanges");
    auto* view = h.window->findChild<frmChanges*>(QStringLiteral("frmChanges"));
    if (!view || !view->isVisible()) qFatal("the changes view did not open");
    return view;
}

// The captions of the view's rows once the view has caught up with the edits.
QStringList ShownCaptions(WindowFixture& h) {
    auto* values = h.window->findChild<QTimer*>(QStringLiteral("valuesChanged"));
    auto* refresh = h.window->findChild<QTimer*>(QStringLiteral("changesRefresh"));
    const auto busy = [&] { return values->isActive() || refresh->isActive(); };
    for (int i = 0; i < 100 && busy(); ++i) QCoreApplication::processEvents();
    if (busy()) qFatal("the changes view does not settle");
    auto* list = h.window->findChild<QTreeWidget*>(QStringLiteral("lstChanges"));
    QStringList captions;
    for (int i = 0; i < list->topLevelItemCount(); ++i) captions << list->topLevelItem(i)->text(0);
    return captions;
}

// Picks the entry after the selected one, so that the value changes.
void PickNext(SelectionBox* box) {
    WindowFixture::pick(box, (box->SelectedPosition() + 1) % box->EntryCount());
}

}  // namespace

class ChangesViewOrder : public QObject {
    Q_OBJECT

private slots:
    // Edited last tab first: the file holds the ship, the ability and the skill before the
    // name and the money; the window shows the name first, the ship last.
    void rowsInTheWindowsOrder() {
        WindowFixture h;
        h.startWithSave(h.putSave(RichSaveImage()));
        OpenView(h);
        WindowFixture::type(h.Spin("uctMaxG", 0), QStringLiteral("1000"));
        PickNext(h.Box("cmbSkill1", 0));
        WindowFixture::type(h.Spin("uctMoney", 0), QStringLiteral("12345"));
        WindowFixture::type(h.Spin("uctParam", 0), QStringLiteral("42"));
        WindowFixture::type(h.text(QStringLiteral("txtFirst_Name")), QStringLiteral("Rui"));
        PickNext(h.Box("cmbItem", 9));
        PickNext(h.Box("cmbBuka", 0));
        QCOMPARE(ShownCaptions(h), QStringList({
                                       "ﾌﾟﾚｲﾔｰ / プレイヤー情報１ / 名",
                                       "ﾌﾟﾚｲﾔｰ / プレイヤー情報１ / 体力",
                                       "ﾌﾟﾚｲﾔｰ / プレイヤー情報２ / 所持金",
                                       "スキル / 技術 / 航海術",
                                       "その他 / 部下情報 / 副官",
                                       "その他 / 所持品情報 / 所持品10",
                                       "船舶情報１ / １隻目 / 最大重量",
                                   }));
    }

    // A field no control shows follows the shown fields of its frame: the edition's marker
    // after the edition.
    void hiddenFieldAfterItsFrame() {
        WindowFixture h;
        h.startWithSave(h.putSave(RichSaveImage()));
        OpenView(h);
        WindowFixture::type(h.text(QStringLiteral("txtFirst_Name")), QStringLiteral("Rui"));
        auto* first = h.Find<QRadioButton>(QStringLiteral("optVersion(0)"));
        auto* second = h.Find<QRadioButton>(QStringLiteral("optVersion(1)"));
        WindowFixture::click(first->isChecked() ? second : first);
        const QStringList captions = ShownCaptions(h);
        QCOMPARE(captions.first(), QStringLiteral("ﾌﾟﾚｲﾔｰ / セーブデータVersion"));
        QCOMPARE(captions.last(), QStringLiteral("ﾌﾟﾚｲﾔｰ / プレイヤー情報１ / 名"));
        const qsizetype marker = captions.indexOf(
            QStringLiteral("ﾌﾟﾚｲﾔｰ / セーブデータVersion / 版の識別値（画面にない値）"));
        QVERIFY2(marker < 0 || marker == 1, qPrintable(captions.join(u'|')));
    }

    void windowsFont() {
        WindowFixture h;
        h.startWithSave(h.putSave(RichSaveImage()));
        frmChanges* view = OpenView(h);
        QCOMPARE(view->font(), h.window->font());
        QCOMPARE(view->lstChanges->font(), h.window->font());
    }
};

QTEST_MAIN(ChangesViewOrder)
#include "tst_changes_view_order.moc"
