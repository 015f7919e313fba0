#pragma once

#include <QString>

#include "savedata/SaveStatus.h"

// The texts the window shows about save files, each in an OK message box.
namespace SaveMessages {

inline const QString InvalidSave = QStringLiteral("このセーブデータは有効ではありません。");
inline const QString ChooseFile = QStringLiteral("ファイルを選択して下さい。");
inline const QString WriteDone = QStringLiteral("書込完了!!");
inline const QString Unreadable = QStringLiteral("セーブファイルを読み込めません。");

// Asked (Yes/No) when 書込 finds that the file changed after the load.
inline const QString ChangedOnDiskQuestion = QStringLiteral(
    "セーブファイルが読み込んだ後に変更されています（ゲームが保存した可能性があります）。\n"
    "画面の値で上書きしますか？\n"
    "「いいえ」を選ぶと、書き込まずにファイルを読み込み直します（画面で変えた値は失われます）。");

}  // namespace SaveMessages

// Why a write was refused or failed, as the user reads it. Every such write left the file as
// it was, and the text says so.
QString WriteFailureMessage(const SaveResult& result);
// The same reason alone, without saying that the file was left as it was.
QString WriteRefusalReason(const SaveResult& result);

// Why overwriting a file that changed after the load was refused: its fleet (the ships listed,
// their records or the flagship) is no longer the one the window's ships were read from, so
// writing them would drop or overwrite the game's ships.
QString FleetChangedMessage();

// The window's name for the field a name refusal reports ("FirstName" is "名",
// "Ships[2].Name" is "3隻目の船名").
QString NameFieldCaption(const QString& field);
