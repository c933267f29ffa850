#pragma once

#include <compare>

namespace Platform {

// Where a drawable sits in the drawing order: lower layers first, then lower orders within a layer.
// Drawables that tie are drawn in scene-tree order (parents before children, siblings in order).
struct SortingOrder {
    int layer = 0;
    int order = 0;

    friend constexpr auto operator<=>(const SortingOrder&, const SortingOrder&) = default;
};

}  // namespace Platform
