// Help where the eye is: the tooltips of the number and selection boxes (the field's caption and
// its range in the current mode), the status tips of 設定's modes, the keys of 書込 and 再読込
// on their buttons, and ヘルプ → キー操作.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include "support/WindowFixture.h"

namespace {

// Hovers the mouse over widget until Qt asks it for its tooltip; the tip shown, or empty.
QString HoverTip(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    // A widget with no tip (nor one of its parents) leaves the event unaccepted.
    const QString shown = help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

// The tip of a number box, hovered over its text box as a player points at the number.
QString SpinTip(WindowFixture& e, const QString& name) { return HoverTip(e.Spin(name)->Text1()); }

QString BoxTip(WindowFixture& e, const QString& name) {
    return HoverTip(e.Find<SelectionBox>(name));
}

QStringList Rows(const QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + u'=' + list->topLevelItem(i)->text(1);
    return rows;
}

}  // namespace

class EditorHelp : public QObject {
    Q_OBJECT

private slots:
    void numberBoxTipFollowsTheMode_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("normalTip");
        QTest::addColumn<QString>("chickenTip");
        // The builder's save: ship 0 has hull 2 (大型キャラヴェル), whose Normal limits are
        // crew 150, propulsion 70, maximum weight 2750, maximum capacity 300, cannons 14.
        QTest::newRow("体力") << "uctParam(0)"
                              << "プレイヤー情報１ / 体力 ( 0-100 )"
                              << "プレイヤー情報１ / 体力 ( 0-255 )";
        QTest::newRow("運") << "uctParam(4)"
                            << "プレイヤー情報１ / 運 ( 0-100 )"
                            << "プレイヤー情報１ / 運 ( 0-255 )";
        QTest::newRow("名声") << "uctMeisei"
                              << "プレイヤー情報１ / 名声 ( 0-99999 )"
                              << "プレイヤー情報１ / 名声 ( 0-99999 )";
        QTest::newRow("顔グラ") << "uctKaoCG"
                                << "プレイヤー情報１ / 顔グラ ( 0-413 )"
                                << "プレイヤー情報１ / 顔グラ ( 0-413 )";
        QTest::newRow("所持金") << "uctMoney(0)"
                                << "プレイヤー情報２ / 所持金 ( 0-1000000 )"
                                << "プレイヤー情報２ / 所持金 ( 0-9999999 )";
        QTest::newRow("借金") << "uctMoney(2)"
                              << "プレイヤー情報２ / 借金 ( 0-1000000 )"
                              << "プレイヤー情報２ / 借金 ( 0-1000000 )";
        QTest::newRow("船員数") << "uctSailorCnt(0)"
                                << "１隻目 / 船員数 ( 0-150 )"
                                << "１隻目 / 船員数 ( 0-150 )";
        QTest::newRow("推進力（最大）") << "uctSpeedMax(0)"
                                        << "１隻目 / 推進力（最大） ( 0-70 )"
                                        << "１隻目 / 推進力（最大） ( 0-255 )";
        QTest::newRow("最大重量") << "uctMaxG(0)"
                                  << "１隻目 / 最大重量 ( 0-2750 )"
                                  << "１隻目 / 最大重量 ( 0-65535 )";
        QTest::newRow("砲数（最大）") << "uctHCntMax(0)"
                                      << "１隻目 / 砲数（最大） ( 0-14 )"
                                      << "１隻目 / 砲数（最大） ( 0-255 )";
    }

    void numberBoxTipFollowsTheMode() {
        QFETCH(QString, box);
        QFETCH(QString, normalTip);
        QFETCH(QString, chickenTip);
        WindowFixture e;
        e.startWithSave(e.putSave(SaveImageBuilder().image()));
        QCOMPARE(SpinTip(e, box), normalTip);
        e.Click("Chicken");
        QCOMPARE(SpinTip(e, box), chickenTip);
        e.Click("Normal");
        QCOMPARE(SpinTip(e, box), normalTip);
    }

