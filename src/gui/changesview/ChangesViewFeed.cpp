#include "gui/changesview/ChangesViewFeed.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/fields/WriteChanges.h"
#include "gui/changesview/WindowOrder.h"
#include "gui/changesview/frmChanges.h"
#include "gui/controls/MainWindowControls.h"
#include "gui/controls/TabControl.h"
#include "gui/controls/uctUDText.h"
#include "gui/document/OpenSave.h"
#include "gui/document/PendingWrite.h"

ChangesViewFeed::ChangesViewFeed(QWidget& window, MainWindowControls& controls,
                                 const OpenSave& save)
    : QObject(&window), window_(window), controls_(controls), save_(save) {
    refresh_.setParent(this);  // found by name, as the tests wait for it
    refresh_.setObjectName(QStringLiteral("changesRefresh"));
    refresh_.setSingleShot(true);
    refresh_.setInterval(0);
    connect(&refresh_, &QTimer::timeout, this, &ChangesViewFeed::Refresh);
    connect(&saveWatch_, &QFileSystemWatcher::fileChanged, this, &ChangesViewFeed::RefreshSoon);
}

ChangesViewFeed::~ChangesViewFeed() { delete view_; }

void ChangesViewFeed::Open() {
    if (!view_) {
        view_ = new frmChanges(&window_);
        connect(view_, &frmChanges::ShowControl, this, &ChangesViewFeed::ShowControl);
    }
    view_->show();
    view_->raise();
    view_->activateWindow();
    Refresh();
}

void ChangesViewFeed::RefreshSoon() { refresh_.start(); }

// What a write would store now against the bytes the last load read.
void ChangesViewFeed::Refresh() {
    refresh_.stop();
    // The file is watched again each time: a file replaced by renaming is a new file.
    if (!saveWatch_.files().isEmpty()) saveWatch_.removePaths(saveWatch_.files());
    // A closed view is brought up to date when it opens again.
    if (!view_ || !view_->isVisible()) return;
    if (!controls_.commands.cmdUpdate->isEnabled()) {
        view_->ShowWithoutFile();
        return;
    }
    const LoadedSave& loaded = save_.File();
    if (!loaded.SavePath.isEmpty()) saveWatch_.addPath(loaded.SavePath);
    const PendingWrite pending = save_.GatherWindowValues();
    WriteChanges changes = rows_.ChangesOf(loaded.Loaded.Image(), pending.data, pending.options);
    if (!order_) order_ = std::make_unique<WindowOrder>(*controls_.commands.stbForm);
    order_->Sort(changes.rows);
    view_->ShowChanges(changes, SaveChangedOnDisk(loaded));
}

// A row of the view names its control: show its tab and put the focus there.
void ChangesViewFeed::ShowControl(const QString& objectName) {
    TabControl* tabs = controls_.commands.stbForm;
    auto* control = tabs->findChild<QWidget*>(objectName);
    if (!control) return;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->widget(tab)->isAncestorOf(control)) tabs->setCurrentIndex(tab);
    }
    window_.activateWindow();
    window_.raise();
    if (auto* spin = qobject_cast<uctUDText*>(control)) {
        spin->Text1()->setFocus(Qt::OtherFocusReason);
    } else {
        control->setFocus(Qt::OtherFocusReason);
    }
}
