#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Helpers::Haptic {

// An Android vibration wave form: segment lengths in milliseconds and their amplitudes (0..255),
// as the Android vibration interface takes them. Copies share the two arrays.
struct AndroidWaveForm {
    std::shared_ptr<const std::vector<int64_t>> pattern = std::make_shared<const std::vector<int64_t>>();
    std::shared_ptr<const std::vector<int32_t>> amplitudes = std::make_shared<const std::vector<int32_t>>();
};

}  // namespace Helpers::Haptic
