#include "gui/controls/FileDialogSettings.h"

#include <QDir>
#include <QFileDialog>

void ApplyFileDialogSettings(QFileDialog& dialog, const FileDialogSettings& settings) {
    dialog.setWindowTitle(settings.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(settings.filter);
#ifndef Q_OS_WIN
    // The pattern is the exact name: where the file system tells case apart, savedata.cds is
    // another file, and not the game's.
    dialog.setFilter(dialog.filter() | QDir::CaseSensitive);
#endif
    dialog.setDefaultSuffix(settings.defaultSuffix);
    if (!settings.initialDirectory.isEmpty()) {
        dialog.setDirectory(settings.initialDirectory);
    }
    if (!settings.fileName.isEmpty()) {
        dialog.selectFile(settings.fileName);
    }
}
