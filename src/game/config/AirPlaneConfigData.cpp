#include "game/config/AirPlaneConfigData.h"

#include <fmt/format.h>

#include <string_view>

#include "framework/logging/LogManager.h"
#include "game/config/AirPlaneConstants.h"
#include "platform/json/JsonReader.h"

namespace Game::Config {

namespace {

// A speed scales the pace of every flight. At this one the shortest leg (2 s at the plain pace)
// takes a single frame of 1/60 s; beyond it every frame would end more flights, without bound.
constexpr float kMaxSpeedAmount = 120.0f;

float FrameSpeed(std::string_view name, float speed) {
    if (speed <= kMaxSpeedAmount) return speed;
    Helpers::Logging::LogManager::Warning(
        fmt::format("Configuration: {} {} is more than a frame can carry; {} is used", name, speed, kMaxSpeedAmount));
    return kMaxSpeedAmount;
}

}  // namespace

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
    AirPlaneConstants::values.LevelIncreaseSpeedAmount = LevelIncreaseSpeedAmount;
    AirPlaneConstants::values.MinSpeedAmount = FrameSpeed("minSpeedAmount", MinSpeedAmount);
    AirPlaneConstants::values.MaxSpeedAmount = FrameSpeed("maxSpeedAmount", MaxSpeedAmount);
    AirPlaneConstants::values.AutoClickMaxSpeedAmount = FrameSpeed("autoClickMaxSpeedAmount", AutoClickMaxSpeedAmount);
    AirPlaneConstants::values.LimitPerDestination = LimitPerDestination;
    AirPlaneConstants::values.MultiplyCapacity = MultiplyCapacity;
    AirPlaneConstants::values.UnitDistanceRevenue = UnitDistanceRevenue;
}

}  // namespace Game::Config
