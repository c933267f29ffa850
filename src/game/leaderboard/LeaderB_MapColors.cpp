/*
 * Picks a light or dark palette once per visit and hands out colours from it. FillGroups sorts the
 * drawables under this node by name into palette entries, and ChangeColor later paints those
 * groups, so the groups must be filled before Start runs. The colour getters are static and go
 * through the shared instance that Awake sets and OnDestroy clears.
 */
#include "game/leaderboard/LeaderB_MapColors.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "game/leaderboard/LeaderB_Manager.h"
#include "game/map/Map.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/random/Random.h"
#include "platform/render/Drawable.h"

namespace Game::LeaderBoard {

using Game::Map::MapPalette;

Platform::Ref<LeaderB_MapColors> LeaderB_MapColors::_instance;

void LeaderB_MapColors::Awake() {
    _instance = HandleAs<LeaderB_MapColors>();
    // Drawn before any Start runs, so code that asks for the mode in its own Start sees the final
    // value.
    _isDarkMode = GetEngine().random().Range(0, 2) == 0;
}

void LeaderB_MapColors::Start() {
    ChangeColor();
    if (LeaderB_Manager* manager = LeaderB_Manager::Instance()) manager->ChangeDestinationColor();
}

void LeaderB_MapColors::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

Platform::Color LeaderB_MapColors::GetDestinationColor(bool isPurchased) {
    const LeaderB_MapColors* colors = Instance();
    // Without a live instance there is no palette to read, so callers get white instead of a
    // failure.
    if (!colors) return Platform::Color::White();
    const MapPalette::Pair& pair = isPurchased ? colors->_palette.DestinationUnlock : colors->_palette.DestinationLock;
    return pair.For(colors->_isDarkMode);
}

Platform::Color LeaderB_MapColors::GetZoneColor(bool isPurchased) {
    // Open zones have one fixed colour in both modes, so this answer needs no instance.
    if (isPurchased) return Game::Map::Map::kOpenZoneColor;
    const LeaderB_MapColors* colors = Instance();
    return colors ? colors->_palette.ZoneLock.For(colors->_isDarkMode) : Platform::Color::White();
}

Platform::Color LeaderB_MapColors::OceanColor() {
    const LeaderB_MapColors* colors = Instance();
    return colors ? colors->_palette.Ocean.For(colors->_isDarkMode) : Platform::Color::White();
}

void LeaderB_MapColors::ChangeColor() {
    LeaderB_MapColors* colors = Instance();
    if (!colors) return;
    for (const auto& [pair, drawable] : colors->_groups)
        if (Platform::Drawable* sprite = drawable.Get())
            sprite->color = (colors->_palette.*pair).For(colors->_isDarkMode);
}

void LeaderB_MapColors::FillGroups() {
    // Keys are fragments tried in this order and the first hit wins: "Park_Road" contains "road"
    // and goes to Roads, never reaching "park".
    static constexpr std::array<std::pair<std::string_view, MapPalette::Pair MapPalette::*>, 8> kKeys{{
        {"road", &MapPalette::Roads},
        {"outl", &MapPalette::Outline},
        {"board", &MapPalette::Borders},
        {"lakes", &MapPalette::Lakes},
        {"patter", &MapPalette::Patterns},
        {"park", &MapPalette::Parks},
        {"ocean", &MapPalette::Ocean},
        {"landsgrey", &MapPalette::LandsGrey},
    }};
    _groups.clear();
    std::vector<Platform::Drawable*> drawables;
    GetNode().GetComponentsInChildren(drawables, true);
    for (Platform::Drawable* drawable : drawables) {
        std::string name = drawable->GetNode().Name();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const auto& [key, pair] : kKeys) {
            // A drawable that matches no key joins no group and keeps its own colour.
            if (name.find(key) == std::string::npos) continue;
            _groups.emplace_back(pair, drawable->HandleAs<Platform::Drawable>());
            break;
        }
    }
}

}  // namespace Game::LeaderBoard
