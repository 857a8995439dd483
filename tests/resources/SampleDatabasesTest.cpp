// SPDX-License-Identifier: GPL-3.0-or-later
// The sample plug-in databases of the demo install, read as the reader reads them.

#include "DemoInstall.h"
#include "data/CollectionCatalogue.h"
#include "data/IndexTitles.h"
#include "data/LineList.h"
#include "data/RecordLayout.h"
#include "data/TextRoutines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace mirtovan {
namespace {

using testing::DemoModule;

// Runs once per collection id. Info must be declared before Module, because members are
// initialised in declaration order and Module is built from Info.LibraryFile.
class SampleDatabase : public ::testing::TestWithParam<CollectionId> {
protected:
    const CollectionInfo& Info = *FindCollection(GetParam());
    DemoModule Module{Info.LibraryFile};

    // The resource prefix is followed by the book number without padding. Book 0 names the
    // information page.
    std::string PageName(int book) const { return std::string(Info.ResourcePrefix) + std::to_string(book); }

    // Returns the index lines that apply to a book: that book's own "index<n>" page, or the single
    // shared "index" page. Collections without an index get an empty list.
    LineList IndexFor(int book) const {
        switch (Info.IndexKind) {
        case IndexPageKind::PerBookLines:
            return SplitLines(Module.Text("index" + std::to_string(book)));
        case IndexPageKind::OneLines:
        case IndexPageKind::OneNamed:
            return SplitLines(Module.Text("index"));
        case IndexPageKind::None:
            break;
        }
        return {};
    }
};

// A number field as the goto dialog builds it: decimal digits, zero-padded to width.
bool PaddedNumber(const std::string& field, int width) {
    // Parses the field, rejects values below 1, then rebuilds the canonical zero-padded text and
    // compares. At width 3, "007" passes while "7" and "0007" fail. A value wider than the width,
    // such as "1234" at width 3, passes unpadded.
    int value = 0;
    if (!TryParseInt(field, value) || value < 1)
        return false;
    std::string expected = std::to_string(value);
    if (static_cast<int>(expected.size()) < width)
        expected.insert(0, static_cast<std::size_t>(width) - expected.size(), '0');
    return field == expected;
}

// Books 1 to BookCount must exist and book BookCount + 1 must not, which pins the count exactly.
// Page 0 must carry the sample notice.
TEST_P(SampleDatabase, HoldsExactlyTheBookPagesAndTheInformationPage) {
    ASSERT_TRUE(Module.Loaded()) << Info.LibraryFile;
    for (int book = 1; book <= Info.BookCount; ++book)
        EXPECT_TRUE(Module.Holds(PageName(book))) << PageName(book);
    EXPECT_FALSE(Module.Holds(PageName(Info.BookCount + 1)));
    const std::string information = Module.Text(PageName(0));
    EXPECT_NE(information.find("generated samples, not hadith"), std::string::npos);
}

// The reader puts the install folder after every "res://" of an information page, so each must go on with
// the resource library's file name and one of its resources.
TEST_P(SampleDatabase, InformationPageAddressesNameResourcesOfTheLibrary) {
    const DemoModule library("QorvRes32.dll");
    const std::string information = Module.Text(PageName(0));
    // Addresses here leave out the install folder, so each one must begin with this exact prefix.
    const std::string prefix = "res://QorvRes32.dll/";
    int addresses = 0;
    // Searching again from at + 1 finds the next address, and each pass counts one more address.
    for (std::size_t at = information.find("res://"); at != std::string::npos;
         at = information.find("res://", at + 1), ++addresses) {
        ASSERT_EQ(information.compare(at, prefix.size(), prefix), 0) << information.substr(at, 40);
        // The resource name runs from the end of the prefix up to the closing double quote.
        const std::size_t end = information.find('"', at);
        EXPECT_TRUE(library.Holds(information.substr(at + prefix.size(), end - at - prefix.size())))
            << information.substr(at, end - at);
    }
    EXPECT_GT(addresses, 0);
}

// Each record must split into its collection's layout. Its book field must equal the page's book,
// padded to three digits. Its key must be unique within the book, its last field must be
// non-empty, and it must have an index title wherever the collection has an index.
TEST_P(SampleDatabase, RecordsSplitIntoTheLayoutWithKeysThatGotoFinds) {
    ASSERT_TRUE(Module.Loaded());
    int records = 0;
    for (int book = 1; book <= Info.BookCount; ++book) {
        const std::string page = Module.Text(PageName(book));
        // Every record, including the last one, must end with CRLF.
        ASSERT_TRUE(page.ends_with("\r\n")) << PageName(book);
        const LineList lines = SplitLines(page);
        EXPECT_FALSE(lines.empty()) << PageName(book);
        const IndexPage index(IndexFor(book));
        std::set<std::string> keys;
        for (const std::string& line : lines) {
            const std::vector<std::string> fields = SplitRecord(Info.Id, line);
            SCOPED_TRACE(PageName(book) + ": " + line.substr(0, 80));
            // KeyUnitField and KeyNumberField are 1-based field numbers, hence the minus one.
            const std::string& unit = fields[static_cast<std::size_t>(Info.KeyUnitField - 1)];
            const std::string& number = fields[static_cast<std::size_t>(Info.KeyNumberField - 1)];
            int unitValue = 0;
            ASSERT_TRUE(TryParseInt(unit, unitValue));
            EXPECT_EQ(unitValue, book);
            EXPECT_TRUE(PaddedNumber(unit, 3));
            // A width of 0 means this collection's numbers have no fixed padding, so they go
            // unchecked.
            if (Info.KeyNumberWidth > 0) {
                EXPECT_TRUE(PaddedNumber(number, Info.KeyNumberWidth));
            }
            // insert returns false on a duplicate, so a key repeated within one book fails here.
            EXPECT_TRUE(keys.insert(HadithKey(Info.Id, fields)).second) << "two records with one key";
            EXPECT_FALSE(fields.back().empty());
            if (Info.IndexKind != IndexPageKind::None) {
                // The title is looked up by the second field of the record, using the page's
                // index.
                const auto title = IndexTitle(Info.Id, index, fields[1]);
                ASSERT_TRUE(title.has_value());
                EXPECT_FALSE(title->empty());
            }
            ++records;
        }
    }
    // Having more records than books ensures at least one book holds several records.
    EXPECT_GT(records, Info.BookCount);
}

// Range excludes its end, so adding 1 includes LastCollectionId.
INSTANTIATE_TEST_SUITE_P(AllCollections, SampleDatabase,
                         ::testing::Range(FirstCollectionId, LastCollectionId + 1));

// Collection-specific fields: Fiqh-us-Sunnah's volumes and numbers, the Extras kind marks.
TEST(SampleDatabaseFields, FiqhVolumesRunOneToFiveWithNumbersOfTheirVolume) {
    // Volume numbers must be exactly 1 to 5. Each record's third field is five characters long and
    // begins with its volume and a dot, so volume "3" pairs with a number such as "3.066".
    const CollectionInfo& info = *FindCollection(FiqhUsSunnah);
    DemoModule module(info.LibraryFile);
    std::set<std::string> volumes;
    for (int book = 1; book <= info.BookCount; ++book) {
        for (const std::string& line :
             SplitLines(module.Text(std::string(info.ResourcePrefix) + std::to_string(book)))) {
            const auto fields = SplitRecord5(line);
            volumes.insert(fields[0]);
            ASSERT_EQ(fields[2].size(), 5u) << line.substr(0, 40);
            EXPECT_EQ(fields[2].substr(0, 2), fields[0] + ".");
            EXPECT_FALSE(fields[3].empty());
        }
    }
    EXPECT_EQ(volumes, (std::set<std::string>{"1", "2", "3", "4", "5"}));
}

// Gathers the second field of every record. It must include "AS", "A" and "N", plus at least one
// other value.
TEST(SampleDatabaseFields, ExtrasCarryEveryKindOfMark) {
    const CollectionInfo& info = *FindCollection(Extras);
    DemoModule module(info.LibraryFile);
    std::set<std::string> marks;
    for (int book = 1; book <= info.BookCount; ++book)
        for (const std::string& line :
             SplitLines(module.Text(std::string(info.ResourcePrefix) + std::to_string(book))))
            marks.insert(SplitRecord5(line)[1]);
    EXPECT_TRUE(marks.contains("AS"));
    EXPECT_TRUE(marks.contains("A"));
    EXPECT_TRUE(marks.contains("N"));
    EXPECT_GT(marks.size(), 3u);
}

} // namespace
} // namespace mirtovan
