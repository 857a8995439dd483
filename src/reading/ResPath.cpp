// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ResPath.h"

#include "platform/HexDigit.h"

namespace mirtovan {
namespace {

// The URI unreserved characters plus "/", so the folder structure stays readable.
bool KeptAsItIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

} // namespace

std::string EncodeResPath(std::string_view path) {
    // Example: "a b#" becomes "a%20b%23", using uppercase hex for each byte's high and low nibble.
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (KeptAsItIs(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 0xF];
        }
    }
    return encoded;
}

std::string DecodeResPath(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" needs two hex digits after it. "%41" becomes "A", while "%4" at the end or "%zz"
        // stays as it is. Decoding can produce any byte, NUL included, so callers have to check
        // the result.
        const bool escape = text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
                            HexDigitValue(text[i + 2]) >= 0;
        if (escape) {
            decoded += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace mirtovan
