// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The install folder a command works on.

#include <optional>
#include <string>

namespace mirtovan {

// The given folder, else the "Path" that the installer recorded under the product key of HKEY_LOCAL_MACHINE,
// read as the reader reads it. An install CliError when there is none or it is not a folder, and for a
// settings file that cannot be read.
std::string FindInstallFolder(const std::optional<std::string>& given);

} // namespace mirtovan
