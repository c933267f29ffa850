#pragma once

#include <string>
#include <vector>

#include "platform/render/Shape.h"

namespace Game::AirPlanes {

// The look of one airplane: coloured polygons in the visual's own units, nose towards +y, and the
// size they are drawn at. Level skins grow a little with the level.
struct AirPlaneSkinData {
    std::string Name;
    float Size = 1.0f;
    std::vector<Platform::ShapePart> Parts;
};

// Every airplane look of the game (assets/airplanes/skins.json): one per level, in level order,
// and the special jet's.
struct AirPlaneSkinSet {
    std::vector<AirPlaneSkinData> Levels;
    AirPlaneSkinData Special;
};

}  // namespace Game::AirPlanes
