// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlCharacters.h"

namespace mirtovan {
namespace {

// The code of the control character at text[at], as the caller sees it; 0 bytes long when there is none.
struct Control {
    unsigned Code = 0;
    std::size_t Length = 0;
};

Control ControlAt(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned c = byte(at);
    if (c == '\t' || c == '\n')
        return {};
    if (c == '\r')
        return at + 1 < text.size() && text[at + 1] == '\n' ? Control{} : Control{c, 1};
    if (c < 0x20 || c == 0x7F)
        return {c, 1};
    // U+0080 to U+009F in UTF-8: C2 80 to C2 9F.
    if (c == 0xC2 && at + 1 < text.size() && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9F)
        return {byte(at + 1), 2};
    return {};
}

} // namespace

std::string WithVisibleControls(std::string_view text) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string visible;
    visible.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Control control = ControlAt(text, at);
        if (control.Length == 0) {
            visible += text[at++];
            continue;
        }
        visible += "\\x";
        visible += Digits[control.Code >> 4];
        visible += Digits[control.Code & 0xF];
        at += control.Length;
    }
    return visible;
}

} // namespace mirtovan
