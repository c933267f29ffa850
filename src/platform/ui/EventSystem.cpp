/*
 * Turns the frame's touches or mouse into presses, releases and clicks on UI targets, and answers
 * what lies under a point. Update feeds PointerDown and PointerUp; a press is kept by pointer id
 * with a handle to its target, and the release looks it up there. Both use Raycast, which takes
 * the topmost graphic and climbs from it to a target. What a press met is also kept for its frame,
 * so later queries about that pointer agree with the press even if handlers have changed the UI
 * since.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiLayout.h"

namespace Platform {

namespace {

// PointerTarget does not derive from Component, so the tree's Cast makes the step between them;
// null gives null.
PointerTarget* AsTarget(Component* component) {
    return component ? component->GetNode().Tree().Cast<PointerTarget>(*component) : nullptr;
}

// The nearest live target on the node or above it.
Component* TargetAtOrAbove(Node& node) {
    for (Node* at = &node; at; at = at->Parent())
        for (size_t i = 0; i < at->ComponentCount(); ++i) {
            Component& component = at->ComponentAt(i);
            if (AsTarget(&component) && component.IsActiveAndEnabled() && !component.IsDestroyed()) return &component;
        }
    return nullptr;
}

// Does not ask whether the target is enabled, so one that has been switched off can still be told
// of its deselection.
PointerTarget* TargetOn(Node* node) {
    if (!node) return nullptr;
    for (size_t i = 0; i < node->ComponentCount(); ++i)
        if (auto* target = AsTarget(&node->ComponentAt(i))) return target;
    return nullptr;
}

}  // namespace

std::optional<UiHit> EventSystem::Raycast(glm::vec2 screenPoint) const {
    const std::optional<UiDrawItem> item = list_.TopmostAt(GetEngine(), screenPoint);
    if (!item) return std::nullopt;
    UiHit hit{item->graphic, TargetAtOrAbove(item->graphic->GetNode())};
    // The graphic stays in the hit, so the point still counts as over the UI, and no target
    // further up takes the press instead.
    if (hit.target && !CanvasGroup::EffectiveInteractable(hit.target->GetNode())) hit.target = nullptr;
    return hit;
}

bool EventSystem::IsScreenPointOverUi(glm::vec2 screenPoint) const { return Raycast(screenPoint).has_value(); }

std::optional<glm::vec2> EventSystem::PointerPosition(int pointerId) const {
    const Input& input = GetEngine().input();
    if (pointerId == kMousePointerId)
        return input.MousePresent() ? std::optional<glm::vec2>(input.MousePosition()) : std::nullopt;
    for (const Touch& touch : input.Touches())
        if (touch.fingerId == pointerId) return touch.position;
    return std::nullopt;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const auto position = PointerPosition(pointerId);
    if (!position) return false;
    // A panel that closes in its own press handler would no longer be found by a new raycast, and
    // the press that closed it would seem to have missed the UI.
    if (const PressHit* pressed = PressHitOf(pointerId, *position)) return pressed->overUi;
    return IsScreenPointOverUi(*position);
}

const EventSystem::PressHit* EventSystem::PressHitOf(int pointerId, glm::vec2 position) const {
    if (pressHitsFrame_ != GetEngine().time().frameCount) return nullptr;
    // The position must match exactly; a pointer that has moved since its press gets a new
    // raycast.
    for (const PressHit& hit : pressHits_)
        if (hit.pointerId == pointerId && hit.position == position) return &hit;
    return nullptr;
}

bool EventSystem::IsPointerOverUi() const {
    const Input& input = GetEngine().input();
    if (input.TouchCount() == 0) return IsPointerOverUi(kMousePointerId);
    return std::any_of(input.Touches().begin(), input.Touches().end(),
                       [&](const Touch& touch) { return IsScreenPointOverUi(touch.position); });
}

void EventSystem::SetSelected(Node* node) {
    if (node == selected_.Get()) return;
    Node* previous = selected_.Get();
    // Set before the callbacks, so that they see the new selection and may change it themselves.
    selected_ = node ? node->Handle() : Ref<Node>{};
    if (PointerTarget* target = TargetOn(previous)) target->OnDeselect();
    // The deselection may have moved the selection on; only select what is still wanted.
    if (node && selected_.Get() == node)
        if (PointerTarget* target = TargetOn(node)) target->OnSelect();
}

void EventSystem::Update() {
    const Input& input = GetEngine().input();
    if (input.TouchCount() > 0) {
        // Taps are answered in the order the fingers are listed; a finger missing from the frame lost its press.
        std::erase_if(presses_, [&](const Press& press) {
            // A mouse press is dropped as well once there are touches, so its later release clicks
            // nothing.
            return !PointerPosition(press.pointerId) || press.pointerId == kMousePointerId;
        });
        // A copy, so the loop does not depend on the input's own list while handlers run.
        const std::vector<Touch> touches = input.Touches();
        for (const Touch& touch : touches) {
            switch (touch.phase) {
                case TouchPhase::Began: PointerDown(touch.fingerId, touch.position); break;
                case TouchPhase::Ended: PointerUp(touch.fingerId, touch.position, true); break;
                case TouchPhase::Canceled: PointerUp(touch.fingerId, touch.position, false); break;
                default: break;
            }
        }
        return;
    }
    // Without touches no finger can still hold a press.
    std::erase_if(presses_, [](const Press& press) { return press.pointerId != kMousePointerId; });
    if (!input.MousePresent()) return;
    // Down goes before up, so a press and release within one frame still click.
    if (input.MouseButtonDown()) PointerDown(kMousePointerId, input.MousePosition());
    if (input.MouseButtonUp()) PointerUp(kMousePointerId, input.MousePosition(), true);
}

void EventSystem::PointerDown(int pointerId, glm::vec2 position) {
    // A repeated down replaces the pointer's old press; the old target gets no OnPointerUp.
    std::erase_if(presses_, [&](const Press& press) { return press.pointerId == pointerId; });
    const auto hit = Raycast(position);
    // The first press of a new frame clears the hits of the earlier one; further presses in the
    // frame add to them.
    if (const int64_t frame = GetEngine().time().frameCount; frame != pressHitsFrame_) {
        pressHits_.clear();
        pressHitsFrame_ = frame;
    }
    std::erase_if(pressHits_, [&](const PressHit& press) { return press.pointerId == pointerId; });
    // Recorded before any callback runs, as selection and press handlers may change what lies
    // under the point.
    pressHits_.push_back({pointerId, position, hit.has_value()});
    Component* target = hit ? hit->target : nullptr;
    SetSelected(target ? &target->GetNode() : nullptr);
    // The selection callbacks may have disabled the target, so it is asked again.
    if (!target || !target->IsActiveAndEnabled()) return;
    // Stored before the handler runs: if that handler disables this system, OnDisable clears this
    // press too.
    presses_.push_back({pointerId, target->Handle()});
    AsTarget(target)->OnPointerDown({pointerId, position});
}

bool EventSystem::PointerUp(int pointerId, glm::vec2 position, bool canTap) {
    const auto press =
        std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointerId == pointerId; });
    if (press == presses_.end()) return false;
    // The handle is copied and the press erased before any handler runs, since a handler may
    // change `presses_` and invalidate the iterator.
    const Ref<Component> pressed = press->target;
    presses_.erase(press);
    Component* target = pressed.Get();
    if (!target || !target->IsActiveAndEnabled()) return false;
    AsTarget(target)->OnPointerUp({pointerId, position});
    // OnPointerUp may have destroyed or disabled the target, so the handle is asked again. A
    // cancelled touch ends here, with a release but no click.
    if (!canTap || !pressed.Get() || !target->IsActiveAndEnabled()) return false;
    const auto hit = Raycast(position);
    // Targets are compared, not graphics: pressing a button's label and releasing on its icon
    // still clicks.
    if (!hit || hit->target != target) return false;
    AsTarget(target)->OnPointerClick({pointerId, position});
    return true;
}

Node* EventSystem::FindElement(std::string_view nameOrPath) const {
    const bool byPath = nameOrPath.find('/') != std::string_view::npos;
    const auto matches = [&](const Node& node) {
        if (!byPath) return node.Name() == nameOrPath;
        const std::string path = node.Path();
        // A partial path must begin just after a slash: "Panel/Ok" matches "Hud/Panel/Ok" but not
        // "Hud/BigPanel/Ok".
        return path == nameOrPath || (path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
                                      path[path.size() - nameOrPath.size() - 1] == '/');
    };
    Node* found = nullptr;
    const auto walk = [&](auto& self, Node& node) -> void {
        if (found || node.IsDestroyed() || !node.ActiveInHierarchy()) return;
        // The cheaper name test goes first; IsDrawn then rejects nodes under a disabled canvas,
        // which the walk itself does not skip.
        if (matches(node) && Canvas::IsDrawn(node)) {
            found = &node;
            return;
        }
        for (size_t i = 0; i < node.ChildCount(); ++i) self(self, node.Child(i));
    };
    // Only what a canvas draws is an element: the walk goes through the trees of the outermost
    // canvases, in scene order (the order of a walk of the whole tree), and never through the map
    // with its thousands of airplanes.
    GetEngine().canvases().CollectInSceneOrder(canvases_);
    for (const Canvas* canvas : canvases_) {
        // Nested canvases are reached from their root, and of several canvases on one node only
        // the one GetComponent returns passes, so no tree is walked twice.
        if (!canvas->IsRoot() || canvas->GetNode().GetComponent<Canvas>() != canvas) continue;
        walk(walk, canvas->GetNode());
        if (found) break;
    }
    return found;
}

std::optional<glm::vec2> EventSystem::ScreenCentre(const Node& node) {
    const auto rect = UiLayout::ScreenRectOf(node);
    if (!rect) return std::nullopt;
    return rect->Center();
}

// Calls the handlers before returning, without going through the input, and replaces any press
// this pointer id already holds.
bool EventSystem::Tap(glm::vec2 screenPoint, int pointerId) {
    PointerDown(pointerId, screenPoint);
    return PointerUp(pointerId, screenPoint, true);
}

std::array<std::vector<Touch>, 2> EventSystem::TapTouches(glm::vec2 screenPoint, int fingerId) {
    Touch down;
    down.fingerId = fingerId;
    down.position = screenPoint;
    // Both touches share finger and position, so the release finds the press and lands on the same
    // point.
    down.phase = TouchPhase::Began;
    Touch up = down;
    up.phase = TouchPhase::Ended;
    return {std::vector<Touch>{down}, std::vector<Touch>{up}};
}

}  // namespace Platform
