// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rewrites one value line of a hive file as raw INI text, to plant values that the registry layer itself
// never writes (a value that is not text, for example). The line is found by the value's name at its key's
// end
// ("...\Mirtovan\Path=" or "Path=").

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace mirtovan::testing {

inline void SetRawHiveValue(const std::filesystem::path& hiveFile, const std::string& name,
                            const std::string& rawValue) {
    std::stringstream text;
    text << std::ifstream(hiveFile).rdbuf();
    std::string hive = text.str();
    std::size_t at = hive.find("\\" + name + "=");
    if (at == std::string::npos)
        at = hive.find("\n" + name + "=");
    if (at == std::string::npos)
        throw std::runtime_error("no value " + name + " in " + hiveFile.string());
    const std::size_t valueStart = at + 1 + name.size() + 1;
    hive.replace(valueStart, hive.find('\n', valueStart) - valueStart, rawValue);
    std::ofstream(hiveFile) << hive;
}

} // namespace mirtovan::testing
