// SPDX-License-Identifier: GPL-3.0-or-later
// mirtovan-cli search by each collection's rule, with several words and across every collection, on an
// install of an imported collection (the import tests' fixture, imported by mirtovan-import: Arabic with full
// marks, names with theirs, "&" and "<") beside original demo databases.

#include "CliRun.h"
#include "data/BookList.h"
#include "data/LineList.h"
#include "data/PageLoader.h"
#include "data/StoredText.h"
#include "data/TextRoutines.h"
#include "platform/ResourceDllWriter.h"
#include "platform/ResourceModule.h"
#include "search/ResultTexts.h"
#include "search/SearchStore.h"
#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace mirtovan;
using namespace mirtovan::testing;
namespace fs = std::filesystem;

namespace {

const std::string Fixtures = MIRTOVAN_IMPORT_FIXTURES;

// The lines of a search of the whole store that the reader's dialog builds, by the collection's rule: what
// the page-by-page search must print.
std::vector<std::string> StoreSearchLines(const std::string& libraryFile, CollectionId collection,
                                          const SearchQuery& query) {
    const LoadedModule module(libraryFile);
    const BookList books = BookList::ForDatabase(module.Handle(), collection);
    SearchStore store;
    store.SetRule(MatchingRuleOf(books));
    for (int page = 1; page <= books.Count(); ++page) {
        LineList lines;
        EXPECT_TRUE(LoadBookPage(module.Handle(), collection, std::to_string(page), lines));
        for (std::string& line : lines) {
            const std::string record = SearchRecordOf(collection, std::move(line));
            store.Append(record, SearchBookNumberOf(collection, record));
        }
    }
    SearchResults results;
    store.Find(query, 0, results);
    std::vector<std::string> printed;
    for (const std::size_t position : results)
        printed.push_back(StoredTextToUtf8(ResultLine(books, store.Record(position)), books.TextForm()));
    return printed;
}

class CliSearch : public ::testing::Test {
protected:
    // The install: Shahi Bukhari imported from the fixture, and the demo's Shahi Muslim and Extras.
    static void SetUpTestSuite() {
        Home = std::make_unique<TemporaryDirectory>();
        const std::string registry = (Home->Path() / "registry").string();
        fs::create_directory(registry);
        const CommandResult recorded = RunCommand(std::string(MIRTOVAN_INSTALL_PATH) + " --registry-dir " +
                                                  ShellQuoted(registry) + " " + ShellQuoted(DemoInstall));
        ASSERT_EQ(recorded.ExitCode, 0) << recorded.Output;
        const CommandResult imported =
            RunCommand("MIRTOVAN_REGISTRY_DIR=" + ShellQuoted(registry) + " " + MIRTOVAN_IMPORT_PATH + " " +
                       ShellQuoted(Fixtures + "/bukhari.json") + " " + ShellQuoted(Install()));
        ASSERT_EQ(imported.ExitCode, 0) << imported.Output;
        for (const char* file : {"Muslim32.dll", "Extras32.dll"})
            fs::copy_file(DemoInstall + "/" + file, Install() + "/" + file);
    }
    static void TearDownTestSuite() { Home.reset(); }

    static std::string Install() { return (Home->Path() / "install").string(); }

    // search with the arguments on the install.
    static CliRun Search(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--install", Install(), "search"});
        return RunCli(arguments);
    }

    static std::unique_ptr<TemporaryDirectory> Home;
};

std::unique_ptr<TemporaryDirectory> CliSearch::Home;

} // namespace

