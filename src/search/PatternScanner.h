#pragma once
// Finding one pattern in a large buffer at close to memory speed: every 16 bytes are tested at once for the
// pattern's two rarest bytes at their distance, and only the places where both agree are compared whole.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mirtovan {

// How often each byte value occurs in the text that will be scanned; it decides which pattern bytes filter.
using ByteCounts = std::array<std::uint64_t, 256>;

class PatternScanner {
public:
    PatternScanner(std::string_view pattern, const ByteCounts& counts);

    // Position of the first occurrence of the pattern in text; std::string_view::npos when there is none or
    // the pattern is empty.
    std::size_t Find(std::string_view text) const;

private:
    std::string Pattern;
    std::size_t FirstProbe = 0; // offsets in the pattern of the two filter bytes, FirstProbe <= LastProbe
    std::size_t LastProbe = 0;
};

} // namespace mirtovan
