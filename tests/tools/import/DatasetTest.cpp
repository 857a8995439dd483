// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dataset.h"

#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mirtovan;
using mirtovan::testing::TemporaryDirectory;

namespace {

// A collection in the schema around the given chapters and hadiths.
std::string Collection(std::string_view chapters, std::string_view hadiths) {
    return R"({"id": 1, "metadata": {"length": 1, "english": {"title": "T", "author": "A", "introduction": ""},
               "arabic": {"title": "", "author": "", "introduction": ""}},
               "chapters": [)" +
           std::string(chapters) + R"(], "hadiths": [)" + std::string(hadiths) + "]}";
}

const std::string OneChapter = R"({"id": 7, "bookId": 1, "english": "One", "arabic": ""})";

std::string Hadith(std::string_view number, std::string_view english, std::string_view chapter = "7") {
    return R"({"id": 1, "chapterId": )" + std::string(chapter) + R"(, "bookId": 1, "arabic": "",)" +
           (number.empty() ? "" : R"("idInBook": )" + std::string(number) + ",") + R"("english": )" +
           std::string(english) + "}";
}

const std::string Text = R"({"narrator": "N", "text": "T"})";

struct BadCase {
    const char* Name;
    std::string Json;
    std::string Message;
};

} // namespace

TEST(DatasetTest, ReadsTheSchema) {
    const Dataset dataset = ParseDataset(
        Collection(OneChapter + R"(, {"id": 9, "bookId": 1, "english": null, "arabic": ""})",
                   Hadith("1", Text) + "," + Hadith("3", R"({"narrator": null, "text": "U"})", "9")));
    EXPECT_EQ(dataset.Title, "T");
    EXPECT_EQ(dataset.Author, "A");
    EXPECT_EQ(dataset.BookTitles, (std::vector<std::string>{"One", ""}));
    ASSERT_EQ(dataset.Hadiths.size(), 2u);
    EXPECT_EQ(dataset.Hadiths[1].Book, 2);
    EXPECT_EQ(dataset.Hadiths[1].Number, 3);
    EXPECT_EQ(dataset.Hadiths[1].Narrator, "");
    EXPECT_EQ(dataset.Hadiths[1].Text, "U");
}

TEST(DatasetTest, BadFilesAreRefusedWithTheirReason) {
    const std::string good = Collection(OneChapter, Hadith("1", Text));
    std::string manyWithoutText;
    for (int i = 1; i <= 23; ++i)
        manyWithoutText += (i > 1 ? "," : "") + Hadith(std::to_string(i), R"({"narrator": "N", "text": ""})");
    const BadCase cases[] = {
        {"empty", "", "the file is empty"},
        {"blank", " \n\t", "the file is empty"},
        {"not JSON", "Sahih al-Bukhari\n",
         "the file is not JSON ([json.exception.parse_error.101] parse error at "
         "line 1, column 1: syntax error while parsing value - invalid literal; "
         "last read: 'S')"},
        {"truncated", good.substr(0, good.size() / 2), "the file is not JSON ("},
        {"not an object", "[1, 2]", "the file is not a collection of the dataset: it holds no JSON object"},
        {"no metadata", R"({"chapters": [], "hadiths": []})", "the collection has no \"metadata\""},
        {"title not text", R"({"metadata": {"english": {"title": 5}}})",
         "\"metadata.english\": \"title\" is not a text"},
        {"chapters not a list", Collection("", "").replace(Collection("", "").find("[]"), 2, "{}"),
         "the collection: \"chapters\" is not a list"},
        {"no chapters", Collection("", Hadith("1", Text)), "the collection has no chapters"},
        {"chapter id twice", Collection(OneChapter + "," + OneChapter, Hadith("1", Text)),
         "chapter 2: the chapter id 7 is used twice"},
        {"no hadiths", Collection(OneChapter, ""), "the collection has no hadiths"},
        {"missing number", Collection(OneChapter, Hadith("1", Text) + "," + Hadith("", Text)),
         "hadith 2 of the file has no number (\"idInBook\" is missing or not a whole number from 1)"},
        {"number not a number", Collection(OneChapter, Hadith("\"4\"", Text)),
         "hadith 1 of the file has no number (\"idInBook\" is missing or not a whole number from 1)"},
        {"duplicate number", Collection(OneChapter, Hadith("4", Text) + "," + Hadith("4", Text)),
         "hadith 2 of the file (number 4) has a number that an earlier hadith has"},
        {"no English text", Collection(OneChapter, Hadith("1", R"({"narrator": "N", "text": " "})")),
         "hadith 1 of the file (number 1) has no English text"},
        {"no English at all", Collection(OneChapter, Hadith("1", "null")),
         "hadith 1 of the file (number 1) has no English text"},
        {"no such chapter", Collection(OneChapter, Hadith("1", Text, "8")),
         "hadith 1 of the file (number 1) belongs to no chapter of the file (\"chapterId\")"},
        {"every record reported, the first twenty named", Collection(OneChapter, manyWithoutText),
         "hadith 20 of the file (number 20) has no English text\nand 3 more"},
    };
    for (const BadCase& c : cases) {
        try {
            ParseDataset(c.Json);
            ADD_FAILURE() << c.Name << ": accepted";
        } catch (const DatasetError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.Message), std::string::npos) << c.Name << ": " << message;
        }
    }
}

TEST(DatasetTest, UnreadableAndHugeFilesAreRefusedBeforeTheyAreRead) {
    EXPECT_THROW(ReadDataset("/nonexistent/bukhari.json"), DatasetError);
    EXPECT_THROW(ReadDataset("/"), DatasetError);
    TemporaryDirectory folder;
    const std::string huge = folder.Write("bukhari.json", "{");
    std::filesystem::resize_file(huge, LargestDatasetBytes + 1); // sparse: no disk is used
    try {
        ReadDataset(huge);
        ADD_FAILURE() << "accepted";
    } catch (const DatasetError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the file is too large for a collection (536870913 bytes; at most 536870912)");
    }
}
