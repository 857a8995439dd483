// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PageLoader.h"

#include "platform/ResourceDllWriter.h"
#include "support/MessageRecorder.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

using namespace mirtovan;
using namespace mirtovan::testing;

namespace {

// These are the exact messages the loaders report; the tests compare them verbatim.
const std::string BookFailure = "Unable to load selected page. Please re-select the item again.";
const std::string InformationFailure = "Unable to get information. You may need to re-start the application.";
const std::string IndexFailure = "Unable to load hadith index page.";

// The resource prefix comes from the catalogue, so FindCollection must return a row for every
// collection passed here.
std::string Prefix(CollectionId collection) {
    return std::string(FindCollection(collection)->ResourcePrefix);
}

// LoadIndexPage as a loader into a line list, an index page that held a line before.
std::function<bool(LineList&)> IndexLoader(ModuleHandle module, CollectionId collection, int book) {
    // The index starts with one line so that a failed load can be seen to empty it.
    return [=](LineList& lines) {
        IndexPage index(LineList{"previous"});
        const bool loaded = LoadIndexPage(module, collection, book, index);
        lines = index.Lines();
        return loaded;
    };
}

// A plug-in database on disk, written by our own writer, holding a few pages of several collections.
class PageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each entry is a name, a type and the bytes. Book pages are the prefix plus the book
        // number, the information page is the prefix plus "0", "index1" is the index for Muslim
        // book 1 and "index" is the single index page.
        const std::string dll = BuildResourceDll({
            {Prefix(ShahiBukhari) + "1", RT_HTML, "01|001|001|A|First\r\n01|001|002|B|Second|with bar\r\n"},
            {Prefix(ShahiBukhari) + "0", RT_HTML, "<p>About</p>"},
            {Prefix(ShahiMuslim) + "1", RT_HTML, "001|01|0001|Text"},
            {"index1", RT_HTML, "Chapter one\r\nChapter two\r\n"},
            {"index", RT_HTML, "Section one\nSection two"},
        });
        // A module of 0 means the file could not be loaded, and every test here needs the
        // database.
        module = LoadResourceModule(dir.Write("Test32.dll", dll));
        ASSERT_NE(module, 0u);
    }
    void TearDown() override { FreeResourceModule(module); }

    TemporaryDirectory dir;
    ModuleHandle module = 0;
    MessageRecorder messages;
};

