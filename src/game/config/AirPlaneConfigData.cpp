#include "game/config/AirPlaneConfigData.h"

#include "game/config/AirPlaneConstants.h"
#include "platform/json/JsonReader.h"

namespace Game::Config {

void AirPlaneConfigData::Read(Platform::JsonReader& in) {
    in.Read("levelIncreaseSpeedAmount", LevelIncreaseSpeedAmount);
    in.Read("minSpeedAmount", MinSpeedAmount);
    in.Read("maxSpeedAmount", MaxSpeedAmount);
    in.Read("autoClickMaxSpeedAmount", AutoClickMaxSpeedAmount);
    in.Read("limitPerDestination", LimitPerDestination);
    in.Read("multiplyCapacity", MultiplyCapacity);
    in.Read("unitDistanceRevenue", UnitDistanceRevenue);
}

void AirPlaneConfigData::SetConstants() const {
    AirPlaneConstants::LevelIncreaseSpeedAmount = LevelIncreaseSpeedAmount;
    AirPlaneConstants::MinSpeedAmount = MinSpeedAmount;
    AirPlaneConstants::MaxSpeedAmount = MaxSpeedAmount;
    AirPlaneConstants::AutoClickMaxSpeedAmount = AutoClickMaxSpeedAmount;
    AirPlaneConstants::LimitPerDestination = LimitPerDestination;
    AirPlaneConstants::MultiplyCapacity = MultiplyCapacity;
    AirPlaneConstants::UnitDistanceRevenue = UnitDistanceRevenue;
}

}  // namespace Game::Config
