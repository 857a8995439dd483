// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/HiveDocument.h"

#include "platform/HexDigit.h"
#include "platform/registry/HiveText.h"

#include <algorithm>

namespace mirtovan {
namespace {

// The UTF-8 byte order mark; the constructor starts its first line after it, so every line offset
// counts past it.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

bool IsOctalDigit(char ch) {
    return ch >= '0' && ch <= '7';
}

// Only space and tab are blanks; ParseLine refuses every other control byte, and a "\r" before
// "\n" is cut off before a line is read.
bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Compares ASCII letters without case by adding 32 to 'A'..'Z'; every other byte, including those
// above 0x7F, must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

// Being [[noreturn]], it lets callers go on after a failed check as if the check had passed.
[[noreturn]] void Fail(std::size_t line, const std::string& reason) {
    throw HiveSyntaxError(line, reason);
}

// A section or key name: printable ASCII, "\" for "/", %XX and %UXXXX escapes of single bytes.
std::string UnescapedName(std::string_view name, std::size_t line, std::string_view forbidden) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char ch = name[i];
        // The cast to unsigned char makes high bytes count as large rather than negative, so DEL
        // and every non-ASCII byte are refused.
        if (static_cast<unsigned char>(ch) >= 0x7F)
            Fail(line, "a name with a byte that is not plain ASCII");
        // The forbidden set is "\";[]" for section names and "\";" for key names, so brackets are
        // allowed inside key names.
        if (forbidden.find(ch) != std::string_view::npos)
            Fail(line, std::string("a name with \"") + ch + "\"");
        // "a\b" reads as "a/b", so in a section name it splits the group into two parts.
        if (ch == '\\') {
            out += '/';
            continue;
        }
        if (ch != '%') {
            out += ch;
            continue;
        }
        // "%U" takes four hex digits, "%" alone takes two: "%41" gives 'A' and "%U00E9" gives byte
        // 0xE9.
        const bool wide = i + 1 < name.size() && name[i + 1] == 'U';
        const std::size_t first = i + (wide ? 2 : 1);
        const std::size_t digits = wide ? 4 : 2;
        // An escape cut short by the end of the name, such as a trailing "%4", fails here.
        if (first + digits > name.size())
            Fail(line, "a \"%\" that starts no escape");
        unsigned value = 0;
        for (std::size_t d = 0; d < digits; ++d) {
            const int h = HexDigitValue(name[first + d]);
            if (h < 0)
                Fail(line, "a \"%\" that starts no escape");
            value = value * 16 + static_cast<unsigned>(h);
        }
        // Only the wide form can go past 0xFF, as "%U0100" does.
        if (value > 0xFF)
            Fail(line, "a character beyond single-byte text");
        out += static_cast<char>(value);
        // Moves i onto the escape's last digit, so the loop's ++i lands after it: for "%41x", i
        // goes from 0 to 2 and then to 3, the 'x'.
        i = first + digits - 1;
    }
    return out;
}

// Appends a run of raw value bytes, UTF-8 in the file, as single bytes.
void AppendDecodedUtf8(std::string& out, std::string_view run, std::size_t line) {
    for (std::size_t i = 0; i < run.size(); ++i) {
        const auto lead = static_cast<unsigned char>(run[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            continue;
        }
        // Below 0xC2 are stray continuation bytes and the overlong leads 0xC0 and 0xC1; above 0xF4
        // are leads beyond Unicode.
        if (lead < 0xC2 || lead > 0xF4)
            Fail(line, "text that is not UTF-8");
        const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A sequence cut off at the end of the run is not UTF-8.
        if (i + length > run.size())
            Fail(line, "text that is not UTF-8");
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(run[i + k]) & 0xC0) != 0x80)
                Fail(line, "text that is not UTF-8");
        // The continuation bytes are checked first, so broken text reports "not UTF-8". Only
        // two-byte sequences led by 0xC2 or 0xC3 encode U+0080..U+00FF.
        if (length > 2 || lead > 0xC3)
            Fail(line, "a character beyond single-byte text");
        // For C3 A9: (0x03 << 6) | 0x29 = 0xE9.
        out += static_cast<char>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(run[i + 1]) & 0x3F));
        ++i;
    }
}

// Stops at limit, so blanks made by escapes or taken from quotes are kept. For "\x20 ", current is
// two spaces with limit 1, and one space is left.
void ChopTrailingBlanks(std::string& text, std::size_t limit) {
    while (text.size() > limit && IsBlank(text.back()))
        text.pop_back();
}

