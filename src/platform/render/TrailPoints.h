#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

namespace Platform {

// One recorded place of a trail's node.
struct TrailPoint {
    glm::vec2 position{0.0f};
    double time = 0.0;  // game time when the node was there
};

// A trail's points, oldest first, in a ring that only ever grows: once it holds as many points as
// its trail keeps, recording and dropping points allocate nothing, frame after frame.
class TrailPoints {
public:
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const TrailPoint& operator[](size_t index) const { return ring_[(head_ + index) % ring_.size()]; }
    const TrailPoint& front() const { return (*this)[0]; }
    const TrailPoint& back() const { return (*this)[count_ - 1]; }

    void push_back(const TrailPoint& point);
    void pop_front();
    // Forgets the points and keeps the storage.
    void clear() {
        head_ = 0;
        count_ = 0;
    }

private:
    std::vector<TrailPoint> ring_;
    size_t head_ = 0;
    size_t count_ = 0;
};

}  // namespace Platform
