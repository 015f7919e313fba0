#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "gui/changesview/ChangeRowsCache.h"

class QWidget;
class frmChanges;
class OpenSave;
class WindowOrder;
struct MainWindowControls;

// Keeps the changes view (編集 → 変更点) in step with the main window: Refresh, for the window's
// values changed (WindowValues::ValuesChanged, once for the changes of one event), fills the
// open view with what a write would store now; a change of the save file on disk, and
// RefreshSoon, restart a zero timer that does the same. The rows are worked out from copies of
// the window's values: nothing on the window changes and no event is raised.
class ChangesViewFeed : public QObject {
    Q_OBJECT

public:
    ChangesViewFeed(QWidget& window, MainWindowControls& controls, const OpenSave& save);
    ~ChangesViewFeed() override;

    // Opens the view (once made, the same one), brought up to date.
    void Open();
    // Brings the open view up to date now.
    void Refresh();
    // The window changed in a way no control reports (a load, an undo): refresh soon.
    void RefreshSoon();

private:
    void ShowControl(const QString& objectName);

    QWidget& window_;
    MainWindowControls& controls_;
    const OpenSave& save_;
    QPointer<frmChanges> view_;
    QTimer refresh_;                // one refresh for a load, an undo or a change on disk
    QFileSystemWatcher saveWatch_;  // the save file, while the view is open
    ChangeRowsCache rows_;          // the rows of the last refresh, for the next
    std::unique_ptr<WindowOrder> order_;
};
