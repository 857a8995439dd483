// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchStore.h"

#include <gtest/gtest.h>

#include <random>

using namespace mirtovan;

namespace {

// Records go in in list order with their book numbers, so a record's store position is its index
// in the list.
SearchStore StoreOf(const std::vector<std::pair<std::string, int>>& records) {
    SearchStore store;
    for (const auto& [record, book] : records)
        store.Append(record, book);
    return store;
}

// MatchRecords adds to the vector it is given, so each call here starts from a fresh one. The text
// must already be upper-cased.
SearchResults Match(const SearchStore& store, std::string_view upperText, int book = 0) {
    SearchResults results;
    store.MatchRecords(upperText, book, results);
    return results;
}

// The rule the store's matching must agree with: each record upper-cased afresh and searched on its own.
SearchResults MatchOneByOne(const std::vector<std::pair<std::string, int>>& records,
                            std::string_view upperText, int book = 0) {
    // Book 0 stands for every book, and an empty text matches nothing.
    SearchResults results;
    for (std::size_t p = 0; p < records.size(); ++p) {
        if (book > 0 && records[p].second != book)
            continue;
        if (!upperText.empty() && SearchUpperCase(records[p].first).find(upperText) != std::string::npos)
            results.push_back(p);
    }
    return results;
}

} // namespace

TEST(SearchStore, KeepsRecordsAsAppendedInStoreOrder) {
    const SearchStore store =
        StoreOf({{"1|001|001|A|First", 1}, {"", 1}, {"1|002|001|B|Second|with bar", 2}});
    ASSERT_EQ(store.Size(), 3u);
    EXPECT_EQ(store.Record(0), "1|001|001|A|First");
    EXPECT_EQ(store.Record(1), "");
    EXPECT_EQ(store.Record(2), "1|002|001|B|Second|with bar");
    SearchStore empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_TRUE(Match(empty, "FIRST").empty());
}

TEST(SearchStore, SearchUpperCaseChangesOnlyAToZ) {
    // Digits, spaces, separators and markup pass through unchanged.
    EXPECT_EQ(SearchUpperCase("abc xyz ABC 09 |<p>"), "ABC XYZ ABC 09 |<P>");
    EXPECT_EQ(SearchUpperCase("caf\xE9 \xFF\x9A"), "CAF\xE9 \xFF\x9A"); // é, ÿ and š stay small
}

TEST(SearchStore, MatchingCases) {
    const std::vector<std::pair<std::string, int>> records = {
        /* 0 */ {"1|001|001|Abu Bakr|The prayer at night.", 1},
        /* 1 */ {"1|001|077|Umar|He said: <font color=\"blue\">Fasting</font> is a shield.", 1},
        /* 2 */ {"2|002|001|Ali|PRAYER is light; CHARITY is proof.", 2},
        /* 3 */ {"2|002|002|Aisha|A caf\xE9 and a CAF\xC9 in town.", 2},
        /* 4 */ {"3|003|177|Anas|<p>Patience</p> is <b>light</b>.", 3},
        /* 5 */ {"3|xyz|001|Bilal|The prayer of a traveller.", NoBookNumber},
    };
    const SearchStore store = StoreOf(records);
    // Records are matched as their stored lines. Markup, field separators and numbers are all
    // text, and letters are compared after upper-casing a to z only. Record 5, with NoBookNumber,
    // can be found only when every book is searched.
    struct Case {
        const char* what;
        std::string text;
        int book;
        SearchResults expected;
    } cases[] = {
        {"letters of every case find the same records", "PRAYER", 0, {0, 2, 5}},
        {"a text only inside markup matches", "FONT", 0, {1}},
        {"markup tags are text too", "<P>PATIENCE</P>", 0, {4}},
        {"digits match the number fields", "77", 0, {1, 4}},
        {"digits across a separator", "001|0", 0, {0, 1}},
        {"field separators are part of the line", "|ALI|", 0, {2}},
        {"accented letters are not folded: small e acute", SearchUpperCase("caf\xE9"), 0, {3}},
        {"accented letters are not folded: capital E acute", "CAF\xC9 IN", 0, {3}},
        {"a small letter in the text never matches", "Prayer", 0, {}},
        {"one book only", "PRAYER", 2, {2}},
        {"one book whose records do not hold the text", "PATIENCE", 1, {}},
        {"a record whose book field is no number, in the whole collection", "TRAVELLER", 0, {5}},
        {"one character", "!", 0, {}},
        {"two characters", "A ", 0, {1, 3, 5}},
        {"the whole record", "1|001|001|ABU BAKR|THE PRAYER AT NIGHT.", 0, {0}},
        {"longer than any record", std::string(200, 'A'), 0, {}},
        {"a text across two records never matches", "NIGHT.\n1|001", 0, {}},
        {"an empty text matches nothing", "", 0, {}},
    };
    // Each case is checked against both the store and the reference rule, so an expected list the
    // rule disagrees with shows up too.
    for (const Case& c : cases) {
        EXPECT_EQ(Match(store, c.text, c.book), c.expected) << c.what;
        EXPECT_EQ(MatchOneByOne(records, c.text, c.book), c.expected) << "the rule itself: " << c.what;
    }
    // ... but in no single book.
    EXPECT_TRUE(Match(store, "TRAVELLER", 3).empty());
}

