#pragma once

#include <optional>

#include "platform/core/Node.h"
#include "platform/core/Ref.h"

namespace Game::Map {

// Keeps a map marker (a destination, a zone lock button, an airplane) readable on screen while the
// camera zooms: the marker grows with the zoom-out in proportion until it reaches its largest scale.
// A plain record: its owner calls Initialize once and LateUpdate after every frame's updates.
struct ScaleConfig {
    // The camera zoom (orthographic half-height) at which a marker has exactly its `_scale`.
    static constexpr float kReferenceOrthographicSize = 5.0f;

    Platform::Ref<Platform::Node> node;  // the node whose uniform scale is driven
    float _scale = 1.0f;
    float _maxScale = 1.0f;
    float _orthographicSize = 15.0f;  // the last known camera zoom
    float _size = 0.0f;               // the last computed scale
    float _currentScale = 0.0f;       // the base scale in use

    void Initialize() { _currentScale = _scale; }

    // `orthographicSize` is the map camera's zoom, when there is a map camera; without one the last
    // known zoom stays.
    void LateUpdate(std::optional<float> orthographicSize) {
        if (orthographicSize) _orthographicSize = *orthographicSize;
        _size = _currentScale * (_orthographicSize / kReferenceOrthographicSize);
        if (Platform::Node* target = node.Get())
            target->SetLocalScale(glm::vec3(_size >= _maxScale ? _maxScale : _size));
    }
};

}  // namespace Game::Map
