// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spelling of names and values in a hive file, byte for byte as the INI files that earlier versions wrote
// through QSettings: names escape every byte outside [A-Za-z0-9_.-] as %XX and write "/" as "\"; values are
// UTF-8 with C escapes for control characters, a NUL-holding value is wrapped in "@String(...)", a leading
// "@" is doubled, and a value with ";", "," or "=" or with outer blanks is quoted. Bytes are the characters
// U+0000..U+00FF.

#include <string>
#include <string_view>

namespace mirtovan {

// A section or key name of the file from a group or key path ("Velkarin Solutions/Mirtovan/Path").
std::string EscapedHiveName(std::string_view path);

// The text after "=" for a text value.
std::string EscapedHiveValue(std::string_view value);

// The bytes of characters U+0000..U+00FF in UTF-8.
void AppendUtf8(std::string& out, unsigned char byte);

} // namespace mirtovan
