// SPDX-License-Identifier: GPL-3.0-or-later
// The search on a database that carries its own book list: the store spans its books, the result lines and
// pages name its titles.
#include "search/SearchSession.h"

#include "reading/PageComposer.h"
#include "reading/ReadingState.h"
#include "search/ResultPages.h"
#include "support/MessageRecorder.h"
#include "support/OwnBookListDatabase.h"

#include <gtest/gtest.h>

using namespace mirtovan;
using namespace mirtovan::testing;

namespace {

// Records the result lines of the latest search. Clearing on ClearResultList keeps each
// RunSearch's lines separate from the previous search.
class ListedControls : public SilentSearchControls {
public:
    void ClearResultList() override { Lines.clear(); }
    void AppendResultLine(const std::string& line, StoredTextForm) override { Lines.push_back(line); }
    std::vector<std::string> Lines;
};

} // namespace

// The install's own book list decides the book count, the titles and the book filter. Titles
// longer than the line allows are cut and end in "....". Mail text joins the collection line, the
// result line and the record with "|".
TEST(OwnBookListSearchTest, StoreResultLinesAndPagesTakeTheOwnList) {
    TemporaryDirectory folder;
    MessageRecorder messages;
    ReadingState state;
    FindInstalledCollections(state, WriteOwnBookListInstall(folder));
    OpenCollection(state, ShahiBukhari);
    SearchSession session;
    ListedControls controls;
    session.SetSearchSource(state.ApplicationPath, state.Library(), state.Books);
    session.BuildSearchStore(controls);
    EXPECT_TRUE(messages.Take().empty()); // the compiled list would ask for a page 5
    EXPECT_EQ(session.Store().Size(), 5u);

    session.RunSearch("prayer", 0, controls);
    EXPECT_EQ(controls.Lines, (std::vector<std::string>{"Book 2. Prayers of the Ni.... Hadith 002.",
                                                        "Book 2. Prayers of the Ni.... Hadith 003."}));
    // Book 4 holds the only "trade" record, so filtering by book 3 must return nothing.
    session.RunSearch("trade", 4, controls);
    EXPECT_EQ(controls.Lines, (std::vector<std::string>{"Book 4. Trade. Hadith 7563."}));
    session.RunSearch("trade", 3, controls);
    EXPECT_TRUE(controls.Lines.empty());

    session.RunSearch("fasting", 0, controls);
    ASSERT_EQ(controls.Lines.size(), 1u);
    EXPECT_NE(session.ReportPage("fasting").find("Book 3. Fasting. Hadith 004."), std::string::npos);
    // Index 0 is the first line of the latest search, here the single "fasting" result.
    ASSERT_TRUE(session.RequestMail(0));
    EXPECT_EQ(session.MailText(), "Hadith from Shahi Bukhari.|Book 3. Fasting. Hadith 004.|Narrated By Abu "
                                  "Huraira : Fasting is a shield");
}

// The title carries a tag and a link. In the header it must appear only with < and > escaped, and
// in the view page no tag from it may survive.
TEST(OwnBookListSearchTest, ADatasetsTitleIsNeverMarkup) {
    // A title that looks like markup enters the book page's header and the search's pages as text.
    const std::string title = "<img src=\"/dev/zero\"><a href=\"http://x.example\">Prayer</a>";
    const auto books = BookList::FromText(ShahiBukhari, "1. " + title + "\r\n");
    ASSERT_TRUE(books);
    const std::string escaped =
        "&lt;img src=\"/dev/zero\"&gt;&lt;a href=\"http://x.example\"&gt;Prayer&lt;/a&gt;";
    const std::string header = BuildPageHeader("/p/", *books, 0);
    EXPECT_NE(header.find("<b>Book :</b> 1. " + escaped + ".</p>"), std::string::npos) << header;
    EXPECT_EQ(header.find("<img src=\"/dev/zero\">"), std::string::npos);
    // The record's leading empty field leaves the book field at "001", which picks the single
    // listed title.
    const std::string view = BuildViewPage("/p/", "PRAYER", *books, "|001|001|Name|Prayer text");
    EXPECT_EQ(view.find("<img src=\"/dev/zero\">"), std::string::npos) << view;
    EXPECT_EQ(view.find("<a href"), std::string::npos) << view;
}
