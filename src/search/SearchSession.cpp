// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchSession.h"

#include "data/PageLoader.h"
#include "data/PlainText.h"
#include "data/TextRoutines.h"
#include "search/ResultPages.h"
#include "search/ResultTexts.h"

#include <utility>

namespace mirtovan {
std::string SearchBuildCaption(int pagesLoaded, int pageCount) {
    const int percent = pageCount > 0 ? 100 * pagesLoaded / pageCount : 0;
    return "Search Building - Completed : " + std::to_string(percent) + "%";
}

std::string ResultsLabelText(std::size_t count) {
    return "Found : " + std::to_string(count) + ".";
}

void SearchSession::SetSearchSource(std::string applicationPath, ModuleHandle library, BookList books) {
    ResourcePathValue = std::move(applicationPath);
    LibraryValue = library;
    BooksValue = std::move(books);
}

void SearchSession::BuildSearchStore(SearchControls& controls) {
    if (LibraryValue == 0 || !IsCollection(BooksValue.Collection()) || State != SearchStoreState::Empty)
        return;
    State = SearchStoreState::Building;
    const std::uint64_t generation = StoreGeneration;
    const ModuleHandle library = LibraryValue;
    const CollectionId collection = BooksValue.Collection();
    const int pageCount = BooksValue.Count();
    LineList lines;
    for (int page = 1; page <= pageCount; ++page) {
        if (!LoadBookPage(library, collection, std::to_string(page), lines)) {
            State = SearchStoreState::Built;
            return;
        }
        for (std::string& line : lines) {
            std::string record = SearchRecordOf(collection, std::move(line));
            StoreRecords.Append(record, SearchBookNumberOf(collection, record));
            controls.ProcessPendingEvents();
            if (generation != StoreGeneration)
                return; // reset from inside: the store is no longer this build's
        }
        lines.clear();
        controls.SetCaption(SearchBuildCaption(page, pageCount));
        controls.ProcessPendingEvents();
        if (generation != StoreGeneration)
            return;
        if (StopRequestedFlag) {
            ResetSearch(controls);
            return;
        }
    }
    controls.SetCaption(std::string(SearchCaption));
    State = SearchStoreState::Built;
}

void SearchSession::RunSearch(std::string_view text, int book, SearchControls& controls) {
    GotoRequestedFlag = false;
    MailRequestedFlag = false;
    StopRequestedFlag = false;
    EmptyResults(controls);
    const std::uint64_t generation = ResultsGeneration;
    StoreRecords.MatchRecords(SearchUpperCase(text), book, ResultPositions);
    if (ResultPositions.empty()) {
        controls.SetResultListEnabled(false);
        controls.SetResultsLabel(ResultsLabelText(0), false);
        controls.FocusSearchBox();
        return;
    }
    controls.SetResultsLabel(ResultsLabelText(ResultPositions.size()), true);
    controls.ProcessPendingEvents();
    for (std::size_t i = 0; i < ResultPositions.size(); ++i) {
        if (generation != ResultsGeneration)
            return; // a newer search or a reset has replaced these results
        controls.AppendResultLine(ResultLine(BooksValue, StoreRecords.Record(ResultPositions[i])));
        controls.ProcessPendingEvents();
        if (StopRequestedFlag)
            return;
    }
    if (generation != ResultsGeneration)
        return;
    controls.SetResultListEnabled(true);
    controls.SetResultButtonsEnabled(true);
}

void SearchSession::EmptyResults(SearchControls& controls) {
    ++ResultsGeneration;
    ResultPositions.clear();
    controls.ClearResultList();
    controls.SetResultButtonsEnabled(false);
}

void SearchSession::ResetSearch(SearchControls& controls) {
    controls.SetCaption(std::string(SearchCaption));
    GotoRequestedFlag = false;
    MailRequestedFlag = false;
    StopRequestedFlag = false;
    MailTextValue.clear();
    EmptyResults(controls);
    ++StoreGeneration;
    StoreRecords.Clear();
    State = SearchStoreState::Empty;
    controls.ClearBookChoices();
    controls.SetResultListEnabled(false);
    controls.SetResultsLabel(std::string(NoResultsLabel), false);
    controls.CheckIncludeAll();
    controls.ClearSearchBox();
}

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
    if (line >= ResultPositions.size())
        return false;
    const auto target = ResultGoto(BooksValue, StoreRecords.Record(ResultPositions[line]));
    if (!target)
        return false;
    GotoBookValue = target->Book;
    GotoFindTextValue = target->FindText;
    GotoRequestedFlag = true;
    return true;
}

bool SearchSession::RequestMail(std::size_t line) {
    if (line >= ResultPositions.size())
        return false;
    MailTextValue = ResultMailText(BooksValue, StoreRecords.Record(ResultPositions[line]));
    MailRequestedFlag = true;
    return true;
}

std::optional<std::string> SearchSession::ViewPage(std::size_t line, std::string_view searchBoxText) const {
    if (line >= ResultPositions.size())
        return std::nullopt;
    const std::string S = SearchPageText(searchBoxText);
    return BuildSearchPage(ResourcePathValue, BuildViewPage(ResourcePathValue, S, BooksValue,
                                                            StoreRecords.Record(ResultPositions[line])));
}

std::string SearchSession::ReportPage(std::string_view searchBoxText) const {
    const std::string S = SearchPageText(searchBoxText);
    return BuildSearchPage(ResourcePathValue,
                           BuildReportPage(ResourcePathValue, S, BooksValue, StoreRecords, ResultPositions));
}

} // namespace mirtovan
