// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliCommands.h"

#include "CliError.h"
#include "CollectionNames.h"
#include "ControlCharacters.h"
#include "InstallFolder.h"
#include "OutputFile.h"
#include "SearchProgress.h"
#include "SearchTextOperand.h"
#include "data/IndexTitles.h"
#include "data/PageLoader.h"
#include "data/PlainText.h"
#include "data/RecordLayout.h"
#include "data/StoredText.h"
#include "data/TextRoutines.h"
#include "platform/CodePage.h"
#include "reading/ExportText.h"
#include "reading/HadithMail.h"
#include "reading/HadithReference.h"
#include "search/PageByPageSearch.h"
#include "search/ResultTexts.h"
#include "search/SearchSession.h"

#include <nlohmann/json.hpp>

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <functional>
#include <iostream>
#include <optional>

namespace mirtovan {
namespace {

// Describes one command: its operand names in the order they follow the command, which
// CheckCommandLine counts and names in a "missing" message, and the options it accepts.
struct CommandShape {
    std::string_view Name;
    std::vector<std::string_view> Operands; // after the command
    bool TakesSearchOptions;                // --book, --words, --all
    bool TakesOutput;
    bool TakesJson;
};

// These are the five commands that Run dispatches. Run indexes Operands[1] and Operands[2] only
// after CheckCommandLine has matched the counts here. For example "show bukhari" gives one operand
// against two, so the message is "missing BOOK:NUMBER".
const std::array<CommandShape, 5> Commands{{
    {"collections", {}, false, false, true},
    {"books", {"COLLECTION"}, false, false, true},
    {"show", {"COLLECTION", "BOOK:NUMBER"}, false, false, true},
    {"search", {"COLLECTION", "TEXT"}, true, false, true},
    {"export", {"COLLECTION", "BOOK"}, false, true, false},
}};

// Usage errors end with ExitUsageOrInstall, because CliError::ExitCode maps every kind but
// NothingFound to it.
CliError UsageError(const std::string& message) {
    return CliError(CliErrorKind::Usage, message);
}

// Wraps the text in single quotes as it stands, with nothing escaped inside.
std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string PlainName(CollectionId collection) {
    return std::string(FindCollection(collection)->PlainName);
}

// Lists the aliases in catalogue order, joined by ", " with nothing before the first, for the
// unknown-collection message.
std::string AliasList() {
    std::string list;
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id)
        list += (id == FirstCollectionId ? "" : ", ") + CollectionAlias(id);
    return list;
}

// A command-line argument in the collections' code page; a usage error names it when it cannot be.
std::string ArgumentText(const std::string& argument, std::string_view what) {
    // The collections hold Windows-1252 text, so the argument is converted before it meets stored
    // text. A nullopt means a character has no place in that code page, and the message then
    // quotes the argument as typed.
    std::optional<std::string> text = Utf8ToWindows1252(argument);
    if (!text)
        throw UsageError(std::string(what) + " " + Quoted(argument) +
                         " holds a character that the collections cannot hold");
    return *text;
}

// The separator the user's locale puts between day, month and year, as the reader takes it.
std::string LocaleDateSeparator() {
    // The first byte that is neither part of a conversion nor a letter wins. For "%d.%m.%Y" the
    // loop skips '%' and 'd' and returns ".". A format made only of conversions falls through to
    // "/".
    const std::string_view format = nl_langinfo(D_FMT);
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%')
            ++i; // a conversion: its letter is no separator
        else if (!std::isalpha(static_cast<unsigned char>(format[i])))
            return std::string(1, format[i]);
    }
    return "/";
}

// localtime_r fills a local broken-down time whose month counts from 0 and whose year counts from
// 1900, hence the +1 and +1900 before ExportDate gets them.
std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ExportDate(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, LocaleDateSeparator());
}

// Result lines as the terminal gets them, one after the other in one text: each book's short title is
// looked up and converted once for a run of results in that book.
class ResultLinesText final : public ResultLinePieces {
public:
    // Each line begins with linePrefix (UTF-8).
    ResultLinesText(const BookList& books, std::string linePrefix)
        : Books(books), Width(FindCollection(books.Collection())->ResultsListTitleWidth),
          Prefix(std::move(linePrefix)) {}

