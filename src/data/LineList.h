#pragma once
// Line lists: the form in which every page resource and composed page is held.

#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

using LineList = std::vector<std::string>;

// Splits at CR LF, a lone CR or a lone LF. A NUL byte ends the text. Empty lines become empty entries;
// a final line break adds no entry.
LineList SplitLines(std::string_view text);

// The list's text: every line followed by CR LF.
std::string LinesText(const LineList& lines);

} // namespace mirtovan
