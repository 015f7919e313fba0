#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QWidget;
struct MainWindowControls;
struct LoadedSave;

// The main window's caption names the open file: "Navarune" while no file is shown, else the
// folder of the save and the program's name ("C:\Games\Save - Navarune"), with "*" after the
// folder while the window holds edits not yet written (Qt's "[*]" and windowModified).
//
// Every change of a value on the tabs, and RefreshSoon after a command, a load or an undo,
// restarts a zero timer; its tick works the caption out once for the changes of one event.
class OpenFileCaption : public QObject {
    Q_OBJECT

public:
    // unwrittenEdits: whether the window holds edits not yet written.
    OpenFileCaption(QWidget& window, MainWindowControls& controls, const LoadedSave& state,
                    std::function<bool()> unwrittenEdits);

    void RefreshSoon();

    // The caption for a save at path (empty: none shown); "[*]" stands where "*" shows.
    static QString CaptionFor(const QString& path);

private:
    void Refresh();

    QWidget& window_;
    const LoadedSave& state_;
    std::function<bool()> unwrittenEdits_;
    QTimer refresh_;
};
