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
#include "data/StoredText.h"
#include "platform/CommandLine.h"
#include "platform/ResourceDllWriter.h"
#include "platform/registry/RegistryHive.h"
#include "startup/InstallationCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace fs = std::filesystem;
using namespace mirtovan;

namespace {

// The exit status when the import ran to the end.
constexpr const char* ProgramName = "mirtovan-import";
constexpr int ExitImported = 0;
// The dataset could not be read, or its collection could not be told. Command-line and folder
// mistakes use UsageErrorExitCode instead.
constexpr int ExitDatasetRefused = 1;

// Every positional argument but the last goes into DatasetFiles. The last one is InstallFolder.
struct Arguments {
    std::vector<std::string> DatasetFiles; // one file, several, or one folder of chapter files
    std::string InstallFolder;
    CollectionId Collection = NoCollectionId; // none: recognised from the file
    bool Replace = false;
    bool Force = false; // import even when the file's title names another collection
    std::optional<std::string> RegistryFolder;
};

// Converts with Qt's local file-name encoding, so the paths reach std::filesystem as the system
// names them.
std::string LocalPath(const QString& argument) {
    return QFile::encodeName(argument).toStdString();
}

// The local date as YYYY-MM-DD. Those ten characters and the terminator fit the 16-byte buffer.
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
    // FindInstallFolder throws CliError when no usable install is recorded, and that case falls
    // through to the search beside the program.
    std::error_code error;
    try {
        const std::string recorded = ResourceLibraryPath(FindInstallFolder(std::nullopt));
        if (fs::is_regular_file(recorded, error))
            return recorded;
    } catch (const CliError&) {
        // no usable record: look beside the program
    }
    // The running program's path. For example, /usr/bin/mirtovan-import leads to
    // /usr/share/mirtovan/ followed by the resource library's file name.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    const fs::path installed =
        program.parent_path().parent_path() / "share" / "mirtovan" / ResourceLibraryFile;
    // A failed read_symlink leaves error set, and the install guess is then skipped.
    if (!error && fs::is_regular_file(installed, error))
        return installed.string();
    return std::nullopt;
}

// "mirtovan-import: <file>: 45% (3400 of 7563 hadiths)" on one line that keeps being rewritten.
class ProgressLine {
public:
    // Draws only when standard error is a terminal, so redirected output gets no carriage-return
    // lines.
    explicit ProgressLine(std::string label) : Label(std::move(label)), Shown(isatty(STDERR_FILENO) == 1) {}
    void Update(std::size_t done, std::size_t total) {
        // Whole percent, truncated: 1 of 3 gives 33. The callback comes after each hadith, so
        // total is at least 1 whenever it is called.
        const int percent = static_cast<int>(done * 100 / total);
        // Redraws only when the percent changes, so the line is written at most 101 times however
        // large the dataset is.
        if (!Shown || percent == LastPercent)
            return;
        LastPercent = percent;
        std::cerr << '\r' << ProgramName << ": " << Label << ": " << percent << "% (" << done << " of "
                  << total << " hadiths)" << std::flush;
    }
    // Ends the line only if something was drawn, so the next message starts on its own line.
    void End() const {
        if (Shown && LastPercent >= 0)
            std::cerr << '\n';
    }

private:
    std::string Label;
    bool Shown;
    int LastPercent = -1;
};

// The dataset's files as one name in messages: the file, the folder, or the first file and how many more.
std::string SourceLabel(const std::vector<std::string>& files) {
    // The caller always passes at least one file. Three files show as "a.json and 2 more".
    if (files.size() == 1)
        return files.front();
    return files.front() + " and " + std::to_string(files.size() - 1) + " more";
}

// Why the install folder cannot be written into, in a sentence; nothing when it can be tried.
std::optional<std::string> FolderProblem(const std::string& folder) {
    std::error_code error;
    // symlink_status does not follow the link, so a link whose target is missing is caught here.
    // Otherwise it would look like a free name.
    const fs::file_status link = fs::symlink_status(folder, error);
    if (fs::is_symlink(link) && !fs::exists(fs::status(folder, error)))
        return folder + " is a link to " + fs::read_symlink(folder, error).string() +
               ", which does not exist; give a folder, or a name that is not taken";
    // The status that follows the link replaces any error left by the check above.
    const fs::file_status status = fs::status(folder, error);
    if (fs::exists(status) && !fs::is_directory(status))
        return folder + " is not a folder";
    // A missing folder is fine because the import creates it. Any other failure, such as a denied
    // permission, is reported.
    if (error && error != std::errc::no_such_file_or_directory)
        return "cannot use " + folder + " (" + error.message() + ")";
    return std::nullopt;
}

