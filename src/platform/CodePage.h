// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's single-byte text is Windows-1252; the desktop (mail composer, text editors) reads UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

// The Unicode character of a Windows-1252 byte. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stay the C1 control of the same value.
char16_t Windows1252Char(unsigned char byte);

// The text in UTF-8; ASCII, CR LF included, is unchanged.
std::string Windows1252ToUtf8(std::string_view text);
// The same, appended to utf8.
void AppendWindows1252AsUtf8(std::string& utf8, std::string_view text);

// A character (up to U+10FFFF) appended to utf8 in UTF-8.
void AppendUtf8Char(std::string& utf8, char32_t code);

// The next character of well-formed UTF-8 at text[i], advancing i; nothing (i unchanged) for a malformed
// sequence, an overlong form or a surrogate.
std::optional<char32_t> NextUtf8Char(std::string_view text, std::size_t& i);

// The code page's byte for a character (the inverse of Windows1252Char); nothing when it has none.
std::optional<char> Windows1252Byte(char32_t code);

// Text typed on the desktop (a command line's arguments) in Windows-1252; nothing when it is not well-formed
// UTF-8 or holds a character that the code page has no byte for.
std::optional<std::string> Utf8ToWindows1252(std::string_view text);

} // namespace mirtovan
