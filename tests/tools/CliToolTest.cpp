// SPDX-License-Identifier: GPL-3.0-or-later
// mirtovan-cli run as a whole program: on the demo install that the build records in its own settings folder,
// and on small installs written here. What it prints is compared with what the core's own routines give for
// the same records.

#include "CliRun.h"
#include "data/BookTitles.h"
#include "data/CollectionCatalogue.h"
#include "data/IndexTitles.h"
#include "data/LineList.h"
#include "data/PageLoader.h"
#include "data/PlainText.h"
#include "data/RecordLayout.h"
#include "data/TextRoutines.h"
#include "platform/CodePage.h"
#include "platform/ResourceDllWriter.h"
#include "platform/ResourceModule.h"
#include "reading/ExportText.h"
#include "reading/HadithMail.h"
#include "reading/HadithReference.h"
#include "search/SearchSession.h"
#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"
#include "support/ThrowAwayUser.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

using namespace mirtovan;
using namespace mirtovan::testing;
namespace fs = std::filesystem;

namespace {

// Each collection's command-line alias beside its id, in the order the collections command must
// list them. The tests walk this list to cover every collection, and the JSON check compares the
// program's order with it.
const std::vector<std::pair<CollectionId, std::string>> Aliases{
    {ShahiBukhari, "bukhari"},      {ShahiMuslim, "muslim"}, {MaliksMuwatta, "muwatta"}, {AbuDawud, "dawud"},
    {ShamaailTirmidhi, "shamaail"}, {FiqhUsSunnah, "fiqh"},  {Extras, "extras"},
};

// Joins the demo install folder and the catalogue's library file name. FindCollection's result is
// used unchecked, so the id must be one the catalogue holds.
std::string LibraryFileOf(CollectionId id) {
    return DemoInstall + "/" + std::string(FindCollection(id)->LibraryFile);
}

// The result lines that the search dialog lists for the text, on the store built from the library.
class RecordingControls : public SilentSearchControls {
public:
    // Emptied at the start of a listing, so ResultLines ends up with the lines of the latest
    // search alone.
    void ClearResultList() override { ResultLines.clear(); }
    // The stored text form is ignored; lines are kept raw here and SearchAsTheDialog turns them
    // into printed form.
    void AppendResultLine(const std::string& line, StoredTextForm) override { ResultLines.push_back(line); }
    // Only the last label set is kept, and its flag is ignored. This is the count line that the
    // program prints last, such as "Found : 0.".
    void SetResultsLabel(const std::string& text, bool) override { Label = text; }

    std::vector<std::string> ResultLines;
    std::string Label;
};

// What the dialog shows for one search. Keys holds one entry for each position in the session's
// results, made the way --json search forms its key members.
struct DialogSearch {
    std::vector<std::string> Lines; // printed form
    std::vector<std::string> Keys;  // printed form
    std::string Label;
};

// Takes the dialog's own steps on one library: choose the source, build the store, then run the
// trimmed text over one book. Callers pass book 0 where the program is given no --book.
DialogSearch SearchAsTheDialog(const std::string& libraryFile, CollectionId collection,
                               const std::string& text, int book) {
    LoadedModule module(libraryFile);
    SearchSession session;
    RecordingControls controls;
    session.SetSearchSource(DemoInstall + "/", module.Handle(), collection);
    // The store is built before the search runs, and the key loop below reads records back from
    // session.Store().
    session.BuildSearchStore(controls);
    // The Bukhari case that types "  PeOpLe\t" on the command line is compared with this search
    // for "PEOPLE", so the program must trim and fold the text as the dialog does.
    session.RunSearch(Trim(text), book, controls);
    DialogSearch search;
    for (const std::string& line : controls.ResultLines)
        search.Lines.push_back(Printed(line));
    // Each result is a position in the store. Splitting that record and forming its HadithKey
    // gives a key such as "001 : 001".
    for (const std::size_t position : session.Results())
        search.Keys.push_back(
            Printed(HadithKey(collection, SplitRecord(collection, session.Store().Record(position)))));
    search.Label = controls.Label;
    return search;
}

// The date in the form the export file carries, from local time. tm_mon counts from 0 and tm_year
// from 1900, so a tm_mon of 2 is month 3.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ExportDate(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, "/");
}

// An install of our own: Extras32.dll with the given pages, beside nothing else.
std::string WriteExtrasInstall(const TemporaryDirectory& folder, const std::vector<ResourceEntry>& pages) {
    // BuildResourceDll packs the pages into a library. It is the folder's only file, so the
    // program finds the Extras collection and no other.
    folder.Write("Extras32.dll", BuildResourceDll(pages));
    return folder.Path().string();
}

// Records holding what a terminal and a JSON reader must get right: Windows-1252 quotes and letters, double
// quotes, a backslash, a tab, words hidden in the tiny gray font, and bold and list markup.
const std::vector<ResourceEntry> ExtrasPages{
    {"ex1", RT_HTML,
     "001|N|001|\x93Umar\x94 bin \"Qais\"|<p>Caf\xE9 back\\slash</p>one\ttab peace\r\n"
     "001|A|002|Ali|<font color=\"gray\" size=\"0.1pt\">hidden</font>visible peace\r\n"},
    {"ex2", RT_HTML,
     "002|N|001|Zaid|Peace \x97 a dash\r\n"
     "002|N|012|Anas|He <B>came</B>.<ul><li>Our <i>far</i> day.</li><LI class=\"x\">Night.</LI></UL>End\r\n"},
    {"ex3", RT_HTML, "003|AS|001|Umm Salama|O Allah, no peace here: only calm.\r\n"},
};

} // namespace

