// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/BookPage.h"

#include "data/PageLoader.h"
#include "data/TextRoutines.h"
#include "platform/MessageBox.h"
#include "reading/PageComposer.h"

#include <cstring>
#include <stdexcept>

namespace mirtovan {

namespace {

// The bytes a record's block adds to its record's own, about: the page is reserved once, whole.
constexpr std::size_t BlockBytes = 640;

// The line feeds of text, found by memchr: counting bytes one by one runs several times slower.
std::size_t LineFeeds(std::string_view text) {
    std::size_t count = 0;
    const char* end = text.data() + text.size();
    for (const char* at = text.data();
         (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))); ++at)
        ++count;
    return count;
}

} // namespace

std::string BuildBookPage(ModuleHandle module, const BookList& books, std::string_view applicationPath,
                          const std::string& number, std::string_view marker, IndexPage& index) {
    std::string page;
    try {
        // The catalogue row is looked up once, for every part of the page.
        const CollectionInfo* found = FindCollection(books.Collection());
        if (!found)
            throw std::invalid_argument("collection");
        const CollectionInfo& collection = *found;
        std::string records;
        LoadBookPageText(module, collection, number, records);
        int book = 0;
        if (!TryParseInt(number, book))
            throw std::invalid_argument("book number");
        if (collection.Id == ShahiMuslim)
            LoadIndexPage(module, collection, book, index);
        const RecordBlockWriter writer(collection, applicationPath, index, marker, books.IsOwn());
        page.reserve(records.size() + (LineFeeds(records) + 1) * BlockBytes +
                     writer.ExpectedMarkerGrowth(records) + 4096);
        page += BuildPageHeader(applicationPath, collection, books, book - 1);
        page += "\r\n\r\n";
        bool odd = false;
        ForEachLine(records, [&](std::string_view record) {
            writer.Append(page, odd, record);
            page += "\r\n";
            odd = !odd;
        });
        page += BuildPageTail();
        page += "\r\n";
    } catch (const std::exception&) {
        ShowMessage(MessageIcon::Error, std::string(PageLoadFailedMessage));
    }
    return page;
}

} // namespace mirtovan