    // The tip of the current box of a pair says what the box takes now: up to its maximum box.
    void currentBoxTipFollowsItsMaximum() {
        WindowFixture e;
        e.startWithSave(e.putSave(SaveImageBuilder().image()));
        e.Click("Chicken");
        e.type(e.Spin("uctSpeedMax", 0), QStringLiteral("120"));
        QCOMPARE(SpinTip(e, QStringLiteral("uctSpeed(0)")),
                 QStringLiteral("１隻目 / 推進力 ( 0-120 )"));
    }

    void tipFollowsTheHull() {
        WindowFixture e;
        e.startWithSave(e.putSave(SaveImageBuilder().image()));
        // Ship 1 has no hull: its frame takes no value.
        QCOMPARE(SpinTip(e, QStringLiteral("uctSpeed(1)")),
                 QStringLiteral("２隻目 / 推進力（船体を選ぶと変更できます）"));
        QCOMPARE(BoxTip(e, QStringLiteral("cmbHkb(1)")),
                 QStringLiteral("２隻目 / 砲種（船体を選ぶと変更できます）"));

        Pick(e.Box("cmbShipkb", 1), QStringLiteral("00： コグ"));
        QCOMPARE(SpinTip(e, QStringLiteral("uctSpeed(1)")),
                 QStringLiteral("２隻目 / 推進力 ( 0-90 )"));
        QCOMPARE(SpinTip(e, QStringLiteral("uctSailorCnt(1)")),
                 QStringLiteral("２隻目 / 船員数 ( 0-50 )"));
        QCOMPARE(SpinTip(e, QStringLiteral("uctMaxY(1)")),
                 QStringLiteral("２隻目 / 最大容量 ( 0-150 )"));

        Pick(e.Box("cmbShipkb", 1), QStringLiteral("06： ガレオン"));
        QCOMPARE(SpinTip(e, QStringLiteral("uctSpeed(1)")),
                 QStringLiteral("２隻目 / 推進力 ( 0-75 )"));
        QCOMPARE(SpinTip(e, QStringLiteral("uctSailorCnt(1)")),
                 QStringLiteral("２隻目 / 船員数 ( 0-200 )"));
        QCOMPARE(SpinTip(e, QStringLiteral("uctMaxY(1)")),
                 QStringLiteral("２隻目 / 最大容量 ( 0-500 )"));
    }

    // A selection box names its field and the first and last of its entries; the day box's
    // last day follows the month.
    void selectionBoxTip() {
        WindowFixture e;
        e.startWithSave(e.putSave(SaveImageBuilder().image()));
        // The hull list starts with its none entry.
        QCOMPARE(BoxTip(e, QStringLiteral("cmbShipkb(0)")),
                 QStringLiteral("１隻目 / 船体 ( 255： なし ～ 07： ダウ )"));
        Pick(e.Box("cmbBirth", 1), QStringLiteral("2"));
        const QString february = BoxTip(e, QStringLiteral("cmbBirth(2)"));
        QVERIFY2(february == QStringLiteral("プレイヤー情報２ / 生年月日 / 日 ( 1 ～ 28 )") ||
                     february == QStringLiteral("プレイヤー情報２ / 生年月日 / 日 ( 1 ～ 29 )"),
                 qPrintable(february));
        Pick(e.Box("cmbBirth", 1), QStringLiteral("3"));
        QCOMPARE(BoxTip(e, QStringLiteral("cmbBirth(2)")),
                 QStringLiteral("プレイヤー情報２ / 生年月日 / 日 ( 1 ～ 31 )"));

        QCOMPARE(BoxTip(e, QStringLiteral("cmbSkill2(13)")).section(u'(', 0, 0),
                 QStringLiteral("語学 / 東アジア土着語 "));
        QCOMPARE(BoxTip(e, QStringLiteral("cmbItem(2)")).section(u'(', 0, 0),
                 QStringLiteral("所持品情報 / 所持品3 "));
    }

