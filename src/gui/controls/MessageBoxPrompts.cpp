#include "gui/controls/MessageBoxPrompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "gui/controls/FileDialogSettings.h"
#include "gui/controls/OwnerRepaintHold.h"

namespace {

QMessageBox::StandardButton ButtonOf(Prompts::Answer answer) {
    switch (answer) {
        case Prompts::Answer::Yes:
            return QMessageBox::Yes;
        case Prompts::Answer::No:
            return QMessageBox::No;
        case Prompts::Answer::Cancel:
            return QMessageBox::Cancel;
        case Prompts::Answer::Save:
            return QMessageBox::Save;
        case Prompts::Answer::Discard:
            return QMessageBox::Discard;
    }
    // Reached only by a value outside the enum.
    return QMessageBox::NoButton;
}

// exec() reports the clicked standard button as an int; a value that is none of these five becomes
// otherwise, for which Ask passes the escape answer.
Prompts::Answer AnswerOf(int button, Prompts::Answer otherwise) {
    switch (button) {
        case QMessageBox::Yes:
            return Prompts::Answer::Yes;
        case QMessageBox::No:
            return Prompts::Answer::No;
        case QMessageBox::Cancel:
            return Prompts::Answer::Cancel;
        case QMessageBox::Save:
            return Prompts::Answer::Save;
        case QMessageBox::Discard:
            return Prompts::Answer::Discard;
        default:
            return otherwise;
    }
}

// button() gives null for a button the box does not have, so Ask can offer all five captions
// whatever the set; an empty text keeps Qt's own caption.
void SetButtonText(QMessageBox& box, QMessageBox::StandardButton button, const QString& text) {
    if (QAbstractButton* shown = box.button(button); shown && !text.isEmpty()) shown->setText(text);
}

}  // namespace

// The box that messages show in. Closing it takes its window on the desktop with it; that
// window is made again while the box is hidden, so that showing the box does not wait for it.
// create() makes it without asking for a native window by attribute, which would make the
// owner's widgets native too.
class KeptMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    void MakeNativeWindow() {
        if (!isVisible()) create();
    }
};

// The program's name: the window's own caption also names the open file's folder.
QString MessageBoxPrompts::Title() const { return owner_ ? QStringLiteral("Navarune") : QString(); }

void MessageBoxPrompts::PrepareMessageBox(const QString& text) {
    if (!owner_ || message_) return;
    message_ = new KeptMessageBox(QMessageBox::NoIcon, Title(), text, QMessageBox::Ok, owner_);
    message_->ensurePolished();
    // The text's size, which the box's show asks for, measured now and kept while the text is.
    message_->sizeHint();
    message_->MakeNativeWindow();
}

// The box of a message is kept, hidden, for the next one: made once, with its window and its
// widgets styled, it shows again without being built anew. A message raised while one is up
// (from inside its event loop) gets a box of its own, as does one without an owner window.
void MessageBoxPrompts::ShowMessage(const QString& text) {
    if (!owner_ || (message_ && message_->isVisible())) {
        QMessageBox box(QMessageBox::NoIcon, Title(), text, QMessageBox::Ok, owner_);
        box.exec();
        return;
    }
    PrepareMessageBox(text);
    // Setting the text it has already would have it measured again.
    if (message_->text() != text) message_->setText(text);
    // A message follows what the window has just done (書込's reload): the box first, then the
    // window's repaint behind it.
    const OwnerRepaintHold hold(*owner_, *message_);
    message_->exec();
    // The next box's window is made once this message is over, while nobody waits.
    if (message_) QTimer::singleShot(0, message_, [box = message_] { box->MakeNativeWindow(); });
}

Prompts::Answer MessageBoxPrompts::Ask(const Question& question) {
    using Buttons = Question::Buttons;
    QMessageBox::StandardButtons buttons;
    switch (question.buttons) {
        case Buttons::YesNo:
            buttons = QMessageBox::Yes | QMessageBox::No;
            break;
        case Buttons::YesNoCancel:
            buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
        case Buttons::SaveDiscardCancel:
            buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
            break;
        case Buttons::DiscardCancel:
            buttons = QMessageBox::Discard | QMessageBox::Cancel;
            break;
    }
    QMessageBox box(QMessageBox::Question, Title(), question.text, buttons, owner_);
    SetButtonText(box, QMessageBox::Yes, QStringLiteral("はい"));
    SetButtonText(box, QMessageBox::No, QStringLiteral("いいえ"));
    SetButtonText(box, QMessageBox::Cancel, QStringLiteral("キャンセル"));
    SetButtonText(box, QMessageBox::Save, question.saveText);
    SetButtonText(box, QMessageBox::Discard, question.discardText);
    // Both answers should be among the buttons offered: a SaveDiscardCancel question has to
    // replace the struct's default No, which names no button of that box.
    box.setDefaultButton(ButtonOf(question.defaultAnswer));
    box.setEscapeButton(ButtonOf(question.escapeAnswer));
    return AnswerOf(box.exec(), question.escapeAnswer);
}

QString MessageBoxPrompts::ChooseOpenFile(const FileDialogSettings& settings) {
    QFileDialog dialog(owner_);
    ApplyFileDialogSettings(dialog, settings);
    if (dialog.exec() != QDialog::Accepted) return {};
    // value(0) yields an empty string, not a failed access, should the list be empty.
    return dialog.selectedFiles().value(0);
}
