// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/Scrambler.h"

namespace mirtovan {
namespace {

// The sum and product are taken in 32 bits and then truncated to 16 bits, which is the mod 65536
// of the scheme.
std::uint16_t NextRegister(std::uint16_t key, unsigned char scrambled) {
    return static_cast<std::uint16_t>((static_cast<std::uint32_t>(key) + scrambled) * ScramblerMultiplier +
                                      ScramblerIncrement);
}

unsigned char HighByte(std::uint16_t key) {
    return static_cast<unsigned char>(key >> 8);
}

} // namespace

// The register advances with the stored byte, which is the scrambled one, just as Scramble
// advances with the byte it outputs. Both registers therefore stay in step and the output has the
// input's length.
std::string Unscramble(std::string_view stored, std::uint16_t seed) {
    std::string plain(stored.size(), '\0');
    std::uint16_t key = seed;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const auto scrambled = static_cast<unsigned char>(stored[i]);
        plain[i] = static_cast<char>(scrambled ^ HighByte(key));
        key = NextRegister(key, scrambled);
    }
    return plain;
}

std::string Scramble(std::string_view plain, std::uint16_t seed) {
    std::string scrambled(plain.size(), '\0');
    std::uint16_t key = seed;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The XOR result is kept apart because the register must advance with the scrambled byte,
        // not the plain one.
        const auto out = static_cast<unsigned char>(static_cast<unsigned char>(plain[i]) ^ HighByte(key));
        scrambled[i] = static_cast<char>(out);
        key = NextRegister(key, out);
    }
    return scrambled;
}

} // namespace mirtovan
