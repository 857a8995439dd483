// SPDX-License-Identifier: GPL-3.0-or-later
// The text marker on imported collections: kept as typed when Windows-1252 cannot hold it, and highlighted by
// the reader's matching rule, the record's own text kept.
#include "reading/MarkerHighlight.h"
#include "reading/PageComposer.h"
#include "reading/TextMarker.h"

#include <gtest/gtest.h>

using namespace mirtovan;

namespace {

// Runs a MarkerHighlight under the reader's matching rule over one body and returns the marked
// text.
std::string Marked(std::string_view body, std::string_view marker) {
    const MarkerHighlight highlight(marker, MatchingRule::Reader);
    std::string out;
    highlight.AppendMarked(out, body);
    return out;
}

// A list built from text stands for an imported collection. value() throws
// std::bad_optional_access if FromText gives nothing.
BookList ImportedBooks() {
    return BookList::FromText(ShahiMuslim, "1. The Book of Faith").value();
}

} // namespace

// Under the reader rule the highlight wraps the body's own text, entities included, instead of
// writing the marker. Marks and case are ignored on both sides, and entities are compared as the
// characters they stand for. Tags are skipped and never matched inside. A match across an inline
// tag becomes one highlight on each side of the tag. A marker under three characters, or of signs
// only, marks nothing.
TEST(ReaderMarker, HighlightsWhatTheRuleMatchesWithTheRecordsOwnText) {
    const std::string_view red = "<b><font color=\"red\">";
    const std::string_view end = "</b></font>";
    struct Case {
        const char* name;
        std::string body;
        const char* marker;
        std::string expected;
    } cases[] = {
        {"Latin marks", "Narrated Ab&#363; Bakr and abu", "ABU",
         "Narrated " + std::string(red) + "Ab&#363;" + std::string(end) + " Bakr and " + std::string(red) +
             "abu" + std::string(end)},
        {"typed with marks", "Abu Bakr", "AB\u016A", std::string(red) + "Abu" + std::string(end) + " Bakr"},
        {"Arabic without marks",
         "&#1571;&#1614;&#1576;&#1615;&#1608; &#1576;&#1614;&#1603;&#1618;&#1585;&#1613; x",
         "\u0627\u0628\u0648 \u0628\u0643\u0631",
         std::string(red) + "&#1571;&#1614;&#1576;&#1615;&#1608; &#1576;&#1614;&#1603;&#1618;&#1585;&#1613;" +
             std::string(end) + " x"},
        {"entities as their characters", "Khutba &amp; prayer", "KHUTBA & PRAYER",
         std::string(red) + "Khutba &amp; prayer" + std::string(end)},
        {"never inside a tag", "<div style=\"font-family:Amiri\">Amiri</div>", "AMIRI",
         "<div style=\"font-family:Amiri\">" + std::string(red) + "Amiri" + std::string(end) + "</div>"},
        {"across an inline tag", "Ab<i>&#363;</i> x", "ABU",
         std::string(red) + "Ab" + std::string(end) + "<i>" + std::string(red) + "&#363;" + std::string(end) +
             "</i> x"},
        {"two characters highlight nothing", "Ab&#363; Bakr", " AB ", "Ab&#363; Bakr"},
        {"three characters, one of them outside the code page", "Ab&#363; Bakr", "AB\u016A",
         std::string(red) + "Ab&#363;" + std::string(end) + " Bakr"},
        {"signs only highlight nothing", "Mu'adh", "'''", "Mu'adh"},
        {"no match", "Abu Bakr", "UMAR", "Abu Bakr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Marked(c.body, c.marker), c.expected) << c.name;
}

// The last constructor argument selects the reader rule. The imported block highlights both
// spellings as the record writes them. The default writer matches only the plain "abu", writes
// "ABU" in its place, and leaves the entity spelling alone.
TEST(ReaderMarker, ImportedBlocksTakeTheRuleOriginalOnesTheirOwn) {
    const IndexPage index;
    const std::string record = "001|1|001|Ab&#363; Bakr said abu";
    std::string imported;
    RecordBlockWriter(ShahiMuslim, "/opt/", index, "ABU", true).Append(imported, false, record);
    EXPECT_NE(imported.find("<b><font color=\"red\">Ab&#363;</b></font> Bakr said <b><font "
                            "color=\"red\">abu</b></font>"),
              std::string::npos)
        << imported;
    std::string original;
    RecordBlockWriter(ShahiMuslim, "/opt/", index, "ABU").Append(original, false, record);
    EXPECT_NE(original.find("Ab&#363; Bakr said <b><font color=\"red\">ABU</b></font>"), std::string::npos)
        << original;
}

// ChangeMarker trims and upper-cases what was typed. It stores the result in MarkerText when
// Windows-1252 can hold it, otherwise in WideMarker, clearing the other field, and returns whether
// the stored marker changed. With ok false nothing is stored. TypedMarker returns whichever field
// holds the marker, as UTF-8. Empty text clears both fields and counts as a change.
TEST(ReaderMarker, StoredInTheFieldThatCanHoldIt) {
    ReadingState state;
    struct Step {
        const char* typed;
        bool ok;
        bool changed;
        const char* markerText; // Windows-1252
        const char* wideMarker;
        const char* typedMarker;
    } steps[] = {
        {" prayer ", true, true, "PRAYER", "", "PRAYER"},
        {"Prayer", true, false, "PRAYER", "", "PRAYER"},
        {" ab\u016B bakr ", true, true, "", "AB\u016A BAKR", "AB\u016A BAKR"},
        {"Ab\u016B Bakr", true, false, "", "AB\u016A BAKR", "AB\u016A BAKR"},
        {"\u0627\u0628\u0648", false, false, "", "AB\u016A BAKR", "AB\u016A BAKR"},
        {"\u0627\u0628\u0648 \u1E25", true, true, "", "\u0627\u0628\u0648 \u1E24",
         "\u0627\u0628\u0648 \u1E24"},
        {"caf\u00E9 \u00B5", true, true, "CAF\xC9 \xB5", "", "CAF\u00C9 \u00B5"},
        {"", true, true, "", "", ""},
    };
    // Each step runs against the same state, so each one starts from the marker the step before it
    // left.
    for (const Step& step : steps) {
        EXPECT_EQ(ChangeMarker(state, step.typed, step.ok), step.changed) << step.typed;
        EXPECT_EQ(state.MarkerText, step.markerText) << step.typed;
        EXPECT_EQ(state.WideMarker, step.wideMarker) << step.typed;
        EXPECT_EQ(TypedMarker(state), step.typedMarker) << step.typed;
    }
}

// MarkerForBooks gives a compiled collection only the Windows-1252 marker, so a wide marker
// reaches it as empty, while an imported list gets the typed UTF-8 marker. A marker both can hold
// reaches originals as Windows-1252 bytes and imported lists as UTF-8.
TEST(ReaderMarker, OriginalCollectionsSeeOnlyTheMarkerTheyCanHold) {
    ReadingState state;
    ChangeMarker(state, "ab\u016B", true);
    state.Books = BookList(ShahiMuslim);
    EXPECT_EQ(MarkerForBooks(state), "");
    state.Books = ImportedBooks();
    EXPECT_EQ(MarkerForBooks(state), "AB\u016A");

    ChangeMarker(state, "caf\u00E9", true);
    EXPECT_EQ(MarkerForBooks(state), "CAF\u00C9") << "UTF-8 for the reader's rule";
    state.Books = BookList(ShahiMuslim);
    EXPECT_EQ(MarkerForBooks(state), "CAF\xC9") << "Windows-1252, as it has always been";
}
