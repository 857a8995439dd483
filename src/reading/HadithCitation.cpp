// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/HadithCitation.h"

#include "data/RecordLayout.h"
#include "data/TextRoutines.h"
#include "reading/HadithMail.h"
#include "reading/HadithReference.h"

namespace mirtovan {

// Only & < > and the double quote are rewritten; a single quote and every other byte pass through
// unchanged. The reserve covers text with nothing to escape.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string CitationLine(CollectionId collection, std::string_view record) {
    if (!IsCollection(collection))
        return {};
    // The IsCollection check above makes sure that the catalogue entry exists before it is
    // dereferenced.
    const CollectionInfo& info = *FindCollection(collection);
    // The place's book and number come without leading zeros, so the citation reads "Book 3" and
    // not "003".
    const HadithPlace place = PlaceOfHadith(collection, record);
    return std::string(info.PlainName) + ", " + std::string(info.ExportUnit) + " " + place.Book +
           ", Hadith " + place.Number;
}

HadithCitation CiteHadith(const BookList& books, std::string_view record) {
    const std::string citation = CitationLine(books.Collection(), record);
    const std::string mailText = ComposeMailText(books, record);
    const auto [subject, reference, text] = SplitRecord3(mailText);
    // The plain text converts the mail text's CR LF to LF. In the HTML, the citation and reference
    // are escaped but the record's text is appended as stored markup.
    return {citation + "\n" + WithLineFeeds(HadithPlainText(mailText, books.TextForm())),
            "<p><b>" + EscapeHtml(citation) + "</b></p><p>" + EscapeHtml(reference) + "</p>" + text};
}

} // namespace mirtovan
