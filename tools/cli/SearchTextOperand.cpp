// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchTextOperand.h"

#include "CliError.h"
#include "platform/CodePage.h"

#include <string_view>

namespace mirtovan {
namespace {

// The characters that the search dialog's box refuses: a search here finds what the dialog can find.
constexpr std::string_view RefusedSearchCharacters = "\"*,<>[]{|}";
constexpr std::size_t ShortestSearchText = 3;

// Characters as the query reads them: a byte each when the text is not UTF-8.
std::size_t CharacterCount(const SearchQuery& query) {
    const std::string& text = query.Typed();
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
        if (!NextUtf8Char(text, i))
            return text.size();
    return count;
}

// The first character of well-formed UTF-8 text that Windows-1252 has no byte for; empty for none.
std::string FirstCharacterOutsideTheCodePage(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const std::optional<char32_t> code = NextUtf8Char(text, i);
        if (!code)
            return {};
        if (!Windows1252Byte(*code))
            return std::string(text.substr(start, i - start));
    }
    return {};
}

} // namespace

SearchQuery SearchTextOperand(const std::string& argument, QueryWords words) {
    SearchQuery query(argument, words);
    if (CharacterCount(query) < ShortestSearchText)
        throw CliError(CliErrorKind::Usage, "the search text must be at least 3 characters long");
    if (query.Typed().find_first_of(RefusedSearchCharacters) != std::string::npos)
        throw CliError(CliErrorKind::Usage, "the search text cannot hold any of \" * , < > [ ] { | }");
    return query;
}

std::string TypedTextOf(const SearchQuery& query) {
    return query.Windows1252Text().empty() ? query.Typed() : Windows1252ToUtf8(query.Windows1252Text());
}

std::string WhyNothingMatches(const SearchQuery& query, MatchingRule rule) {
    if (!query.MatchesNothing(rule))
        return {};
    if (rule == MatchingRule::Original)
        return "the original collections' texts cannot hold '" +
               FirstCharacterOutsideTheCodePage(query.Typed()) + "'";
    return "an imported collection is searched without marks and signs, and the text holds nothing else";
}

} // namespace mirtovan
