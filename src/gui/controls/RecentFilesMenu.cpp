/*
 * Keeps a fixed row of menu items and refills them from a list of paths, again each time the menu
 * is about to open. Whether a path was missing is stored as a property on its item, written by
 * ShowFiles and read back when the item is drawn, so drawing does not touch the disk.
 */
#include "gui/controls/RecentFilesMenu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStyleOptionMenuItem>

namespace {

const char* const MissingProperty = "missingFile";

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    // A folder of that name counts as missing.
    return info.exists() && !info.isDir();
}

}  // namespace

RecentFilesMenu::RecentFilesMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {
    setObjectName(QStringLiteral("mnuRecent"));
    for (int i = 0; i < ItemCount; ++i) {
        items_[i] = addAction(QString());
        items_[i]->setObjectName(QStringLiteral("mnuRecent(%1)").arg(i));
    }
    connect(this, &QMenu::aboutToShow, this, [this] { ShowFiles(files_); });
    ShowFiles({});
}

void RecentFilesMenu::ShowFiles(const QStringList& files) {
    files_ = files;
    for (int i = 0; i < ItemCount; ++i) {
        QAction* item = items_[i];
        // Paths past the eighth stay in files_ but get no item.
        const bool used = i < files.size();
        item->setVisible(used);
        if (!used) {
            item->setText(QString());
            item->setProperty(MissingProperty, false);
            continue;
        }
        const bool missing = !FileExists(files[i]);
        // "&" would mark an access key; the menu bar has none.
        QString text = QStringLiteral("%1 %2").arg(i + 1).arg(
            QDir::toNativeSeparators(files[i]).replace(QLatin1Char('&'), QStringLiteral("&&")));
        if (missing) text += QStringLiteral("（見つかりません）");
        item->setText(text);
        item->setProperty(MissingProperty, missing);
    }
    menuAction()->setEnabled(!files.isEmpty());
}

bool RecentFilesMenu::ShowsMissingFile(const QAction* item) {
    // A null item, or one without the property, gives false.
    return item && item->property(MissingProperty).toBool();
}

// Drawn as a disabled item is drawn, while the menu still lets it be chosen.
void RecentFilesMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    // The base call fills in the option, so it must come before the changes below.
    QMenu::initStyleOption(option, action);
    if (ShowsMissingFile(action)) {
        option->state &= ~QStyle::State_Enabled;
        option->palette.setCurrentColorGroup(QPalette::Disabled);
    }
}
