// Draws the main window with a save open into a PNG: the screenshot the AppStream metadata
// (packaging/org.example.navarune.metainfo.xml) shows, kept as docs/screenshots/main-window.png.
// Run it again after the window changes:
//   cmake --build build --target make_screenshot
//   QT_QPA_PLATFORM=offscreen build/tests/make_screenshot docs/screenshots/main-window.png
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "support/RichSave.h"
#include "support/WindowFixture.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: make_screenshot FILE.png\n", stderr);
        return 2;
    }
    WindowFixture fixture;
    frmMain& window = fixture.startWithSave(fixture.putSave(RichSaveImage()));
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
