#pragma once

class QAbstractButton;
class QAction;
class QWidget;

// The commands' keys: Ctrl+O for 開く and Ctrl+Q for 終了 on their menu items, which show them
// beside their captions; Ctrl+S for 書込 and F5 for 再読込 on window, for their buttons, which
// have no menu item. A key clicks its button only while the button is enabled.
void AddCommandShortcuts(QWidget& window, QAction& open, QAction& close, QAbstractButton& write,
                         QAbstractButton& read);
