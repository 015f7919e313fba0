#pragma once

#include <QString>
#include <QStringList>

// The files the window loaded before, newest first, as ファイル → 最近使ったファイル lists them
// and the settings keep them between runs (SettingsKeys::RecentFiles).
inline constexpr int RecentFilesKept = 8;

// The list with path first: an entry naming the same file is taken out, and entries beyond
// RecentFilesKept are dropped. An empty path leaves the list as it is.
QStringList WithRecentFile(const QStringList& files, const QString& path);

// The list without the entries naming path.
QStringList WithoutRecentFile(const QStringList& files, const QString& path);

// The stored values, in key order, as a list: empty values are skipped, repeats and entries
// beyond RecentFilesKept dropped.
QStringList RecentFilesFromStored(const QStringList& storedValues);
