// SPDX-License-Identifier: GPL-3.0-or-later
// mirtovan-install: records an install folder in the registry, as the program's start-up expects it: "Path"
// (the folder) and the scrambled "ResourceID" (product|CRC-32 of the resource library|version) under the
// product key of the HKEY_LOCAL_MACHINE hive. With --destdir it records a staged install, as packaging makes
// one: the files are read under the staging folder, the folders are recorded as they will be once installed.

#include "data/CollectionCatalogue.h"
#include "data/ProductInfo.h"
#include "platform/CommandLine.h"
#include "platform/registry/RegistryHive.h"
#include "platform/registry/Scrambler.h"
#include "startup/Crc32.h"
#include "startup/InstallationCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fs = std::filesystem;
using namespace mirtovan;

namespace {

struct Arguments {
    std::optional<std::string> RegistryFolder;
    std::string InstallFolder;
    std::string StagingFolder; // empty unless staged
};

std::string LocalPath(const QString& argument) {
    return QFile::encodeName(argument).toStdString();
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
    const std::string filesFolder = arguments.StagingFolder + folder;
    std::error_code error;
    if (!fs::is_directory(filesFolder, error)) {
        std::cerr << "mirtovan-install: " << filesFolder << " is not a folder; nothing recorded.\n";
        return 1;
    }
    const std::string library = ResourceLibraryPath(filesFolder);
    if (!fs::is_regular_file(library, error)) {
        std::cerr << "mirtovan-install: " << filesFolder << " holds no " << ResourceLibraryFile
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
    for (std::size_t i = 0; i < plugins.size(); ++i)
        std::cout << (i == 0 ? " (" : ", ") << plugins[i] << (i + 1 == plugins.size() ? ")" : "");
    std::cout << "\n";
    return 0;
}

// The arguments, or the exit code when the command line ends the program.
std::variant<Arguments, int> ReadCommandLine() {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Records the install folder INSTALL_DIR, which must hold QorvRes32.dll, and the library's\n"
        "checksum in the settings, so that the reader starts. Run it again whenever QorvRes32.dll\n"
        "changes."));
    const QCommandLineOption registryOption(
        QStringLiteral("registry-dir"),
        QStringLiteral("Write HKEY_LOCAL_MACHINE.ini in DIR (for every user: /etc/xdg/mirtovan). Else in "
                       "$MIRTOVAN_REGISTRY_DIR, else in $XDG_CONFIG_HOME/mirtovan (~/.config/mirtovan), for "
                       "you alone."),
        QStringLiteral("DIR"));
    const QCommandLineOption stagingOption(
        QStringLiteral("destdir"),
        QStringLiteral("The install is staged under STAGE, as DESTDIR stages one: read the files in "
                       "STAGE/INSTALL_DIR and write under STAGE/DIR, but record INSTALL_DIR. Needs "
                       "--registry-dir and an absolute INSTALL_DIR."),
        QStringLiteral("STAGE"));
    parser.addOptions({registryOption, stagingOption});
    const PositionalArgument positionals[] = {{"INSTALL_DIR", "The folder that holds QorvRes32.dll."}};
    if (const auto exitCode = ParseCommandLine(parser, QCoreApplication::arguments(), positionals))
        return *exitCode;
    Arguments arguments;
    arguments.InstallFolder = LocalPath(parser.positionalArguments().constFirst());
    if (arguments.InstallFolder.empty())
        return ReportUsageError(QStringLiteral("INSTALL_DIR is empty"));
    if (parser.isSet(registryOption))
        arguments.RegistryFolder = LocalPath(parser.value(registryOption));
    if (parser.isSet(stagingOption)) {
        arguments.StagingFolder = LocalPath(parser.value(stagingOption));
        if (!arguments.RegistryFolder)
            return ReportUsageError(QStringLiteral("--destdir needs --registry-dir"));
        if (!fs::path(arguments.InstallFolder).is_absolute() ||
            !fs::path(*arguments.RegistryFolder).is_absolute())
            return ReportUsageError(QStringLiteral("with --destdir, INSTALL_DIR and DIR must be absolute"));
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SetProgramIdentity("mirtovan-install", VersionNumber);
    const auto arguments = ReadCommandLine();
    if (const int* exitCode = std::get_if<int>(&arguments))
        return *exitCode;
    try {
        return Install(std::get<Arguments>(arguments));
    } catch (const std::exception& error) {
        std::cerr << "mirtovan-install: " << error.what() << "\n";
        return 1;
    }
}
