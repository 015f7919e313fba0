#pragma once

#include <QFont>

// The font of the spin boxes and the tab control: "ＭＳ Ｐゴシック" at 8.7652 points, with the
// installed Japanese fonts behind it. Qt fonts carry no character set; the Japanese set of the
// original font is met by the Japanese families.
QFont SpinBoxFont();

// The font of the window's other controls (the buttons below the tabs): the same families at
// 9 points.
QFont WindowFont();
