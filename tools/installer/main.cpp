// mirtovan-install: records an install folder in the registry, as the program's start-up expects it: "Path"
// (the folder) and the scrambled "ResourceID" (product|CRC-32 of the resource library|version) under the
// product key of the HKEY_LOCAL_MACHINE hive.

#include "data/CollectionCatalogue.h"
#include "data/ProductInfo.h"
#include "platform/registry/RegistryHive.h"
#include "platform/registry/Scrambler.h"
#include "startup/Crc32.h"
#include "startup/InstallationCheck.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace mirtovan;

namespace {

constexpr const char* Usage =
    "usage: mirtovan-install [--registry-dir DIR] INSTALL_DIR\n"
    "  INSTALL_DIR must hold QorvRes32.dll. The values go to HKEY_LOCAL_MACHINE.ini in DIR, else in\n"
    "  $MIRTOVAN_REGISTRY_DIR, else in $XDG_CONFIG_HOME/mirtovan (~/.config/mirtovan). For every user of "
    "the\n"
    "  machine, give --registry-dir /etc/xdg/mirtovan.\n";

struct Arguments {
    std::optional<std::string> RegistryFolder;
    std::string InstallFolder;
};

std::optional<Arguments> ParseArguments(const std::vector<std::string>& args) {
    Arguments parsed;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--registry-dir" && i + 1 < args.size())
            parsed.RegistryFolder = args[++i];
        else if (args[i].starts_with("-") && args[i] != "-")
            return std::nullopt;
        else
            positional.push_back(args[i]);
    }
    if (positional.size() != 1 || positional[0].empty())
        return std::nullopt;
    parsed.InstallFolder = positional[0];
    return parsed;
}

// The folder as start-up reads it: absolute, without "." and ".." parts, without a trailing "/".
std::string PlainFolder(const std::string& folder) {
    std::string path = fs::absolute(folder).lexically_normal().string();
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::vector<std::string> PluginDatabasesIn(const std::string& folder) {
    std::vector<std::string> found;
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
        const std::string file(FindCollection(id)->LibraryFile);
        std::error_code error;
        if (fs::is_regular_file(folder + "/" + file, error))
            found.push_back(file);
    }
    return found;
}

int Install(const Arguments& arguments) {
    const std::string folder = PlainFolder(arguments.InstallFolder);
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        std::cerr << "mirtovan-install: " << folder << " is not a folder; nothing recorded.\n";
        return 1;
    }
    const std::string library = ResourceLibraryPath(folder);
    if (!fs::is_regular_file(library, error)) {
        std::cerr << "mirtovan-install: " << folder << " holds no " << ResourceLibraryFile
                  << "; nothing recorded.\n";
        return 1;
    }
    const auto crc = TryFileCrc32(library);
    if (!crc) {
        std::cerr << "mirtovan-install: cannot read " << library << "; nothing recorded.\n";
        return 1;
    }
    const std::string resourceId =
        std::string(ApplicationTitle) + "|" + std::to_string(*crc) + "|" + std::string(VersionText);

    RegistryHive hive = arguments.RegistryFolder
                            ? RegistryHive(TRootKey::HKeyLocalMachine, *arguments.RegistryFolder)
                            : RegistryHive(TRootKey::HKeyLocalMachine);
    const std::string key(ProductKey);
    // One save: start-up never sees a new Path with an old ResourceID.
    hive.WriteValues(key, {{"Path", folder}, {"ResourceID", Scramble(resourceId, ScramblerSeed)}});

    std::cout << "Recorded in " << hive.FileName() << ", key HKEY_LOCAL_MACHINE" << key << ":\n"
              << "  Path = " << folder << "\n"
              << "  ResourceID = " << resourceId << " (stored scrambled; " << *crc << " is the CRC-32 of "
              << ResourceLibraryFile << ")\n";
    const auto plugins = PluginDatabasesIn(folder);
    std::cout << "Plug-in databases in the folder: " << plugins.size();
    for (std::size_t i = 0; i < plugins.size(); ++i)
        std::cout << (i == 0 ? " (" : ", ") << plugins[i] << (i + 1 == plugins.size() ? ")" : "");
    std::cout << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto arguments = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!arguments) {
        std::cerr << Usage;
        return 1;
    }
    try {
        return Install(*arguments);
    } catch (const std::exception& error) {
        std::cerr << "mirtovan-install: " << error.what() << "\n";
        return 1;
    }
}
