// SPDX-License-Identifier: GPL-3.0-or-later
// mirtovan-import: turns one collection file of the open hadith dataset into that collection's plug-in
// database in an install folder, creating and recording the folder when it does not exist yet.

#include "CliError.h"
#include "CollectionNames.h"
#include "CollectionRecognition.h"
#include "DatabaseFolderWriter.h"
#include "Dataset.h"
#include "ImportedDatabase.h"
#include "InstallFolder.h"
#include "InstallRecord.h"
#include "data/ProductInfo.h"
#include "platform/CommandLine.h"
#include "platform/ResourceDllWriter.h"
#include "startup/InstallationCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace fs = std::filesystem;
using namespace mirtovan;

namespace {

constexpr const char* ProgramName = "mirtovan-import";
constexpr int ExitImported = 0;
constexpr int ExitDatasetRefused = 1;

struct Arguments {
    std::string DatasetFile;
    std::string InstallFolder;
    CollectionId Collection = NoCollectionId; // none: recognised from the file
    bool Replace = false;
    std::optional<std::string> RegistryFolder;
};

std::string LocalPath(const QString& argument) {
    return QFile::encodeName(argument).toStdString();
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// The resource library a new install folder gets a copy of: the recorded install's, else the one installed
// with this program (<prefix>/share/mirtovan beside <prefix>/bin).
std::optional<std::string> ResourceLibraryToCopy() {
    std::error_code error;
    try {
        const std::string recorded = ResourceLibraryPath(FindInstallFolder(std::nullopt));
        if (fs::is_regular_file(recorded, error))
            return recorded;
    } catch (const CliError&) {
        // no usable record: look beside the program
    }
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    const fs::path installed =
        program.parent_path().parent_path() / "share" / "mirtovan" / ResourceLibraryFile;
    if (!error && fs::is_regular_file(installed, error))
        return installed.string();
    return std::nullopt;
}

// "mirtovan-import: <file>: 45% (3400 of 7563 hadiths)" on one line that keeps being rewritten.
class ProgressLine {
public:
    explicit ProgressLine(std::string label) : Label(std::move(label)), Shown(isatty(STDERR_FILENO) == 1) {}
    void Update(std::size_t done, std::size_t total) {
        const int percent = static_cast<int>(done * 100 / total);
        if (!Shown || percent == LastPercent)
            return;
        LastPercent = percent;
        std::cerr << '\r' << ProgramName << ": " << Label << ": " << percent << "% (" << done << " of "
                  << total << " hadiths)" << std::flush;
    }
    void End() const {
        if (Shown && LastPercent >= 0)
            std::cerr << '\n';
    }

private:
    std::string Label;
    bool Shown;
    int LastPercent = -1;
};

int Import(const Arguments& arguments) {
    Dataset dataset;
    try {
        dataset = ReadDataset(arguments.DatasetFile);
    } catch (const DatasetError& error) {
        std::cerr << ProgramName << ": " << arguments.DatasetFile << ": " << error.what()
                  << "\nNothing was written.\n";
        return ExitDatasetRefused;
    }
    const CollectionId collection = arguments.Collection != NoCollectionId
                                        ? arguments.Collection
                                        : RecogniseCollection(dataset, arguments.DatasetFile);
    if (!IsImportable(collection)) {
        std::cerr << ProgramName << ": " << arguments.DatasetFile
                  << ": cannot tell which collection the file holds; name it with --collection "
                     "(bukhari, muslim, muwatta, dawud or shamaail). Nothing was written.\n";
        return ExitDatasetRefused;
    }
    const CollectionInfo& info = *FindCollection(collection);
    const std::string databaseFile(info.LibraryFile);
    const fs::path databasePath = fs::path(arguments.InstallFolder) / databaseFile;
    std::error_code error;
    if (!arguments.Replace && fs::exists(databasePath, error))
        return ReportUsageError(QString::fromStdString(arguments.InstallFolder + " already holds " +
                                                       databaseFile + "; give --replace to replace it"));
    const bool newFolder = !fs::exists(arguments.InstallFolder, error);
    std::string library;
    if (newFolder) {
        const auto found = ResourceLibraryToCopy();
        if (!found)
            return ReportUsageError(QString::fromStdString(
                "found no " + std::string(ResourceLibraryFile) + " to copy into the new folder " +
                arguments.InstallFolder +
                ": record an install with mirtovan-install first, or import into one"));
        library = *found;
    }

    const std::string sourceName = fs::path(arguments.DatasetFile).filename().string();
    ProgressLine progress(sourceName);
    const std::string date = Today();
    const std::string bytes = BuildResourceDll(ImportedResources(
        collection, dataset, {sourceName, date},
        [&progress](std::size_t done, std::size_t total) { progress.Update(done, total); }));
    progress.End();
    const FolderOutcome outcome =
        WriteDatabaseIntoFolder(arguments.InstallFolder, databaseFile, bytes, library);
    std::cout << "Imported " << dataset.Hadiths.size() << " hadiths in " << dataset.BookTitles.size()
              << " books as " << info.PlainName << ": " << PlainFolder(databasePath.string()) << "\n";
    if (outcome == FolderOutcome::Created)
        return RecordInstall({arguments.InstallFolder, arguments.RegistryFolder, ""}, ProgramName) == 0
                   ? ExitImported
                   : UsageErrorExitCode;
    return ExitImported;
}

// The arguments, or the exit code when the command line ends the program.
std::variant<Arguments, int> ReadCommandLine() {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Imports one collection file of the open hadith dataset (bukhari.json, muslim.json, malik.json,\n"
        "abudawud.json or shamail_muhammadiyah.json) as that collection's plug-in database into\n"
        "INSTALL_DIR. A folder that does not exist is created with a copy of the resource library and\n"
        "recorded, as mirtovan-install records one, so that the reader starts on it.\n"
        "Exit status: 0 imported, 1 the file cannot be imported, 2 a wrong command line or folder."));
    const QCommandLineOption collectionOption(
        QStringLiteral("collection"),
        QStringLiteral(
            "The collection the file holds, when its title does not tell: bukhari, muslim, muwatta, "
            "dawud or shamaail (or the plain name)."),
        QStringLiteral("NAME"));
    const QCommandLineOption replaceOption(
        QStringLiteral("replace"), QStringLiteral("Replace the collection's database in INSTALL_DIR."));
    const QCommandLineOption registryOption(
        QStringLiteral("registry-dir"),
        QStringLiteral("Record a new folder in DIR/HKEY_LOCAL_MACHINE.ini (see mirtovan-install)."),
        QStringLiteral("DIR"));
    parser.addOptions({collectionOption, replaceOption, registryOption});
    const PositionalArgument positionals[] = {
        {"DATASET.json", "The dataset's collection file."},
        {"INSTALL_DIR", "The install folder to write the plug-in database into."}};
    if (const auto exitCode = ParseCommandLine(parser, QCoreApplication::arguments(), positionals))
        return *exitCode;
    Arguments arguments;
    arguments.DatasetFile = LocalPath(parser.positionalArguments().at(0));
    arguments.InstallFolder = LocalPath(parser.positionalArguments().at(1));
    if (arguments.DatasetFile.empty() || arguments.InstallFolder.empty())
        return ReportUsageError(QStringLiteral("DATASET.json and INSTALL_DIR must not be empty"));
    arguments.Replace = parser.isSet(replaceOption);
    if (parser.isSet(registryOption))
        arguments.RegistryFolder = LocalPath(parser.value(registryOption));
    if (parser.isSet(collectionOption)) {
        arguments.Collection = CollectionByName(parser.value(collectionOption).toStdString());
        if (!IsImportable(arguments.Collection))
            return ReportUsageError(
                QStringLiteral("--collection %1 is none of bukhari, muslim, muwatta, dawud "
                               "and shamaail")
                    .arg(parser.value(collectionOption)));
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SetProgramIdentity(ProgramName, VersionNumber);
    const auto arguments = ReadCommandLine();
    if (const int* exitCode = std::get_if<int>(&arguments))
        return *exitCode;
    try {
        return Import(std::get<Arguments>(arguments));
    } catch (const std::exception& error) {
        std::cerr << ProgramName << ": " << error.what() << "\n";
        return UsageErrorExitCode;
    }
}
