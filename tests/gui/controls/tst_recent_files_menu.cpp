#include <QAction>
#include <QDir>
#include <QFile>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>

#include "gui/controls/RecentFilesMenu.h"

// The menu of files opened before: its items, and a file that is gone drawn as a disabled item
// is drawn while it can still be chosen.
class RecentFilesMenuTest : public QObject {
    Q_OBJECT

    // initStyleOption is what the menu's drawing asks for each item.
    class DrawnMenu : public RecentFilesMenu {
    public:
        using RecentFilesMenu::RecentFilesMenu;
        QStyleOptionMenuItem Option(int index) const {
            QStyleOptionMenuItem option;
            initStyleOption(&option, Item(index));
            return option;
        }
    };

private slots:
    void itemsFollowTheFiles() {
        QTemporaryDir folder;
        const QString here = folder.filePath(QStringLiteral("A&B.CDS"));
        QFile file(here);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString gone = folder.filePath(QStringLiteral("gone.CDS"));

        DrawnMenu menu(QStringLiteral("最近使ったファイル"));
        QCOMPARE(menu.objectName(), QStringLiteral("mnuRecent"));
        QVERIFY(!menu.menuAction()->isEnabled());
        menu.ShowFiles({here, gone});
        QVERIFY(menu.menuAction()->isEnabled());

        QCOMPARE(menu.Item(0)->objectName(), QStringLiteral("mnuRecent(0)"));
        QCOMPARE(menu.Item(7)->objectName(), QStringLiteral("mnuRecent(7)"));
        // "&" stays a character: the menu bar has no access keys.
        QCOMPARE(menu.Item(0)->text(), "1 " + QDir::toNativeSeparators(here).replace("&", "&&"));
        QCOMPARE(menu.Item(1)->text(),
                 "2 " + QDir::toNativeSeparators(gone) + QStringLiteral("（見つかりません）"));
        for (int i = 2; i < RecentFilesMenu::ItemCount; ++i) QVERIFY(!menu.Item(i)->isVisible());

        QVERIFY(menu.Item(1)->isEnabled());  // it can be chosen ...
        QVERIFY(RecentFilesMenu::ShowsMissingFile(menu.Item(1)));
        const QStyleOptionMenuItem goneOption = menu.Option(1);
        QVERIFY(!(goneOption.state & QStyle::State_Enabled));  // ... and is drawn greyed
        QCOMPARE(goneOption.palette.currentColorGroup(), QPalette::Disabled);
        const QStyleOptionMenuItem hereOption = menu.Option(0);
        QVERIFY(hereOption.state & QStyle::State_Enabled);
        QVERIFY(!RecentFilesMenu::ShowsMissingFile(menu.Item(0)));

        menu.ShowFiles({});
        QVERIFY(!menu.Item(0)->isVisible());
        QVERIFY(!menu.menuAction()->isEnabled());
    }
};

QTEST_MAIN(RecentFilesMenuTest)
#include "tst_recent_files_menu.moc"
