// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatasetText.h"

#include "data/StoredText.h"
#include "platform/CodePage.h"

namespace mirtovan {
namespace {

bool IsBlankOfOtherWidth(char32_t code) {
    return code == 0xA0 || (code >= 0x2000 && code <= 0x200A) || code == 0x202F || code == 0x205F ||
           code == 0x3000;
}

// Invisible characters that would only disturb a page: the joiners (U+200C, U+200D), which shape Arabic
// and Persian letters, stay.
bool IsLeftOut(char32_t code) {
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0) || code == 0x200B || code == 0x200E ||
           code == 0x200F || code == 0xFEFF || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

class StoredTextBuilder {
public:
    explicit StoredTextBuilder(TextForm form) : Form(form) {}

    void Blank() {
        if (PendingBreaks == 0)
            PendingBlank = true;
    }
    void LineBreak() { ++PendingBreaks; }

    void Character(char32_t code) {
        Flush();
        if (code == '|' && Form == TextForm::Line)
            Out += "&#124;"; // the field separator of a record
        else
            AppendStoredCharacter(Out, code);
    }

    std::string Take() { return std::move(Out); }

private:
    // Blanks and breaks are written only before the next visible character: none is left at either end.
    void Flush() {
        if (!Out.empty()) {
            if (PendingBreaks >= 2 && Form == TextForm::RecordText)
                Out += "<br><br>";
            else if (PendingBreaks > 0 || PendingBlank)
                Out += ' ';
        }
        PendingBreaks = 0;
        PendingBlank = false;
    }

    TextForm Form;
    std::string Out;
    int PendingBreaks = 0;
    bool PendingBlank = false;
};

} // namespace

std::string ToStoredText(std::string_view utf8, TextForm form) {
    StoredTextBuilder text(form);
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> next = NextUtf8Char(utf8, i);
        if (!next) {
            ++i; // a byte that is no character: left out
            continue;
        }
        const char32_t code = *next;
        if (code == '\r' || code == '\n') {
            if (code == '\r' && i < utf8.size() && utf8[i] == '\n')
                ++i;
            text.LineBreak();
        } else if (code == ' ' || code == '\t' || IsBlankOfOtherWidth(code)) {
            text.Blank();
        } else if (!IsLeftOut(code)) {
            text.Character(code);
        }
    }
    return text.Take();
}

} // namespace mirtovan
