#include "gui/controls/AppIcon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

QIcon NavaruneIcon() {
    // The resources live in a static library: without this reference the linker drops them.
    Q_INIT_RESOURCE(navarune);
    QIcon icon;
    // The sizes a window system shows for a window (title bar, task bar, switcher); the larger
    // drawings serve the installed icon theme. Each file is named as PNG, so that no other image
    // plugin is loaded to tell its format.
    for (int size : {16, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icon/navarune-%1.png").arg(size), "png");
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void SetNavaruneIconSoon(QWidget& window) {
    // Queued: the window is built and shown first; the icon follows in the first pass of the
    // event loop.
    QTimer::singleShot(0, &window, [&window] { window.setWindowIcon(NavaruneIcon()); });
}
