// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's page-setup values "header" and "footer" under HKEY_CURRENT_USER, which printing blanks and
// restores.

#include <string>

namespace mirtovan {

inline constexpr const char* PageSetupKey = "Software\\Microsoft\\Internet Explorer\\PageSetup";

// Writes newValue as the text value name of the page-setup key (created when missing) and returns the value
// it held before (empty when missing). A stored value that is not text, or a refused write, raises
// RegistryError.
std::string SwapPageSetupValue(const std::string& name, const std::string& newValue);

} // namespace mirtovan
