// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MemoryTuning.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <sys/mman.h>

#include <cstdint>

namespace mirtovan {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks up to 128 MB, a book page of 100,000 records among them, come from the heap rather than from
    // mappings of their own, which would be fresh memory on every page. Up to 256 MB of free heap stays with
    // the process: the page being composed and the page shown until then, freed once the new one replaces it.
    // Resting on a page hands it all back (ReturnFreedMemory).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void PrepareHeapWithHugePages(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t HugePage = 2 * 1024 * 1024;
    void* block = std::malloc(bytes);
    if (!block)
        return;
    // Only whole huge pages inside the block; the advice stays with the heap's addresses after the block is
    // freed, so the allocations that later take this memory get huge pages when they first touch it.
    const auto first = (reinterpret_cast<std::uintptr_t>(block) + HugePage - 1) & ~(HugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(HugePage - 1);
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    std::free(block);
#else
    (void)bytes;
#endif
}

} // namespace mirtovan
