#pragma once

#include <QLatin1String>
#include <QString>

// The sections and keys of the settings file; the program reads and writes no others.
// RecentFiles, a section of its own, holds the files opened before as File0 (the newest) to
// File7 (RecentFileKey).
namespace SettingsKeys {
inline constexpr QLatin1String WindowPosition("WindowPosition");
inline constexpr QLatin1String Left("Left");
inline constexpr QLatin1String Top("Top");
inline constexpr QLatin1String AppSetting("AppSetting");
inline constexpr QLatin1String SaveFile("SaveFile");
inline constexpr QLatin1String Mode("mode");
inline constexpr QLatin1String RecentFiles("RecentFiles");
inline QString RecentFileKey(int index) { return QStringLiteral("File%1").arg(index); }
}  // namespace SettingsKeys
