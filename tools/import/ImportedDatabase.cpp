// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportedDatabase.h"

#include "CodePageFolding.h"
#include "ImportedRecord.h"
#include "data/BookList.h"

#include <string>

namespace mirtovan {
namespace {

std::string BookListText(const Dataset& dataset) {
    std::string text;
    for (std::size_t i = 0; i < dataset.BookTitles.size(); ++i) {
        const std::string title = ToCodePage(dataset.BookTitles[i], TextForm::Title);
        text += std::to_string(i + 1) + "." + (title.empty() ? "" : " " + title) + "\r\n";
    }
    return text;
}

} // namespace

std::string ImportedInformationPage(const Dataset& dataset, const ImportSource& source) {
    std::string page = "<p><b>" + ToCodePage(dataset.Title, TextForm::RecordField) + "</b></p>";
    if (const std::string author = ToCodePage(dataset.Author, TextForm::RecordField); !author.empty())
        page += "<p>" + author + "</p>";
    if (const std::string introduction = ToCodePage(dataset.Introduction, TextForm::RecordText);
        !introduction.empty())
        page += "<p>" + introduction + "</p>";
    page += "<p>Imported from " + ToCodePage(source.FileName, TextForm::RecordField) + " on " +
            std::string(source.ImportDate) + ": " + std::to_string(dataset.BookTitles.size()) + " books, " +
            std::to_string(dataset.Hadiths.size()) + " hadiths.</p>";
    return page;
}

std::vector<ResourceEntry> ImportedResources(CollectionId collection, const Dataset& dataset,
                                             const ImportSource& source, const ImportProgress& progress) {
    const CollectionInfo& info = *FindCollection(collection);
    const std::size_t books = dataset.BookTitles.size();
    std::vector<std::string> pages(books);
    std::vector<int> placeInBook(books, 0);
    std::size_t done = 0;
    for (const DatasetHadith& hadith : dataset.Hadiths) {
        const auto book = static_cast<std::size_t>(hadith.Book - 1);
        pages[book] += ImportedRecord(collection, hadith, ++placeInBook[book]);
        pages[book] += "\r\n";
        if (progress)
            progress(++done, dataset.Hadiths.size());
    }

    std::vector<ResourceEntry> entries;
    entries.reserve(books + 3);
    const std::string prefix(info.ResourcePrefix);
    entries.push_back({std::string(BookListResource), RT_HTML, BookListText(dataset)});
    entries.push_back({prefix + "0", RT_HTML, ImportedInformationPage(dataset, source)});
    for (std::size_t i = 0; i < books; ++i)
        entries.push_back({prefix + std::to_string(i + 1), RT_HTML, std::move(pages[i])});
    switch (info.IndexKind) {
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
