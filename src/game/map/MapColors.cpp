/*
 * Supplies the map's colours for the sun or night mode and repaints the static layers when the
 * mode changes. CacheOtherColors sorts the drawables below this node into lists by name, and
 * ChangedOtherColors paints those lists, so layers built after the last caching are not repainted.
 * Destination and zone colours are only handed out here; Map applies them.
 */
#include "game/map/MapColors.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "game/map/Map.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"

namespace Game::Map {

Platform::Ref<MapColors> MapColors::_instance;

// Publishes this object for the static getters, which return a fallback colour while there is no
// instance.
void MapColors::OnInject(Helpers::User::UserDataManager& udm) {
    _udm = &udm;
    _instance = HandleAs<MapColors>();
}

void MapColors::Awake() { ChangedOtherColors(); }

Platform::Color MapColors::GetDestinationColor(bool isPurchased) {
    const MapColors* colors = Instance();
    if (!colors) return Platform::Color::White();
    const MapPalette::Pair& pair = isPurchased ? colors->_palette.DestinationUnlock : colors->_palette.DestinationLock;
    return pair.For(colors->SaveIsDarkMode());
}

// The open colour skips the palette and the mode. Its zero alpha is also how
// Map::ChangeDestinationColor recognises open zones.
Platform::Color MapColors::GetZoneColor(bool isPurchased) {
    if (isPurchased) return Map::kOpenZoneColor;
    const MapColors* colors = Instance();
    if (!colors) return Platform::Color::White();
    return colors->_palette.ZoneLock.For(colors->SaveIsDarkMode());
}

// The member pointer selects the palette entry: &MapPalette::Text, for example, gives the text
// colour of the saved mode.
Platform::Color MapColors::ModeColor(MapPalette::Pair MapPalette::*pair, const Platform::Color& fallback) {
    const MapColors* colors = Instance();
    return colors ? (colors->_palette.*pair).For(colors->SaveIsDarkMode()) : fallback;
}

// Covers the static layers alone; areas and locked zones need Map::ChangeDestinationColor as well.
void MapColors::ChangeColor() {
    if (MapColors* colors = Instance()) colors->ChangedOtherColors();
}

void MapColors::ChangedOtherColors() {
    ColorListControl(_roads, _palette.Roads.Sun, _palette.Roads.Night);
    ColorListControl(_outlines, _palette.Outline.Sun, _palette.Outline.Night);
    ColorListControl(_boarders, _palette.Borders.Sun, _palette.Borders.Night);
    ColorListControl(_lakes, _palette.Lakes.Sun, _palette.Lakes.Night);
    ColorListControl(_patterns, _palette.Patterns.Sun, _palette.Patterns.Night);
    ColorListControl(_parks, _palette.Parks.Sun, _palette.Parks.Night);
    ColorListControl(_ocean, _palette.Ocean.Sun, _palette.Ocean.Night);
    ColorListControl(_landsGrey, _palette.LandsGrey.Sun, _palette.LandsGrey.Night);
}

// Drawables destroyed since they were cached yield null and are skipped.
void MapColors::ColorListControl(const Sprites& renderers, const Platform::Color& sun, const Platform::Color& night) {
    const Platform::Color& color = IsDarkMode() ? night : sun;
    for (const auto& renderer : renderers)
        if (Platform::Drawable* drawable = renderer.Get()) drawable->color = color;
}

// Clears the lists first, so it can be run again after the tree changes. A lower-case name needs
// only to contain a key: "landsGrey" becomes "landsgrey" and matches the last one. Other drawables
// below this node must avoid these keys in their names, or they are repainted too.
void MapColors::CacheOtherColors() {
    const std::array<std::pair<std::string_view, Sprites*>, 8> keys{{
        {"road", &_roads},
        {"outl", &_outlines},
        {"board", &_boarders},
        {"lakes", &_lakes},
        {"patter", &_patterns},
        {"park", &_parks},
        {"ocean", &_ocean},
        {"landsgrey", &_landsGrey},
    }};
    for (const auto& [key, list] : keys) list->clear();
    std::vector<Platform::Drawable*> drawables;
    GetNode().GetComponentsInChildren(drawables, true);
    for (Platform::Drawable* drawable : drawables) {
        std::string name = drawable->GetNode().Name();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const auto& [key, list] : keys) {
            if (name.find(key) == std::string::npos) continue;
            list->push_back(drawable->HandleAs<Platform::Drawable>());
            // The first matching key wins, so a drawable lands in at most one list and the order
            // of the keys counts.
            break;
        }
    }
}

// Paints all areas in the locked colour, bought or not, following isNight instead of the save.
void MapColors::TestChangeColor() {
    ChangedOtherColors();
    const Platform::Color color = GetTestDestinationColor();
    for (const auto& parent : _destinationLayerParent) {
        const Platform::Node* node = parent.Get();
        if (!node) continue;
        for (size_t i = 0; i < node->ChildCount(); ++i)
            if (auto* area = node->Child(i).GetComponent<Platform::Drawable>()) area->color = color;
    }
}

Platform::Color MapColors::GetTestDestinationColor() const { return _palette.DestinationLock.For(isNight); }

Platform::Color MapColors::TextColor() const { return _palette.Text.For(SaveIsDarkMode()); }

// In test mode isNight replaces the saved mode for the static layers; the destination, zone and
// text getters keep reading the save.
bool MapColors::IsDarkMode() const { return _isTest ? isNight : SaveIsDarkMode(); }

// Without user data the sun colours apply.
bool MapColors::SaveIsDarkMode() const { return _udm && _udm->Progress.IsDarkMode; }

}  // namespace Game::Map
