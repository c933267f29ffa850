#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Helpers::User {
class UserDataManager;
}
namespace Game::Map {
class MapManager;
}

namespace Game::UI {

// Applies the player's light or dark mode to the play scene: the map's shapes and destination
// areas, the destination names, the route lines and trails of the airplanes; the earnings texts
// take the mode when they rise. Applied when the scene starts and at every switch.
class LightModeManager : public Platform::Component {
public:
    static LightModeManager* Instance() { return _instance.Get(); }

    void OnInject(Helpers::User::UserDataManager& udm, Game::Map::MapManager* maps);

    // The present mode, everywhere.
    void ChangeColor();
    // The destination names only.
    void SetTextColor();

protected:
    void Start() override { ChangeColor(); }

private:
    static Platform::Ref<LightModeManager> _instance;

    Helpers::User::UserDataManager* _udm = nullptr;
    Game::Map::MapManager* _maps = nullptr;
};

}  // namespace Game::UI
