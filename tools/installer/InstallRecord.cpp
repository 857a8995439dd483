// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstallRecord.h"

#include "data/CollectionCatalogue.h"
#include "data/ProductInfo.h"
#include "platform/registry/RegistryHive.h"
#include "platform/registry/Scrambler.h"
#include "startup/Crc32.h"
#include "startup/InstallationCheck.h"

#include <filesystem>
#include <iostream>
#include <vector>

namespace fs = std::filesystem;

namespace mirtovan {

// Makes the path absolute against the current folder and drops "." and "..". lexically_normal
// keeps a trailing slash, so the loop strips it while keeping a lone "/". For example, "../inst/"
// run from /home/u/work gives "/home/u/inst".
std::string PlainFolder(const std::string& folder) {
    std::string path = fs::absolute(folder).lexically_normal().string();
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

namespace {

// Checks each catalogued collection's database file in id order, so the printed list always
// follows the catalogue.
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

} // namespace

int RecordInstall(const InstallRecordRequest& arguments, const char* programName) {
    const std::string folder = PlainFolder(arguments.InstallFolder);
    // Plain concatenation. The folder is absolute, so staging "/stage" and folder "/opt/m" give
    // "/stage/opt/m". With no staging folder, filesFolder is the folder itself.
    const std::string filesFolder = arguments.StagingFolder + folder;
    std::error_code error;
    if (!fs::is_directory(filesFolder, error)) {
        std::cerr << programName << ": " << filesFolder << " is not a folder; nothing recorded.\n";
        return 1;
    }
    const std::string library = ResourceLibraryPath(filesFolder);
    if (!fs::is_regular_file(library, error)) {
        std::cerr << programName << ": " << filesFolder << " holds no " << ResourceLibraryFile
                  << "; nothing recorded.\n";
        return 1;
    }
    // The checksum comes from the staged library, the very file that will be installed at the
    // recorded path.
    const auto crc = TryFileCrc32(library);
    if (!crc) {
        std::cerr << "mirtovan-install: cannot read " << library << "; nothing recorded.\n";
        return 1;
    }
    // For example, a CRC-32 of 305419896 gives the application title, "|305419896|" and the
    // version text.
    const std::string resourceId =
        std::string(ApplicationTitle) + "|" + std::to_string(*crc) + "|" + std::string(VersionText);

    // The registry folder is also read under the staging folder, while Path records the unstaged
    // folder.
    RegistryHive hive =
        arguments.RegistryFolder
            ? RegistryHive(TRootKey::HKeyLocalMachine, arguments.StagingFolder + *arguments.RegistryFolder)
            : RegistryHive(TRootKey::HKeyLocalMachine);
    const std::string key(ProductKey);
    // One save: start-up never sees a new Path with an old ResourceID.
    hive.WriteValues(key, {{"Path", folder}, {"ResourceID", Scramble(resourceId, ScramblerSeed)}});

    std::cout << "Recorded in " << hive.FileName() << ", key HKEY_LOCAL_MACHINE" << key << ":\n"
              << "  Path = " << folder << "\n"
              << "  ResourceID = " << resourceId << " (stored scrambled; " << *crc << " is the CRC-32 of "
              << ResourceLibraryFile << ")\n";
    const auto plugins = PluginDatabasesIn(filesFolder);
    std::cout << "Plug-in databases in the folder: " << plugins.size();
    // Lists the names as "(a, b, c)" after the count, and lists nothing when there are none.
    for (std::size_t i = 0; i < plugins.size(); ++i)
        std::cout << (i == 0 ? " (" : ", ") << plugins[i] << (i + 1 == plugins.size() ? ")" : "");
    std::cout << "\n";
    return 0;
}

} // namespace mirtovan
