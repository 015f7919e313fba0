/*
 * Checks the caption as the player sees it, together with the window's own title and modified
 * flag: without a file, through edits, undo, redo and a write, and after an invalid file. The
 * shown text is read from the platform window, which may follow a change only once events have
 * run, so the tests process events or wait with the QTRY macros.
 */
#include <QDir>
#include <QTest>
#include <QWindow>

#include "support/RichSave.h"
#include "support/WindowFixture.h"

// The window's caption names the folder of the open save, and marks unwritten edits with "*".
class EditorWindowCaption : public QObject {
    Q_OBJECT

private slots:
    void withoutAFile();
    void namesTheFolderAndMarksEdits();
    void invalidFileShowsNone();
    void folderWithTheMarkInItsName();
};

namespace {

// The caption as the window system shows it.
QString Shown(WindowFixture& h) { return h.window->windowHandle()->title(); }

// Drops the file name and uses the platform's separators, so the expected text has backslashes on
// Windows.
QString FolderOf(const QString& save) {
    return QDir::toNativeSeparators(QFileInfo(save).absolutePath());
}

}  // namespace

void EditorWindowCaption::withoutAFile() {
    WindowFixture h;
    h.start();
    QCoreApplication::processEvents();
    QCOMPARE(h.window->windowTitle(), QStringLiteral("Navarune"));
    QCOMPARE(Shown(h), QStringLiteral("Navarune"));
    QVERIFY(!h.window->isWindowModified());
}

void EditorWindowCaption::namesTheFolderAndMarksEdits() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    h.startWithSave(save);
    const QString folder = FolderOf(save);
    QTRY_COMPARE(Shown(h), folder + QStringLiteral(" - Navarune"));
    // windowTitle keeps the [*] placeholder. Qt puts "*" or nothing in its place, depending on
    // isWindowModified, only in the title it gives the window system.
    QCOMPARE(h.window->windowTitle(), folder + QStringLiteral("[*] - Navarune"));
    QVERIFY(!h.window->isWindowModified());

    WindowFixture::type(h.Spin("uctParam", 0), "7");
    QTRY_COMPARE(Shown(h), folder + QStringLiteral("* - Navarune"));
    QVERIFY(h.window->isWindowModified());
    // Typed back to what the file holds: nothing is left to write.
    WindowFixture::type(h.Spin("uctParam", 0), "61");
    QTRY_COMPARE(Shown(h), folder + QStringLiteral(" - Navarune"));

    WindowFixture::type(h.Spin("uctParam", 0), "7");
    QTRY_VERIFY(h.window->isWindowModified());
    // Undo returns to the loaded 61 and takes the mark away; redo brings 7 back and the mark with
    // it.
    h.Click("mnuUndo");
    QTRY_COMPARE(Shown(h), folder + QStringLiteral(" - Navarune"));
    h.Click("mnuRedo");
    QTRY_COMPARE(Shown(h), folder + QStringLiteral("* - Navarune"));
    WindowFixture::click(h.button(QStringLiteral("cmdUpdate")));
    QTRY_COMPARE(Shown(h), folder + QStringLiteral(" - Navarune"));
    QCOMPARE(h.messages, QStringList{QStringLiteral("書込完了!!")});

    // Another file opened: its folder.
    QVERIFY(QDir(h.folder.path()).mkdir(QStringLiteral("other")));
    const QString other = h.putSave(RichSaveImage(), QStringLiteral("other/SAVEDATA.CDS"));
    h.open(other);
    QTRY_COMPARE(Shown(h), FolderOf(other) + QStringLiteral(" - Navarune"));
}

void EditorWindowCaption::invalidFileShowsNone() {
    WindowFixture h;
    h.startWithSave(h.putSave(RichSaveImage()));
    // Waits until a folder is shown, so that the bare name later proves a change and not a caption
    // that was never set.
    QTRY_VERIFY(Shown(h) != QStringLiteral("Navarune"));
    h.prompts.answerAlways(Prompts::Answer::No);
    h.open(h.putSave(SaveImageBuilder().year(0), QStringLiteral("zero.CDS")));
    QTRY_COMPARE(Shown(h), QStringLiteral("Navarune"));
    QCOMPARE(h.window->windowTitle(), QStringLiteral("Navarune"));
}

void EditorWindowCaption::folderWithTheMarkInItsName() {
#ifdef Q_OS_WIN
    QSKIP("Windows allows no * in a file or folder name");
#endif
    WindowFixture h;
    QVERIFY(QDir(h.folder.path()).mkdir(QStringLiteral("a[*]b")));
    const QString save = h.putSave(RichSaveImage(), QStringLiteral("a[*]b/SAVEDATA.CDS"));
    h.startWithSave(save);
    // The folder's own [*] must come through unchanged while the placeholder after it still works:
    // "a[*]b - Navarune" without edits, "a[*]b* - Navarune" with one.
    QTRY_COMPARE(Shown(h), FolderOf(save) + QStringLiteral(" - Navarune"));
    QVERIFY(FolderOf(save).endsWith(QStringLiteral("a[*]b")));
    WindowFixture::type(h.Spin("uctParam", 0), "7");
    QTRY_COMPARE(Shown(h), FolderOf(save) + QStringLiteral("* - Navarune"));
}

QTEST_MAIN(EditorWindowCaption)
#include "tst_editor_window_caption.moc"
