#include "platform/render/TrailPoints.h"

namespace Platform {

void TrailPoints::push_back(const TrailPoint& point) {
    if (count_ == ring_.size()) {
        // Full: lay the points out oldest first in twice the room.
        std::vector<TrailPoint> grown;
        grown.reserve(ring_.empty() ? 16 : ring_.size() * 2);
        for (size_t i = 0; i < count_; ++i) grown.push_back((*this)[i]);
        grown.resize(grown.capacity());
        ring_ = std::move(grown);
        head_ = 0;
    }
    ring_[(head_ + count_) % ring_.size()] = point;
    ++count_;
}

void TrailPoints::pop_front() {
    if (count_ == 0) return;
    head_ = (head_ + 1) % ring_.size();
    --count_;
}

}  // namespace Platform
