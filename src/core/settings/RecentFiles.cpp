/*
 * Keeps one entry per file by comparing cleaned paths as text, so a symbolic link and its target
 * count as two files. Adding removes the old entry first, which moves a reopened file to the
 * front.
 */
#include "core/settings/RecentFiles.h"

#include <QDir>

namespace {

// Two names of one file: the same path once "." and ".." and doubled separators are gone.
bool SameFile(const QString& a, const QString& b) {
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

}  // namespace

QStringList WithoutRecentFile(const QStringList& files, const QString& path) {
    QStringList kept;
    for (const QString& file : files) {
        if (!SameFile(file, path)) kept.append(file);
    }
    return kept;
}

QStringList WithRecentFile(const QStringList& files, const QString& path) {
    if (path.isEmpty()) return files;
    QStringList list = WithoutRecentFile(files, path);
    list.prepend(path);
    while (list.size() > RecentFilesKept) list.removeLast();
    return list;
}

QStringList RecentFilesFromStored(const QStringList& storedValues) {
    QStringList list;
    for (const QString& value : storedValues) {
        // A list that gets shorter without value already holds it; the earlier, newer entry stays.
        if (value.isEmpty() || WithoutRecentFile(list, value).size() != list.size()) continue;
        list.append(value);
        if (list.size() == RecentFilesKept) break;
    }
    return list;
}
