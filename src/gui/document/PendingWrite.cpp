#include "gui/document/PendingWrite.h"

#include <QFile>

bool SaveChangedOnDisk(const LoadedSave& loaded) {
    if (loaded.SavePath.isEmpty()) return false;
    QFile file(loaded.SavePath);
    if (!file.open(QIODevice::ReadOnly)) return true;
    // One byte more than was read tells a file that grew.
    const QByteArray& image = loaded.Loaded.Image();
    const QByteArray now = file.read(image.size() + 1);
    return now != image;
}
