// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleCollection.h"

#include "SampleProse.h"
#include "SampleRandom.h"
#include "data/BookTitles.h"
#include "data/LineList.h"
#include "data/ProductInfo.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace mirtovan {
namespace {

// The book (unit) part of a hadith key is always three digits.
constexpr int UnitFieldWidth = 3;

// How big each sample collection is: about as many records as the real collection holds, and for the
// collections with chapter or section titles the mean number of records under one title.
struct SampleShape {
    CollectionId Id;
    int Records;
    // 0 for a collection without chapter or section titles; BookRecords then writes plain records.
    int RecordsPerChapter;
};

// BuildSampleCollection looks entries up by Id; an id not listed here has no sample.
constexpr std::array<SampleShape, 7> Shapes{{
    {ShahiBukhari, 7500, 0},
    {ShahiMuslim, 7400, 8},
    {MaliksMuwatta, 1800, 3},
    {AbuDawud, 4800, 3},
    {ShamaailTirmidhi, 400, 0},
    {FiqhUsSunnah, 1500, 0},
    {Extras, 200, 0},
}};

// Bukhari's hadith numbers run through a volume; a volume ends before its numbers would need four digits.
constexpr int BukhariVolumeRecords = 850;
// Fiqh-us-Sunnah's books are spread over this many volumes in BookRecords.
constexpr int FiqhVolumes = 5;

// Zeros are added on the left up to width, and a longer number stays whole: Padded(7, 3) is "007"
// and Padded(1234, 3) is "1234".
std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

// Splits total into count parts of uneven size (a few small, a few large), each within low..high.
std::vector<int> UnevenSizes(SampleRandom& random, int count, int total, int low, int high) {
    std::vector<long long> weights;
    long long weightSum = 0;
    for (int i = 0; i < count; ++i) {
        const int draw = random.Below(100);
        // Squaring the draw spreads the weights widely, so a few parts take most of the total; the
        // added 4 keeps every weight positive, so weightSum is never zero.
        weights.push_back(4 + static_cast<long long>(draw) * draw);
        weightSum += weights.back();
    }
    std::vector<int> sizes;
    int sum = 0;
    for (long long weight : weights) {
        // Each share is total × weight / weightSum, rounded down and then clamped, so the shares
        // can miss total in either direction.
        sizes.push_back(std::clamp(static_cast<int>(total * weight / weightSum), low, high));
        sum += sizes.back();
    }
    // Even out the rounding and clamping, one record at a time, on parts that still have room.
    for (int i = 0; sum != total; i = (i + 1) % count) {
        const std::size_t at = static_cast<std::size_t>(i);
        // This loop ends only when count × low ≤ total ≤ count × high. Example: total 50 and
        // weights 4, 40, 56 give 2, 20, 28; low 3 lifts these to 3, 20, 28 (sum 51); the first
        // part cannot drop below low, so the second drops to 19.
        if (sum < total && sizes[at] < high) {
            ++sizes[at];
            ++sum;
        } else if (sum > total && sizes[at] > low) {
            --sizes[at];
            --sum;
        }
    }
    return sizes;
}

class CollectionBuilder {
public:
    CollectionBuilder(const CollectionInfo& info, const SampleShape& shape)
        : Info(info), Shape(shape), Random(0x4D69727476616E00ULL + static_cast<std::uint64_t>(info.Id)) {}

