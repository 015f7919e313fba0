#pragma once

#include <QAction>
#include <QByteArray>
#include <QCheckBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>

#include "app/StartUp.h"
#include "savedata/SaveData.h"
#include "savedata/SaveImage.h"
#include "support/SaveImageBuilder.h"
#include "ui/CodeCombo.h"
#include "ui/SelectionBox.h"
#include "ui/frmMain.h"
#include "ui/uctUDText.h"

// The editor as a player meets it, in a temporary folder of its own: the settings file lives
// there, every message box is recorded instead of shown, the open-file dialog gives the names
// queued in dialogAnswers (cancelled, an empty name, when none is left), and every Yes/No
// question is recorded and answered by onQuestion (No when it is not set).
class EditorHarness {
public:
    EditorHarness() : iniPath(folder.filePath(QStringLiteral("navarune.ini"))) {}

    QTemporaryDir folder;
    QString iniPath;
    std::unique_ptr<frmMain> window;
    QStringList messages;
    QStringList dialogAnswers;
    int dialogsShown = 0;
    FileDialogSettings lastDialog;  // as the dialog was given when last shown
    QStringList questions;
    std::function<bool()> onQuestion;

    // Builds the window, runs its start-up (with a save file named on the command line, when
    // given) and shows it, as the program does.
    frmMain& start(const QString& savePathArgument = QString()) {
        window = std::make_unique<frmMain>();
        window->SetIniFilePath(iniPath);
        window->MessageHandler = [this](const QString& text) { messages.append(text); };
        window->FileDialogHandler = [this](const FileDialogSettings& dialog) {
            ++dialogsShown;
            lastDialog = dialog;
            return dialogAnswers.isEmpty() ? QString() : dialogAnswers.takeFirst();
        };
        window->QuestionHandler = [this](const QString& text) {
            questions.append(text);
            return onQuestion ? onQuestion() : false;
        };
        StartMainWindow(*window, savePathArgument);
        window->show();
        return *window;
    }

    // Closes the window as the user does (its QueryUnload stores the settings).
    void close() { window->close(); }

    QString path(const QString& name) const { return folder.filePath(name); }

    // Writes a save image into the folder under name; returns its path.
    QString putSave(const QByteArray& image,
                    const QString& name = QStringLiteral("SAVEDATA.CDS")) const {
        const QString file = path(name);
        return WriteFileBytes(file, image) ? file : QString();
    }

    // Chooses a file with 開く.
    void open(const QString& file) {
        dialogAnswers.append(file);
        window->menus.open->trigger();
    }

    // Drags urls onto target (the window when none) and drops them there, as a file manager
    // does. Returns whether the drag was accepted; the window opens the file after the drop.
    bool drop(const QList<QUrl>& urls, QWidget* target = nullptr) {
        if (!target) target = window.get();
        QMimeData mime;
        mime.setUrls(urls);
        mime.setText(urls.isEmpty() ? QString() : urls.first().toString());
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        QCoreApplication::sendPostedEvents();
        return dropped.isAccepted();
    }
    bool drop(const QString& file, QWidget* target = nullptr) {
        return drop({QUrl::fromLocalFile(file)}, target);
    }

    template <typename Control>
    Control* find(const QString& objectName) const {
        Control* control = window->findChild<Control*>(objectName);
        if (!control) qWarning("no control named %s", qPrintable(objectName));
        return control;
    }
    uctUDText* spin(const QString& name) const { return find<uctUDText>(name); }
    SelectionBox* box(const QString& name) const { return find<SelectionBox>(name); }
    QLineEdit* text(const QString& name) const { return find<QLineEdit>(name); }
    QCheckBox* check(const QString& name) const { return find<QCheckBox>(name); }
    QPushButton* button(const QString& name) const { return find<QPushButton>(name); }

    // Picks an entry as the user does: the entry is selected and the box's Click runs.
    static void pick(SelectionBox* box, int position) { box->SelectPosition(position); }
    static int positionOfCode(const SelectionBox* box, int code) {
        for (int p = 0; p < box->EntryCount(); ++p)
            if (box->EntryData(p) == code) return p;
        return -1;
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Replaces a spin box's text by typing, as the user does.
    static void type(uctUDText* box, const QString& digits) {
        QLineEdit* edit = box->Text1();
        edit->selectAll();
        QTest::keyClicks(edit, digits);
    }
    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        enter(edit, text);
    }
    // Letters as typed: ASCII key by key, anything else as an input method's finished text.
    static void enter(QLineEdit* edit, const QString& text) {
        bool ascii = true;
        for (QChar c : text) ascii = ascii && c.unicode() < 0x7F;
        if (ascii) {
            QTest::keyClicks(edit, text);
            return;
        }
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(edit, &event);
    }
};

// A save image with the given fields: the builder's valid save, decoded, changed by edit and
// stored back through the format code, so that each field holds what a test names.
template <typename Edit>
QByteArray SaveWith(const QByteArray& base, Edit edit) {
    QByteArray image = base;
    DecodedSave decoded = DecodeSaveImage(image);
    edit(decoded.data, decoded.options);
    if (!EncodeSaveImage(image, decoded.data, decoded.options).ok()) return {};
    return image;
}
