#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "game/map/ScaleConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/TextLabel.h"
#include "platform/routines/Routine.h"

namespace Helpers::User {
class UserDataManager;
}

namespace Game::Map {

// One airport on a map: its marker (lock symbol, pin or gold pin, name label). Its index among the
// destinations of its map is the order in which the player buys them.
class MarkerZoomWatcher;

class Destination : public Platform::Component {
public:
    static constexpr float kMinAlpha = 0.0f;
    static constexpr float kMaxAlpha = 1.0f;
    static constexpr float kFadeDuration = 0.5f;
    // A newly bought destination waits this long (the camera's cut) before its pin and name appear.
    static constexpr float kFirstAppearanceDelay = 1.0f + 0.5f;
    static constexpr float kFirstAppearanceFade = 2.0f;
    // The camera returns to the player this long after the name begins to fade in.
    static constexpr float kCameraReturnDelay = 2.0f;
    static constexpr const char* kLockedText = "Locked";

    // --- scene wiring (the marker's parts)
    Platform::Ref<Platform::Node> _lockImg;
    Platform::Ref<Platform::Node> _pinImg;
    Platform::Ref<Platform::Node> _goldPin;
    Platform::Ref<Platform::TextLabel> _stateNameText;
    ScaleConfig scaleConfig;

    // The player's data, for whether the double-income offer runs when a bought destination first
    // shows its pin. Unset: the ordinary pin.
    void SetUserData(Helpers::User::UserDataManager* udm) { _udm = udm; }

    // Shows the destination as bought (its name, its pin) or locked ("Locked", the lock symbol).
    // `isFirst` is the moment of purchase: pin and name appear after the camera has arrived.
    void Set(bool isLocked, const std::string& stateName, bool isFirst);
    // The gold pin in place of the ordinary one (true) or the ordinary one back (false).
    void ChangedGoldPin(bool isChange);
    void SetStateID(int32_t stateID) { _stateID = stateID; }

    int32_t StateID() const { return _stateID; }
    bool IsLocked() const { return _isLocked; }
    // Where airplanes land: the world position of the destination's node.
    glm::vec3 Position() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Platform::Routine FirstAppearance();
    void FadeLabel(float to, float duration);
    float LabelAlpha() const;

    int32_t _stateID = 0;
    bool _isLocked = true;
    Helpers::User::UserDataManager* _udm = nullptr;
    Platform::RoutineHandle _firstAppearance;
    bool _scaled = false;  // the marker has had its scale for `_lastZoom`
    std::optional<float> _lastZoom;
    Platform::Ref<MarkerZoomWatcher> _zoomWatcher;  // none: asks for the zoom every frame
};

}  // namespace Game::Map