// The text after "=", read as QSettings reads it: blanks around the value dropped unless quoted, quotes
// anywhere, C escapes, and a "," outside quotes making a list.
HiveValue DecodedValue(std::string_view raw, std::size_t line) {
    std::vector<std::string> list;
    std::string current;
    bool inQuotes = false;
    // Set by any quote in the current item; a quoted item keeps its trailing blanks.
    bool quoted = false;
    // How many bytes of current the trailing-blank chop must leave: everything up to the last
    // escape, closing quote or item start.
    std::size_t chopLimit = 0;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < raw.size() && IsBlank(raw[i]))
            ++i;
        chopLimit = current.size();
    };
    skipBlanks();
    while (i < raw.size()) {
        const char ch = raw[i];
        if (ch == '\\') {
            // A backslash at the end of the line cannot continue the value on the next line; it is
            // refused.
            if (++i == raw.size())
                Fail(line, "a value that goes on to the next line");
            const char escape = raw[i++];
            // Simple and Meaning are parallel: the escape at Simple[k] yields Meaning[k], so "\n"
            // gives a line feed.
            static constexpr std::string_view Simple = "abfnrtv\"?'\\";
            static constexpr std::string_view Meaning = "\a\b\f\n\r\t\v\"?'\\";
            if (const std::size_t at = Simple.find(escape); at != std::string_view::npos) {
                current += Meaning[at];
            } else if (escape == 'x' || IsOctalDigit(escape)) {
                const bool hex = escape == 'x';
                // An octal escape starts from the digit already read: "\101" goes 1, 8, 65, which
                // is 'A'.
                unsigned value = hex ? 0 : static_cast<unsigned>(escape - '0');
                if (hex && (i == raw.size() || HexDigitValue(raw[i]) < 0))
                    Fail(line, "a \"\\x\" without hex digits");
                // The escape takes every digit that follows, as the reader has always done.
                while (i < raw.size() && (hex ? HexDigitValue(raw[i]) >= 0 : IsOctalDigit(raw[i]))) {
                    value = hex ? value * 16 + static_cast<unsigned>(HexDigitValue(raw[i]))
                                : value * 8 + static_cast<unsigned>(raw[i] - '0');
                    // "\x100" and "\400" both pass 0xFF and fail.
                    if (value > 0xFF)
                        Fail(line, "a character beyond single-byte text");
                    ++i;
                }
                current += static_cast<char>(value);
            } else {
                Fail(line, std::string("an unknown escape \"\\") + escape + "\"");
            }
            // Protects the escaped byte from the chop, so a final "\t" stays even though a tab is
            // a blank.
            chopLimit = current.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            // The quote characters are not kept. Blanks that follow a closing quote are skipped,
            // so "\"a\" b" reads as "ab".
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (ch == ',' && !inQuotes) {
            if (!quoted)
                ChopTrailingBlanks(current, chopLimit);
            list.push_back(std::move(current));
            current.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else if (ch == ';' && !inQuotes) {
            Fail(line, "a \";\" outside quotes");
        } else {
            // Reads plain bytes up to the next special character. The special characters are all
            // ASCII, so a UTF-8 sequence is never split across runs.
            std::size_t end = i + 1;
            while (end < raw.size() && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',' &&
                   raw[end] != ';')
                ++end;
            AppendDecodedUtf8(current, raw.substr(i, end - i), line);
            i = end;
        }
    }
    if (inQuotes)
        Fail(line, "a quote that is not closed");
    if (!quoted)
        ChopTrailingBlanks(current, chopLimit);
    // A list, such as "a, b", is not text and carries no bytes.
    if (!list.empty())
        return {false, {}};
    // A leading "@" marks a stored type: "@@" is a text that starts with "@", "@String(...)" a text that
    // holds NUL bytes; any other type is not text.
    if (current.starts_with("@@"))
        return {true, current.substr(1)};
    // 8 is the length of "@String("; 9 also drops the closing ")".
    if (current.starts_with("@String(") && current.ends_with(")"))
        return {true, current.substr(8, current.size() - 9)};
    if (current.starts_with('@'))
        return {false, {}};
    return {true, std::move(current)};
}

// Matches "", "/a", "a/" and "a//b".
bool HasEmptyPart(std::string_view key) {
    return key.empty() || key.front() == '/' || key.back() == '/' || key.find("//") != std::string_view::npos;
}

// The section line's name for a group. "[General]" holds the keys of one name, so a group spelt like it is
// escaped.
std::string SectionName(const std::string& section) {
    if (section.empty())
        return "General";
    // A group really named "General" is written "[%General]", which ParseLine reads back as
    // "General" and not as the root.
    if (section == "General")
        return "%General";
    const std::string name = EscapedHiveName(section);
    if (!EqualsIgnoringCase(name, "general"))
        return name;
    // Only letters spell "general": escape the first one.
    const auto first = static_cast<unsigned char>(section[0]);
    return std::string("%") + "0123456789ABCDEF"[first / 16] + "0123456789ABCDEF"[first % 16] +
           name.substr(1);
}

} // namespace

