/*
 * Builds both fonts from one family list, so that they differ only in point size.
 */
#include "gui/controls/WindowFonts.h"

#include <QStringList>

namespace {

QFont JapaneseFont(double pointSize) {
    QFont font;
    // Qt tries these in order; a later family fills in for a missing one.
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace

QFont SpinBoxFont() { return JapaneseFont(8.7652); }

QFont WindowFont() { return JapaneseFont(9.0); }
