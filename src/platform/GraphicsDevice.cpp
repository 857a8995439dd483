// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GraphicsDevice.h"

#include <strings.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

namespace mirtovan {
namespace {

// Because the error_code form is used, a folder that cannot be opened yields an empty walk and
// false rather than an exception; access() must allow both reading and writing.
bool AnyUsable(const std::filesystem::path& folder, std::string_view prefix) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && ::access(entry.path().c_str(), R_OK | W_OK) == 0)
            return true;
    }
    return false;
}

} // namespace

bool HasGraphicsDevice(const std::string& deviceFolder) {
    const std::filesystem::path folder(deviceFolder);
    // For example, /dev/dri/renderD128 or /dev/nvidia0 is enough; dri/card* nodes are not looked
    // at.
    return AnyUsable(folder / "dri", "renderD") || AnyUsable(folder, "nvidia0");
}

bool OpenGLIsSoftwareOnly(const std::string& deviceFolder, const char* libglAlwaysSoftware) {
    // The yes words that Mesa takes for this variable.
    if (libglAlwaysSoftware)
        for (const char* yes : {"1", "true", "yes", "y"})
            if (::strcasecmp(libglAlwaysSoftware, yes) == 0)
                return true;
    // A variable set to any other value, such as "0", falls through to the device check.
    return !HasGraphicsDevice(deviceFolder);
}

} // namespace mirtovan