// Typed as a reader types: without marks or with them, in any case, Arabic without its vowels and with the
// plain forms of its letters; the page's "&amp;" is "&".
TEST_F(CliSearch, AnImportedCollectionIsFoundAsItsPagesShowIt) {
    const std::string belief9 = "Book 2. Belief. Hadith 009.";
    const std::string belief10 = "Book 2. Belief. Hadith 010.";
    const std::string revelation1 = "Book 1. Revelation. Hadith 001.";
    const std::string revelation2 = "Book 1. Revelation. Hadith 002.";
    const std::string knowledge59 = "Book 3. Knowledge & Wisdo.... Hadith 059.";
    const struct {
        std::vector<std::string> Arguments; // after the collection
        std::vector<std::string> Lines;
    } cases[] = {
        {{"abu hurayra"}, {belief9}},
        {{"ABU HURAYRA"}, {belief9}},
        {{"Ab\xC5\xAB Hurayra"}, {belief9}},
        {{"umar bin al-khattab"}, {revelation1}},
        {{"ibn abbas"}, {knowledge59}},
        {{"khutba & prayer"}, {revelation2}},
        {{"knowledge & wisdom"}, {}}, // a book's title is not its hadiths' text
        // حدثنا ابو بكر, the page's حَدَّثَنَا أَبُو بَكْرٍ without its marks and its alef's hamza
        {{"\xD8\xAD\xD8\xAF\xD8\xAB\xD9\x86\xD8\xA7 \xD8\xA7\xD8\xA8\xD9\x88 \xD8\xA8\xD9\x83\xD8\xB1"},
         {belief10}},
        {{"\xD8\xAD\xD9\x8E\xD8\xAF\xD9\x8E\xD9\x91\xD8\xAB\xD9\x8E\xD9\x86\xD9\x8E\xD8\xA7 \xD8\xA3\xD9\x8E"
          "\xD8\xA8\xD9\x8F\xD9\x88 \xD8\xA8\xD9\x8E\xD9\x83\xD9\x92\xD8\xB1\xD9\x8D"},
         {belief10}},
        {{"abu bakr"}, {}}, // the Arabic name is no Latin text
        {{"prayer khutba"}, {}},
        {{"--words", "prayer khutba"}, {revelation2}},
        // الصلاة الخطبة: the Arabic's two words the other way round
        {{"--words",
          "\xD8\xA7\xD9\x84\xD8\xB5\xD9\x84\xD8\xA7\xD8\xA9 \xD8\xA7\xD9\x84\xD8\xAE\xD8\xB7\xD8\xA8"
          "\xD8\xA9"},
         {revelation2}},
        {{"--words", "aims deeds heard"}, {revelation1}},
        {{"--words", "aims deeds light"}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"bukhari"};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const CliRun run = Search(arguments);
        const std::string label = c.Arguments.back();
        EXPECT_EQ(run.Out, Lines(c.Lines) + "Found : " + std::to_string(c.Lines.size()) + ".\n") << label;
        EXPECT_EQ(run.ExitCode, c.Lines.empty() ? 1 : 0) << label << ": " << run.Err;
        if (c.Lines.empty()) {
            EXPECT_EQ(run.Err, "mirtovan-cli: nothing found for '" + label + "' in Shahi Bukhari\n");
        } else {
            EXPECT_EQ(run.Err, "") << label;
        }
    }
}

// The page-by-page search prints the lines of a search of the whole store, one text and its words, by the
// reader's rule and by the original one.
TEST_F(CliSearch, WordsInAnyOrderFindWhatTheStoreFindsByEitherRule) {
    const struct {
        std::string Alias;
        CollectionId Collection;
        std::string Text;
    } cases[] = {
        {"bukhari", ShahiBukhari, "the prophet"},
        {"bukhari", ShahiBukhari, "said prophet"},
        {"bukhari", ShahiBukhari, "\xD9\x82\xD8\xA7\xD9\x84 \xD8\xA7\xD9\x84\xD9\x84\xD9\x87"}, // قال الله
        {"muslim", ShahiMuslim, "the people"},
        {"muslim", ShahiMuslim, "people the"},
        {"muslim", ShahiMuslim, "bread water narrated"},
    };
    for (const auto& c : cases) {
        const std::string library = Install() + "/" + std::string(FindCollection(c.Collection)->LibraryFile);
        for (const QueryWords words : {QueryWords::WholeText, QueryWords::AllWords}) {
            const std::vector<std::string> expected =
                StoreSearchLines(library, c.Collection, SearchQuery(c.Text, words));
            std::vector<std::string> arguments{c.Alias, c.Text};
            if (words == QueryWords::AllWords)
                arguments.push_back("--words");
            const CliRun run = Search(arguments);
            const std::string label =
                c.Alias + " " + c.Text + (words == QueryWords::AllWords ? " --words" : "");
            EXPECT_EQ(run.Out, Lines(expected) + "Found : " + std::to_string(expected.size()) + ".\n")
                << label;
            EXPECT_EQ(run.ExitCode, expected.empty() ? 1 : 0) << label;
        }
    }
    // Several words find more than the words together, which they also find.
    const CliRun together = Search({"muslim", "the people"});
    const CliRun apart = Search({"muslim", "people the", "--words"});
    EXPECT_GT(apart.Out.size(), together.Out.size());
}