    // Writes the prefix, then lets ComposeResultLine call back Text and Title on this object for
    // the line's pieces, then ends the line. Lines keeps growing across all calls.
    void Append(std::string_view record) {
        Lines.append(Prefix);
        ComposeResultLine(Books.Collection(), record, *this, Books.IsOwn());
        Lines.push_back('\n');
    }
    const std::string& Written() const { return Lines; }

private:
    // Each piece is converted from the collection's stored form to UTF-8 as it arrives.
    void Text(std::string_view text) override { AppendDesktopText(Lines, text, Books.TextForm()); }
    // Only a change of book index converts a title: results in books 3, 3, 3 and 5 look up and
    // convert two titles.
    void Title(int index) override {
        if (!TitleIndex || *TitleIndex != index) {
            TitleIndex = index;
            TitleText = DesktopText(Books.ShortTitle(index, Width), Books.TextForm());
        }
        Lines.append(TitleText);
    }

    // This is a reference, so the list must outlive this object, as State.Books does in
    // SearchOpenCollection.
    const BookList& Books;
    const int Width;
    const std::string Prefix;
    // Stays empty until the first Title call, so the first title is always looked up.
    std::optional<int> TitleIndex;
    std::string TitleText;
    // Holds every line appended so far; Written hands it out by const reference.
    std::string Lines;
};

} // namespace

// Three slow paths follow the fast one. Text in WithReferences form is decoded whole and then gets
// line feeds. Windows-1252 text without a CR LF is converted straight into out. Otherwise the CR
// LFs are turned into line feeds first.
void AppendDesktopText(std::string& out, std::string_view text, StoredTextForm form) {
    // The pieces of result lines are short and nearly always plain ASCII without a CR (or, in an imported
    // collection, a reference), which stays as it is.
    if (std::all_of(text.begin(), text.end(), [form](char c) {
            // An '&' keeps a piece off the fast path only in WithReferences form, where it can
            // begin a reference. A CR or any byte from 0x80 up always needs conversion. For
            // example "Book 3" is appended as is, while "a&amp;b" in that form goes through
            // StoredTextToUtf8.
            return static_cast<unsigned char>(c) < 0x80 && c != '\r' &&
                   (c != '&' || form == StoredTextForm::Windows1252);
        }))
        out.append(text);
    else if (form == StoredTextForm::WithReferences)
        out.append(WithLineFeeds(StoredTextToUtf8(text, form)));
    else if (text.find("\r\n") == std::string_view::npos)
        AppendWindows1252AsUtf8(out, text);
    else
        AppendWindows1252AsUtf8(out, WithLineFeeds(text));
}

// Builds a fresh string through AppendDesktopText, so both functions give the same bytes.
std::string DesktopText(std::string_view text, StoredTextForm form) {
    std::string desktop;
    AppendDesktopText(desktop, text, form);
    return desktop;
}

// The progress line goes to standard error, apart from Output.
CliCommands::CliCommands(const CliArguments& arguments, std::FILE* output)
    : Arguments(arguments), Output(output), Progress(stderr, arguments.AllCollections) {
    // The core reports through a message-box function. The previous one is kept so the destructor
    // can put it back.
    PreviousMessageBox = SetMessageBoxFunction([this](MessageIcon, const std::string& text) {
        // This count is how SearchOpenCollection, SearchAll and Export learn that a loader failed,
        // even when its call returned normally.
        ++CoreMessages;
        // Line feeds become spaces, so each message stays on one line of standard error.
        Warn(ReplaceAllNoCase(DesktopText(text), "\n", " "));
    });
}

// Restores the function replaced in the constructor, so the core's messages no longer reach this
// object once it is gone.
CliCommands::~CliCommands() {
    SetMessageBoxFunction(std::move(PreviousMessageBox));
}

