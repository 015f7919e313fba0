#pragma once

#include <QPointer>
#include <QString>

#include "gui/controls/Prompts.h"

class KeptMessageBox;
class QWidget;

// The prompts as the user meets them: QMessageBox over the owner window, titled with its title,
// and QFileDialog.
class MessageBoxPrompts : public Prompts {
public:
    explicit MessageBoxPrompts(QWidget* owner) : owner_(owner) {}

    void ShowMessage(const QString& text) override;
    // Makes the box that messages show in ahead of the first one, hidden (at a moment the user
    // does not wait for: after the owner's first paint), with the text it is likely to show.
    void PrepareMessageBox(const QString& text = QString());
    Answer Ask(const Question& question) override;
    QString ChooseOpenFile(const FileDialogSettings& settings) override;

private:
    QString Title() const;

    QPointer<QWidget> owner_;
    QPointer<KeptMessageBox> message_;  // the message box, kept for the next message
};
