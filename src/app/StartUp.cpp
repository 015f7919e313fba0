#include "app/StartUp.h"

#include <QCoreApplication>

#include "app/Commands.h"
#include "app/WindowPosition.h"
#include "rules/EditMode.h"
#include "rules/window/EditingRules.h"
#include "savedata/window/LoadSaveFile.h"
#include "settings/SettingsKeys.h"
#include "settings/StartFolder.h"
#include "settings/StoredNumber.h"
#include "ui/FillSelectionBoxes.h"
#include "ui/ShownTabFocus.h"
#include "ui/TabControl.h"
#include "ui/frmMain.h"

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
    ConnectEditingRules(w);
    ConnectCommands(w);

    w.WindowReady = false;
    w.ModeText = QStringLiteral("0");
    w.SavePath.clear();

    const QString iniPath = w.GetIniFilePath();
    MoveToStoredPlace(w, iniPath);

    w.SavePath = savePathArgument.isEmpty()
                     ? w.GetIniData(iniPath, K::AppSetting, K::SaveFile, QString())
                     : savePathArgument;
    w.cmnDg.fileName = w.SavePath;

    const QString storedMode = w.GetIniData(iniPath, K::AppSetting, K::Mode, QStringLiteral("0"));
    w.ModeText = QString::number(StoredInt16(storedMode).value_or(0));

    FillSelectionBoxes(w);

    ChooseEditMode(w, EditModeFromText(w.ModeText));

    w.cmnDg.initialDirectory =
        DialogStartFolder(w.SavePath, QCoreApplication::applicationDirPath());

    LoadSaveFile(w);
    if (w.stbForm->isEnabled()) FocusFirstControlOfShownTab(*w.stbForm);
    w.WindowReady = true;
}

void StoreSettingsAtClose(frmMain& w) {
    const QString iniPath = w.GetIniFilePath();
    w.SetIniData(iniPath, K::WindowPosition, K::Left, QString::number(PixelsToStoredTwips(w.x())));
    w.SetIniData(iniPath, K::WindowPosition, K::Top, QString::number(PixelsToStoredTwips(w.y())));
    w.SetIniData(iniPath, K::AppSetting, K::Mode, w.ModeText);
    w.SetIniData(iniPath, K::AppSetting, K::SaveFile, w.SavePath);
}
