#pragma once

#include <cstddef>

namespace Bench {

// Heap allocations through operator new (plain and over-aligned) since the program started; every
// benchmark program links the counting replacements. The game runs on one thread.
size_t AllocationCount();

}  // namespace Bench
