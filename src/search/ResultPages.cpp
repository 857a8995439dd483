// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ResultPages.h"

#include "data/PlainText.h"
#include "data/RecordLayout.h"
#include "data/StoredText.h"
#include "data/TextRoutines.h"
#include "reading/PageComposer.h"
#include "search/ResultMarking.h"
#include "search/ResultTexts.h"

#include <vector>

namespace mirtovan {
namespace {

// Builds the page's header table: the picture cell, then "Search Text : " with S and a full stop,
// a line break and line, then a coloured bar with the tr_gif image. S and line go in as they are,
// without escaping.
std::string PageHead(std::string_view P, std::string_view picture, std::string_view S,
                     std::string_view line) {
    std::string head;
    // The 600 bytes cover the fixed markup; P is counted twice because two resource addresses are
    // built from it.
    head.reserve(600 + 2 * P.size() + S.size() + line.size());
    head.append("<table class=\"t1\"><tr><td width=\"9%\"><img border=\"0\" src=\"")
        .append(ResAddress(P, picture))
        .append("\"></td>")
        .append("<td width=\"90%\"><table class=\"t1\" cellpadding=0 cellspacing=0><tr bgcolor=white>"
                "<td class=\"def\"></td>")
        .append("<td><font class=\"f3\"><b>Search Text : ")
        .append(S)
        .append(".<br>")
        .append(line)
        .append("</b></font></td>")
        .append("</tr></table><table class=\"t1\" cellpadding=0 cellspacing=0><tr bgcolor=\"#95AEC2\">"
                "<td class=\"d1\"></td><td class=\"d2\">")
        .append("<img src=\"")
        .append(ResAddress(P, "tr_gif"))
        .append("\"></td></tr></table></td></tr></table>");
    return head;
}

// The record's heading as the view (".<br>" before the number) and the report (". ") write it.
std::string ResultHeading(const BookList& books, const std::vector<std::string>& f, int width,
                          std::string_view beforeNumber) {
    const CollectionId collection = books.Collection();
    // An imported title is text: it never opens a tag.
    auto title = [&](const std::string& field) {
        const std::string shortTitle = books.ShortTitle(TitleIndexOf(field), width);
        return books.IsOwn() ? EscapeTagCharacters(shortTitle) : shortTitle;
    };
    std::string heading;
    switch (collection) {
    case ShahiBukhari:
        // The volume is left out only for an own collection with an empty first field. Otherwise,
        // for example, f = {"3", "5", "12"} gives "Vol 3, Book <title 5>" followed by beforeNumber
        // and "Hadith 12.".
        if (!(books.IsOwn() && f[0].empty())) // an imported collection has no volume
            heading.append("Vol ").append(NumberText(f[0])).append(", ");
        heading.append("Book ").append(title(f[1]));
        heading.append(beforeNumber).append("Hadith ").append(f[2]).append(".");
        break;
    case ShamaailTirmidhi:
        heading.append("Chapter ").append(title(f[0]));
        // For this collection f[2] is the number written after "Hadith" and f[1] the number in
        // parentheses.
        heading.append(beforeNumber).append("Hadith ").append(f[2]).append(" (").append(f[1]).append(").");
        break;
    case FiqhUsSunnah:
        heading.append("Vol ").append(NumberText(f[0])).append(", Book ").append(title(f[1]));
        heading.append(beforeNumber).append("Fiqh ").append(f[2]).append(".");
        break;
    default: // Shahi Muslim, Maliks Muwatta, Abu Dawud, Extras
        heading.append("Book ").append(title(f[0]));
        heading.append(beforeNumber).append("Hadith ").append(f[2]).append(".");
        break;
    }
    return heading;
}

// The caller passes the closing text, so the view (": </font>") and the report (":</font> ") can
// differ in where the blank goes.
std::string BlackFont(std::string_view narrator, std::string_view close) {
    std::string text = "<font color=\"black\">";
    text.append(narrator).append(close);
    return text;
}

// The bodies of the view and the report; an imported collection's record without a narrator has no
// "Narrated By".
std::string ViewBody(CollectionId collection, const std::vector<std::string>& f, const ResultMarking& marking,
                     bool imported) {
    // In the view the narrator field f[3] is marked too; collections with no narrator field show
    // only f[3] as the text.
    switch (collection) {
    case ShahiBukhari:
    case AbuDawud:
        if (imported && f[3].empty())
            return marking.Mark(f[4]);
        return BlackFont("Narrated By " + marking.Mark(f[3]), ": </font>") + marking.Mark(f[4]);
    case FiqhUsSunnah:
        return BlackFont(marking.Mark(f[3]), ": </font>") + marking.Mark(f[4]);
    case Extras: {
        std::string narrator = marking.Mark(f[3]);
        // Only the codes "A" and "N" add a prefix; any other value of f[1] leaves the narrator
        // bare before the colon.
        if (f[1] == "A")
            narrator.insert(0, "The Authority Of ");
        else if (f[1] == "N")
            narrator.insert(0, "Narrated By ");
        return BlackFont(narrator, ": </font>") + marking.Mark(f[4]);
    }
    default: // Shahi Muslim, Maliks Muwatta, Shamaa-il Tirmidhi
        return marking.Mark(f[3]);
    }
}

// Unlike the view, the report writes the narrator unmarked, and FiqhUsSunnah and Extras show only
// the text f[4], with no narrator.
std::string ReportBody(CollectionId collection, const std::vector<std::string>& f,
                       const ResultMarking& marking, bool imported) {
    switch (collection) {
    case ShahiBukhari:
    case AbuDawud:
        if (imported && f[3].empty())
            return marking.Mark(f[4]);
        return BlackFont("Narrated By " + f[3], ":</font> ") + marking.Mark(f[4]);
    case FiqhUsSunnah:
    case Extras:
        return marking.Mark(f[4]);
    default: // Shahi Muslim, Maliks Muwatta, Shamaa-il Tirmidhi
        return marking.Mark(f[3]);
    }
}

} // namespace

std::string SearchPageText(std::string_view searchBoxText) {
    return SearchUpperCase(Trim(searchBoxText));
}

std::string SearchHighlight(std::string_view text, std::string_view S) {
    // An empty S would match everywhere, so the text comes back unchanged.
    if (S.empty())
        return std::string(text);
    std::string marked(MarkerHighlightStart);
    marked.append(S).append(MarkerHighlightEnd);
    // Each match is replaced by S itself, so its letters take S's case.
    return ReplaceAllNoCase(text, S, marked);
}

// The view and report heads differ only in the picture they show.
std::string SearchPageHead(std::string_view P, std::string_view S, std::string_view line) {
    return PageHead(P, "searchview_gif", S, line);
}

std::string ReportPageHead(std::string_view P, std::string_view S, std::string_view line) {
    return PageHead(P, "searchreport_gif", S, line);
}

// The heading goes in the f3 font above a separator row whose background is sp_gif, and the body
// goes in the f4 font; a trailing empty paragraph spaces the blocks apart.
std::string ResultBlock(std::string_view P, std::string_view heading, std::string_view body) {
    std::string block;
    block.reserve(250 + P.size() + heading.size() + body.size());
    block.append("<font class=\"f3\">")
        .append(heading)
        .append("</font><table width=\"100%\" border=\"0\" cellpadding=0 cellspacing=0><tr><td background=\"")
        .append(ResAddress(P, "sp_gif"))
        .append("\"></td></tr>")
        .append("<tr><td><font class=\"f4\">")
        .append(body)
        .append("</font></td></tr></table><p></p>");
    return block;
}

std::string BuildViewPage(std::string_view P, const ResultMarking& marking, const BookList& books,
                          std::string_view record) {
    const CollectionId collection = books.Collection();
    // The guard comes before the FindCollection dereference on the next line; an unknown
    // collection gives an empty page.
    if (!IsCollection(collection))
        return {};
    const CollectionInfo& info = *FindCollection(collection);
    const std::vector<std::string> f = SplitRecord(collection, record);
    // In the view the collection's SearchResultLabel always follows the heading, whereas the
    // report adds it only when namingCollections is set.
    const std::string heading =
        ResultHeading(books, f, info.ResultViewTitleWidth, ".<br>") + std::string(info.SearchResultLabel);
    return SearchPageHead(P, marking.HeadText(), heading) + "<br>" +
           ResultBlock(P, "Search Result", ViewBody(collection, f, marking, books.IsOwn()));
}

std::string BuildViewPage(std::string_view P, std::string_view S, const BookList& books,
                          std::string_view record) {
    return BuildViewPage(P, ResultMarking(S), books, record);
}

std::string BuildReportPage(std::string_view P, std::string_view S, std::string_view totalLabel,
                            const std::vector<ReportEntry>& entries, bool namingCollections) {
    // One entry gives "Total Found : 1 Hadith", then totalLabel and "."; any other count uses
    // "Hadiths".
    std::string total = "Total Found : " + std::to_string(entries.size());
    total.append(entries.size() == 1 ? " Hadith" : " Hadiths").append(totalLabel).append(".");
    std::string page = ReportPageHead(P, S, total);
    page.append("\r\n");
    // Reserves the bytes of all records plus about 400 bytes of markup and one resource address
    // per entry, so the appends below seldom reallocate.
    std::size_t recordBytes = 0;
    for (const ReportEntry& entry : entries)
        recordBytes += entry.Record.size();
    page.reserve(page.size() + recordBytes + entries.size() * (400 + P.size()));
    for (const ReportEntry& entry : entries) {
        const CollectionId collection = entry.Books->Collection();
        if (!IsCollection(collection))
            continue;
        const CollectionInfo& info = *FindCollection(collection);
        const std::vector<std::string> f = SplitRecord(collection, entry.Record);
        std::string heading = ResultHeading(*entry.Books, f, info.ReportTitleWidth, ". ");
        if (namingCollections)
            heading.append(info.SearchResultLabel);
        // Every block is preceded by "<br>" and ends in CR LF, just as the head line does.
        page.append("<br>")
            .append(ResultBlock(P, heading, ReportBody(collection, f, *entry.Marking, entry.Books->IsOwn())))
            .append("\r\n");
    }
    return page;
}

std::string BuildReportPage(std::string_view P, const ResultMarking& marking, const BookList& books,
                            const SearchStore& store, const SearchResults& results) {
    const CollectionId collection = books.Collection();
    if (!IsCollection(collection))
        return {};
    std::vector<ReportEntry> entries;
    entries.reserve(results.size());
    // Every entry shares the one books and marking; Record is a view into store, which must
    // outlive this call.
    for (std::size_t position : results)
        entries.push_back({&books, &marking, store.Record(position)});
    // All results here are of one collection, so its label goes after the count and no heading
    // names a collection.
    return BuildReportPage(P, marking.HeadText(), FindCollection(collection)->SearchResultLabel, entries, false);
}

std::string BuildReportPage(std::string_view P, std::string_view S, const BookList& books,
                            const SearchStore& store, const SearchResults& results) {
    // The temporary ResultMarking lives until the full expression ends, which covers the whole
    // page build.
    return BuildReportPage(P, ResultMarking(S), books, store, results);
}

std::string BuildSearchPage(std::string_view P, std::string_view body) {
    return BuildHtmlHead(P) + std::string(body) + BuildPageTail();
}

} // namespace mirtovan
