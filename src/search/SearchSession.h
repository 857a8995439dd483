// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search dialog's own state and work, free of widgets: the store of the open collection, the results of
// the last search, the stop request and the goto and mail requests, with the build, the search and its
// listing, the resets and the result pages. Everything runs on the GUI thread; the build and the listing let
// the dialog's events run through SearchControls::ProcessPendingEvents, so every entry point may be called
// again from inside them.

#include "data/BookList.h"
#include "data/CollectionCatalogue.h"
#include "platform/ResourceModule.h"
#include "search/SearchControls.h"
#include "search/SearchQuery.h"
#include "search/SearchStore.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

inline constexpr std::string_view SearchCaption = "Search";
inline constexpr std::string_view NoResultsLabel = "Found : None.";
inline constexpr std::size_t ReportQuestionLimit = 1000;
inline constexpr std::string_view ReportQuestion =
    "Search has found more than 1000 items... report may take\r\nseveral seconds to generate. Are you sure?";
inline constexpr std::string_view SearchPageFailedMessage =
    "Unable to view search information. Please re-start the application.";
inline constexpr std::string_view SearchViewCaption = "Search View";
inline constexpr std::string_view SearchReportCaption = "Search Report";

// The caption while the store is built: the share of pages loaded, cut to a whole percentage.
std::string SearchBuildCaption(int pagesLoaded, int pageCount);

// "Found : " + count + ".".
std::string ResultsLabelText(std::size_t count);

enum class SearchStoreState { Empty, Building, Built };

// Where a search looks: the open collection (the book choice applies), or every installed collection.
enum class SearchScope { OpenCollection, AllCollections };

// The label of the report's total in the all-collections scope, where each result names its collection.
inline constexpr std::string_view AllCollectionsLabel = " in all collections";

// An installed collection other than the open one, which the all-collections scope opens itself.
struct CollectionSource {
    CollectionId Collection = NoCollectionId;
    std::string LibraryPath;
};

// A result line's record: which collection (0 the open one, then the others in the order given) and where in
// its store.
struct SearchHit {
    std::size_t Collection = 0;
    std::size_t Position = 0;
};

class SearchSession {
public:
    // What the main window hands over before it arms the build: its application path (for the pages' res://
    // addresses), the open plug-in database (0 for none) and its collection's book list.
    void SetSearchSource(std::string applicationPath, ModuleHandle library, BookList books);
    // The other installed collections, for the all-collections scope; they are opened and read when a search
    // of that scope first needs them.
    void SetOtherCollections(std::vector<CollectionSource> others);

    // What the next search covers, and whether it looks for the text as one or for all of its words.
    void SetScope(SearchScope scope) { Scope = scope; }
    void SetQueryWords(QueryWords words) { Words = words; }
    SearchScope CurrentScope() const { return Scope; }

    // Copies every record of every book page into the store, letting events run after each record and each
    // page. Begins only on an empty store with a database open. A stop request seen after a page resets the
    // search; a page that cannot be loaded shows the loader's message and ends the build with the pages
    // loaded so far.
    void BuildSearchStore(SearchControls& controls);

    // Reads the other installed collections into stores of their own, with the share of their pages read in
    // the caption; a stop request ends it (what was read stays). A collection that cannot be opened or read
    // is left out of the search, once the loader has said why. Does nothing once they are read.
    void BuildOtherStores(SearchControls& controls);
    bool OtherStoresBuilt() const { return OthersBuilt; }

    // Searches the store for the trimmed search text (UTF-8; book 0: the whole collection, else that book
    // only), each collection by its own rule, shows the count and lists one line per result. The
    // all-collections scope reads the other collections first and searches them all, each line beginning
    // with its collection's name. A stop request, or a newer search or reset begun from inside the listing,
    // ends it before it reads another result.
    void RunSearch(std::string_view text, int book, SearchControls& controls);

    // Back to the empty first state: store, results, book choices, requests and search box emptied.
    void ResetSearch(SearchControls& controls);

    // The Reset button: stops a running build or listing and empties the results; store and book choices
    // stay.
    void ResetStop(SearchControls& controls);

