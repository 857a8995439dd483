// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line lists: the form in which every page resource and composed page is held.

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

using LineList = std::vector<std::string>;

// Calls visit(line) for every line of text, in order, as SplitLines splits it, without copying a line.
template <typename Visit> void ForEachLine(std::string_view text, Visit&& visit) {
    if (const void* nul = std::memchr(text.data(), '\0', text.size()))
        text = text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
    const char* const end = text.data() + text.size();
    const char* start = text.data();
    const char* lineFeed = nullptr; // the next LF at or after start (end when none), found again once passed
    while (start < end) {
        if (lineFeed < start) {
            lineFeed =
                static_cast<const char*>(std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
            lineFeed = lineFeed ? lineFeed : end;
        }
        // A CR before the LF ends the line there, alone or as the first of a CR LF pair.
        const auto* carriageReturn =
            static_cast<const char*>(std::memchr(start, '\r', static_cast<std::size_t>(lineFeed - start)));
        const char* stop = carriageReturn ? carriageReturn : lineFeed;
        visit(std::string_view(start, static_cast<std::size_t>(stop - start)));
        if (stop == end)
            break;
        const bool pair = carriageReturn && carriageReturn + 1 == lineFeed && lineFeed != end;
        start = stop + (pair ? 2 : 1);
    }
}

// Splits at CR LF, a lone CR or a lone LF. A NUL byte ends the text. Empty lines become empty entries;
// a final line break adds no entry.
LineList SplitLines(std::string_view text);

// The list's text: every line followed by CR LF.
std::string LinesText(const LineList& lines);

} // namespace mirtovan
