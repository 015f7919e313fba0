#include "gui/controls/WindowFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The families in their order, those installed only: each family asked for and missing costs a
// search of the system's fallbacks whenever a font of it is first measured, and a missing one
// adds nothing to the look. Where none is installed, all are asked for, as Qt then picks.
const QStringList& InstalledFamilies() {
    static const QStringList families = [] {
        const QStringList wanted = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                                    QStringLiteral("Noto Sans CJK JP")};
        QStringList installed;
        for (const QString& family : wanted) {
            if (QFontDatabase::hasFamily(family)) installed.append(family);
        }
        return installed.isEmpty() ? wanted : installed;
    }();
    return families;
}

QFont JapaneseFont(double pointSize) {
    QFont font;
    font.setFamilies(InstalledFamilies());
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace

QFont SpinBoxFont() { return JapaneseFont(8.7652); }

QFont WindowFont() { return JapaneseFont(9.0); }
