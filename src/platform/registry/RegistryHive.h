// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry as files: one INI hive per root key (HKEY_LOCAL_MACHINE.ini, HKEY_CURRENT_USER.ini, ...), in
// the INI dialect that earlier versions wrote through QSettings (see HiveDocument.h). Every write parses the
// whole file first and refuses a file that a save could not keep exactly; the values of one write are saved
// in one atomic replace, under a lock against other processes (see HiveFile.h).
//
// The hives live in the folder named by MIRTOVAN_REGISTRY_DIR when it is set and not empty, else in
// $XDG_CONFIG_HOME/mirtovan (~/.config/mirtovan). In the XDG location, HKEY_LOCAL_MACHINE reads fall back,
// value by value, to <each folder of $XDG_CONFIG_DIRS, default /etc/xdg>/mirtovan/HKEY_LOCAL_MACHINE.ini and
// last to <the program's folder>/../etc/xdg/mirtovan/HKEY_LOCAL_MACHINE.ini, which `cmake --install` writes
// under any prefix: the first hive that holds the value answers. Writes always go to the user's hive and
// never touch a machine-wide one. A folder named by
// MIRTOVAN_REGISTRY_DIR is a registry of its own, with no fallback, so tests and portable installs see
// nothing of the machine's.
//
// Key paths are written as on Windows, "\Software\Maker\Product\", with or without the outer backslashes.
// Values are single-byte text; every byte survives a write and a read.

#include "platform/registry/RegistryError.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

// The predefined root keys, in the platform's order.
enum class TRootKey : std::uint8_t {
    HKeyClassesRoot,
    HKeyCurrentUser,
    HKeyLocalMachine,
    HKeyUsers,
    HKeyPerformanceData,
    HKeyCurrentConfig,
    HKeyDynData,
};

// "HKEY_LOCAL_MACHINE" and the like: the name of the root key and of its hive file.
std::string RegistryRootName(TRootKey root);

// One named text value of a write.
struct RegistryValue {
    std::string Name;
    std::string Value;
};

class RegistryHive {
public:
    // The hive of root in the usual location (see above).
    explicit RegistryHive(TRootKey root);
    // The hive of root in folder alone, with no fallback.
    RegistryHive(TRootKey root, const std::filesystem::path& folder);

    // The user's hive file, where writes go.
    const std::string& FileName() const { return User; }

    // The key exists when it holds a value or a sub-key; the root (an empty path) always exists. Raises
    // RegistryError for a damaged hive file, naming it and the line.
    bool KeyExists(std::string_view keyPath) const;

    // The text value, or empty when the key or the value is missing. Raises RegistryError for a value that
    // is not text and for a damaged hive file.
    std::string ReadValue(std::string_view keyPath, std::string_view name) const;

    // Writes text values into one key, creating it, and saves the hive at once: all of them or, when it
    // raises RegistryError, none (the file is then left byte for byte as it was).
    void WriteValues(std::string_view keyPath, const std::vector<RegistryValue>& values);
    void WriteValue(std::string_view keyPath, std::string_view name, std::string_view value);

private:
    RegistryHive(TRootKey root, const std::filesystem::path& folder,
                 const std::vector<std::filesystem::path>& fallbackFolders);

    std::string User;
    std::vector<std::string> Fallbacks;
};

} // namespace mirtovan
