#include "ui/controls/AppIcon.h"

#include <QString>

QIcon NavaruneIcon() {
    // The resources live in a static library: without this reference the linker drops them.
    Q_INIT_RESOURCE(navarune);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icon/navarune-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
