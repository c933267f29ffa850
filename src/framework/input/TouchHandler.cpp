/*
 * Polls the engine's touches once a frame and fans them out to events and gestures. The
 * constructor creates a node whose component calls Dispatch; the two refer to each other, so the
 * destructor detaches the component before destroying the node. A handler made by Instance is
 * owned by that component, and _instance is only a weak handle to it. Dispatch fills _touches
 * through SetTouches, which a subclass may replace.
 */
#include "framework/input/TouchHandler.h"

#include <algorithm>
#include <string>

#include "framework/input/TouchHandlerUpdate.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Helpers::TouchSystem {

Platform::Ref<TouchHandler> TouchHandler::_instance;

TouchHandler::TouchHandler(Platform::Engine& engine)
    : ScreenDpi(engine.input().Dpi()),
      ScreenSize(static_cast<int>(engine.input().ScreenSize().x), static_cast<int>(engine.input().ScreenSize().y)),
      _engine(engine) {
    auto& update = engine.CreateNode("TouchHandler").AddComponent<TouchHandlerUpdate>(*this);
    _update = update.HandleAs<TouchHandlerUpdate>();
}

TouchHandler::~TouchHandler() {
    // Expires the handles given out by Handle first, so that Instance cannot return an object that
    // is being torn down.
    _life->alive = false;
    if (TouchHandlerUpdate* update = _update.Get()) {
        // Clears the component's raw pointer, so an Update that still comes before the node is
        // gone does nothing.
        update->Release();
        update->GetNode().Destroy();
    }
}

TouchHandler& TouchHandler::Instance(Platform::Engine& engine) {
    // A handler of an engine that is gone went with it; one of another engine is not ours.
    if (TouchHandler* handler = _instance.Get(); handler && &handler->_engine == &engine) return *handler;
    auto handler = std::make_unique<TouchHandler>(engine);
    TouchHandler& made = *handler;
    // The component takes ownership here and `handler` is null afterwards, so the object is
    // reached through `made`.
    made._update->Adopt(std::move(handler));
    _instance = made.Handle();
    return made;
}

// A negative index is a caller's error and throws; one at or past the count is an ordinary miss
// that resets `touch`. With two touches, 1 is found, 2 returns false and -1 throws.
bool TouchHandler::TryGetTouch(int index, Touch& touch) const {
    if (index < 0) throw std::out_of_range("touch index " + std::to_string(index) + " is negative");
    if (index >= TouchCount()) {
        touch = Touch{};
        touch.tapCount = 0;
        return false;
    }
    touch = _touches[static_cast<size_t>(index)];
    return true;
}

bool TouchHandler::TryGetTouchPosition(int index, glm::vec2& position) const {
    Touch touch;
    const bool found = TryGetTouch(index, touch);
    position = found ? touch.position : glm::vec2(0.0f);
    return found;
}

void TouchHandler::SetTouches() {
    _touches = _engine.input().Touches();
    // The sort must be stable: std::sort could reorder touches of equal phase.
    std::stable_sort(_touches.begin(), _touches.end(),
                     [](const Touch& a, const Touch& b) { return a.phase < b.phase; });
}

void TouchHandler::RefuseWhileDispatching() const {
    // The gesture list is being walked; changing it now would pull a gesture out from under the walk.
    if (_dispatching)
        throw std::logic_error("gestures cannot be registered or unregistered while touches are dispatched");
}

void TouchHandler::Dispatch() {
    SetTouches();
    if (_touches.empty()) return;
    _dispatching = true;
    // Clears the flag on every way out, also when a listener or gesture throws; otherwise
    // registration would stay refused until a later dispatch finished.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_dispatching};
    // Walks `_touches` itself, so the list must not be refilled before the loop ends.
    for (const Touch& touch : _touches) {
        switch (touch.phase) {
            case TouchPhase::Began:
                OnTouchBeginEvent.SafeInvoke(touch);
                for (const auto& gesture : _gestureList) gesture->OnTouchBegin(touch);
                break;
            case TouchPhase::Moved:
                OnTouchMovedEvent.SafeInvoke(touch);
                for (const auto& gesture : _gestureList) gesture->OnTouchMoved(touch);
                break;
            case TouchPhase::Stationary:
                OnTouchStationaryEvent.SafeInvoke(touch);
                for (const auto& gesture : _gestureList) gesture->OnTouchStationary(touch);
                break;
            case TouchPhase::Ended:
                OnTouchEndedEvent.SafeInvoke(touch);
                for (const auto& gesture : _gestureList) gesture->OnTouchEnded(touch);
                break;
            case TouchPhase::Canceled:
                OnTouchCanceled.SafeInvoke(touch);
                for (const auto& gesture : _gestureList) gesture->OnTouchCanceled(touch);
                break;
        }
    }
}

}  // namespace Helpers::TouchSystem
