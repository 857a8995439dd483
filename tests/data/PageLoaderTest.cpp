#include "data/PageLoader.h"

#include "platform/ResourceDllWriter.h"
#include "support/MessageRecorder.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mirtovan;
using namespace mirtovan::testing;

namespace {

const std::string BookFailure = "Unable to load selected page. Please re-select the item again.";
const std::string InformationFailure = "Unable to get information. You may need to re-start the application.";
const std::string IndexFailure = "Unable to load hadith index page.";

std::string Prefix(CollectionId collection) {
    return std::string(FindCollection(collection)->ResourcePrefix);
}

// A plug-in database on disk, written by our own writer, holding a few pages of several collections.
class PageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dll = BuildResourceDll({
            {Prefix(ShahiBukhari) + "1", RT_HTML, "01|001|001|A|First\r\n01|001|002|B|Second|with bar\r\n"},
            {Prefix(ShahiBukhari) + "0", RT_HTML, "<p>About</p>"},
            {Prefix(ShahiMuslim) + "1", RT_HTML, "001|01|0001|Text"},
            {"index1", RT_HTML, "Chapter one\r\nChapter two\r\n"},
            {"index", RT_HTML, "Section one\nSection two"},
        });
        module = LoadResourceModule(dir.Write("Test32.dll", dll));
        ASSERT_NE(module, 0u);
    }
    void TearDown() override { FreeResourceModule(module); }

    TemporaryDirectory dir;
    ModuleHandle module = 0;
    MessageRecorder messages;
};

TEST_F(PageLoaderTest, LoadsPagesIntoLineLists) {
    LineList lines{"previous"};
    EXPECT_TRUE(LoadBookPage(module, ShahiBukhari, "1", lines));
    EXPECT_EQ(lines, (LineList{"01|001|001|A|First", "01|001|002|B|Second|with bar"}));
    EXPECT_TRUE(LoadInformationPage(module, ShahiBukhari, lines));
    EXPECT_EQ(lines, LineList{"<p>About</p>"});
    EXPECT_TRUE(LoadIndexPage(module, ShahiMuslim, 1, lines));
    EXPECT_EQ(lines, (LineList{"Chapter one", "Chapter two"}));
    for (const CollectionId oneIndex : {MaliksMuwatta, AbuDawud}) {
        EXPECT_TRUE(LoadIndexPage(module, oneIndex, -1, lines));
        EXPECT_EQ(lines, (LineList{"Section one", "Section two"}));
    }
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(PageLoaderTest, MissingPagesShowTheLoadersMessageAndLeaveTheListEmpty) {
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
        {"index of a book without one", [&](LineList& l) { return LoadIndexPage(module, ShahiMuslim, 2, l); },
         IndexFailure},
    };
    for (const auto& c : cases) {
        LineList lines{"previous"};
        EXPECT_FALSE(c.load(lines)) << c.what;
        EXPECT_TRUE(lines.empty()) << c.what;
        EXPECT_EQ(messages.Take(), (std::vector<MessageRecorder::Message>{{MessageIcon::Error, c.message}}))
            << c.what;
    }
}

TEST_F(PageLoaderTest, NoDatabaseOrNoSuchPageKindFailsSilently) {
    struct Case {
        const char* what;
        std::function<bool(LineList&)> load;
    } cases[] = {
        {"book, no database", [](LineList& l) { return LoadBookPage(0, ShahiBukhari, "1", l); }},
        {"information, no database", [](LineList& l) { return LoadInformationPage(0, ShahiBukhari, l); }},
        {"index, no database", [](LineList& l) { return LoadIndexPage(0, ShahiMuslim, 1, l); }},
        {"book, no collection", [&](LineList& l) { return LoadBookPage(module, NoCollectionId, "1", l); }},
        {"information, no collection",
         [&](LineList& l) { return LoadInformationPage(module, NoCollectionId, l); }},
        {"book, collection out of range", [&](LineList& l) { return LoadBookPage(module, 8, "1", l); }},
        {"index, collection without index pages",
         [&](LineList& l) { return LoadIndexPage(module, ShahiBukhari, 1, l); }},
        {"index, no collection", [&](LineList& l) { return LoadIndexPage(module, NoCollectionId, 1, l); }},
    };
    for (const auto& c : cases) {
        LineList lines{"previous"};
        EXPECT_FALSE(c.load(lines)) << c.what;
        EXPECT_TRUE(lines.empty()) << c.what;
        EXPECT_TRUE(messages.Take().empty()) << c.what;
    }
}

} // namespace
