#pragma once

#include <cstdint>

namespace Helpers::Audio {

// The keys of the sound catalogue.
enum class AudioType : int32_t { None = 0, Chinese = 1, Claim = 2 };

}  // namespace Helpers::Audio
