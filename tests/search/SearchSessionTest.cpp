// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchSession.h"

#include "platform/ResourceDllWriter.h"
#include "search/ResultPages.h"
#include "search/ResultTexts.h"
#include "support/MessageRecorder.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mirtovan;
using namespace mirtovan::testing;

namespace {

// The application folder handed to the session. The view and report tests build their expected
// pages with the same path.
const std::string AppPath = "/opt/mirtovan/";
// The error the build shows when a book page cannot be loaded from the database.
const std::string BookPageFailure = "Unable to load selected page. Please re-select the item again.";

// The dialog's controls as a record of what the search did to them. OnEvents runs where the dialog would
// let its events run, so a test can press a button in the middle of a build or a listing.
class RecordedControls : public SearchControls {
public:
    // Both the last caption and the whole sequence are kept, so a test can check the progress
    // steps in order.
    void SetCaption(const std::string& caption) override {
        Caption = caption;
        Captions.push_back(caption);
    }
    // Each run is counted, then OnEvents acts as the user would between two steps of the session's
    // loops.
    void ProcessPendingEvents() override {
        ++EventRuns;
        if (OnEvents)
            OnEvents();
    }
    void ClearResultList() override { Lines.clear(); }
    // Only the text is kept; the stored form argument is ignored here.
    void AppendResultLine(const std::string& line, StoredTextForm) override { Lines.push_back(line); }
    void SetResultListEnabled(bool enabled) override { ListEnabled = enabled; }
    void SetResultsLabel(const std::string& text, bool enabled) override {
        Label = text;
        LabelEnabled = enabled;
    }
    void SetResultButtonsEnabled(bool enabled) override { ButtonsEnabled = enabled; }
    void ClearBookChoices() override { BookChoicesCleared = true; }
    void CheckIncludeAll() override { IncludeAllChecked = true; }
    void ClearSearchBox() override { SearchBoxCleared = true; }
    void FocusSearchBox() override { SearchBoxFocused = true; }

    // Left empty, an event run is only counted.
    std::function<void()> OnEvents;
    std::string Caption;
    std::vector<std::string> Captions;
    int EventRuns = 0;
    std::vector<std::string> Lines;
    bool ListEnabled = false;
    // Starts with the label text of a dialog that has been reset.
    std::string Label = "Found : None.";
    bool LabelEnabled = false;
    bool ButtonsEnabled = false;
    bool BookChoicesCleared = false;
    bool IncludeAllChecked = false;
    bool SearchBoxCleared = false;
    bool SearchBoxFocused = false;
};

// A plug-in database on disk with every book page of one collection; page(n) gives page n's text.
class Database {
public:
    // One HTML resource per book is named from the collection's resource prefix and the book
    // number. Books run from 1 up to the collection's book count, or up to pages when that is zero
    // or more, so a smaller count leaves the last books without a page. The library is written
    // under the collection's library file name and then loaded.
    Database(CollectionId collection, const std::function<std::string(int)>& page, int pages = -1) {
        const CollectionInfo& info = *FindCollection(collection);
        std::vector<ResourceEntry> entries;
        for (int n = 1; n <= (pages < 0 ? info.BookCount : pages); ++n)
            entries.push_back({std::string(info.ResourcePrefix) + std::to_string(n), RT_HTML, page(n)});
        Module = LoadedModule(Folder.Write(std::string(info.LibraryFile), BuildResourceDll(entries)));
    }
    ModuleHandle Handle() const { return Module.Handle(); }

private:
    // Members are destroyed in reverse order, so the module is released before the temporary
    // folder holding its file goes away.
    TemporaryDirectory Folder;
    LoadedModule Module;
};

// Extras: three books of two records; the second record of each book hides a word in a gray font.
std::string ExtrasPage(int n) {
    // This gives the book fields "001", "002" and "003" for the three Extras books.
    const std::string book = "00" + std::to_string(n);
    // Records end in CRLF. The font tags are spelled in different cases, and a stray closing tag
    // follows the text, so the build's stripping must handle each spelling to give the plain
    // records the build test expects.
    return book + "|AS|001|Person|Seek help in patience and prayer.\r\n" + book +
           "|N|002|Umar|The <FONT color=\"GRAY\" size=\"0.1PT\">hidden</Font> word of book " +
           std::to_string(n) + ".</FONT>\r\n";
}

// Copies the records in store order, so one vector comparison checks both order and content.
std::vector<std::string> Records(const SearchStore& store) {
    std::vector<std::string> records;
    for (std::size_t p = 0; p < store.Size(); ++p)
        records.emplace_back(store.Record(p));
    return records;
}

class SearchSessionTest : public ::testing::Test {
protected:
    // Points the session at a database; every test does this before building.
    void Open(const Database& database, CollectionId collection) {
        session.SetSearchSource(AppPath, database.Handle(), collection);
    }

