#pragma once

#include <QString>

#include "savedata/SaveStatus.h"

// The texts the window shows about save files, each in an OK message box.
namespace SaveMessages {

inline const QString InvalidSave = QStringLiteral("このセーブデータは有効ではありません。");
inline const QString ChooseFile = QStringLiteral("ファイルを選択して下さい。");
inline const QString WriteDone = QStringLiteral("書込完了!!");
inline const QString Unreadable = QStringLiteral("セーブファイルを読み込めません。");

}  // namespace SaveMessages

// Why a write was refused or failed, as the user reads it. Every such write left the file as
// it was, and the text says so.
QString WriteFailureMessage(const SaveResult& result);

// The window's name for the field a name refusal reports ("FirstName" is "名",
// "Ships[2].Name" is "3隻目の船名").
QString NameFieldCaption(const QString& field);