    // The Cancel button: a running build or listing ends at its next check.
    void RequestStop() { StopRequestedFlag = true; }

    // Each showing of the dialog starts without requests. A stop request left from the last showing goes too,
    // so that it cannot end the build that this showing starts.
    void ClearRequests();

    // Goto and Email of result line i: set the request and its texts. False (nothing set) for a line without
    // a result and, for Goto, a record whose book field is not a number.
    bool RequestGoto(std::size_t line);
    bool RequestMail(std::size_t line);

    // The whole view page of result line i, and the whole report page, with the search box's current text;
    // nothing for a line without a result.
    std::optional<std::string> ViewPage(std::size_t line, std::string_view searchBoxText) const;
    std::string ReportPage(std::string_view searchBoxText) const;
    // A report of more than ReportQuestionLimit results asks first.
    bool ReportNeedsQuestion() const { return Hits.size() > ReportQuestionLimit; }

    // The open collection's store, and the positions in their stores of the last search's results.
    const SearchStore& Store() const { return Open.Store; }
    SearchResults Results() const;
    const std::vector<SearchHit>& ResultHits() const { return Hits; }
    SearchStoreState StoreState() const { return State; }
    CollectionId Collection() const { return Open.Books.Collection(); }
    const BookList& Books() const { return Open.Books; }
    ModuleHandle Library() const { return Open.Library; }
    const std::string& ResourcePath() const { return ResourcePathValue; }
    bool StopRequested() const { return StopRequestedFlag; }
    bool GotoRequested() const { return GotoRequestedFlag; }
    CollectionId GotoCollection() const { return GotoCollectionValue; }
    int GotoBook() const { return GotoBookValue; }
    const std::string& GotoFindText() const { return GotoFindTextValue; }
    bool MailRequested() const { return MailRequestedFlag; }
    const std::string& MailText() const { return MailTextValue; }
    StoredTextForm MailTextForm() const { return MailTextFormValue; }

private:
    // A collection the search reads: its plug-in database, its books and the store of its records.
    struct SearchedCollection {
        LoadedModule OwnLibrary; // a database the search opened itself
        ModuleHandle Library = 0;
        BookList Books{-1};
        SearchStore Store;
    };

    void EmptyResults(SearchControls& controls);
    const SearchedCollection& CollectionAt(std::size_t index) const {
        return index == 0 ? Open : Others[index - 1];
    }
    std::string_view RecordOf(const SearchHit& hit) const {
        return CollectionAt(hit.Collection).Store.Record(hit.Position);
    }
    std::string LineOf(const SearchHit& hit) const;
    // Copies the records of the collection's pages into its store; pagesDone and pageCount are the share of
    // the whole build that the caption shows. False when the build was taken away or stopped.
    bool FillStore(SearchedCollection& searched, int& pagesDone, int pageCount, std::uint64_t generation,
                   SearchControls& controls);

    SearchedCollection Open;
    std::vector<CollectionSource> OtherSources;
    std::vector<SearchedCollection> Others;
    bool OthersBuilt = false;
    SearchScope Scope = SearchScope::OpenCollection;
    QueryWords Words = QueryWords::WholeText;
    std::vector<SearchHit> Hits;
    // Whether the last search's results came from every collection (their lines and report name them).
    bool HitsNameCollections = false;
    SearchStoreState State = SearchStoreState::Empty;
    std::string ResourcePathValue;
    bool StopRequestedFlag = false;
    bool GotoRequestedFlag = false;
    CollectionId GotoCollectionValue = NoCollectionId;
    int GotoBookValue = 0;
    std::string GotoFindTextValue;
    bool MailRequestedFlag = false;
    std::string MailTextValue;
    StoredTextForm MailTextFormValue = StoredTextForm::Windows1252;
    // Advanced whenever the results are replaced or emptied, and whenever the store is reset, so that a
    // listing or a build resumed after events can tell that its work was taken away.
    std::uint64_t ResultsGeneration = 0;
    std::uint64_t StoreGeneration = 0;
};

} // namespace mirtovan
