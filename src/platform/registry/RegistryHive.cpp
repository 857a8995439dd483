// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/RegistryHive.h"

#include "platform/registry/HiveDocument.h"
#include "platform/registry/HiveFile.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>

namespace mirtovan {
namespace {

namespace fs = std::filesystem;

// The order matches TRootKey's enumerators, so RegistryRootName indexes this array with the enum's
// value. An out-of-range value throws from at().
constexpr std::array<const char*, 7> RootNames = {
    "HKEY_CLASSES_ROOT",     "HKEY_CURRENT_USER",   "HKEY_LOCAL_MACHINE", "HKEY_USERS",
    "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA",
};

// This folder is appended to every XDG base folder, both the user's and the machine's.
constexpr const char* SubFolder = "mirtovan";

// An unset variable and an empty one both give "".
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The folder named by MIRTOVAN_REGISTRY_DIR; empty when it is unset or empty.
std::string OwnRegistryFolder() {
    return Environment("MIRTOVAN_REGISTRY_DIR");
}

// HOME comes first, then the home folder of the password entry for the real user id. The result is
// empty when both fail.
std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (home.empty())
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
            home = user->pw_dir;
    return home;
}

// The XDG base folders: absolute paths only, as the XDG rules ask.
fs::path UserConfigFolder() {
    const fs::path configured = Environment("XDG_CONFIG_HOME");
    // A relative or empty XDG_CONFIG_HOME is ignored. For example, "cfg" gives $HOME/.config.
    return configured.is_absolute() ? configured : fs::path(HomeFolder()) / ".config";
}

std::vector<fs::path> MachineConfigFolders() {
    std::string configured = Environment("XDG_CONFIG_DIRS");
    if (configured.empty())
        configured = "/etc/xdg";
    std::vector<fs::path> folders;
    std::size_t start = 0;
    // The test uses "<=" so that the text after the last colon is visited too; start then passes
    // the size and the loop ends. "/a::rel:/b" yields /a and /b, because the empty entry and the
    // relative one are dropped.
    while (start <= configured.size()) {
        std::size_t end = configured.find(':', start);
        if (end == std::string::npos)
            end = configured.size();
        const fs::path folder = configured.substr(start, end - start);
        if (folder.is_absolute())
            folders.push_back(folder / SubFolder);
        start = end + 1;
    }
    // Last, the settings folder of the program's own install, <prefix>/etc/xdg beside <prefix>/bin, where an
    // install under any prefix (a user's ~/.local too) records itself without a change to XDG_CONFIG_DIRS.
    std::error_code error;
    // When /proc/self/exe cannot be read, the install folder is skipped without an error. For
    // /usr/local/bin/mirtovan, the folder is /usr/local/etc/xdg/mirtovan.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(program.parent_path().parent_path() / "etc" / "xdg" / SubFolder);
    return folders;
}

// For the folder ~/.config/mirtovan and HKeyCurrentUser, the path is
// ~/.config/mirtovan/HKEY_CURRENT_USER.ini.
std::string HiveFileIn(const fs::path& folder, TRootKey root) {
    return (folder / (RegistryRootName(root) + ".ini")).string();
}

// "\Software\Maker\Product\" becomes the group "Software/Maker/Product".
std::string GroupOf(std::string_view keyPath) {
    std::string group(keyPath);
    for (char& c : group)
        if (c == '\\')
            c = '/';
    return HiveDocument::NormalisedKey(group);
}

std::string ValueKey(const std::string& group, std::string_view name) {
    // Throws when normalising the joined path leaves nothing, so no value is read or written under
    // an empty key.
    const std::string key = HiveDocument::NormalisedKey(group + "/" + std::string(name));
    if (key.empty())
        throw RegistryError("A registry value needs a name or a key.");
    return key;
}

std::string DamageMessage(const std::string& file, const HiveSyntaxError& error) {
    return "The registry file " + file + " is damaged at line " + std::to_string(error.Line()) + ": " +
           error.what() + ".";
}

// Only syntax errors are turned into RegistryError with the file and the line; any other exception
// from ReadHiveFile passes through unchanged.
HiveDocument LoadHive(const std::string& file) {
    try {
        return HiveDocument(ReadHiveFile(file));
    } catch (const HiveSyntaxError& error) {
        throw RegistryError(DamageMessage(file, error));
    }
}

} // namespace

