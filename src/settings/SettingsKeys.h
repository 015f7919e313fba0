#pragma once

#include <QLatin1String>

// The sections and keys of the settings file; the program reads and writes no others.
namespace SettingsKeys {
inline constexpr QLatin1String WindowPosition("WindowPosition");
inline constexpr QLatin1String Left("Left");
inline constexpr QLatin1String Top("Top");
inline constexpr QLatin1String AppSetting("AppSetting");
inline constexpr QLatin1String SaveFile("SaveFile");
inline constexpr QLatin1String Mode("mode");
}  // namespace SettingsKeys
