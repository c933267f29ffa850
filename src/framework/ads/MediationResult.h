#pragma once

#include <cstdint>
#include <optional>

#include "framework/ads/AdResult.h"

namespace Helpers::Ads {

// The ad mediation reports a rewarded video's end as a number; only three of them mean anything.
class MediationResult {
public:
    static constexpr int32_t kFailed = 0;
    static constexpr int32_t kSkipped = 1;
    static constexpr int32_t kFinished = 2;

    // Finished -> Completed, skipped -> Skipped, failed -> DisplayFailed; anything else is no
    // answer at all, and the rewarded advertisement stays unanswered.
    static std::optional<AdResult> ToAdResult(int32_t mediationValue) {
        switch (mediationValue) {
            case kFinished: return AdResult::Completed;
            case kSkipped: return AdResult::Skipped;
            case kFailed: return AdResult::DisplayFailed;
            default: return std::nullopt;
        }
    }
};

}  // namespace Helpers::Ads
