// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Windows1252.h"

#include "platform/CodePage.h"

namespace mirtovan {

QString FromWindows1252(std::string_view text) {
    // The result is sized to the byte count because each byte maps to exactly one UTF-16 unit, so
    // writing through data() fills every position and none is left uninitialised.
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (char c : text)
        *out++ = QChar(Windows1252Char(static_cast<unsigned char>(c)));
    return result;
}

QString FromStoredText(std::string_view text, StoredTextForm form) {
    // Windows-1252 text is decoded byte by byte; every other stored form is first turned into
    // UTF-8 by StoredTextToUtf8, then decoded.
    if (form == StoredTextForm::Windows1252)
        return FromWindows1252(text);
    const std::string utf8 = StoredTextToUtf8(text, form);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToWindows1252(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    // Each UTF-16 unit yields exactly one byte, so the output length always equals text.size().
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        char byte = '?';
        // A unit below 0x100 keeps its own value as the byte only if the table maps that byte back
        // to the same unit; a byte the table maps elsewhere falls through to the search below.
        if (unit < 0x100 && Windows1252Char(static_cast<unsigned char>(unit)) == unit) {
            byte = static_cast<char>(unit);
        } else {
            // Otherwise the bytes 0x80 to 0x9F are searched for one the table maps to this unit;
            // if none matches, the byte stays '?'.
            for (unsigned high = 0x80; high <= 0x9F; ++high) {
                if (Windows1252Char(static_cast<unsigned char>(high)) == unit)
                    byte = static_cast<char>(high);
            }
        }
        result += byte;
    }
    return result;
}

} // namespace mirtovan