// The settings file a new folder is recorded in, for messages.
std::string SettingsFile(const Arguments& arguments) {
    // The same hive choice as RecordInstall makes when there is no staging folder, so the message
    // names the file that was actually tried.
    return (arguments.RegistryFolder ? RegistryHive(TRootKey::HKeyLocalMachine, *arguments.RegistryFolder)
                                     : RegistryHive(TRootKey::HKeyLocalMachine))
        .FileName();
}

// Records a folder the import created; when that fails the folder goes again, so that nothing is left half
// done, and the message names the settings file.
bool RecordNewFolder(const Arguments& arguments) {
    // RecordInstall returns non-zero when the folder or its library is unusable, and throws on
    // registry errors. Both lead to removing the whole folder, so this is called only for a folder
    // this run created.
    std::string reason;
    try {
        // No staging folder: the folder is read and recorded where it is.
        if (RecordInstall({arguments.InstallFolder, arguments.RegistryFolder, ""}, ProgramName) == 0)
            return true;
    } catch (const std::exception& error) {
        reason = std::string(" (") + error.what() + ")";
    }
    std::error_code ignored;
    fs::remove_all(arguments.InstallFolder, ignored);
    std::cerr << ProgramName << ": cannot record " << PlainFolder(arguments.InstallFolder) << " in "
              << SettingsFile(arguments) << reason
              << "; the new folder was removed again. Nothing was written.\n";
    return false;
}

// Every check that can refuse the import runs before anything is written: the dataset, the
// collection, the title, the folder, an existing database and a library to copy. A refusal
// therefore leaves the folder as it was.
int Import(const Arguments& arguments) {
    const std::string source = SourceLabel(arguments.DatasetFiles);
    Dataset dataset;
    try {
        dataset = ReadDataset(arguments.DatasetFiles);
    } catch (const DatasetError& error) {
        std::cerr << ProgramName << ": " << source << ": " << error.what() << "\nNothing was written.\n";
        return ExitDatasetRefused;
    }
    // The file name takes part in recognising the collection. A --collection given on the command
    // line overrides the result.
    const CollectionId recognised = RecogniseCollection(dataset, arguments.DatasetFiles.front());
    const CollectionId collection =
        arguments.Collection != NoCollectionId ? arguments.Collection : recognised;
    if (!IsImportable(collection)) {
        std::cerr << ProgramName << ": " << source
                  << ": cannot tell which collection the file holds; name it with --collection "
                     "(bukhari, muslim, muwatta, dawud or shamaail). Nothing was written.\n";
        return ExitDatasetRefused;
    }
    const CollectionInfo& info = *FindCollection(collection);
    // An empty file name makes the title alone decide. A title naming a different importable
    // collection stops the import unless --force is given, and --force is accepted only together
    // with --collection.
    const CollectionId titled = RecogniseCollection(dataset, "");
    if (!arguments.Force && IsImportable(titled) && titled != collection)
        return ReportUsageError(QString::fromStdString(
            source + ": its title (" + StoredTextToUtf8(dataset.Title, StoredTextForm::WithReferences) +
            ") names " + std::string(FindCollection(titled)->PlainName) + ", not " +
            std::string(info.PlainName) + "; give --force to import it as " + std::string(info.PlainName) +
            " all the same. Nothing was written"));
    if (const auto problem = FolderProblem(arguments.InstallFolder))
        return ReportUsageError(QString::fromStdString(*problem + ". Nothing was written"));
    const std::string databaseFile(info.LibraryFile);
    const fs::path databasePath = fs::path(arguments.InstallFolder) / databaseFile;
    std::error_code error;
    // An error while checking counts as no database, and the write below then meets that error
    // itself.
    if (!arguments.Replace && fs::exists(databasePath, error))
        return ReportUsageError(QString::fromStdString(arguments.InstallFolder + " already holds " +
                                                       databaseFile + "; give --replace to replace it"));
    // Decided before writing. Only a new folder gets a library to copy, so library stays empty for
    // an existing folder.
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

    // Only the first file's name is used, both as the progress label and as the source on the
    // information page.
    const std::string sourceName = fs::path(arguments.DatasetFiles.front()).filename().string();
    ProgressLine progress(sourceName);
    const std::string date = Today();
    // The whole database is built in memory before anything touches the folder, with progress
    // reported while the resources are made.
    const std::string bytes = BuildResourceDll(ImportedResources(
        collection, dataset, {sourceName, date},
        [&progress](std::size_t done, std::size_t total) { progress.Update(done, total); }));
    // Closes the progress line before any further output.
    progress.End();
    const FolderOutcome outcome =
        WriteDatabaseIntoFolder(arguments.InstallFolder, databaseFile, bytes, library);
    // Only a folder that this write created gets recorded. An existing folder is assumed to be
    // recorded already.
    if (outcome == FolderOutcome::Created && !RecordNewFolder(arguments))
        return UsageErrorExitCode;
    std::cout << "Imported " << dataset.Hadiths.size() << " hadiths in " << dataset.Books.size()
              << " books as " << info.PlainName << ": " << PlainFolder(databasePath.string()) << "\n"
              << "References are BOOK:NUMBER, for example " << ExampleReference(dataset) << ".\n";
    for (const std::string& note : dataset.Notes)
        std::cout << "Note: " << StoredTextToUtf8(note, StoredTextForm::WithReferences) << ".\n";
    return ExitImported;
}

