// SPDX-License-Identifier: GPL-3.0-or-later
// mirtovan-mkresdll: packs files into a resource-only DLL of RT_HTML resources.

#include "data/ProductInfo.h"
#include "platform/AtomicFile.h"
#include "platform/CommandLine.h"
#include "platform/ResourceDllWriter.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace mirtovan;

namespace {

// Separates command-line mistakes, which main reports through ReportUsageError, from failures
// while reading or writing, which end with status 1.
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Checks for a regular file first, so a folder or a missing path gets a precise message instead of
// an empty resource.
std::string ReadWholeFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        throw std::runtime_error("cannot read " + file.string() + ": " +
                                 (fs::exists(file, error) ? "not a regular file" : "no such file"));
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading to the end sets eof together with fail, so only a failure before the end counts as
    // an error.
    if (!in.good() && !in.eof())
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

// Not recursive. Files are sorted by path, so the resources come out in the same order whatever
// order the folder listing gives. Each resource is named by its file name.
void AddDirectory(const fs::path& directory, std::vector<ResourceEntry>& entries) {
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(directory))
        if (item.is_regular_file())
            files.push_back(item.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        entries.push_back({file.filename().string(), RT_HTML, ReadWholeFile(file)});
}

// A folder is tested first, so a folder whose name contains "=" is still packed as a folder.
void AddInput(const std::string& input, std::vector<ResourceEntry>& entries) {
    std::error_code error;
    if (fs::is_directory(input, error))
        return AddDirectory(input, entries);
    // Splits at the first "=": "page.html=pages/a=b.html" names the resource "page.html" and reads
    // "pages/a=b.html".
    const auto equals = input.find('=');
    if (equals == std::string::npos)
        throw UsageError("\"" + input + "\" is neither NAME=FILE nor a directory");
    if (equals == 0 || equals + 1 == input.size())
        throw UsageError("\"" + input + "\": NAME=FILE needs both a name and a file");
    entries.push_back({input.substr(0, equals), RT_HTML, ReadWholeFile(input.substr(equals + 1))});
}

std::string LocalPath(const QString& argument) {
    return QFile::encodeName(argument).toStdString();
}

// Only these two exact names are accepted. The option defaults to i386.
PeMachine MachineNamed(const QString& name) {
    if (name == QLatin1String("i386"))
        return PeMachine::I386;
    if (name == QLatin1String("amd64"))
        return PeMachine::Amd64;
    throw UsageError("unknown machine \"" + name.toStdString() + "\": use i386 or amd64");
}

// The first positional argument is the output, and the rest are inputs packed in the order given.
int Run(const QCommandLineParser& parser, const QCommandLineOption& machineOption) {
    const PeMachine machine = MachineNamed(parser.value(machineOption));
    const QStringList arguments = parser.positionalArguments();
    std::vector<ResourceEntry> entries;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        AddInput(LocalPath(arguments[i]), entries);
    if (entries.empty())
        throw std::runtime_error("no files to pack");
    // The DLL is built entirely in memory first, then written in one step. On failure the existing
    // file is left as it was.
    WriteFileAtomically(LocalPath(arguments.constFirst()), BuildResourceDll(entries, machine));
    return 0;
}

} // namespace

// Only failures other than usage errors reach the return of 1 at the end.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SetProgramIdentity("mirtovan-mkresdll", VersionNumber);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Packs files into a resource-only DLL of RT_HTML resources."));
    const QCommandLineOption machineOption(QStringLiteral("machine"),
                                           QStringLiteral("The DLL's machine: i386 (the default) or amd64."),
                                           QStringLiteral("MACHINE"), QStringLiteral("i386"));
    parser.addOption(machineOption);
    const PositionalArgument positionals[] = {
        {"OUTPUT.dll", "The DLL to write; on failure the file is left as it was."},
        {"INPUT",
         "NAME=FILE (resource NAME from FILE) or a folder (each regular file in it becomes a resource "
         "named as the file).",
         true},
    };
    if (const auto exitCode = ParseCommandLine(parser, QCoreApplication::arguments(), positionals))
        return *exitCode;
    try {
        return Run(parser, machineOption);
    } catch (const UsageError& error) {
        return ReportUsageError(QString::fromLocal8Bit(error.what()));
    } catch (const std::exception& error) {
        std::cerr << "mirtovan-mkresdll: " << error.what() << '\n';
    }
    return 1;
}
