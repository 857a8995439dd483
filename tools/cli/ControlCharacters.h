// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What mirtovan-cli writes for people (to a terminal, a pipe or a file) holds no control character that a
// terminal would act on: a collection's text could otherwise retitle the terminal, move its cursor or hide
// what was printed.

#include <string>
#include <string_view>

namespace mirtovan {

// UTF-8 text with each control character written visibly as "\x" and the two hexadecimal digits of its code
// ("\x1b" for ESC, "\x07" for BEL, "\x9b" for U+009B): C0 controls, DEL and C1 controls. Tab, line feed and a
// carriage return before a line feed (a CR LF line end) stay as they are; other bytes are left untouched.
std::string WithVisibleControls(std::string_view text);

} // namespace mirtovan
