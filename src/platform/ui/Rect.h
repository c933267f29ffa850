#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <iterator>

namespace Platform {

// An axis-aligned rectangle; edges count as inside.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    // The rectangle spanned by two corners given in any order.
    static Rect FromCorners(glm::vec2 a, glm::vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

    // The smallest rectangle that holds every point; a zero rectangle at the origin when none.
    template <class Points>
    static Rect Around(const Points& points) {
        auto it = std::begin(points);
        if (it == std::end(points)) return {};
        Rect around{*it, *it};
        for (; it != std::end(points); ++it) around = around.Encapsulate(*it);
        return around;
    }
    Rect Encapsulate(glm::vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Rect Encapsulate(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Platform
