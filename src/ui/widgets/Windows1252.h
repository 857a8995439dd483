// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion between the program's single-byte Windows-1252 text and Qt's strings.

#include <QString>

#include <string>
#include <string_view>

namespace mirtovan {

QString FromWindows1252(std::string_view text);

// Characters outside Windows-1252 become "?".
std::string ToWindows1252(const QString& text);

} // namespace mirtovan
