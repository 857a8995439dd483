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
#include "search/SearchStore.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

class SearchSession {
public:
    // What the main window hands over before it arms the build: its application path (for the pages' res://
    // addresses), the open plug-in database (0 for none) and its collection's book list.
    void SetSearchSource(std::string applicationPath, ModuleHandle library, BookList books);

    // Copies every record of every book page into the store, letting events run after each record and each
    // page. Begins only on an empty store with a database open. A stop request seen after a page resets the
    // search; a page that cannot be loaded shows the loader's message and ends the build with the pages
    // loaded so far.
    void BuildSearchStore(SearchControls& controls);

    // Searches the store for the trimmed search text (book 0: the whole collection, else that book only),
    // shows the count and lists one line per result. A stop request, or a newer search or reset begun from
    // inside the listing, ends it before it reads another result.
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
    bool ReportNeedsQuestion() const { return ResultPositions.size() > ReportQuestionLimit; }

    const SearchStore& Store() const { return StoreRecords; }
    const SearchResults& Results() const { return ResultPositions; }
    SearchStoreState StoreState() const { return State; }
    CollectionId Collection() const { return BooksValue.Collection(); }
    const BookList& Books() const { return BooksValue; }
    ModuleHandle Library() const { return LibraryValue; }
    const std::string& ResourcePath() const { return ResourcePathValue; }
    bool StopRequested() const { return StopRequestedFlag; }
    bool GotoRequested() const { return GotoRequestedFlag; }
    int GotoBook() const { return GotoBookValue; }
    const std::string& GotoFindText() const { return GotoFindTextValue; }
    bool MailRequested() const { return MailRequestedFlag; }
    const std::string& MailText() const { return MailTextValue; }

private:
    void EmptyResults(SearchControls& controls);

    SearchStore StoreRecords;
    SearchResults ResultPositions;
    SearchStoreState State = SearchStoreState::Empty;
    BookList BooksValue{-1};
    ModuleHandle LibraryValue = 0;
    std::string ResourcePathValue;
    bool StopRequestedFlag = false;
    bool GotoRequestedFlag = false;
    int GotoBookValue = 0;
    std::string GotoFindTextValue;
    bool MailRequestedFlag = false;
    std::string MailTextValue;
    // Advanced whenever the results are replaced or emptied, and whenever the store is reset, so that a
    // listing or a build resumed after events can tell that its work was taken away.
    std::uint64_t ResultsGeneration = 0;
    std::uint64_t StoreGeneration = 0;
};

} // namespace mirtovan
