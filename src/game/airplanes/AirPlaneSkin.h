#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/airplanes/AirPlaneSkinData.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/render/SortingOrder.h"

namespace Game::AirPlanes {

// The visual of an airplane's level: one node per level under a child that is turned to keep the
// picture upright. Exactly one entry is shown after any ActiveSkin.
//
// An entry gets its drawing the first time it is shown, so the nine levels an airplane is not
// at cost no drawable that the frame loop would visit.
class AirPlaneSkin {
public:
    // `skins[i]` shows `looks[i]`, drawn at `sorting`.
    void Configure(Platform::Node& child, std::vector<Platform::Ref<Platform::Node>> skins,
                   std::shared_ptr<const std::vector<AirPlaneSkinData>> looks, Platform::SortingOrder sorting);

    // Shows the visual of that level alone; a level beyond the last visual shows the last one.
    void ActiveSkin(int32_t index);
    // Turns the child half round about its x axis while `parent` heads left (its rotation then has a
    // non-zero y component), and always 80 degrees clockwise about z. The pictures below it are drawn
    // nose up and sit 10 degrees further round, so they face the way the parent flies either way.
    void RotateControl(const Platform::Node& parent);

    // The entry shown, or -1 before the first ActiveSkin.
    int32_t ShownIndex() const { return _shown; }
    size_t Count() const { return _skins.size(); }
    Platform::Node* Child() const { return _child.Get(); }
    Platform::Node* Entry(size_t index) const { return index < _skins.size() ? _skins[index].Get() : nullptr; }

private:
    void Materialize(size_t index);

    std::vector<Platform::Ref<Platform::Node>> _skins;
    Platform::Ref<Platform::Node> _child;

    std::shared_ptr<const std::vector<AirPlaneSkinData>> _looks;
    Platform::SortingOrder _sorting;
    std::vector<bool> _drawn;
    int32_t _shown = -1;
    int8_t _flipped = -1;  // the half turn last given to the child: -1 none yet, 0 or 1
};

}  // namespace Game::AirPlanes
