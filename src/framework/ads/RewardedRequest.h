#pragma once

#include <string>

namespace Helpers::Ads {

// Who asks for a rewarded advertisement and what the player gets for watching it.
struct RewardedRequest {
    std::string Source;      // which screen asked ("offer_popup")
    std::string RewardType;  // what the player gets ("X2SpeedOffer")

    RewardedRequest() = default;
    RewardedRequest(std::string source, std::string rewardType)
        : Source(std::move(source)), RewardType(std::move(rewardType)) {}
    friend bool operator==(const RewardedRequest&, const RewardedRequest&) = default;
};

}  // namespace Helpers::Ads
