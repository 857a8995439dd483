#pragma once

namespace mirtovan {

// Keeps freed heap memory in the process instead of handing it back to the system at once. Every book shown
// builds and frees several megabytes of text; returning them each time makes the next page fault them all in
// again, which costs more than composing the page.
void KeepFreedMemoryForReuse();

} // namespace mirtovan
