#include "reading/BookPage.h"

#include "data/PageLoader.h"
#include "data/TextRoutines.h"
#include "platform/MessageBox.h"
#include "reading/PageComposer.h"

#include <stdexcept>

namespace mirtovan {

LineList BuildBookPage(ModuleHandle module, CollectionId collection, std::string_view applicationPath,
                       const std::string& number, std::string_view marker, IndexPage& index) {
    LineList page;
    try {
        LineList records;
        LoadBookPage(module, collection, number, records);
        int book = 0;
        if (!TryParseInt(number, book))
            throw std::invalid_argument("book number");
        if (collection == ShahiMuslim)
            LoadIndexPage(module, collection, book, index);
        page.reserve(records.size() + 3);
        page.push_back(BuildPageHeader(applicationPath, collection, book - 1));
        page.emplace_back();
        for (std::size_t i = 0; i < records.size(); ++i)
            page.push_back(
                RenderRecordHtml(collection, i % 2 == 1, records[i], applicationPath, index, marker));
        page.push_back(BuildPageTail());
    } catch (const std::exception&) {
        ShowMessage(MessageIcon::Error, std::string(PageLoadFailedMessage));
    }
    return page;
}

} // namespace mirtovan
