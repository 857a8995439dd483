// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's own remembered values (magnification, last place, window geometry) in the user's settings,
// under the product's key.

#include "platform/registry/RegistryHive.h"

#include <optional>
#include <string>
#include <vector>

namespace mirtovan {

// View > Show Splash at Start-up, read by start-up before any window exists.
inline constexpr const char* SplashSwitchName = "ShowSplash";

// The value, or nullopt when it is missing or empty or the settings cannot be read: a remembered comfort is
// never worth an error at start-up.
std::optional<std::string> ReadUserSetting(const char* name);

// Writes the values in one save of the settings: all or none. A failure raises, as every settings write does.
void WriteUserSettings(const std::vector<RegistryValue>& values);

} // namespace mirtovan
