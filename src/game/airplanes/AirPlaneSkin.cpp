#include "game/airplanes/AirPlaneSkin.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/render/Shape.h"

namespace Game::AirPlanes {

namespace {

constexpr float kTilt = -1.3962634f;  // -80 degrees about z
constexpr float kHalfTurn = 3.1415927f;

}  // namespace

void AirPlaneSkin::Configure(Platform::Node& child, Platform::Node& skin,
                             std::shared_ptr<const std::vector<AirPlaneSkinData>> looks,
                             Platform::SortingOrder sorting) {
    _sorting = sorting;
    _child = child.Handle();
    _skin = skin.Handle();
    _looks = std::move(looks);
    _shown = -1;
    _flipped = -1;
}

void AirPlaneSkin::ActiveSkin(int32_t index) {
    Platform::Node* node = _skin.Get();
    if (!node || !_looks || _looks->empty()) return;
    // A damaged save can hold a negative level; the first visual is the sound choice for it.
    size_t chosen = index < 0 ? 0 : static_cast<size_t>(index);
    if (chosen >= _looks->size()) chosen = _looks->size() - 1;
    if (static_cast<int32_t>(chosen) != _shown) {
        const AirPlaneSkinData& look = (*_looks)[chosen];
        auto* shape = node->GetComponent<Platform::Shape>();
        if (!shape) {
            shape = &node->AddComponent<Platform::Shape>();
            shape->sorting = _sorting;
            // Hundreds fly at once: the back end draws them from pictures turned beforehand.
            shape->baked = true;
        }
        node->SetLocalScale(glm::vec3(look.Size));
        shape->SetParts(look.Parts);
        _shown = static_cast<int32_t>(chosen);
    }
    node->SetActive(true);
}

void AirPlaneSkin::RotateControl(const Platform::Node& parent) {
    Platform::Node* child = _child.Get();
    if (!child) return;
    // -0.0 compares equal to 0.0, so it counts as heading right.
    const int8_t flipped = parent.LocalRotation().y == 0.0f ? 0 : 1;
    if (flipped == _flipped) return;
    _flipped = flipped;
    Turn(*child, flipped != 0);
}

void AirPlaneSkin::Turn(Platform::Node& child, bool flipped) {
    const float x = flipped ? kHalfTurn : 0.0f;
    // Euler angles (x, 0, z) applied z first, then x.
    const glm::quat rotation =
        glm::angleAxis(x, glm::vec3(1.0f, 0.0f, 0.0f)) * glm::angleAxis(kTilt, glm::vec3(0.0f, 0.0f, 1.0f));
    child.SetLocalRotation(rotation);
}

}  // namespace Game::AirPlanes
