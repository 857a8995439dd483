// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportedRecord.h"

#include "CodePageFolding.h"
#include "data/TextRoutines.h"

#include <stdexcept>
#include <string_view>

namespace mirtovan {
namespace {

std::string Padded(int number, std::size_t width) {
    std::string text = std::to_string(number);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// The narrator's name as the narrator field holds it: the dataset writes a sentence ("Narrated Abu Huraira:")
// where the layouts write "Narrated By " and the name.
std::string NarratorName(const std::string& narrator) {
    std::string_view name = narrator;
    for (std::string_view opening : {"Narrated by ", "Narrated "})
        if (name.size() > opening.size() && SameText(name.substr(0, opening.size()), opening)) {
            name.remove_prefix(opening.size());
            break;
        }
    while (!name.empty() && (name.back() == ':' || name.back() == ' '))
        name.remove_suffix(1);
    return std::string(name);
}

} // namespace

std::string ImportedRecord(CollectionId collection, const DatasetHadith& hadith, int placeInBook) {
    const std::string book = Padded(hadith.Book, 3);
    const std::string number =
        Padded(hadith.Number, static_cast<std::size_t>(FindCollection(collection)->KeyNumberWidth));
    const std::string narrator = ToCodePage(hadith.Narrator, TextForm::RecordField);
    const std::string text = ToCodePage(hadith.Text, TextForm::RecordText);
    const std::string narratedText = narrator.empty() ? text : narrator + "<br>" + text;
    const std::string name = NarratorName(narrator);
    switch (collection) {
    case ShahiBukhari:
        return "|" + book + "|" + number + "|" + name + "|" + text;
    case ShahiMuslim:
    case MaliksMuwatta:
        return book + "||" + number + "|" + narratedText;
    case AbuDawud:
        return book + "||" + number + "|" + name + "|" + text;
    case ShamaailTirmidhi:
        return book + "|" + number + "|" + std::to_string(placeInBook) + "|" + narratedText;
    default:
        throw std::invalid_argument("the dataset has no layout for this collection");
    }
}

} // namespace mirtovan
