#pragma once

#include <cstddef>
#include <span>

namespace Platform::Entropy {

// Fills `bytes` from the operating system's entropy pool (getrandom). False when the system cannot
// give them; the bytes are then undefined. Never for game draws, which come from `Random`.
bool Fill(std::span<std::byte> bytes);

}  // namespace Platform::Entropy
