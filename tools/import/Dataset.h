// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A collection of the open hadith dataset, read and checked: its metadata, its books ("chapters") and its
// hadiths, with the texts in the stored form of DatasetText.h. The dataset publishes each collection as one
// file (an object with "id", "metadata" ("english" and "arabic", each with "title", "author",
// "introduction"), "chapters" (objects with "id", "bookId", "english", "arabic") and "hadiths" (objects with
// "id", "idInBook", "chapterId", "bookId", "english" {"narrator", "text"}, "arabic")), and also chapter by
// chapter: a folder of files "1.json", "2.json", ..., each with "metadata", one "chapter" and its "hadiths".
//
// Book numbers are the dataset's chapter ids where these are whole numbers from 1; the chapters whose ids are
// not (an introduction numbered 0, a chapter "8b" stored as 8.2) follow the last of them in the dataset's
// order. Hadith numbers are the dataset's "idInBook".

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

// Why a collection cannot be imported: every problem found, one per line, each naming where it is.
class DatasetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DatasetBook {
    std::string Title;       // English, one line
    std::string ArabicTitle; // one line
    std::string
        ChapterId; // the chapter's id as the dataset writes it ("8.2"); empty for a number no chapter has
};

struct DatasetHadith {
    int Book = 0;         // 1..
    int Number = 0;       // "idInBook"
    std::string Narrator; // one line
    std::string Text;     // an HTML fragment
    std::string Arabic;   // an HTML fragment, right to left
};

struct Dataset {
    std::string Title;
    std::string ArabicTitle;
    std::string Author;
    std::string Introduction;           // an HTML fragment
    std::vector<DatasetBook> Books;     // book k at index k - 1
    std::vector<DatasetHadith> Hadiths; // in the dataset's order
    // What was odd but readable, one line per kind ("2 entries without English text kept with their Arabic").
    std::vector<std::string> Notes;
};

// Files above this size are refused before they are read: the largest collection is a few tens of MB.
inline constexpr std::size_t LargestDatasetBytes = 512u * 1024u * 1024u;

// One file of the dataset (a whole collection, or one chapter) in json. Throws DatasetError for text that is
// not JSON (with where it stops), for a document not in the schema, and for hadiths without a number, with
// a number used twice in the collection or of no chapter, naming each one (the first 20 of them, then how
// many more). An entry without English text keeps its Arabic; one with neither is left out.
Dataset ParseDataset(std::string_view json);

// The collection in files: one file, several files (chapter files or whole collections, joined in the
// order of their chapters' ids), or one folder of chapter files. DatasetError also for a file that cannot
// be read, is empty or too large, and for a folder that holds no file of the dataset; a problem in one of
// several files names the file.
Dataset ReadDataset(const std::vector<std::string>& paths);
Dataset ReadDataset(const std::string& path);

} // namespace mirtovan
