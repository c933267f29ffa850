/*
 * Moves the purchase-button configuration from JSON into the process-wide constants in two steps.
 * Read fills this record from the section, and SetConstants then publishes all of it. The order
 * matters: prices are worked out from the constants, so values that were only read change nothing
 * until they are published.
 */
#include "game/config/IncrementalConfigData.h"

#include "game/config/IncrementalConstants.h"
#include "platform/json/JsonReader.h"

namespace Game::Config {

// The keys are the contract with the configuration text, so a renamed member must keep its key.
void IncrementalConfigData::Read(Platform::JsonReader& in) {
    in.Read("rewardedFirstLoginTimerLimit", RewardedFirstLoginTimerLimit);
    in.Read("airPlaneStartPrice", AirPlaneStartPrice);
    in.Read("airPlaneValue", AirPlaneValue);
    in.Read("airPlaneMultiply", AirPlaneMultiply);
    in.Read("destinationStartPrice", DestinationStartPrice);
    in.Read("destinationValue", DestinationValue);
    in.Read("destinationMultiply", DestinationMultiply);
    in.Read("incomeStartPrice", IncomeStartPrice);
    in.Read("incomeValue", IncomeValue);
    in.Read("incomeMultiply", IncomeMultiply);
    in.Read("incomeIncreaseAmount", IncomeIncreaseAmount);
    in.Read("mergeStartPrice", MergeStartPrice);
    in.Read("mergeValue", MergeValue);
    in.Read("mergeMultiply", MergeMultiply);
}

// Copies each member unconditionally: a record that was never filled puts zeros over whatever an
// earlier load had set. A new member needs a line here as well as in Read, or its constant keeps
// the old value.
void IncrementalConfigData::SetConstants() const {
    IncrementalConstants::values.RewardedFirstLoginTimerLimit = RewardedFirstLoginTimerLimit;
    IncrementalConstants::values.AirPlaneStartPrice = AirPlaneStartPrice;
    IncrementalConstants::values.AirPlaneValue = AirPlaneValue;
    IncrementalConstants::values.AirPlaneMultiply = AirPlaneMultiply;
    IncrementalConstants::values.DestinationStartPrice = DestinationStartPrice;
    IncrementalConstants::values.DestinationValue = DestinationValue;
    IncrementalConstants::values.DestinationMultiply = DestinationMultiply;
    IncrementalConstants::values.IncomeStartPrice = IncomeStartPrice;
    IncrementalConstants::values.IncomeValue = IncomeValue;
    IncrementalConstants::values.IncomeMultiply = IncomeMultiply;
    IncrementalConstants::values.IncomeIncreaseAmount = IncomeIncreaseAmount;
    IncrementalConstants::values.MergeStartPrice = MergeStartPrice;
    IncrementalConstants::values.MergeValue = MergeValue;
    IncrementalConstants::values.MergeMultiply = MergeMultiply;
}

}  // namespace Game::Config
