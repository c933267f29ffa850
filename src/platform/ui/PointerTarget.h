#pragma once

#include <glm/vec2.hpp>

namespace Platform {

// One pointer's event as the UI delivers it.
struct PointerEvent {
    int pointerId = 0;         // the finger id, or `EventSystem::kMousePointerId`
    glm::vec2 position{0.0f};  // screen pixels, origin bottom left
};

// What a component implements to be pressed and tapped. The event system sends a press to the
// nearest active, enabled target at or above the topmost graphic under the pointer, if the groups
// above it are interactable; a click follows when the pointer is released over the same target.
// Selection: pressing a target selects it (and deselects the previous one); pressing empty
// space deselects.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual void OnPointerDown(const PointerEvent& event) { (void)event; }
    virtual void OnPointerUp(const PointerEvent& event) { (void)event; }
    virtual void OnPointerClick(const PointerEvent& event) { (void)event; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace Platform
