#pragma once

class frmMain;

// Stores the window's values into the save file last loaded (書込):
//  1. No save path: "ファイルを選択して下さい。", nothing written.
//  2. ParamSafe.
//  3. The controls gathered into a copy of the last load's SaveData and SaveOptions, so that the
//     record indexes, flagship, kept bytes and the other fields without a control go back as
//     they were read.
//  4. WriteSaveData, refused when the file no longer holds the bytes the load read (the game
//     saved into it meanwhile): the values would be written against records that may have
//     moved. A copy of the file as it was is kept in its backup folder first.
//  5. LoadSaveFile, so that the window shows what the file now holds.
//  6. "書込完了!!".
// A write that is refused or fails leaves the file as it was: its own message is shown instead
// of "書込完了!!", and the window keeps the user's values (there is nothing new to read back).
void WriteSaveFile(frmMain& window);