// --all: each installed collection in catalogue order, by its own rule, each line after the collection's
// name, then the total; JSON objects name their collection.
TEST_F(CliSearch, AllSearchesEveryInstalledCollectionByItsOwnRule) {
    const std::vector<std::pair<std::string, std::string>> installed{
        {"bukhari", "Shahi Bukhari"}, {"muslim", "Shahi Muslim"}, {"extras", "Extras"}};
    for (const std::vector<std::string>& text :
         std::vector<std::vector<std::string>>{{"said"}, {"--words", "prophet said"}, {"Ab\xC5\xAB"}}) {
        std::string expected;
        std::vector<std::string> collections;
        std::size_t total = 0;
        for (const auto& [alias, name] : installed) {
            std::vector<std::string> arguments{alias};
            arguments.insert(arguments.end(), text.begin(), text.end());
            const CliRun one = Search(arguments);
            const std::string lines = one.Out.substr(0, one.Out.rfind("Found : "));
            for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos;
                 start = end + 1) {
                expected += name + ": " + lines.substr(start, end + 1 - start);
                collections.push_back(name);
                ++total;
            }
        }
        ASSERT_GT(total, 0u) << text.back();
        std::vector<std::string> arguments{"--all"};
        arguments.insert(arguments.end(), text.begin(), text.end());
        const CliRun all = Search(arguments);
        EXPECT_EQ(all.ExitCode, 0) << text.back() << ": " << all.Err;
        EXPECT_EQ(all.Err, "") << text.back() << ": no progress where standard error is no terminal";
        EXPECT_EQ(all.Out, expected + "Found : " + std::to_string(total) + ".\n") << text.back();

        arguments.push_back("--json");
        const CliRun json = Search(arguments);
        EXPECT_EQ(JsonMembers(json.Out, "collection"), collections) << text.back();
    }
}

// On a terminal, standard error names each collection as it is read, on one line written over, wiped before
// the results and the messages; what is found is the same.
TEST_F(CliSearch, AllShowsTheCollectionItReadsOnATerminalOnly) {
    TemporaryDirectory streams;
    const std::string out = (streams.Path() / "out").string();
    const std::string script =
        "import os, pty, subprocess, sys\n"
        "parent, child = pty.openpty()\n"
        "with open(sys.argv[1], 'wb') as out:\n"
        "    code = subprocess.run(sys.argv[3:], stdout=out, stderr=child).returncode\n"
        "os.close(child)\n"
        "err = b''\n"
        "while True:\n"
        "    try:\n"
        "        data = os.read(parent, 65536)\n"
        "    except OSError:\n"
        "        break\n"
        "    if not data:\n"
        "        break\n"
        "    err += data\n"
        "open(sys.argv[2], 'wb').write(err)\n"
        "sys.exit(code)\n";
    const std::string err = (streams.Path() / "err").string();
    for (const std::string text : {"said", "zqxjv"}) {
        const CommandResult run =
            RunCommand("python3 -c " + ShellQuoted(script) + " " + ShellQuoted(out) + " " + ShellQuoted(err) +
                       " " + ShellQuoted(MIRTOVAN_CLI_PATH) + " --install " + ShellQuoted(Install()) +
                       " search --all " + text);
        const CliRun plain = Search({"--all", text});
        EXPECT_EQ(run.ExitCode, plain.ExitCode) << text << run.Output;
        EXPECT_EQ(ReadWholeFile(out), plain.Out) << text;
        const std::string shown = ReadWholeFile(err);
        for (const std::string progress :
             {"\rSearching Shahi Bukhari (1 of 3)...", "\rSearching Shahi Muslim (2 of 3)",
              "\rSearching Extras (3 of 3)..."})
            EXPECT_NE(shown.find(progress), std::string::npos) << text << ": " << shown;
        // Wiped before the message, whose line feed the terminal makes CR LF.
        const std::string message = ReplaceAllNoCase(plain.Err, "\n", "\r\n");
        ASSERT_TRUE(shown.ends_with(message)) << text << ": " << shown;
        const std::string wiped = shown.substr(0, shown.size() - message.size());
        EXPECT_EQ(wiped.find_first_not_of(" \r", wiped.rfind("...") + 3), std::string::npos)
            << text << ": " << shown;
    }
}