// CheckCommandLine runs before any operand is indexed, so Operands[1] and Operands[2] exist
// wherever they are read below.
int CliCommands::Run() {
    if (Arguments.Operands.empty())
        throw UsageError("missing COMMAND");
    const std::string& command = Arguments.Operands[0];
    CheckCommandLine(command);
    if (command == "collections") {
        FindInstall();
        return Collections();
    }
    // With --all there is no COLLECTION, so the search text sits at Operands[1].
    if (command == "search" && Arguments.AllCollections)
        return SearchAll(Arguments.Operands[1]);
    // The collection name is resolved before any install is read, so a wrong name is a usage error
    // even when there is no install.
    const CollectionId collection = CollectionByName(Arguments.Operands[1]);
    if (collection == NoCollectionId)
        throw UsageError("unknown collection " + Quoted(Arguments.Operands[1]) + " (one of " + AliasList() +
                         ", or a plain name)");
    if (command == "books")
        return Books(collection);
    if (command == "show")
        return Show(collection, Arguments.Operands[2]);
    if (command == "search")
        return Search(collection, Arguments.Operands[2]);
    // Only export is left, because CheckCommandLine rejected every other name.
    return Export(collection, Arguments.Operands[2]);
}

void CliCommands::CheckCommandLine(const std::string& command) const {
    const CommandShape* shape = nullptr;
    // Command names are distinct, so the last match found is the only one.
    for (const CommandShape& candidate : Commands)
        if (candidate.Name == command)
            shape = &candidate;
    if (!shape)
        throw UsageError("unknown command " + Quoted(command));
    std::vector<std::string_view> operands = shape->Operands;
    // For "search --all TEXT" the expected operands shrink from COLLECTION, TEXT to TEXT alone.
    if (Arguments.AllCollections && shape->TakesSearchOptions)
        operands.erase(operands.begin()); // --all stands for COLLECTION
    // Operands[0] is the command, and Run has checked that it is present, so this subtraction
    // never wraps below zero.
    const std::size_t given = Arguments.Operands.size() - 1;
    if (given < operands.size())
        throw UsageError("missing " + std::string(operands[given]));
    if (given > operands.size())
        throw UsageError("unexpected argument " + Quoted(Arguments.Operands[operands.size() + 1]));
    // Search options given to any other command are refused by name, checked in the order --book,
    // --words, --all.
    for (const auto& [present, option] :
         {std::pair{Arguments.Book.has_value(), "--book"}, std::pair{Arguments.AllWords, "--words"},
          std::pair{Arguments.AllCollections, "--all"}})
        if (present && !shape->TakesSearchOptions)
            throw UsageError(std::string(option) + " is an option of search, not of " + command);
    // A --book number counts within one collection's book list, so it cannot apply across
    // collections.
    if (Arguments.Book && Arguments.AllCollections)
        throw UsageError("--book cannot go with --all: the books of one collection are not those of another");
    if (Arguments.OutputFile && !shape->TakesOutput)
        throw UsageError("--output is an option of export, not of " + command);
    if (Arguments.Json && !shape->TakesJson)
        throw UsageError("--json is no option of " + command + ": the export file is text");
}

// Fills State with the install path and with which collections' databases exist. A missing or
// unusable install folder throws an install CliError here.
void CliCommands::FindInstall() {
    FindInstalledCollections(State, FindInstallFolder(Arguments.InstallFolder));
}

// Availability comes from FindInstall. A database that exists but cannot be loaded leaves
// State.Library() at 0, which is the second install error.
void CliCommands::OpenInstalled(CollectionId collection) {
    FindInstall();
    if (!State.LibraryAvailable[collection])
        throw CliError(CliErrorKind::Install, PlainName(collection) + " is not installed: there is no " +
                                                  State.LibraryPath[collection]);
    OpenCollection(State, collection);
    if (State.Library() == 0)
        throw CliError(CliErrorKind::Install,
                       "cannot read " + State.LibraryPath[collection] + " as a plug-in database");
}

// Call this after OpenInstalled, since the range is the open collection's book count. Blanks
// around the number are trimmed: with 97 books, " 5 " gives 5, while "0", "98" and "five" are
// usage errors that name what.
int CliCommands::BookOperand(CollectionId collection, const std::string& text, std::string_view what) const {
    const int count = State.Books.Count();
    int book = 0;
    if (!TryParseInt(Trim(text), book) || book < 1 || book > count)
        throw UsageError(std::string(what) + " " + Quoted(text) + " is no book of " + PlainName(collection) +
                         " (1 to " + std::to_string(count) + ")");
    return book;
}

// Uses the open collection's text form, so an imported collection's references are decoded.
std::string CliCommands::Shown(std::string_view text) const {
    return DesktopText(text, State.Books.TextForm());
}

