#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/haptics/AndroidWaveForm.h"

namespace Helpers::Haptic {

// A stored custom pattern: the Android wave form and the AHAP text it was converted from.
// Stored as JSON: {"waveForm": {"pattern": [ms, ...], "amplitudes": [0..255, ...]}, "ahapFile": "..."}.
class AndroidWaveFormAsset {
public:
    std::string name;  // the asset's name, by which the game plays it
    AndroidWaveForm waveForm;
    std::string ahapFile;

    // A new wave form sharing this asset's arrays.
    AndroidWaveForm ReturnAndroidWaveForm() const { return waveForm; }

    // Reads a stored asset. A text that is no such object, or a wave form that the Android interface
    // would refuse (arrays of different lengths, negative lengths, amplitudes outside 0..255), gives
    // nothing and says why in `problem`.
    [[nodiscard]] static std::optional<AndroidWaveFormAsset> FromJson(std::string name, std::string_view text,
                                                                      std::string& problem);
};

}  // namespace Helpers::Haptic
