// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain-text forms of a record's HTML, for the export file and e-mail.

#include <string>
#include <string_view>

namespace mirtovan {

// The red highlight that book pages put around each occurrence of the text marker.
inline constexpr std::string_view MarkerHighlightStart = "<b><font color=\"red\">";
inline constexpr std::string_view MarkerHighlightEnd = "</b></font>";

// The tiny gray font that some records hide words in, and the end of every font.
inline constexpr std::string_view GrayFontStart = "<font color=\"gray\" size=\"0.1pt\">";
inline constexpr std::string_view FontEnd = "</font>";

// Replaces the paragraph and line-break tags by line breaks, puts each item of a list (<ul>, <ol>) on a line
// of its own with a blank line after the list, and drops underline and gray-font tags; tags compared without
// regard to case. The red marker highlight is dropped whole only when the marker, trimmed, is not empty;
// otherwise its "</font>" goes with the other font ends and "<b><font color="red">" stays. Nothing else is
// touched: no other markup is removed and no entity decoded.
std::string HtmlToPlainText(std::string_view html, std::string_view marker);

// The text with every tag removed ("<" and a letter, "/" or "!", up to the next ">"), for readers that show
// no markup at all; entities stay as written.
std::string WithoutTags(std::string_view text);

// The character repeated count + 1 times (one more than a heading's length); empty when count is negative.
std::string RepeatChar(int count, char c);

} // namespace mirtovan
