// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dataset.h"

#include "DatasetText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace fs = std::filesystem;

namespace mirtovan {
namespace {

using Json = nlohmann::json;

// ProblemList keeps at most this many messages; any further problems are only counted.
constexpr std::size_t ProblemsShown = 20;
// Caps both a chapter id taken directly as a book number and the total number of books that
// NumberBooks may create.
constexpr int LargestBookNumber = 999;
// Hadith numbers outside 1 to this value are reported as missing; the cap also keeps the narrowing
// to int in ReadHadiths exact.
constexpr long long LargestHadithNumber = 999999;

// Returns the member only when it has exactly the JSON type asked for; otherwise it throws a
// DatasetError naming the place (a label such as "\"metadata\"") and the key. The message words
// only text, object and list, the three types its callers ask for.
const Json& Member(const Json& object, const char* key, Json::value_t type, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end())
        throw DatasetError(where + " has no \"" + key + "\"");
    if (found->type() != type)
        throw DatasetError(where + ": \"" + key + "\" is not " +
                           (type == Json::value_t::string   ? "a text"
                            : type == Json::value_t::object ? "an object"
                                                            : "a list"));
    return *found;
}

// A text member that may be missing or null (as the dataset leaves empty narrators): empty then.
std::string OptionalText(const Json& object, const char* key) {
    // A member of any other type, such as a number, also yields an empty text rather than an
    // error.
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Collects problems so that one pass can report all of them instead of stopping at the first;
// Count holds the true total while Problems keeps only the first ProblemsShown.
class ProblemList {
public:
    void Add(std::string problem) {
        if (Problems.size() < ProblemsShown)
            Problems.push_back(std::move(problem));
        // Counted even when the message is not kept, so the "and N more" line stays right.
        ++Count;
    }
    // Throws one DatasetError with the kept problems one per line; with 23 problems that is 20
    // lines and then "and 3 more". Returns quietly when nothing was added.
    void ThrowIfAny() const {
        if (Count == 0)
            return;
        std::string message;
        for (const std::string& problem : Problems)
            message += problem + "\n";
        if (Count > Problems.size())
            message += "and " + std::to_string(Count - Problems.size()) + " more\n";
        // Drops the final newline; message is never empty here, because Count above zero means at
        // least one problem was kept.
        message.pop_back();
        throw DatasetError(message);
    }

private:
    std::vector<std::string> Problems;
    std::size_t Count = 0;
};

// A chapter id as the hadiths name it: the number written plainly ("8", "8.2"), or the text as it is.
struct ChapterKey {
    // The key that hadiths' "chapterId" is matched against, and that must be unique across all
    // chapters of all files.
    std::string Text;
    // Stays infinity for a text id, so a file whose first chapter has a text id sorts after all
    // numbered ones in Assemble.
    double Order = std::numeric_limits<double>::infinity(); // where the chapter comes: its number
    // Empty for 0, negatives, fractions, text ids and numbers above LargestBookNumber; such
    // chapters get a book after the last numbered one.
    std::optional<int> Book;                                // a whole number from 1: the book's number
};

// Maps a JSON id to its key, or to nullopt for a non-finite number, an empty text or any other
// JSON type. The integer 8 and the float 8.0 both give Text "8" and Book 8, so a chapter and a
// hadith that write the id differently still match; 8.2 gives the JSON text "8.2", Order 8.2 and
// no Book; the text "8b" keeps Order at infinity.
std::optional<ChapterKey> ChapterKeyOf(const Json& id) {
    ChapterKey key;
    if (id.is_number_integer()) {
        const long long number = id.get<long long>();
        key.Text = std::to_string(number);
        key.Order = static_cast<double>(number);
        // Only 1 to 999 name a book directly; 0 and larger numbers are placed after the last book
        // by NumberBooks.
        if (number >= 1 && number <= LargestBookNumber)
            key.Book = static_cast<int>(number);
    } else if (id.is_number_float()) {
        const double number = id.get<double>();
        if (!std::isfinite(number))
            return std::nullopt;
        key.Order = number;
        // The bound keeps the cast to long long in range; a whole float beyond it is written as
        // JSON text instead.
        if (number == std::floor(number) && std::fabs(number) < 1e15) {
            key.Text = std::to_string(static_cast<long long>(number));
            if (number >= 1 && number <= LargestBookNumber)
                key.Book = static_cast<int>(number);
        } else {
            key.Text = id.dump();
        }
    } else if (id.is_string()) {
        key.Text = id.get<std::string>();
        if (key.Text.empty())
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    return key;
}

struct RawChapter {
    ChapterKey Key;
    std::string Title;
    std::string ArabicTitle;
};

// A hadith as read from one file, before the chapter it names is resolved to a book in Assemble.
struct RawHadith {
    std::string Where; // "hadith 12 of the file"
    int Number = 0;
    std::string Chapter; // its ChapterKey's text
    DatasetHadith Hadith;
};

// One file's part of the collection.
struct DatasetPart {
    std::string Title, ArabicTitle, Author, Introduction;
    std::vector<RawChapter> Chapters;
    std::vector<RawHadith> Hadiths;
    // Hadiths that were kept with their Arabic text only.
    std::size_t WithoutEnglish = 0;
    // Hadiths that were dropped for having neither text.
    std::size_t WithoutText = 0;
    // Set when the file held a single "chapter" instead of a "chapters" list; Assemble adds a note
    // when such a file is the only one.
    bool ChapterFile = false;
};

// Throws at once, so one bad chapter stops the whole file, unlike a bad hadith, which is
// collected. Missing titles become empty.
RawChapter ReadChapter(const Json& chapter, const std::string& where) {
    if (!chapter.is_object())
        throw DatasetError(where + " is not an object");
    const auto id = chapter.find("id");
    if (id == chapter.end())
        throw DatasetError(where + " has no \"id\"");
    const std::optional<ChapterKey> key = ChapterKeyOf(*id);
    if (!key)
        throw DatasetError(where + ": \"id\" is neither a number nor a text");
    return {*key, ToStoredText(OptionalText(chapter, "english"), TextForm::Line),
            ToStoredText(OptionalText(chapter, "arabic"), TextForm::Line)};
}

// Appends the readable hadiths of one file to part, adding a problem for each unreadable one and
// going on. position counts every entry, skipped or not, so each message points to the entry's
// place in the file's list.
void ReadHadiths(const Json& hadiths, const std::string& label, DatasetPart& part, ProblemList& problems) {
    part.Hadiths.reserve(hadiths.size());
    std::size_t position = 0;
    for (const Json& hadith : hadiths) {
        ++position;
        const std::string where = "hadith " + std::to_string(position) + " of " + label;
        if (!hadith.is_object()) {
            problems.Add(where + " is not an object");
            continue;
        }
        const auto number = hadith.find("idInBook");
        // The range check comes before the cast below, so the number always fits an int.
        if (number == hadith.end() || !number->is_number_integer() || number->get<long long>() < 1 ||
            number->get<long long>() > LargestHadithNumber) {
            problems.Add(where + " has no number (\"idInBook\" is missing or not a whole number from 1 to " +
                         std::to_string(LargestHadithNumber) + ")");
            continue;
        }
        RawHadith raw;
        raw.Number = static_cast<int>(number->get<long long>());
        raw.Where = where + " (number " + std::to_string(raw.Number) + ")";
        const auto chapter = hadith.find("chapterId");
        const std::optional<ChapterKey> key =
            chapter != hadith.end() ? ChapterKeyOf(*chapter) : std::optional<ChapterKey>();
        // A missing "chapterId" and one that is not a usable id give the same problem.
        if (!key) {
            problems.Add(raw.Where + " names no chapter (\"chapterId\")");
            continue;
        }
        raw.Chapter = key->Text;
        raw.Hadith.Number = raw.Number;
        // A missing or non-object "english" leaves narrator and text empty, which then counts as
        // having no English.
        if (const auto english = hadith.find("english"); english != hadith.end() && english->is_object()) {
            raw.Hadith.Narrator = ToStoredText(OptionalText(*english, "narrator"), TextForm::Line);
            raw.Hadith.Text = ToStoredText(OptionalText(*english, "text"), TextForm::RecordText);
        }
        raw.Hadith.Arabic = ToStoredText(OptionalText(hadith, "arabic"), TextForm::RecordText);
        // Judged as stored: a text of control characters alone is no text.
        if (raw.Hadith.Text.empty()) {
            // An entry with neither text is counted and dropped; one with Arabic alone is kept and
            // counted.
            if (raw.Hadith.Arabic.empty()) {
                ++part.WithoutText;
                continue;
            }
            ++part.WithoutEnglish;
        }
        part.Hadiths.push_back(std::move(raw));
    }
}

// The excerpt of the parser's message: its own code left out, and what it last read cut to a few whole
// characters, so that a message never quotes a page of the file or ends inside a character.
std::string ParseErrorText(const std::string& what) {
    std::string text = what;
    // Removes the library's bracketed id, so "[json.exception.parse_error.101] parse error ..."
    // becomes "parse error ...".
    if (text.starts_with("[json.exception.")) {
        const std::size_t close = text.find("] ");
        if (close != std::string::npos)
            text.erase(0, close + 2);
    }
    constexpr std::string_view LastRead = "last read: '";
    const std::size_t read = text.find(LastRead);
    if (read == std::string::npos)
        return text;
    const std::size_t from = read + LastRead.size();
    // The closing quote is taken as the last apostrophe in the message, so an excerpt that holds
    // apostrophes stays whole.
    const std::size_t to = text.rfind('\'');
    std::string excerpt = to > from ? text.substr(from, to - from) : std::string();
    constexpr std::size_t LongestExcerpt = 40;
    // Keeps the last 40 bytes, which end where parsing stopped; start then moves forward past
    // UTF-8 continuation bytes (10xxxxxx) to the next lead byte, so the excerpt never begins
    // inside a character.
    if (excerpt.size() > LongestExcerpt) {
        std::size_t start = excerpt.size() - LongestExcerpt;
        while (start < excerpt.size() && (static_cast<unsigned char>(excerpt[start]) & 0xC0) == 0x80)
            ++start; // not inside a character
        excerpt = "..." + excerpt.substr(start);
    }
    // Control bytes in the excerpt, such as a newline, become blanks, keeping the message on one
    // line.
    for (char& c : excerpt)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return text.substr(0, from) + excerpt + "'";
}

// Whitespace-only text, non-JSON text, a non-object and schema faults in metadata or chapters
// throw at once; hadith faults are gathered and thrown together once every hadith has been read.
// label names the file in hadith messages.
DatasetPart ParsePart(std::string_view json, const std::string& label) {
    // Checked before parsing, so an empty file gets its own message instead of the parser's.
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw DatasetError("the file is empty");
    Json document;
    try {
        document = Json::parse(json.begin(), json.end());
    } catch (const Json::exception& error) {
        throw DatasetError("the file is not JSON (" + ParseErrorText(error.what()) + ")");
    }
    if (!document.is_object())
        throw DatasetError("the file is not a collection of the dataset: it holds no JSON object");

    DatasetPart part;
    // Only "metadata.english.title" is required; the author, the introduction and the Arabic title
    // may be missing.
    const Json& metadata = Member(document, "metadata", Json::value_t::object, "the collection");
    const Json& english = Member(metadata, "english", Json::value_t::object, "\"metadata\"");
    part.Title = ToStoredText(
        Member(english, "title", Json::value_t::string, "\"metadata.english\"").get<std::string>(),
        TextForm::Line);
    part.Author = ToStoredText(OptionalText(english, "author"), TextForm::Line);
    part.Introduction = ToStoredText(OptionalText(english, "introduction"), TextForm::RecordText);
    if (const auto arabic = metadata.find("arabic"); arabic != metadata.end() && arabic->is_object())
        part.ArabicTitle = ToStoredText(OptionalText(*arabic, "title"), TextForm::Line);

    // A file with "chapter" but no "chapters" is read as a chapter file; when both are present,
    // "chapters" wins and "chapter" is ignored.
    if (const auto chapter = document.find("chapter");
        chapter != document.end() && !document.contains("chapters")) {
        part.ChapterFile = true;
        part.Chapters.push_back(ReadChapter(*chapter, "the chapter"));
    } else {
        const Json& chapters = Member(document, "chapters", Json::value_t::array, "the collection");
        for (const Json& chapter : chapters)
            part.Chapters.push_back(
                ReadChapter(chapter, "chapter " + std::to_string(part.Chapters.size() + 1)));
    }
    // Refused here because Assemble sorts the parts by their first chapter and so needs one in
    // every part.
    if (part.Chapters.empty())
        throw DatasetError("the collection has no chapters");

    const Json& hadiths = Member(document, "hadiths", Json::value_t::array, "the collection");
    ProblemList problems;
    ReadHadiths(hadiths, label, part, problems);
    problems.ThrowIfAny();
    return part;
}

// Counted(1, "entry", "entries") gives "1 entry"; a count of 3 gives "3 entries".
std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// Books numbered by their chapters' ids; the chapters whose ids are no whole number from 1 follow the last.
void NumberBooks(const std::vector<RawChapter>& chapters, Dataset& dataset,
                 std::unordered_map<std::string, int>& bookOfChapter) {
    // The highest book number any chapter names directly; chapters without one are numbered on
    // from there in their order. With ids 1, 2, 0, 3 and "8b", last is 3, chapter 0 becomes book 4
    // and "8b" book 5.
    int last = 0;
    for (const RawChapter& chapter : chapters)
        if (chapter.Key.Book)
            last = std::max(last, *chapter.Key.Book);
    std::vector<std::pair<const RawChapter*, int>> numbered;
    std::string moved;
    std::size_t movedCount = 0;
    int next = last;
    for (const RawChapter& chapter : chapters) {
        int book = chapter.Key.Book.value_or(0);
        if (book == 0) {
            book = ++next;
            // The note names at most five moved chapters, while movedCount still counts them all.
            if (++movedCount <= 5)
                moved += std::string(movedCount > 1 ? ", " : "") + chapter.Key.Text + " is book " +
                         std::to_string(book);
        }
        // Keyed by the chapter's text, so the ids 8 and 8.0 collide as one id, and a duplicate
        // across two files is caught too.
        if (!bookOfChapter.emplace(chapter.Key.Text, book).second)
            throw DatasetError("the chapter id " + chapter.Key.Text + " is used twice");
        numbered.emplace_back(&chapter, book);
    }
    // next is the number of books: the highest direct number plus those appended, so 999 and one
    // moved chapter give 1000 and fail.
    if (next > LargestBookNumber)
        throw DatasetError("the collection has more than " + std::to_string(LargestBookNumber) + " chapters");
    // Gaps in the numbering (chapters 1 and 3 only) stay as books with empty titles and an empty
    // ChapterId; the count below reports them.
    dataset.Books.assign(static_cast<std::size_t>(next), {});
    for (const auto& [chapter, book] : numbered)
        dataset.Books[static_cast<std::size_t>(book - 1)] = {chapter->Title, chapter->ArabicTitle,
                                                             chapter->Key.Text};
    if (movedCount > 0)
        dataset.Notes.push_back(Counted(movedCount, "chapter", "chapters") +
                                " without a whole number from 1 as its id placed after the last: " + moved +
                                (movedCount > 5 ? ", ..." : ""));
    const auto empty = std::count_if(dataset.Books.begin(), dataset.Books.end(),
                                     [](const DatasetBook& book) { return book.ChapterId.empty(); });
    if (empty > 0)
        dataset.Notes.push_back(Counted(static_cast<std::size_t>(empty), "book number", "book numbers") +
                                " that no chapter has left as empty books");
}

// Parts are sorted by their first chapter's Order and the metadata is taken from the first after
// sorting. Chapters are then numbered into books, and hadiths are checked across all parts for
// duplicate numbers and unknown chapters. Needs at least one part, each with at least one chapter.
Dataset Assemble(std::vector<DatasetPart>&& parts) {
    // Several files are joined in the order of their chapters; the chapters of one file keep its order.
    std::stable_sort(parts.begin(), parts.end(), [](const DatasetPart& a, const DatasetPart& b) {
        // The sort is stable, so files that start with the same order (two text ids, both
        // infinity) keep the order they were given in.
        return a.Chapters.front().Key.Order < b.Chapters.front().Key.Order;
    });
    Dataset dataset;
    // Refers to the part that sorted first; parts is not reordered afterwards, so it stays valid
    // for the chapter-file note at the end.
    const DatasetPart& first = parts.front();
    dataset.Title = first.Title;
    dataset.ArabicTitle = first.ArabicTitle;
    dataset.Author = first.Author;
    dataset.Introduction = first.Introduction;
    std::vector<RawChapter> chapters;
    std::size_t withoutEnglish = 0;
    std::size_t withoutText = 0;
    for (DatasetPart& part : parts) {
        // The chapters are moved out, while each part's Hadiths stay in place for the loop below.
        std::move(part.Chapters.begin(), part.Chapters.end(), std::back_inserter(chapters));
        withoutEnglish += part.WithoutEnglish;
        withoutText += part.WithoutText;
    }
    std::unordered_map<std::string, int> bookOfChapter;
    NumberBooks(chapters, dataset, bookOfChapter);

    ProblemList problems;
    std::unordered_set<int> numbers;
    for (DatasetPart& part : parts)
        for (RawHadith& raw : part.Hadiths) {
            // A hadith number must be unique across the whole collection, not per book; the first
            // one met in sorted part order keeps it.
            if (!numbers.insert(raw.Number).second) {
                problems.Add(raw.Where + " has a number that an earlier hadith has");
                continue;
            }
            const auto book = bookOfChapter.find(raw.Chapter);
            if (book == bookOfChapter.end()) {
                problems.Add(raw.Where + " belongs to no chapter of the collection (\"chapterId\" " +
                             raw.Chapter + ")");
                continue;
            }
            raw.Hadith.Book = book->second;
            dataset.Hadiths.push_back(std::move(raw.Hadith));
        }
    problems.ThrowIfAny();
    // Checked after the problems, so a collection whose every hadith failed reports those failures
    // instead of this.
    if (dataset.Hadiths.empty())
        throw DatasetError("the collection has no hadiths");
    if (withoutEnglish > 0)
        dataset.Notes.push_back(Counted(withoutEnglish, "entry", "entries") +
                                " without English text kept with their Arabic");
    if (withoutText > 0)
        dataset.Notes.push_back(Counted(withoutText, "entry", "entries") +
                                " with neither English nor Arabic text left out");
    if (parts.size() == 1 && first.ChapterFile)
        dataset.Notes.push_back("the file holds one chapter of the collection: give its folder, or all its "
                                "chapter files, to import the whole collection");
    return dataset;
}

// Folders and files above LargestDatasetBytes are refused first; the size is taken beforehand so
// that the string is allocated once.
std::string ReadWholeFile(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error))
        throw DatasetError("cannot read the file: it is a folder");
    const auto size = fs::file_size(path, error);
    if (error)
        throw DatasetError("cannot read the file (" + error.message() + ")");
    if (size > LargestDatasetBytes)
        throw DatasetError("the file is too large for a collection (" + std::to_string(size) +
                           " bytes; at most " + std::to_string(LargestDatasetBytes) + ")");
    std::ifstream file(path, std::ios::binary);
    std::string json(size, '\0');
    // Also fails when the file holds fewer bytes than its size reported a moment before.
    if (!file.read(json.data(), static_cast<std::streamsize>(size)))
        throw DatasetError("cannot read the file");
    return json;
}

// A folder's chapter files, "1.json", "2.json", ..., in the order of their numbers.
std::vector<std::string> ChapterFilesIn(const std::string& folder) {
    // Only names of one to six digits with ".json" count: "12.json" is taken, while "12a.json" or
    // "index.json" is skipped; six digits also keep stoll in range.
    std::vector<std::pair<long long, std::string>> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const fs::path& path = entry.path();
        const std::string stem = path.stem().string();
        if (path.extension() != ".json" || stem.empty() || stem.size() > 6 ||
            !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        files.emplace_back(std::stoll(stem), path.string());
    }
    if (error)
        throw DatasetError("cannot read the folder (" + error.message() + ")");
    if (files.empty())
        throw DatasetError("the folder holds no chapter files of the dataset (1.json, 2.json, ...)");
    // Sorted by number, not by name, so "10.json" follows "9.json".
    std::sort(files.begin(), files.end());
    std::vector<std::string> paths;
    for (auto& [number, path] : files)
        paths.push_back(std::move(path));
    return paths;
}

} // namespace

