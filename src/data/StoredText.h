// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a database's stored text becomes the characters a reader sees. Original databases hold Windows-1252 as
// it stands; imported collections hold Windows-1252 too, but write every other character (Arabic, Latin
// letters with their marks) and the characters HTML gives a meaning as references: "&#1576;", "&amp;".

#include <string>
#include <string_view>

namespace mirtovan {

// The style of imported collections' Arabic: a font that Debian packages (fonts-hosny-amiri, a dependency of
// the package), sized after the page's own text so that it follows the zoom.
inline constexpr std::string_view ArabicTextStyle =
    "font-family:Amiri,'Scheherazade New','Noto Naskh Arabic',serif;font-size:1.45em;line-height:1.8";

enum class StoredTextForm {
    Windows1252,    // the original databases: "&" and "&amp;" are shown as written
    WithReferences, // imported collections: references stand for their characters
};

// The text in UTF-8. With references, "&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&nbsp;" and numeric
// references ("&#257;", "&#x101;") become their characters; anything else that begins with "&" stays as
// written, and so does a reference to no character (0, a surrogate, above U+10FFFF).
std::string StoredTextToUtf8(std::string_view text, StoredTextForm form);

// Appends a character as an imported collection stores it: its Windows-1252 byte, "&amp;", "&lt;" and "&gt;"
// for the characters HTML gives a meaning, a numeric reference ("&#257;") for a character the code page lacks.
void AppendStoredCharacter(std::string& out, char32_t code);

// UTF-8 text (a byte that is not part of well-formed UTF-8 is read as Windows-1252) in that stored form.
std::string Utf8ToStoredText(std::string_view utf8);

// The first count characters of a text with references, a reference counting as the one character it stands
// for and never cut; the whole text when it has no more.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// A text that may hold references, put into HTML where only text belongs: "<" and ">" are escaped, so that a
// title cannot open a tag; "&" is left alone, so that its references still show their characters.
std::string EscapeTagCharacters(std::string_view text);

// An imported record's text (HTML) as plain text in the same stored form: a line break for "<br>", an empty
// line between paragraphs ("<p>", "<div>", "<h4>" with any attributes, and their ends), every other tag left
// out, at most one empty line in a row, no blank lines at either end. Lines end with CR LF.
std::string ImportedPlainText(std::string_view html);

} // namespace mirtovan
