#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/airplanes/AirPlaneSkinData.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/render/SortingOrder.h"

namespace Game::AirPlanes {

// The visual of an airplane's level: one node under a child that is turned to keep the picture
// upright, whose one drawing takes the look of the level shown. Nothing shows before the first
// ActiveSkin.
class AirPlaneSkin {
public:
    // `skin` shows `looks[i]` once level i is shown, drawn at `sorting`.
    void Configure(Platform::Node& child, Platform::Node& skin,
                   std::shared_ptr<const std::vector<AirPlaneSkinData>> looks, Platform::SortingOrder sorting);

    // Shows the visual of that level; a level beyond the last visual shows the last one.
    void ActiveSkin(int32_t index);
    // Turns the child half round about its x axis while `parent` heads left (its rotation then has a
    // non-zero y component), and always 80 degrees clockwise about z. The pictures below it are drawn
    // nose up and sit 10 degrees further round, so they face the way the parent flies either way.
    void RotateControl(const Platform::Node& parent);
    // The same turn given to a visual child directly, for the flight loop that tracks the side itself.
    static void Turn(Platform::Node& child, bool flipped);

    // The look shown, or -1 before the first ActiveSkin.
    int32_t ShownIndex() const { return _shown; }
    // How many looks there are to show.
    size_t Count() const { return _looks ? _looks->size() : 0; }
    Platform::Node* Child() const { return _child.Get(); }
    // The node that carries the drawing.
    Platform::Node* SkinNode() const { return _skin.Get(); }

private:
    Platform::Ref<Platform::Node> _child;
    Platform::Ref<Platform::Node> _skin;

    std::shared_ptr<const std::vector<AirPlaneSkinData>> _looks;
    Platform::SortingOrder _sorting;
    int32_t _shown = -1;
    int8_t _flipped = -1;  // the half turn last given to the child: -1 none yet, 0 or 1
};

}  // namespace Game::AirPlanes
