#include "gui/controls/CachingStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

CachingStyle::CachingStyle(QStyle* base) : QProxyStyle(base) {}

CachingStyle::Key CachingStyle::KeyOf(StandardPixmap which, const QWidget* widget) {
    return {int(which),
            int(widget ? widget->layoutDirection() : QGuiApplication::layoutDirection()),
            widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio(), QIcon::themeName()};
}

QIcon CachingStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                 const QWidget* widget) const {
    // With an option the answer may depend on any of its fields: asked of the base style.
    if (option) return QProxyStyle::standardIcon(which, option, widget);
    const Key key = KeyOf(which, widget);
    auto found = icons_.constFind(key);
    if (found == icons_.cend()) {
        found = icons_.insert(key, QProxyStyle::standardIcon(which, option, widget));
    }
    // A copy of its own, made from the kept icon, which is never drawn: an icon that has drawn
    // one size picks its pictures differently for the next (it has learnt its files' sizes), so
    // that a shared icon would draw a later box's buttons otherwise than a fresh one does.
    QIcon icon = *found;
    icon.detach();
    return icon;
}

QPixmap CachingStyle::standardPixmap(StandardPixmap which, const QStyleOption* option,
                                     const QWidget* widget) const {
    if (option) return QProxyStyle::standardPixmap(which, option, widget);
    const Key key = KeyOf(which, widget);
    if (const auto found = pixmaps_.constFind(key); found != pixmaps_.cend()) return *found;
    return *pixmaps_.insert(key, QProxyStyle::standardPixmap(which, option, widget));
}

void UseCachingStyle(QApplication& app) {
    if (dynamic_cast<CachingStyle*>(QApplication::style())) return;
    // A style of the same kind for the proxy to own: the application deletes the one it has.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (!base) return;
    app.setStyle(new CachingStyle(base));
}
