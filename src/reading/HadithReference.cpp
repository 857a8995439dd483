// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/HadithReference.h"

#include "data/LineList.h"
#include "data/RecordLayout.h"
#include "data/TextRoutines.h"

#include <vector>

namespace mirtovan {
namespace {

std::string PadLeft(std::string text, std::size_t width) {
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// The number as the key stores it: Fiqh-us-Sunnah's (width 0 in a collection) as typed, others converted
// and padded, text that is not a number as typed.
std::string KeyNumber(CollectionId collection, const std::string& number) {
    const CollectionInfo* info = FindCollection(collection);
    const int width = info ? info->KeyNumberWidth : 0;
    int value = 0;
    if ((IsCollection(collection) && width == 0) || !TryParseInt(number, value))
        return number;
    return PadLeft(std::to_string(value), static_cast<std::size_t>(width));
}

// The title of the book whose number a field holds; empty when the field is not a number.
std::string TitleOfField(const BookList& books, const std::string& field) {
    int book = 0;
    return TryParseInt(field, book) ? books.Title(book - 1) : std::string();
}

// The field written back in decimal (leading zeros dropped); as stored when it is not a number.
std::string NumberOfField(const std::string& field) {
    int value = 0;
    return TryParseInt(field, value) ? std::to_string(value) : field;
}

} // namespace

std::string ParseReference(const BookList& books, std::string_view text) {
    const CollectionId collection = books.Collection();
    char separator = 0;
    for (char candidate : {',', ':', ' '})
        if (text.find(candidate) != std::string_view::npos) {
            separator = candidate;
            break;
        }
    if (separator == 0)
        return {};
    const std::string bookText = Trim(ExtractField(text, separator, 1));
    const std::string numberText = Trim(ExtractField(text, separator, 2));
    int book = 0;
    if (!TryParseInt(bookText, book) || book < 1)
        return {};
    if (IsCollection(collection) && book > books.Count())
        return {};
    if (numberText.empty())
        return std::to_string(book) + "|?";
    const std::string paddedBook = PadLeft(std::to_string(book), 3);
    return paddedBook + "|" + paddedBook + " : " + KeyNumber(collection, numberText);
}

std::optional<std::string> FindHadithRecord(ModuleHandle database, const BookList& books,
                                            std::string_view key) {
    const CollectionId collection = books.Collection();
    if (database == 0 || !IsCollection(collection))
        return std::nullopt;
    const std::string numberText = Trim(ExtractField(key, ':', 2));
    int book = 0;
    if (numberText.empty() || !TryParseInt(Trim(ExtractField(key, ':', 1)), book))
        return std::nullopt;
    const auto page = FindResourceBytes(
        database, RT_HTML, std::string(FindCollection(collection)->ResourcePrefix) + std::to_string(book));
    if (!page)
        return std::nullopt;
    for (std::string& line : SplitLines(*page))
        if (HadithKey(collection, SplitRecord(collection, line)) == key)
            return std::move(line);
    return std::nullopt;
}

bool FindHadith(ModuleHandle database, const BookList& books, std::string_view key, std::string* mailText) {
    const std::optional<std::string> record = FindHadithRecord(database, books, key);
    if (record && mailText)
        *mailText = ComposeMailText(books, *record);
    return record.has_value();
}

std::string ComposeMailText(const BookList& books, std::string_view record) {
    const CollectionId collection = books.Collection();
    if (!IsCollection(collection))
        return {};
    const CollectionInfo& info = *FindCollection(collection);
    const std::vector<std::string> f = SplitRecord(collection, record);
    // The catalogue's prefix is the subject, "|" and the reference line's unit word.
    const std::string prefix(info.SubjectPrefix);
    // An imported collection has no volume and may have no narrator: their parts go.
    const bool imported = books.IsOwn();
    auto narrated = [&](const std::string& narrator, const std::string& text) {
        return imported && narrator.empty() ? text : "Narrated By " + narrator + " : " + text;
    };
    switch (collection) {
    case ShahiBukhari:
        if (imported && f[0].empty())
            return ExtractField(prefix, '|', 1) + "|Book " + TitleOfField(books, f[1]) + ". Hadith " + f[2] +
                   ".|" + narrated(f[3], f[4]);
        return prefix + NumberOfField(f[0]) + ", Book " + TitleOfField(books, f[1]) + ". Hadith " + f[2] +
               ".|Narrated By " + f[3] + " : " + f[4];
    case ShahiMuslim:
    case MaliksMuwatta:
        return prefix + TitleOfField(books, f[0]) + ". Hadith " + f[2] + ".|" + f[3];
    case AbuDawud:
        return prefix + TitleOfField(books, f[0]) + ". Hadith " + f[2] + ".|" + narrated(f[3], f[4]);
    case ShamaailTirmidhi:
        return prefix + TitleOfField(books, f[0]) + ". Hadith " + f[2] + " (" + f[1] + ").|" + f[3];
    case FiqhUsSunnah:
        return prefix + NumberOfField(f[0]) + ", Book " + TitleOfField(books, f[1]) + ". Fiqh " + f[2] +
               ".|" + f[4];
    default: {
        // Extras: an authentic supplication is mailed "from" the collection like the other collections'
        // hadith; the rest keep the catalogue's subject.
        const std::string subject =
            f[1] == "AS" ? "Hadith from " + std::string(info.PlainName) + "." : ExtractField(prefix, '|', 1);
        const std::string body = (f[1] == "A" ? "The Authority Of " : "Narrated By ") + f[3] + " : " + f[4];
        return subject + "|" + ExtractField(prefix, '|', 2) + TitleOfField(books, f[0]) + ". Hadith " + f[2] +
               ".|" + (f[1] == "AS" ? f[4] : body);
    }
    }
}

HadithPlace PlaceOfHadith(CollectionId collection, std::string_view record) {
    const std::string key = HadithKey(collection, SplitRecord(collection, record));
    return {NumberOfField(Trim(ExtractField(key, ':', 1))), NumberOfField(Trim(ExtractField(key, ':', 2)))};
}

} // namespace mirtovan
