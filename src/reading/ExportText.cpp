// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ExportText.h"

#include "data/IndexTitles.h"
#include "data/PlainText.h"
#include "data/ProductInfo.h"
#include "data/RecordLayout.h"
#include "data/StoredText.h"
#include "data/TextRoutines.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace mirtovan {
namespace {

// Every line break in the export uses CR LF, including the ones inside a record's block, so the
// file keeps the same line ends throughout.
constexpr std::string_view CrLf = "\r\n";
// The width of the notice box: the edge is this many '*', and NoticeLine pads its text so that the
// closing '*' lands in the last of these columns.
constexpr std::size_t NoticeWidth = 66;
// The example of an outside site where hadith can be checked, in the notice's capitals.
constexpr std::string_view ValidationSiteExample = "WWW.HADITH.EXAMPLE";

// The heading, its underline and the line break after it.
std::string Headed(const std::string& heading) {
    // The dashes' count follows the heading's size through RepeatChar, so a longer heading gets a
    // longer underline; the trailing CR LF lets the caller append the next line directly.
    return heading + std::string(CrLf) + RepeatChar(static_cast<int>(heading.size()), '-') +
           std::string(CrLf);
}

// The part before the text of a record with a numbered chapter or section title.
std::string NumberedTitlePart(const std::string& heading, std::string_view label, const IndexPage& index,
                              std::string_view number) {
    // With no title for the number, the label and "Unknown." are all that is returned, with no
    // heading or underline; the caller still adds the blank line and the text after it.
    const std::optional<std::string> title = NumberedIndexTitle(index, number);
    if (!title)
        return std::string(label) + "Unknown.";
    return Headed(heading) + std::string(label) + *title;
}

// The volume comes from f[0] and the fiqh number from f[2]; a non-numeric volume throws, and the
// exception passes out through RecordPlainText and ExportFileBytes. A volume with no title gives
// the heading "Unknown.", and the title is placed right after the number, so it must carry its own
// leading text.
std::string FiqhHeading(const std::vector<std::string>& f) {
    int volume = 0;
    if (!TryParseInt(f[0], volume))
        throw std::runtime_error("'" + f[0] + "' is not a valid volume number.");
    const std::string_view volumeTitle = FiqhVolumeTitle(volume);
    if (volumeTitle.empty())
        return "Unknown.";
    return "Volume " + f[0] + std::string(volumeTitle) + " Fiqh " + f[2] + ".";
}

// f[1] selects the kind: "AS" is a supplication with no name, "A" names an authority, and any
// other value names a narrator; f[3] is that name.
std::string ExtrasHeading(const std::vector<std::string>& f) {
    if (f[1] == "AS")
        return "Authentic Supplication Number " + f[2] + ".";
    if (f[1] == "A")
        return "Hadith Number " + f[2] + " : The Authority Of " + f[3];
    return "Hadith Number " + f[2] + " : Narrated By " + f[3];
}

// A notice line: the text, blanks up to the closing "*" of the box's last column.
std::string NoticeLine(std::string text) {
    // Text of 65 characters or more is not padded, so the '*' only lines up with the box for
    // shorter text.
    if (text.size() < NoticeWidth - 1)
        text.append(NoticeWidth - 1 - text.size(), ' ');
    return text + "*";
}

// Pads single digits only: 7 gives "07", while 12 stays "12".
std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string RecordPlainText(CollectionId collection, std::string_view record, const IndexPage& index,
                            std::string_view marker, bool imported) {
    if (!IsCollection(collection))
        return {};
    // The record's last field holds its text, whatever the number of fields before it.
    const std::vector<std::string> f = SplitRecord(collection, record);
    // A stored record is HTML and loses the marker's highlight; an imported record's text goes
    // through ImportedPlainText and takes no marker.
    const std::string text = imported ? ImportedPlainText(f.back()) : HtmlToPlainText(f.back(), marker);
    // Two line breaks after a chapter or section line leave one empty line before the text.
    const std::string breaks = std::string(CrLf) + std::string(CrLf);
    // An imported collection has no volume, chapter or section, and may have no narrator: their parts go.
    auto narrated = [&](const std::string& narrator) {
        // The "Narated By" prefix is left out only when an imported record has an empty narrator.
        return imported && narrator.empty() ? text : "Narated By " + narrator + " : " + text;
    };
    // An imported Shahi Muslim or Maliks Muwatta record with no chapter or section number skips
    // the index lookup and its title line.
    const bool untitled = imported && f[1].empty();
    switch (collection) {
    case ShahiBukhari:
        // An imported record with an empty volume starts at the book: "Book 2, Hadith Number 7."
        return Headed((imported && f[0].empty() ? "" : "Volumn " + f[0] + ", ") + "Book " + f[1] +
                      ", Hadith Number " + f[2] + ".") +
               narrated(f[3]);
    case ShahiMuslim:
        if (untitled)
            return Headed("Book " + f[0] + ", Hadith Number " + f[2] + ".") + text;
        return NumberedTitlePart("Book " + f[0] + ", Hadith Number " + f[2] + ".", "Chapter : ", index,
                                 f[1]) +
               breaks + text;
    case MaliksMuwatta:
        if (untitled)
            return Headed("Book " + f[0] + ", Hadith Number " + f[2] + ".") + text;
        return NumberedTitlePart("Book " + f[0] + ", Hadith Number " + f[2] + ".", "Section : ", index,
                                 f[1]) +
               breaks + text;
    case AbuDawud: {
        // Abu Dawud looks its chapter up by name rather than by number; an imported record with no
        // title loses the chapter line and its blank line.
        const std::string chapter = NamedIndexTitle(index, f[1]);
        return Headed("Book " + f[0] + ", Hadith Number " + f[2] + ".") +
               (imported && chapter.empty() ? "" : "Chapter : " + chapter + breaks) + narrated(f[3]);
    }
    case ShamaailTirmidhi:
        // Headed already ends the underline with CR LF, so this extra one leaves an empty line
        // before the text.
        return Headed("Chapter " + f[0] + ", Hadith Number " + f[2] + " (" + f[1] + ").") +
               std::string(CrLf) + text;
    case FiqhUsSunnah:
        return Headed(FiqhHeading(f)) + "Section : " + f[3] + "." + breaks + text;
    default:
        return Headed(ExtrasHeading(f)) + text;
    }
}

std::string ExportDate(int day, int month, int year, std::string_view separator) {
    // The year is padded to four digits: 987 gives "0987". Day and month get two digits, so 5
    // gives "05".
    std::string yearText = std::to_string(year);
    if (yearText.size() < 4)
        yearText.insert(0, 4 - yearText.size(), '0');
    return TwoDigits(day) + std::string(separator) + TwoDigits(month) + std::string(separator) + yearText;
}

std::string ExportFileBytes(const BookList& books, const std::string& bookNumber, const LineList& records,
                            const IndexPage& index, std::string_view marker, std::string_view dateText) {
    const CollectionId collection = books.Collection();
    // A collection missing from the catalogue leaves both heading lines empty instead of failing.
    const CollectionInfo* info = FindCollection(collection);
    const std::string boxEdge(NoticeWidth, '*');
    int book = 0;
    // The book number is decimal and books.Title counts from 0, so book 3 takes Title(2).
    TryParseInt(bookNumber, book);
    LineList lines{
        boxEdge,
        NoticeLine("* NOTE!! THERE ARE VARIOUS WEB SITES (I.E. " + std::string(ValidationSiteExample) + ")"),
        "* THAT CAN BE USED TO VALIDATE THE AUTHENTICITY OF EACH HADITHS  *",
        "* GENERATED OR VIEWED IN THIS SOFTWARE. PLEASE REFER TO THEM IF  *",
        NoticeLine("* YOU HAVE ANY QUESTIONS OR DOUBTS. - Velkarin Solutions. (UK)"),
        boxEdge,
        "",
        "",
        "Velkarin Solutions. (" + std::string(MakerWebAddress) + ")",
        std::string(info ? info->ExportHeading : ""),
        std::string(info ? info->ExportUnit : "") + " " + books.Title(book - 1) + ".",
        "",
        "",
    };
    for (const std::string& record : records) {
        lines.push_back(RecordPlainText(collection, record, index, marker, books.IsOwn()));
        // Two empty lines follow each block, the last one included, before the total.
        lines.insert(lines.end(), {"", ""});
    }
    // The total counts the records passed in, not the blocks that came out non-empty.
    lines.push_back("Total Hadiths : " + std::to_string(records.size()) + ".");
    lines.push_back("Generated By : " + std::string(ApplicationTitle) + " " + std::string(VersionText));
    lines.push_back("Date : " + std::string(dateText) + ".");
    // The lines are joined with CR LF and only then converted, using the open collection's text
    // form.
    return StoredTextToUtf8(LinesText(lines), books.TextForm());
}

} // namespace mirtovan
