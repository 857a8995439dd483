// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PageLoader.h"

#include "platform/MessageBox.h"

namespace mirtovan {
namespace {

// Looks up the RT_HTML resource called name; when it is missing, shows failureMessage and returns
// false with text untouched, which is why each public caller clears its output first. On success
// the found bytes are moved into text.
bool LoadPageText(ModuleHandle module, const std::string& name, const char* failureMessage,
                  std::string& text) {
    std::optional<std::string> bytes = FindResourceBytes(module, RT_HTML, name);
    if (!bytes) {
        ShowMessage(MessageIcon::Error, failureMessage);
        return false;
    }
    text = std::move(*bytes);
    return true;
}

bool LoadPage(ModuleHandle module, const std::string& name, const char* failureMessage, LineList& lines) {
    std::string text;
    if (!LoadPageText(module, name, failureMessage, text))
        return false;
    lines = SplitLines(text);
    return true;
}

constexpr const char* BookPageFailure = "Unable to load selected page. Please re-select the item again.";

} // namespace

bool LoadBookPageText(ModuleHandle module, const CollectionInfo& collection, const std::string& number,
                      std::string& text) {
    // Cleared first so that every false return, including the early one for handle 0 or a
    // non-collection, leaves text empty.
    text.clear();
    if (module == 0 || !IsCollection(collection.Id))
        return false;
    // The number is appended to the collection's prefix exactly as given, with no padding or
    // parsing.
    return LoadPageText(module, std::string(collection.ResourcePrefix) + number, BookPageFailure, text);
}

bool LoadBookPageText(ModuleHandle module, CollectionId collection, const std::string& number,
                      std::string& text) {
    text.clear();
    const CollectionInfo* info = FindCollection(collection);
    return info && LoadBookPageText(module, *info, number, text);
}

bool LoadBookPage(ModuleHandle module, CollectionId collection, const std::string& number, LineList& lines) {
    std::string text;
    const bool loaded = LoadBookPageText(module, collection, number, text);
    // Split even when loading failed, so lines is still replaced, by the split of the empty text.
    lines = SplitLines(text);
    return loaded;
}

bool LoadInformationPage(ModuleHandle module, CollectionId collection, LineList& lines) {
    lines.clear();
    if (module == 0 || !IsCollection(collection))
        return false;
    // The information page is always the prefix followed by "0".
    return LoadPage(module, std::string(FindCollection(collection)->ResourcePrefix) + "0",
                    "Unable to get information. You may need to re-start the application.", lines);
}

bool LoadIndexPage(ModuleHandle module, CollectionId collection, int book, IndexPage& index) {
    index.Clear();
    const CollectionInfo* info = FindCollection(collection);
    return info && LoadIndexPage(module, *info, book, index);
}

bool LoadIndexPage(ModuleHandle module, const CollectionInfo& collection, int book, IndexPage& index) {
    // Cleared here as well as in the overload taking an id, because this one can be called
    // directly.
    index.Clear();
    if (module == 0 || !IsCollection(collection.Id))
        return false;
    std::string name = "index";
    // None fails without a message. PerBookLines appends the book in decimal (book 3 gives
    // "index3"). OneLines and OneNamed share the single "index" page and ignore book.
    switch (collection.IndexKind) {
    case IndexPageKind::None:
        return false;
    case IndexPageKind::PerBookLines:
        name += std::to_string(book);
        break;
    case IndexPageKind::OneLines:
    case IndexPageKind::OneNamed:
        break;
    }
    LineList lines;
    if (!LoadPage(module, name, "Unable to load hadith index page.", lines))
        return false;
    // The index is built only after a successful load, so a failure leaves it cleared.
    index = IndexPage(std::move(lines));
    return true;
}

} // namespace mirtovan
