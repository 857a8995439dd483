// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportedDatabase.h"

#include "ImportedRecord.h"
#include "data/BookList.h"

#include <string>

namespace mirtovan {
namespace {

// One CRLF-ended line per book: "1. Title", or just "2." when the title is empty, so line k is
// book k.
std::string BookListText(const Dataset& dataset) {
    std::string text;
    for (std::size_t i = 0; i < dataset.Books.size(); ++i) {
        const std::string& title = dataset.Books[i].Title;
        text += std::to_string(i + 1) + "." + (title.empty() ? "" : " " + title) + "\r\n";
    }
    return text;
}

// One Arabic title per line in book order; empty titles still give a line, so line k stays book k.
std::string ArabicBookListText(const Dataset& dataset) {
    std::string text;
    for (const DatasetBook& book : dataset.Books)
        text += book.ArabicTitle + "\r\n";
    return text;
}

// True when every book's hadiths are numbered from 1; the dataset's collections mostly number through.
bool NumbersStartInEachBook(const Dataset& dataset) {
    // first[k] holds the lowest hadith number of book k + 1, or 0 while none is seen; every Book
    // must lie in 1 to Books.size(). A book without hadiths stays 0 and does not count against the
    // result: lowest numbers 1 and 1 give true, 1 and 8 give false.
    std::vector<int> first(dataset.Books.size(), 0);
    for (const DatasetHadith& hadith : dataset.Hadiths) {
        int& lowest = first[static_cast<std::size_t>(hadith.Book - 1)];
        if (lowest == 0 || hadith.Number < lowest)
            lowest = hadith.Number;
    }
    for (int lowest : first)
        if (lowest > 1)
            return false;
    return true;
}

// States the numbering rule chosen by NumbersStartInEachBook, then lists each book whose chapter
// id differs from its number, such as "chapter 0 of the dataset (Introduction) is book 4".
std::string ReferencesParagraph(const Dataset& dataset) {
    std::string text = "<p><b>References.</b> A hadith is named by its book and its number, as in " +
                       ExampleReference(dataset) +
                       " (Goto Hadith, bookmarks, and the command line's show). The book numbers are the "
                       "dataset's chapter numbers; the hadith numbers are the dataset's own, which ";
    text += NumbersStartInEachBook(dataset) ? "start again from 1 in each book."
                                            : "run on through the whole collection rather than starting "
                                              "again in each book.";
    std::string moved;
    for (std::size_t i = 0; i < dataset.Books.size(); ++i) {
        const DatasetBook& book = dataset.Books[i];
        // Gap books with an empty ChapterId are skipped, as is any chapter whose id equals its
        // book number.
        if (!book.ChapterId.empty() && book.ChapterId != std::to_string(i + 1))
            moved += std::string(moved.empty() ? "" : "; ") + "chapter " + book.ChapterId +
                     " of the dataset (" + book.Title + ") is book " + std::to_string(i + 1);
    }
    if (!moved.empty())
        text +=
            " Chapters whose ids are not whole numbers from 1 follow the last numbered one: " + moved + ".";
    return text + "</p>";
}

} // namespace

// Takes the first hadith of book 2 when there are at least two books, else of book 1; if that book
// has none, it uses the first hadith's own book and number. With book 2 starting at hadith 7 the
// result is "2:7".
std::string ExampleReference(const Dataset& dataset) {
    const int book = dataset.Books.size() > 1 ? 2 : 1;
    int number = 0;
    for (const DatasetHadith& hadith : dataset.Hadiths)
        if (hadith.Book == book) {
            number = hadith.Number;
            break;
        }
    if (number == 0 && !dataset.Hadiths.empty())
        return std::to_string(dataset.Hadiths.front().Book) + ":" +
               std::to_string(dataset.Hadiths.front().Number);
    return std::to_string(book) + ":" + std::to_string(number);
}

// The texts are inserted as they are, already in the stored HTML form; the closing line gives the
// source, the date and the counts of books and hadiths.
std::string ImportedInformationPage(const Dataset& dataset, const ImportSource& source) {
    std::string page = "<p><b>" + dataset.Title + "</b></p>";
    if (!dataset.ArabicTitle.empty())
        page += ArabicBlock(dataset.ArabicTitle, false);
    if (!dataset.Author.empty())
        page += "<p>" + dataset.Author + "</p>";
    if (!dataset.Introduction.empty())
        page += "<p>" + dataset.Introduction + "</p>";
    page += ReferencesParagraph(dataset);
    page += "<p>Imported from " + std::string(source.FileName) + " on " + std::string(source.ImportDate) +
            ": " + std::to_string(dataset.Books.size()) + " books, " +
            std::to_string(dataset.Hadiths.size()) + " hadiths.</p>";
    return page;
}

std::vector<ResourceEntry> ImportedResources(CollectionId collection, const Dataset& dataset,
                                             const ImportSource& source, const ImportProgress& progress) {
    // collection must be one that FindCollection finds, since its result is dereferenced.
    const CollectionInfo& info = *FindCollection(collection);
    const std::size_t books = dataset.Books.size();
    std::vector<std::string> pages(books);
    // Counts hadiths per book, so each record gets its 1-based place within its book in dataset
    // order, whatever its hadith number.
    std::vector<int> placeInBook(books, 0);
    std::size_t done = 0;
    for (const DatasetHadith& hadith : dataset.Hadiths) {
        const auto book = static_cast<std::size_t>(hadith.Book - 1);
        pages[book] += ImportedRecord(collection, hadith, ++placeInBook[book]);
        pages[book] += "\r\n";
        // When set, progress is called once per hadith with the count done so far and the total.
        if (progress)
            progress(++done, dataset.Hadiths.size());
    }

    std::vector<ResourceEntry> entries;
    // Room for the four fixed entries, one page per book and a single index entry; per-book index
    // entries grow past it.
    entries.reserve(books + 5);
    const std::string prefix(info.ResourcePrefix);
    entries.push_back({std::string(BookListResource), RT_HTML, BookListText(dataset)});
    entries.push_back({std::string(ArabicBookListResource), RT_HTML, ArabicBookListText(dataset)});
    entries.push_back({std::string(GotoExampleResource), RT_HTML, ExampleReference(dataset)});
    // Entry prefix + "0" holds the information page, and prefix + k holds book k.
    entries.push_back({prefix + "0", RT_HTML, ImportedInformationPage(dataset, source)});
    for (std::size_t i = 0; i < books; ++i)
        entries.push_back({prefix + std::to_string(i + 1), RT_HTML, std::move(pages[i])});
    switch (info.IndexKind) {
    // Index resources are written empty: one per book or one for the whole collection, depending
    // on the collection's index kind, and none for None.
    case IndexPageKind::PerBookLines:
        for (std::size_t i = 0; i < books; ++i)
            entries.push_back({"index" + std::to_string(i + 1), RT_HTML, ""});
        break;
    case IndexPageKind::OneLines:
    case IndexPageKind::OneNamed:
        entries.push_back({"index", RT_HTML, ""});
        break;
    case IndexPageKind::None:
        break;
    }
    return entries;
}

} // namespace mirtovan
