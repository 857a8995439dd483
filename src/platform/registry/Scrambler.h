// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's byte-wise stream scrambler for installation values. A 16-bit key register starts at the seed;
// each scrambled byte is the plain byte XOR the register's high byte, and the register then advances with the
// scrambled byte: register = (register + scrambled) * ScramblerMultiplier + ScramblerIncrement (mod 65536).

#include <cstdint>
#include <string>
#include <string_view>

namespace mirtovan {

inline constexpr std::uint16_t ScramblerSeed = 0x7A21;       // the seed of every scrambled registry value
inline constexpr std::uint16_t ScramblerMultiplier = 0x9E37; // M
inline constexpr std::uint16_t ScramblerIncrement = 0x3C6F;  // A

// Plain text from scrambled text of the same length. Cannot fail: any input gives bytes.
std::string Unscramble(std::string_view stored, std::uint16_t seed);

// The inverse of Unscramble with the same seed, used by the installer.
std::string Scramble(std::string_view plain, std::uint16_t seed);

} // namespace mirtovan
