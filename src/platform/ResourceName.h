// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How resource names are spelled and compared, shared by the PE reader and the writer.
// Names in a PE file are UTF-16; ours are single-byte text, taken as Latin-1 code points.

#include <cstdint>
#include <optional>
#include <string_view>

namespace mirtovan {

// Upper case of a Latin-1 code point (a-z and the accented letters); every other code unit unchanged.
constexpr char16_t FoldResourceNameChar(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<char16_t>(c - 0x20);
    return c;
}

constexpr char16_t ResourceNameChar(char c) {
    return static_cast<char16_t>(static_cast<unsigned char>(c));
}

// The numeric id that "#23" names; nullopt for any other spelling.
std::optional<std::uint16_t> HashResourceId(std::string_view name);

// The value of a plain decimal name such as "23"; nullopt for any other spelling.
std::optional<std::uint16_t> DecimalResourceId(std::string_view name);

} // namespace mirtovan
