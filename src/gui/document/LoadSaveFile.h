#pragma once

#include <QString>

struct SaveFlowContext;

// Brings the save file named by the window's save path onto the window:
//  1. LoadingFlag = 1.
//  2. When the save path is empty or names no file, the file-selection step; without a usable
//     file the load ends there.
//  3. ReadSaveData; the edition and sponsor boxes are shown before the validity test.
//  4. An invalid save: "このセーブデータは有効ではありません。", the window without a file, end.
//  5. stbForm enabled, UseChange(true).
//  6. Every value shown, in the order of ValueBindings (each raising its control's event, so the
//     hull, maximum-follow, cannon-type and calendar rules run as the values arrive).
//  7. LoadingFlag = 0. The values shown are kept as the window's unwritten-edit baseline, and
//     the file goes first on the list of files opened before.
// The failure paths leave LoadingFlag at 1. A file that cannot be read at all is reported with
// its own message and leaves the window without a file too.
void LoadSaveFile(SaveFlowContext& window);

// The file-selection step: while the window is ready, the open-file dialog first; then the
// dialog's file name decides. Returns whether it names an existing file, which becomes the save
// path (stbForm enabled, UseChange(true)); otherwise the save path and the dialog's file name
// are emptied, stbForm disabled and UseChange(false).
bool RunFileSelectionStep(SaveFlowContext& window);

// Whether a save file may be at path: something that exists there and is not a folder.
bool SaveFileExists(const QString& path);
