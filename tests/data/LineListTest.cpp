// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LineList.h"

#include <gtest/gtest.h>

using namespace mirtovan;

// CR, LF and CRLF each end one line, and a final line end adds no empty line, so "a\n\r\nb" gives
// "a", "", "b"; a NUL ends the text, and whatever follows it is dropped.
TEST(LineList, SplittingEdges) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        LineList expected;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\rb\rc\r", {"a", "b", "c"}},
        {"a\r\r\nb\r", {"a", "", "b"}},
        {"a\nb\rc\r\nd\n\re", {"a", "b", "c", "d", "", "e"}},
        {"a\nb\0c\nd"s, {"a", "b"}},
        {"\0abc"s, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.expected) << testing::PrintToString(c.text);
}

// LinesText puts CRLF after every line, the last one included, so its output splits back into the
// same list.
TEST(LineList, TextEndsEveryLineWithCrLf) {
    EXPECT_EQ(LinesText({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(LinesText({}), "");
    EXPECT_EQ(SplitLines(LinesText({"x", "", "y"})), (LineList{"x", "", "y"}));
}
