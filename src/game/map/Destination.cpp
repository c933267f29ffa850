/*
 * Switches a map marker between its locked, bought and just-bought looks and keeps its size in
 * step with the camera zoom. Set chooses the look: a plain purchase state shows at once, while a
 * first purchase hands over to the FirstAppearance routine, which waits for the camera before
 * showing pin and name. LateUpdate rescales only when the zoom has changed, then offers the marker
 * to the zoom watcher for sleep.
 */
#include "game/map/Destination.h"

#include "game/map/MapCameraCuts.h"
#include "game/map/MarkerZoomWatcher.h"
#include "game/user/UserDataManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Game::Map {

namespace {

void Show(const Platform::Ref<Platform::Node>& node, bool shown) {
    if (Platform::Node* target = node.Get()) target->SetActive(shown);
}

}  // namespace

glm::vec3 Destination::Position() const { return GetNode().Position(); }

void Destination::Set(bool isLocked, const std::string& stateName, bool isFirst) {
    Platform::TextLabel* label = _stateNameText.Get();
    if (label) label->GetNode().SetActive(true);
    if (!isLocked) {
        _isLocked = false;
        Show(_lockImg, false);
        if (label) label->text = stateName;
        if (isFirst) {
            // Stops an earlier run first, so repeated calls don't leave two routines showing the
            // pin and returning the camera.
            StopRoutine(_firstAppearance);
            _firstAppearance = StartRoutine(FirstAppearance());
            return;
        }
        Show(_pinImg, true);
        FadeLabel(kMaxAlpha, kFadeDuration);
        return;
    }
    _isLocked = true;
    Show(_lockImg, true);
    if (label) label->text = kLockedText;
    Show(_pinImg, false);
    // A missing label reads as fully transparent, so this test also skips the fade when there is
    // none.
    if (LabelAlpha() != kMinAlpha) FadeLabel(kMinAlpha, kFadeDuration);
}

void Destination::ChangedGoldPin(bool isChange) {
    Show(_goldPin, isChange);
    Show(_pinImg, !isChange);
}

void Destination::Start() {
    scaleConfig.Initialize();
    if (auto* watcher = GetNode().GetComponentInParent<MarkerZoomWatcher>())
        _zoomWatcher = watcher->HandleAs<MarkerZoomWatcher>();
}

void Destination::LateUpdate() {
    // The marker's scale only moves with the zoom; a map has many markers and the zoom mostly rests.
    const std::optional<float> zoom = MapCameraCuts::OrthographicSize();
    // `_scaled` forces the first pass: `_lastZoom` starts empty, and an equally empty zoom would
    // otherwise count as unchanged.
    if (!_scaled || zoom != _lastZoom) {
        scaleConfig.LateUpdate(zoom);
        _lastZoom = zoom;
        _scaled = true;
    }
    // Comes after the scaling, so a marker put to sleep already has the size for the current zoom.
    if (MarkerZoomWatcher* watcher = _zoomWatcher.Get()) watcher->Sleep(*this);
}

Platform::Routine Destination::FirstAppearance() {
    co_await Platform::WaitSeconds{kFirstAppearanceDelay};
    Show(_pinImg, true);
    FadeLabel(kMaxAlpha, kFirstAppearanceFade);
    // Runs after the ordinary pin is shown, because it settles which of the two pins stays;
    // without user data or an Income2X callback it is the ordinary one.
    ChangedGoldPin(_udm && _udm->Income2X && _udm->Income2X());
    // The delay equals the fade, so the camera is due back as the name becomes fully visible, 1.5
    // + 2.0 = 3.5 seconds after the routine starts.
    MapCameraCuts::ReturnToPlayerCamera(*this, kCameraReturnDelay);
}

void Destination::FadeLabel(float to, float duration) {
    Platform::TextLabel* label = _stateNameText.Get();
    if (!label) return;
    Platform::TweenEngine& tweens = GetEngine().tweens();
    // The tween's accessors use the raw label pointer, so the tween also receives the label's life
    // from this handle, and the completion callback looks the label up again.
    Platform::Ref<Platform::TextLabel> handle = _stateNameText;
    tweens
        .Float(
            handle.Life(), [label] { return label->color.a; }, [label](float a) { label->color.a = a; }, to, duration)
        .OnComplete([&tweens, handle] {
            // A fade that has arrived wins over any older fade still on its way.
            if (Platform::TextLabel* alive = handle.Get()) tweens.KillTarget(*alive);
        });
}

float Destination::LabelAlpha() const {
    const Platform::TextLabel* label = _stateNameText.Get();
    return label ? label->color.a : kMinAlpha;
}

}  // namespace Game::Map
