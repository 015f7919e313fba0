#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "gui/controls/FileDialogSettings.h"
#include "gui/controls/Prompts.h"

// Prompts that a test answers: every message is recorded instead of shown, the open-file dialog
// gives the names queued in dialogAnswers (cancelled, an empty name, when none is left), and
// every question is recorded (its text in questions, the whole question in asked) and answered
// by answer, or with the question's Escape answer while answer is not set; whileShown sees each
// message while its box would be up.
class RecordingPrompts : public Prompts {
public:
    QStringList messages;
    QStringList dialogAnswers;
    int dialogsShown = 0;
    FileDialogSettings lastDialog;  // as the dialog was given when last shown
    QStringList questions;
    QList<Question> asked;
    std::function<Answer(const Question&)> answer;
    // Called with each message while it is "shown" (before ShowMessage returns), when set.
    std::function<void(const QString&)> whileShown;

    // Every question from now on answered with the one answer.
    void answerAlways(Answer given) {
        answer = [given](const Question&) { return given; };
    }

    void ShowMessage(const QString& text) override;
    Answer Ask(const Question& question) override;
    QString ChooseOpenFile(const FileDialogSettings& settings) override;
};
