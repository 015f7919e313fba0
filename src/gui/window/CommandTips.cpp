/*
 * Builds the tooltips and status tips for the two edit modes and the two command buttons.
 * AddCommandTips is the entry point: it words each mode's tip from that mode's limits and looks up
 * each button's key among the window's shortcuts. The texts are computed once per call, so the
 * named shortcuts must already exist under the window, and a later change of a key or button text
 * needs another call.
 */
#include "gui/window/CommandTips.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "gui/controls/MainWindowControls.h"

namespace {

void SetButtonTip(const QWidget& window, QPushButton& button, const char* shortcutName) {
    const QString key = CommandKeyText(window, shortcutName);
    // Without a key the tip is the bare button text, so no empty brackets appear.
    button.setToolTip(key.isEmpty() ? button.text()
                                    : button.text() + QStringLiteral(" (") + key + u')');
}

}  // namespace

QString EditModeTip(EditMode mode) {
    const EditModeLimits& limits = LimitsOf(mode);
    if (mode == EditMode::Normal) {
        return QStringLiteral(
                   "ゲームが許す範囲で編集します。能力は %1、所持金と貯金は %2、"
                   "船の値は船体ごとの上限までです。上限を超える値は、Normal に"
                   "切り替えた時と書込の時に上限まで下げます。")
            .arg(limits.AbilityMax)
            .arg(limits.MoneyMax);
    }
    // The ship limits can be given as numbers here because this text uses the same two for every
    // hull; the Normal text only refers to the hull's own limit.
    return QStringLiteral(
               "広い範囲で編集できます。能力は %1、所持金と貯金は %2、船の値は %3"
               "（最大重量と最大容量は %4）までです。ゲームが想定しない値になる"
               "ことがあります。")
        .arg(limits.AbilityMax)
        .arg(limits.MoneyMax)
        .arg(ChickenShipValueMax)
        .arg(ChickenShipCapacityMax);
}

QString CommandKeyText(const QWidget& window, const char* shortcutName) {
    // The search also covers nested children and matches the objectName exactly; an unknown name
    // gives null and so an empty text.
    const auto* shortcut = window.findChild<QShortcut*>(QLatin1String(shortcutName));
    return shortcut ? shortcut->key().toString(QKeySequence::NativeText) : QString();
}

void AddCommandTips(QWidget& window, MainWindowControls& controls) {
    MainMenus& menus = controls.menus;
    // QMenu does not show its actions' tooltips by default, so the tips set below would stay
    // unseen in the menu.
    menus.config->setToolTipsVisible(true);
    for (const auto& [action, mode] :
         {std::pair{menus.Normal, EditMode::Normal}, std::pair{menus.Chicken, EditMode::Chicken}}) {
        action->setStatusTip(EditModeTip(mode));
        action->setToolTip(EditModeTip(mode));
    }
    SetButtonTip(window, *controls.commands.cmdUpdate, "keyUpdate");
    SetButtonTip(window, *controls.commands.cmdRead, "keyRead");
}
