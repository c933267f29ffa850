/*
 * Tells the kinds of advertisement apart, with None as zero.
 */
#pragma once

#include <cstdint>

namespace Helpers::Ads {

enum class AdFormat : int32_t {
    None = 0,
    Banner = 1,
    Interstitial = 2,
    Rewarded = 3,
};

}  // namespace Helpers::Ads
