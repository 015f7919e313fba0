#pragma once

#include <QList>
#include <QString>

// The captions of the main window as its layout shows them: the seven tab captions, and the
// text of every frame, label, check box and option button that names a save field, by the
// control's objectName. The layout (ui/frmMainLayout.cpp) holds the same texts; the suite checks
// each entry against the window built from it, so the two cannot drift apart.

inline constexpr int WindowTabCount = 7;

// "ﾌﾟﾚｲﾔｰ", "スキル", "その他", "船舶情報１" to "船舶情報４"; empty outside 0 to 6.
QString WindowTabCaption(int tab);

// The tab of ship slot j (0 to 7): two ships a tab, from tab 3 on.
inline int ShipTab(int ship) { return 3 + ship / 2; }

struct WindowCaptionEntry {
    QString objectName;  // "fmeShip1(2)", "lblSkill1(0)", "ckSakaba"
    QString text;        // "３隻目", "航海術", ...
};

// Every entry, frames first, then the controls frame by frame.
const QList<WindowCaptionEntry>& WindowCaptionEntries();

// The caption of the control named objectName; empty for a name the table does not hold.
QString WindowCaption(const QString& objectName);

// "name(index)", the objectName of an array element.
QString IndexedName(const QString& name, int index);
