#pragma once

#include <QAction>
#include <QByteArray>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>

#include "core/base/IndexedName.h"
#include "core/savedata/SaveData.h"
#include "core/savedata/SaveImage.h"
#include "gui/controls/CodeCombo.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/uctUDText.h"
#include "gui/window/frmMain.h"
#include "support/RecordingPrompts.h"
#include "support/SaveImageBuilder.h"
#include "support/WindowProbe.h"

// "name(i)", the object name of element i of a control array.
inline QString At(const char* name, int i) { return IndexedName(QLatin1String(name), i); }

// The real window as a player meets it, in a temporary folder of its own: the settings file
// lives there and the window's prompts are a RecordingPrompts (messages recorded, the dialog's
// answers queued, questions answered by prompts.answer). Controls are found by their object names
// and driven as a user drives them. Two named states:
//   beforeLoad(ready)  start-up up to its load: the window built (its events connected) and
//                      every box filled, Normal checked, no file; WindowReady as asked.
//   start(path)        the whole start-up, as the program runs it (with a save file named on the
//                      command line, when given, else the stored one), and the window shown;
//                      tabs 1 to 6, which the window builds once on screen, built.
//   startUnbuilt(path) start(path) with those tabs still waiting to be built, as the window is
//                      before any event has been handled.
//   startWithSave(save, mode)
//                      the player's usual start: save stored as the last save file (and mode as
//                      the stored edit mode, when given), then start().
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    QTemporaryDir folder;
    QString iniPath;
    RecordingPrompts prompts;
    std::unique_ptr<frmMain> window;
    // The prompts' records under the names the tests use.
    QStringList& messages = prompts.messages;
    QStringList& dialogAnswers = prompts.dialogAnswers;
    int& dialogsShown = prompts.dialogsShown;
    FileDialogSettings& lastDialog = prompts.lastDialog;
    QStringList& questions = prompts.questions;
    QList<Prompts::Question>& asked = prompts.asked;

    frmMain& beforeLoad(bool ready = true);
    frmMain& start(const QString& savePathArgument = QString());
    frmMain& startUnbuilt(const QString& savePathArgument = QString());
    frmMain& startWithSave(const QString& save, const QString& mode = QString());

    // Closes the window as the user does (its QueryUnload stores the settings).
    void close() { window->close(); }

    QString path(const QString& name) const { return folder.filePath(name); }

    // Writes a save image into the folder under name; returns its path.
    QString putSave(const QByteArray& image,
                    const QString& name = QStringLiteral("SAVEDATA.CDS")) const;

    // Chooses a file with 開く.
    void open(const QString& file);

    // Drags urls onto target (the window when none) and drops them there, as a file manager
    // does. Returns whether the drag was accepted; the window opens the file after the drop.
    bool drop(const QList<QUrl>& urls, QWidget* target = nullptr);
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

    // The same lookups by array name and index, failing the test program when missing.
    template <typename Control>
    Control* Find(const QString& name) const {
        auto* control = window->findChild<Control*>(name);
        if (!control) qFatal("no control %s", qPrintable(name));
        return control;
    }
    uctUDText* Spin(const QString& name) const { return Find<uctUDText>(name); }
    uctUDText* Spin(const char* name, int i) const { return Spin(At(name, i)); }
    SelectionBox* Box(const char* name, int i = 0) const { return Find<SelectionBox>(At(name, i)); }
    QString Caption(const QString& name) const { return Find<QLabel>(name)->text(); }
    QString Caption(const char* name, int i) const { return Caption(At(name, i)); }
    QAction* Menu(const char* item) const { return Find<QAction>(QString::fromLatin1(item)); }
    void Click(const char* item) const { Menu(item)->trigger(); }

    // Picks the entry at position as the user does: the list opened, the entry made current in
    // it and Return pressed there, so that the box reports the pick as activated.
    static void pick(SelectionBox* box, int position);
    static int positionOfCode(const SelectionBox* box, int code);

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Replaces a spin box's text by typing, as the user does.
    static void type(uctUDText* box, const QString& digits);
    static void type(QLineEdit* edit, const QString& text);
    // Letters as typed: ASCII key by key, anything else as an input method's finished text.
    static void enter(QLineEdit* edit, const QString& text);

private:
    frmMain& build();
};

// A user's pick of the entry showing text (see WindowFixture::pick).
void Pick(SelectionBox* box, const QString& text);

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
