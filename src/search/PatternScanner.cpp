/*
 * Finds the first occurrence of one pattern in a buffer by testing two chosen pattern bytes before
 * comparing the whole. The constructor uses the caller's byte counts to pick the rarest pattern
 * byte and a second byte, preferably of another value, and stores their positions as FirstProbe
 * and LastProbe in order. Find checks only those two positions at each starting place and compares
 * the whole pattern where both agree, sixteen places at a time with SSE2 and then one place at a
 * time.
 */
#include "search/PatternScanner.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mirtovan {

PatternScanner::PatternScanner(std::string_view pattern, const ByteCounts& counts) : Pattern(pattern) {
    // Patterns of zero or one byte keep both probes at 0, and Find handles them without probes.
    if (Pattern.size() < 2)
        return;
    auto rarer = [&](std::size_t a, std::size_t b) {
        return counts[static_cast<unsigned char>(Pattern[a])] <
               counts[static_cast<unsigned char>(Pattern[b])];
    };
    // Ties go to the earliest position, since only a strictly rarer byte replaces the current one.
    std::size_t rarest = 0;
    for (std::size_t i = 1; i < Pattern.size(); ++i)
        if (rarer(i, rarest))
            rarest = i;
    // The second probe is the rarest byte at another place; a byte value other than the rarest one's filters
    // better than the same value again, so it comes first.
    auto betterSecond = [&](std::size_t a, std::size_t b) {
        const bool aSame = Pattern[a] == Pattern[rarest];
        const bool bSame = Pattern[b] == Pattern[rarest];
        return aSame != bSame ? !aSame : rarer(a, b);
    };
    // The search starts at a place other than rarest, so the two probes never share a position.
    std::size_t second = rarest == 0 ? 1 : 0;
    for (std::size_t i = 0; i < Pattern.size(); ++i)
        if (i != rarest && betterSecond(i, second))
            second = i;
    FirstProbe = std::min(rarest, second);
    LastProbe = std::max(rarest, second);
}

std::size_t PatternScanner::Find(std::string_view text) const {
    const std::size_t length = Pattern.size();
    // A pattern longer than the text cannot occur, and this check keeps lastStart from
    // underflowing below.
    if (length == 0 || length > text.size())
        return std::string_view::npos;
    const char* data = text.data();
    if (length == 1) {
        const void* hit = std::memchr(data, Pattern[0], text.size());
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) : std::string_view::npos;
    }
    const std::size_t lastStart = text.size() - length; // the last place an occurrence can begin
    auto matchesAt = [&](std::size_t at) { return std::memcmp(data + at, Pattern.data(), length) == 0; };
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(Pattern[FirstProbe]);
    const __m128i last = _mm_set1_epi8(Pattern[LastProbe]);
    // Sixteen starting places per step, as long as every probe load stays inside the text.
    for (; at + 15 <= lastStart; at += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + FirstProbe));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + LastProbe));
        auto candidates = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (candidates != 0) {
            // Bit k of the mask stands for the start at + k, and set bits are tried lowest first,
            // so the first full match returned is the earliest.
            const std::size_t place = at + static_cast<std::size_t>(__builtin_ctz(candidates));
            if (matchesAt(place))
                return place;
            candidates &= candidates - 1;
        }
    }
#endif
    // Finishes the starts the vector loop left, or covers every start without SSE2.
    for (; at <= lastStart; ++at)
        if (data[at + FirstProbe] == Pattern[FirstProbe] && data[at + LastProbe] == Pattern[LastProbe] &&
            matchesAt(at))
            return at;
    return std::string_view::npos;
}

} // namespace mirtovan
