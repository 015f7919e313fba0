#include "gui/controls/CommandShortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QShortcut>

namespace {

// A click as the mouse gives it (pressed, released, clicked), without moving the focus to the
// button as a button's own shortcut would; click() does nothing while the button is disabled.
void ClickOnKey(QWidget& window, const QKeySequence& key, QAbstractButton& button,
                const char* name) {
    auto* shortcut = new QShortcut(key, &window);
    shortcut->setObjectName(QString::fromLatin1(name));
    QObject::connect(shortcut, &QShortcut::activated, &button, &QAbstractButton::click);
}

}  // namespace

void AddCommandShortcuts(QWidget& window, QAction& open, QAction& close, QAbstractButton& write,
                         QAbstractButton& read) {
    open.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    close.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ClickOnKey(window, QKeySequence(Qt::CTRL | Qt::Key_S), write, "keyUpdate");
    ClickOnKey(window, QKeySequence(Qt::Key_F5), read, "keyRead");
}
