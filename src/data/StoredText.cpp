// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/StoredText.h"

#include "data/TextRoutines.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <array>
#include <optional>

namespace mirtovan {
namespace {

struct NamedReference {
    std::string_view Name;
    char32_t Code;
};

// Only these six names are known, and they are compared case-sensitively, so "&AMP;" stays as
// written.
constexpr std::array<NamedReference, 6> NamedReferences{{
    {"amp", '&'},
    {"lt", '<'},
    {"gt", '>'},
    {"quot", '"'},
    {"apos", '\''},
    {"nbsp", 0xA0},
}};

// 0, the surrogate range and anything above U+10FFFF name no character.
bool IsCharacter(char32_t code) {
    return code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// The character of a numeric reference's digits ("257", "x101"); nothing for digits that name none.
std::optional<char32_t> NumericReference(std::string_view digits) {
    // A leading "x" or "X" switches to hexadecimal; without it, letters end the parse.
    const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
    if (hex)
        digits.remove_prefix(1);
    // At most seven digits keeps code below 2^32 in either base, and IsCharacter then rejects
    // anything above U+10FFFF.
    if (digits.empty() || digits.size() > 7)
        return std::nullopt;
    char32_t code = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        // For "x101": 1, then 1 * 16 + 0 = 16, then 16 * 16 + 1 = 257.
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    return IsCharacter(code) ? std::optional<char32_t>(code) : std::nullopt;
}

// The character of the reference that begins at text[at], an "&", and the reference's length.
std::optional<std::pair<char32_t, std::size_t>> ReferenceAt(std::string_view text, std::size_t at) {
    constexpr std::size_t LongestReference = 10; // "&#x10FFFF;"
    // The nearest ";" ends the body; when there is none, or it lies more than LongestReference
    // bytes past the "&", the "&" starts no reference.
    const std::size_t end = text.find(';', at + 1);
    if (end == std::string_view::npos || end - at > LongestReference)
        return std::nullopt;
    const std::string_view body = text.substr(at + 1, end - at - 1);
    std::optional<char32_t> code;
    if (!body.empty() && body[0] == '#') {
        code = NumericReference(body.substr(1));
    } else {
        for (const NamedReference& named : NamedReferences)
            if (body == named.Name)
                code = named.Code;
    }
    if (!code)
        return std::nullopt;
    // The length runs from "&" through ";", so "&amp;" gives ('&', 5).
    return std::make_pair(*code, end - at + 1);
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    return text.size() - at >= word.size() && SameText(text.substr(at, word.size()), word);
}

// The tag names whose start and end part paragraphs.
bool IsParagraphTag(std::string_view text, std::size_t at) {
    // The "/" of an end tag is skipped so that "</p>" counts like "<p>".
    std::size_t name = at + 1;
    if (name < text.size() && text[name] == '/')
        ++name;
    for (std::string_view tag : {"p", "div", "h4"}) {
        const std::size_t after = name + tag.size();
        // The name must be followed by the end, ">", " " or "/": "<p class=x>" counts, "<pre>"
        // does not.
        if (StartsWithNoCase(text, name, tag) &&
            (after >= text.size() || text[after] == '>' || text[after] == ' ' || text[after] == '/'))
            return true;
    }
    return false;
}

} // namespace

std::string StoredTextToUtf8(std::string_view text, StoredTextForm form) {
    if (form == StoredTextForm::Windows1252)
        return Windows1252ToUtf8(text);
    std::string out;
    out.reserve(text.size());
    std::size_t plainFrom = 0;
    // plainFrom is the first byte not yet written; an "&" that starts no reference stays part of
    // the plain run.
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
        const auto reference = ReferenceAt(text, at);
        if (!reference)
            continue;
        out += Windows1252ToUtf8(text.substr(plainFrom, at - plainFrom));
        AppendUtf8Char(out, reference->first);
        // at moves onto the ";" so the next search starts after the reference.
        at += reference->second - 1;
        plainFrom = at + 1;
    }
    out += Windows1252ToUtf8(text.substr(plainFrom));
    return out;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    // Each step takes one character, a whole reference or one byte: "&amp;b" with count 1 gives
    // "&amp;".
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) {
        const auto reference = text[at] == '&' ? ReferenceAt(text, at) : std::nullopt;
        at += reference ? reference->second : 1;
    }
    return text.substr(0, at);
}

std::string EscapeTagCharacters(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return escaped;
}

std::string ImportedPlainText(std::string_view html) {
    // Breaks are counted while the text goes by, and written only before the next visible character, so
    // that runs of them fold and none is left at either end.
    std::string out;
    out.reserve(html.size());
    int pendingBreaks = 0;
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] == '<') {
            const std::size_t close = html.find('>', i);
            if (close == std::string_view::npos)
                break; // a tag that never ends is no text
            // Each "<br" adds one line end, capped at two, so three breaks in a row leave one
            // empty line; a paragraph tag sets two outright.
            if (StartsWithNoCase(html, i, "<br"))
                pendingBreaks = std::min(pendingBreaks + 1, 2);
            else if (IsParagraphTag(html, i))
                pendingBreaks = 2;
            // The whole tag, attributes included, is skipped up to its ">".
            i = close + 1;
            continue;
        }
        if (pendingBreaks > 0) {
            // Breaks before the first character are dropped, so the text never begins with a line
            // end.
            if (!out.empty())
                for (int b = 0; b < pendingBreaks; ++b)
                    out += "\r\n";
            pendingBreaks = 0;
        }
        // Text outside tags, references included, is copied byte for byte and stays in the stored
        // form.
        out += html[i++];
    }
    return out;
}

void AppendStoredCharacter(std::string& out, char32_t code) {
    const std::optional<char> byte = Windows1252Byte(code);
    // A character without a Windows-1252 byte is written as a decimal reference: U+0101 gives
    // "&#257;".
    if (!byte) {
        out.append("&#").append(std::to_string(static_cast<unsigned long>(code))).push_back(';');
        return;
    }
    // "&", "<" and ">" become named references, so StoredTextToUtf8 with references gives them
    // back as characters.
    switch (*byte) {
    case '&':
        out.append("&amp;");
        break;
    case '<':
        out.append("&lt;");
        break;
    case '>':
        out.append("&gt;");
        break;
    default:
        out.push_back(*byte);
        break;
    }
}

std::string Utf8ToStoredText(std::string_view utf8) {
    std::string stored;
    stored.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // When NextUtf8Char yields nothing, the byte at i is read as Windows-1252 and i is stepped
        // past it here.
        const std::optional<char32_t> code = NextUtf8Char(utf8, i);
        AppendStoredCharacter(stored, code ? *code : Windows1252Char(static_cast<unsigned char>(utf8[i++])));
    }
    return stored;
}

} // namespace mirtovan
