// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/Scrambler.h"

#include <gtest/gtest.h>

using namespace mirtovan;

// Runs the round trip for each of three inputs (empty, a pipe-separated text, and all 256 byte
// values) under each of three seeds, including 0 and 0xFFFF, so that both ends of the 16-bit seed
// range are covered.
TEST(Scrambler, UnscrambleKeepsTheLengthAndInvertsScramble) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += static_cast<char>(b);
    for (const std::string& plain :
         {std::string(), std::string("Mirtovan|3421780012|Version 1.0"), everyByte}) {
        for (std::uint16_t seed : {ScramblerSeed, std::uint16_t(0), std::uint16_t(0xFFFF)}) {
            const std::string scrambled = Scramble(plain, seed);
            EXPECT_EQ(scrambled.size(), plain.size());
            EXPECT_EQ(Unscramble(scrambled, seed), plain);
        }
    }
}

// Unscramble here gets text that never came from Scramble, and the output must still be as long as
// the input, down to zero bytes.
TEST(Scrambler, UnscrambleOfAnyTextKeepsItsLength) {
    for (std::size_t n : {0u, 1u, 2u, 100u})
        EXPECT_EQ(Unscramble(std::string(n, 'x'), ScramblerSeed).size(), n);
}

TEST(Scrambler, EachByteDependsOnThePrecedingScrambledBytes) {
    // The first byte is XORed with the seed's high byte; the register then advances with the scrambled byte.
    const std::string scrambled = Scramble("AAAA", ScramblerSeed);
    EXPECT_EQ(static_cast<unsigned char>(scrambled[0]), 'A' ^ (ScramblerSeed >> 8));
    std::uint16_t key = ScramblerSeed;
    std::string expected;
    for (char c : std::string("AAAA")) {
        const auto out = static_cast<unsigned char>(static_cast<unsigned char>(c) ^ (key >> 8));
        expected += static_cast<char>(out);
        // The register advances with the scrambled byte, not the plain one, so a change in any
        // byte alters every key after it; the cast keeps the key within 16 bits.
        key = static_cast<std::uint16_t>((key + out) * ScramblerMultiplier + ScramblerIncrement);
    }
    EXPECT_EQ(scrambled, expected);
    EXPECT_NE(Unscramble(scrambled, ScramblerSeed + 1), "AAAA"); // another seed gives other bytes
}
