#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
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
            // Places left by unsubscribed listeners hold unset callbacks, which call nothing.
            for (const auto& callback : persistent->calls) callback.Call(args...);
        }
        // A callback may have torn down the event's owner; what it held is gone with it.
        if (invocation.eventGone) return;
        if (const Snapshot oneShot = _invokeOnce) {
            for (const auto& callback : oneShot->calls) {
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

    size_t ListenerCount() const { return _action ? _action->live : 0; }
    size_t OneShotCount() const { return _invokeOnce ? _invokeOnce->live : 0; }

private:
    // Callbacks in the order they were added. A short list is a plain vector searched from the
    // back. A long one (thousands of airplanes listen to one event) also knows where each callback
    // stands, by its hash, and a removal leaves an unset callback in its place until those
    // outnumber the rest: adding and removing cost the same however many listen.
    struct Listeners {
        static constexpr size_t kPlacesFrom = 32;
        static constexpr size_t npos = SIZE_MAX;

        std::vector<CallbackType> calls;
        size_t live = 0;
        bool placed = false;  // `places` is kept
        std::unordered_multimap<size_t, size_t> places;

        size_t FindLast(const CallbackType& callback) const {
            if (!placed) {
                for (size_t i = calls.size(); i-- > 0;)
                    if (calls[i] == callback) return i;
                return npos;
            }
            size_t last = npos;
            const auto [from, to] = places.equal_range(callback.Hash());
            for (auto it = from; it != to; ++it)
                if ((last == npos || it->second > last) && calls[it->second] == callback) last = it->second;
            return last;
        }
        void Add(const CallbackType& callback) {
            calls.push_back(callback);
            ++live;
            if (placed) {
                places.emplace(callback.Hash(), calls.size() - 1);
            } else if (calls.size() >= kPlacesFrom) {
                Place();
            }
        }
        void RemoveAt(size_t index) {
            --live;
            if (!placed) {
                calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(index));
                return;
            }
            const auto [from, to] = places.equal_range(calls[index].Hash());
            for (auto it = from; it != to; ++it) {
                if (it->second == index) {
                    places.erase(it);
                    break;
                }
            }
            calls[index] = nullptr;
            if (calls.size() > 2 * live) {
                std::erase_if(calls, [](const CallbackType& call) { return !call; });
                Place();
            }
        }
        void Place() {
            placed = true;
            places.clear();
            places.reserve(calls.size());
            for (size_t i = 0; i < calls.size(); ++i)
                if (calls[i]) places.emplace(calls[i].Hash(), i);
        }
    };

    // An invocation keeps the list it read as a snapshot; a change while any snapshot of it is held
    // makes a new list, and a list nobody walks is changed in place (so that subscribing thousands
    // of listeners, one airplane each, does not copy the list every time). Empty lists are null.
    using List = std::shared_ptr<Listeners>;
    using Snapshot = std::shared_ptr<const Listeners>;

    // The list itself when no invocation holds it, else a copy of it put in its place.
    static Listeners& Writable(List& list) {
        if (!list)
            list = std::make_shared<Listeners>();
        else if (list.use_count() > 1)
            list = std::make_shared<Listeners>(*list);
        return *list;
    }

    // The invocations running on this event, innermost first, so that the destructor can tell them.
    struct Invocation {
        Invocation* outer;
        bool eventGone = false;
    };

    static void Append(List& list, const CallbackType& callback) {
        if (!callback) return;
        Writable(list).Add(callback);
    }

    static void RemoveLast(List& list, const CallbackType& callback) {
        if (!list || !callback) return;
        const size_t index = list->FindLast(callback);
        if (index == Listeners::npos) return;
        if (list->live == 1) {
            list = nullptr;
            return;
        }
        Writable(list).RemoveAt(index);
    }

    List _action;
    List _invokeOnce;
    Invocation* _running = nullptr;

public:
    SubscribeOnceHandler SubscribeOnce;
    InvokeOnceHandler InvokeOnce;
};

}  // namespace Helpers::OrvoEvents
