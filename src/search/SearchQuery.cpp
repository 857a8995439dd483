// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchQuery.h"

#include "data/TextRoutines.h"
#include "platform/CodePage.h"
#include "search/SearchStore.h"

#include <algorithm>

namespace mirtovan {
namespace {

// NextUtf8Char advances i past one code point or fails; any failure means the text is not
// well-formed. Empty text counts as well-formed.
bool IsWellFormedUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (!NextUtf8Char(text, i))
            return false;
    return true;
}

// The text as the original databases' single-byte records could hold it; empty when they cannot.
std::string SingleByteText(std::string_view text) {
    if (!IsWellFormedUtf8(text))
        return std::string(text);
    return Utf8ToWindows1252(text).value_or(std::string());
}

// Runs of blanks give no empty words: "A  B " gives {"A", "B"}.
std::vector<std::string> SplitAtBlanks(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace

SearchQuery::SearchQuery(std::string_view typed, QueryWords words)
    : WordsValue(words), TypedValue(Trim(typed)), SingleByte(SingleByteText(TypedValue)),
      ReaderValue(TypedValue, words) {
    // With no single-byte form, Upper stays empty, so MatchesNothing(Original) is true.
    if (SingleByte.empty())
        return;
    const std::string upper = SearchUpperCase(SingleByte);
    if (words == QueryWords::WholeText)
        Upper.push_back(upper);
    else
        Upper = SplitAtBlanks(upper);
}

bool SearchQuery::MatchesNothing(MatchingRule rule) const {
    return rule == MatchingRule::Reader ? ReaderValue.Empty() : Upper.empty();
}

} // namespace mirtovan