// Controls are made visible after conversion to UTF-8, so a C1 control already appears as C2 80 to
// C2 9F and is caught.
void CliCommands::PrintLine(std::string_view text) {
    Write(WithVisibleControls(Shown(text)) + "\n");
}

// dump with indent -1 writes one compact line, so each object is one line of output. The library
// escapes control characters inside strings itself.
void CliCommands::PrintJson(const nlohmann::ordered_json& object) {
    // A file name that is not UTF-8 is written with U+FFFD in place of its stray bytes.
    Write(object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

void CliCommands::Write(std::string_view bytes) {
    // Empty text, such as the result lines of a --json search, writes nothing, so there is no
    // reason to wipe anything.
    if (bytes.empty())
        return; // the progress line stays
    // The progress line is wiped first so that output is not printed over it.
    Progress.Wipe();
    std::fwrite(bytes.data(), 1, bytes.size(), Output);
}

// MessagePrefix is set only while SearchAll reads a collection, so other messages carry just the
// program's name.
void CliCommands::Warn(const std::string& message) {
    Progress.Wipe();
    std::cerr << CliProgramName << ": " << WithVisibleControls(MessagePrefix + message) << '\n';
}

// Relies on Run having called FindInstall. Each installed database is loaded here only to count
// its books.
int CliCommands::Collections() {
    int installed = 0;
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
        if (!State.LibraryAvailable[id])
            continue;
        ++installed;
        const CollectionInfo& info = *FindCollection(id);
        const LoadedModule database(State.LibraryPath[id]);
        const int books = BookList::ForDatabase(database.Handle(), id).Count();
        if (Arguments.Json) {
            PrintJson({{"alias", CollectionAlias(id)},
                       {"name", DesktopText(info.PlainName)},
                       {"books", books},
                       {"file", State.LibraryPath[id]}});
        } else {
            // resize pads the alias to 10 columns and the name to 20, and cuts either one if it is
            // longer, so the book counts line up: "bukhari" becomes "bukhari" and three blanks.
            std::string alias = CollectionAlias(id);
            alias.resize(10, ' ');
            std::string name(info.PlainName);
            name.resize(20, ' ');
            PrintLine(alias + name + std::to_string(books) + " books");
        }
    }
    // When no collection is installed, this is a nothing-found error with exit code 1, not an
    // install error.
    if (installed == 0)
        throw CliError(CliErrorKind::NothingFound, "no collection is installed in " + State.ApplicationPath);
    return ExitFound;
}

int CliCommands::Books(CollectionId collection) {
    OpenInstalled(collection);
    // The book numbers shown count from 1, while Title takes a 0-based index.
    for (int book = 1; book <= State.Books.Count(); ++book) {
        const std::string title = State.Books.Title(book - 1);
        if (Arguments.Json) {
            PrintJson({{"book", book}, {"title", Shown(title)}});
        } else {
            std::string number = std::to_string(book);
            // Right-aligns the number in three columns: 7 gives "  7", 123 stays "123", and 1234
            // gets no padding because the min caps the padding at zero.
            number.insert(0, 3 - std::min<std::size_t>(number.size(), 3), ' ');
            PrintLine(number + "  " + title);
        }
    }
    return ExitFound;
}

int CliCommands::Show(CollectionId collection, const std::string& referenceText) {
    // Converted before the install is opened, so a character the collections cannot hold fails as
    // a usage error first.
    const std::string typed = ArgumentText(referenceText, "the reference");
    OpenInstalled(collection);
    const std::string reference = ParseReference(State.Books, typed);
    // ParseReference gives a '|'-separated reference. An empty result, or one ending in "|?",
    // means the text named no hadith place, and the message then asks for BOOK:NUMBER.
    if (reference.empty() || reference.ends_with("|?"))
        throw UsageError(Quoted(referenceText) + " is no reference of " + PlainName(collection) +
                         ": give BOOK:NUMBER, BOOK from 1 to " + std::to_string(State.Books.Count()));
    // Field 2 of the reference is the key that FindHadith looks up and the error message names.
    const std::string key = ExtractField(reference, '|', 2);
    std::string mailText;
    // When the lookup fails, loading the book page tells the two causes apart. If the loader
    // cannot read the page, it has already given a message and the command exits with code 2. If
    // the page is readable, the key is absent.
    if (!FindHadith(State.Library(), State.Books, key, &mailText)) {
        LineList records;
        int book = 0;
        // A book field that does not parse leaves book at 0.
        TryParseInt(ExtractField(reference, '|', 1), book);
        if (!LoadBookPage(State.Library(), collection, std::to_string(book), records))
            return ExitUsageOrInstall; // the loader has said that the page could not be read
        throw CliError(CliErrorKind::NothingFound, PlainName(collection) + " holds no hadith " + key);
    }
    // A terminal shows no markup: the tags that the plain text of the export and the mail keeps go too.
    const std::string text = WithoutTags(HadithPlainText(mailText, State.Books.TextForm()));
    if (Arguments.Json)
        PrintJson({{"collection", DesktopText(PlainName(collection))},
                   {"key", DesktopText(key)},
                   {"subject", Shown(ExtractField(mailText, '|', 1))},
                   {"text", Shown(text)}});
    else
        PrintLine(text);
    return ExitFound;
}

QueryWords CliCommands::Words() const {
    return Arguments.AllWords ? QueryWords::AllWords : QueryWords::WholeText;
}

// SearchTextOperand runs before the install is opened, so a bad search text fails as a usage error
// first. The book is 0 when no --book is given.
int CliCommands::Search(CollectionId collection, const std::string& searchText) {
    const SearchQuery query = SearchTextOperand(searchText, Words());
    OpenInstalled(collection);
    const int book = Arguments.Book ? BookOperand(collection, *Arguments.Book, "--book") : 0;
    const std::optional<std::size_t> found = SearchOpenCollection(query, book, "");
    // A nullopt means the loader has already reported the unreadable page, so only the exit code
    // remains.
    if (!found)
        return ExitUsageOrInstall;
    // The label is printed even for zero results, before the nothing-found error is thrown.
    PrintResultsLabel(*found);
    if (*found == 0) {
        // WhyNothingMatches may return an empty text, and then the message ends after the
        // collection's name.
        const std::string why = WhyNothingMatches(query, MatchingRuleOf(State.Books));
        throw CliError(CliErrorKind::NothingFound, "nothing found for " + Quoted(TypedTextOf(query)) +
                                                       " in " + PlainName(collection) +
                                                       (why.empty() ? "" : ": " + why));
    }
    return ExitFound;
}

// Each collection is opened with OpenCollection rather than OpenInstalled, so an unreadable one is
// warned about and counted while the others are still searched.
int CliCommands::SearchAll(const std::string& searchText) {
    const SearchQuery query = SearchTextOperand(searchText, Words());
    FindInstall();
    std::vector<CollectionId> installed;
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id)
        if (State.LibraryAvailable[id])
            installed.push_back(id);
    if (installed.empty())
        throw CliError(CliErrorKind::NothingFound, "no collection is installed in " + State.ApplicationPath);
    std::size_t found = 0;
    std::size_t unread = 0;
    std::string why; // why the query finds nothing in some collections
    for (std::size_t i = 0; i < installed.size(); ++i) {
        const CollectionId collection = installed[i];
        const std::string name = PlainName(collection);
        std::fflush(Output); // what was found so far, before the progress line is written again
        Progress.Show(name, static_cast<int>(i + 1), static_cast<int>(installed.size()));
        // Each collection's messages are its own: they name it, and end its search alone.
        MessagePrefix = name + ": ";
        // Reset for each collection, so one collection's messages cannot mark the next one as
        // unread.
        CoreMessages = 0;
        OpenCollection(State, collection);
        std::optional<std::size_t> inCollection;
        if (State.Library() == 0)
            Warn("cannot read " + State.LibraryPath[collection] + " as a plug-in database");
        else
            inCollection = SearchOpenCollection(query, 0, name + ": ");
        MessagePrefix.clear();
        if (!inCollection) {
            ++unread;
            continue;
        }
        found += *inCollection;
        // why keeps the first non-empty explanation; later collections are asked only while it is
        // still empty.
        if (why.empty())
            why = WhyNothingMatches(query, MatchingRuleOf(State.Books));
    }
    PrintResultsLabel(found);
    // An unread collection outweighs any results: the exit is ExitUsageOrInstall even when other
    // collections found matches, and the found label has already been printed.
    if (unread > 0)
        throw CliError(CliErrorKind::Install, std::to_string(unread) + " of " +
                                                  std::to_string(installed.size()) +
                                                  " collections could not be searched");
    if (found == 0)
        throw CliError(CliErrorKind::NothingFound, "nothing found for " + Quoted(TypedTextOf(query)) +
                                                       " in the installed collections" +
                                                       (why.empty() ? "" : " (" + why + ")"));
    return ExitFound;
}

