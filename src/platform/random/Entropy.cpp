/*
 * Fills a buffer with random bytes from the kernel, asking again until it is full.
 */
#include "platform/random/Entropy.h"

#include <sys/random.h>

#include <cerrno>

namespace Platform::Entropy {

bool Fill(std::span<std::byte> bytes) {
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            // A signal cut the call short before it gave any bytes, so ask again.
            if (errno == EINTR) continue;
            return false;
        }
        filled += static_cast<size_t>(got);
    }
    return true;
}

}  // namespace Platform::Entropy