// Every refusal and every search that cannot find: its exit code, its one line on standard error, and what
// was printed before it; the length rule counts characters.
TEST_F(CliSearch, RefusalsAndWhatCannotBeFound) {
    TemporaryDirectory damaged;
    fs::copy_file(Install() + "/Bukhari32.dll", damaged.Path() / "Bukhari32.dll");
    damaged.Write("Muslim32.dll", "MZ not a library");
    damaged.Write("Extras32.dll", BuildResourceDll({{"ex1", RT_HTML, "001|N|001|Zaid|He said\r\n"},
                                                    {"ex2", RT_HTML, "002|N|001|Anas|Peace\r\n"}}));
    TemporaryDirectory empty;
    struct Case {
        std::vector<std::string> Arguments; // after "search"
        int ExitCode;
        std::string Message; // the whole of standard error, after the program's name
        std::string Out = "";
        std::string Folder = ""; // the install, when not the test's
    } cases[] = {
        {{"bukhari", "\xE1\xB8\xA5\xC4\x81"},
         2,
         "the search text must be at least 3 characters long (see mirtovan-cli --help)"},
        {{"bukhari", "a<b>c"},
         2,
         "the search text cannot hold any of \" * , < > [ ] { | } (see mirtovan-cli --help)"},
        {{"--all"}, 2, "missing TEXT (see mirtovan-cli --help)"},
        {{"--all", "bukhari", "said"}, 2, "unexpected argument 'said' (see mirtovan-cli --help)"},
        {{"--all", "said", "--book", "1"},
         2,
         "--book cannot go with --all: the books of one collection are not those of another (see "
         "mirtovan-cli --help)"},
        // three characters of two bytes each
        {{"bukhari", "\xD9\x82\xD8\xA7\xD9\x84"},
         0,
         "",
         "Book 1. Revelation. Hadith 001.\nBook 1. Revelation. Hadith 002.\nBook 2. Belief. Hadith "
         "010.\nFound : 3.\n"},
        {{"muslim", "Ab\xC5\xAB Bakr"},
         1,
         "nothing found for 'Ab\xC5\xAB Bakr' in Shahi Muslim: the original collections' texts cannot hold "
         "'\xC5\xAB'",
         "Found : 0.\n"},
        {{"bukhari", "\xCA\xBF\xCA\xBF\xCA\xBF"},
         1,
         "nothing found for '\xCA\xBF\xCA\xBF\xCA\xBF' in Shahi Bukhari: an imported collection is searched "
         "without marks and signs, and the text holds nothing else",
         "Found : 0.\n"},
        {{"--all", "zqxjv"}, 1, "nothing found for 'zqxjv' in the installed collections", "Found : 0.\n"},
        {{"--all", "\xD8\xB2\xD9\x83\xD8\xA7\xD8\xA9"},
         1,
         "nothing found for '\xD8\xB2\xD9\x83\xD8\xA7\xD8\xA9' in the installed collections (the original "
         "collections' texts cannot hold '\xD8\xB2')",
         "Found : 0.\n"},
        {{"--all", "said"},
         1,
         "no collection is installed in " + empty.Path().string() + "/",
         "",
         empty.Path().string()},
        {{"--all", "hurayra"},
         2,
         "Shahi Muslim: cannot read " + (damaged.Path() / "Muslim32.dll").string() +
             " as a plug-in database\nmirtovan-cli: Extras: Unable to load selected page. Please re-select "
             "the "
             "item again.\nmirtovan-cli: 2 of 3 collections could not be searched",
         "Shahi Bukhari: Book 2. Belief. Hadith 009.\nFound : 1.\n",
         damaged.Path().string()},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.Arguments;
        arguments.insert(arguments.begin(), {"--install", c.Folder.empty() ? Install() : c.Folder, "search"});
        const CliRun run = RunCli(arguments);
        const std::string label = c.Arguments.front() + " " + c.Arguments.back();
        EXPECT_EQ(run.ExitCode, c.ExitCode) << label << ": " << run.Err;
        EXPECT_EQ(run.Out, c.Out) << label;
        EXPECT_EQ(run.Err, c.Message.empty() ? "" : "mirtovan-cli: " + c.Message + "\n") << label;
    }
    // The options of search belong to it alone.
    for (const auto& [arguments, option] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"books", "bukhari", "--words"}, "--words"}, {{"show", "bukhari", "1:1", "--all"}, "--all"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err, "mirtovan-cli: " + option + " is an option of search, not of " +
                               arguments.front() + " (see mirtovan-cli --help)\n");
    }
}
