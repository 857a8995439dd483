// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/HadithCitation.h"

#include "data/PlainText.h"
#include "data/RecordLayout.h"

namespace mirtovan {

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

HadithCitation CiteHadith(std::string_view mailText) {
    const auto [subject, reference, text] = SplitRecord3(mailText);
    return {reference + "\r\n" + HtmlToPlainText(text, ""),
            "<p><b>" + EscapeHtml(reference) + "</b></p>" + text};
}

} // namespace mirtovan
