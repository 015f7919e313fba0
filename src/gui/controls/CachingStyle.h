#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>

class QApplication;

// The application's style with its standard icons and pixmaps kept once made. Qt's own styles
// make them again on every call: each message box looks its buttons' icons up in the icon
// theme (some thousand file-system calls) before it falls back to the same built-in pictures,
// which takes most of the time from a click to the box shown. The pictures are the base style's,
// so that everything looks as it did.
class CachingStyle : public QProxyStyle {
public:
    explicit CachingStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap standardPixmap, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;

private:
    // What the base style's answer depends on, where no style option is given.
    struct Key {
        int which = 0;
        int direction = 0;
        qreal pixelRatio = 1;
        QString theme;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.which, key.direction, key.pixelRatio, key.theme);
    }
    static Key KeyOf(StandardPixmap which, const QWidget* widget);

    mutable QHash<Key, QIcon> icons_;
    mutable QHash<Key, QPixmap> pixmaps_;
};

// Makes a caching copy of the application's style its style; called before any widget is made,
// so that none has to be polished again.
void UseCachingStyle(QApplication& app);