// One pass fills two outputs: text lines go straight into ResultLinesText, while with --json the
// raw records are kept for SearchResultJson.
std::optional<std::size_t> CliCommands::SearchOpenCollection(const SearchQuery& query, int book,
                                                             const std::string& linePrefix) {
    // The results are printed once every page has been read, so that a page that cannot be read ends the
    // search with its message alone, as a search of the whole store does. The lines are written as found,
    // into one text; JSON objects need the records.
    ResultLinesText lines(State.Books, linePrefix);
    std::vector<std::string> records;
    std::size_t found = 0;
    const bool read =
        SearchPageByPage(State.Library(), State.Books, query, book, [&](std::string_view record) {
            // Counted in both modes, so the return value is the same with or without --json.
            ++found;
            if (Arguments.Json)
                records.emplace_back(record);
            else
                lines.Append(record);
        });
    // A loader can report through the message box without the search returning false, so the
    // message count is checked as well.
    if (!read || CoreMessages > 0)
        return std::nullopt; // a page could not be read: the loader has said which
    // Writes one JSON object per line, in the order the records were found.
    for (const std::string& record : records)
        PrintJson(SearchResultJson(State.Collection, record));
    // In JSON mode lines is empty, so this Write does nothing.
    Write(WithVisibleControls(lines.Written()));
    return found;
}

