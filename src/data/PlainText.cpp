// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PlainText.h"

#include "data/TextRoutines.h"

#include <array>

namespace mirtovan {
namespace {

struct Replacement {
    std::string_view Pattern;
    std::string_view Text;
    bool OnlyWithMarker;
};

// Applied in this order: the marker's "</b></font>" must go before the general "</font>" step.
constexpr std::array<Replacement, 13> Steps{{
    {"<p>", "\r\n\r\n", false},
    {"</p>", "\r\n\r\n", false},
    {"<br>", "\r\n", false},
    {"<ul>", "", false},
    {"</ul>", "\r\n\r\n", false},
    {"<li>", "", false},
    {"</li>", "", false},
    {"<u>", "", false},
    {"</u>", "", false},
    {MarkerHighlightStart, "", true},
    {MarkerHighlightEnd, "", true},
    {GrayFontStart, "", false},
    {FontEnd, "", false},
}};

} // namespace

std::string HtmlToPlainText(std::string_view html, std::string_view marker) {
    const bool hasMarker = !Trim(marker).empty();
    std::string text(html);
    for (const Replacement& step : Steps)
        if (hasMarker || !step.OnlyWithMarker)
            text = ReplaceAllNoCase(text, step.Pattern, step.Text);
    return text;
}

std::string RepeatChar(int count, char c) {
    if (count < 0)
        return {};
    return std::string(static_cast<std::size_t>(count) + 1, c);
}

} // namespace mirtovan
