#pragma once

namespace Platform {

// Asks for the cache line holding `address`, to be read soon. Written out on x86: there GCC's
// dead code pass drops __builtin_prefetch calls under some branches, silently leaving a loop to
// wait on memory. `address` must be a real object's.
inline void Prefetch(const void* address) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
    __builtin_prefetch(address);
#endif
}

}  // namespace Platform
