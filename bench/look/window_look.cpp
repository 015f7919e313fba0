// Screenshots of the window, to tell that a change to how the window is built leaves its look as
// it was: every tab without a file, with a save open in Normal and in Chicken mode, the open list
// of two selection boxes, the message box of 書込 and the window icon at each size it holds.
//
//   window_look OUTDIR              writes the pictures as OUTDIR/<scene>.png
//   window_look --compare A B       compares the pictures of two such folders pixel by pixel
//
// Runs on the offscreen platform unless another is asked for.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/FontConfigWarmUp.h"
#include "app/StartUp.h"
#include "gui/controls/CachingStyle.h"
#include "gui/window/frmMain.h"
#include "support/RichSave.h"

namespace {

bool WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

class Pictures {
public:
    explicit Pictures(QString folder) : folder_(std::move(folder)) {}

    // Waits for a window to be shown; a window that is never shown is a failed picture.
    void WaitShown(QWidget* window) {
        if (!QTest::qWaitForWindowExposed(window)) {
            std::fprintf(stderr, "window_look: a window was not shown\n");
            ok = false;
        }
        QCoreApplication::processEvents();
    }

    void Save(const QString& scene, const QImage& image) {
        const QString path = folder_ + u'/' + scene + QStringLiteral(".png");
        if (!image.save(path, "png")) {
            std::fprintf(stderr, "window_look: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }

    bool ok = true;

private:
    QString folder_;
};

// A window started from a settings file that names savePath (none when empty) and mode.
std::unique_ptr<frmMain> StartedWindow(Pictures& pictures, const QTemporaryDir& dir,
                                       const QString& savePath, const char* mode) {
    const QString ini = dir.filePath(QStringLiteral("navarune-%1.ini").arg(QLatin1String(mode)));
    WriteText(ini, "[WindowPosition]\nLeft=0\nTop=0\n[AppSetting]\nSaveFile=" + savePath.toUtf8() +
                       "\nmode=" + mode + "\n");
    auto window = std::make_unique<frmMain>(nullptr, ini);
    StartMainWindow(*window);
    window->show();
    pictures.WaitShown(window.get());
    // Tabs 1 to 6 are built once the first paint has been handled.
    for (int wait = 0; wait < 500 && !window->findChild<QWidget*>(QStringLiteral("fmeSkill1"));
         ++wait)
        QTest::qWait(10);
    if (!window->findChild<QWidget*>(QStringLiteral("fmeSkill1"))) {
        std::fprintf(stderr, "window_look: the tabs after the first were not built\n");
        pictures.ok = false;
    }
    return window;
}

void GrabTabs(Pictures& pictures, frmMain& window, const QString& scene) {
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("stbForm"));
    for (int k = 0; k < tabs->count(); ++k) {
        tabs->setCurrentIndex(k);
        pictures.Save(QStringLiteral("%1-tab%2").arg(scene).arg(k), window.grab().toImage());
    }
    tabs->setCurrentIndex(0);
}

void GrabPopup(Pictures& pictures, frmMain& window, const QString& boxName, int tab) {
    window.findChild<QTabWidget*>(QStringLiteral("stbForm"))->setCurrentIndex(tab);
    auto* box = window.findChild<QComboBox*>(boxName);
    box->showPopup();
    QWidget* popup = box->view()->window();
    pictures.WaitShown(popup);
    pictures.Save(QStringLiteral("popup-") + boxName, popup->grab().toImage());
    box->hidePopup();
}

// Presses 書込 and takes the message box it shows.
void GrabWriteMessage(Pictures& pictures, frmMain& window) {
    QTimer::singleShot(0, [&pictures] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        pictures.WaitShown(box);
        pictures.Save(QStringLiteral("write-message"), box->grab().toImage());
        box->close();
    });
    window.findChild<QAbstractButton*>(QStringLiteral("cmdUpdate"))->click();
}

int Write(const QString& folder) {
    QDir().mkpath(folder);
    Pictures pictures(folder);
    QTemporaryDir dir;
    const QString save = dir.filePath(QStringLiteral("SAVEDATA.CDS"));
    WriteText(save, RichSaveImage());
    {
        auto window = StartedWindow(pictures, dir, QString(), "0");
        GrabTabs(pictures, *window, QStringLiteral("nofile"));
        for (const QSize& size : window->windowIcon().availableSizes()) {
            pictures.Save(QStringLiteral("icon-%1").arg(size.width()),
                          window->windowIcon().pixmap(size).toImage());
        }
    }
    {
        auto window = StartedWindow(pictures, dir, save, "0");
        GrabTabs(pictures, *window, QStringLiteral("normal"));
        GrabPopup(pictures, *window, QStringLiteral("cmbShipkb(0)"), 3);
        GrabPopup(pictures, *window, QStringLiteral("cmbItem(3)"), 2);
        GrabWriteMessage(pictures, *window);
    }
    {
        auto window = StartedWindow(pictures, dir, save, "1");
        GrabTabs(pictures, *window, QStringLiteral("chicken"));
    }
    return pictures.ok ? 0 : 1;
}

int Compare(const QString& before, const QString& after) {
    const QStringList names = QDir(before).entryList({QStringLiteral("*.png")}, QDir::Files);
    int differing = 0;
    for (const QString& name : names) {
        const QImage a(before + u'/' + name);
        const QImage b(after + u'/' + name);
        const bool same =
            !b.isNull() && a.size() == b.size() &&
            a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
        if (!same) {
            std::printf("differs: %s\n", qPrintable(name));
            ++differing;
        }
    }
    const int missing = QDir(after).entryList({QStringLiteral("*.png")}, QDir::Files).size();
    std::printf("%lld pictures compared, %d differ%s\n", static_cast<long long>(names.size()),
                differing, missing != names.size() ? " (the folders hold different counts)" : "");
    return differing == 0 && missing == names.size() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the editor's main() starts: the fonts read ahead while the application starts.
    FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    UseCachingStyle(app);
    fontConfig.Wait();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("--compare")) {
        return Compare(arguments[2], arguments[3]);
    }
    if (arguments.size() == 2) return Write(arguments[1]);
    std::fprintf(stderr, "usage: window_look OUTDIR | window_look --compare A B\n");
    return 2;
}