// The arguments, or the exit code when the command line ends the program.
std::variant<Arguments, int> ReadCommandLine() {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Imports one collection of the open hadith dataset (bukhari.json, muslim.json, malik.json,\n"
        "abudawud.json or shamail_muhammadiyah.json; or a collection's chapter files, or their folder)\n"
        "as that collection's plug-in database into INSTALL_DIR. A folder that does not exist is created "
        "with a copy of the resource library and\n"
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
    const QCommandLineOption forceOption(
        QStringLiteral("force"),
        QStringLiteral("Import as --collection names even when the file's title names another collection."));
    parser.addOptions({collectionOption, replaceOption, forceOption, registryOption});
    const PositionalArgument positionals[] = {
        {"DATASET", "The dataset's collection file, its chapter files, or the folder of its chapter files.",
         true},
        {"INSTALL_DIR", "The install folder to write the plug-in database into."}};
    if (const auto exitCode = ParseCommandLine(parser, QCoreApplication::arguments(), positionals))
        return *exitCode;
    Arguments arguments;
    const QStringList positional = parser.positionalArguments();
    // All positional arguments but the last are dataset files, and the last is the install folder.
    for (qsizetype i = 0; i + 1 < positional.size(); ++i)
        arguments.DatasetFiles.push_back(LocalPath(positional.at(i)));
    arguments.InstallFolder = LocalPath(positional.back());
    // An empty argument would name the current folder, so it is refused.
    if (arguments.InstallFolder.empty() ||
        std::any_of(arguments.DatasetFiles.begin(), arguments.DatasetFiles.end(),
                    [](const std::string& file) { return file.empty(); }))
        return ReportUsageError(QStringLiteral("DATASET and INSTALL_DIR must not be empty"));
    arguments.Replace = parser.isSet(replaceOption);
    arguments.Force = parser.isSet(forceOption);
    if (arguments.Force && !parser.isSet(collectionOption))
        return ReportUsageError(QStringLiteral("--force goes with --collection"));
    if (parser.isSet(registryOption))
        arguments.RegistryFolder = LocalPath(parser.value(registryOption));
    // Unknown names come back as a collection that IsImportable refuses.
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

// A filesystem_error that escapes Import comes from writing the folder. Any other exception, such
// as ImportedRecord's invalid_argument, is reported by its message. Both end with the usage-error
// status.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SetProgramIdentity(ProgramName, VersionNumber);
    const auto arguments = ReadCommandLine();
    if (const int* exitCode = std::get_if<int>(&arguments))
        return *exitCode;
    const Arguments& given = std::get<Arguments>(arguments);
    try {
        return Import(given);
    } catch (const fs::filesystem_error& error) {
        std::cerr << ProgramName << ": cannot write into " << given.InstallFolder << " ("
                  << error.code().message() << "). Nothing was written.\n";
        return UsageErrorExitCode;
    } catch (const std::exception& error) {
        std::cerr << ProgramName << ": " << error.what() << "\n";
        return UsageErrorExitCode;
    }
}
