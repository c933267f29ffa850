#pragma once

#include <cstdint>
#include <string_view>

namespace Game::UI {

// The rewarded boosts the game proposes. The member names are texts of advertisement requests and
// analytics events.
enum class OfferType : int32_t {
    X2SpeedOffer = 0,
    SpecialJetOffer = 1,
    X2IncomeOffer = 2,
    AutoClickSpeedOffer = 3,
    UnlockNewPlaneOffer = 4,
    AddMergeAfterNewPlane = 5,
};

// The member's name; empty for any other value.
constexpr std::string_view MemberName(OfferType type) {
    switch (type) {
        case OfferType::X2SpeedOffer: return "X2SpeedOffer";
        case OfferType::SpecialJetOffer: return "SpecialJetOffer";
        case OfferType::X2IncomeOffer: return "X2IncomeOffer";
        case OfferType::AutoClickSpeedOffer: return "AutoClickSpeedOffer";
        case OfferType::UnlockNewPlaneOffer: return "UnlockNewPlaneOffer";
        case OfferType::AddMergeAfterNewPlane: return "AddMergeAfterNewPlane";
    }
    return {};
}

}  // namespace Game::UI
