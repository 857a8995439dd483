// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What killed saves leave in a settings folder: every file there but the hives and their locks.

#include <filesystem>
#include <string>
#include <vector>

namespace mirtovan::testing {

inline std::vector<std::string> LeftoverFiles(const std::filesystem::path& settingsFolder) {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(settingsFolder)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".ini") && !name.ends_with(".ini.lock"))
            left.push_back(name);
    }
    return left;
}

} // namespace mirtovan::testing
