#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Game::Map {

// Watches the map camera's zoom for the markers of one map (destinations, zone locks), whose scale
// follows nothing else: a marker that has its scale for the zoom sleeps (no LateUpdate) until the
// zoom moves, instead of asking for the zoom every frame. Made on the map's node before its markers,
// so that it runs before them in every frame's late updates and the markers it wakes are called in
// the same walk, in their own places.
class MarkerZoomWatcher : public Platform::Component {
public:
    // The marker's LateUpdate has nothing to do until the zoom moves: it sleeps until then.
    void Sleep(Platform::Component& marker);

protected:
    void LateUpdate() override;

private:
    std::vector<Platform::Ref<Platform::Component>> _sleepers;
    bool _watched = false;  // `_lastZoom` has been read
    std::optional<float> _lastZoom;
};

}  // namespace Game::Map
