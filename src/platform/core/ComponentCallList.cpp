#include "platform/core/ComponentCallList.h"

#include <algorithm>

namespace Platform {

std::vector<ComponentCallList::Entry>::iterator ComponentCallList::Place(uint64_t order) {
    // Most joins are new components, which go last.
    if (entries_.empty() || entries_.back().order < order) return entries_.end();
    return std::lower_bound(entries_.begin(), entries_.end(), order,
                            [](const Entry& entry, uint64_t wanted) { return entry.order < wanted; });
}

void ComponentCallList::Join(Component& component, uint64_t order) {
    const auto place = Place(order);
    if (place != entries_.end() && place->order == order) {
        // Back in its own gap (it left earlier in the frame), or listed already.
        if (!place->component) {
            place->component = &component;
            ++listed_;
            --gaps_;
        }
        return;
    }
    const auto index = static_cast<size_t>(place - entries_.begin());
    entries_.insert(place, {order, &component});
    ++listed_;
    // The one being visited moved up by one; so does the walk.
    if (walking_ && index <= cursor_) ++cursor_;
}

void ComponentCallList::Leave(uint64_t order) {
    const auto place = Place(order);
    if (place == entries_.end() || place->order != order || !place->component) return;
    place->component = nullptr;
    --listed_;
    ++gaps_;
}

void ComponentCallList::LeaveVisited() {
    Entry& entry = entries_[cursor_];
    if (!entry.component) return;
    entry.component = nullptr;
    --listed_;
    ++gaps_;
}

void ComponentCallList::CloseGaps() {
    if (gaps_ == 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.component; });
    gaps_ = 0;
}

}  // namespace Platform
