#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <limits>

#include "platform/render/Drawable.h"
#include "platform/render/TrailPoints.h"

namespace Platform {

// A line left behind a moving node: the node's world positions of the last `time` seconds of game
// time, drawn from the node (at `color`, `startWidth`) back to the oldest point (at `endColor`,
// `endWidth`). An endless `time` keeps every point, which draws a route as the node travels it.
// The trail starts afresh whenever its node becomes active.
class Trail : public Drawable {
public:
    static constexpr size_t kMaxPoints = 4096;  // oldest points go first beyond this
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    using Point = TrailPoint;

    float time = 0.5f;
    float startWidth = 0.1f;  // world units
    float endWidth = 0.1f;
    Color endColor = Color::White();
    float minVertexDistance = 0.05f;  // world units the node moves before a new point is kept
    bool emitting = true;

    // Forgets every point; the trail then starts from where the node is.
    void Clear();
    // Oldest first; the node's current position follows the last one while emitting.
    const TrailPoints& Points() const { return points_; }

    void Draw(DrawContext& context) const override;

protected:
    void OnEnable() override { Clear(); }
    void LateUpdate() override;

private:
    void DropExpired(double now);

    TrailPoints points_;
    glm::vec2 head_{0.0f};
    bool hasHead_ = false;
};

}  // namespace Platform
