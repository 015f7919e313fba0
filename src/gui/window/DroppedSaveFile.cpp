/*
 * Reduces a drag to one path or an empty string; null data counts as carrying nothing.
 */
#include "gui/window/DroppedSaveFile.h"

#include <QMimeData>
#include <QUrl>

QString DroppedSaveFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return {};
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) return {};
    return urls.first().toLocalFile();
}
