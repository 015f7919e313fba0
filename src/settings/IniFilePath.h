#pragma once

#include <QString>

// Where the settings file lives: "<program folder>/<program name>.ini" when the program's
// folder accepts new files, otherwise the same file name in the user's configuration folder
// (QStandardPaths::AppConfigLocation, created when missing).

// The file name baseName + ".ini" in folder; a folder that already ends in a separator (the
// root, "C:/") gets no second one.
QString IniFileNameIn(const QString& folder, const QString& baseName);

// The decision for a program whose folder is programFolder and whose file name without its
// extension is baseName.
QString IniFilePathFor(const QString& programFolder, const QString& baseName);

// The settings file of the running program, computed afresh at each call.
QString GetIniFilePath();
