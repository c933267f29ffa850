/*
 * Builds the analytics event names that depend on an id, a type or an outcome; the type text goes
 * in unchanged, so its upper and lower case show in the name.
 */
#include "framework/analytics/AnalyticsEventNames.h"

#include <fmt/format.h>

namespace Helpers::Analytics {

namespace {
std::string_view Outcome(bool claimed) { return claimed ? "claimed" : "skipped"; }
}  // namespace

std::string AnalyticsEventNames::UnlockZone(int32_t mapId, int32_t zoneId) {
    // Map 2 and zone 5 give "UnlockZone_Map2_Zone5".
    return fmt::format("UnlockZone_Map{0}_Zone{1}", mapId, zoneId);
}

std::string AnalyticsEventNames::IncrementalRewarded(std::string_view incrementalType, bool claimed) {
    // "airPlane", not claimed, gives "airPlane_rw_button_skipped".
    return fmt::format("{0}_rw_button_{1}", incrementalType, Outcome(claimed));
}

std::string AnalyticsEventNames::OfferRewarded(std::string_view offerType, bool claimed) {
    return fmt::format("{0}_{1}", offerType, Outcome(claimed));
}

std::string AnalyticsEventNames::OfferPopupRewarded(std::string_view offerType, bool claimed) {
    return fmt::format("{0}_popup_{1}", offerType, Outcome(claimed));
}

std::string AnalyticsEventNames::OfferPopupNoThanks(std::string_view offerType) {
    return fmt::format("{0}_popup_noThanks", offerType);
}

std::string AnalyticsEventNames::LeaderBoardChangedName(bool claimed) {
    // This pair ends in "completed", not in Outcome's "claimed", so it cannot use that helper.
    return claimed ? "leaderBoard_changed_name_completed" : "leaderBoard_changed_name_skipped";
}

}  // namespace Helpers::Analytics
