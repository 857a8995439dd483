// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of mirtovan-cli over the reader's core, on the install the reader uses.

#include "CliArguments.h"
#include "SearchProgress.h"
#include "data/CollectionCatalogue.h"
#include "data/StoredText.h"
#include "platform/MessageBox.h"
#include "reading/ReadingState.h"
#include "search/SearchQuery.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

class CliCommands {
public:
    // While the object lives, the core's messages go to standard error, one line each, and are counted.
    CliCommands(const CliArguments& arguments, std::FILE* output);
    ~CliCommands();
    CliCommands(const CliCommands&) = delete;
    CliCommands& operator=(const CliCommands&) = delete;

    // Runs the command the operands name and returns its exit code; a usage, install or nothing-found
    // CliError, or std::exception from the core, ends it early.
    int Run();

private:
    int Collections();
    int Books(CollectionId collection);
    int Show(CollectionId collection, const std::string& referenceText);
    int Search(CollectionId collection, const std::string& searchText);
    // search --all: every installed collection in catalogue order, each by its own rule.
    int SearchAll(const std::string& searchText);
    int Export(CollectionId collection, const std::string& bookText);

    // The operands and options that the command takes, checked before anything is read.
    void CheckCommandLine(const std::string& command) const;
    void FindInstall();
    // Opens the collection's plug-in database, which must be installed and readable.
    void OpenInstalled(CollectionId collection);
    int BookOperand(CollectionId collection, const std::string& text, std::string_view what) const;
    // A search result for scripts: the result line and key, the collection, book, hadith number, the book's
    // title and the text as show prints it below the reference line.
    nlohmann::ordered_json SearchResultJson(CollectionId collection, const std::string& record) const;

    QueryWords Words() const;
    // Searches the open collection and prints its results, each line after linePrefix, as soon as every page
    // has been read; nullopt, with nothing printed, when a page could not be read (the loader has said
    // which).
    std::optional<std::size_t> SearchOpenCollection(const SearchQuery& query, int book,
                                                    const std::string& linePrefix);
    // "Found : N." below the lines (not with --json).
    void PrintResultsLabel(std::size_t found);

    // The open collection's stored text as the desktop reads it (DesktopText in its form).
    std::string Shown(std::string_view text) const;
    // The open collection's stored text as UTF-8 with line feeds and control characters made visible, and a
    // line feed after it.
    void PrintLine(std::string_view text);
    void PrintJson(const nlohmann::ordered_json& object);
    // Writes bytes to the output, after wiping a progress line from the terminal.
    void Write(std::string_view bytes);
    // One line on standard error, after the program's name and MessagePrefix.
    void Warn(const std::string& message);

    const CliArguments& Arguments;
    std::FILE* Output;
    ReadingState State;
    MessageBoxFunction PreviousMessageBox;
    int CoreMessages = 0;
    std::string MessagePrefix; // the collection that search --all is reading, and ": "
    SearchProgress Progress;   // search --all's line on the terminal
};

// Stored text as the desktop reads it: UTF-8 with line feeds for the records' CR LF; an imported
// collection's references decoded.
std::string DesktopText(std::string_view text, StoredTextForm form = StoredTextForm::Windows1252);
// The same, appended to out.
void AppendDesktopText(std::string& out, std::string_view text, StoredTextForm form);

} // namespace mirtovan
