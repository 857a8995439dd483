#include "ui/widgets/Windows1252.h"

#include <array>

namespace mirtovan {
namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined (kept as the C1 control of that value).
constexpr std::array<char16_t, 32> HighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t CharOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F && HighControls[byte - 0x80] != 0)
        return HighControls[byte - 0x80];
    return byte;
}

} // namespace

QString FromWindows1252(std::string_view text) {
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (char c : text)
        *out++ = QChar(CharOf(static_cast<unsigned char>(c)));
    return result;
}

std::string ToWindows1252(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        char byte = '?';
        if (unit < 0x100 && CharOf(static_cast<unsigned char>(unit)) == unit) {
            byte = static_cast<char>(unit);
        } else {
            for (std::size_t i = 0; i < HighControls.size(); ++i) {
                if (HighControls[i] == unit)
                    byte = static_cast<char>(0x80 + i);
            }
        }
        result += byte;
    }
    return result;
}

} // namespace mirtovan
