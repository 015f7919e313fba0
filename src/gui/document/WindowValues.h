#pragma once

#include <QObject>
#include <QTimer>
#include <vector>

struct MainWindowControls;

// Tells that values shown on the window changed: connected once to every control of the field
// table (core/fields/WindowFields.h), each control of a group too, it raises ValuesChanged once
// for a burst of changes, after the input that started it and every rule it set off have been
// handled (a zero timer). The views derived from the values (the changes view, the unwritten
// edits in the caption) follow this one signal instead of connecting to every control.
class WindowValues : public QObject {
    Q_OBJECT

public:
    explicit WindowValues(const MainWindowControls& controls, QObject* parent = nullptr);

    // Connects the rows whose controls have been built since (the tabs built after the window).
    void Connect(const MainWindowControls& controls);

signals:
    void ValuesChanged();

private:
    void ChangedSoon();

    QTimer tell_;
    std::vector<bool> connected_;  // per row of the field table
};