HiveSyntaxError::HiveSyntaxError(std::size_t line, const std::string& reason)
    : std::runtime_error(reason), LineNumber(line) {}

// Lines store offsets into Text, so Text never changes after parsing; WithValue builds a new
// document instead.
HiveDocument::HiveDocument(std::string bytes) : Text(std::move(bytes)) {
    if (Text.starts_with("\xFF\xFE") || Text.starts_with("\xFE\xFF"))
        Fail(1, "UTF-16 text");
    std::size_t position = Text.starts_with(Utf8Mark) ? Utf8Mark.size() : 0;
    std::string section;
    // Lines are numbered from 1. A last line without "\n" still counts, and empty text gives no
    // lines.
    for (std::size_t number = 1; position < Text.size(); ++number) {
        Line line;
        line.Start = position;
        const std::size_t feed = Text.find('\n', position);
        // Next includes the "\n"; ContentEnd leaves out the "\n" and one "\r" before it.
        line.Next = feed == std::string::npos ? Text.size() : feed + 1;
        line.ContentEnd = feed == std::string::npos ? Text.size() : feed;
        if (line.ContentEnd > position && Text[line.ContentEnd - 1] == '\r')
            --line.ContentEnd;
        // ParseLine gets the section in force before this line; a section line then moves it on
        // for the lines that follow.
        ParseLine(line, std::string_view(Text).substr(position, line.ContentEnd - position), number, section);
        if (line.Kind == LineKind::Section)
            section = line.Section;
        Lines.push_back(std::move(line));
        // Reads Next from the stored copy, because line has been moved from.
        position = Lines.back().Next;
    }
}

void HiveDocument::ParseLine(Line& line, std::string_view content, std::size_t number,
                             const std::string& section) {
    // NUL is checked on its own so that it gets its own message before the control-byte check.
    if (content.find('\0') != std::string_view::npos)
        Fail(number, "a NUL byte");
    // Tab is allowed. A "\r" anywhere but just before the line break is a control byte and fails.
    if (std::any_of(content.begin(), content.end(),
                    [](char ch) { return static_cast<unsigned char>(ch) < 0x20 && ch != '\t'; }))
        Fail(number, "a control character");
    // Blank and comment lines also record their section; WithInsertedValue relies on this to place
    // keys.
    line.Section = section;
    const std::string_view text = Trimmed(content);
    if (text.empty()) {
        line.Kind = LineKind::Blank;
        return;
    }
    if (text.front() == ';') {
        line.Kind = LineKind::Comment;
        return;
    }
    if (text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            Fail(number, "a section line without \"]\"");
        // Nothing may follow "]": "[a] ;x" fails.
        if (close + 1 != text.size())
            Fail(number, "text after a section line's \"]\"");
        const std::string_view name = Trimmed(text.substr(1, close - 1));
        if (name.empty())
            Fail(number, "an empty section name");
        line.Kind = LineKind::Section;
        // "[general]" in any case is the root group. "[%general]" keeps its spelling after the
        // "%", so "[%GENERAL]" is the group "GENERAL".
        if (EqualsIgnoringCase(name, "general"))
            line.Section.clear();
        else if (EqualsIgnoringCase(name, "%general"))
            line.Section = name.substr(1);
        else
            line.Section = UnescapedName(name, number, "\";[]");
        if (!line.Section.empty() && HasEmptyPart(line.Section))
            Fail(number, "a name with an empty part");
        return;
    }
    // The first "=" splits the line: "a=b=c" gives name "a" and value "b=c".
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        Fail(number, "a line without \"=\"");
    const std::string_view name = Trimmed(text.substr(0, equals));
    if (name.empty())
        Fail(number, "a value without a name");
    line.Kind = LineKind::Value;
    line.SubKey = UnescapedName(name, number, "\";");
    // In "[a]", "b/c=1" gives the key "a/b/c".
    line.Key = section.empty() ? line.SubKey : section + "/" + line.SubKey;
    if (HasEmptyPart(line.Key))
        Fail(number, "a name with an empty part");
    // text is a view into Text, so the offset of its data gives an absolute position. The raw
    // value runs to ContentEnd, and DecodedValue drops its blanks.
    line.ValueStart = static_cast<std::size_t>(text.data() - Text.data()) + equals + 1;
    line.Value = DecodedValue(
        std::string_view(Text).substr(line.ValueStart, line.ContentEnd - line.ValueStart), number);
}

bool HiveDocument::HasGroup(std::string_view group) const {
    if (group.empty())
        return true;
    return std::any_of(Lines.begin(), Lines.end(), [&](const Line& line) {
        // Group "a" matches the key "a/b", but not "ab/c" and not the key "a" itself.
        return line.Kind == LineKind::Value && line.Key.size() > group.size() &&
               line.Key.starts_with(group) && line.Key[group.size()] == '/';
    });
}

