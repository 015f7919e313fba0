#pragma once

#include <QString>

// What a control of the main window shows, in the window's own words: the frame and label
// captions of its field joined by " / ", without the tab ("１隻目 / 推進力（最大）",
// "技術 / 航海術", "現在日時 / 年"); empty for a control that shows no save field. The words
// are those the changes view names the field by.
QString ControlCaption(const QString& objectName);
