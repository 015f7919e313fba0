#pragma once

#include <QByteArray>
#include <QString>

#include "core/savedata/SaveData.h"
#include "gui/document/LoadedSave.h"

// What 書込 would hand the save document if it ran now: the last load's SaveData and
// SaveOptions with the window's values gathered in, the bounded numbers as ParamSafe would leave
// them (OpenSave::GatherWindowValues). It is worked out on copies; no control changes and no
// event is raised.
using PendingWrite = GatheredValues;

// Whether the file at the save path no longer holds the bytes the last load read (the game
// saved into it since, or it is gone). False without a save path.
bool SaveChangedOnDisk(const LoadedSave& loaded);
