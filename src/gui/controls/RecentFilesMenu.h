#pragma once

#include <QMenu>
#include <QStringList>
#include <array>

class QStyleOptionMenuItem;

// ファイル → 最近使ったファイル: one item per file opened before, newest first, "mnuRecent(0)"
// to "mnuRecent(7)". A file that no longer exists is shown greyed (and says so) but can still be
// chosen, so that choosing it can take it off the list. Without files the menu is disabled.
// Whether each file exists is looked at again whenever the menu opens.
class RecentFilesMenu : public QMenu {
    Q_OBJECT

public:
    static constexpr int ItemCount = 8;

    explicit RecentFilesMenu(const QString& title, QWidget* parent = nullptr);

    QAction* Item(int index) const { return items_[index]; }

    // Item i names files[i]; items beyond the files are hidden.
    void ShowFiles(const QStringList& files);

    // Whether the item names a file that did not exist when the menu was last shown.
    static bool ShowsMissingFile(const QAction* item);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    QStringList files_;
    std::array<QAction*, ItemCount> items_{};
};
