// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Windows1252.h"

#include <gtest/gtest.h>

using namespace mirtovan;

TEST(Windows1252, EveryByteHasItsCharacterAndBack) {
    struct Case {
        const char* bytes;
        const char16_t* text;
    } cases[] = {
        {"plain", u"plain"},
        {"caf\xe9 \xfc\xff", u"caf\u00e9 \u00fc\u00ff"},
        {"\x80 \x85 \x93q\x94 \x99", u"\u20ac \u2026 \u201cq\u201d \u2122"},
        {"\x8a\x9a\x9f", u"\u0160\u0161\u0178"},
        {"\x81\x8d\x8f\x90\x9d", u"\u0081\u008d\u008f\u0090\u009d"}, // bytes the code page leaves undefined
    };
    // Each case is checked both ways: decoding the bytes must give the text, and encoding that
    // text must give back the same bytes. This includes the undefined bytes of the last case.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(FromWindows1252(c.bytes), text) << c.bytes;
        EXPECT_EQ(ToWindows1252(text), c.bytes) << c.bytes;
    }
    // The length-taking std::string constructor keeps the embedded NUL, so decoding must carry it
    // through as a character instead of stopping there.
    EXPECT_EQ(FromWindows1252(std::string("a\0b", 3)), QString(QChar(u'a')) + QChar(u'\0') + QChar(u'b'));
    // Characters outside the code page come out as '?', while U+00A0 keeps its single byte.
    EXPECT_EQ(ToWindows1252(QString::fromUtf16(u"\u0100 \u4e2d \u00a0")), "? ? \xa0");
}
