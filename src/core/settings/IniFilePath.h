#pragma once

#include <QString>

// Where the settings file lives: "<program folder>/<program name>.ini" when the program's
// folder accepts new files, otherwise the same file name in the user's configuration folder
// (QStandardPaths::AppConfigLocation, created when missing). An installed editor (its folder
// is the bin/ of an installation that holds share/applications/navarune.desktop) always uses
// the configuration folder, so that no user's settings land among the system's programs.

// The file name baseName + ".ini" in folder; a folder that already ends in a separator (the
// root, "C:/") gets no second one.
QString IniFileNameIn(const QString& folder, const QString& baseName);

// Whether programFolder is the bin/ folder of an installed editor.
bool IsInstalledProgramFolder(const QString& programFolder);

// The decision for a program whose folder is programFolder and whose file name without its
// extension is baseName.
QString IniFilePathFor(const QString& programFolder, const QString& baseName);

// The settings file of the running program, computed afresh at each call.
QString GetIniFilePath();
