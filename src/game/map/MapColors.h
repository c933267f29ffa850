#pragma once

#include <vector>

#include "game/map/content/MapPalette.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"

namespace Platform {
class Node;
}
namespace Helpers::User {
class UserDataManager;
}

namespace Game::Map {

// The map's colours in the light and the dark mode: paints the static shapes of every map (sea,
// neighbours, lakes, borders, outlines, ...) in the current mode and answers the colours of
// destination areas and zone overlays.
class MapColors : public Platform::Component {
public:
    using Sprites = std::vector<Platform::Ref<Platform::Drawable>>;

    explicit MapColors(MapPalette palette) : _palette(palette) {}

    static MapColors* Instance() { return _instance.Get(); }
    // Makes this the instance; the mode follows udm's record.
    void OnInject(Helpers::User::UserDataManager& udm);

    // The area of a bought (or not yet bought) destination in the current mode; white without an instance.
    static Platform::Color GetDestinationColor(bool isPurchased);
    // Transparent white for an open zone, else the zone lock colour of the current mode.
    static Platform::Color GetZoneColor(bool isPurchased);
    // Repaints the static shapes in the current mode.
    static void ChangeColor();
    // One of the palette's pairs in the current mode; `fallback` without an instance.
    static Platform::Color ModeColor(MapPalette::Pair MapPalette::*pair, const Platform::Color& fallback);

    void ChangedOtherColors();
    void ColorListControl(const Sprites& renderers, const Platform::Color& sun, const Platform::Color& night);
    // Sorts every drawable below this node into the lists by its node's name (first key wins:
    // "road", "outl", "board", "lakes", "patter", "park", "ocean", "landsgrey"); others are left out.
    void CacheOtherColors();
    // Paints without a save: the static shapes and every child of _destinationLayerParent follow isNight.
    void TestChangeColor();
    Platform::Color GetTestDestinationColor() const;

    // The face colour of the map's texts in the current mode.
    Platform::Color TextColor() const;
    bool IsDarkMode() const;
    const MapPalette& Palette() const { return _palette; }

    Sprites _roads;
    Sprites _outlines;
    Sprites _boarders;  // a field of record, spelt as the record has it: the borders
    Sprites _lakes;
    Sprites _patterns;
    Sprites _parks;
    Sprites _ocean;
    Sprites _landsGrey;

    bool _isTest = false;
    bool isNight = false;
    std::vector<Platform::Ref<Platform::Node>> _destinationLayerParent;

protected:
    void Awake() override;

private:
    static Platform::Ref<MapColors> _instance;

    bool SaveIsDarkMode() const;

    MapPalette _palette;
    Helpers::User::UserDataManager* _udm = nullptr;
};

}  // namespace Game::Map
