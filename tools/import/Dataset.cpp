// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dataset.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <unordered_set>

namespace mirtovan {
namespace {

using Json = nlohmann::json;

constexpr std::size_t ProblemsShown = 20;

const Json& Member(const Json& object, const char* key, Json::value_t type, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end())
        throw DatasetError(where + " has no \"" + key + "\"");
    if (found->type() != type && !(type == Json::value_t::number_integer && found->is_number_unsigned()))
        throw DatasetError(where + ": \"" + key + "\" is not " +
                           (type == Json::value_t::string   ? "a text"
                            : type == Json::value_t::object ? "an object"
                            : type == Json::value_t::array  ? "a list"
                                                            : "a whole number"));
    return *found;
}

// A text member that may be missing or null (as the dataset leaves empty narrators): empty then.
std::string OptionalText(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string Text(const Json& object, const char* key, const std::string& where) {
    return Member(object, key, Json::value_t::string, where).get<std::string>();
}

class ProblemList {
public:
    void Add(std::string problem) {
        if (Problems.size() < ProblemsShown)
            Problems.push_back(std::move(problem));
        ++Count;
    }
    void ThrowIfAny() const {
        if (Count == 0)
            return;
        std::string message;
        for (const std::string& problem : Problems)
            message += problem + "\n";
        if (Count > Problems.size())
            message += "and " + std::to_string(Count - Problems.size()) + " more\n";
        message.pop_back();
        throw DatasetError(message);
    }

private:
    std::vector<std::string> Problems;
    std::size_t Count = 0;
};

} // namespace

Dataset ParseDataset(std::string_view json) {
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw DatasetError("the file is empty");
    Json document;
    try {
        document = Json::parse(json.begin(), json.end());
    } catch (const Json::parse_error& error) {
        throw DatasetError("the file is not JSON (" + std::string(error.what()) + ")");
    }
    if (!document.is_object())
        throw DatasetError("the file is not a collection of the dataset: it holds no JSON object");

    Dataset dataset;
    const Json& metadata = Member(document, "metadata", Json::value_t::object, "the collection");
    const Json& english = Member(metadata, "english", Json::value_t::object, "\"metadata\"");
    dataset.Title = Text(english, "title", "\"metadata.english\"");
    dataset.Author = OptionalText(english, "author");
    dataset.Introduction = OptionalText(english, "introduction");

    std::unordered_map<long long, int> bookOfChapter;
    const Json& chapters = Member(document, "chapters", Json::value_t::array, "the collection");
    for (const Json& chapter : chapters) {
        const std::string where = "chapter " + std::to_string(dataset.BookTitles.size() + 1);
        if (!chapter.is_object())
            throw DatasetError(where + " is not an object");
        const long long id = Member(chapter, "id", Json::value_t::number_integer, where).get<long long>();
        if (!bookOfChapter.emplace(id, static_cast<int>(dataset.BookTitles.size()) + 1).second)
            throw DatasetError(where + ": the chapter id " + std::to_string(id) + " is used twice");
        dataset.BookTitles.push_back(OptionalText(chapter, "english"));
    }
    if (dataset.BookTitles.empty())
        throw DatasetError("the collection has no chapters");
    if (dataset.BookTitles.size() > 999)
        throw DatasetError("the collection has more than 999 chapters");

    const Json& hadiths = Member(document, "hadiths", Json::value_t::array, "the collection");
    if (hadiths.empty())
        throw DatasetError("the collection has no hadiths");
    ProblemList problems;
    std::unordered_set<long long> numbers;
    dataset.Hadiths.reserve(hadiths.size());
    std::size_t position = 0;
    for (const Json& hadith : hadiths) {
        ++position;
        const std::string where = "hadith " + std::to_string(position) + " of the file";
        if (!hadith.is_object()) {
            problems.Add(where + " is not an object");
            continue;
        }
        const auto number = hadith.find("idInBook");
        if (number == hadith.end() || !number->is_number_integer() || number->get<long long>() < 1 ||
            number->get<long long>() > 999999) {
            problems.Add(where + " has no number (\"idInBook\" is missing or not a whole number from 1)");
            continue;
        }
        DatasetHadith record;
        record.Number = number->get<int>();
        const std::string named = where + " (number " + std::to_string(record.Number) + ")";
        if (!numbers.insert(record.Number).second) {
            problems.Add(named + " has a number that an earlier hadith has");
            continue;
        }
        const auto chapter = hadith.find("chapterId");
        const auto book = chapter != hadith.end() && chapter->is_number_integer()
                              ? bookOfChapter.find(chapter->get<long long>())
                              : bookOfChapter.end();
        if (book == bookOfChapter.end()) {
            problems.Add(named + " belongs to no chapter of the file (\"chapterId\")");
            continue;
        }
        record.Book = book->second;
        const auto text = hadith.find("english");
        if (text != hadith.end() && text->is_object()) {
            record.Narrator = OptionalText(*text, "narrator");
            record.Text = OptionalText(*text, "text");
        }
        if (record.Text.find_first_not_of(" \t\r\n") == std::string::npos) {
            problems.Add(named + " has no English text");
            continue;
        }
        dataset.Hadiths.push_back(std::move(record));
    }
    problems.ThrowIfAny();
    return dataset;
}

Dataset ReadDataset(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw DatasetError("cannot read the file (" + error.message() + ")");
    if (size > LargestDatasetBytes)
        throw DatasetError("the file is too large for a collection (" + std::to_string(size) +
                           " bytes; at most " + std::to_string(LargestDatasetBytes) + ")");
    std::ifstream file(path, std::ios::binary);
    std::string json(size, '\0');
    if (!file.read(json.data(), static_cast<std::streamsize>(size)))
        throw DatasetError("cannot read the file");
    return ParseDataset(json);
}

} // namespace mirtovan
