#include "game/map/MarkerZoomWatcher.h"

#include "game/map/MapCameraCuts.h"

namespace Game::Map {

void MarkerZoomWatcher::Sleep(Platform::Component& marker) {
    marker.PauseLateUpdate(true);
    _sleepers.push_back(marker.Handle());
}

void MarkerZoomWatcher::LateUpdate() {
    const std::optional<float> zoom = MapCameraCuts::OrthographicSize();
    if (_watched && zoom == _lastZoom) return;
    _watched = true;
    _lastZoom = zoom;
    // The zoom does not move during the late updates, so each marker woken here sees this zoom.
    for (const Platform::Ref<Platform::Component>& sleeper : _sleepers)
        if (Platform::Component* marker = sleeper.Get()) marker->PauseLateUpdate(false);
    _sleepers.clear();
}

}  // namespace Game::Map
