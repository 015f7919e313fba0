#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "gui/changesview/ChangeRowsCache.h"

class QWidget;
class frmChanges;
class WindowOrder;
struct MainWindowControls;
struct LoadedSave;

// Keeps the changes view (編集 → 変更点) in step with the main window: every change of a value
// on the window's tabs, and of the save file on disk, restarts a zero timer, whose tick fills the
// open view with what a write would store now. The rows are worked out from copies of the
// window's values: nothing on the window changes and no event is raised.
class ChangesViewFeed : public QObject {
    Q_OBJECT

public:
    ChangesViewFeed(QWidget& window, MainWindowControls& controls, const LoadedSave& state);
    ~ChangesViewFeed() override;

    // Opens the view (once made, the same one), brought up to date.
    void Open();
    // The window changed in a way no control reports (a load, an undo): refresh soon.
    void RefreshSoon();

private:
    void Refresh();
    void ShowControl(const QString& objectName);

    QWidget& window_;
    MainWindowControls& controls_;
    const LoadedSave& state_;
    QPointer<frmChanges> view_;
    QTimer refresh_;                // one refresh for the changes of one event
    QFileSystemWatcher saveWatch_;  // the save file, while the view is open
    ChangeRowsCache rows_;          // the rows of the last refresh, for the next
    std::unique_ptr<WindowOrder> order_;
};