    SearchSession session;
    RecordedControls controls;
    // The tests read back the messages the session raised through Take.
    MessageRecorder messages;
};

} // namespace

TEST_F(SearchSessionTest, BuildCopiesEveryRecordWithExtrasFontsRemovedAndShowsProgress) {
    const Database database(Extras, ExtrasPage);
    Open(database, Extras);
    session.BuildSearchStore(controls);
    EXPECT_EQ(session.StoreState(), SearchStoreState::Built);
    EXPECT_EQ(Records(session.Store()), (std::vector<std::string>{
                                            "001|AS|001|Person|Seek help in patience and prayer.",
                                            "001|N|002|Umar|The hidden word of book 1.",
                                            "002|AS|001|Person|Seek help in patience and prayer.",
                                            "002|N|002|Umar|The hidden word of book 2.",
                                            "003|AS|001|Person|Seek help in patience and prayer.",
                                            "003|N|002|Umar|The hidden word of book 3.",
                                        }));
    // Three pages give 1/3, 2/3 and 3/3 of the build, shown truncated as 33, 66 and 100. The
    // caption then returns to "Search".
    EXPECT_EQ(controls.Captions, (std::vector<std::string>{"Search Building - Completed : 33%",
                                                           "Search Building - Completed : 66%",
                                                           "Search Building - Completed : 100%", "Search"}));
    EXPECT_EQ(controls.EventRuns, 6 + 3); // after every record and every page
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(SearchSessionTest, BuildKeepsRecordsOfOtherCollectionsAsRead) {
    const std::string record = "001|1|0001|The <font color=\"gray\" size=\"0.1pt\">hidden</font> word.";
    // Each page is the record followed by an empty line, so each book gives two records and the
    // second is empty.
    const Database database(ShahiMuslim, [&](int) { return record + "\r\n\r\n"; });
    Open(database, ShahiMuslim);
    session.BuildSearchStore(controls);
    // Two records for each of the 43 book pages the database holds for this collection.
    ASSERT_EQ(session.Store().Size(), 2u * 43);
    // Outside Extras the font tags stay in the record.
    EXPECT_EQ(session.Store().Record(0), record);
    EXPECT_EQ(session.Store().Record(1), ""); // an empty line is an empty record
    // After the first of 43 pages, 1 * 100 / 43 is 2.3, shown as 2%.
    EXPECT_EQ(controls.Captions.front(), "Search Building - Completed : 2%");
}

TEST_F(SearchSessionTest, BuildWithoutDatabaseDoesNothing) {
    // A handle of 0 means no database. The build returns at once, leaves the store Empty and
    // writes no caption.
    session.SetSearchSource(AppPath, 0, Extras);
    session.BuildSearchStore(controls);
    EXPECT_EQ(session.StoreState(), SearchStoreState::Empty);
    EXPECT_TRUE(controls.Captions.empty());
    session.RunSearch("prayer", 0, controls);
    // The search still runs on the empty store and reports zero found.
    EXPECT_EQ(controls.Label, "Found : 0.");
}

TEST_F(SearchSessionTest, PageThatCannotBeLoadedEndsTheBuildWithThePagesBefore) {
    // Only two of the three Extras books get a page here.
    const Database database(Extras, ExtrasPage, 2);
    Open(database, Extras);
    session.BuildSearchStore(controls);
    EXPECT_EQ(messages.Take(),
              (std::vector<MessageRecorder::Message>{{MessageIcon::Error, BookPageFailure}}));
    // The pages loaded before the failure stay in a Built store of four records, and the caption
    // stays at two of three pages.
    EXPECT_EQ(session.StoreState(), SearchStoreState::Built);
    EXPECT_EQ(session.Store().Size(), 4u);
    EXPECT_EQ(controls.Caption, "Search Building - Completed : 66%");
    session.RunSearch("hidden", 0, controls);
    EXPECT_EQ(controls.Label, "Found : 2.");
    // The store is not built again until it is reset.
    session.BuildSearchStore(controls);
    // A Built store is kept as it is, and no page is read again.
    EXPECT_EQ(session.Store().Size(), 4u);
}

TEST_F(SearchSessionTest, StopDuringBuildResetsAfterThePage) {
    const Database database(Extras, ExtrasPage);
    Open(database, Extras);
    // The stop is asked at the first event run, while the first page's records are being copied.
    controls.OnEvents = [&] { session.RequestStop(); };
    session.BuildSearchStore(controls);
    // The page in hand is finished and its 33% caption written. Only then does the stop empty the
    // store and clear the stop flag, the book choices and the results label.
    EXPECT_EQ(session.StoreState(), SearchStoreState::Empty);
    EXPECT_TRUE(session.Store().Empty());
    EXPECT_FALSE(session.StopRequested());
    EXPECT_EQ(controls.Captions, (std::vector<std::string>{"Search Building - Completed : 33%", "Search"}));
    EXPECT_TRUE(controls.BookChoicesCleared);
    EXPECT_EQ(controls.Label, "Found : None.");
    EXPECT_FALSE(controls.LabelEnabled);
}

TEST_F(SearchSessionTest, ResetButtonDuringBuildEmptiesStoreAndALaterSearchFindsNothing) {
    const Database database(Extras, ExtrasPage);
    Open(database, Extras);
    // ResetStop runs at every event run. It is removed before the later search so that the search
    // runs undisturbed.
    controls.OnEvents = [&] { session.ResetStop(controls); };
    session.BuildSearchStore(controls);
    controls.OnEvents = nullptr;
    EXPECT_TRUE(controls.BookChoicesCleared);
    session.RunSearch("prayer", 0, controls);
    EXPECT_EQ(controls.Label, "Found : 0.");
}

TEST_F(SearchSessionTest, AStopLeftFromTheLastShowingDoesNotEndTheNextBuild) {
    const Database database(Extras, ExtrasPage);
    Open(database, Extras);
    session.ResetStop(controls); // Reset with no build running
    session.RequestStop();       // then Cancel closes the dialog
    session.ClearRequests();     // shown again
    session.BuildSearchStore(controls);
    // ClearRequests dropped the pending stop, so all six records are copied.
    EXPECT_EQ(session.StoreState(), SearchStoreState::Built);
    EXPECT_EQ(session.Store().Size(), 6u);
}

TEST_F(SearchSessionTest, SearchDuringBuildSeesOnlyThePagesLoaded) {
    const Database database(Extras, ExtrasPage);
    Open(database, Extras);
    std::vector<std::string> linesDuringBuild;
    bool searched = false;
    // The search runs once, at the first event run after the second page's caption, when four of
    // the six records are in the store.
    controls.OnEvents = [&] {
        if (controls.Caption == "Search Building - Completed : 66%" && !searched) {
            searched = true;
            session.RunSearch("hidden", 0, controls);
            linesDuringBuild = controls.Lines;
        }
    };
    session.BuildSearchStore(controls);
    // Only the "N" records of books 1 and 2 hold "hidden".
    EXPECT_EQ(linesDuringBuild, (std::vector<std::string>{"Book 1. Hadith Qudsi. Hadith 002.",
                                                          "Book 2. An Nawawi's Forty Hadith. Hadith 002."}));
    EXPECT_EQ(session.Store().Size(), 6u); // the build went on afterwards
    EXPECT_EQ(controls.Caption, "Search");
}

TEST_F(SearchSessionTest, SearchListsEveryResultInStoreOrder) {
    const Database database(Extras, ExtrasPage);
    Open(database, Extras);
    session.BuildSearchStore(controls);
    // The text is upper-cased before matching, so any case of "patience" finds the same three
    // records. Book 2 limits the results to store positions 2 and 3, and field separators can be
    // searched for like any text.
    struct Case {
        const char* text;
        int book;
        std::vector<std::size_t> results;
        const char* label;
    } cases[] = {
        {"PATIENCE", 0, {0, 2, 4}, "Found : 3."},
        {"patience", 0, {0, 2, 4}, "Found : 3."},
        {"PaTiEnCe", 2, {2}, "Found : 1."},
        {"|N|002", 0, {1, 3, 5}, "Found : 3."},
        {"gray", 0, {}, "Found : 0."}, // the Extras fonts are gone from the store
    };
    for (const Case& c : cases) {
        session.RunSearch(c.text, c.book, controls);
        EXPECT_EQ(session.Results(), c.results) << c.text;
        EXPECT_EQ(controls.Label, c.label) << c.text;
        EXPECT_EQ(controls.LabelEnabled, !c.results.empty()) << c.text;
        EXPECT_EQ(controls.ListEnabled, !c.results.empty()) << c.text;
        EXPECT_EQ(controls.ButtonsEnabled, !c.results.empty()) << c.text;
        ASSERT_EQ(controls.Lines.size(), c.results.size()) << c.text;
        // Each line is the result line of the matched record, in the order of Results.
        for (std::size_t i = 0; i < c.results.size(); ++i)
            EXPECT_EQ(controls.Lines[i], ResultLine(Extras, session.Store().Record(c.results[i]))) << c.text;
    }
    EXPECT_TRUE(controls.SearchBoxFocused); // after the search without a match
}

TEST_F(SearchSessionTest, CancelDuringListingKeepsTheLinesSoFar) {
    const Database database(Extras, ExtrasPage);
    Open(database, Extras);
    session.BuildSearchStore(controls);
    // The stop is asked once two lines are listed.
    controls.OnEvents = [&] {
        if (controls.Lines.size() == 2)
            session.RequestStop();
    };
    session.RunSearch("prayer", 0, controls);
    EXPECT_EQ(controls.Lines.size(), 2u);
    // The label counts every match found before listing, not only the lines listed. The stopped
    // listing leaves the list and buttons disabled.
    EXPECT_EQ(controls.Label, "Found : 3.");
    EXPECT_FALSE(controls.ButtonsEnabled);
    EXPECT_FALSE(controls.ListEnabled);
}

TEST_F(SearchSessionTest, FindNowDuringListingEndsTheEarlierListing) {
    const Database database(Extras, ExtrasPage);
    Open(database, Extras);
    session.BuildSearchStore(controls);
    bool searchedAgain = false;
    // The second search starts inside the first listing's event run, after its first line.
    controls.OnEvents = [&] {
        if (controls.Lines.size() == 1 && !searchedAgain) {
            searchedAgain = true;
            session.RunSearch("hidden word of book 3", 0, controls);
        }
    };
    session.RunSearch("prayer", 0, controls);
    // The inner search clears the list and writes its one line. The outer listing adds none of its
    // remaining lines afterwards.
    EXPECT_EQ(controls.Lines,
              std::vector<std::string>{"Book 3. Authentic Supplications of the Pr.... Hadith 002."});
    EXPECT_EQ(controls.Label, "Found : 1.");
    EXPECT_TRUE(controls.ButtonsEnabled);
    EXPECT_TRUE(controls.ListEnabled);
}

TEST_F(SearchSessionTest, ResetDuringListingEmptiesTheResultsAndKeepsTheStore) {
    const Database database(Extras, ExtrasPage);
    Open(database, Extras);
    session.BuildSearchStore(controls);
    // ResetStop is pressed once one line is listed.
    controls.OnEvents = [&] {
        if (controls.Lines.size() == 1)
            session.ResetStop(controls);
    };
    session.RunSearch("prayer", 0, controls);
    EXPECT_TRUE(controls.Lines.empty());
    EXPECT_TRUE(session.Results().empty());
    EXPECT_EQ(controls.Label, "Found : None.");
    EXPECT_FALSE(controls.LabelEnabled);
    EXPECT_TRUE(controls.IncludeAllChecked);
    EXPECT_TRUE(controls.SearchBoxCleared);
    // Unlike a stop during a build, a reset during listing keeps the built store and the book
    // choices.
    EXPECT_FALSE(controls.BookChoicesCleared);
    EXPECT_EQ(session.Store().Size(), 6u);
}

TEST_F(SearchSessionTest, ResetSearchReturnsToTheFirstState) {
    const Database database(Extras, ExtrasPage);
    Open(database, Extras);
    session.BuildSearchStore(controls);
    session.RunSearch("prayer", 0, controls);
    // A mail request is made so the reset can be seen to drop it together with its text.
    ASSERT_TRUE(session.RequestMail(0));
    session.ResetSearch(controls);
    EXPECT_TRUE(session.Store().Empty());
    EXPECT_TRUE(session.Results().empty());
    EXPECT_EQ(session.StoreState(), SearchStoreState::Empty);
    EXPECT_FALSE(session.MailRequested());
    EXPECT_EQ(session.MailText(), "");
    EXPECT_TRUE(controls.Lines.empty());
    EXPECT_EQ(controls.Label, "Found : None.");
    EXPECT_FALSE(controls.ListEnabled || controls.LabelEnabled || controls.ButtonsEnabled);
    EXPECT_TRUE(controls.BookChoicesCleared && controls.IncludeAllChecked && controls.SearchBoxCleared);
    EXPECT_EQ(controls.Caption, "Search");
    // Another collection's store is built after the reset.
    const Database muslim(ShahiMuslim, [](int n) { return std::to_string(n) + "|1|0001|Text"; });
    Open(muslim, ShahiMuslim);
    session.BuildSearchStore(controls);
    EXPECT_EQ(session.Store().Size(), 43u);
}

TEST_F(SearchSessionTest, GotoMailAndPagesOfAResultLine) {
    const Database database(Extras, ExtrasPage);
    Open(database, Extras);
    session.BuildSearchStore(controls);
    session.RunSearch("hidden", 0, controls);
    // The matches are the "N" records at store positions 1, 3 and 5.
    ASSERT_EQ(session.Results(), (SearchResults{1, 3, 5}));

    // The argument is a position in Results, not in the store: result 1 is store record 3, of book
    // 2.
    EXPECT_TRUE(session.RequestGoto(1));
    EXPECT_TRUE(session.GotoRequested());
    EXPECT_EQ(session.GotoBook(), 2);
    EXPECT_EQ(session.GotoFindText(), "002 : 002 : Narrated By Umar");
    // Result 2 is store record 5, of book 3.
    EXPECT_TRUE(session.RequestMail(2));
    EXPECT_EQ(
        session.MailText(),
        "Mirtovan : Extras.|Book 3. Authentic Supplications of the Prophet. Hadith 002.|Narrated By Umar : "
        "The hidden word of book 3.");
    // Position 3 is past the end of Results, so both requests are refused.
    EXPECT_FALSE(session.RequestGoto(3));
    EXPECT_FALSE(session.RequestMail(3));
    session.ClearRequests();
    EXPECT_FALSE(session.GotoRequested() || session.MailRequested());

    // The search text is trimmed and upper-cased before it reaches the page builder. Result 0
    // views store record 1.
    EXPECT_EQ(session.ViewPage(0, "  hidden "),
              BuildSearchPage(AppPath, BuildViewPage(AppPath, "HIDDEN", Extras, session.Store().Record(1))));
    EXPECT_FALSE(session.ViewPage(3, "hidden"));
    // The report covers every result of the last search.
    EXPECT_EQ(session.ReportPage("hidden"),
              BuildSearchPage(
                  AppPath, BuildReportPage(AppPath, "HIDDEN", Extras, session.Store(), session.Results())));
    EXPECT_FALSE(session.ReportNeedsQuestion());
    session.RunSearch("prayer", 0, controls); // a new search clears the requests
    EXPECT_FALSE(session.GotoRequested() || session.MailRequested());
}

TEST_F(SearchSessionTest, ReportAsksAboveAThousandResults) {
    for (const std::size_t count : {1000u, 1001u}) {
        const Database database(Extras, [&](int n) {
            std::string page;
            // All records go in book 1's page and the other pages stay empty. Each record holds
            // "Text", so every record matches.
            for (std::size_t i = 0; i < (n == 1 ? count : 0); ++i)
                page += "001|N|" + std::to_string(i) + "|Umar|Text\r\n";
            return page;
        });
        SearchSession many;
        many.SetSearchSource(AppPath, database.Handle(), Extras);
        many.BuildSearchStore(controls);
        many.RunSearch("text", 0, controls);
        EXPECT_EQ(many.Results().size(), count);
        // The question is needed only above 1000 results.
        EXPECT_EQ(many.ReportNeedsQuestion(), count > 1000) << count;
    }
}

TEST(SearchSessionTexts, CaptionsAndLabels) {
    // Percentages are truncated: 1 of 93 is 1.07, shown as 1, and 2 of 3 is 66.
    EXPECT_EQ(SearchBuildCaption(1, 93), "Search Building - Completed : 1%");
    EXPECT_EQ(SearchBuildCaption(2, 3), "Search Building - Completed : 66%");
    EXPECT_EQ(SearchBuildCaption(93, 93), "Search Building - Completed : 100%");
    EXPECT_EQ(ResultsLabelText(1), "Found : 1.");
    EXPECT_EQ(ResultsLabelText(7563), "Found : 7563.");
}
