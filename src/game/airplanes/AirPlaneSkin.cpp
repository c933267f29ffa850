#include "game/airplanes/AirPlaneSkin.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/render/Shape.h"

namespace Game::AirPlanes {

namespace {

constexpr float kTilt = -1.3962634f;  // -80 degrees about z
constexpr float kHalfTurn = 3.1415927f;

}  // namespace

void AirPlaneSkin::Configure(Platform::Node& child, std::vector<Platform::Ref<Platform::Node>> skins,
                             std::shared_ptr<const std::vector<AirPlaneSkinData>> looks,
                             Platform::SortingOrder sorting) {
    _sorting = sorting;
    _child = child.Handle();
    _skins = std::move(skins);
    _looks = std::move(looks);
    _drawn.assign(_skins.size(), false);
    _shown = -1;
    _flipped = -1;
}

void AirPlaneSkin::ActiveSkin(int32_t index) {
    if (_skins.empty()) return;
    for (const auto& skin : _skins)
        if (Platform::Node* node = skin.Get()) node->SetActive(false);
    // A damaged save can hold a negative level; the first visual is the sound choice for it.
    size_t chosen = index < 0 ? 0 : static_cast<size_t>(index);
    if (chosen >= _skins.size()) chosen = _skins.size() - 1;
    Materialize(chosen);
    if (Platform::Node* node = _skins[chosen].Get()) node->SetActive(true);
    _shown = static_cast<int32_t>(chosen);
}

void AirPlaneSkin::Materialize(size_t index) {
    if (_drawn[index]) return;
    Platform::Node* node = _skins[index].Get();
    if (!node || !_looks || index >= _looks->size()) return;
    const AirPlaneSkinData& look = (*_looks)[index];
    node->SetLocalScale(glm::vec3(look.Size));
    auto& shape = node->AddComponent<Platform::Shape>();
    shape.sorting = _sorting;
    // Hundreds fly at once: the back end draws them from pictures turned beforehand.
    shape.baked = true;
    shape.SetParts(look.Parts);
    _drawn[index] = true;
}

void AirPlaneSkin::RotateControl(const Platform::Node& parent) {
    Platform::Node* child = _child.Get();
    if (!child) return;
    // -0.0 compares equal to 0.0, so it counts as heading right.
    const int8_t flipped = parent.LocalRotation().y == 0.0f ? 0 : 1;
    if (flipped == _flipped) return;
    _flipped = flipped;
    const float x = flipped ? kHalfTurn : 0.0f;
    // Euler angles (x, 0, z) applied z first, then x.
    const glm::quat rotation =
        glm::angleAxis(x, glm::vec3(1.0f, 0.0f, 0.0f)) * glm::angleAxis(kTilt, glm::vec3(0.0f, 0.0f, 1.0f));
    child->SetLocalRotation(rotation);
}

}  // namespace Game::AirPlanes
