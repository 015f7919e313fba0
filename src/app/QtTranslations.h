#pragma once

#include <QString>

class QCoreApplication;

// Qt's own texts (the file dialog, the text boxes' context menus, the standard buttons of message
// boxes) in Japanese, as the rest of the window is. Loads qtbase_ja from folder, or the older
// all-in-one qt_ja where qtbase_ja is missing, and installs it into app. Without either the
// program runs on in Qt's English; returns whether a catalogue was installed.
bool InstallQtTranslations(QCoreApplication& app, const QString& folder);

// Qt's translations folder (Debian's qt6-translations-l10n puts its files there).
QString QtTranslationsFolder();
