#pragma once

#include <QDateTime>
#include <QString>

struct SaveFlowContext;

// Restores a backup of the save the window names (ファイル → バックアップから復元…, once the
// backup is chosen; backupTime is when it was made):
//  1. No save path: "ファイルを選択して下さい。", nothing written.
//  2. The question whether to replace the save with the backup (いいえ the default), which
//     says so when the window holds unwritten edits: いいえ changes nothing.
//  3. The backup's bytes written over the save by the write sequence of 書込, the bytes they
//     replace kept as a new backup first. A refusal or failure leaves the save as it was and
//     says why; the window keeps its values.
//  4. LoadSaveFile, then "復元完了!!".
// Returns whether the save was replaced.
bool RestoreSaveFile(SaveFlowContext& window, const QString& backupPath,
                     const QDateTime& backupTime);
