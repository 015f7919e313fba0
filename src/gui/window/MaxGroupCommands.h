#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <variant>

class QAction;
class QGroupBox;
class QMenu;
class SelectionBox;
class uctUDText;
struct MainWindowControls;

// 編集 → 一括設定 and the context menu of a frame ("この枠を最大にする"): every number box of a
// group to its upper limit, every skill box to its highest level, in one step.
//
// Each box is given its limit as a player would type it: the box's text replaced by the text of
// its Max at that moment, so the spin box's own handling and the rules on its Change run as for
// typing, box after box in the window's Tab order. Of a ship's pairs the maximum box comes
// before its current box, so that the current box's limit has followed the maximum when it is
// set. A ship frame without a hull is left alone: its boxes hold nothing a write stores.
class MaxGroupCommands : public QObject {
    Q_OBJECT

public:
    // A step of a group: a spin box given its Max, or a selection box given its highest code.
    using Step = std::variant<uctUDText*, SelectionBox*>;

    // runAction runs a command as one action of the edit history (one undo step), named by the
    // text given (the menu item's caption; for a frame's item, the frame's).
    using RunAction = std::function<void(const QString& text, const std::function<void()>&)>;
    MaxGroupCommands(QMenu& edit, QAction* before, MainWindowControls& controls,
                     RunAction runAction, QObject* parent);

    // The groups, their steps in order.
    QList<Step> Abilities() const;  // 体力 … 運
    QList<Step> Status() const;     // 名声, HP, 所持金, 貯金 (not 悪名 or 借金)
    QList<Step> Skills() const;     // 技術, then 語学
    QList<Step> Ship(int i) const;  // empty while the ship has no hull
    // What a frame's context menu maxes: the steps of the groups that lie in the frame.
    QList<Step> FrameSteps(const QGroupBox* frame) const;

    // Runs the steps (not as an action of its own).
    static void Run(const QList<Step>& steps);

    // The context menus of the frames of スキル and the ships, once those tabs are built.
    void AddRemainingFrameMenus();

    // The menu items.
    QMenu* mnuMax = nullptr;  // "一括設定"
    QAction* mnuMaxAbilities = nullptr;
    QAction* mnuMaxStatus = nullptr;
    QAction* mnuMaxSkills = nullptr;
    std::array<QAction*, 8> mnuMaxShip{};

    // The caption of the context menu's item.
    static const QString FrameItemText;

private:
    void AddFrameMenu(QGroupBox* frame, const QString& name);
    void UpdateEnabled();
    bool ShipOpen(int i) const;
    bool HasFile() const;

    MainWindowControls& controls_;
    RunAction runAction_;
};
