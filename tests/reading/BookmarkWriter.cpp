// SPDX-License-Identifier: GPL-3.0-or-later
// Adds bookmarks to the Extras collection's settings in a loop, as the add command stores them, and says
// on standard output what it has stored: "saved KEY" after each add, "cleared" after a rewrite that empties a
// full list. Keys are numbered from the first argument up. The registry folder is MIRTOVAN_REGISTRY_DIR.

#include "data/CollectionCatalogue.h"
#include "data/ProductInfo.h"
#include "platform/registry/TAMReg.h"
#include "reading/Bookmarks.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace mirtovan;

namespace {

std::vector<RegistryValue> ToRegistryValues(const std::vector<BookmarkValue>& values) {
    std::vector<RegistryValue> converted;
    for (const auto& [name, value] : values)
        converted.push_back({name, value});
    return converted;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    int next = std::stoi(argv[1]);
    TAMReg settings{std::string(ProductKey)};
    settings.SetSubKey(std::string(FindCollection(Extras)->BookmarkSubKey));
    for (;;) {
        settings.SetActive(true);
        std::vector<std::string> values;
        for (int slot = 1; slot <= MaximumBookmarks; ++slot)
            values.push_back(settings.ReadValue(BookmarkValueName(slot)));
        LineList bookmarks = BookmarksFromValues(values);
        if (static_cast<int>(bookmarks.size()) == MaximumBookmarks) {
            settings.WriteValues(ToRegistryValues(RewrittenBookmarkValues({})));
            std::printf("cleared\n");
        } else {
            const std::string key = "001 : " + std::to_string(next++);
            AddBookmark(bookmarks, key);
            settings.WriteValues(ToRegistryValues(SavedBookmarkValues(bookmarks)));
            std::printf("saved %s\n", key.c_str());
        }
        std::fflush(stdout);
        settings.SetActive(false);
    }
}
