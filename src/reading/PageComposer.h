// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Composition of the pages the reader shows: the plain page head and tail, a book page's header band and
// one HTML block per hadith record with the marker highlight. Text is Windows-1252 bytes.

#include "data/BookList.h"
#include "data/CollectionCatalogue.h"
#include "data/IndexTitles.h"
#include "data/LineList.h"
#include "data/RecordLayout.h"
#include "reading/MarkerHighlight.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

// "res://" + applicationPath + "QorvRes32.dll/" + resourceName: a resource of the resource library. The path
// is percent-encoded (see ResPath.h), which leaves a path of letters, digits, "/", "-", "." and "_" as it is.
std::string ResAddress(std::string_view applicationPath, std::string_view resourceName);

// The opening of a plain page, linking the style sheet of the resource library under path.
std::string BuildHtmlHead(std::string_view path);

// "</BODY></HTML>".
std::string BuildPageTail();

// The opening of a book page with its title band; bookIndex counts from 0.
std::string BuildPageHeader(std::string_view path, const BookList& books, int bookIndex);
// The same with the collection's catalogue row at hand.
std::string BuildPageHeader(std::string_view path, const CollectionInfo& collection, const BookList& books,
                            int bookIndex);

// The body with every occurrence of the marker (letters compared without regard to case) replaced by the
// marker, as stored, in red bold. Only when the marker, trimmed of blanks (spaces only), is longer than 2
// characters.
std::string ApplyMarker(std::string_view body, std::string_view marker);

// The heading line that a book page writes above a record's text, from the record's fields; empty for an id
// outside 1..7. leaveOutEmpty (imported collections) leaves out the label of an empty narrator, chapter or
// section ("003 : 077" rather than "003 : 077 : Narrated By ").
std::string RecordHeading(CollectionId collection, const RecordFields& fields, bool leaveOutEmpty = false);

// A book's title as a page's header writes it: the compiled title as it stands; an imported collection's with
// "<" and ">" escaped (a title is never markup).
std::string BookTitleHtml(const BookList& books, int bookIndex);

// The book's Arabic title on a line of its own, right to left; empty when the collection has none.
std::string ArabicTitleHtml(const BookList& books, int bookIndex);

// Writes the blocks of one page's records. What every record shares (the picture's address, the marker) is
// worked out once, and each block goes straight onto the end of the page, without copies of its fields.
class RecordBlockWriter {
public:
    // index is the loaded index page that chapter and section titles are looked up in; it must outlive the
    // writer. The marker is Windows-1252 for an original collection. imported (an imported collection): the
    // picture's title and the heading leave out a volume, chapter, section or narrator that the record has no
    // value for, and the marker (UTF-8) is found by the reader's matching rule.
    RecordBlockWriter(const CollectionInfo& collection, std::string_view applicationPath,
                      const IndexPage& index, std::string_view marker, bool imported = false);
    RecordBlockWriter(CollectionId collection, std::string_view applicationPath, const IndexPage& index,
                      std::string_view marker, bool imported = false);

    // One record's block; odd selects the text class ("f1" for even records, "f4" for odd ones). Nothing for
    // an id outside 1..7.
    void Append(std::string& page, bool odd, std::string_view record) const;

    // About the bytes that the marker's highlight adds to the blocks of these records (a page's lines).
    std::size_t ExpectedMarkerGrowth(std::string_view records) const;

private:
    const CollectionInfo& Collection;
    const IndexPage& Index;
    std::string MarkerPicture;
    MarkerHighlight Marker;
    bool Imported;
};

// The information page of a collection made whole: every "res://" (any case) pointing into applicationPath
// (percent-encoded), wrapped in the plain head and tail.
std::string BuildInformationPage(const LineList& informationLines, std::string_view applicationPath);

} // namespace mirtovan
