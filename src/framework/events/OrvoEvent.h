#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "framework/events/Callback.h"

namespace Helpers::OrvoEvents {

// The game's event: persistent callbacks in subscription order plus one-shot callbacks that run on
// the next invocation only. `OrvoEvent<>`, `OrvoEvent<T>` and `OrvoEvent<T1, T2>` are the forms in use.
//
//   event += {this, &Listener::OnCoins};               subscribe (duplicates allowed)
//   event -= {this, &Listener::OnCoins};               unsubscribe: last occurrence, from both lists
//   event.SubscribeOnce += {this, &Listener::OnCoins}; subscribe without duplicates
//   event.InvokeOnce += [&] { ... };                   run on the next invocation only
//   event.SafeInvoke(coins);
//
// An invocation walks the lists as they were when it read them: subscribing or unsubscribing from a
// callback changes only later invocations. The one-shot list is read after the persistent callbacks
// have run. An exception from a callback is not caught: it ends the invocation, and the one-shot
// callbacks stay for the next one. Main thread only; nothing here is locked.
template <class... Args>
class OrvoEvent {
public:
    using CallbackType = Callback<Args...>;

    class SubscribeOnceHandler {
    public:
        explicit SubscribeOnceHandler(OrvoEvent& owner) : _event(owner) {}
        SubscribeOnceHandler(const SubscribeOnceHandler&) = delete;
        SubscribeOnceHandler& operator=(const SubscribeOnceHandler&) = delete;

        SubscribeOnceHandler& operator+=(const CallbackType& callback) {
            RemoveLast(_event._action, callback);
            Append(_event._action, callback);
            return *this;
        }

    private:
        OrvoEvent& _event;
    };

    class InvokeOnceHandler {
    public:
        explicit InvokeOnceHandler(OrvoEvent& owner) : _event(owner) {}
        InvokeOnceHandler(const InvokeOnceHandler&) = delete;
        InvokeOnceHandler& operator=(const InvokeOnceHandler&) = delete;

        InvokeOnceHandler& operator+=(const CallbackType& callback) {
            RemoveLast(_event._invokeOnce, callback);
            Append(_event._invokeOnce, callback);
            return *this;
        }

    private:
        OrvoEvent& _event;
    };

    OrvoEvent() : SubscribeOnce(*this), InvokeOnce(*this) {}
    // Listeners hold on to the event itself, so it is never copied or moved.
    OrvoEvent(const OrvoEvent&) = delete;
    OrvoEvent& operator=(const OrvoEvent&) = delete;
    ~OrvoEvent() {
        for (Invocation* running = _running; running; running = running->outer) running->eventGone = true;
    }

    OrvoEvent& operator+=(const CallbackType& callback) {
        Append(_action, callback);
        return *this;
    }

    OrvoEvent& operator-=(const CallbackType& callback) {
        RemoveLast(_action, callback);
        RemoveLast(_invokeOnce, callback);
        return *this;
    }

    void SafeInvoke(Args... args) {
        Invocation invocation{_running};
        _running = &invocation;
        struct Restore {
            OrvoEvent* event;
            Invocation& invocation;
            ~Restore() {
                if (!invocation.eventGone) event->_running = invocation.outer;
            }
        } restore{this, invocation};

        if (const Snapshot persistent = _action) {
            for (const auto& callback : *persistent) callback.Call(args...);
        }
        // A callback may have torn down the event's owner; what it held is gone with it.
        if (invocation.eventGone) return;
        if (const Snapshot oneShot = _invokeOnce) {
            for (const auto& callback : *oneShot) {
                callback.Call(args...);
                if (invocation.eventGone) return;
            }
        }
        _invokeOnce = nullptr;
    }

    void Clear() {
        _action = nullptr;
        _invokeOnce = nullptr;
    }

    size_t ListenerCount() const { return _action ? _action->size() : 0; }
    size_t OneShotCount() const { return _invokeOnce ? _invokeOnce->size() : 0; }

private:
    // An invocation keeps the list it read as a snapshot; a change while any snapshot of it is held
    // makes a new list, and a list nobody walks is changed in place (so that subscribing thousands
    // of listeners, one airplane each, does not copy the list every time). Empty lists are null.
    using List = std::shared_ptr<std::vector<CallbackType>>;
    using Snapshot = std::shared_ptr<const std::vector<CallbackType>>;

    // The list itself when no invocation holds it, else a copy of it put in its place.
    static std::vector<CallbackType>& Writable(List& list) {
        if (!list)
            list = std::make_shared<std::vector<CallbackType>>();
        else if (list.use_count() > 1)
            list = std::make_shared<std::vector<CallbackType>>(*list);
        return *list;
    }

    // The invocations running on this event, innermost first, so that the destructor can tell them.
    struct Invocation {
        Invocation* outer;
        bool eventGone = false;
    };

    static void Append(List& list, const CallbackType& callback) {
        if (!callback) return;
        Writable(list).push_back(callback);
    }

    static void RemoveLast(List& list, const CallbackType& callback) {
        if (!list) return;
        const auto found = std::find(list->rbegin(), list->rend(), callback);
        if (found == list->rend()) return;
        if (list->size() == 1) {
            list = nullptr;
            return;
        }
        const auto index = std::distance(found, list->rend()) - 1;
        std::vector<CallbackType>& changed = Writable(list);
        changed.erase(changed.begin() + index);
    }

    List _action;
    List _invokeOnce;
    Invocation* _running = nullptr;

public:
    SubscribeOnceHandler SubscribeOnce;
    InvokeOnceHandler InvokeOnce;
};

}  // namespace Helpers::OrvoEvents
