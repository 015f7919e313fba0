#pragma once

struct SaveFlowContext;

// What may happen to unwritten edits before the window's values go.
enum class LosingEdits {
    WriteOffered,  // 書込, 破棄, キャンセル: closing, 開く, a dropped or a recent file
    DiscardOnly,   // 破棄, キャンセル: 再読込, which reads the file the edits would go to
};

// Asks before unwritten edits are lost; without any, asks nothing. Returns whether the caller
// may go on: 書込 writes as the 書込 button does (with its messages) and goes on only when the
// file was written; 破棄 goes on without writing; キャンセル, the default and Escape's answer,
// keeps the window and every edit.
bool MayLoseUnwrittenEdits(SaveFlowContext& window, LosingEdits offer);
