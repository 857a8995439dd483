// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/HiveText.h"

namespace mirtovan {
namespace {

// Decides whether a byte that follows a numeric escape must be escaped as well, so the reader
// cannot take it as part of that escape.
bool IsHexDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Only these bytes go into a name unchanged; every other byte becomes %XX, including space, the
// backslash and bytes above 0x7F.
bool IsPlainNameCharacter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Names use upper-case digits in %XX, and value escapes use lower-case digits.
constexpr const char* UpperHex = "0123456789ABCDEF";
constexpr const char* LowerHex = "0123456789abcdef";

// "\x" and the byte in lower-case hex without leading zeros.
void AppendHexEscape(std::string& out, unsigned char byte) {
    out += "\\x";
    // A byte below 16 takes one digit: 0x05 gives "\x5", and 0x1B gives "\x1b".
    if (byte >= 16)
        out += LowerHex[byte / 16];
    out += LowerHex[byte % 16];
}

} // namespace

// Bytes below 0x80 are one byte. Any other byte becomes two: a lead of 0xC0 with its top two bits,
// then 0x80 with its low six bits. For 0xE9 that is C3 A9.
void AppendUtf8(std::string& out, unsigned char byte) {
    if (byte < 0x80) {
        out += static_cast<char>(byte);
        return;
    }
    out += static_cast<char>(0xC0 | (byte >> 6));
    out += static_cast<char>(0x80 | (byte & 0x3F));
}

std::string EscapedHiveName(std::string_view path) {
    std::string out;
    out.reserve(path.size() * 3 / 2);
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        // The group separator "/" becomes "\"; a literal backslash is not plain, so it becomes
        // %5C. For example, "a b/c" gives "a%20b\c".
        if (c == '/') {
            out += '\\';
        } else if (IsPlainNameCharacter(c)) {
            out += ch;
        } else {
            out += '%';
            out += UpperHex[c / 16];
            out += UpperHex[c % 16];
        }
    }
    return out;
}

std::string EscapedHiveValue(std::string_view value) {
    std::string text;
    // The wrapping happens before escaping, so the NUL inside "@String(...)" is still written as
    // "\0" below.
    if (value.find('\0') != std::string_view::npos)
        text = "@String(" + std::string(value) + ")";
    else if (value.starts_with('@'))
        text = "@" + std::string(value);
    else
        text = value;

    std::string out;
    out.reserve(text.size() * 3 / 2);
    bool needsQuotes = false;
    // A hex or octal escape takes every hex digit that follows it, so a digit right after one is escaped too.
    bool escapeNextIfHexDigit = false;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Quoting is decided on the unescaped text, and it still applies when an escape comes
        // later in the value.
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // A NUL followed by "1" gives "\0\x31", because "1" is 0x31 and a hex digit.
        if (escapeNextIfHexDigit && IsHexDigit(c)) {
            AppendHexEscape(out, c);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeNextIfHexDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += ch;
            break;
        default:
            // Control bytes without a letter escape become "\x..". Bytes from 0x20 up go through
            // AppendUtf8, so ASCII bytes stay as they are and higher bytes become two bytes.
            if (c <= 0x1F) {
                AppendHexEscape(out, c);
                escapeNextIfHexDigit = true;
            } else {
                AppendUtf8(out, c);
            }
        }
    }
    // Tabs and other blanks are already escaped at this point, so only a literal space at either
    // end forces quotes.
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
        out = '"' + out + '"';
    return out;
}

} // namespace mirtovan
