/*
 * Keeps the window's title and modified mark in step with the loaded save. Refresh reads the state
 * and sets both at once, while RefreshSoon defers the same work to refresh_, a timer that fires
 * when control returns to the event loop.
 */
#include "gui/window/OpenFileCaption.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "gui/document/LoadedSave.h"

namespace {

const QString ProgramName = QStringLiteral("Navarune");

}  // namespace

OpenFileCaption::OpenFileCaption(QWidget& window, const LoadedSave& state,
                                 std::function<bool()> unwrittenEdits)
    : QObject(&window), window_(window), state_(state), unwrittenEdits_(std::move(unwrittenEdits)) {
    refresh_.setParent(this);
    refresh_.setObjectName(QStringLiteral("captionRefresh"));
    refresh_.setSingleShot(true);
    refresh_.setInterval(0);
    connect(&refresh_, &QTimer::timeout, this, &OpenFileCaption::Refresh);
}

// Starting a running timer restarts it, so several calls within one event end in a single Refresh.
void OpenFileCaption::RefreshSoon() { refresh_.start(); }

// Qt reads "[*]" in a caption as the place of the mark; a folder's own "[*]" is doubled, which
// Qt shows once.
QString OpenFileCaption::CaptionFor(const QString& path) {
    if (path.isEmpty()) return ProgramName;
    QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    // A folder Save[*] becomes Save[*][*], and the single "[*]" added below stays the only place
    // for the mark.
    folder.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return folder + QStringLiteral("[*] - ") + ProgramName;
}

void OpenFileCaption::Refresh() {
    // This call covers any refresh still pending.
    refresh_.stop();
    const bool shown = state_.ShownAfterLoad.has_value() && !state_.SavePath.isEmpty();
    const QString caption = CaptionFor(shown ? state_.SavePath : QString());
    if (window_.windowTitle() != caption) window_.setWindowTitle(caption);
    // With no file shown the edits are not asked about, and the flag stays off for a title that
    // has no "[*]".
    window_.setWindowModified(shown && unwrittenEdits_());
}
