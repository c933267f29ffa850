#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Helpers::Analytics {

// The names of the game's own analytics events, in one place. Names that take a type take the
// member's name of the game's enumeration ("airPlane", "X2SpeedOffer").
class AnalyticsEventNames {
public:
    AnalyticsEventNames() = delete;

    // Advertisements.
    static constexpr std::string_view InterImpression = "inter_impression";
    static constexpr std::string_view RewardedImpression = "rewarded_impression";
    static constexpr std::string_view RewardedCompleted = "rewarded_completed";
    static constexpr std::string_view RewardedSkipped = "rewarded_skipped";
    static constexpr std::string_view SourceParameter = "source";
    static constexpr std::string_view RewardParameter = "reward";

    // Maps and zones.
    static std::string UnlockZone(int32_t mapId, int32_t zoneId);
    static constexpr std::string_view UnlockCanada = "UnlockCanada";

    // Rewarded purchases and offers: "claimed" when the advertisement completed, "skipped" for
    // every other result.
    static std::string IncrementalRewarded(std::string_view incrementalType, bool claimed);
    static std::string OfferRewarded(std::string_view offerType, bool claimed);
    static std::string OfferPopupRewarded(std::string_view offerType, bool claimed);
    static std::string OfferPopupNoThanks(std::string_view offerType);

    // Leaderboard.
    static constexpr std::string_view LeaderBoardButtonClick = "leaderBoard_button_click";
    static constexpr std::string_view LeaderBoardEditNameClick = "leaderBoard_edit_name_click";
    static constexpr std::string_view LeaderBoardEditNameCancel = "leaderBoard_edit_name_cancel";
    static std::string LeaderBoardChangedName(bool claimed);

    // The local diagnostic log's events of the level and purchase calls.
    static constexpr std::string_view LevelStarted = "level_started";
    static constexpr std::string_view LevelCompleted = "level_completed";
    static constexpr std::string_view LevelFailed = "level_failed";
    static constexpr std::string_view LevelIndexParameter = "level_index";
    static constexpr std::string_view AirPlaneAmount = "airPlane_amount";
    static constexpr std::string_view DestinationAmount = "destination_amount";
    static constexpr std::string_view IncomeAmount = "income_amount";
    static constexpr std::string_view MergeAmount = "merge_amount";
    static constexpr std::string_view AmountParameter = "amount";
    static constexpr std::string_view DarkMode = "darkMode";
    static constexpr std::string_view LightMode = "lightMode";
    static constexpr std::string_view ValueParameter = "value";

    // The analytics service's revenue events.
    static constexpr std::string_view AdImpression = "ad_impression";
    static constexpr std::string_view CustomAdImpression = "custom_ad_impression";
};

}  // namespace Helpers::Analytics