void CliCommands::PrintResultsLabel(std::size_t found) {
    // The label goes only to text output, so a --json stream holds nothing but result objects.
    if (!Arguments.Json)
        Write(DesktopText(ResultsLabelText(found)) + "\n");
}

nlohmann::ordered_json CliCommands::SearchResultJson(CollectionId collection,
                                                     const std::string& record) const {
    const HadithPlace place = PlaceOfHadith(collection, record);
    int book = 0;
    // The book number is read from the place's book field and stays 0 when that field does not
    // parse.
    TryParseInt(place.Book, book);
    // The mail text is split into its subject, reference line and hadith text; only the hadith
    // text goes into "text".
    const auto [subject, referenceLine, text] = SplitRecord3(ComposeMailText(State.Books, record));
    // An imported (own) collection's text goes through ImportedPlainText. A stock collection's
    // HTML is turned into plain text and stripped of tags.
    const std::string plain =
        State.Books.IsOwn() ? ImportedPlainText(text) : WithoutTags(HtmlToPlainText(text, ""));
    // ordered_json keeps these keys in the order written here.
    return {{"line", Shown(ResultLine(State.Books, record))},
            {"key", DesktopText(HadithKey(collection, SplitRecord(collection, record)))},
            {"collection", DesktopText(PlainName(collection))},
            {"book", book},
            {"hadith", DesktopText(place.Number)},
            {"title", Shown(State.Books.Title(book - 1))},
            {"text", Shown(plain)}};
}

int CliCommands::Export(CollectionId collection, const std::string& bookText) {
    OpenInstalled(collection);
    // Parsed after OpenInstalled, because the range is the open collection's book count.
    const int book = BookOperand(collection, bookText, "the book");
    LineList records;
    IndexPage indexLines;
    // Both return values are ignored: a failed read shows up through CoreMessages below, and then
    // nothing is written.
    LoadBookPage(State.Library(), collection, std::to_string(book), records);
    LoadIndexPage(State.Library(), collection, book, indexLines);
    if (CoreMessages > 0)
        return ExitUsageOrInstall; // the loader has said which page could not be read
    // The whole file passes through WithVisibleControls; any CR LF line end in it is kept, because
    // a CR before a line feed stays as it is.
    const std::string bytes = WithVisibleControls(
        ExportFileBytes(State.Books, std::to_string(book), records, indexLines, "", TodayText()));
    // An output of "-", like no --output at all, sends the file to Output.
    if (Arguments.OutputFile && *Arguments.OutputFile != "-")
        WriteOutputFile(*Arguments.OutputFile, bytes);
    else
        Write(bytes);
    return ExitFound;
}

} // namespace mirtovan
