/*
 * The program's own folder wins when it is not an installation's bin and a probe file can be
 * created there; otherwise the path falls to the user's configuration folder. GetIniFilePath feeds
 * the running program's folder and name into that choice.
 */
#include "core/settings/IniFilePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Whether a file can be created in folder. Permission bits do not tell (a folder under
// Program Files reports itself writable on Windows), so a temporary file is tried.
bool FolderAcceptsNewFiles(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    // Qt fills in the X's so that the name meets no existing file, and the destructor deletes the
    // probe on return.
    QTemporaryFile probe(IniFileNameIn(folder, QStringLiteral(".settings-probe-XXXXXX")));
    return probe.open();
}

}  // namespace

QString IniFileNameIn(const QString& folder, const QString& baseName) {
    const QString fileName = baseName + QStringLiteral(".ini");
    if (folder.endsWith(u'/') || folder.endsWith(QDir::separator())) return folder + fileName;
    return folder + u'/' + fileName;
}

bool IsInstalledProgramFolder(const QString& programFolder) {
    const QDir folder(programFolder);
    return folder.dirName() == QStringLiteral("bin") &&
           QFileInfo::exists(
               folder.filePath(QStringLiteral("../share/applications/navarune.desktop")));
}

QString IniFilePathFor(const QString& programFolder, const QString& baseName) {
    // The installation test comes first, so no probe is ever created in an installed bin.
    if (!IsInstalledProgramFolder(programFolder) && FolderAcceptsNewFiles(programFolder))
        return IniFileNameIn(programFolder, baseName);
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // The fallback is the folder turned down above, so the path returned here may not be writable.
    if (configFolder.isEmpty()) return IniFileNameIn(programFolder, baseName);
    QDir().mkpath(configFolder);
    return IniFileNameIn(configFolder, baseName);
}

QString GetIniFilePath() {
    const QString baseName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return IniFilePathFor(QCoreApplication::applicationDirPath(), baseName);
}
