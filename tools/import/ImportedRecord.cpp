// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportedRecord.h"

#include "data/StoredText.h"
#include "data/TextRoutines.h"

#include <iterator>
#include <stdexcept>

namespace mirtovan {
namespace {

// Pads on the left with zeros up to width and keeps a longer number whole: Padded(7, 3) gives
// "007", Padded(1234, 3) gives "1234".
std::string Padded(int number, std::size_t width) {
    std::string text = std::to_string(number);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// The letters of "باب", the word that opens a section heading.
constexpr char32_t SectionWord[] = {0x0628, 0x0627, 0x0628};

// The Arabic combining marks U+064B to U+065F and the superscript alef U+0670, which may sit
// between the letters of the section word.
bool IsArabicMark(char32_t code) {
    return (code >= 0x064B && code <= 0x065F) || code == 0x0670;
}

// True when the stored Arabic (references) begins with the section word, its marks aside.
bool IsSectionHeading(std::string_view arabic) {
    // Leading dashes and spaces before the first letter do not count against a heading.
    while (!arabic.empty() && (arabic.front() == '-' || arabic.front() == ' '))
        arabic.remove_prefix(1);
    std::size_t matched = 0;
    // The stored Arabic holds each letter as a decimal character reference, so references are read
    // one at a time until the three letters have matched or the text stops with "&#". For example,
    // "&#1576;&#1575;&#1576;" matches, since 1576 is 0x0628 and 1575 is 0x0627.
    while (matched < std::size(SectionWord) && arabic.starts_with("&#")) {
        const std::size_t end = arabic.find(';');
        char32_t code = 0;
        for (const char digit : arabic.substr(2, end == std::string_view::npos ? 0 : end - 2))
            code = digit >= '0' && digit <= '9' ? code * 10 + static_cast<char32_t>(digit - '0') : 0x110000;
        if (end == std::string_view::npos || code >= 0x110000)
            return false;
        arabic.remove_prefix(end + 1);
        // Marks are skipped without counting as letters, so a vowelled word still matches.
        if (IsArabicMark(code))
            continue;
        if (code != SectionWord[matched++])
            return false;
    }
    // Text that runs out of references before the third letter is not a heading.
    return matched == std::size(SectionWord);
}

} // namespace

// The heading flag only picks the tag, h4 or div. The Arabic goes in unchanged, in its stored
// form.
std::string ArabicBlock(std::string_view arabic, bool heading) {
    if (arabic.empty())
        return {};
    const std::string_view tag = heading ? "h4" : "div";
    return "<" + std::string(tag) + " dir=\"rtl\" lang=\"ar\" style=\"" + std::string(ArabicTextStyle) +
           "\">" + std::string(arabic) + "</" + std::string(tag) + ">";
}

std::string NarratorName(std::string_view narrator) {
    std::string_view name = narrator;
    bool opened = false;
    // "Narrated by " is tried first so that its "by " does not stay in the name. The line must be
    // longer than the opening, so a bare "Narrated " gives no name.
    for (std::string_view opening : {"Narrated by ", "Narrated "})
        if (name.size() > opening.size() && SameText(name.substr(0, opening.size()), opening)) {
            name.remove_prefix(opening.size());
            opened = true;
            break;
        }
    if (!opened)
        return {};
    // Trailing colons and spaces are dropped: "Narrated Abu Huraira:" gives "Abu Huraira". A line
    // with nothing else after the opening gives an empty name, which the caller treats like a
    // sentence.
    while (!name.empty() && (name.back() == ':' || name.back() == ' '))
        name.remove_suffix(1);
    return std::string(name);
}

std::string ImportedRecord(CollectionId collection, const DatasetHadith& hadith, int placeInBook) {
    // The book always takes three digits, and the number takes the collection's KeyNumberWidth.
    // With a width of 4, book 2 and hadith 13 give "002" and "0013".
    const std::string book = Padded(hadith.Book, 3);
    const std::string number =
        Padded(hadith.Number, static_cast<std::size_t>(FindCollection(collection)->KeyNumberWidth));
    // Only a hadith with no English and no narrator, whose Arabic opens with the section word,
    // becomes a heading.
    const bool headingOnly =
        hadith.Text.empty() && hadith.Narrator.empty() && IsSectionHeading(hadith.Arabic);
    const std::string text = hadith.Text + ArabicBlock(hadith.Arabic, headingOnly);
    // A non-empty line goes before the text, separated by "<br>".
    auto opened = [&text](const std::string& line) { return line.empty() ? text : line + "<br>" + text; };
    const std::string name = NarratorName(hadith.Narrator);
    // The narrator line moves into the text only when it yields no name, so the line never shows
    // twice. When the narrator is empty, both are empty.
    const std::string sentence = name.empty() ? hadith.Narrator : std::string();
    // Each case writes its layout's fields joined by "|". The empty fields are those the dataset
    // has no source for. With a width of 4, a Shahi Bukhari hadith gives "|002|0013|Abu
    // Huraira|text".
    switch (collection) {
    case ShahiBukhari:
        return "|" + book + "|" + number + "|" + name + "|" + opened(sentence);
    case ShahiMuslim:
    case MaliksMuwatta:
        return book + "||" + number + "|" + opened(hadith.Narrator);
    case AbuDawud:
        return book + "||" + number + "|" + name + "|" + opened(sentence);
    case ShamaailTirmidhi:
        return book + "|" + number + "|" + std::to_string(placeInBook) + "|" + opened(hadith.Narrator);
    // main reports this as a general error.
    default:
        throw std::invalid_argument("the dataset has no layout for this collection");
    }
}

} // namespace mirtovan