std::string RegistryRootName(TRootKey root) {
    return RootNames.at(static_cast<std::size_t>(root));
}

// The hive folder and the fallbacks depend on MIRTOVAN_REGISTRY_DIR at construction time.
// Fallbacks exist only for HKeyLocalMachine, and only when that variable is unset or empty.
RegistryHive::RegistryHive(TRootKey root)
    : RegistryHive(
          root, OwnRegistryFolder().empty() ? UserConfigFolder() / SubFolder : fs::path(OwnRegistryFolder()),
          root == TRootKey::HKeyLocalMachine && OwnRegistryFolder().empty() ? MachineConfigFolders()
                                                                            : std::vector<fs::path>{}) {}

RegistryHive::RegistryHive(TRootKey root, const fs::path& folder) : RegistryHive(root, folder, {}) {}

RegistryHive::RegistryHive(TRootKey root, const fs::path& folder,
                           const std::vector<fs::path>& fallbackFolders)
    : User(HiveFileIn(folder, root)) {
    for (const fs::path& fallback : fallbackFolders)
        Fallbacks.push_back(HiveFileIn(fallback, root));
}

// Every call parses the hives again, in order, and stops at the first hive that holds the group.
bool RegistryHive::KeyExists(std::string_view keyPath) const {
    const std::string group = GroupOf(keyPath);
    if (LoadHive(User).HasGroup(group))
        return true;
    for (const std::string& fallback : Fallbacks)
        if (LoadHive(fallback).HasGroup(group))
            return true;
    return false;
}

std::string RegistryHive::ReadValue(std::string_view keyPath, std::string_view name) const {
    const std::string key = ValueKey(GroupOf(keyPath), name);
    // Value by value: the first hive that holds this value answers, so a user's own values (bookmarks, say)
    // never hide the machine's record of the install. A later hive is read only when it is needed.
    const auto valueIn = [&](const std::string& file) -> std::optional<std::string> {
        const HiveDocument hive = LoadHive(file);
        const HiveValue* value = hive.Find(key);
        if (!value)
            return std::nullopt;
        // A value that is not text in an earlier hive raises, even when a later hive holds it as
        // text.
        if (!value->IsText)
            throw RegistryError("Invalid data type for '" + std::string(name) + "' in " + file +
                                ": the value is not text.");
        return value->Text;
    };
    if (std::optional<std::string> value = valueIn(User))
        return *value;
    for (const std::string& fallback : Fallbacks)
        if (std::optional<std::string> value = valueIn(fallback))
            return *value;
    // A value missing from every hive gives the same empty text as a stored empty value.
    return {};
}

void RegistryHive::WriteValues(std::string_view keyPath, const std::vector<RegistryValue>& values) {
    // An empty list returns before any folder is created or any file is touched.
    if (values.empty())
        return;
    const std::string group = GroupOf(keyPath);
    std::vector<std::string> keys;
    // Keys are built before the folder is created and the lock is taken, so a value without a name
    // throws with nothing changed.
    for (const RegistryValue& value : values)
        keys.push_back(ValueKey(group, value.Name));

    const std::string target = HiveWriteTarget(User);
    std::error_code error;
    fs::create_directories(fs::path(target).parent_path(), error);
    if (error)
        throw RegistryError("Cannot create the registry folder of " + User + ": " + error.message() + ".");
    // The lock lasts to the end of the function. It covers the read, the changes and the replace,
    // so another process's write cannot fall between them and be lost.
    const HiveLock lock(target, HiveLockTimeout);
    try {
        // The file is read under the lock, not through LoadHive, so damage raises with the note
        // that nothing was written.
        HiveDocument hive(ReadHiveFile(target));
        for (std::size_t i = 0; i < values.size(); ++i)
            hive = hive.WithValue(keys[i], values[i].Value);
        ReplaceHiveFile(target, hive.Bytes());
    } catch (const HiveSyntaxError& damage) {
        throw RegistryError(DamageMessage(User, damage) + " Nothing was written; repair or remove the file.");
    }
}

void RegistryHive::WriteValue(std::string_view keyPath, std::string_view name, std::string_view value) {
    // A single value is written as a one-element WriteValues.
    WriteValues(keyPath, {{std::string(name), std::string(value)}});
}

} // namespace mirtovan
