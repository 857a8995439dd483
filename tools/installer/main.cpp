// SPDX-License-Identifier: GPL-3.0-or-later
// mirtovan-install: records an install folder in the registry, as the program's start-up expects it: "Path"
// (the folder) and the scrambled "ResourceID" (product|CRC-32 of the resource library|version) under the
// product key of the HKEY_LOCAL_MACHINE hive. With --destdir it records a staged install, as packaging makes
// one: the files are read under the staging folder, the folders are recorded as they will be once installed.

#include "InstallRecord.h"
#include "data/ProductInfo.h"
#include "platform/CommandLine.h"

#include <QCoreApplication>
#include <QFile>

#include <filesystem>
#include <iostream>
#include <string>
#include <variant>

namespace fs = std::filesystem;
using namespace mirtovan;

namespace {

std::string LocalPath(const QString& argument) {
    return QFile::encodeName(argument).toStdString();
}

// The arguments, or the exit code when the command line ends the program.
std::variant<InstallRecordRequest, int> ReadCommandLine() {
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
    InstallRecordRequest arguments;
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
        return RecordInstall(std::get<InstallRecordRequest>(arguments), "mirtovan-install");
    } catch (const std::exception& error) {
        std::cerr << "mirtovan-install: " << error.what() << "\n";
        return 1;
    }
}
