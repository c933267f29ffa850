/*
 * Finds a layer by a linear scan; the pointer stays valid only while Layers is unchanged.
 */
#include "game/map/content/MapContent.h"

namespace Game::Map {

const MapContent::Layer* MapContent::FindLayer(std::string_view name) const {
    for (const auto& layer : Layers)
        if (layer.Name == name) return &layer;
    return nullptr;
}

}  // namespace Game::Map
