// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding a pattern in Windows-1252 text with letters compared without regard to case, set up once for a
// pattern that is looked for many times (a marker on every record of a page): only the places whose first and
// last bytes both agree with the pattern's are compared whole, 16 places tested at once.

#include <cstddef>
#include <string>
#include <string_view>

namespace mirtovan {

class NoCaseFinder {
public:
    explicit NoCaseFinder(std::string_view pattern);

    std::size_t Size() const { return Folded.size(); }

    // Position of the first occurrence at or after start; std::string::npos when there is none, and always
    // for an empty pattern.
    std::size_t Find(std::string_view text, std::size_t start = 0) const;

    // Occurrences are taken from the left, each looked for after the end of the one before, in one pass over
    // text: they never overlap. How many occurrences text holds:
    std::size_t Count(std::string_view text) const;
    // Appends text to out with every occurrence replaced by replacement.
    void AppendReplaced(std::string& out, std::string_view text, std::string_view replacement) const;

private:
    bool RestAgreesAt(const char* place) const;
    // Calls found(place) for the occurrences from start on while it returns true.
    template <typename Found> void ForEach(std::string_view text, std::size_t start, Found found) const;

    std::string Folded; // the pattern with every letter in lower case
    const char* Lower;  // LowerChar of every byte value
    // The one or two bytes that the pattern's first and last bytes equal: their lower and upper case.
    char FirstLower = 0;
    char FirstUpper = 0;
    char LastLower = 0;
    char LastUpper = 0;
};

} // namespace mirtovan
