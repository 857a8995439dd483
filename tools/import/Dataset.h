// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One collection file of the open hadith dataset, read and checked: its metadata, its books ("chapters") and
// its hadiths, texts still in UTF-8. The schema: an object with "id", "metadata" ("english" and "arabic",
// each with "title", "author", "introduction"), "chapters" (objects with "id", "bookId", "english", "arabic")
// and "hadiths" (objects with "id", "idInBook", "chapterId", "bookId", "english" {"narrator", "text"},
// "arabic").

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

// Why a file cannot be imported: every problem found, one per line, each naming where it is.
class DatasetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DatasetHadith {
    int Book = 0;   // 1.. in the order of the chapters
    int Number = 0; // "idInBook": the number readers of the dataset cite
    std::string Narrator;
    std::string Text;
};

struct Dataset {
    std::string Title;
    std::string Author;
    std::string Introduction;
    std::vector<std::string> BookTitles; // the chapters' English titles, in order
    std::vector<DatasetHadith> Hadiths;  // in the file's order
};

// Files above this size are refused before they are read: the largest collection is a few tens of MB.
inline constexpr std::size_t LargestDatasetBytes = 512u * 1024u * 1024u;

// The dataset in json. Throws DatasetError for text that is not JSON (with where it stops), for a document
// not in the schema, and for hadiths without a number, with a number used twice in the collection, without
// English text or of no chapter, naming each one (the first 20 of them, then how many more).
Dataset ParseDataset(std::string_view json);

// The whole file read and parsed; DatasetError also for a file that cannot be read, is empty or too large.
Dataset ReadDataset(const std::string& path);

} // namespace mirtovan
