#pragma once

#include <QStringList>
#include <functional>

#include "ui/controls/FileDialogSettings.h"
#include "ui/controls/Prompts.h"

// Prompts that a test answers: every message is recorded instead of shown, the open-file dialog
// gives the names queued in dialogAnswers (cancelled, an empty name, when none is left), and
// every question is recorded and answered by onQuestion (Yes when it returns true; otherwise,
// and when it is not set, the question's Escape answer).
class RecordingPrompts : public Prompts {
public:
    QStringList messages;
    QStringList dialogAnswers;
    int dialogsShown = 0;
    FileDialogSettings lastDialog;  // as the dialog was given when last shown
    QStringList questions;
    std::function<bool()> onQuestion;

    void ShowMessage(const QString& text) override;
    Answer Ask(const Question& question) override;
    QString ChooseOpenFile(const FileDialogSettings& settings) override;
};
