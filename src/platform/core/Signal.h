#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Platform {

// A minimal callback list for the engine's own notifications (focus, low memory, quit).
// The game's event type lives above the platform; this one only needs to connect and emit.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for Disconnect.
    size_t Connect(Callback callback) {
        slots_.push_back({++lastId_, std::move(callback)});
        return lastId_;
    }

    void Disconnect(size_t id) {
        std::erase_if(slots_, [id](const Slot& slot) { return slot.id == id; });
    }

    // Walks a copy, so a callback may connect or disconnect without disturbing this emission.
    void Emit(Args... args) const {
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) slot.callback(args...);
    }

    size_t Count() const { return slots_.size(); }

private:
    struct Slot {
        size_t id;
        Callback callback;
    };
    std::vector<Slot> slots_;
    size_t lastId_ = 0;
};

}  // namespace Platform
