#include "platform/camera/CameraBrain.h"

#include "platform/camera/Camera.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Platform {

namespace {

// Smoothstep: starts and ends at rest, and is exactly 1 at the end.
float EaseInOut(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float CameraBrain::BlendTime(std::string_view from, const VirtualCamera& to) const {
    for (const CustomBlend& blend : customBlends_)
        if (blend.Matches(from, to.GetNode().Name())) return blend.time;
    return defaultBlendTime_;
}

CameraState CameraBrain::ShownView() const {
    const Node& node = GetNode();
    const Camera* camera = node.GetComponent<Camera>();
    return {node.Position(), node.Rotation(), camera ? camera->OrthographicSize() : output_.orthographicSize};
}

VirtualCamera* CameraBrain::PickCandidate() {
    GetEngine().virtualCameras().CollectInSceneOrder(candidates_);
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : candidates_) {
        if (!best || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->ActivationFrame() >= best->ActivationFrame()))
            best = camera;
    }
    return best;
}

void CameraBrain::LateUpdate() {
    const float deltaTime = GetEngine().time().deltaTime;
    VirtualCamera* best = PickCandidate();
    for (VirtualCamera* camera : candidates_) camera->UpdateState(deltaTime);

    VirtualCamera* previous = active_.Get();
    if (!best) {
        if (previous) previous->live_ = false;
        active_ = {};
        activeName_.clear();
        blending_ = false;
        return;
    }
    if (best != previous) {
        if (previous) previous->live_ = false;
        best->live_ = true;
        active_ = best->HandleAs<VirtualCamera>();
        // The first pick has nothing to blend from. After that, a camera that went away (even
        // destroyed) still left the view where it was, so the blend starts from what is shown.
        blendFrom_ = ShownView();
        blendElapsed_ = 0.0f;
        blendDuration_ = hasPicked_ ? BlendTime(activeName_, *best) : 0.0f;
        activeName_ = best->GetNode().Name();
        hasPicked_ = true;
        blending_ = blendDuration_ > 0.0f;
        if (!blending_) {
            output_ = best->State();
            Apply();
            blendFinished.Emit(active_);
            return;
        }
    } else if (blending_) {
        blendElapsed_ += deltaTime;
    }

    if (blending_) {
        // Frame steps summed in floats fall a hair short of the total; that hair is no frame.
        if (blendElapsed_ + 1e-5f >= blendDuration_) {
            FinishBlend();
            return;
        }
        output_ = CameraState::Lerp(blendFrom_, best->State(), EaseInOut(blendElapsed_ / blendDuration_));
    } else {
        output_ = best->State();
    }
    Apply();
}

void CameraBrain::CutBlend() {
    if (blending_ && active_) FinishBlend();
}

void CameraBrain::FinishBlend() {
    blending_ = false;
    output_ = active_->State();
    Apply();
    blendFinished.Emit(active_);
}

void CameraBrain::Apply() {
    Node& node = GetNode();
    node.SetPosition(output_.position);
    node.SetRotation(output_.rotation);
    if (Camera* camera = node.GetComponent<Camera>()) camera->SetOrthographicSize(output_.orthographicSize);
}

}  // namespace Platform