TEST(SearchStore, MatchingAppendsToTheResults) {
    const SearchStore store = StoreOf({{"abc", 1}, {"xabc", 1}});
    // The results start with 7, and matching adds the store positions after it.
    SearchResults results{7};
    store.MatchRecords("ABC", 0, results);
    EXPECT_EQ(results, (SearchResults{7, 0, 1}));
}

// Records of a small alphabet give matches at every place, at the ends of records and overlapping, and
// records of every length around the width of a vector step.
TEST(SearchStore, AgreesWithOneByOneMatchingOnRandomRecords) {
    // A fixed seed makes every round repeatable.
    std::mt19937 random(20240611);
    // Lower and upper letters, the separator and a byte above 0x7F test upper-casing, non-folding
    // and separators together.
    const std::string alphabet = "abAB|\xE9";
    for (int round = 0; round < 40; ++round) {
        std::vector<std::pair<std::string, int>> records;
        SearchStore store;
        // Each round makes 1 to 60 records of 0 to 69 characters.
        const int count = 1 + static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            std::string record(random() % 70, ' ');
            for (char& c : record)
                c = alphabet[random() % alphabet.size()];
            // Ten records go to each book: positions 0 to 9 are book 1 and 10 to 19 are book 2.
            // Book 3 therefore has records only when more than 20 are made.
            const int book = 1 + i / 10;
            records.emplace_back(record, book);
            store.Append(record, book);
        }
        for (int t = 0; t < 30; ++t) {
            std::string text(1 + random() % 6, ' ');
            for (char& c : text)
                c = SearchUpperChar(alphabet[random() % alphabet.size()]);
            for (int book : {0, 1, 3}) {
                ASSERT_EQ(Match(store, text, book), MatchOneByOne(records, text, book))
                    << "round " << round << " text " << text << " book " << book;
            }
        }
    }
}

TEST(SearchStore, ClearEmptiesTheStore) {
    SearchStore store = StoreOf({{"abc", 1}});
    store.Clear();
    EXPECT_TRUE(store.Empty());
    EXPECT_TRUE(Match(store, "ABC").empty());
    store.Append("xyz", 2);
    // Clear restarts the positions, so "xyz" appended afterwards is result 0.
    EXPECT_EQ(Match(store, "XYZ", 2), SearchResults{0});
}

TEST(SearchStore, FindsByItsRuleTheTextAsOneOrEveryWord) {
    const std::vector<std::pair<std::string, int>> records = {
        {"1|1|Prayer and fasting", 1}, {"1|2|fasting, then prayer", 1}, {"2|1|Prayers only", 2},
        {"2|2|Ab&#363; Bakr &amp; Umar", 2}, {"2|3|caf\xE9 prayer", 2}};
    SearchStore original = StoreOf(records);
    SearchStore reader;
    // The second store gets the reader rule before any record is appended.
    reader.SetRule(MatchingRule::Reader);
    for (const auto& [record, book] : records)
        reader.Append(record, book);
    const struct {
        // Find takes the typed text through a SearchQuery, so lower-case queries are accepted.
        // WholeText looks for the text as one piece. AllWords looks for each word anywhere in the
        // record, in any order, ignoring extra spaces, and inside longer words, so "prayer" finds
        // "Prayers only".
        const char* text;
        QueryWords words;
        int book;
        SearchResults original;
        SearchResults reader;
    } cases[] = {
        {"prayer and", QueryWords::WholeText, 0, {0}, {0}},
        {"prayer fasting", QueryWords::WholeText, 0, {}, {}},
        {"prayer fasting", QueryWords::AllWords, 0, {0, 1}, {0, 1}},
        {"  fasting   prayer ", QueryWords::AllWords, 0, {0, 1}, {0, 1}},
        {"prayer", QueryWords::AllWords, 2, {2, 4}, {2, 4}},
        {"abu bakr", QueryWords::WholeText, 0, {}, {3}},       // only the reader's rule reads the reference
        {"bakr & umar", QueryWords::WholeText, 0, {}, {3}},    // "&" is what the page shows
        {"bakr &amp; umar", QueryWords::WholeText, 0, {3}, {}}, // the original rule compares bytes
        {"Ab\xC5\xAB", QueryWords::WholeText, 0, {}, {3}},     // no Windows-1252 byte: no original record
        {"caf\xC3\xA9", QueryWords::WholeText, 0, {4}, {4}},   // UTF-8 typed, Windows-1252 stored
        {"CAF\xC3\x89", QueryWords::WholeText, 0, {}, {4}},    // the original rule upper-cases a..z only
    };
    for (const auto& c : cases) {
        const SearchQuery query(c.text, c.words);
        SearchResults found;
        original.Find(query, c.book, found);
        EXPECT_EQ(found, c.original) << "original: " << c.text;
        // Emptied so the reader's results are compared on their own.
        found.clear();
        reader.Find(query, c.book, found);
        EXPECT_EQ(found, c.reader) << "reader: " << c.text;
    }
}
