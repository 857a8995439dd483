// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LineList.h"

namespace mirtovan {

LineList SplitLines(std::string_view text) {
    LineList lines;
    // Each line that ForEachLine yields is copied into its own string.
    ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string LinesText(const LineList& lines) {
    // The first pass counts each line plus two for its "\r\n", so the text is reserved once; the
    // last line ends with "\r\n" too, and an empty list gives empty text.
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace mirtovan
