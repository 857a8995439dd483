// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchSession.h"

#include "data/PageLoader.h"
#include "data/PlainText.h"
#include "data/TextRoutines.h"
#include "search/ResultMarking.h"
#include "search/ResultPages.h"
#include "search/ResultTexts.h"

#include <utility>

namespace mirtovan {
// Integer percentage: 7 of 40 pages gives 17%. A page count of 0 gives 0% rather than dividing by
// zero.
std::string SearchBuildCaption(int pagesLoaded, int pageCount) {
    const int percent = pageCount > 0 ? 100 * pagesLoaded / pageCount : 0;
    return "Search Building - Completed : " + std::to_string(percent) + "%";
}

std::string ResultsLabelText(std::size_t count) {
    return "Found : " + std::to_string(count) + ".";
}

// The matching rule is taken from the book list before the list is moved in. The store itself is
// not touched; BuildSearchStore fills it only while its state is Empty.
void SearchSession::SetSearchSource(std::string applicationPath, ModuleHandle library, BookList books) {
    ResourcePathValue = std::move(applicationPath);
    Open.Library = library;
    Open.Store.SetRule(MatchingRuleOf(books));
    Open.Books = std::move(books);
}

// Dropping the built stores makes the next all-collections search read the new sources.
void SearchSession::SetOtherCollections(std::vector<CollectionSource> others) {
    OtherSources = std::move(others);
    Others.clear();
    OthersBuilt = false;
}

// Reads each book as page 1..Count and appends every line as a record tagged with its book number.
// Returns true when all pages are read or a page fails to load (the partial store is kept), and
// false when a reset or stop intervened. pagesDone runs on across calls, so one percentage covers
// several collections.
bool SearchSession::FillStore(SearchedCollection& searched, int& pagesDone, int pageCount,
                              std::uint64_t generation, SearchControls& controls) {
    const CollectionId collection = searched.Books.Collection();
    LineList lines;
    for (int page = 1; page <= searched.Books.Count(); ++page) {
        if (!LoadBookPage(searched.Library, collection, std::to_string(page), lines))
            return true; // the loader has said why; the pages read so far are searched
        for (std::string& line : lines) {
            std::string record = SearchRecordOf(collection, std::move(line));
            searched.Store.Append(record, SearchBookNumberOf(collection, record));
            controls.ProcessPendingEvents();
            // Checked after every record, because the events just run may include a Reset that
            // cleared this store.
            if (generation != StoreGeneration)
                return false; // reset from inside: the store is no longer this build's
        }
        lines.clear();
        controls.SetCaption(SearchBuildCaption(++pagesDone, pageCount));
        controls.ProcessPendingEvents();
        // A stop is checked only at page ends, so a stopped build keeps whole pages.
        if (generation != StoreGeneration || StopRequestedFlag)
            return false;
    }
    return true;
}

void SearchSession::BuildSearchStore(SearchControls& controls) {
    // Runs only on an empty store. Building is set before filling, so a timer event run during the
    // pumping finds a non-Empty state and returns.
    if (Open.Library == 0 || !IsCollection(Open.Books.Collection()) || State != SearchStoreState::Empty)
        return;
    State = SearchStoreState::Building;
    const std::uint64_t generation = StoreGeneration;
    int pagesDone = 0;
    if (!FillStore(Open, pagesDone, Open.Books.Count(), generation, controls)) {
        // A stop during the build empties everything so the next build starts clean. If the
        // generation moved, a reset has already done that.
        if (generation == StoreGeneration && StopRequestedFlag)
            ResetSearch(controls);
        return;
    }
    // After a page failed to load the caption keeps its percentage; the partial store still counts
    // as Built.
    if (pagesDone == Open.Books.Count())
        controls.SetCaption(std::string(SearchCaption));
    State = SearchStoreState::Built;
}

// Opens each source and skips any whose library does not load. Pages are counted over all opened
// collections first, so the caption's percentage is over the whole set.
void SearchSession::BuildOtherStores(SearchControls& controls) {
    if (OthersBuilt)
        return;
    const std::uint64_t generation = StoreGeneration;
    Others.clear();
    for (const CollectionSource& source : OtherSources) {
        SearchedCollection searched;
        searched.OwnLibrary = LoadedModule(source.LibraryPath);
        searched.Library = searched.OwnLibrary.Handle();
        if (searched.Library == 0)
            continue; // not a database that can be read: the open collection's search still works
        searched.Books = BookList::ForDatabase(searched.Library, source.Collection);
        searched.Store.SetRule(MatchingRuleOf(searched.Books));
        Others.push_back(std::move(searched));
    }
    int pageCount = 0;
    for (const SearchedCollection& searched : Others)
        pageCount += searched.Books.Count();
    int pagesDone = 0;
    for (SearchedCollection& searched : Others)
        if (!FillStore(searched, pagesDone, pageCount, generation, controls)) {
            // When the generation moved, ResetSearch has already cleared Others.
            if (generation == StoreGeneration)
                Others.clear(); // stopped: read again next time
            controls.SetCaption(std::string(SearchCaption));
            return;
        }
    controls.SetCaption(std::string(SearchCaption));
    OthersBuilt = true;
}

std::string SearchSession::LineOf(const SearchHit& hit) const {
    const SearchedCollection& searched = CollectionAt(hit.Collection);
    std::string line = ResultLine(searched.Books, RecordOf(hit));
    // Searches of all collections prefix the collection's plain name and " - " to each line.
    if (HitsNameCollections)
        line.insert(0, std::string(FindCollection(searched.Books.Collection())->PlainName) + " - ");
    return line;
}

void SearchSession::RunSearch(std::string_view text, int book, SearchControls& controls) {
    // Clears the old requests and results; EmptyResults bumps ResultsGeneration before it is
    // captured, so only a later search or reset changes the captured value.
    GotoRequestedFlag = false;
    MailRequestedFlag = false;
    StopRequestedFlag = false;
    EmptyResults(controls);
    const std::uint64_t generation = ResultsGeneration;
    const bool all = Scope == SearchScope::AllCollections;
    if (all) {
        BuildOtherStores(controls);
        if (generation != ResultsGeneration || !OthersBuilt)
            return; // stopped or replaced while the collections were read
    }
    const SearchQuery query(text, Words);
    HitsNameCollections = all;
    SearchResults positions;
    // One pass when searching the open collection, 1 + Others.size() passes for all. Book 0 is
    // passed for all collections, since a book number chosen in one collection does not apply to
    // the others.
    for (std::size_t c = 0; c < (all ? 1 + Others.size() : 1); ++c) {
        positions.clear();
        CollectionAt(c).Store.Find(query, all ? 0 : book, positions);
        for (const std::size_t position : positions)
            Hits.push_back({c, position});
    }
    // No hits: the list stays disabled, "Found : 0." shows disabled and focus returns to the
    // search box.
    if (Hits.empty()) {
        controls.SetResultListEnabled(false);
        controls.SetResultsLabel(ResultsLabelText(0), false);
        controls.FocusSearchBox();
        return;
    }
    // The total is shown and painted before the lines stream in.
    controls.SetResultsLabel(ResultsLabelText(Hits.size()), true);
    controls.ProcessPendingEvents();
    for (std::size_t i = 0; i < Hits.size(); ++i) {
        if (generation != ResultsGeneration)
            return; // a newer search or a reset has replaced these results
        controls.AppendResultLine(LineOf(Hits[i]), CollectionAt(Hits[i].Collection).Books.TextForm());
        controls.ProcessPendingEvents();
        // A stop keeps the lines listed so far, with the list and buttons left disabled.
        if (StopRequestedFlag)
            return;
    }
    // The last pump may have started a newer search, whose results these would overwrite.
    if (generation != ResultsGeneration)
        return;
    controls.SetResultListEnabled(true);
    controls.SetResultButtonsEnabled(true);
}

// Only positions, in hit order; ReportPage uses them for the open collection's report.
SearchResults SearchSession::Results() const {
    SearchResults positions;
    positions.reserve(Hits.size());
    for (const SearchHit& hit : Hits)
        positions.push_back(hit.Position);
    return positions;
}

void SearchSession::EmptyResults(SearchControls& controls) {
    // Bumping the generation makes any listing loop further up the stack return at its next check.
    ++ResultsGeneration;
    Hits.clear();
    controls.ClearResultList();
    controls.SetResultButtonsEnabled(false);
}

// Unlike ResetStop, this drops every store. The StoreGeneration bump makes a running FillStore
// return false, and the Empty state lets the next timer event build again. Clearing the book
// choices makes NeedsPreparing true.
void SearchSession::ResetSearch(SearchControls& controls) {
    controls.SetCaption(std::string(SearchCaption));
    GotoRequestedFlag = false;
    MailRequestedFlag = false;
    StopRequestedFlag = false;
    MailTextValue.clear();
    EmptyResults(controls);
    ++StoreGeneration;
    Open.Store.Clear();
    Others.clear();
    OthersBuilt = false;
    State = SearchStoreState::Empty;
    controls.ClearBookChoices();
    controls.SetResultListEnabled(false);
    controls.SetResultsLabel(std::string(NoResultsLabel), false);
    controls.CheckIncludeAll();
    controls.ClearSearchBox();
}

// Keeps the built stores; the stop flag ends a running build or listing. It stays set until the
// next search, reset or ClearRequests.
void SearchSession::ResetStop(SearchControls& controls) {
    GotoRequestedFlag = false;
    MailRequestedFlag = false;
    StopRequestedFlag = true;
    EmptyResults(controls);
    controls.SetResultListEnabled(false);
    controls.SetResultsLabel(std::string(NoResultsLabel), false);
    controls.CheckIncludeAll();
    controls.ClearSearchBox();
    controls.FocusSearchBox();
}

void SearchSession::ClearRequests() {
    GotoRequestedFlag = false;
    MailRequestedFlag = false;
    StopRequestedFlag = false;
}

bool SearchSession::RequestGoto(std::size_t line) {
    // False for a line past the hits, or when the record's book field gives no page; only then is
    // the earlier target left unchanged.
    if (line >= Hits.size())
        return false;
    const BookList& books = CollectionAt(Hits[line].Collection).Books;
    const auto target = ResultGoto(books, RecordOf(Hits[line]));
    if (!target)
        return false;
    GotoCollectionValue = books.Collection();
    GotoBookValue = target->Book;
    GotoFindTextValue = target->FindText;
    GotoRequestedFlag = true;
    return true;
}

bool SearchSession::RequestMail(std::size_t line) {
    if (line >= Hits.size())
        return false;
    const BookList& books = CollectionAt(Hits[line].Collection).Books;
    MailTextValue = ResultMailText(books, RecordOf(Hits[line]));
    // The text's stored form is kept with it, so whoever sends the mail can convert it.
    MailTextFormValue = books.TextForm();
    MailRequestedFlag = true;
    return true;
}

std::optional<std::string> SearchSession::ViewPage(std::size_t line, std::string_view searchBoxText) const {
    if (line >= Hits.size())
        return std::nullopt;
    const BookList& books = CollectionAt(Hits[line].Collection).Books;
    // Marked by the rule of the hit's own collection, using the search box text passed in.
    const ResultMarking marking(MatchingRuleOf(books), searchBoxText, Words);
    return BuildSearchPage(ResourcePathValue,
                           BuildViewPage(ResourcePathValue, marking, books, RecordOf(Hits[line])));
}

std::string SearchSession::ReportPage(std::string_view searchBoxText) const {
    // One collection: the open collection's rule, store and hit positions make the report.
    if (!HitsNameCollections) {
        const ResultMarking marking(MatchingRuleOf(Open.Books), searchBoxText, Words);
        return BuildSearchPage(ResourcePathValue,
                               BuildReportPage(ResourcePathValue, marking, Open.Books, Open.Store, Results()));
    }
    // Each collection's results are marked by its own rule; the head shows the text as typed.
    const ResultMarking original(MatchingRule::Original, searchBoxText, Words);
    const ResultMarking reader(MatchingRule::Reader, searchBoxText, Words);
    std::vector<ReportEntry> entries;
    entries.reserve(Hits.size());
    for (const SearchHit& hit : Hits) {
        const BookList& books = CollectionAt(hit.Collection).Books;
        entries.push_back({&books, MatchingRuleOf(books) == MatchingRule::Reader ? &reader : &original,
                           RecordOf(hit)});
    }
    return BuildSearchPage(ResourcePathValue, BuildReportPage(ResourcePathValue, reader.HeadText(),
                                                              AllCollectionsLabel, entries, true));
}

} // namespace mirtovan
