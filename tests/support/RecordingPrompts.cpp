/*
 * Stores each prompt and returns without waiting for a user. The record is made before any
 * callback runs, so a callback already finds its own message or question listed.
 */
#include "support/RecordingPrompts.h"

void RecordingPrompts::ShowMessage(const QString& text) {
    messages.append(text);
    if (whileShown) whileShown(text);
}

Prompts::Answer RecordingPrompts::Ask(const Question& question) {
    questions.append(question.text);
    asked.append(question);
    return answer ? answer(question) : question.escapeAnswer;
}

QString RecordingPrompts::ChooseOpenFile(const FileDialogSettings& settings) {
    ++dialogsShown;
    lastDialog = settings;
    return dialogAnswers.isEmpty() ? QString() : dialogAnswers.takeFirst();
}