    SampleCollection Build() {
        SampleCollection collection;
        // The folder is the library file name up to its first dot; with no dot, find returns npos
        // and substr keeps the whole name.
        collection.Folder = std::string(Info.LibraryFile.substr(0, Info.LibraryFile.find('.')));
        const int average = Shape.Records / Info.BookCount;
        // low is a quarter of the mean, kept between 1 and 4, and high is five times the mean, at
        // most 500: a mean of 100 allows parts from 4 to 500.
        const std::vector<int> sizes =
            UnevenSizes(Random, Info.BookCount, Shape.Records, std::max(1, std::min(4, average / 4)),
                        std::min(500, average * 5));
        std::vector<SampleResource> books;
        for (int book = 1; book <= Info.BookCount; ++book) {
            LineList lines = BookRecords(book, sizes[static_cast<std::size_t>(book - 1)]);
            collection.Records += static_cast<int>(lines.size());
            books.push_back({std::string(Info.ResourcePrefix) + std::to_string(book), LinesText(lines)});
        }
        // The information page "0" is built after the books because it shows their record count,
        // but it is placed first, followed by books 1..N, any per-book index pages and the shared
        // index.
        collection.Resources.push_back(
            {std::string(Info.ResourcePrefix) + "0", InformationPage(collection.Records)});
        for (SampleResource& book : books)
            collection.Resources.push_back(std::move(book));
        for (SampleResource& index : IndexPages)
            collection.Resources.push_back(std::move(index));
        if (!SharedIndex.empty())
            collection.Resources.push_back({"index", LinesText(SharedIndex)});
        return collection;
    }

private:
    LineList BookRecords(int book, int size) {
        // One topic is drawn for each book, and NumberInBook starts again at zero for every book.
        const int topic = Random.Below(SampleProse::TopicCount());
        const std::string unit = Padded(book, UnitFieldWidth);
        NumberInBook = 0;
        LineList lines;
        if (Shape.RecordsPerChapter > 0) {
            LineList bookIndex;
            int chapterInBook = 0;
            for (int left = size; left > 0;) {
                // The range from 1 to 2 × RecordsPerChapter − 1 has RecordsPerChapter in its
                // middle (1..15 for 8), and the last chapter takes whatever is left.
                const int chapterSize = std::min(left, Random.Between(1, 2 * Shape.RecordsPerChapter - 1));
                const std::string title = Prose.Title(Random, topic);
                std::string chapterField;
                // With PerBookLines, chapter numbers restart in each book and titles go to a page
                // "indexN" for that book; otherwise numbers run through the whole collection into
                // one shared "index", written as "number=title" for OneNamed.
                if (Info.IndexKind == IndexPageKind::PerBookLines) {
                    chapterField = std::to_string(++chapterInBook);
                    bookIndex.push_back(title);
                } else {
                    chapterField = std::to_string(++Chapter);
                    SharedIndex.push_back(
                        Info.IndexKind == IndexPageKind::OneNamed ? chapterField + "=" + title : title);
                }
                for (int i = 0; i < chapterSize; ++i)
                    lines.push_back(ChapterRecord(unit, chapterField, topic));
                left -= chapterSize;
            }
            if (Info.IndexKind == IndexPageKind::PerBookLines)
                IndexPages.push_back({"index" + std::to_string(book), LinesText(bookIndex)});
            return lines;
        }
        // A Bukhari book that would push its volume past 850 numbers opens a new volume, so a
        // whole book stays in one volume; VolumeCount > 0 keeps an empty volume from being
        // skipped, and a book larger than 850 still fills one volume alone.
        if (Info.Id == ShahiBukhari && VolumeCount > 0 && VolumeCount + size > BukhariVolumeRecords) {
            ++Volume;
            VolumeCount = 0;
        }
        if (Info.Id == FiqhUsSunnah) {
            // Books are mapped to volumes in proportion: with 10 books, books 1–2 fall in volume 1
            // and books 9–10 in volume 5. Numbering restarts only when the volume changes.
            const int volume = 1 + (book - 1) * FiqhVolumes / Info.BookCount;
            if (volume != Volume)
                VolumeCount = 0;
            Volume = volume;
        }
        for (int i = 0; i < size; ++i)
            lines.push_back(PlainRecord(book, unit, topic));
        return lines;
    }

    // Shahi Muslim, Maliks Muwatta and Abu Dawud: records under a chapter or section title.
    std::string ChapterRecord(const std::string& unit, const std::string& chapter, int topic) {
        // Maliks Muwatta numbers restart in each book; the other chaptered collections number
        // through the whole collection.
        const int number = Info.Id == MaliksMuwatta ? ++NumberInBook : ++Running;
        std::string line = unit + "|" + chapter + "|" + Padded(number, Info.KeyNumberWidth) + "|";
        if (Info.RecordFields == 5)
            line += Prose.PersonName(Random) + "|";
        return line + Prose.RecordText(Random, topic);
    }

    // Shahi Bukhari, Shamaa-il Tirmidhi, Fiqh-us-Sunnah and Extras.
    std::string PlainRecord(int book, const std::string& unit, int topic) {
        const std::string text = Prose.RecordText(Random, topic);
        switch (Info.Id) {
        case ShahiBukhari:
            return std::to_string(Volume) + "|" + unit + "|" + Padded(++VolumeCount, Info.KeyNumberWidth) +
                   "|" + Prose.PersonName(Random) + "|" + text;
        case ShamaailTirmidhi:
            return unit + "|" + Padded(++Running, Info.KeyNumberWidth) + "|" +
                   std::to_string(++NumberInBook) + "|" + text;
        case FiqhUsSunnah:
            // The key is the volume, a dot and a three-digit count, for example "2.007", so
            // numbering restarts in each volume.
            return std::to_string(Volume) + "|" + unit + "|" + std::to_string(Volume) + "." +
                   Padded(++VolumeCount, 3) + "|" + SectionName(book) + "|" + text;
        case Extras:
            return unit + "|" + KindMark() + "|" + Padded(++NumberInBook, Info.KeyNumberWidth) + "|" +
                   Prose.PersonName(Random) + "|" + text;
        default:
            // Reached only by a collection with RecordsPerChapter 0 other than these four.
            throw std::logic_error("no record layout for this collection");
        }
    }

