#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/events/OrvoEvent.h"
#include "framework/input/GestureHandler.h"
#include "framework/input/ITouchProvider.h"
#include "platform/core/Ref.h"

namespace Platform {
class Engine;
}

namespace Helpers::TouchSystem {

class TouchHandlerUpdate;

// The game's one touch dispatcher. Every frame it takes the platform's touches, orders them by phase
// (began, moved, stationary, ended, canceled; the platform's order within a phase) and, touch by
// touch, raises the event of its phase and then calls the registered gestures in registration order.
// Consumers decide for themselves whether a touch over an on-screen control concerns them.
class TouchHandler : public ITouchProvider {
public:
    // Made for `engine`, dispatching from the next frame on until it is destroyed.
    explicit TouchHandler(Platform::Engine& engine);
    ~TouchHandler() override;
    TouchHandler(const TouchHandler&) = delete;
    TouchHandler& operator=(const TouchHandler&) = delete;

    // The one handler of `engine`, made on first use; it lives as long as the engine.
    static TouchHandler& Instance(Platform::Engine& engine);
    // A weak handle to this handler: empty once it is destroyed.
    Platform::Ref<TouchHandler> Handle() { return {this, _life}; }

    int TouchCount() const override { return static_cast<int>(_touches.size()); }
    const std::vector<Touch>& Touches() const override { return _touches; }
    [[nodiscard]] bool TryGetTouch(int index, Touch& touch) const override;
    // True and the position of the touch at `index` when there is one; false and (0, 0) otherwise.
    [[nodiscard]] bool TryGetTouchPosition(int index, glm::vec2& position) const;

    // The gesture of class T, made and bound to this handler when there is none yet.
    template <class T>
    T& Register() {
        static_assert(std::is_base_of_v<GestureHandler, T>);
        RefuseWhileDispatching();
        if (auto found = _gestureDict.find(typeid(T)); found != _gestureDict.end())
            return static_cast<T&>(*found->second);
        auto gesture = std::make_unique<T>(ScreenDpi);
        T& made = *gesture;
        made.SetProvider(this);
        _gestureDict.emplace(typeid(T), &made);
        _gestureList.push_back(std::move(gesture));
        return made;
    }
    template <class T>
    T* GetGesture() const {
        const auto found = _gestureDict.find(typeid(T));
        return found == _gestureDict.end() ? nullptr : static_cast<T*>(found->second);
    }
    template <class T>
    void Unregister() {
        RefuseWhileDispatching();
        if (_gestureDict.erase(typeid(T)) == 0) return;
        for (auto it = _gestureList.begin(); it != _gestureList.end(); ++it) {
            const auto& gesture = **it;
            if (typeid(gesture) == typeid(T)) {
                _gestureList.erase(it);
                return;
            }
        }
    }

    // The screen as it was when the handler was made.
    float ScreenDpi;
    glm::ivec2 ScreenSize;

    OrvoEvents::OrvoEvent<Touch> OnTouchBeginEvent;
    OrvoEvents::OrvoEvent<Touch> OnTouchMovedEvent;
    OrvoEvents::OrvoEvent<Touch> OnTouchStationaryEvent;
    OrvoEvents::OrvoEvent<Touch> OnTouchEndedEvent;
    OrvoEvents::OrvoEvent<Touch> OnTouchCanceled;

protected:
    // Reads this frame's touches into `_touches`, ordered by phase.
    virtual void SetTouches();

    Platform::Engine& _engine;
    std::vector<Touch> _touches;

private:
    friend class TouchHandlerUpdate;

    // The per-frame step.
    void Dispatch();
    void RefuseWhileDispatching() const;

    Platform::Ref<TouchHandlerUpdate> _update;
    std::unordered_map<std::type_index, GestureHandler*> _gestureDict;
    std::vector<std::unique_ptr<GestureHandler>> _gestureList;
    bool _dispatching = false;

    static Platform::Ref<TouchHandler> _instance;
    std::shared_ptr<Platform::Lifeline> _life = std::make_shared<Platform::Lifeline>();
};

}  // namespace Helpers::TouchSystem
