// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/RecordScanner.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MIRTOVAN_SCAN_X86 1
#endif

namespace mirtovan {
namespace {

// Where every record matches, the scan touches little more than the start of each record, and the processor
// does not fetch those ahead by itself: asking for the start of a record some records on, and for the bytes a
// little ahead of the scan, keeps a search from a cold cache close to one sequential read. A page ahead covers
// what memory delivers while the scan waits on it; a quarter of that left a common word's scan some 20% slower.
constexpr std::size_t RecordsAhead = 8;
constexpr std::size_t StreamAhead = 4096;

// One scan in progress: the pattern, its probes and the record the scan has reached.
struct Scan {
    const char* Data;
    std::string_view Pattern;
    std::array<std::size_t, 3> Probes;
    const std::size_t* Offsets;
    std::size_t* Found; // room for every record of the scan, so that no call is made while it runs
    std::size_t Record;
    std::size_t EndRecord;

    // Compared in the loop itself: a library call there would make the compiler save the vector registers
    // around it at every candidate.
    bool MatchesAt(std::size_t place) const {
        const char* text = Data + place;
        for (std::size_t i = 0; i < Pattern.size(); ++i)
            if (text[i] != Pattern[i])
                return false;
        return true;
    }
    bool ProbesAgreeAt(std::size_t place) const {
        return Data[place + Probes[0]] == Pattern[Probes[0]] &&
               Data[place + Probes[1]] == Pattern[Probes[1]] && Data[place + Probes[2]] == Pattern[Probes[2]];
    }
    // A candidate place: on a match inside one record, records it and moves at to the next record's start.
    bool Hit(std::size_t place, std::size_t& at) {
        if (!MatchesAt(place))
            return false;
        // Walking the offsets costs one step per record over the whole scan, less than searching them.
        while (Offsets[Record + 1] <= place)
            ++Record;
        // A pattern that holds the separator can run past its record's end into the next one.
        if (place + Pattern.size() >= Offsets[Record + 1])
            return false;
        *Found++ = Record;
        at = Offsets[Record + 1];
        if (Record + RecordsAhead < EndRecord)
            __builtin_prefetch(Data + Offsets[Record + RecordsAhead]);
        return true;
    }
};

// Each loop tests the starting places at, at + 1, ... while a whole vector step fits before lastStart.
#if MIRTOVAN_SCAN_X86
// The places of the 32 from place on where the three probes agree.
__attribute__((target("avx2"))) inline std::uint32_t
ProbesAgreeAvx2(const std::array<const char*, 3>& probed, const __m256i (&bytes)[3], std::size_t place) {
    __m256i agree = _mm256_set1_epi8(-1);
    for (std::size_t k = 0; k < 3; ++k)
        agree = _mm256_and_si256(
            agree, _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(probed[k] + place)),
                                     bytes[k]));
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(agree));
}

// 64 places a step, so that the loop's own work (the read ahead, the bounds, the branch) is spread over a
// whole cache line; then 32 while they fit.
__attribute__((target("avx2"))) void ScanAvx2(Scan& scan, std::size_t& resume, std::size_t lastStart) {
    const __m256i bytes[3]{_mm256_set1_epi8(scan.Pattern[scan.Probes[0]]),
                           _mm256_set1_epi8(scan.Pattern[scan.Probes[1]]),
                           _mm256_set1_epi8(scan.Pattern[scan.Probes[2]])};
    const std::array<const char*, 3> probed{scan.Data + scan.Probes[0], scan.Data + scan.Probes[1],
                                            scan.Data + scan.Probes[2]};
    std::size_t at = resume; // a local, so that the loop keeps it in a register
    while (at + 63 <= lastStart) {
        __builtin_prefetch(probed[0] + std::min(at + StreamAhead, lastStart));
        std::uint64_t candidates =
            ProbesAgreeAvx2(probed, bytes, at) | std::uint64_t{ProbesAgreeAvx2(probed, bytes, at + 32)} << 32;
        const std::size_t block = at;
        at += 64;
        for (; candidates != 0; candidates &= candidates - 1)
            if (scan.Hit(block + static_cast<std::size_t>(__builtin_ctzll(candidates)), at))
                break;
    }
    while (at + 31 <= lastStart) {
        std::uint32_t candidates = ProbesAgreeAvx2(probed, bytes, at);
        const std::size_t block = at;
        at += 32;
        for (; candidates != 0; candidates &= candidates - 1)
            if (scan.Hit(block + static_cast<std::size_t>(__builtin_ctz(candidates)), at))
                break;
    }
    resume = at;
}

