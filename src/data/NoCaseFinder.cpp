// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/NoCaseFinder.h"

#include "data/TextRoutines.h"

#include <algorithm>
#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#define MIRTOVAN_FIND_X86 1
#endif

namespace mirtovan {
namespace {

// LowerChar of every byte, so that comparing a place costs a load per byte rather than a call.
const char* LowerCharTable() {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> lower{};
        for (std::size_t b = 0; b < lower.size(); ++b)
            lower[b] = LowerChar(static_cast<char>(b));
        return lower;
    }();
    return table.data();
}

#if MIRTOVAN_FIND_X86
// The places of a step of 16 (SSE2, every x86-64 processor) or 32 (AVX2) bytes that hold one byte in either
// of its cases.
struct Sse2Step {
    static constexpr std::size_t Width = 16;
    Sse2Step(char lower, char upper) : Lower(_mm_set1_epi8(lower)), Upper(_mm_set1_epi8(upper)) {}
    unsigned Mask(const char* text) const {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, Lower), _mm_cmpeq_epi8(bytes, Upper))));
    }
    __m128i Lower;
    __m128i Upper;
};

struct Avx2Step {
    static constexpr std::size_t Width = 32;
    __attribute__((target("avx2"))) Avx2Step(char lower, char upper)
        : Lower(_mm256_set1_epi8(lower)), Upper(_mm256_set1_epi8(upper)) {}
    __attribute__((target("avx2"))) unsigned Mask(const char* text) const {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text));
        return static_cast<unsigned>(_mm256_movemask_epi8(
            _mm256_or_si256(_mm256_cmpeq_epi8(bytes, Lower), _mm256_cmpeq_epi8(bytes, Upper))));
    }
    __m256i Lower;
    __m256i Upper;
};

// Tests the places from place on, a step at a time, while a whole step fits before lastPlace: where the first
// and the last byte agree, the rest is compared by agrees, and an occurrence goes to found and its places are
// passed over. False once found has had enough. Inlined into each caller, so that the steps are that
// caller's.
template <typename Step, typename Agrees, typename Found>
[[gnu::always_inline]] inline bool FindInSteps(const char* data, std::size_t size, const Step& first,
                                               const Step& last, Agrees& agrees, Found& found,
                                               std::size_t& place, std::size_t lastPlace) {
    constexpr std::size_t Width = Step::Width;
    while (place + Width - 1 <= lastPlace) {
        unsigned candidates = first.Mask(data + place) & last.Mask(data + place + size - 1);
        std::size_t next = place + Width;
        while (candidates != 0) {
            const std::size_t at = place + static_cast<std::size_t>(__builtin_ctz(candidates));
            candidates &= candidates - 1;
            if (!agrees(at))
                continue;
            if (!found(at))
                return false;
            next = std::max(next, at + size);
            candidates = at + size - place < Width ? candidates & (~0u << (at + size - place)) : 0;
        }
        place = next;
    }
    return true;
}

template <typename Agrees, typename Found>
__attribute__((target("avx2"))) bool
FindInAvx2Steps(const char* data, std::size_t size, const std::array<char, 4>& forms, Agrees& agrees,
                Found& found, std::size_t& place, std::size_t lastPlace) {
    const Avx2Step first(forms[0], forms[1]);
    const Avx2Step last(forms[2], forms[3]);
    return FindInSteps(data, size, first, last, agrees, found, place, lastPlace);
}

const bool HaveAvx2 = __builtin_cpu_supports("avx2");
#endif

} // namespace

NoCaseFinder::NoCaseFinder(std::string_view pattern) : Folded(pattern), Lower(LowerCharTable()) {
    for (char& c : Folded)
        c = Lower[static_cast<unsigned char>(c)];
    if (Folded.empty())
        return;
    FirstLower = Folded.front();
    FirstUpper = UpperChar(FirstLower);
    LastLower = Folded.back();
    LastUpper = UpperChar(LastLower);
}

// The bytes between the first and the last, which the filter has not judged.
bool NoCaseFinder::RestAgreesAt(const char* place) const {
    for (std::size_t i = 1; i + 1 < Folded.size(); ++i)
        if (Lower[static_cast<unsigned char>(place[i])] != Folded[i])
            return false;
    return true;
}

template <typename Found>
void NoCaseFinder::ForEach(std::string_view text, std::size_t start, Found found) const {
    const std::size_t size = Folded.size();
    if (size == 0 || size > text.size() || start > text.size() - size)
        return;
    const std::size_t last = size - 1;
    const std::size_t lastPlace = text.size() - size;
    const char* data = text.data();
    std::size_t place = start;
#if MIRTOVAN_FIND_X86
    const auto agrees = [this, data](std::size_t at) { return RestAgreesAt(data + at); };
    if (HaveAvx2 && !FindInAvx2Steps(data, size, {FirstLower, FirstUpper, LastLower, LastUpper}, agrees,
                                     found, place, lastPlace))
        return;
    const Sse2Step first(FirstLower, FirstUpper);
    const Sse2Step final(LastLower, LastUpper);
    // After the wide steps, what still fits a narrow one.
    if (!FindInSteps(data, size, first, final, agrees, found, place, lastPlace))
        return;
#endif
    while (place <= lastPlace) {
        if ((data[place] == FirstLower || data[place] == FirstUpper) &&
            (data[place + last] == LastLower || data[place + last] == LastUpper) &&
            RestAgreesAt(data + place)) {
            if (!found(place))
                return;
            place += size;
        } else {
            ++place;
        }
    }
}

std::size_t NoCaseFinder::Find(std::string_view text, std::size_t start) const {
    std::size_t first = std::string::npos;
    ForEach(text, start, [&first](std::size_t at) {
        first = at;
        return false;
    });
    return first;
}

std::size_t NoCaseFinder::Count(std::string_view text) const {
    std::size_t count = 0;
    ForEach(text, 0, [&count](std::size_t) {
        ++count;
        return true;
    });
    return count;
}

void NoCaseFinder::AppendReplaced(std::string& out, std::string_view text,
                                  std::string_view replacement) const {
    std::size_t from = 0;
    ForEach(text, 0, [&](std::size_t at) {
        out.append(text.data() + from, at - from);
        out.append(replacement);
        from = at + Folded.size();
        return true;
    });
    out.append(text.data() + from, text.size() - from);
}

} // namespace mirtovan
