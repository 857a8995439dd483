// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion between the program's single-byte Windows-1252 text and Qt's strings.

#include "data/StoredText.h"

#include <QString>

#include <string>
#include <string_view>

namespace mirtovan {

QString FromWindows1252(std::string_view text);

// A database's stored text as the characters it shows: an imported collection's references decoded.
QString FromStoredText(std::string_view text, StoredTextForm form);

// Characters outside Windows-1252 become "?".
std::string ToWindows1252(const QString& text);

} // namespace mirtovan
