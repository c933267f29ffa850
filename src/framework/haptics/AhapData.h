#pragma once

#include <vector>

#include "framework/haptics/AhapMetaData.h"
#include "framework/haptics/AhapPattern.h"

namespace Helpers::Haptic {

// An AHAP (Apple Haptic and Audio Pattern) document, the source of the custom Android wave forms.
// The conversion happens when the assets are authored; the game only carries the text.
struct AhapData {
    float version = 0.0f;
    AhapMetaData metadata;
    std::vector<AhapPattern> pattern;

    // Maps x linearly from a..b onto c..d.
    static double Remap(double x, double a, double b, double c, double d) { return c + (x - a) / (b - a) * (d - c); }
};

}  // namespace Helpers::Haptic
