#include "game/config/IncrementalConfigData.h"

#include "game/config/IncrementalConstants.h"
#include "platform/json/JsonReader.h"

namespace Game::Config {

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

void IncrementalConfigData::SetConstants() const {
    IncrementalConstants::RewardedFirstLoginTimerLimit = RewardedFirstLoginTimerLimit;
    IncrementalConstants::AirPlaneStartPrice = AirPlaneStartPrice;
    IncrementalConstants::AirPlaneValue = AirPlaneValue;
    IncrementalConstants::AirPlaneMultiply = AirPlaneMultiply;
    IncrementalConstants::DestinationStartPrice = DestinationStartPrice;
    IncrementalConstants::DestinationValue = DestinationValue;
    IncrementalConstants::DestinationMultiply = DestinationMultiply;
    IncrementalConstants::IncomeStartPrice = IncomeStartPrice;
    IncrementalConstants::IncomeValue = IncomeValue;
    IncrementalConstants::IncomeMultiply = IncomeMultiply;
    IncrementalConstants::IncomeIncreaseAmount = IncomeIncreaseAmount;
    IncrementalConstants::MergeStartPrice = MergeStartPrice;
    IncrementalConstants::MergeValue = MergeValue;
    IncrementalConstants::MergeMultiply = MergeMultiply;
}

}  // namespace Game::Config
