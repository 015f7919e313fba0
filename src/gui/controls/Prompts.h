#pragma once

#include <QString>

struct FileDialogSettings;

// Every modal question the window puts to the user: message boxes and the open-file dialog.
// The window asks through this interface only, so that a caller (a test, a tool driving the
// window) can give the answers instead of a person; MessageBoxPrompts shows the real boxes.
class Prompts {
public:
    // The buttons a question offers. The texts are the window's own; Escape gives escapeAnswer.
    enum class Answer { Yes, No, Cancel, Save, Discard };
    struct Question {
        enum class Buttons {
            YesNo,              // "はい", "いいえ"
            YesNoCancel,        // "はい", "いいえ", "キャンセル"
            SaveDiscardCancel,  // the standard Save, Discard and Cancel buttons, texts below
            DiscardCancel,      // the standard Discard and Cancel buttons, texts below
        };
        QString text;
        Buttons buttons = Buttons::YesNo;
        Answer defaultAnswer = Answer::No;
        Answer escapeAnswer = Answer::No;
        QString saveText;     // SaveDiscardCancel: caption of the Save button
        QString discardText;  // SaveDiscardCancel, DiscardCancel: caption of the Discard button
    };

    virtual ~Prompts() = default;

    // A message with an OK button.
    virtual void ShowMessage(const QString& text) = 0;

    // A question; returns the button chosen (escapeAnswer when the box is closed otherwise).
    virtual Answer Ask(const Question& question) = 0;

    // The open-file dialog with these settings: the chosen file's name, empty when cancelled.
    virtual QString ChooseOpenFile(const FileDialogSettings& settings) = 0;

    // A Yes/No question, No the default and the answer of Escape: whether Yes was chosen.
    bool AskYesNo(const QString& text) {
        Question question;
        question.text = text;
        return Ask(question) == Answer::Yes;
    }
};
