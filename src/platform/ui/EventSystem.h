#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/Touch.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiDrawList.h"

namespace Platform {

class Canvas;
class Graphic;
class Node;

// What lies under a screen point: the topmost hittable graphic, and the target that would take a
// press there (null when none, or when a group above it is not interactable).
struct UiHit {
    Graphic* graphic = nullptr;
    Component* target = nullptr;
};

// Routes the frame's pointers to the UI. Each Update it reads the touches (or, when there are none,
// the mouse as one pointer): a touch that begins presses the target under it, and one that ends
// over the same target taps it. The topmost graphic under a pointer takes it, so a
// non-interactable button still keeps the tap from what lies beneath. One per scene is enough;
// several would each deliver the taps.
class EventSystem : public Component {
public:
    static constexpr int kMousePointerId = -1;

    // Whether the pointer is over a hittable UI graphic now: a finger of this frame's touches, or
    // `kMousePointerId` for the mouse. An id not in this frame's touches is over nothing. A pointer
    // pressed in this frame, where it still is, gets what its press met.
    bool IsPointerOverUi(int pointerId) const;
    // Whether any pointer of this frame is over the UI (the touches, else the mouse).
    bool IsPointerOverUi() const;
    bool IsScreenPointOverUi(glm::vec2 screenPoint) const;
    std::optional<UiHit> Raycast(glm::vec2 screenPoint) const;

    // The selected (focused) element, e.g. a text field being edited.
    Node* Selected() const { return selected_.Get(); }
    // Deselects the present element and selects the node's (null selects nothing).
    void SetSelected(Node* node);

    // --- for scripts and tests
    // The first drawn UI node with this name (or, with a slash, whose path ends so), in tree order.
    Node* FindElement(std::string_view nameOrPath) const;
    // The centre of a UI node's rectangle on the screen, in pixels.
    static std::optional<glm::vec2> ScreenCentre(const Node& node);
    // Presses and releases at once at a screen point, as a tap of one frame would; true when a target got the tap.
    bool Tap(glm::vec2 screenPoint, int pointerId = 0);
    // The two frames of touches of a tap (down, then up), for a back end's touch queue.
    static std::array<std::vector<Touch>, 2> TapTouches(glm::vec2 screenPoint, int fingerId = 0);

protected:
    void Update() override;
    void OnDisable() override { presses_.clear(); }

private:
    struct Press {
        int pointerId;
        Ref<Component> target;
    };
    // What a press of this frame met: the game asks of every new touch whether it fell on the UI
    // (the map leaves those alone), and each answer would walk the whole UI again.
    struct PressHit {
        int pointerId;
        glm::vec2 position;
        bool overUi;
    };

    void PointerDown(int pointerId, glm::vec2 position);
    // Returns true when the release tapped its target.
    bool PointerUp(int pointerId, glm::vec2 position, bool canTap);
    std::optional<glm::vec2> PointerPosition(int pointerId) const;

    const PressHit* PressHitOf(int pointerId, glm::vec2 position) const;

    std::vector<Press> presses_;
    std::vector<PressHit> pressHits_;
    int64_t pressHitsFrame_ = -1;
    Ref<Node> selected_;
    mutable UiDrawList list_;                // the storage of every raycast
    mutable std::vector<Canvas*> canvases_;  // scratch space of FindElement
};

}  // namespace Platform
