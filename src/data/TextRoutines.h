// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small single-byte text routines shared by the whole program. Text is Windows-1252 bytes in std::string.

#include <string>
#include <string_view>

namespace mirtovan {

// The n-th field (counted from 1) of text split at separator; empty for n below 1 or beyond the last field.
std::string ExtractField(std::string_view text, char separator, int n);

// Removes blanks and control characters (every byte up to 0x20) from both ends.
std::string Trim(std::string_view text);

// Removes blanks (spaces) only from both ends; control characters stay.
std::string TrimBlanks(std::string_view text);

// Upper and lower case of one Windows-1252 character (letters with accents included).
char UpperChar(char c);
char LowerChar(char c);
std::string UpperCase(std::string_view text);

// Equality without regard to letter case.
bool SameText(std::string_view a, std::string_view b);

// Position of the first occurrence of pattern at or after start, letters compared without regard to case;
// std::string::npos when there is none.
std::size_t FindNoCase(std::string_view text, std::string_view pattern, std::size_t start = 0);

// Whether pattern occurs in text, bytes compared as they are (the C library's substring search, which is
// quicker than std::string_view::find on long texts); an empty pattern occurs everywhere.
bool ContainsBytes(std::string_view text, std::string_view pattern);

// Replaces every occurrence of pattern (letters compared without regard to case) by replacement.
// Scanning resumes after each replacement, so a replacement is never searched again.
std::string ReplaceAllNoCase(std::string_view text, std::string_view pattern, std::string_view replacement);

// The text with every CR LF turned into a lone LF, as the desktop's texts end their lines.
std::string WithLineFeeds(std::string_view text);

// Decimal text to integer, as the program's number conversions accept it: optional blanks are not allowed,
// an optional sign, then decimal digits only. Returns false for anything else or a value out of int's range.
bool TryParseInt(std::string_view text, int& value);

} // namespace mirtovan
