// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hadith quoted with its reference, for pasting into the reader's own notes: the reference line and the
// text as plain text, and the same as HTML keeping the record's own markup. Text is Windows-1252 bytes.

#include <string>
#include <string_view>

namespace mirtovan {

struct HadithCitation {
    std::string PlainText; // reference line, CR LF, the text as plain text
    std::string Html;      // the reference line as a bold heading, then the record's markup
};

// The citation of a mail text (subject "|" reference line "|" record text), as the multi-purpose dialog
// composes it.
HadithCitation CiteHadith(std::string_view mailText);

// Text with the characters that HTML gives a meaning (& < > ") written as entities.
std::string EscapeHtml(std::string_view text);

} // namespace mirtovan
