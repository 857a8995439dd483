// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ResultTexts.h"

#include "data/RecordLayout.h"
#include "data/TextRoutines.h"
#include "reading/PageComposer.h"

#include <vector>

namespace mirtovan {

int TitleIndexOf(std::string_view field) {
    int number = 0;
    return TryParseInt(field, number) ? number - 1 : -1;
}

std::string NumberText(std::string_view field) {
    int number = 0;
    return TryParseInt(field, number) ? std::to_string(number) : std::string(field);
}

std::string ResultLine(const BookList& books, std::string_view record) {
    const CollectionId collection = books.Collection();
    if (!IsCollection(collection))
        return {};
    const std::vector<std::string> f = SplitRecord(collection, record);
    const CollectionInfo& info = *FindCollection(collection);
    auto title = [&](const std::string& field) {
        return books.ShortTitle(TitleIndexOf(field), info.ResultsListTitleWidth);
    };
    switch (collection) {
    case ShahiBukhari:
        if (books.IsOwn() && f[0].empty()) // an imported collection has no volume
            return "Book " + title(f[1]) + ". Hadith " + f[2] + ".";
        return "Volumn " + f[0] + ". Book " + title(f[1]) + ". Hadith " + f[2] + ".";
    case ShamaailTirmidhi:
        return "Chapter " + title(f[0]) + ". Hadith " + f[2] + " (" + f[1] + ").";
    case FiqhUsSunnah:
        return "Volumn " + f[0] + ". Book " + title(f[1]) + ". Fiqh " + f[2] + ".";
    default: // Shahi Muslim, Maliks Muwatta, Abu Dawud, Extras
        return "Book " + title(f[0]) + ". Hadith " + f[2] + ".";
    }
}

std::optional<ResultGotoTarget> ResultGoto(const BookList& books, std::string_view record) {
    const CollectionId collection = books.Collection();
    if (!IsCollection(collection))
        return std::nullopt;
    const std::vector<std::string> f = SplitRecord(collection, record);
    ResultGotoTarget target;
    const auto bookField = static_cast<std::size_t>(FindCollection(collection)->KeyUnitField - 1);
    if (!TryParseInt(f[bookField], target.Book))
        return std::nullopt;
    target.FindText = RecordHeading(collection, SplitRecordFields(collection, record), books.IsOwn());
    return target;
}

std::string ResultMailText(const BookList& books, std::string_view record) {
    const CollectionId collection = books.Collection();
    if (!IsCollection(collection))
        return {};
    const std::vector<std::string> f = SplitRecord(collection, record);
    const CollectionInfo& info = *FindCollection(collection);
    // The subject prefix ends in the unit word of the heading line ("...|Vol ", "...|Book ").
    const std::string prefix(info.SubjectPrefix);
    auto title = [&](const std::string& field) { return books.Title(TitleIndexOf(field)); };
    // An imported collection has no volume and may have no narrator: their parts go.
    const bool imported = books.IsOwn();
    auto narrated = [&](const std::string& narrator, const std::string& text) {
        return imported && narrator.empty() ? text : "Narrated By " + narrator + " : " + text;
    };
    switch (collection) {
    case ShahiBukhari:
        if (imported && f[0].empty())
            return std::string(ExtractField(prefix, '|', 1)) + "|Book " + title(f[1]) + ". Hadith " + f[2] +
                   ".|" + narrated(f[3], f[4]);
        return prefix + NumberText(f[0]) + ", Book " + title(f[1]) + ". Hadith " + f[2] + ".|Narrated By " +
               f[3] + " : " + f[4];
    case ShahiMuslim:
    case MaliksMuwatta:
        return prefix + title(f[0]) + ". Hadith " + f[2] + ".|" + f[3];
    case AbuDawud:
        return prefix + title(f[0]) + ". Hadith " + f[2] + ".|" + narrated(f[3], f[4]);
    case ShamaailTirmidhi:
        return prefix + title(f[0]) + ". Hadith " + f[2] + " (" + f[1] + ").|" + f[3];
    case FiqhUsSunnah:
        return prefix + NumberText(f[0]) + ", Book " + title(f[1]) + ". Fiqh " + f[2] + ".|" + f[4];
    default: { // Extras: supplications go under the subject of the other collections
        const std::string heading = title(f[0]) + ". Hadith " + f[2] + ".|";
        if (f[1] == "AS")
            return "Hadith from " + std::string(info.PlainName) + ".|Book " + heading + f[4];
        if (f[1] == "A")
            return prefix + heading + "The Authority Of " + f[3] + " : " + f[4];
        return prefix + heading + "Narrated By " + f[3] + " : " + f[4];
    }
    }
}

} // namespace mirtovan
