// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonObject.h"

namespace mirtovan {

std::string JsonString(std::string_view utf8) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string literal = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"':
            literal += "\\\"";
            break;
        case '\\':
            literal += "\\\\";
            break;
        case '\n':
            literal += "\\n";
            break;
        case '\r':
            literal += "\\r";
            break;
        case '\t':
            literal += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                literal += "\\u00";
                literal += Hex[(c >> 4) & 0xF];
                literal += Hex[c & 0xF];
            } else {
                literal += c;
            }
        }
    }
    return literal + "\"";
}

void JsonObject::AddName(std::string_view name) {
    // A comma goes before a name only once Members holds more than one character.
    if (Members.size() > 1)
        Members += ",";
    Members += JsonString(name) + ":";
}

JsonObject& JsonObject::Add(std::string_view name, std::string_view utf8) {
    AddName(name);
    Members += JsonString(utf8);
    return *this;
}

JsonObject& JsonObject::Add(std::string_view name, long long number) {
    AddName(name);
    // Numbers are written with std::to_string, without quotes.
    Members += std::to_string(number);
    return *this;
}

} // namespace mirtovan
