/*
 * Repaints the play scene in a fixed order: destination names, map colours, destinations, then
 * airplanes. OnInject registers the instance through which a mode switch reaches ChangeColor, and
 * Start runs the same repaint for the saved mode.
 */
#include "game/ui/lightmode/LightModeManager.h"

#include <vector>

#include "game/airplanes/AirPlanePrefabs.h"
#include "game/map/Destination.h"
#include "game/map/MapColors.h"
#include "game/map/MapManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/render/TextLabel.h"

namespace Game::UI {

Platform::Ref<LightModeManager> LightModeManager::_instance;

void LightModeManager::OnInject(Helpers::User::UserDataManager& udm, Game::Map::MapManager* maps) {
    _instance = HandleAs<LightModeManager>();
    _udm = &udm;
    _maps = maps;
}

void LightModeManager::ChangeColor() {
    SetTextColor();
    Game::Map::MapColors::ChangeColor();
    // A scene without a map manager skips this step and the names, while the map colours and
    // airplanes are still repainted.
    if (_maps) _maps->ChangeDestinationColor();
    Game::AirPlanes::AirPlanePrefabs::Repaint(GetEngine());
}

void LightModeManager::SetTextColor() {
    const Game::Map::MapColors* colors = Game::Map::MapColors::Instance();
    if (!colors || !_maps) return;
    const Platform::Color face = colors->TextColor();
    std::vector<Game::Map::Destination*> destinations;
    // The search starts at the map manager's node, so labels outside its tree keep their colour.
    _maps->GetNode().GetComponentsInChildren(destinations, true);
    // A name keeps its own opacity: locked destinations show theirs faintly.
    for (Game::Map::Destination* destination : destinations)
        if (Platform::TextLabel* label = destination->_stateNameText.Get())
            label->color = face.WithAlpha(label->color.a);
}

}  // namespace Game::UI
