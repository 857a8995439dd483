// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hive file held as its bytes and parsed strictly. Only the INI dialect that the hives have always been
// written in is accepted (see HiveText.h); anything else - a line without "=", control or NUL bytes, UTF-16
// or other non-UTF-8 text, an unknown escape, an open quote, a name with an empty part - raises
// HiveSyntaxError with the line, so that no save ever drops what it could not read. Saving edits the bytes:
// a changed value is replaced on its own line and a new one is inserted in its section in name order (where
// QSettings would put it), so every other line, comments included, stays byte for byte.
//
// Keys are paths of "/"-separated names, "Software/Velkarin Solutions/Mirtovan/Path"; a key's first name is
// its section ("[Software]"), a key of one name lives in "[General]". Values are bytes (U+0000..U+00FF).

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

class HiveSyntaxError : public std::runtime_error {
public:
    HiveSyntaxError(std::size_t line, const std::string& reason);
    // Counted from 1.
    std::size_t Line() const { return LineNumber; }

private:
    std::size_t LineNumber;
};

// A value as read: text, or something else (a list, a byte array, a variant) that the registry refuses.
struct HiveValue {
    bool IsText = true;
    std::string Text;
};

class HiveDocument {
public:
    // Raises HiveSyntaxError. Empty bytes are an empty hive.
    explicit HiveDocument(std::string bytes);

    const std::string& Bytes() const { return Text; }

    // True for the root (empty group) and for a group that holds a value at any depth.
    bool HasGroup(std::string_view group) const;

    // The value of key, nullptr when it is missing. A key given twice reads as its last line, as before.
    const HiveValue* Find(std::string_view key) const;

    // The same document with key set to a text value. key must be a normalised key path (see below).
    HiveDocument WithValue(std::string_view key, std::string_view value) const;

    // A key path without empty parts ("a//b/" becomes "a/b"), as group and name joined; empty when nothing
    // is left.
    static std::string NormalisedKey(std::string_view key);

private:
    enum class LineKind { Blank, Comment, Section, Value };
    struct Line {
        LineKind Kind = LineKind::Blank;
        std::size_t Start = 0;      // first byte of the line
        std::size_t ContentEnd = 0; // end of its text, before the line break
        std::size_t Next = 0;       // first byte of the next line
        std::size_t ValueStart = 0; // Value lines: first byte after "="
        std::string Section;        // the group of the section the line is in or starts
        std::string SubKey;         // Value lines: the key inside the section
        std::string Key;            // Value lines: the whole key
        HiveValue Value;
    };

    void ParseLine(Line& line, std::string_view content, std::size_t number, const std::string& section);
    std::string LineBreak() const;
    std::string WithInsertedValue(const std::string& section, const std::string& subKey,
                                  std::string_view value) const;

    std::string Text;
    std::vector<Line> Lines;
};

} // namespace mirtovan
