// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/PageComposer.h"

#include "data/BookTitles.h"
#include "data/IndexTitles.h"
#include "data/ProductInfo.h"
#include "data/RecordLayout.h"
#include "data/StoredText.h"
#include "data/TextRoutines.h"
#include "reading/MarkerHighlight.h"
#include "reading/ResPath.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace mirtovan {
namespace {

// Adds up the piece sizes first so the result is allocated once, however many pieces there are.
std::string Concat(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

// Appends onto a string that already holds the page, so its growth is left to the string and no
// temporary is built.
void AppendAll(std::string& text, std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces)
        text += piece;
}

constexpr std::string_view CrLf = "\r\n";

// The catalogue row of id; the "none" row, whose names are empty, for an id outside the catalogue.
const CollectionInfo& RowOrNone(CollectionId id) {
    // An id with no catalogue row falls back to the NoCollectionId row, so callers can read names
    // from the result without a null check.
    const CollectionInfo* row = FindCollection(id);
    return row ? *row : *FindCollection(NoCollectionId);
}

// "Unknown" replaces the whole picture title when a numbered title cannot be found.
void AppendNumberedTitlePicture(std::string& out, std::string_view book, std::string_view number,
                                const IndexPage& index, std::string_view titleNumber) {
    // NumberedIndexLine gives null when the index page has no line for titleNumber; "Unknown" then
    // stands in for the whole title, book and hadith number included.
    const std::string* title = NumberedIndexLine(index, titleNumber);
    if (!title)
        out += "Unknown";
    else
        AppendAll(out, {"Book ", book, ", ", "Hadith Number ", number, ".", CrLf, *title});
}

void AppendFiqhPictureTitle(std::string& out, const RecordFields& f) {
    int volume = 0;
    // A volume field that is not an integer gives "Unknown", and a volume with no title gives
    // "Unknown." with its period.
    if (!TryParseInt(f[0], volume)) {
        out += "Unknown";
        return;
    }
    const std::string_view volumeTitle = FiqhVolumeTitle(volume);
    if (volumeTitle.empty())
        out += "Unknown.";
    else
        AppendAll(out, {"Volume ", f[0], volumeTitle, CrLf, "Section ", f[1], ", Fiqh ", f[2], "."});
}

// Writes the text of the marker picture's alt attribute. Each collection picks its own fields from
// f, and any other id writes nothing.
void AppendPictureTitle(std::string& out, CollectionId collection, const RecordFields& f,
                        const IndexPage& index, bool leaveOutEmpty) {
    switch (collection) {
    case ShahiBukhari:
        // With leaveOutEmpty and an empty volume field f[0], the volume part is dropped. Example:
        // f = {"", "3", "77"} gives "Book 3, Hadith Number 77.".
        if (leaveOutEmpty && f[0].empty())
            AppendAll(out, {"Book ", f[1], ", Hadith Number ", f[2], "."});
        else
            AppendAll(out, {"Volumn ", f[0], ", Book ", f[1], ", Hadith Number ", f[2], "."});
        break;
    case ShahiMuslim:
    case MaliksMuwatta:
        // f[1] is the chapter or section number. When it is empty for an imported collection, the
        // plain form is written; otherwise the numbered title is looked up, which can come out as
        // "Unknown".
        if (leaveOutEmpty && f[1].empty())
            AppendAll(out, {"Book ", f[0], ", ", "Hadith Number ", f[2], "."});
        else
            AppendNumberedTitlePicture(out, f[0], f[2], index, f[1]);
        break;
    case AbuDawud: {
        AppendAll(out, {"Book ", f[0], ", ", "Hadith Number ", f[2], "."});
        // The named title goes on its own line. An empty title still adds a bare line break for an
        // original collection, but adds nothing when leaveOutEmpty is set.
        const std::string_view title = NamedIndexTitleView(index, f[1]);
        if (!(leaveOutEmpty && title.empty()))
            AppendAll(out, {CrLf, title});
        break;
    }
    case ShamaailTirmidhi:
        AppendAll(out, {"Chapter ", f[0], ", ", "Hadith Number ", f[2], "."});
        break;
    case FiqhUsSunnah:
        AppendFiqhPictureTitle(out, f);
        break;
    case Extras:
        // A type field f[1] of "AS" selects the supplication wording; every other value reads as a
        // plain hadith number.
        if (f[1] == "AS")
            AppendAll(out, {"Authentic Supplication Number ", f[2], "."});
        else
            AppendAll(out, {"Hadith Number ", f[2], "."});
        break;
    default:
        break;
    }
}

// The heading line that a book page writes above a record. An imported collection leaves out the label of
// a field it has no value for.
void AppendRecordHeading(std::string& out, CollectionId collection, const RecordFields& f,
                         bool leaveOutEmpty) {
    // Appends label and value together, or neither when leaveOutEmpty is set and the value is
    // empty, so no dangling label such as " : Narrated By " is left.
    auto labelled = [&](std::string_view label, std::string_view value) {
        if (!(leaveOutEmpty && value.empty()))
            AppendAll(out, {label, value});
    };
    switch (collection) {
    case ShahiBukhari:
        AppendAll(out, {f[1], " : ", f[2]});
        return labelled(" : Narrated By ", f[3]);
    case ShahiMuslim:
        AppendAll(out, {f[0], " : ", f[2]});
        return labelled(" : Chapter ", f[1]);
    case MaliksMuwatta:
        AppendAll(out, {f[0], " : ", f[2]});
        return labelled(" : Section ", f[1]);
    case AbuDawud:
        AppendAll(out, {f[0], " : ", f[2]});
        return labelled(" : Narrated By ", f[3]);
    case ShamaailTirmidhi:
        return AppendAll(out, {f[0], " : ", f[1], " : Hadith ", f[2]});
    case FiqhUsSunnah:
        return AppendAll(out, {f[1], " : ", f[2], " : ", f[3], "."});
    // Every id not listed above lands here and is written as Extras. Both callers only reach this
    // function after IsCollection has passed.
    default: // Extras
        if (f[1] == "AS")
            return AppendAll(out, {f[0], " : ", f[2], " : ", f[3]});
        if (f[1] == "A")
            return AppendAll(out, {f[0], " : ", f[2], " : The Authority Of ", f[3]});
        return AppendAll(out, {f[0], " : ", f[2], " : Narrated By ", f[3]});
    }
}

} // namespace

