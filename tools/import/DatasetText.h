// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dataset text (UTF-8) as an imported database stores it: Windows-1252, every character the code page lacks
// (Arabic, the marks of transliterated names: ā ḥ ʿ) written as a numeric character reference that the page
// shows as the character itself, and the characters HTML gives a meaning written as references too. Nothing
// is folded to another letter and nothing becomes a "?".

#include <string>
#include <string_view>

namespace mirtovan {

enum class TextForm {
    RecordText, // a record's last field, an HTML fragment: a single line break joins its lines with a blank,
                // an empty line (two breaks or more) parts paragraphs with "<br><br>"
    Line,       // a field, a title or a name on one line: line breaks become blanks, "|" is written "&#124;"
};

// The text in the stored form. NUL and the other control characters never pass: a tab becomes a blank, the
// rest are left out, as are the zero-width space, the byte-order mark, direction marks and embeddings. Runs
// of blanks become one blank; blanks at both ends are removed.
std::string ToStoredText(std::string_view utf8, TextForm form);

} // namespace mirtovan
