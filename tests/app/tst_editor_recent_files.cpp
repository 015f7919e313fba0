/*
 * Tests the list of recently used files at three levels: the list rules as plain functions, the
 * menu items that show it, and the keys that keep it in the settings file. The window tests
 * prepare save files and, where needed, stored keys before start-up, then open files or choose
 * items and compare the visible texts. Stored keys are read after the window closes. A file that
 * no longer exists stays listed with a mark until it is chosen, and is then removed from both menu
 * and settings.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "core/settings/IniFile.h"
#include "core/settings/RecentFiles.h"
#include "gui/controls/RecentFilesMenu.h"
#include "gui/document/SaveMessages.h"
#include "support/RichSave.h"
#include "support/WindowFixture.h"

// ファイル → 最近使ったファイル: the files loaded before, newest first, kept in the settings
// file's section of their own; a file that is gone is shown greyed and leaves the list when
// chosen.
class EditorRecentFiles : public QObject {
    Q_OBJECT

private slots:
    void listRules_data();
    void listRules();
    void listsLoadedFilesNewestFirst();
    void keepsTheEightNewest();
    void storedListComesBack();
    void choosingAGoneFileTakesItOff();
    void takenOffStaysOff();
    void withoutFilesTheMenuIsDisabled();
};

namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

QString ItemText(WindowFixture& h, int i) { return h.Find<QAction>(At("mnuRecent", i))->text(); }

// The items shown, as their texts.
QStringList Shown(WindowFixture& h) {
    // The actions exist for all slots, used or not; visibility tells which of them hold a file.
    QStringList shown;
    for (int i = 0; i < RecentFilesMenu::ItemCount; ++i) {
        const QAction* item = h.Find<QAction>(At("mnuRecent", i));
        if (item->isVisible()) shown << item->text();
    }
    return shown;
}

QString SettingsText(const WindowFixture& h) {
    QFile file(h.iniPath);
    // A settings file that cannot be opened gives an empty text, which then fails the caller's
    // comparison.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(file.readAll());
}

// The default "(none)" separates a key that is absent from one that is present but empty; tests
// below depend on the difference.
QString Stored(const WindowFixture& h, int i) {
    return GetIniData(h.iniPath, QStringLiteral("RecentFiles"), QStringLiteral("File%1").arg(i),
                      QStringLiteral("(none)"));
}

}  // namespace

void EditorRecentFiles::listRules_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("first") << QStringList() << "/a" << QStringList{"/a"};
    QTest::newRow("newest first") << QStringList{"/a", "/b"} << "/c"
                                  << QStringList{"/c", "/a", "/b"};
    QTest::newRow("again: to the top, once")
        << QStringList{"/a", "/b", "/c"} << "/b" << QStringList{"/b", "/a", "/c"};
    // Paths are compared by what they point to, not letter by letter: "/x/./a" replaces "/x/a",
    // and the list keeps the newer spelling.
    QTest::newRow("the same file by another spelling")
        << QStringList{"/x/a", "/b"} << "/x/./a" << QStringList{"/x/./a", "/b"};
    // Eight entries plus a new one make nine, so "/8", the last, falls out.
    QTest::newRow("the ninth drops the oldest")
        << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"} << "/9"
        << QStringList{"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"};
    // An empty path leaves the list unchanged.
    QTest::newRow("no path") << QStringList{"/a"} << QString() << QStringList{"/a"};
}

void EditorRecentFiles::listRules() {
    QFETCH(QStringList, before);
    QFETCH(QString, opened);
    QFETCH(QStringList, after);
    QCOMPARE(WithRecentFile(before, opened), after);
    // The opened file is at the top of "after", so taking it off must leave the rest from index 1;
    // with an empty path nothing is taken off.
    QCOMPARE(WithoutRecentFile(after, opened), opened.isEmpty() ? after : after.mid(1));
    // As stored: empty keys and repeats are skipped, at most eight come back.
    QStringList stored = after;
    stored.insert(0, QString());
    // The stored list is now an empty key, the list, the list again, and two new names, so one
    // input covers gaps, repeats and overflow.
    stored << after << QStringLiteral("/extra1") << QStringLiteral("/extra2");
    QStringList expected = after;
    // Extras are expected only while there is room. One entry before gives three; with eight
    // already there, neither is added.
    for (const QString& extra : {QStringLiteral("/extra1"), QStringLiteral("/extra2")})
        if (expected.size() < RecentFilesKept) expected << extra;
    QCOMPARE(RecentFilesFromStored(stored), expected);
}

// The loads run a, b, the invalid file, c, and b again by a drop. The last one moves b up instead
// of listing it twice, which leaves b, c, a.
void EditorRecentFiles::listsLoadedFilesNewestFirst() {
    WindowFixture h;
    const QString a = h.putSave(RichSaveImage());
    const QString b = h.putSave(RichSaveImage(), QStringLiteral("b.CDS"));
    const QString c = h.putSave(RichSaveImage(), QStringLiteral("c.CDS"));
    QByteArray invalid = RichSaveImage();
    // Zeroing these two bytes is what makes the load refuse the file.
    invalid[21] = invalid[22] = 0;
    const QString bad = h.putSave(invalid, QStringLiteral("bad.CDS"));
    h.startWithSave(a);
    h.open(b);
    h.open(bad);  // refused as invalid: not listed
    h.open(c);
    h.drop(b);

    QCOMPARE(Shown(h), QStringList({"1 " + Native(b), "2 " + Native(c), "3 " + Native(a)}));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(h.Find<QAction>(At("mnuRecent", i))->isEnabled());
        QVERIFY(!RecentFilesMenu::ShowsMissingFile(h.Find<QAction>(At("mnuRecent", i))));
    }
    QVERIFY(h.find<QMenu>("mnuRecent")->menuAction()->isEnabled());

    h.close();
    // The described sections and keys as ever, and a section of their own for the files.
    QCOMPARE(GetIniData(h.iniPath, "AppSetting", "SaveFile", ""), b);
    QCOMPARE(GetIniData(h.iniPath, "AppSetting", "mode", ""), QStringLiteral("0"));
    QCOMPARE(GetIniData(h.iniPath, "WindowPosition", "Left", ""), QStringLiteral("0"));
    // Without the multiline option "$" stands for the end of the text, so this section must come
    // last and hold these three keys in this order. The paths are escaped because they contain
    // characters special to a pattern, such as the dot.
    const QRegularExpression section(
        QStringLiteral("\\n\\[RecentFiles\\]\\s+File0=%1\\s+File1=%2\\s+File2=%3\\s*$")
            .arg(QRegularExpression::escape(b), QRegularExpression::escape(c),
                 QRegularExpression::escape(a)));
    QVERIFY2(section.match(SettingsText(h)).hasMatch(), qPrintable(SettingsText(h)));
    const QRegularExpression fileKey(QStringLiteral("^File\\d="),
                                     QRegularExpression::MultilineOption);
    // Counts the keys at line starts: unused slots must not be written as empty keys.
    QCOMPARE(SettingsText(h).count(fileKey), 3);
}

void EditorRecentFiles::keepsTheEightNewest() {
    WindowFixture h;
    QStringList saves;
    for (int i = 0; i < 10; ++i)
        saves << h.putSave(RichSaveImage(), QStringLiteral("save%1.CDS").arg(i));
    h.startWithSave(saves[0]);
    for (int i = 1; i < 10; ++i) h.open(saves[i]);
    QStringList expected;
    // The newest, save9, is number 1 and save2 is number 8; save0 and save1 have dropped out.
    for (int i = 9; i >= 2; --i)
        expected << QStringLiteral("%1 %2").arg(10 - i).arg(Native(saves[i]));
    QCOMPARE(Shown(h), expected);
    h.close();
    // Keys count from 0 while the menu counts from 1: File0 holds save9 and File7 holds save2.
    for (int i = 0; i < 8; ++i) QCOMPARE(Stored(h, i), saves[9 - i]);
    QCOMPARE(Stored(h, 8), QStringLiteral("(none)"));
}

// The stored list is read at start-up: a file that is gone is shown greyed, yet can be chosen.
void EditorRecentFiles::storedListComesBack() {
    WindowFixture h;
    const QString a = h.putSave(RichSaveImage(), QStringLiteral("a.CDS"));
    const QString b = h.putSave(RichSaveImage(), QStringLiteral("b.CDS"));
    const QString gone = h.path(QStringLiteral("gone/SAVEDATA.CDS"));
    // The empty second key must not end the reading, and the repeated a must not show twice, so
    // five keys give three items: a, gone, b.
    const QStringList stored = {a, QString(), gone, a, b};
    for (int i = 0; i < stored.size(); ++i)
        QVERIFY(SetIniData(h.iniPath, "RecentFiles", QStringLiteral("File%1").arg(i), stored[i]));
    h.start();  // no save file stored: the window comes up without one

    QCOMPARE(Shown(h), QStringList({"1 " + Native(a), "2 " + Native(gone) + "（見つかりません）",
                                    "3 " + Native(b)}));
    QAction* goneItem = h.Find<QAction>(At("mnuRecent", 1));
    QVERIFY(RecentFilesMenu::ShowsMissingFile(goneItem));
    // Marked as missing but not disabled, because choosing it is how the entry is removed.
    QVERIFY(goneItem->isEnabled());
    QVERIFY(!RecentFilesMenu::ShowsMissingFile(h.Find<QAction>(At("mnuRecent", 0))));

    // The file turns up again: the menu looks once more whenever it opens.
    QVERIFY(QDir(h.folder.path()).mkdir(QStringLiteral("gone")));
    QVERIFY(WriteFileBytes(gone, RichSaveImage()));
    auto* menu = h.find<RecentFilesMenu>("mnuRecent");
    // Opening the menu is the point of this step: the mark may go only because the files are
    // looked at again then.
    menu->popup(QPoint(0, 0));
    QCOMPARE(ItemText(h, 1), "2 " + Native(gone));
    QVERIFY(!RecentFilesMenu::ShowsMissingFile(goneItem));
    menu->hide();
}

void EditorRecentFiles::choosingAGoneFileTakesItOff() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    const QString b = h.putSave(RichSaveImage(), QStringLiteral("b.CDS"));
    const QString gone = h.path(QStringLiteral("gone.CDS"));
    QVERIFY(SetIniData(h.iniPath, "RecentFiles", "File0", gone));
    QVERIFY(SetIniData(h.iniPath, "RecentFiles", "File1", b));
    // The stored keys hold gone and b; loading this save puts it in front, so gone becomes index 1
    // and b index 2.
    h.startWithSave(save);                              // listed first, before the other two
    WindowFixture::type(h.spin("uctMoney(1)"), "111");  // nothing replaces it: nothing asks

    // trigger runs the handler before it returns, so the results can be checked at once.
    h.Find<QAction>(At("mnuRecent", 1))->trigger();

    QCOMPARE(h.messages, QStringList{QStringLiteral("「%1」が見つからないため、最近使ったファイル"
                                                    "から削除しました。")
                                         .arg(Native(gone))});
    QCOMPARE(h.questions, QStringList());
    QCOMPARE(SavePath(*h.window), save);
    // The unsaved edit is still there, which shows that the open document was not reloaded.
    QCOMPARE(h.spin("uctMoney(1)")->value(), 111.0);
    QCOMPARE(Shown(h), QStringList({"1 " + Native(save), "2 " + Native(b)}));

    // That edit would make closing ask about saving, so the answer is set beforehand.
    h.prompts.answerAlways(Prompts::Answer::Discard);
    h.close();
    QCOMPARE(Stored(h, 0), save);
    QCOMPARE(Stored(h, 1), b);
    // Only two keys were ever needed here, so the third is absent instead of empty.
    QCOMPARE(Stored(h, 2), QStringLiteral("(none)"));
    QCOMPARE(GetIniData(h.iniPath, "AppSetting", "SaveFile", ""), save);
}

// A key the shorter list no longer reaches is emptied, so the file taken off stays off.
void EditorRecentFiles::takenOffStaysOff() {
    WindowFixture h;
    const QString b = h.putSave(RichSaveImage(), QStringLiteral("b.CDS"));
    const QString gone = h.path(QStringLiteral("gone.CDS"));
    QVERIFY(SetIniData(h.iniPath, "RecentFiles", "File0", b));
    QVERIFY(SetIniData(h.iniPath, "RecentFiles", "File1", gone));
    h.start();
    h.Find<QAction>(At("mnuRecent", 1))->trigger();
    QCOMPARE(h.messages.size(), 1);
    h.close();
    QCOMPARE(Stored(h, 0), b);
    // Empty and not "(none)": the key is still in the file, but its value has been cleared.
    QCOMPARE(Stored(h, 1), QString());
}

void EditorRecentFiles::withoutFilesTheMenuIsDisabled() {
    WindowFixture h;
    h.start();
    // It is the submenu's entry in its parent that is greyed, which keeps an empty menu from being
    // opened.
    QVERIFY(!h.find<QMenu>("mnuRecent")->menuAction()->isEnabled());
    QCOMPARE(Shown(h), QStringList());
    h.open(h.putSave(RichSaveImage()));
    // The first load has to enable the entry right away, without a restart.
    QVERIFY(h.find<QMenu>("mnuRecent")->menuAction()->isEnabled());
    QCOMPARE(Shown(h).size(), 1);
}

QTEST_MAIN(EditorRecentFiles)
#include "tst_editor_recent_files.moc"
