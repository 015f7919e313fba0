#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "core/fields/WriteChanges.h"

class QLabel;
class QTreeWidget;

// The changes view (編集 → 変更点): a window of its own beside the main window, not modal,
// listing one row a field every value that 書込 would store differently from the file as it was
// loaded: the field's caption as the window shows it, the file's value and the value to be
// written. A line at its top says when the file changed on disk since the load. The main window
// fills it (ShowChanges, ShowWithoutFile) whenever its values change while the view is open.
class frmChanges : public QWidget {
    Q_OBJECT

public:
    explicit frmChanges(QWidget* owner);

    // What a write would store, against the file as loaded; changedOnDisk: the file no longer
    // holds what was loaded.
    void ShowChanges(const WriteChanges& changes, bool changedOnDisk);
    // No file is open, so nothing would be written.
    void ShowWithoutFile();

    QLabel* lblFileChanged = nullptr;  // shown only when the file changed since the load
    QLabel* lblSummary = nullptr;  // "変更はありません。", the number of rows, or a refusal
    QTreeWidget* lstChanges = nullptr;

    // The texts the view shows.
    static const QString NoChanges;
    static const QString NoFile;
    static const QString FileChangedOnDisk;
    static QString RowCountText(int rows);
    static QString RefusedText(const SaveResult& result);

signals:
    // The user asked to see the control of a row (a double click or Return on it).
    void ShowControl(const QString& objectName);

private:
    void ShowRows(const std::vector<ChangeRow>& rows);

    std::vector<ChangeRow> shown_;  // what each item of lstChanges shows, in its order
};