    // Every number and selection box of the window has a tip that names its field.
    void everyBoxHasATip() {
        WindowFixture e;
        e.startWithSave(e.putSave(SaveImageBuilder().image()));
        int boxes = 0;
        for (uctUDText* spin : e.window->findChildren<uctUDText*>()) {
            const QString tip = HoverTip(spin->Text1());
            QVERIFY2(tip.contains(QStringLiteral(" / ")), qPrintable(spin->objectName()));
            ++boxes;
        }
        for (SelectionBox* box : e.window->findChildren<SelectionBox*>()) {
            const QString tip = HoverTip(box);
            QVERIFY2(tip.contains(QStringLiteral(" / ")), qPrintable(box->objectName()));
            ++boxes;
        }
        QVERIFY(boxes > 0);
    }

    void modeStatusTips() {
        WindowFixture e;
        e.beforeLoad();
        const QString normal = QStringLiteral(
            "ゲームが許す範囲で編集します。能力は 100、所持金と貯金は 1000000、船の値は船体ごとの"
            "上限までです。上限を超える値は、Normal に切り替えた時と書込の時に上限まで下げます。");
        const QString chicken = QStringLiteral(
            "広い範囲で編集できます。能力は 255、所持金と貯金は 9999999、船の値は 255（最大重量と"
            "最大容量は 65535）までです。ゲームが想定しない値になることがあります。");
        QCOMPARE(e.Menu("Normal")->statusTip(), normal);
        QCOMPARE(e.Menu("Chicken")->statusTip(), chicken);
        // The window has no status bar: the menu shows the same words as the items' tooltips.
        QVERIFY(e.Find<QMenu>(QStringLiteral("config"))->toolTipsVisible());
        QCOMPARE(e.Menu("Normal")->toolTip(), normal);
        QCOMPARE(e.Menu("Chicken")->toolTip(), chicken);
    }

    void commandButtonsShowTheirKeys() {
        WindowFixture e;
        e.startWithSave(e.putSave(SaveImageBuilder().image()));
        QCOMPARE(HoverTip(e.button(QStringLiteral("cmdUpdate"))), QStringLiteral("書込 (Ctrl+S)"));
        QCOMPARE(HoverTip(e.button(QStringLiteral("cmdRead"))), QStringLiteral("再読込 (F5)"));
        // 閉じる has no key of its own.
        QCOMPARE(HoverTip(e.button(QStringLiteral("cmdClose"))), QString());
    }

    void keysDialogListsTheKeys() {
        WindowFixture e;
        e.startWithSave(e.putSave(SaveImageBuilder().image()));
        QCOMPARE(e.Menu("mnuKeys")->text(), QStringLiteral("キー操作"));
        e.Click("mnuKeys");
        auto* dialog = e.Find<QDialog>(QStringLiteral("frmKeys"));
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("キー操作"));
        const auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("lstKeys"));
        QVERIFY(list);
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("操作"));
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("キー"));
        QCOMPARE(Rows(list),
                 QStringList({"開く=Ctrl+O", "書込=Ctrl+S", "再読込=F5", "元に戻す=Ctrl+Z",
                              "やり直し=Ctrl+Y", "変更点=キーなし（編集 → 変更点）", "終了=Ctrl+Q",
                              "数値を 1 増やす・減らす=Up / Down",
                              "数値を 10 増やす・減らす=PgUp / PgDown"}));
        // The window stays usable beside it.
        QVERIFY(e.window->isEnabled());

        auto* back = dialog->findChild<QPushButton*>(QStringLiteral("cmdBack"));
        QCOMPARE(back->text(), QStringLiteral("戻る"));
        e.click(back);
        QTRY_VERIFY(!dialog->isVisible());
        e.Click("mnuKeys");
        QCOMPARE(e.Find<QDialog>(QStringLiteral("frmKeys")), dialog);
        QTRY_VERIFY(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
    }
};

QTEST_MAIN(EditorHelp)
#include "tst_editor_help.moc"