    // A Fiqh-us-Sunnah section's name: its book title without the leading number.
    std::string SectionName(int book) const {
        // BookTitle counts books from zero, hence book − 1; a title without ". " is kept whole.
        const std::string title = BookTitle(Info.Id, book - 1);
        const std::size_t dot = title.find(". ");
        return dot == std::string::npos ? title : title.substr(dot + 2);
    }

    // Extras: authentic supplications, hadith on someone's authority, narrated hadith, and a few others.
    std::string KindMark() {
        const int draw = Random.Below(100);
        // Thresholds split the draw: 0–29 give "AS", 30–49 "A", 50–89 "N", 90–94 no mark and 95
        // and above "Q".
        if (draw < 30)
            return "AS";
        if (draw < 50)
            return "A";
        if (draw < 90)
            return "N";
        return draw < 95 ? "" : "Q";
    }

    // An HTML fragment; the reader puts the install folder after every "res://", so the pictures of the
    // resource library are addressed as "res://QorvRes32.dll/NAME".
    std::string InformationPage(int records) const {
        const std::string library = "res://" + std::string(ResourceLibraryFile) + "/";
        // The label for the book count in the facts table is the header unit with "s" added.
        const std::string unitsName = std::string(Info.PageHeaderUnit) + "s";
        LineList page;
        page.push_back("<table class=\"t1\" cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#E0F0F0\"><tr>"
                       "<td bgcolor=\"#E0F0F0\" background=\"" +
                       library +
                       "title_background_gif\">"
                       "<img border=\"0\" src=\"" +
                       library +
                       "hadith_books_gif\"></td>"
                       "<td width=\"100%\" background=\"" +
                       library +
                       "title_background_gif\"><font class=\"f4\">"
                       "<p><b>" +
                       std::string(Info.PlainName) +
                       "</b><br>Sample plug-in database</p></font></td>"
                       "</tr></table>");
        page.push_back("<div class=\"page\">");
        page.push_back("<p><b>The texts of this plug-in database are generated samples, not hadith.</b></p>");
        page.push_back(
            "<p>It was made by mirtovan-gensamples to show how the reader works. The words are drawn at "
            "random from an English vocabulary, and the narrators, chapter titles and numbering are "
            "invented: nothing here is a saying or a deed of anyone. Install the plug-in database of the "
            "real collection in its place to read the texts themselves.</p>");
        page.push_back("<table class=\"facts\" cellspacing=\"0\" cellpadding=\"0\">");
        page.push_back("<tr><td>" + unitsName + "</td><td>" + std::to_string(Info.BookCount) + "</td></tr>");
        page.push_back("<tr><td>Records</td><td>" + std::to_string(records) + "</td></tr>");
        page.push_back("</table>");
        page.push_back("</div>");
        return LinesText(page);
    }

    const CollectionInfo& Info;
    const SampleShape& Shape;
    SampleRandom Random;
    SampleProse Prose;
    int Volume = 1;
    int VolumeCount = 0;  // records so far in the volume
    int Running = 0;      // numbers that run through the whole collection
    int Chapter = 0;      // chapters or sections that run through the whole collection
    int NumberInBook = 0; // numbers that start again in every book
    // Filled by BookRecords for PerBookLines collections and moved into the resources after the
    // books by Build.
    std::vector<SampleResource> IndexPages;
    // Chapter titles shared across all books; it becomes the "index" resource only when it is not
    // empty.
    LineList SharedIndex;
};

} // namespace

SampleCollection BuildSampleCollection(CollectionId id) {
    const auto shape =
        std::find_if(Shapes.begin(), Shapes.end(), [id](const SampleShape& s) { return s.Id == id; });
    if (shape == Shapes.end())
        throw std::invalid_argument("no sample collection for id " + std::to_string(id));
    // The builder holds references to the collection's info and to an element of the static Shapes
    // array, and it lives only for this expression.
    return CollectionBuilder(*FindCollection(id), *shape).Build();
}

} // namespace mirtovan
