/*
 * Copies a settings struct onto a dialog that its caller owns, before the dialog runs; an empty
 * start folder or file name leaves the dialog's own choice in place.
 */
#include "gui/controls/FileDialogSettings.h"

#include <QFileDialog>

void ApplyFileDialogSettings(QFileDialog& dialog, const FileDialogSettings& settings) {
    dialog.setWindowTitle(settings.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(settings.filter);
    dialog.setDefaultSuffix(settings.defaultSuffix);
    if (!settings.initialDirectory.isEmpty()) {
        dialog.setDirectory(settings.initialDirectory);
    }
    if (!settings.fileName.isEmpty()) {
        dialog.selectFile(settings.fileName);
    }
}
