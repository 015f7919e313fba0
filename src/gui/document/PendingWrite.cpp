#include "gui/document/PendingWrite.h"

#include <QFile>

#include "gui/controls/MainWindowControls.h"
#include "gui/document/SaveBinding.h"
#include "gui/rules/EditModeCommands.h"

PendingWrite GatherPendingWrite(const MainWindowControls& controls, const LoadedSave& loaded) {
    PendingWrite pending{loaded.Loaded.Data(), loaded.Loaded.Options()};
    GatherSaveData(controls, pending.data, pending.options,
                   ParamSafeNumbers(controls.player, controls.Ships));
    return pending;
}

bool SaveChangedOnDisk(const LoadedSave& loaded) {
    if (loaded.SavePath.isEmpty()) return false;
    QFile file(loaded.SavePath);
    if (!file.open(QIODevice::ReadOnly)) return true;
    // One byte more than was read tells a file that grew.
    const QByteArray& image = loaded.Loaded.Image();
    const QByteArray now = file.read(image.size() + 1);
    return now != image;
}
