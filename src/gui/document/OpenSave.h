#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "gui/document/LoadedSave.h"

class SaveWindow;

// What may happen to unwritten edits before the window's values go.
enum class LosingEdits {
    WriteOffered,  // 書込, 破棄, キャンセル: closing, 開く, a dropped or a recent file
    DiscardOnly,   // 破棄, キャンセル: 再読込, which reads the file the edits would go to
};

// Whether a save file may be at path: something that exists there and is not a folder.
bool SaveFileExists(const QString& path);

// The save file the window has open: the one save path, the document the last successful load
// read, the window's values as that load showed them (to tell unwritten edits), and the files
// opened before (newest first). Its load, write, open, restore and ask-first flows act on the
// window through SaveWindow, and its signals tell whoever shows what follows from the save.
class OpenSave : public QObject {
    Q_OBJECT

public:
    explicit OpenSave(SaveWindow& window, QObject* parent = nullptr);

    const QString& Path() const { return loaded_.SavePath; }
    // The save path as start-up gives it; also the dialog's file name.
    void SetPath(const QString& path);
    const SaveDocument& Document() const { return loaded_.Loaded; }
    const LoadedSave& File() const { return loaded_; }
    // Whether the window shows a file's values (after a successful load).
    bool HasFile() const { return loaded_.ShownAfterLoad.has_value(); }

    const QStringList& RecentFiles() const { return recentFiles_; }
    void SetRecentFiles(const QStringList& files);

    // The window's values as a write would store them: read from the window onto a copy of the
    // last load's records, nothing on the window changed on the way.
    GatheredValues GatherWindowValues() const;
    // Whether any value a write would store differs from what the window showed right after the
    // last load (or write, which ends with a load). Values changed and changed back count as no
    // edit; a window that shows no file has none. Tells ModifiedChanged when the answer is not
    // the one last told.
    bool HasUnwrittenEdits();

    // Completes what the last load kept as shown with the values of controls built since it
    // (gather: those controls' fields, as a write would store them); nothing when no file is
    // shown. Changes no answer of HasUnwrittenEdits, whose question is then the same for them.
    void CompleteShownValues(const std::function<void(SaveData&, SaveOptions&)>& gather);

    // The player chose バックアップから復元… from the message of an invalid save: true once,
    // for the window to open it when the command under way has ended.
    bool TakeRestoreAsked() { return std::exchange(restoreAsked_, false); }

    // Brings the save file named by the save path onto the window:
    //  1. LoadingFlag = 1.
    //  2. When the save path is empty or names no file, the file-selection step; without a
    //     usable file the load ends there.
    //  3. ReadSaveData; the edition and sponsor boxes are shown before the validity test.
    //  4. An invalid save: "このセーブデータは有効ではありません。", the window without a file,
    //     end.
    //  5. stbForm enabled, UseChange(true).
    //  6. Every value shown (each raising its control's event, so the hull, maximum-follow,
    //     cannon-type and calendar rules run as the values arrive).
    //  7. LoadingFlag = 0. The values shown are kept as the unwritten-edit baseline, and the
    //     file goes first on the list of files opened before.
    // The failure paths leave LoadingFlag at 1. A file that cannot be read at all is reported
    // with its own message and leaves the window without a file too. The save path stays the
    // one the load was asked for, also when it fails; without a file nothing can be written.
    void Load();

    // The file-selection step: while the window is ready, the open-file dialog first; then the
    // dialog's file name decides. Returns whether it names an existing file, which becomes the
    // save path (stbForm enabled, UseChange(true)); otherwise the save path and the dialog's
    // file name are emptied, stbForm disabled and UseChange(false).
    bool SelectFile();

    // Stores the window's values into the save file last loaded (書込):
    //  1. No save path, or no file loaded from it (the last load failed): "ファイルを選択して
    //     下さい。", nothing written.
    //  2. ParamSafe.
    //  3. The window's values gathered into a copy of the last load's SaveData and SaveOptions,
    //     so that the record indexes, flagship, kept bytes and the other fields without a
    //     control go back as they were read.
    //  4. The save document writes them, unless the file no longer holds the bytes the load read
    //     (the game saved into it meanwhile). Then the user is asked whether to overwrite it:
    //     - キャンセル (the default and Escape's answer): nothing written, nothing read.
    //     - No: the file is loaded again and nothing is written.
    //     - Yes: the window's values are gathered onto the file as it is now and written, unless
    //       its fleet changed or it is no longer a save that can be written.
    //  5. Load, so that the window shows what the file now holds; Written.
    //  6. "書込完了!!".
    // A write that is refused or fails leaves the file as it was: its own message is shown
    // instead of "書込完了!!", and the window keeps the user's values. Returns whether the file
    // was written.
    bool Write();

    // The menu command 開く: the open-file dialog; when it gives a file name, OpenChosen with
    // it. Cancelling changes nothing.
    void Open();
    // What 開く does with a chosen name, also for a file dropped onto the window or chosen from
    // the files opened before: with unwritten edits, first MayLoseUnwrittenEdits (キャンセル
    // ends here). Then the name becomes the dialog's file name and the save path, and the file
    // is loaded. When a file is loaded, the focus goes to the first control of the shown tab.
    void OpenChosen(const QString& name);

    // Restores a backup of the save path (backupTime: when it was made): the question whether
    // to replace the save (いいえ the default; it says so when there are unwritten edits), the
    // backup written over the save as 書込 writes, then Load and "復元完了!!". Without a save
    // path "ファイルを選択して下さい。". Returns whether the save was replaced.
    bool Restore(const QString& backupPath, const QDateTime& backupTime);

    // Asks before unwritten edits are lost; without any, asks nothing. Returns whether the
    // caller may go on: 書込 writes as Write does and goes on only when the file was written;
    // 破棄 goes on without writing; キャンセル, the default and Escape's answer, keeps every
    // edit.
    bool MayLoseUnwrittenEdits(LosingEdits offer);

signals:
    // A load has begun, whatever its outcome (the edit history starts anew).
    void LoadStarted();
    // A load has shown a file's values on the window.
    void Loaded();
    // The window's values were written into the save file (before the load that follows).
    void Written();
    // The window no longer shows a file's values: a load found none, or an invalid one.
    void Discarded();
    void PathChanged(const QString& path);
    // Whether the window holds edits not yet written: told when a load or a discard sets it
    // back, and when HasUnwrittenEdits finds it changed.
    void ModifiedChanged(bool modified);
    void RecentFilesChanged(const QStringList& files);

private:
    void SetPathOnly(const QString& path);
    void ShowWithoutFile();
    void ReportInvalidSave(SaveStatus status);
    void SetModified(bool modified);

    SaveWindow& window_;
    LoadedSave loaded_;
    QStringList recentFiles_;
    bool restoreAsked_ = false;
    bool modified_ = false;  // as last told by ModifiedChanged
};