// The text is taken as a single file with the label "the file".
Dataset ParseDataset(std::string_view json) {
    std::vector<DatasetPart> parts;
    parts.push_back(ParsePart(json, "the file"));
    return Assemble(std::move(parts));
}

Dataset ReadDataset(const std::vector<std::string>& paths) {
    std::vector<std::string> files = paths;
    std::error_code error;
    // Only a single path that is a folder is expanded to its chapter files; a folder among several
    // paths is read as a file and fails in ReadWholeFile.
    if (paths.size() == 1 && fs::is_directory(paths.front(), error))
        files = ChapterFilesIn(paths.front());
    const bool several = files.size() > 1;
    std::vector<DatasetPart> parts;
    for (const std::string& file : files) {
        // With one file, hadith messages say "the file"; with several, they name the file, and any
        // other error gets the file name added in front below.
        const std::string label = several ? fs::path(file).filename().string() : std::string("the file");
        try {
            parts.push_back(ParsePart(ReadWholeFile(file), label));
        } catch (const DatasetError& problem) {
            // A single file's error passes unchanged, since its hadith messages already say "the
            // file".
            if (!several)
                throw;
            throw DatasetError(fs::path(file).filename().string() + ": " + problem.what());
        }
    }
    return Assemble(std::move(parts));
}

Dataset ReadDataset(const std::string& path) {
    return ReadDataset(std::vector<std::string>{path});
}

} // namespace mirtovan
