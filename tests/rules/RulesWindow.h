#pragma once

// The real window as start-up leaves it before a save is loaded: the editing rules connected
// first, then every box filled (which closes every ship frame), Normal checked. Controls are
// found by their object names, as a user or an outside tool would.
#include <QAction>
#include <QLabel>
#include <QTest>

#include "rules/window/EditingRules.h"
#include "ui/FillSelectionBoxes.h"
#include "ui/SelectionBox.h"
#include "ui/frmMain.h"
#include "ui/uctUDText.h"

inline QString At(const char* name, int i) { return QStringLiteral("%1(%2)").arg(name).arg(i); }

class RulesWindow {
public:
    explicit RulesWindow(bool ready = true) {
        ConnectEditingRules(window);
        FillSelectionBoxes(window);
        window.WindowReady = ready;
    }

    template <typename Control>
    Control* Find(const QString& name) {
        auto* control = window.findChild<Control*>(name);
        if (!control) qFatal("no control %s", qPrintable(name));
        return control;
    }
    uctUDText* Spin(const QString& name) { return Find<uctUDText>(name); }
    uctUDText* Spin(const char* name, int i) { return Spin(At(name, i)); }
    SelectionBox* Box(const char* name, int i = 0) { return Find<SelectionBox>(At(name, i)); }
    QString Caption(const QString& name) { return Find<QLabel>(name)->text(); }
    QString Caption(const char* name, int i) { return Caption(At(name, i)); }
    QAction* Menu(const char* item) { return Find<QAction>(QString::fromLatin1(item)); }
    void Click(const char* item) { Menu(item)->trigger(); }

    frmMain window;
};

// A user's pick from the box's list: the box shows the entry, then reports it as activated, as
// a click on an entry of the open list does (also on the entry already shown; arrow keys would
// pick every entry on the way).
inline void Pick(SelectionBox* box, const QString& text) {
    const int position = box->findText(text, Qt::MatchExactly);
    QVERIFY2(position >= 0, qPrintable(text));
    box->setCurrentIndex(position);
    emit box->activated(position);
}
