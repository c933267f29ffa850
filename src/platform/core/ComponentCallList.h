#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Platform {

class Component;

// The components one of the engine's walks calls (Start, Update or LateUpdate), in creation order,
// holding only those the walk will call: the many that sleep (inactive node, disabled) or never
// override the call are not listed, so a frame costs them nothing. Components join and leave at
// any time, also from a callback during the walk: one that joins after the walk's place is called
// in this walk, one that joins before it from the next; one that leaves leaves a gap that the walk
// steps over and `CloseGaps` removes, so nothing moves under the walk.
class ComponentCallList {
public:
    // `order` is the component's place in creation order, for its whole life.
    void Join(Component& component, uint64_t order);
    void Leave(uint64_t order);
    size_t Count() const { return listed_; }

    // Visits the listed components in order, those created before `end` only.
    template <class Visit>
    void Walk(Visit&& visit, uint64_t end = std::numeric_limits<uint64_t>::max()) {
        walking_ = true;
        for (cursor_ = 0; cursor_ < entries_.size() && entries_[cursor_].order < end; ++cursor_)
            if (Component* component = entries_[cursor_].component) visit(*component);
        walking_ = false;
    }
    // During a walk: the component being visited, or null once it has left (or gone) in its callback.
    Component* Visited() const { return entries_[cursor_].component; }
    void LeaveVisited();

    // Between walks: forgets the gaps left by the components that left.
    void CloseGaps();

private:
    struct Entry {
        uint64_t order;
        Component* component;  // null: a gap
    };
    std::vector<Entry>::iterator Place(uint64_t order);

    std::vector<Entry> entries_;
    size_t listed_ = 0;
    size_t gaps_ = 0;
    size_t cursor_ = 0;
    bool walking_ = false;
};

}  // namespace Platform
