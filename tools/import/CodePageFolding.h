// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dataset text (UTF-8) in the databases' single-byte code page, Windows-1252. Characters the code page has
// are kept; letters outside it become their closest letters and symbols become words, by one table (the
// README lists it); what the table does not know is written, in the HTML fields, as a numeric character
// reference that the page shows as the character itself, and is left out of plain text. Nothing becomes a
// "?".

#include <string>
#include <string_view>

namespace mirtovan {

enum class TextForm {
    RecordText,  // a record's last field, an HTML fragment: markup characters escaped, line breaks as <br>
    RecordField, // any other field of a record, shown in HTML: escaped, "|" as &#124;, line breaks as blanks
    Title,       // a line of plain text (a book title): line breaks as blanks, nothing escaped
};

// The text in the code page, in the given form. NUL and the other control characters never pass: a tab
// becomes a blank, the rest are left out. Blanks at both ends are removed.
std::string ToCodePage(std::string_view utf8, TextForm form);

} // namespace mirtovan