std::string ResAddress(std::string_view applicationPath, std::string_view resourceName) {
    return Concat(
        {"res://", EncodeResPath(Concat({applicationPath, ResourceLibraryFile})), "/", resourceName});
}

namespace {

// The document's opening up to the body tag, which the plain pages and the book pages open differently.
std::string StyleSheetHead(std::string_view path) {
    return Concat(
        {"<HTML><HEAD><link rel=\"stylesheet\" href=\"", ResAddress(path, "styles_css"), "\"></HEAD>"});
}

} // namespace

std::string BookTitleHtml(const BookList& books, int bookIndex) {
    return books.IsOwn() ? EscapeTagCharacters(books.Title(bookIndex)) : books.Title(bookIndex);
}

std::string ArabicTitleHtml(const BookList& books, int bookIndex) {
    // A collection with no Arabic title adds nothing, so the header ends at the English title's
    // period.
    const std::string arabic = books.ArabicTitle(bookIndex);
    if (arabic.empty())
        return {};
    return Concat({"<br><span dir=\"rtl\" lang=\"ar\" style=\"", ArabicTextStyle, "\">",
                   EscapeTagCharacters(arabic), "</span>"});
}

std::string BuildHtmlHead(std::string_view path) {
    return Concat({StyleSheetHead(path), "<BODY>"});
}

std::string BuildPageTail() {
    return "</BODY></HTML>";
}

std::string BuildPageHeader(std::string_view path, const BookList& books, int bookIndex) {
    return BuildPageHeader(path, RowOrNone(books.Collection()), books, bookIndex);
}

