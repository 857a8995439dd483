// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TextRoutines.h"

#include "data/NoCaseFinder.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace mirtovan {

// Counts fields as it goes: each separator starts the next one, and the loop stops at the first
// byte of field n + 1. With "a;b;c", ';' and 3 the result is "c"; with n 0 the first byte already
// has counter above n, so nothing is collected.
std::string ExtractField(std::string_view text, char separator, int n) {
    std::string field;
    int counter = 1;
    for (char c : text) {
        if (c == separator)
            ++counter;
        else if (counter == n)
            field += c;
        else if (counter > n)
            break;
    }
    return field;
}

std::string Trim(std::string_view text) {
    // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative and
    // taken as blanks.
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Letters in 0xE0..0xFE sit 0x20 above their capitals as ASCII ones do, so 0xE9 becomes 0xC9; the
// four bytes in the switch have partners that lie elsewhere, so they are listed one by one.
char UpperChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z')
        return static_cast<char>(u - 0x20);
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return static_cast<char>(u - 0x20);
    switch (u) {
    case 0x9A:
        return static_cast<char>(0x8A);
    case 0x9C:
        return static_cast<char>(0x8C);
    case 0x9E:
        return static_cast<char>(0x8E);
    case 0xFF:
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

char LowerChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return static_cast<char>(u + 0x20);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return static_cast<char>(u + 0x20);
    switch (u) {
    case 0x8A:
        return static_cast<char>(0x9A);
    case 0x8C:
        return static_cast<char>(0x9C);
    case 0x8E:
        return static_cast<char>(0x9E);
    case 0x9F:
        return static_cast<char>(0xFF);
    default:
        return c;
    }
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = UpperChar(c);
    return result;
}

// Each byte maps to one byte, so texts of different sizes can never match.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerChar(a[i]) != LowerChar(b[i]))
            return false;
    return true;
}

std::size_t FindNoCase(std::string_view text, std::string_view pattern, std::size_t start) {
    return NoCaseFinder(pattern).Find(text, start);
}

std::string ReplaceAllNoCase(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result;
    result.reserve(text.size());
    NoCaseFinder(pattern).AppendReplaced(result, text, replacement);
    return result;
}

// CR and LF have no case, so the case-blind replacement matches exactly the pair; a lone CR or LF
// stays as it is.
std::string WithLineFeeds(std::string_view text) {
    return ReplaceAllNoCase(text, "\r\n", "\n");
}

bool TryParseInt(std::string_view text, int& value) {
    if (text.empty())
        return false;
    std::size_t start = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        start = 1;
    }
    // from_chars accepts a minus sign of its own, so a second sign ("--5", "+-5") must be refused here.
    if (start == text.size() || text[start] < '0' || text[start] > '9')
        return false;
    // Parsed as long long so that a value just outside int's range is seen and refused instead of
    // wrapping: "-2147483648" is accepted, "2147483648" is refused. Digits too many even for long
    // long make from_chars report an error.
    long long parsed = 0;
    const char* begin = text.data() + start;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(begin, end, parsed);
    // A stop short of end means trailing bytes, as in "12a" or "1 ", which are refused.
    if (error != std::errc() || stop != end)
        return false;
    parsed = negative ? -parsed : parsed;
    if (parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ContainsBytes(std::string_view text, std::string_view pattern) {
    // The empty pattern is answered before memmem is called.
    return pattern.empty() || ::memmem(text.data(), text.size(), pattern.data(), pattern.size()) != nullptr;
}

} // namespace mirtovan
