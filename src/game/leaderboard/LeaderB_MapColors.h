#pragma once

#include <utility>
#include <vector>

#include "game/map/content/MapPalette.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"

namespace Platform {
class Drawable;
}

namespace Game::LeaderBoard {

// The colours of the race scene. Each visit draws its own palette, light or dark with even odds,
// whatever the player's own mode; the static layers of its maps are grouped by their names.
class LeaderB_MapColors : public Platform::Component {
public:
    explicit LeaderB_MapColors(Game::Map::MapPalette palette) : _palette(std::move(palette)) {}

    static LeaderB_MapColors* Instance() { return _instance.Get(); }
    // The palette of this visit: true for the dark one.
    static bool IsDarkMode() { return Instance() && Instance()->_isDarkMode; }

    static Platform::Color GetDestinationColor(bool isPurchased);
    static Platform::Color GetZoneColor(bool isPurchased);
    static Platform::Color OceanColor();
    // Recolours the sprite groups in this visit's palette.
    static void ChangeColor();

    // Puts every drawable under this node into the group its lower-cased name names.
    void FillGroups();
    const Game::Map::MapPalette& Palette() const { return _palette; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Group = std::pair<Game::Map::MapPalette::Pair Game::Map::MapPalette::*, Platform::Ref<Platform::Drawable>>;

    static Platform::Ref<LeaderB_MapColors> _instance;

    Game::Map::MapPalette _palette;
    bool _isDarkMode = false;
    std::vector<Group> _groups;
};

}  // namespace Game::LeaderBoard