const HiveValue* HiveDocument::Find(std::string_view key) const {
    // Searching from the end makes the last line of a repeated key win.
    for (auto line = Lines.rbegin(); line != Lines.rend(); ++line)
        if (line->Kind == LineKind::Value && line->Key == key)
            return &line->Value;
    return nullptr;
}

std::string HiveDocument::NormalisedKey(std::string_view key) {
    std::string out;
    std::size_t start = 0;
    // "a//b/" splits into "a", "", "b", "" and gives "a/b". The "<=" runs one more pass after a
    // final slash, and empty input makes a single empty pass.
    while (start <= key.size()) {
        std::size_t end = key.find('/', start);
        if (end == std::string_view::npos)
            end = key.size();
        if (end > start) {
            if (!out.empty())
                out += '/';
            out += key.substr(start, end - start);
        }
        start = end + 1;
    }
    return out;
}

std::string HiveDocument::LineBreak() const {
    const std::size_t feed = Text.find('\n');
    // The first line break sets the style; text without one gets "\n".
    return feed != std::string::npos && feed > 0 && Text[feed - 1] == '\r' ? "\r\n" : "\n";
}

HiveDocument HiveDocument::WithValue(std::string_view key, std::string_view value) const {
    // Replaces only the bytes from just after "=" to ContentEnd of the same last line that Find
    // reads, so the name and the line break stay unchanged.
    for (auto line = Lines.rbegin(); line != Lines.rend(); ++line)
        if (line->Kind == LineKind::Value && line->Key == key)
            return HiveDocument(Text.substr(0, line->ValueStart) + EscapedHiveValue(value) +
                                Text.substr(line->ContentEnd));
    // The first name is the section and the rest is the sub-key: "a/b/c" gives "a" and "b/c".
    const std::size_t slash = key.find('/');
    if (slash == std::string_view::npos)
        return HiveDocument(WithInsertedValue({}, std::string(key), value));
    return HiveDocument(
        WithInsertedValue(std::string(key.substr(0, slash)), std::string(key.substr(slash + 1)), value));
}

std::string HiveDocument::WithInsertedValue(const std::string& section, const std::string& subKey,
                                            std::string_view value) const {
    const std::string lineBreak = LineBreak();
    const std::string entry = EscapedHiveName(subKey) + "=" + EscapedHiveValue(value) + lineBreak;
    // The last part of the file that belongs to the section: from its last section line, or the lines before
    // any section line when they hold keys of one name.
    std::size_t first = Lines.size();
    for (std::size_t i = Lines.size(); i-- > 0;)
        if (Lines[i].Kind == LineKind::Section && Lines[i].Section == section) {
            first = i;
            break;
        }
    // Root keys that come before any section line count as the root's part when there is no
    // "[General]" line. any_of has found a line by then, so Lines.front() exists.
    if (first == Lines.size() && section.empty() &&
        std::any_of(Lines.begin(), Lines.end(),
                    [](const Line& line) { return line.Kind == LineKind::Value && line.Section.empty(); }) &&
        Lines.front().Kind != LineKind::Section)
        first = 0;
    if (first == Lines.size()) {
        // A new section goes where QSettings puts it, in name order among the sections.
        const std::string head = "[" + SectionName(section) + "]" + lineBreak + entry;
        // Groups compare bytewise. The new section goes before the first larger one, followed by
        // an empty line.
        for (const Line& line : Lines)
            if (line.Kind == LineKind::Section && line.Section > section)
                return Text.substr(0, line.Start) + head + lineBreak + Text.substr(line.Start);
        // At the end of the text: it ends the last line if needed and adds a blank line, except
        // when the text is empty.
        std::string text = Text;
        if (!Lines.empty()) {
            if (text.back() != '\n')
                text += lineBreak;
            text += lineBreak;
        }
        return text + head;
    }
    // In name order among the section's keys, else after its last key (or its section line).
    std::size_t after = first;
    for (std::size_t i = Lines[first].Kind == LineKind::Section ? first + 1 : first;
         i < Lines.size() && Lines[i].Kind != LineKind::Section; ++i) {
        if (Lines[i].Kind != LineKind::Value)
            continue;
        // Bytewise order, so "B" sorts before "a".
        if (Lines[i].SubKey > subKey)
            return Text.substr(0, Lines[i].Start) + entry + Text.substr(Lines[i].Start);
        after = i;
    }
    const Line& previous = Lines[after];
    // When the line after which the entry goes has nothing between its content and its end, as a
    // last line without a line break, a break is added first.
    const std::string gap = previous.Next == previous.ContentEnd ? lineBreak : std::string();
    return Text.substr(0, previous.Next) + gap + entry + Text.substr(previous.Next);
}

} // namespace mirtovan
