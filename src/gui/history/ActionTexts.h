#pragma once

#include <QString>

// What an undo step is called in the menu (編集 → "元に戻す 所持金"): a typed run, a pick or a
// click on a control of the tabs is named by its field's captions from the field table, the way
// the window labels it: "所持金", "航海術", "生年月日 / 年"; a caption that several fields share
// is told apart by its frame ("１隻目 / 船体", "現在日時 / 年"). A check box names itself, an
// option button its frame. Empty for a control that shows no save field.
QString ActionTextOfControl(const QString& objectName);
