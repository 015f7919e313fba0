#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QWidget;
struct LoadedSave;

// The main window's caption names the open file: "Navarune" while no file is shown, else the
// folder of the save and the program's name ("C:\Games\Save - Navarune"), with "*" after the
// folder while the window holds edits not yet written (Qt's "[*]" and windowModified).
//
// Refresh works the caption out now: for the window's values changed (WindowValues::
// ValuesChanged, once for the changes of one event). RefreshSoon, after a command, a load or an
// undo, restarts a zero timer that does the same.
class OpenFileCaption : public QObject {
    Q_OBJECT

public:
    // unwrittenEdits: whether the window holds edits not yet written.
    OpenFileCaption(QWidget& window, const LoadedSave& state, std::function<bool()> unwrittenEdits);

    void Refresh();
    void RefreshSoon();

    // The caption for a save at path (empty: none shown); "[*]" stands where "*" shows.
    static QString CaptionFor(const QString& path);

private:
    QWidget& window_;
    const LoadedSave& state_;
    std::function<bool()> unwrittenEdits_;
    QTimer refresh_;
};
