// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CollectionCatalogue.h"

#include <gtest/gtest.h>

#include <string>

using namespace mirtovan;

// Ids 0 to 7 each have a row whose Id equals the id asked for, and anything outside that range
// gives null; row 0 has the bare caption and no books.
TEST(CollectionCatalogue, RowsAreKeyedByIdAndNothingOutsideZeroToSeven) {
    for (CollectionId id = 0; id <= 7; ++id) {
        ASSERT_NE(FindCollection(id), nullptr);
        EXPECT_EQ(FindCollection(id)->Id, id);
    }
    EXPECT_EQ(FindCollection(-1), nullptr);
    EXPECT_EQ(FindCollection(8), nullptr);
    EXPECT_EQ(FindCollection(0)->WindowCaption, "Mirtovan.");
    EXPECT_EQ(FindCollection(0)->BookCount, 0);
}

// Every caption form is the collection's PlainName with a fixed prefix and suffix, so changing a
// plain name changes all four forms together.
TEST(CollectionCatalogue, NameFormsFollowThePlainName) {
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
        const auto& c = *FindCollection(id);
        const std::string plain(c.PlainName);
        EXPECT_EQ(c.WindowCaption, "Mirtovan - " + plain);
        EXPECT_EQ(c.TreeCaption, "Hadith : " + plain);
        EXPECT_EQ(c.ExportHeading, "Mirtovan : " + plain + ".");
        EXPECT_EQ(c.SearchResultLabel, " (" + plain + ")");
    }
    // Page header names and units do not follow the plain-name pattern, so they are checked as
    // single values.
    EXPECT_EQ(FindCollection(1)->PageHeaderName, "Sahih Bukhari.");
    EXPECT_EQ(FindCollection(2)->PageHeaderName, "Sahih Muslim.");
    EXPECT_EQ(FindCollection(7)->SubjectPrefix, "Mirtovan : Extras.|Book ");
    // Collection 6 shows "Section" in page headers but "Book" in exports, so the two unit fields
    // may differ for one collection.
    EXPECT_EQ(FindCollection(6)->PageHeaderUnit, "Section");
    EXPECT_EQ(FindCollection(6)->ExportUnit, "Book");
}

// Checks each collection's plug-in file, resource prefix, static page, bookmark subkey, book
// count, tree title width and record field count against one table.
TEST(CollectionCatalogue, FilesResourcesAndNumbers) {
    struct Row {
        const char* file;
        const char* prefix;
        const char* page;
        const char* subKey;
        int books, treeWidth, fields;
    } rows[] = {
        {"Bukhari32.dll", "sb", "bukharipage", "Plugins\\Bukhari", 93, 20, 5},
        {"Muslim32.dll", "m", "muslimpage", "Plugins\\Muslim", 43, 20, 4},
        {"Muwatta32.dll", "mm", "muwattapage", "Plugins\\Muwatta", 61, 20, 4},
        {"Dawud32.dll", "ad", "dawudpage", "Plugins\\Dawud", 36, 22, 5},
        {"Shamaail32.dll", "st", "stirmidhipage", "Plugins\\Shamaail", 55, 21, 4},
        {"Fiqh32.dll", "fs", "fiqhpage", "Plugins\\Fiqh", 79, 19, 5},
        {"Extras32.dll", "ex", "extraspage", "Plugins\\Extras", 3, 24, 5},
    };
    for (CollectionId id = 1; id <= 7; ++id) {
        const auto& c = *FindCollection(id);
        // The rows are indexed by id - 1, so the table's order must follow ids 1 to 7.
        const auto& r = rows[id - 1];
        EXPECT_EQ(c.LibraryFile, r.file);
        EXPECT_EQ(c.ResourcePrefix, r.prefix);
        EXPECT_EQ(c.StaticPage, r.page);
        EXPECT_EQ(c.BookmarkSubKey, r.subKey);
        EXPECT_EQ(c.BookCount, r.books);
        EXPECT_EQ(c.TreeTitleWidth, r.treeWidth);
        EXPECT_EQ(c.RecordFields, r.fields);
    }
    // Collection 2 has one index page per book, 3 has a single page of numbered lines and 4 has a
    // single page of name=title lines.
    EXPECT_EQ(FindCollection(2)->IndexKind, IndexPageKind::PerBookLines);
    EXPECT_EQ(FindCollection(3)->IndexKind, IndexPageKind::OneLines);
    EXPECT_EQ(FindCollection(4)->IndexKind, IndexPageKind::OneNamed);
}
