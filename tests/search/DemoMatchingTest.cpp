// SPDX-License-Identifier: GPL-3.0-or-later
// The store's matching and the page-by-page search against the rule they stand for, each record upper-cased
// afresh and searched on its own, on every record of the demo collections; and the record counts against grep
// as a peer.

#include "search/PageByPageSearch.h"
#include "search/SearchSession.h"

#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace mirtovan;
using namespace mirtovan::testing;

namespace {

std::string UpperAToZ(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The record's book field as a number, -1 when it is none.
int BookOf(CollectionId collection, const std::string& record) {
    std::string field = record;
    for (int skip = 1; skip < FindCollection(collection)->KeyUnitField; ++skip)
        field = field.substr(std::min(field.size(), field.find('|') + 1));
    field = field.substr(0, field.find('|'));
    try {
        std::size_t used = 0;
        const int book = std::stoi(field, &used);
        return used == field.size() ? book : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace

TEST(DemoMatching, StoreAndPageByPageSearchesEqualPerRecordUpperCasingOnEveryDemoRecord) {
    const std::vector<std::string> texts = {
        "THE",  "PRAYER",   "BREAD AND",  "HARUN BIN", "077",        "|0", "1|",
        "<P>",  "<B>",      "</LI></UL>", ". ",        "TH",         "Q",  "|",
        "ZQXJ", "SAID, \"", "\xE9",       "prayer",    "NIGHT.<BR>",
    };
    // grep folds the search text too, so only texts in capitals count the same; a few are enough for a peer.
    const std::vector<std::string> grepTexts = {"THE", "BREAD AND", "077", "<P>", "|"};
    TemporaryDirectory folder;
    const std::string recordsPath = (folder.Path() / "records.txt").string();
    const bool haveGrep = HaveProgram("grep");
    for (CollectionId collection = FirstCollectionId; collection <= LastCollectionId; ++collection) {
        const CollectionInfo& info = *FindCollection(collection);
        const LoadedModule module(std::string(MIRTOVAN_DEMO_DIR "/") + std::string(info.LibraryFile));
        ASSERT_NE(module.Handle(), 0u) << "build the demo target first: " << info.LibraryFile;
        SearchSession session;
        SilentSearchControls controls;
        session.SetSearchSource("/", module.Handle(), collection);
        session.BuildSearchStore(controls);
        const SearchStore& store = session.Store();
        ASSERT_GT(store.Size(), 0u);

        std::vector<std::string> upperRecords;
        std::vector<int> books;
        std::ofstream recordsFile(recordsPath, std::ios::binary);
        for (std::size_t p = 0; p < store.Size(); ++p) {
            const std::string record(store.Record(p));
            upperRecords.push_back(UpperAToZ(record));
            books.push_back(BookOf(collection, record));
            recordsFile << record << '\n';
        }
        recordsFile.close();

        std::vector<std::string> allTexts = texts;
        // Phrases taken from the ends of records in the middle and at the end of the store.
        for (const std::size_t p : {store.Size() / 2, store.Size() - 1})
            if (upperRecords[p].size() > 40)
                allTexts.push_back(upperRecords[p].substr(upperRecords[p].size() - 30));
        for (const std::string& text : allTexts) {
            SearchResults inCollection;
            for (std::size_t p = 0; p < upperRecords.size(); ++p)
                if (upperRecords[p].find(text) != std::string::npos)
                    inCollection.push_back(p);
            for (const int book : {0, 1, info.BookCount}) {
                SearchResults expected;
                for (const std::size_t p : inCollection)
                    if (book == 0 || books[p] == book)
                        expected.push_back(p);
                SearchResults found;
                store.MatchRecords(text, book, found);
                ASSERT_EQ(found, expected) << info.PlainName << ": " << text << " in book " << book;

                // The page-by-page search takes the typed text, which it trims and upper-cases itself.
                const SearchQuery query(text);
                if (query.UpperWords() != std::vector<std::string>{text})
                    continue;
                std::vector<std::string_view> expectedRecords;
                for (const std::size_t p : expected)
                    expectedRecords.push_back(store.Record(p));
                std::vector<std::string> pageByPage;
                ASSERT_TRUE(
                    SearchPageByPage(module.Handle(), collection, query, book,
                                     [&](std::string_view record) { pageByPage.emplace_back(record); }));
                ASSERT_EQ(std::vector<std::string_view>(pageByPage.begin(), pageByPage.end()),
                          expectedRecords)
                    << info.PlainName << ": " << text << " in book " << book << ", page by page";
            }
            if (!haveGrep || std::find(grepTexts.begin(), grepTexts.end(), text) == grepTexts.end())
                continue;
            const CommandResult grep =
                RunCommand("LC_ALL=C grep -c -F -i -e '" + text + "' '" + recordsPath + "'");
            EXPECT_EQ(grep.Output, std::to_string(inCollection.size()) + "\n")
                << info.PlainName << ": " << text;
        }
    }
}
