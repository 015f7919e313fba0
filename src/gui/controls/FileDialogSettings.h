#pragma once

#include <QString>

class QFileDialog;

// The open-file dialog cmnDg: its stored settings, and the file name and start folder that
// start-up and the load set at run time. Only files named SAVEDATA.CDS are listed.
struct FileDialogSettings {
    QString title = QStringLiteral("セーブファイル選択");
    QString filter = QStringLiteral("セーブファイル (SAVEDATA.CDS)");
    QString defaultSuffix = QStringLiteral("CDS");
    QString fileName;
    QString initialDirectory;
};

// Gives a dialog these settings: title, the one filter, default suffix, start folder and the
// preselected file name; it opens existing files.
void ApplyFileDialogSettings(QFileDialog& dialog, const FileDialogSettings& settings);