void ScanSse2(Scan& scan, std::size_t& resume, std::size_t lastStart) {
    const __m128i p0 = _mm_set1_epi8(scan.Pattern[scan.Probes[0]]);
    const __m128i p1 = _mm_set1_epi8(scan.Pattern[scan.Probes[1]]);
    const __m128i p2 = _mm_set1_epi8(scan.Pattern[scan.Probes[2]]);
    const char* d0 = scan.Data + scan.Probes[0];
    const char* d1 = scan.Data + scan.Probes[1];
    const char* d2 = scan.Data + scan.Probes[2];
    std::size_t at = resume; // a local, so that the loop keeps it in a register
    while (at + 15 <= lastStart) {
        __builtin_prefetch(d0 + std::min(at + StreamAhead, lastStart));
        const __m128i e0 = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d0 + at)), p0);
        const __m128i e1 = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d1 + at)), p1);
        const __m128i e2 = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d2 + at)), p2);
        auto candidates = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(e0, e1), e2)));
        const std::size_t block = at;
        at += 16;
        for (; candidates != 0; candidates &= candidates - 1)
            if (scan.Hit(block + static_cast<std::size_t>(__builtin_ctz(candidates)), at))
                break;
    }
    resume = at;
}

const bool HaveAvx2 = __builtin_cpu_supports("avx2");
#endif

} // namespace

RecordScanner::RecordScanner(std::string_view pattern, const ByteCounts& counts) : Pattern(pattern) {
    // Rarest first; among bytes as rare, a value not yet probed filters better than the same value again.
    std::vector<std::size_t> order(Pattern.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto count = [&](std::size_t i) { return counts[static_cast<unsigned char>(Pattern[i])]; };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return count(a) < count(b); });
    std::vector<std::size_t> chosen;
    for (const bool allowRepeatedValue : {false, true})
        for (std::size_t i : order) {
            if (chosen.size() == Probes.size())
                break;
            const bool placeTaken = std::find(chosen.begin(), chosen.end(), i) != chosen.end();
            const bool valueTaken = std::any_of(chosen.begin(), chosen.end(),
                                                [&](std::size_t c) { return Pattern[c] == Pattern[i]; });
            if (!placeTaken && (allowRepeatedValue || !valueTaken))
                chosen.push_back(i);
        }
    for (std::size_t k = 0; k < Probes.size(); ++k)
        Probes[k] = chosen.empty() ? 0 : chosen[std::min(k, chosen.size() - 1)];
}

void RecordScanner::FindRecords(std::string_view text, const std::vector<std::size_t>& offsets,
                                std::size_t first, std::size_t end, std::vector<std::size_t>& records) const {
    const std::size_t stop = offsets[end];
    std::size_t at = offsets[first];
    if (Pattern.empty() || first >= end || stop - at < Pattern.size())
        return;
    const std::size_t lastStart = stop - Pattern.size(); // the last place an occurrence can begin
    const std::size_t before = records.size();
    records.resize(before + (end - first));
    Scan scan{text.data(), Pattern, Probes, offsets.data(), records.data() + before, first, end};
#if MIRTOVAN_SCAN_X86
    if (HaveAvx2)
        ScanAvx2(scan, at, lastStart);
    ScanSse2(scan, at, lastStart); // after the wide steps, what still fits a narrow one
#endif
    while (at <= lastStart) {
        const std::size_t place = at++;
        if (scan.ProbesAgreeAt(place))
            scan.Hit(place, at);
    }
    records.resize(static_cast<std::size_t>(scan.Found - records.data()));
}

void RecordScanner::KeepRecords(std::string_view text, const std::vector<std::size_t>& offsets,
                                std::vector<std::size_t>& records, std::size_t from) const {
    std::vector<std::size_t> kept;
    for (std::size_t i = from; i < records.size();) {
        std::size_t j = i + 1;
        while (j < records.size() && records[j] == records[j - 1] + 1)
            ++j;
        FindRecords(text, offsets, records[i], records[j - 1] + 1, kept);
        i = j;
    }
    records.resize(from);
    records.insert(records.end(), kept.begin(), kept.end());
}

void FindRecordsHoldingAll(const std::vector<std::string>& words, const ByteCounts& counts, std::string_view text,
                           const std::vector<std::size_t>& offsets, std::size_t first, std::size_t end,
                           std::vector<std::size_t>& records) {
    if (words.empty())
        return;
    const auto rarity = [&](const std::string& word) {
        std::uint64_t rarest = UINT64_MAX;
        for (const char c : word)
            rarest = std::min(rarest, counts[static_cast<unsigned char>(c)]);
        return rarest;
    };
    const auto scanned = std::min_element(
        words.begin(), words.end(), [&](const auto& a, const auto& b) { return rarity(a) < rarity(b); });
    const std::size_t before = records.size();
    RecordScanner(*scanned, counts).FindRecords(text, offsets, first, end, records);
    for (auto word = words.begin(); word != words.end(); ++word)
        if (word != scanned)
            RecordScanner(*word, counts).KeepRecords(text, offsets, records, before);
}

} // namespace mirtovan
