#include "core/settings/StartFolder.h"

QString DialogStartFolder(const QString& savePath, const QString& programFolder, QChar separator) {
    if (savePath.isEmpty()) return programFolder;
    QString folder = savePath;
    folder.remove(QStringLiteral("/SAVEDATA.CDS"), Qt::CaseSensitive);
    if (separator == u'\\') folder.remove(QStringLiteral("\\SAVEDATA.CDS"), Qt::CaseSensitive);
    // "/SAVEDATA.CDS" alone would leave nothing, and an empty start folder means the working
    // folder.
    if (folder.isEmpty()) return QString(separator == u'\\' ? u'\\' : u'/');
    return folder;
}
