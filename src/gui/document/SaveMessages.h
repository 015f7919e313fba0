#pragma once

#include <QDateTime>
#include <QString>

#include "core/savedata/SaveStatus.h"

// The texts the window shows about save files: messages in an OK message box, and questions.
namespace SaveMessages {

inline const QString InvalidSave = QStringLiteral("このセーブデータは有効ではありません。");
inline const QString ChooseFile = QStringLiteral("ファイルを選択して下さい。");
inline const QString WriteDone = QStringLiteral("書込完了!!");
inline const QString Unreadable = QStringLiteral("セーブファイルを読み込めません。");

// Asked (はい, いいえ, キャンセル; キャンセル the default) when 書込 finds that the file
// changed after the load.
inline const QString ChangedOnDiskQuestion = QStringLiteral(
    "セーブファイルが読み込んだ後に変更されています（ゲームが保存した可能性があります）。\n"
    "画面の値で上書きしますか？\n"
    "「いいえ」を選ぶと、書き込まずにファイルを読み込み直します（画面で変えた値は失われます）。\n"
    "「キャンセル」を選ぶと、書き込みも読み込みもせずに戻ります（画面の値はそのまま残ります）。");

// Asked before unwritten edits would be lost: on closing, 開く, a dropped or a recent file
// (書込, 破棄, キャンセル), and on 再読込 (破棄, キャンセル).
inline const QString UnwrittenEditsQuestion = QStringLiteral(
    "画面で変えた値がまだセーブファイルに書き込まれていません。\n"
    "書き込みますか？");
inline const QString UnwrittenEditsReloadQuestion = QStringLiteral(
    "画面で変えた値がまだセーブファイルに書き込まれていません。\n"
    "変えた値を破棄して、ファイルを読み込み直しますか？");
inline const QString WriteButton = QStringLiteral("書込");
inline const QString DiscardButton = QStringLiteral("破棄");

// ファイル → バックアップから復元…: after a restore, and when the save has no backup.
inline const QString RestoreDone = QStringLiteral("復元完了!!");
inline const QString NoBackups = QStringLiteral("このセーブファイルのバックアップはありません。");

// Shown when a file of ファイル → 最近使ったファイル is gone, as it leaves the list.
QString RecentFileMissing(const QString& path);
// Shown at start-up when the save file named on the command line is not there (or is no file).
QString ArgumentFileMissing(const QString& path);

}  // namespace SaveMessages

// Why a write was refused or failed, as the user reads it. Every such write left the file as
// it was, and the text says so.
QString WriteFailureMessage(const SaveResult& result);
// The same reason alone, without saying that the file was left as it was.
QString WriteRefusalReason(const SaveResult& result);

// The message of a save that is not valid: the line InvalidSave first, then the file and the
// reason (the reasons navarune-cli gives, in the window's words); withBackups adds the question
// whether to open バックアップから復元… (asked はい, いいえ).
QString InvalidSaveMessage(const QString& path, SaveStatus status, bool withBackups);
// The reason alone: "現在の年が 0 です。…"; empty for a status that is not an invalid save.
QString InvalidSaveReason(SaveStatus status);

// Why overwriting a file that changed after the load was refused: its fleet (the ships listed,
// their records or the flagship) is no longer the one the window's ships were read from, so
// writing them would drop or overwrite the game's ships.
QString FleetChangedMessage();

// Asked (はい, いいえ; いいえ the default) before a backup made at time replaces the save;
// with unwrittenEdits the question says that they are lost.
QString RestoreQuestion(const QDateTime& time, bool unwrittenEdits, bool saveExists);

// Why restoring backupPath was refused or failed: the backup itself (unreadable, or no save
// that can be written), or the writing over the save as for 書込. The save is left as it was.
QString RestoreFailureMessage(const SaveResult& result, const QString& backupPath);

// A backup's time as the window shows it: "2026/12/21 09:30:12".
QString BackupTimeText(const QDateTime& time);

// The window's name for the field a name refusal reports ("FirstName" is "名",
// "Ships[2].Name" is "3隻目の船名").
QString NameFieldCaption(const QString& field);
