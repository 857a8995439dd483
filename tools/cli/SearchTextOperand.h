// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search text of a command line as the search reads it, and what to tell the user about it.

#include "search/SearchQuery.h"

#include <string>

namespace mirtovan {

// The text as a query (its words when words is AllWords). A usage CliError for a text that the search
// dialog would not search: shorter than 3 characters once trimmed, or holding a character that its box
// refuses.
SearchQuery SearchTextOperand(const std::string& argument, QueryWords words);

// The query's text in UTF-8, for messages (a text that is not UTF-8 is read as Windows-1252, as the query
// reads it).
std::string TypedTextOf(const SearchQuery& query);

// Why the query can match no record by the rule ("the original collections' texts cannot hold ..."); empty
// when it can match.
std::string WhyNothingMatches(const SearchQuery& query, MatchingRule rule);

} // namespace mirtovan
