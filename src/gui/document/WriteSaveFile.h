#pragma once

struct SaveFlowContext;

// Stores the window's values into the save file last loaded (書込):
//  1. No save path: "ファイルを選択して下さい。", nothing written.
//  2. ParamSafe.
//  3. The controls gathered into a copy of the last load's SaveData and SaveOptions, so that the
//     record indexes, flagship, kept bytes and the other fields without a control go back as
//     they were read. A name read from bytes that are not valid Shift-JIS and not retyped is
//     refused, naming its field: its text would go back as other bytes.
//  4. The save document writes them, unless the file no longer holds the bytes the load read (the game saved
//     into it meanwhile). Then the user is asked whether to overwrite it:
//     - キャンセル (the default and Escape's answer): nothing written, nothing read, the
//       window's values stay.
//     - No: the file is loaded again (LoadSaveFile) and nothing is written.
//     - Yes: the window's values are gathered onto the file as it is now and written, unless
//       its fleet changed (the ships would go to records that now hold others) or it is no
//       longer a save that can be written, each refused with its message.
//     A copy of the file as it was is kept in its backup folder first.
//  5. LoadSaveFile, so that the window shows what the file now holds.
//  6. "書込完了!!".
// A write that is refused or fails leaves the file as it was: its own message is shown instead
// of "書込完了!!", and the window keeps the user's values (there is nothing new to read back).
// Returns whether the file was written.
bool WriteSaveFile(SaveFlowContext& window);
