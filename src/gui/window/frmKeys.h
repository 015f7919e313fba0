#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;
class QTreeWidget;
struct MainMenus;

// ヘルプ → キー操作: a small dialog listing the window's keys, one row a command (開く Ctrl+O,
// 書込 Ctrl+S, 再読込 F5, 元に戻す, やり直し, 変更点, 終了) and the number boxes' stepping keys.
// It does not hold the window: it stays open beside it until closed (戻る, Escape, its close
// box), and opening it again brings the same dialog up.
class frmKeys : public QDialog {
    Q_OBJECT

public:
    struct KeyRow {
        QString command;  // "書込"
        QString keys;     // "Ctrl+S", as the platform writes it
    };

    frmKeys(const QList<KeyRow>& rows, QWidget* owner);

    // The rows of window: each command's key as its menu item or button has it now.
    static QList<KeyRow> WindowKeys(const QWidget& window, const MainMenus& menus);

    // The text of a command that has a menu item and no key.
    static QString MenuOnly(const QString& menu, const QString& item);

    QTreeWidget* lstKeys = nullptr;
    QPushButton* cmdBack = nullptr;  // "戻る"
};
