#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/events/OrvoEvent.h"
#include "game/airplanes/AirPlaneSkinData.h"
#include "game/airplanes/FlightEarnings.h"
#include "game/airplanes/FlightReport.h"
#include "game/airplanes/FlightSystem.h"
#include "game/airplanes/PriceTexts.h"
#include "game/airplanes/RouteLines.h"
#include "platform/core/Ref.h"

namespace Platform {
class Engine;
class Node;
}  // namespace Platform
namespace Helpers::User {
class UserDataManager;
}
namespace Helpers::Haptic {
class HapticManager;
}
namespace Game::Map {
class MapManager;
}

namespace Game::AirPlanes {

class AirPlane;
class ControlManager;

// What the airplanes of one play scene reach: the player's data, the tap-to-speed control, the
// maps, the containers of route lines and price texts, the looks. Made by InstallAirplanes and held
// by the prefabs it registers, so it lives as long as they do; references to scene objects are
// handles, so a scene that goes takes nothing down with it.
class AirPlaneServices {
public:
    explicit AirPlaneServices(Platform::Engine& engine) : engine(engine) {}
    AirPlaneServices(const AirPlaneServices&) = delete;
    AirPlaneServices& operator=(const AirPlaneServices&) = delete;

    Platform::Engine& engine;
    // The level manager's data manager; unset, flights pay nobody.
    Helpers::User::UserDataManager* userDataManager = nullptr;
    Platform::Ref<ControlManager> controlManager;
    Platform::Ref<Helpers::Haptic::HapticManager> hapticManager;
    // The play scene's maps; unset, an airplane has nowhere else to fly.
    Platform::Ref<Game::Map::MapManager> mapManager;
    // The game manager's containers of route lines and of price texts (which sets the texts' scale).
    Platform::Ref<Platform::Node> trailEmptyPos;
    Platform::Ref<Platform::Node> priceEmptyPos;
    std::shared_ptr<const std::vector<AirPlaneSkinData>> levelSkins;
    std::shared_ptr<const std::vector<AirPlaneSkinData>> specialSkins;
    // Every airplane's flight, stepped once a frame by the FlightStepper that InstallAirplanes adds.
    FlightSystem flights;
    // Every airplane's route line, by flight slot, drawn by the RouteLineStrokes that InstallAirplanes adds.
    RouteLines routes;
    // Every landing's price text, drawn by the PriceTextRuns that InstallAirplanes adds.
    PriceTexts prices;
    // What landings earn, the compounding of the income levels remembered.
    FlightEarnings earnings;

    // --- the special-jet offer's side, set when the offer is wired
    // A leg of the tour paid: the amount its panel adds up (the jet multiplier included).
    std::function<void(int32_t amount)> specialJetEarned;
    // The tour is over. Unset: the jet's node is destroyed.
    std::function<void(AirPlane& jet)> destroySpecialJet;

    // Raised after every paid flight of every airplane.
    Helpers::OrvoEvents::OrvoEvent<const FlightReport&> FlightCompleted;

    Game::Map::MapManager* Maps() const;
};

}  // namespace Game::AirPlanes
