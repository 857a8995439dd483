// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MemoryTuning.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

using namespace mirtovan;

namespace {

// Resident memory of this process, in bytes.
long ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// A page's worth of blocks, the way composing a book leaves them: freed heap that the process keeps for reuse
// until it is handed back.
TEST(MemoryTuning, FreedHeapKeptForReuseGoesBackToTheSystemWhenAsked) {
    KeepFreedMemoryForReuse();
    constexpr std::size_t Block = 256 * 1024;
    constexpr std::size_t Total = 48 * 1024 * 1024;
    std::vector<std::unique_ptr<char, decltype(&std::free)>> blocks;
    for (std::size_t size = 0; size < Total; size += Block) {
        blocks.emplace_back(static_cast<char*>(std::malloc(Block)), &std::free);
        std::memset(blocks.back().get(), 1, Block);
    }
    const long filled = ResidentBytes();
    blocks.clear();
    const long freed = ResidentBytes();
    EXPECT_GT(freed, filled - static_cast<long>(Total) / 2) << "the freed blocks were returned before asking";

    ReturnFreedMemory();
    EXPECT_LT(ResidentBytes(), freed - static_cast<long>(Total) * 3 / 4);
}

} // namespace