std::string BuildPageHeader(std::string_view path, const CollectionInfo& collection, const BookList& books,
                            int bookIndex) {
    const std::string_view headerName = collection.PageHeaderName;
    const std::string_view unit = collection.PageHeaderUnit;
    // Worked out once because the band's two cells both use it as their background.
    const std::string background = ResAddress(path, "title_background_gif");
    return Concat({StyleSheetHead(path),
                   "<BODY leftmargin=\"0\" topmargin=\"3\">",
                   "<table class=\"t1\" cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#E0F0F0\"><tr>",
                   "<td bgcolor=\"#E0F0F0\" background=\"",
                   background,
                   "\"><img border=\"0\" src=\"",
                   ResAddress(path, "hadith_books_gif"),
                   "\"></td>",
                   "<td width=\"100%\" background=\"",
                   background,
                   "\"><font class=\"f4\"><b><p>Selected ",
                   "Hadith :</b> ",
                   headerName,
                   "<br><b>",
                   unit,
                   " :</b> ",
                   BookTitleHtml(books, bookIndex),
                   ".",
                   ArabicTitleHtml(books, bookIndex),
                   "</p></font></td></tr></table>",
                   "<br><br>"});
}

// The heading reads f[0] through f[3], so a record with fewer than four fields, or an id outside
// the catalogue, gets an empty heading.
std::string RecordHeading(CollectionId collection, const RecordFields& fields, bool leaveOutEmpty) {
    std::string heading;
    if (IsCollection(collection) && fields.Count >= 4)
        AppendRecordHeading(heading, collection, fields, leaveOutEmpty);
    return heading;
}

// Always uses the original rule. Replacing a match with markup around the stored marker only adds
// bytes, so reserving the body's size avoids at least the first reallocations. A marker of 2
// characters or fewer leaves the body unchanged.
std::string ApplyMarker(std::string_view body, std::string_view marker) {
    const MarkerHighlight highlight(marker);
    std::string marked;
    marked.reserve(body.size());
    highlight.AppendMarked(marked, body);
    return marked;
}

// An id outside the catalogue is mapped to the "none" row, so Append writes nothing for it.
RecordBlockWriter::RecordBlockWriter(CollectionId collection, std::string_view applicationPath,
                                     const IndexPage& index, std::string_view marker, bool imported)
    : RecordBlockWriter(RowOrNone(collection), applicationPath, index, marker, imported) {}

// Collection and Index are kept as references, so both must outlive the writer. The picture
// address and the marker's matching rule are settled here once rather than once per record.
RecordBlockWriter::RecordBlockWriter(const CollectionInfo& collection, std::string_view applicationPath,
                                     const IndexPage& index, std::string_view marker, bool imported)
    : Collection(collection), Index(index), MarkerPicture(ResAddress(applicationPath, "marker_off_gif")),
      Marker(marker, imported ? MatchingRule::Reader : MatchingRule::Original), Imported(imported) {}

// Comes out as 0 under the reader's rule, because only the original rule's finder is counted.
std::size_t RecordBlockWriter::ExpectedMarkerGrowth(std::string_view records) const {
    return Marker.ExpectedGrowth(records);
}

void RecordBlockWriter::Append(std::string& page, bool odd, std::string_view record) const {
    if (!IsCollection(Collection.Id))
        return;
    // The last field is the record's text; the earlier ones feed the picture title and the
    // heading.
    const RecordFields fields = SplitRecordFields(Collection, record);
    AppendAll(page, {"<table class=\"t1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"3%\"><img "
                     "border=\"0\" alt=\""});
    AppendPictureTitle(page, Collection.Id, fields, Index, Imported);
    AppendAll(page, {"\" src=\"", MarkerPicture, "\"></td>", "<td width=\"97%\"><font class=\"g1\">"});
    AppendRecordHeading(page, Collection.Id, fields, Imported);
    AppendAll(page,
              {"</font></td>", "</tr><tr><td width=\"3%\"><br>&nbsp;</td><td width=\"97%\"><font class=\"",
               odd ? "f4" : "f1", "\">"});
    // Only the record's text is highlighted; the heading and the picture's alt text are written
    // without the marker.
    Marker.AppendMarked(page, fields.Last());
    page += "<br>&nbsp;</font></td></tr></table><br><hr size=\"1\" color=\"#E0F0F0\">";
}

std::string BuildInformationPage(const LineList& informationLines, std::string_view applicationPath) {
    const std::string text = ReplaceAllNoCase(LinesText(informationLines), "res://",
                                              Concat({"res://", EncodeResPath(applicationPath)}));
    return Concat({BuildHtmlHead(applicationPath), text, BuildPageTail()});
}

} // namespace mirtovan
