/*
 * Carries the advertisement-boost section from JSON to RewardedConstants: Read fills the record,
 * then SetConstants publishes it. The two offer-delay members go through ReadGiven, which keeps an
 * absent value apart from false or 0. The other members go straight to the reader and are
 * published whatever they hold.
 */
#include "game/config/RewardedConfigData.h"

#include "game/config/RewardedConstants.h"
#include "platform/json/JsonReader.h"

namespace Game::Config {

namespace {

// A member that is present and of the right kind sets the value; anything else leaves it unset.
void ReadGiven(Platform::JsonReader& in, std::string_view name, std::optional<bool>& target) {
    const nlohmann::ordered_json* value = in.Find(name);
    // The kind is checked strictly: a 1 or the text "true" counts as not given.
    if (value && value->is_boolean()) target = value->get<bool>();
}

void ReadGiven(Platform::JsonReader& in, std::string_view name, std::optional<float>& target) {
    const nlohmann::ordered_json* value = in.Find(name);
    // Checked before the read, so a text or a null under this name leaves the target unset.
    if (!value || !value->is_number()) return;
    // The number goes through a local, so the target changes only once the reader reports no
    // failure.
    float number = 0.0f;
    in.Read(name, number);
    // An out-of-range number fails the whole read (the section is then refused as a whole).
    if (!in.Failed()) target = number;
}

}  // namespace

void RewardedConfigData::Read(Platform::JsonReader& in) {
    ReadGiven(in, "isAllOfferDelay", IsAllOfferDelay);
    ReadGiven(in, "allOfferDelayLimit", AllOfferDelayLimit);
    in.Read("speedOfferFirstLoginWaitTimerLimit", SpeedOfferFirstLoginWaitTimerLimit);
    in.Read("speedOfferTimerLimit", SpeedOfferTimerLimit);
    in.Read("specialJetOfferFirstLoginTimerLimit", SpecialJetOfferFirstLoginTimerLimit);
    in.Read("specialJetOfferIncomeMultiplier", SpecialJetOfferIncomeMultiplier);
    in.Read("specialJetShowPopupDestinationLimit", SpecialJetShowPopupDestinationLimit);
    in.Read("incomeOfferFirstLoginTimerLimit", IncomeOfferFirstLoginTimerLimit);
    // The key says "incomeJetOfferTimerLimit" although the member does not. The configuration text
    // is matched by the key, so the two must not be brought into line here alone.
    in.Read("incomeJetOfferTimerLimit", IncomeOfferTimerLimit);
    in.Read("autoClickSpeedOfferFirstLoginTimerLimit", AutoClickSpeedOfferFirstLoginTimerLimit);
    in.Read("autoClickSpeedOfferTimerLimit", AutoClickSpeedOfferTimerLimit);
    in.Read("addMergeAfterNewPlaneButtonHide", AddMergeAfterNewPlaneButtonHide);
}

void RewardedConfigData::SetConstants() const {
    // Only a given value is copied. If one load gives allOfferDelayLimit as 30 and the next leaves
    // it out, the constant stays 30.
    if (IsAllOfferDelay) RewardedConstants::values.IsAllOfferDelay = *IsAllOfferDelay;
    if (AllOfferDelayLimit) RewardedConstants::values.AllOfferDelayLimit = *AllOfferDelayLimit;
    // From here on the copy is unconditional, so a member still at its default replaces an earlier
    // value with 0 or false.
    RewardedConstants::values.SpeedOfferFirstLoginWaitTimerLimit = SpeedOfferFirstLoginWaitTimerLimit;
    RewardedConstants::values.SpeedOfferTimerLimit = SpeedOfferTimerLimit;
    RewardedConstants::values.SpecialJetOfferFirstLoginTimerLimit = SpecialJetOfferFirstLoginTimerLimit;
    RewardedConstants::values.SpecialJetOfferIncomeMultiplier = SpecialJetOfferIncomeMultiplier;
    RewardedConstants::values.SpecialJetShowPopupDestinationLimit = SpecialJetShowPopupDestinationLimit;
    RewardedConstants::values.IncomeOfferFirstLoginTimerLimit = IncomeOfferFirstLoginTimerLimit;
    RewardedConstants::values.IncomeOfferTimerLimit = IncomeOfferTimerLimit;
    RewardedConstants::values.AutoClickSpeedOfferFirstLoginTimerLimit = AutoClickSpeedOfferFirstLoginTimerLimit;
    RewardedConstants::values.AutoClickSpeedOfferTimerLimit = AutoClickSpeedOfferTimerLimit;
    RewardedConstants::values.AddMergeAfterNewPlaneButtonHide = AddMergeAfterNewPlaneButtonHide;
}

}  // namespace Game::Config