// Each successful load replaces the previous lines. CRLF and LF endings split the same way, and
// Muwatta and Abu Dawud read the one "index" page whatever book number they are given.
TEST_F(PageLoaderTest, LoadsPagesIntoLineLists) {
    LineList lines{"previous"};
    EXPECT_TRUE(LoadBookPage(module, ShahiBukhari, "1", lines));
    EXPECT_EQ(lines, (LineList{"01|001|001|A|First", "01|001|002|B|Second|with bar"}));
    EXPECT_TRUE(LoadInformationPage(module, ShahiBukhari, lines));
    EXPECT_EQ(lines, LineList{"<p>About</p>"});
    IndexPage index(LineList{"previous"});
    EXPECT_TRUE(LoadIndexPage(module, ShahiMuslim, 1, index));
    EXPECT_EQ(index.Lines(), (LineList{"Chapter one", "Chapter two"}));
    for (const CollectionId oneIndex : {MaliksMuwatta, AbuDawud}) {
        EXPECT_TRUE(LoadIndexPage(module, oneIndex, -1, index));
        EXPECT_EQ(index.Lines(), (LineList{"Section one", "Section two"}));
    }
    // A successful load reports no message.
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(PageLoaderTest, MissingPagesShowTheLoadersMessageAndLeaveTheListEmpty) {
    // The book count plus one names a page the database does not hold.
    const std::string beyondLastBook = std::to_string(FindCollection(ShahiBukhari)->BookCount + 1);
    struct Case {
        const char* what;
        std::function<bool(LineList&)> load;
        std::string message;
    } cases[] = {
        {"book beyond the last",
         [&](LineList& l) { return LoadBookPage(module, ShahiBukhari, beyondLastBook, l); }, BookFailure},
        {"book number not used as a number",
         [&](LineList& l) { return LoadBookPage(module, ShahiBukhari, "01", l); }, BookFailure},
        {"information page absent", [&](LineList& l) { return LoadInformationPage(module, ShahiMuslim, l); },
         InformationFailure},
        {"index of a book without one", IndexLoader(module, ShahiMuslim, 2), IndexFailure},
    };
    // Each failure must return false, leave the list empty and record exactly one error message
    // with the loader's text.
    for (const auto& c : cases) {
        LineList lines{"previous"};
        EXPECT_FALSE(c.load(lines)) << c.what;
        EXPECT_TRUE(lines.empty()) << c.what;
        EXPECT_EQ(messages.Take(), (std::vector<MessageRecorder::Message>{{MessageIcon::Error, c.message}}))
            << c.what;
    }
}

// With no module, no collection, an id out of range or a collection that has no index pages, a
// load returns false and empties the list but shows nothing.
TEST_F(PageLoaderTest, NoDatabaseOrNoSuchPageKindFailsSilently) {
    struct Case {
        const char* what;
        std::function<bool(LineList&)> load;
    } cases[] = {
        {"book, no database", [](LineList& l) { return LoadBookPage(0, ShahiBukhari, "1", l); }},
        {"information, no database", [](LineList& l) { return LoadInformationPage(0, ShahiBukhari, l); }},
        {"index, no database", IndexLoader(0, ShahiMuslim, 1)},
        {"book, no collection", [&](LineList& l) { return LoadBookPage(module, NoCollectionId, "1", l); }},
        {"information, no collection",
         [&](LineList& l) { return LoadInformationPage(module, NoCollectionId, l); }},
        {"book, collection out of range", [&](LineList& l) { return LoadBookPage(module, 8, "1", l); }},
        {"index, collection without index pages", IndexLoader(module, ShahiBukhari, 1)},
        {"index, no collection", IndexLoader(module, NoCollectionId, 1)},
    };
    for (const auto& c : cases) {
        LineList lines{"previous"};
        EXPECT_FALSE(c.load(lines)) << c.what;
        EXPECT_TRUE(lines.empty()) << c.what;
        EXPECT_TRUE(messages.Take().empty()) << c.what;
    }
}

// Copying a database over the open one rewrites the same file: it is first cut short, then filled again.
TEST(PageLoaderFileChanges, ADatabaseShortenedInPlaceGivesTheLoadersMessageNotASignal) {
    std::vector<ResourceEntry> books;
    // Three books of about 20000 bytes each, so only the first can lie inside a 30000-byte cut.
    for (int book = 1; book <= 3; ++book)
        books.push_back({Prefix(ShahiBukhari) + std::to_string(book), RT_HTML,
                         std::string(20000, static_cast<char>('a' + book)) + "|" + std::to_string(book)});
    const std::string dll = BuildResourceDll(books);
    TemporaryDirectory dir;
    const std::string file = dir.Write("Bukhari32.dll", dll);
    MessageRecorder messages;
    // Cut after the resource directory, inside the headers, and to nothing.
    for (const off_t length : {off_t{30000}, off_t{300}, off_t{0}}) {
        // The previous round left the file cut, so it is first restored to full length and then
        // rewritten before being loaded again.
        std::filesystem::resize_file(file, dll.size());
        dir.Write("Bukhari32.dll", dll);
        const ModuleHandle module = LoadResourceModule(file);
        ASSERT_NE(module, 0u);
        LineList lines;
        ASSERT_TRUE(LoadBookPage(module, ShahiBukhari, "1", lines));
        EXPECT_EQ(lines, LineList{books[0].Bytes});

        // The file is cut through a separate descriptor, so the open module now sees a shorter
        // file on disk.
        const int descriptor = ::open(file.c_str(), O_WRONLY);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(::ftruncate(descriptor, length), 0);
        ::close(descriptor);
        // Book 3 lies past every cut, so its load must fail with the book message instead of
        // ending the process.
        EXPECT_FALSE(LoadBookPage(module, ShahiBukhari, "3", lines)) << length;
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(messages.Take(), (std::vector<MessageRecorder::Message>{{MessageIcon::Error, BookFailure}}))
            << length;
        // The first book still lies wholly inside the longest cut.
        EXPECT_EQ(LoadBookPage(module, ShahiBukhari, "1", lines), length == 30000) << length;
        EXPECT_EQ(messages.Take().size(), length == 30000 ? 0u : 1u) << length;

        // Filled again with another database, its pages load from the new bytes or fail the same way.
        dir.Write("Bukhari32.dll", BuildResourceDll({{Prefix(ShahiBukhari) + "2", RT_HTML, "replaced"}}));
        // After the file is refilled with a different database, either outcome is accepted, but a
        // failure must bring exactly one message.
        if (LoadBookPage(module, ShahiBukhari, "2", lines))
            EXPECT_TRUE(messages.Take().empty());
        else
            EXPECT_EQ(messages.Take().size(), 1u);
        FreeResourceModule(module);
    }
}

} // namespace