// With no --install, the program takes its install from the recorded settings, here the demo
// install.
TEST(CliTool, CollectionsListsTheInstalledOnesInCatalogueOrder) {
    const CliRun run = RunCli({"collections"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    // The alias column is 10 characters wide ("bukhari" plus 3 blanks) and the name column 20
    // ("Shamaa-il Tirmidhi", 18 characters, plus 2 blanks), then the book count from the
    // catalogue.
    EXPECT_EQ(run.Out, "bukhari   Shahi Bukhari       93 books\n"
                       "muslim    Shahi Muslim        43 books\n"
                       "muwatta   Maliks Muwatta      61 books\n"
                       "dawud     Abu Dawud           36 books\n"
                       "shamaail  Shamaa-il Tirmidhi  55 books\n"
                       "fiqh      Fiqh-us-Sunnah      79 books\n"
                       "extras    Extras              3 books\n");

    // The JSON form is checked member by member against the catalogue's plain names and book
    // counts, in the order of Aliases.
    const CliRun json = RunCli({"collections", "--json"});
    EXPECT_EQ(json.ExitCode, 0) << json.Err;
    std::vector<std::string> aliases, names, books, files;
    for (const auto& [id, alias] : Aliases) {
        aliases.push_back(alias);
        names.push_back(std::string(FindCollection(id)->PlainName));
        books.push_back(std::to_string(FindCollection(id)->BookCount));
    }
    EXPECT_EQ(JsonMembers(json.Out, "alias"), aliases);
    EXPECT_EQ(JsonMembers(json.Out, "name"), names);
    EXPECT_EQ(JsonMembers(json.Out, "books"), books);
    // Only the last entry is checked, and only its ending, because the folder part depends on
    // where the demo install lies.
    EXPECT_TRUE(JsonMembers(json.Out, "file").back().ends_with("/Extras32.dll"));

    // Only what the folder holds is listed.
    TemporaryDirectory own;
    // Pointed at a folder that holds Extras32.dll alone, the listing shrinks to that one line.
    const CliRun one = RunCli({"--install", WriteExtrasInstall(own, ExtrasPages), "collections"});
    EXPECT_EQ(one.ExitCode, 0) << one.Err;
    EXPECT_EQ(one.Out, "extras    Extras              3 books\n");
}

// For every collection, four spellings of its name must give the same book list.
TEST(CliTool, EveryAliasAndPlainNameInAnyCaseListsTheBooksWithTheirTitles) {
    for (const auto& [id, alias] : Aliases) {
        std::vector<std::string> expected;
        // The book number is right-aligned in three places, then two blanks and the printed title.
        // BookTitle counts books from 0, so book 7 prints as "  7  " followed by title 6.
        for (int book = 1; book <= FindCollection(id)->BookCount; ++book) {
            std::string number = std::to_string(book);
            expected.push_back(std::string(3 - number.size(), ' ') + number + "  " +
                               Printed(BookTitle(id, book - 1)));
        }
        // For example the alias "bukhari", "BUKHARI", the plain name "Shahi Bukhari" and "SHAHI
        // BUKHARI".
        for (const std::string& name : {alias, UpperCase(alias), std::string(FindCollection(id)->PlainName),
                                        UpperCase(FindCollection(id)->PlainName)}) {
            const CliRun run = RunCli({"books", name});
            EXPECT_EQ(run.ExitCode, 0) << name << ": " << run.Err;
            EXPECT_EQ(run.Out, Lines(expected)) << name;
        }
    }
    // In JSON, book members are compared as the text of their numbers, and titles are compared
    // with BookTitle as it stands.
    const CliRun json = RunCli({"books", "extras", "--json"});
    EXPECT_EQ(JsonMembers(json.Out, "book"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(JsonMembers(json.Out, "title"),
              (std::vector<std::string>{BookTitle(Extras, 0), BookTitle(Extras, 1), BookTitle(Extras, 2)}));
}

// For every collection, the last book's first and last records: the program's text is the core's mail text
// without the footer, and without the markup that a terminal cannot show.
TEST(CliTool, ShowPrintsTheHadithAsTheMailHasItWithoutMarkup) {
    for (const auto& [id, alias] : Aliases) {
        LoadedModule module(LibraryFileOf(id));
        // The last book of each collection is its BookCount, and its page is loaded by the book
        // number's text.
        const int book = FindCollection(id)->BookCount;
        LineList records;
        ASSERT_TRUE(LoadBookPage(module.Handle(), id, std::to_string(book), records));
        // The first and the last record of that page.
        for (const std::string& record : {records.front(), records.back()}) {
            const std::string key = HadithKey(id, SplitRecord(id, record));
            // The reference joins the unpadded book number with the key's trimmed hadith-number
            // part. The padded "004" is kept, so the program must accept leading zeros.
            const std::string reference =
                std::to_string(book) + ":" + Trim(ExtractField(key, ':', 2)); // "93:004"
            std::string mailText;
            ASSERT_TRUE(FindHadith(module.Handle(), id, key, &mailText)) << key;
            const CliRun run = RunCli({"show", alias, reference});
            EXPECT_EQ(run.ExitCode, 0) << alias << " " << reference << ": " << run.Err;
            // Expected output: the core's mail text reduced to plain text, with tags removed, in
            // printed form, and one final newline.
            EXPECT_EQ(run.Out, Printed(WithoutTags(HadithPlainText(mailText))) + "\n")
                << alias << " " << reference;
        }
    }
    // The key as --json search gives it, and the separators the goto dialog takes.
    const CliRun key = RunCli({"show", "bukhari", "001 : 001"});
    for (const std::string reference : {"1,1", "1 1", " 1 : 001 "}) {
        const CliRun run = RunCli({"show", "bukhari", reference});
        EXPECT_EQ(run.ExitCode, 0) << reference << ": " << run.Err;
        EXPECT_EQ(run.Out, key.Out) << reference;
    }
}

TEST(CliTool, ShowOfWindows1252TextGivesUtf8AndJsonThatReadsBack) {
    TemporaryDirectory own;
    const std::string install = WriteExtrasInstall(own, ExtrasPages);
    LoadedModule module(install + "/Extras32.dll");
    std::string mailText;
    ASSERT_TRUE(FindHadith(module.Handle(), Extras, "001 : 001", &mailText));

    const CliRun run = RunCli({"--install", install, "show", "extras", "1:1"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // Windows-1252 quotes 0x93 and 0x94 come out as UTF-8 curly quotes, and 0xE9 as "\xC3\xA9".
    // The paragraph markup becomes blank lines. The backslash, straight quotes and tab pass
    // through unchanged.
    EXPECT_EQ(run.Out, "Book 1. Hadith Qudsi. Hadith 001.\n"
                       "Narrated By \xE2\x80\x9CUmar\xE2\x80\x9D bin \"Qais\" : \n\nCaf\xC3\xA9 "
                       "back\\slash\n\none\ttab peace\n");
    // That same text must equal the core's plain text in printed form, so the literal above and
    // the core agree.
    EXPECT_EQ(run.Out, Printed(HadithPlainText(mailText)) + "\n");

    const CliRun json = RunCli({"--install", install, "show", "extras", "1:1", "--json"});
    EXPECT_EQ(json.ExitCode, 0) << json.Err;
    // The JSON text member must read back as the show text without its final newline, despite its
    // quotes, backslash and tab.
    EXPECT_EQ(JsonMembers(json.Out, "text"), (std::vector<std::string>{Printed(HadithPlainText(mailText))}));
    EXPECT_EQ(JsonMembers(json.Out, "subject"),
              (std::vector<std::string>{Printed(ExtractField(mailText, '|', 1))}));
    // The key keeps its padded form even though the reference was typed "1:1".
    EXPECT_EQ(JsonMembers(json.Out, "key"), (std::vector<std::string>{"001 : 001"}));
    EXPECT_EQ(JsonMembers(json.Out, "collection"), (std::vector<std::string>{"Extras"}));
}

TEST(CliTool, ShowAndJsonSearchGivePlainTextWithEachListItemOnItsOwnLine) {
    TemporaryDirectory own;
    const std::string install = WriteExtrasInstall(own, ExtrasPages);
    const std::string title = "2. An Nawawi's Forty Hadith";
    ASSERT_EQ(BookTitle(Extras, 1), title);
    // From "He <B>came</B>.<ul><li>Our <i>far</i> day.</li><LI class=\"x\">Night.</LI></UL>End":
    // inline tags vanish and each item gets its own line. Tags are matched in either case and with
    // attributes, and a blank line comes before "End".
    const std::string text = "Narrated By Anas : He came.\nOur far day.\nNight.\n\nEnd";

    const CliRun show = RunCli({"--install", install, "show", "extras", "2:12"});
    EXPECT_EQ(show.ExitCode, 0) << show.Err;
    // The heading line puts the book's full title after "Book " and the three-digit hadith number
    // after it.
    EXPECT_EQ(show.Out, "Book " + title + ". Hadith 012.\n" + text + "\n");

    const CliRun json = RunCli({"--install", install, "search", "extras", "came", "--json"});
    EXPECT_EQ(json.ExitCode, 0) << json.Err;
    const std::vector<std::pair<std::string, std::string>> members{
        {"key", "002 : 012"}, {"collection", "Extras"}, {"book", "2"},
        {"hadith", "12"},     {"title", title},         {"text", text},
    };
    for (const auto& [member, value] : members)
        EXPECT_EQ(JsonMembers(json.Out, member), std::vector<std::string>{value}) << member;
    // The raw JSON must hold book as a number and hadith as a string, since a hadith number need
    // not be an integer (as "5.165" is in the next test).
    EXPECT_NE(json.Out.find(",\"book\":2,\"hadith\":\"12\","), std::string::npos) << json.Out;
}

// A demo hadith whose number is no integer: the result's text is what show prints below the reference line.
TEST(CliTool, JsonSearchResultOfADemoHadithNamesItsPlaceAndHoldsShowsText) {
    const CliRun json = RunCli({"search", "fiqh", "prayer", "--book", "75", "--json"});
    EXPECT_EQ(json.ExitCode, 0) << json.Err;
    const std::vector<std::pair<std::string, std::string>> members{
        {"key", "075 : 5.165"},
        {"collection", "Fiqh-us-Sunnah"},
        {"book", "75"},
        {"hadith", "5.165"},
        {"title", "75. Sacred Precincts Of Makkah And Madinah (Haram Makkah Wa Madinah)"},
    };
    for (const auto& [member, value] : members)
        EXPECT_EQ(JsonMembers(json.Out, member).front(), value) << member;
    const CliRun show = RunCli({"show", "fiqh", "75:5.165"});
    EXPECT_EQ(show.ExitCode, 0) << show.Err;
    // Everything show prints after its heading line equals the JSON text plus a newline.
    EXPECT_EQ(JsonMembers(json.Out, "text").front() + "\n", show.Out.substr(show.Out.find('\n') + 1));
}

// The lines are the search dialog's lines for the same text on the same store, then its count.
TEST(CliTool, SearchListsTheDialogsLinesThenTheCount) {
    // Arguments are what follows "search" on the command line. Text and Book are what the dialog
    // is given, with Book 0 where the arguments hold no --book. The cases cover --book before and
    // after the text, the "--book=" form, "--" before the text, and a case-folded collection name.
    struct Case {
        CollectionId Collection;
        std::vector<std::string> Arguments; // after "search"
        std::string Text;
        int Book;
    } cases[] = {
        {ShahiBukhari, {"bukhari", "people"}, "people", 0},
        {ShahiBukhari, {"Shahi Bukhari", "  PeOpLe\t"}, "PEOPLE", 0},
        {ShahiMuslim, {"muslim", "the wealth", "--book", "7"}, "the wealth", 7},
        {MaliksMuwatta, {"muwatta", "--book=61", "said"}, "said", 61},
        {AbuDawud, {"dawud", "narrated"}, "narrated", 0},
        {ShamaailTirmidhi, {"shamaail", "milk"}, "milk", 0},
        {FiqhUsSunnah, {"FIQH", "prayer"}, "prayer", 0},
        {Extras, {"extras", "--", "the"}, "the", 0},
        {Extras, {"extras", "font"}, "font", 0}, // the gray font is not in the store
    };
    for (const Case& c : cases) {
        const DialogSearch dialog =
            SearchAsTheDialog(LibraryFileOf(c.Collection), c.Collection, c.Text, c.Book);
        std::vector<std::string> arguments{"search"};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const CliRun run = RunCli(arguments);
        // Names the case in failure messages.
        const std::string label = c.Arguments[0] + " " + c.Text;
        // The output is compared before the exit code, so a search that finds nothing, such as
        // "font", still has to print the dialog's count line.
        EXPECT_EQ(run.Out, Lines(dialog.Lines) + dialog.Label + "\n") << label;
        // With no lines the program exits with 1, and its JSON form is not checked.
        if (dialog.Lines.empty()) {
            EXPECT_EQ(run.ExitCode, 1) << label;
            continue;
        }
        EXPECT_EQ(run.ExitCode, 0) << label << ": " << run.Err;
        EXPECT_EQ(run.Err, "") << label;

        // Placed right after "search" because anything after "--" would be taken as search text.
        arguments.insert(arguments.begin() + 1, "--json"); // before any "--"
        const CliRun json = RunCli(arguments);
        EXPECT_EQ(json.ExitCode, 0) << label;
        EXPECT_EQ(JsonMembers(json.Out, "line"), dialog.Lines) << label;
        EXPECT_EQ(JsonMembers(json.Out, "key"), dialog.Keys) << label;
    }
}

TEST(CliTool, SearchTakesUtf8TextInTheCollectionsCodePage) {
    TemporaryDirectory own;
    const std::string install = WriteExtrasInstall(own, ExtrasPages);
    const std::string library = install + "/Extras32.dll";
    // Each pair is what the user types in UTF-8 and the Windows-1252 text the dialog is given. The
    // opening curly quote becomes 0x93, "\xC3\xA9" becomes 0xE9, and the em dash becomes 0x97.
    // "hidden" is the word set in the gray font.
    for (const auto& [typed, text] :
         std::vector<std::pair<std::string, std::string>>{{"\xE2\x80\x9CUmar", "\x93Umar"},
                                                          {"CAF\xC3\xA9", "CAF\xE9"},
                                                          {"e \xE2\x80\x94 a", "e \x97 a"},
                                                          {"peace", "peace"},
                                                          {"hidden", "hidden"}}) {
        const DialogSearch dialog = SearchAsTheDialog(library, Extras, text, 0);
        // Each case must find something in the dialog, so that the comparison below never matches
        // two empty outputs.
        ASSERT_FALSE(dialog.Lines.empty()) << typed;
        const CliRun run = RunCli({"--install", install, "search", "extras", typed});
        EXPECT_EQ(run.ExitCode, 0) << typed << ": " << run.Err;
        // "CAF\xC3\xA9" matches "Caf\xE9" because the a..z letters fold while the converted 0xE9
        // is compared as it is.
        EXPECT_EQ(run.Out, Lines(dialog.Lines) + dialog.Label + "\n") << typed;
    }
    // Only a..z fold: "\xC3\x89" is no "\xC3\xA9".
    const CliRun capital = RunCli({"--install", install, "search", "extras", "Caf\xC3\x89"});
    // Nothing found gives exit code 1 and the count line alone on standard output.
    EXPECT_EQ(capital.ExitCode, 1);
    EXPECT_EQ(capital.Out, "Found : 0.\n");
}

TEST(CliTool, ExportWritesTheReadersExportFile) {
    for (const auto& [id, alias] : Aliases) {
        LoadedModule module(LibraryFileOf(id));
        // The page used is book 3 of each collection, or book 2 of Extras.
        const int book = id == Extras ? 2 : 3;
        LineList records;
        IndexPage indexLines;
        ASSERT_TRUE(LoadBookPage(module.Handle(), id, std::to_string(book), records));
        // The index page supplies the chapter titles that the export file writes. Its load result
        // is not checked here.
        LoadIndexPage(module.Handle(), id, book, indexLines);
        const std::string expected =
            ExportFileBytes(id, std::to_string(book), records, indexLines, "", Today());
        const CliRun run = RunCli({"export", alias, std::to_string(book)});
        EXPECT_EQ(run.ExitCode, 0) << alias << ": " << run.Err;
        EXPECT_EQ(run.Out, expected) << alias;
        // For these two collections the chapter titles must come from the index page, so the
        // placeholder "Unknown." must not appear.
        if (id == ShahiMuslim || id == MaliksMuwatta) {
            EXPECT_EQ(run.Out.find("Unknown."), std::string::npos)
                << alias << ": the chapter titles are there";
        }
    }
    TemporaryDirectory output;
    const std::string file = (output.Path() / "book 3.txt").string();
    // -o after the command and --output= before it must act alike. The file is removed before each
    // run so that the check sees a fresh write, and nothing reaches standard output.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"export", "muslim", "3", "-o", file}, {"--output=" + file, "export", "muslim", "3"}}) {
        std::filesystem::remove(file);
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "");
        // The file must hold exactly what the export prints to standard output.
        EXPECT_EQ(ReadWholeFile(file), RunCli({"export", "muslim", "3"}).Out);
    }
}

// -o replaces a regular file whole and writes anything else straight through, so that it stays what it is: a
// FIFO's reader gets the file, a device stays a device, a link stays a link.
TEST(CliTool, ExportOutputIsReplacedOnlyWhenItIsARegularFile) {
    // The export as printed to standard output is the standard for every case.
    const std::string expected = RunCli({"export", "extras", "2"}).Out;
    ASSERT_FALSE(expected.empty());
    TemporaryDirectory folder;
    const fs::path path = folder.Path() / "out";
    const fs::path elsewhere = folder.Path() / "elsewhere";
    // The device cases need mknod of a character device, which an unprivileged user is refused.
    const bool root = ::geteuid() == 0;
    const struct Case {
        std::string Name;
        // Makes path into the kind of entry the case tests, after path and elsewhere have both
        // been removed.
        std::function<void()> Make;
        fs::file_type Kind;  // of path afterwards, links followed
        bool Link;           // path is still a link
        bool FromFifo;       // the bytes go to a reader of the FIFO at elsewhere
        bool Written = true; // the bytes are in the file at path afterwards
    } cases[] = {
        {"absent", [] {}, fs::file_type::regular, false, false},
        {"regular file", [&] { folder.Write("out", "old and longer than the export file " + expected); },
         fs::file_type::regular, false, false},
        {"link to a regular file",
         [&] {
             // The link's target already holds "old"; after the run it must hold the export, and
             // path must still be a link.
             folder.Write("elsewhere", "old");
             fs::create_symlink(elsewhere, path);
         },
         fs::file_type::regular, true, false},
        {"link to nothing", [&] { fs::create_symlink(elsewhere, path); }, fs::file_type::regular, true,
         false},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, fs::file_type::fifo, false, true,
         false},
        {"link to a FIFO",
         [&] {
             ASSERT_EQ(::mkfifo(elsewhere.c_str(), 0600), 0);
             fs::create_symlink(elsewhere, path);
         },
         fs::file_type::fifo, true, true, false},
        {"null device (as root)",
         [&] { ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0); },
         fs::file_type::character, false, false, false},
        {"link to the null device (as root)",
         [&] {
             ASSERT_EQ(::mknod(elsewhere.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
             fs::create_symlink(elsewhere, path);
         },
         fs::file_type::character, true, false, false},
    };
    for (const Case& c : cases) {
        // Cases marked "(as root)" are skipped when the effective user is not root.
        if (c.Name.ends_with("(as root)") && !root)
            continue;
        // Both names are removed before each case, so that nothing left by the last case changes
        // this one. Removing an absent name is no error.
        fs::remove(path);
        fs::remove(elsewhere);
        c.Make();
        // The FIFO's reader is there before the program starts and reads until the program has ended, so a
        // program that never opens the FIFO cannot hang the test.
        const int fifo = c.FromFifo ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        // Runs the program on another thread, so that this thread can empty the FIFO while the
        // program writes; otherwise a writer stops once the pipe is full.
        auto running = std::async(std::launch::async, [&] {
            return RunCli({"export", "extras", "2", "-o", path.string()});
        });
        std::string received;
        // Whether the program has ended is taken before each draining pass. The pass after it ends
        // therefore still reads the bytes written last, and only then does the loop stop.
        for (bool ended = false; fifo >= 0 && !ended;) {
            ended = running.wait_for(std::chrono::milliseconds(20)) == std::future_status::ready;
            char buffer[65536];
            // Stops when read gives 0 or less: -1 while the pipe is empty but a writer is open, 0
            // once no writer is left.
            for (ssize_t n; (n = ::read(fifo, buffer, sizeof buffer)) > 0;)
                received.append(buffer, static_cast<std::size_t>(n));
        }
        if (fifo >= 0) {
            ::close(fifo);
            // EXPECT_TRUE on == keeps the whole export out of the failure message; only the byte
            // count is printed.
            EXPECT_TRUE(received == expected)
                << c.Name << ": the FIFO's reader got " << received.size() << " bytes";
        }
        const CliRun run = running.get();
        EXPECT_EQ(run.ExitCode, 0) << c.Name << ": " << run.Err;
        EXPECT_EQ(run.Out, "") << c.Name;
        // fs::status follows links, so a link to a FIFO must report fifo, while is_symlink below
        // checks path itself.
        EXPECT_EQ(fs::status(path).type(), c.Kind) << c.Name;
        EXPECT_EQ(fs::is_symlink(path), c.Link) << c.Name;
        if (c.Written) {
            EXPECT_TRUE(ReadWholeFile(path) == expected) << c.Name;
        }
        // The folder must hold path alone, or path and its target elsewhere when path is a link.
        // Any other entry, such as a leftover file beside the output, fails the case.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()),
                  c.Link ? 2 : 1)
            << c.Name << ": nothing is left beside it";
    }
    // "-" as the output sends the export to standard output.
    const CliRun toStandardOutput = RunCli({"export", "extras", "2", "-o", "-"});
    EXPECT_EQ(toStandardOutput.ExitCode, 0);
    EXPECT_EQ(toStandardOutput.Out, expected);
}

// A database's control characters reach neither the terminal nor a file raw: show, books, search and export
// write each as "\x" and its code, so a narrator cannot retitle the terminal; tab and line ends stay.
// A file that -o replaces keeps its mode, and one that the shell's ">" could not write (a read-only file of
// the user's own) is not replaced either.
TEST(CliTool, ExportOutputKeepsTheModeOfWhatItReplacesAndNeedsTheRightToWriteIt) {
    const std::string expected = RunCli({"export", "extras", "2"}).Out;
    TemporaryDirectory folder;
    const std::string file = folder.Write("out", "old");
    // Mode 0640 is set so that a write which made a new file with another mode would show.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const CliRun replaced = RunCli({"export", "extras", "2", "-o", file});
    EXPECT_EQ(replaced.ExitCode, 0) << replaced.Err;
    EXPECT_TRUE(ReadWholeFile(file) == expected);
    // Masked with perms::all so that only the permission bits are compared.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0640));
    if (::geteuid() == 0)
        return; // root may write any file
    const std::string readOnly = folder.Write("read-only", "old");
    // The user owns this file but has no write right, so -o must refuse with exit code 2 and a
    // message holding the system's error text, and leave "old" in place.
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const CliRun refused = RunCli({"export", "extras", "2", "-o", readOnly});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(refused.Err, "mirtovan-cli: cannot write " + readOnly + ": Permission denied\n");
    EXPECT_EQ(ReadWholeFile(readOnly), "old");
}

// As root, -o follows no link that another user made in a shared sticky folder (as /tmp is), as the kernel's
// rule of protected links holds for the shell's ">"; the folder owner's link is followed, and a file of the
// other user that root replaces stays theirs, with its mode.
TEST(CliTool, RootsExportOutputFollowsNoOtherUsersLinkInASharedFolder) {
    // The test needs a second user. Without one it is skipped with the reason ThrowAwayUser gives.
    const ThrowAwayUser other;
    if (!other.Made())
        GTEST_SKIP() << other.WhyNone();
    const std::string expected = RunCli({"export", "extras", "2"}).Out;
    TemporaryDirectory folder;
    const fs::path shared = folder.Path() / "shared";
    const fs::path rootOnly = folder.Path() / "root only";
    fs::create_directory(shared);
    fs::create_directory(rootOnly);
    // The shared folder is world-writable with the sticky bit, and the root-only folder is closed
    // to all others.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(rootOnly.c_str(), 0700), 0);
    const std::string secret = (rootOnly / "secret").string();
    folder.Write("root only/secret", "root's");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    // Makes a link in the shared folder and gives the link itself the owner with lchown, which
    // does not follow it. A group of -1 leaves the group unchanged.
    const auto linkOf = [&shared](const std::string& name, const fs::path& target, uid_t owner) {
        fs::create_symlink(target, shared / name);
        EXPECT_EQ(::lchown((shared / name).c_str(), owner, static_cast<gid_t>(-1)), 0);
        return (shared / name).string();
    };
    // The other user's link points at root's secret file, so following it would overwrite that
    // file.
    const std::string theirLink = linkOf("their link", secret, other.Uid());
    // Root's own link points at a file that does not exist yet; following it creates that file.
    const std::string rootsLink = linkOf("root's link", rootOnly / "export", 0);
    const std::string theirFile = folder.Write("shared/their file", "theirs");
    ASSERT_EQ(::chown(theirFile.c_str(), other.Uid(), other.Gid()), 0);
    ASSERT_EQ(::chmod(theirFile.c_str(), 0600), 0);

    // The refusal gives exit code 2 and a message that names the link and says why it was not
    // followed.
    const CliRun refused = RunCli({"export", "extras", "2", "-o", theirLink});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(refused.Err, "mirtovan-cli: cannot write " + theirLink + ": Permission denied (" + theirLink +
                               " is a link in a shared folder that neither you nor the folder's owner made; "
                               "it was not followed)\n");
    // The secret keeps its content, its owner root and its mode 0600, so it was neither written
    // nor replaced.
    EXPECT_EQ(ReadWholeFile(secret), "root's");
    struct stat status {};
    ASSERT_EQ(::stat(secret.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u);
    EXPECT_EQ(status.st_mode & 07777, 0600u);

    const CliRun followed = RunCli({"export", "extras", "2", "-o", rootsLink});
    EXPECT_EQ(followed.ExitCode, 0) << followed.Err;
    EXPECT_TRUE(ReadWholeFile(rootOnly / "export") == expected);

    // Root may replace the other user's own regular file in the shared folder, but the file must
    // keep that user as owner and group, and its mode.
    const CliRun replaced = RunCli({"export", "extras", "2", "-o", theirFile});
    EXPECT_EQ(replaced.ExitCode, 0) << replaced.Err;
    EXPECT_TRUE(ReadWholeFile(theirFile) == expected);
    ASSERT_EQ(::stat(theirFile.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, other.Uid());
    EXPECT_EQ(status.st_gid, other.Gid());
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST(CliTool, ControlCharactersOfADatabaseAreWrittenVisibly) {
    TemporaryDirectory own;
    // The book titles and the first record carry a bell, escape sequences, DEL, 0x81 and 0x01. The
    // other two pages are plain.
    const std::string install = WriteExtrasInstall(
        own, {
                 {"books", RT_HTML, "1. Bells\x07\r\n2. Clear\x1b[2J\r\n3. Third\r\n"},
                 {"ex1", RT_HTML, "001|N|001|\x1b]0;PWNED\x07|Ring\x7f\tthe bell\x81\x01\r\n"},
                 {"ex2", RT_HTML, "002|N|001|Zaid|Peace\r\n"},
                 {"ex3", RT_HTML, "003|N|001|Anas|Calm\r\n"},
             });
    TemporaryDirectory output;
    const std::string file = (output.Path() / "book 1.txt").string();
    // Shown lists substrings that the output must hold. The -o case has none and is compared with
    // the printed export instead.
    const struct {
        std::vector<std::string> Arguments;
        std::vector<std::string> Shown; // what the output holds
    } cases[] = {
        {{"show", "extras", "1:1"},
         {"Book 1. Bells\\x07. Hadith 001.\nNarrated By \\x1b]0;PWNED\\x07 : Ring\\x7f\tthe "
          "bell\\x81\\x01\n"}},
        {{"books", "extras"}, {"  1  1. Bells\\x07\n  2  2. Clear\\x1b[2J\n"}},
        {{"search", "extras", "bell"}, {"Bells\\x07", "Found : 1."}},
        {{"export", "extras", "1"}, {"\\x1b]0;PWNED\\x07", "Ring\\x7f\tthe bell\\x81\\x01\r\n"}},
        {{"export", "extras", "1", "-o", file}, {}},
    };
    for (const auto& c : cases) {
        // Prepends --install with the folder made above to each case's arguments.
        const CliRun run = RunCli([&] {
            std::vector<std::string> arguments{"--install", install};
            arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
            return arguments;
        }());
        // For the -o case the bytes checked are those in the file; for the others, standard
        // output.
        const std::string written = c.Arguments.back() == file ? ReadWholeFile(file) : run.Out;
        const std::string name = c.Arguments.front() + " " + c.Arguments.back();
        EXPECT_EQ(run.ExitCode, 0) << name << ": " << run.Err;
        // None of the raw control bytes may remain.
        EXPECT_EQ(written.find_first_of("\x01\x07\x1b\x7f"), std::string::npos) << name << ": " << written;
        // 0x81 must not become the UTF-8 control "\xC2\x81"; it has to appear as "\x81" spelled
        // out.
        EXPECT_EQ(written.find("\xC2\x81"), std::string::npos) << name;
        for (const std::string& shown : c.Shown)
            EXPECT_NE(written.find(shown), std::string::npos)
                << name << ": no " << shown << " in " << written;
        // The escaped file must equal the escaped export that goes to standard output.
        if (c.Arguments.back() == file) {
            EXPECT_EQ(written, RunCli({"--install", install, "export", "extras", "1"}).Out);
        }
    }
}

TEST(CliTool, HelpAndVersion) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"search", "--help"}, {"nonsense", "-h"}}) {
        // Run with a settings folder that does not exist, so help needs no install. Help wins even
        // after an unknown command.
        const CliRun run = RunCli(arguments, "/nonexistent");
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_TRUE(run.Out.starts_with("Usage: mirtovan-cli [options] COMMAND")) << run.Out;
        EXPECT_EQ(run.Err, "");
    }
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--version"}, {"-v"}}) {
        const CliRun run = RunCli(arguments, "/nonexistent");
        EXPECT_EQ(run.ExitCode, 0);
        // The version line needs no install either.
        EXPECT_EQ(run.Out, "mirtovan-cli 1.0\n");
    }
}

// Every refusal: its exit code and one line on standard error that says what is wrong.
TEST(CliTool, RefusalsExitWithTheirCodeAndOneLine) {
    TemporaryDirectory empty;
    TemporaryDirectory damagedSettings;
    // A settings file whose section header is never closed.
    damagedSettings.Write("HKEY_LOCAL_MACHINE.ini", "[Software\nPath=\n");
    TemporaryDirectory damagedInstall;
    // A file with the library name whose content is no library.
    damagedInstall.Write("Bukhari32.dll", "MZ not a library");
    TemporaryDirectory pageMissing;
    // Holds the first two pages but not ex3, so anything that reads book 3, or searches all books,
    // fails to load a page.
    WriteExtrasInstall(pageMissing, {ExtrasPages[0], ExtrasPages[1]});
    // A path inside the empty folder that is never made.
    const std::string noFolder = (empty.Path() / "gone").string();

    // Registry is the settings folder given to RunCli, the demo settings unless a case names
    // another. Out is the expected standard output, empty except where a search that finds nothing
    // still prints its count line.
    struct Case {
        std::vector<std::string> Arguments;
        int ExitCode;
        std::string Message; // the line holds it
        std::string Registry = DemoRegistry;
        std::string Out = "";
    } cases[] = {
        // usage
        {{}, 2, "missing COMMAND (see mirtovan-cli --help)"},
        {{"list"}, 2, "unknown command 'list'"},
        {{"collections", "--jsn"}, 2, "Unknown option 'jsn' (see mirtovan-cli --help)"},
        {{"collections", "--install"}, 2, "Missing value after '--install'"},
        {{"books"}, 2, "missing COLLECTION"},
        {{"show", "bukhari"}, 2, "missing BOOK:NUMBER"},
        {{"search", "bukhari", "the", "people"}, 2, "unexpected argument 'people'"},
        {{"books", "tirmidhi"},
         2,
         "unknown collection 'tirmidhi' (one of bukhari, muslim, muwatta, dawud, shamaail, fiqh, extras"},
        {{"show", "bukhari", "1:1", "--book", "2"}, 2, "--book is an option of search"},
        {{"books", "bukhari", "-o", "x"}, 2, "--output is an option of export"},
        {{"export", "bukhari", "1", "--json"}, 2, "--json is no option of export"},
        // a bad reference
        {{"show", "bukhari", "94:1"},
         2,
         "'94:1' is no reference of Shahi Bukhari: give BOOK:NUMBER, BOOK from 1 to 93"},
        {{"show", "bukhari", "0:1"}, 2, "is no reference"},
        {{"show", "bukhari", "one:1"}, 2, "is no reference"},
        {{"show", "bukhari", "12"}, 2, "is no reference"},
        {{"show", "bukhari", "12:"}, 2, "is no reference"},
        {{"show", "bukhari", "1:\xFF"}, 2, "holds a character that the collections cannot hold"},
        // a search text the dialog refuses, a book that is not there
        {{"search", "bukhari", " ab "}, 2, "the search text must be at least 3 characters long"},
        {{"search", "bukhari", "a<b>c"}, 2, "the search text cannot hold any of"},
        {{"search", "bukhari", "peace", "--book", "94"},
         2,
         "--book '94' is no book of Shahi Bukhari (1 to 93)"},
        {{"search", "bukhari", "peace", "--book", "0"}, 2, "is no book of Shahi Bukhari"},
        {{"export", "extras", "4"}, 2, "the book '4' is no book of Extras (1 to 3)"},
        // the install
        {{"collections"},
         2,
         "no install folder is recorded: run mirtovan-install INSTALL_DIR, or give --install DIR",
         empty.Path().string()},
        {{"books", "muslim"}, 2, "The registry file", damagedSettings.Path().string()},
        {{"--install", noFolder, "collections"}, 2, "the install folder " + noFolder + " is not a folder"},
        {{"--install", empty.Path().string(), "collections"}, 1, "no collection is installed in"},
        {{"--install", empty.Path().string(), "books", "muslim"},
         2,
         "Shahi Muslim is not installed: there is no"},
        {{"--install", damagedInstall.Path().string(), "show", "bukhari", "1:1"}, 2, "as a plug-in database"},
        {{"--install", pageMissing.Path().string(), "search", "extras", "peace"},
         2,
         "Unable to load selected page. Please re-select the item again."},
        {{"--install", pageMissing.Path().string(), "export", "extras", "3"},
         2,
         "Unable to load selected page. Please re-select the item again."},
        {{"--install", pageMissing.Path().string(), "show", "extras", "3:1"},
         2,
         "Unable to load selected page. Please re-select the item again."},
        // nothing found
        {{"show", "bukhari", "1:9999"}, 1, "Shahi Bukhari holds no hadith 001 : 9999"},
        {{"search", "muslim", "zqxjv"},
         1,
         "nothing found for 'zqxjv' in Shahi Muslim",
         DemoRegistry,
         "Found : 0.\n"},
    };
    // Builds a label of the arguments for failure messages.
    for (const Case& c : cases) {
        std::string label;
        for (const std::string& argument : c.Arguments)
            label += argument + " ";
        const CliRun run = RunCli(c.Arguments, c.Registry);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << label << run.Err;
        EXPECT_EQ(run.Out, c.Out) << label;
        // Each refusal's standard error starts with the program's name.
        EXPECT_TRUE(run.Err.starts_with("mirtovan-cli: ")) << label << run.Err;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << label << run.Err;
        // The only newline is the final character, so the message is exactly one line.
        EXPECT_TRUE(run.Err.ends_with("\n") && run.Err.find('\n') == run.Err.size() - 1) << label << run.Err;
    }
}
