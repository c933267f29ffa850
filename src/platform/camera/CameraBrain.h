#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/camera/CameraState.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

namespace Platform {

// A blend time for one pair of virtual cameras, named by their nodes' names; an empty name stands
// for any camera.
struct CustomBlend {
    std::string from;
    std::string to;
    float time = 0.0f;

    bool Matches(std::string_view fromName, std::string_view toName) const {
        return (from.empty() || from == fromName) && (to.empty() || to == toName);
    }
};

// Drives the `Camera` on its node from the virtual cameras. In LateUpdate it picks the live one:
// the candidate of highest priority, the most recently activated among equals, the later in scene
// order after that. When the pick changes it blends from the view shown at that moment to the new
// camera's view over the blend time, on an ease-in-out curve, landing exactly on it. A blend time
// of 0 cuts. Blends run in game time.
class CameraBrain : public Component {
public:
    float DefaultBlendTime() const { return defaultBlendTime_; }
    void SetDefaultBlendTime(float seconds) { defaultBlendTime_ = seconds; }
    // Searched in order; the first entry from the outgoing to the incoming camera's name wins.
    std::vector<CustomBlend>& CustomBlends() { return customBlends_; }
    const std::vector<CustomBlend>& CustomBlends() const { return customBlends_; }
    // The blend time from the camera named `from` to `to`. The brain's first pick cuts. A camera that
    // went away (its scene unloaded) is still known by its name here.
    float BlendTime(std::string_view from, const VirtualCamera& to) const;

    // The live virtual camera, or an empty handle when no candidate exists.
    Ref<VirtualCamera> ActiveVirtualCamera() const { return active_; }
    bool IsBlending() const { return blending_; }
    // Ends a running blend now, on the live camera's view.
    void CutBlend();

    // The view last given to the camera.
    const CameraState& Output() const { return output_; }

    // Raised with the live camera when the view has arrived on it: at the end of a blend, when a
    // blend is cut, or at once when a change cuts.
    Signal<Ref<VirtualCamera>> blendFinished;

protected:
    void LateUpdate() override;

private:
    VirtualCamera* PickCandidate();
    CameraState ShownView() const;
    void Apply();
    void FinishBlend();

    float defaultBlendTime_ = 2.0f;
    std::vector<CustomBlend> customBlends_;

    Ref<VirtualCamera> active_;
    std::string activeName_;
    bool hasPicked_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
    CameraState blendFrom_;
    CameraState output_;
    std::vector<VirtualCamera*> candidates_;
};

}  // namespace Platform
