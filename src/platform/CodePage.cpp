// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace mirtovan {
namespace {

// 0x80..0x9F; 0 marks the bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> HighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

// Leads from 0x80 to 0xC1 (continuation bytes, and two-byte leads that could only be overlong) and
// from 0xF5 up get no length and fail.
std::optional<char32_t> NextUtf8Char(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // A sequence cut off by the end of text fails here, before any byte past the end is read.
    if (length == 0 || i + length > text.size())
        return std::nullopt;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives U+00E9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr std::array<char32_t, 5> Smallest{0, 0, 0x80, 0x800, 0x10000};
    // An overlong form falls below the smallest value of its length: E0 80 80 decodes to 0, under
    // 0x800.
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    // i moves only on success, so on failure it still points at the sequence's first byte.
    i += length;
    return code;
}

char16_t Windows1252Char(unsigned char byte) {
    // Table entries of 0, and all bytes outside 0x80..0x9F, fall through to the code point of the
    // same value.
    if (byte >= 0x80 && byte <= 0x9F && HighControls[byte - 0x80] != 0)
        return HighControls[byte - 0x80];
    return byte;
}

namespace {

// The length of the run of ASCII bytes at the start of text, tested eight bytes at a time.
std::size_t AsciiRunLength(std::string_view text) {
    std::size_t i = 0;
    // memcpy reads the eight bytes without needing an aligned load, and the mask catches a set top
    // bit in any of them; after such a block, or when fewer than eight bytes remain, the byte loop
    // finds the exact end of the run.
    for (std::uint64_t eight = 0; i + 8 <= text.size(); i += 8) {
        std::memcpy(&eight, text.data() + i, 8);
        if (eight & 0x8080808080808080u)
            break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

std::string Windows1252ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    AppendWindows1252AsUtf8(utf8, text);
    return utf8;
}

void AppendWindows1252AsUtf8(std::string& utf8, std::string_view text) {
    while (!text.empty()) {
        // Text is mostly ASCII, which stays as it is: whole runs of it are copied at once.
        const std::size_t ascii = AsciiRunLength(text);
        utf8.append(text.substr(0, ascii));
        text.remove_prefix(ascii);
        if (text.empty())
            break;
        AppendUtf8Char(utf8, Windows1252Char(static_cast<unsigned char>(text.front())));
        text.remove_prefix(1);
    }
}

// Each branch spends six payload bits per continuation byte: U+20AC gives 0xE0 | 0x2, 0x80 | 0x02
// and 0x80 | 0x2C, that is E2 82 AC.
void AppendUtf8Char(std::string& utf8, char32_t code) {
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
    } else if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | (code >> 6));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (code >> 12));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (code >> 18));
        utf8 += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<char32_t> code = NextUtf8Char(text, i);
        // The first malformed sequence or unmapped character ends the whole conversion; since
        // NextUtf8Char leaves i unchanged then, returning here also keeps the loop from repeating
        // on the same byte.
        const std::optional<char> byte = code ? Windows1252Byte(*code) : std::nullopt;
        if (!byte)
            return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

std::optional<char> Windows1252Byte(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    // A code from 0x80 to 0x9F is found only where some byte maps to it: U+0081 comes back as
    // 0x81, an undefined byte that maps to itself, while U+0080 gets nothing because 0x80 maps
    // elsewhere.
    for (int b = 0x80; b < 0xA0; ++b)
        if (Windows1252Char(static_cast<unsigned char>(b)) == code)
            return static_cast<char>(b);
    return std::nullopt;
}

} // namespace mirtovan
