// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ReadingState.h"

#include "data/PageLoader.h"

#include <filesystem>

namespace mirtovan {

void FindInstalledCollections(ReadingState& state, const std::string& installPath) {
    // The trailing "/" lets each library file name be appended directly.
    state.ApplicationPath = installPath + "/";
    // Availability is cleared first so a folder searched earlier leaves no stale flags.
    // LibraryPath is still filled for every id, missing or not.
    state.LibraryAvailable.fill(false);
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
        state.LibraryPath[id] = state.ApplicationPath + std::string(FindCollection(id)->LibraryFile);
        std::error_code error;
        // The error_code overload makes an unreadable folder count as a missing file rather than
        // throw.
        state.LibraryAvailable[id] = std::filesystem::exists(state.LibraryPath[id], error);
    }
}

void OpenCollection(ReadingState& state, CollectionId collection) {
    // The previous database is released and the index page cleared before anything new is loaded.
    // An id outside the catalogue is therefore left with no library and a plain BookList.
    state.LibraryHandle = LoadedModule();
    state.IndexLines.Clear();
    state.Collection = collection;
    state.Books = BookList(collection);
    if (!FindCollection(collection))
        return;
    state.LibraryHandle = LoadedModule(state.LibraryPath[collection]);
    state.Books = BookList::ForDatabase(state.Library(), collection);
    // Only these two collections read an index page; every other one keeps IndexLines empty.
    if (collection == MaliksMuwatta || collection == AbuDawud)
        LoadIndexPage(state.Library(), collection, -1, state.IndexLines);
}

CollectionId FirstAvailableCollection(const ReadingState& state) {
    // Walks the ids in ascending order, which is the catalogue order.
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id)
        if (state.LibraryAvailable[id])
            return id;
    return NoCollectionId;
}

} // namespace mirtovan
