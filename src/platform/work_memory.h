// Memory of the work array.
#pragma once

#include <cstddef>

namespace zanto {

// A block of at least `bytes` bytes, 64-byte aligned, for the work array;
// nullptr when the memory cannot be had. A large block is laid out on
// 2 MB boundaries and the system is asked to back it with huge pages, so
// that a run that sweeps through hundreds of megabytes of work array takes
// one page fault and one address-translation entry per 2 MB instead of per
// 4 KB. Its content is undefined, as with any allocation.
void* allocate_work_block(std::size_t bytes);

// Gives back a block of allocate_work_block (nullptr is ignored).
void release_work_block(void* block);

// Copies BYTES bytes from SRC to DST for keeping, not for reading soon: on
// processors that have them, with stores that bypass the caches (the
// copy's lines are neither read first nor kept, and the caches keep what
// the program reads). The copy is complete and visible to other threads
// when the call returns. The ranges must not overlap.
void copy_for_keeping(void* dst, const void* src, std::size_t bytes);

}  // namespace zanto
