#include "app/StartUp.h"

#include <QCoreApplication>

#include "app/WindowPosition.h"
#include "core/rules/EditMode.h"
#include "core/settings/RecentFiles.h"
#include "core/settings/SettingsKeys.h"
#include "core/settings/StartFolder.h"
#include "core/settings/StoredNumber.h"
#include "gui/document/OpenSave.h"
#include "gui/window/frmMain.h"

namespace K = SettingsKeys;

namespace {

// A stored number, or the default when the key is missing or holds no whole number that fits.
qint32 StoredPlace(frmMain& w, const QString& iniPath, const QString& key, qint32 current) {
    const QString text = w.GetIniData(iniPath, K::WindowPosition, key, QString::number(current));
    return StoredInt32(text).value_or(current);
}

void MoveToStoredPlace(frmMain& w, const QString& iniPath) {
    const qint32 left = StoredPlace(w, iniPath, K::Left, PixelsToStoredTwips(w.x()));
    const qint32 top = StoredPlace(w, iniPath, K::Top, PixelsToStoredTwips(w.y()));
    const QPoint stored(StoredTwipsToPixels(left), StoredTwipsToPixels(top));
    w.move(PlaceOnScreens(stored, w.frameGeometry().size(), AvailableScreenAreas(),
                          PrimaryScreenArea()));
}

}  // namespace

void StartMainWindow(frmMain& w, const QString& savePathArgument) {
    const QString iniPath = w.GetIniFilePath();
    MoveToStoredPlace(w, iniPath);

    // A named file takes the stored one's place for this run. One that is not there is
    // reported, and the window comes up without a file while keeping the stored save path, so
    // that a mistyped name does not make closing forget the player's save.
    const QString storedPath = w.GetIniData(iniPath, K::AppSetting, K::SaveFile, QString());
    const bool argumentMissing = !savePathArgument.isEmpty() && !SaveFileExists(savePathArgument);
    const QString savePath =
        savePathArgument.isEmpty() || argumentMissing ? storedPath : savePathArgument;
    MainWindowStart start;
    if (argumentMissing) {
        start.missingArgument = savePathArgument;
        start.savePathAfterLoad = storedPath;
    } else {
        start.savePath = savePath;
    }

    const QString storedMode = w.GetIniData(iniPath, K::AppSetting, K::Mode, QStringLiteral("0"));
    const QString modeText = QString::number(StoredInt16(storedMode).value_or(0));

    QStringList storedRecent;
    for (int i = 0; i < RecentFilesKept; ++i) {
        storedRecent << w.GetIniData(iniPath, K::RecentFiles, K::RecentFileKey(i), QString());
    }
    start.recentFiles = RecentFilesFromStored(storedRecent);
    start.mode = EditModeFromText(modeText);
    start.dialogFolder = DialogStartFolder(savePath, QCoreApplication::applicationDirPath());
    w.Start(start);

    // From now on closing stores the settings; a window that never started leaves them alone,
    // rather than replace the player's with its defaults.
    QObject::connect(&w, &frmMain::QueryUnload, &w,
                     [&w](const QString& modeText, const QString& savePath) {
                         StoreSettingsAtClose(w, modeText, savePath);
                     });
}

void StoreSettingsAtClose(frmMain& w, const QString& modeText, const QString& savePath) {
    const QString iniPath = w.GetIniFilePath();
    w.SetIniData(iniPath, K::WindowPosition, K::Left, QString::number(PixelsToStoredTwips(w.x())));
    w.SetIniData(iniPath, K::WindowPosition, K::Top, QString::number(PixelsToStoredTwips(w.y())));
    w.SetIniData(iniPath, K::AppSetting, K::Mode, modeText);
    w.SetIniData(iniPath, K::AppSetting, K::SaveFile, savePath);
    // The files opened before, each key that holds one or held one (emptied, so that a file
    // taken off the list does not come back); without any the file keeps only the four keys.
    const QStringList recent = w.RecentFiles();
    for (int i = 0; i < RecentFilesKept; ++i) {
        const QString key = K::RecentFileKey(i);
        if (i < recent.size() || !w.GetIniData(iniPath, K::RecentFiles, key, QString()).isEmpty())
            w.SetIniData(iniPath, K::RecentFiles, key, recent.value(i));
    }
}
