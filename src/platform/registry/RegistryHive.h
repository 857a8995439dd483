#pragma once
// The registry as files: one INI hive per root key (HKEY_LOCAL_MACHINE.ini, HKEY_CURRENT_USER.ini, ...), kept
// through QSettings, which writes atomically and locks the file against other processes.
//
// The hives live in the folder named by MIRTOVAN_REGISTRY_DIR when it is set and not empty, else in
// $XDG_CONFIG_HOME/mirtovan (~/.config/mirtovan). In the XDG location, HKEY_LOCAL_MACHINE reads fall back to
// <each folder of $XDG_CONFIG_DIRS, default /etc/xdg>/mirtovan/HKEY_LOCAL_MACHINE.ini when the user's hive
// lacks the key; writes always go to the user's hive. A folder named by MIRTOVAN_REGISTRY_DIR is a registry
// of its own, with no fallback, so tests and portable installs see nothing of the machine's.
//
// Key paths are written as on Windows, "\Software\Maker\Product\", with or without the outer backslashes.
// Values are single-byte text; every byte survives a write and a read.

#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QSettings;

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
QString RegistryRootName(TRootKey root);

// A read of a value that is not text, or a write that the hive file refuses.
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RegistryHive {
public:
    // The hive of root in the usual location (see above).
    explicit RegistryHive(TRootKey root);
    // The hive of root in folder alone, with no fallback.
    RegistryHive(TRootKey root, const QString& folder);
    ~RegistryHive();
    RegistryHive(const RegistryHive&) = delete;
    RegistryHive& operator=(const RegistryHive&) = delete;

    // The user's hive file, where writes go.
    QString FileName() const;

    // The key exists when it holds a value or a sub-key; the root (an empty path) always exists.
    bool KeyExists(std::string_view keyPath) const;

    // The text value, or empty when the key or the value is missing. Raises RegistryError for a value that
    // is not text.
    std::string ReadValue(std::string_view keyPath, std::string_view name) const;

    // Writes a text value, creating the key, and saves the hive at once. Raises RegistryError when the hive
    // file cannot be written or is damaged (a damaged file is never rewritten).
    void WriteValue(std::string_view keyPath, std::string_view name, std::string_view value);

private:
    RegistryHive(TRootKey root, const QString& folder, const std::vector<QString>& fallbackFolders);
    const QSettings* HiveWithKey(const QString& group) const;

    std::unique_ptr<QSettings> User;
    std::vector<std::unique_ptr<QSettings>> Fallbacks;
};

} // namespace mirtovan
