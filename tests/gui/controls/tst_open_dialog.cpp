// The open-file dialog as the player meets it: in a folder of save files and others, only files
// named exactly SAVEDATA.CDS are listed (in any letter case where the file system does not tell
// case apart).
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "gui/controls/FileDialogSettings.h"

class OpenDialog : public QObject {
    Q_OBJECT

private slots:
    void listsOnlyFilesNamedSaveData() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QStringList files = {"SAVEDATA.CDS", "savedata.cds",     "Savedata.CDS",
                                   "SAVEDATA.cds", "SAVEDATA.CDS.bak", "other.CDS"};
        for (const QString& name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("games")));

        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        FileDialogSettings settings;
        settings.initialDirectory = folder.path();
        ApplyFileDialogSettings(dialog, settings);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(list);

        // Folders are always listed; the files of the folder arrive with them.
        auto listed = [list] {
            QStringList names;
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < list->model()->rowCount(root); ++row)
                names << list->model()->index(row, 0, root).data().toString();
            names.sort();
            return names;
        };
        QTRY_VERIFY(listed().contains(QStringLiteral("games")));
        QStringList expected = {QStringLiteral("games")};
#ifdef Q_OS_WIN
        // The file system does not tell case apart: whichever of the names it kept is listed.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
            if (name.compare(QStringLiteral("SAVEDATA.CDS"), Qt::CaseInsensitive) == 0)
                expected << name;
        }
#else
        expected << QStringLiteral("SAVEDATA.CDS");
#endif
        expected.sort();
        QCOMPARE(listed(), expected);
    }
};

QTEST_MAIN(OpenDialog)
#include "tst_open_dialog.moc"
