// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace mirtovan {

// Keeps freed heap memory in the process instead of handing it back to the system at once. Every book shown
// builds and frees several megabytes of text; returning them each time makes the next page fault them all in
// again, which costs more than composing the page.
void KeepFreedMemoryForReuse();

// Hands the freed heap back to the system. For a pause, such as a page shown and being read: the memory kept
// for reuse is then not held while the reader rests.
void ReturnFreedMemory();

// Grows the heap by about bytes at once and asks the system to back that part with huge pages. A short-lived
// process that fills a store of megabytes would otherwise take one page fault per 4 KB page, which under
// virtualisation costs more than filling the store. Call it after KeepFreedMemoryForReuse, so the grown heap
// stays with the process once freed; bytes must stay below that function's threshold for own mappings.
void PrepareHeapWithHugePages(std::size_t bytes);

} // namespace mirtovan
