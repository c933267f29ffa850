/*
 * Records where a node has been and strokes a line through those places. Each late update drops
 * expired points, then, while emitting, moves the head to the node and keeps a new point once the
 * head is far enough from the last. Drawing reads that state and blends width and colour by age or
 * place.
 */
#include "platform/render/Trail.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/render/StrokeBuilder.h"

namespace Platform {

void Trail::Clear() {
    points_.clear();
    hasHead_ = false;
}

void Trail::DropExpired(double now) {
    if (!std::isfinite(time)) return;
    const double oldest = now - std::max(0.0f, time);
    while (!points_.empty() && points_.front().time < oldest) points_.pop_front();
}

void Trail::LateUpdate() {
    // Late, so the trail sees where updates and tweens left the node this frame.
    const double now = GetEngine().time().time;
    // Runs even when not emitting, so a stopped trail still shrinks away from its tail.
    DropExpired(now);
    if (!emitting) {
        hasHead_ = false;
        return;
    }
    const glm::vec3 position = GetNode().Position();
    head_ = {position.x, position.y};
    hasHead_ = true;
    if (points_.empty()) {
        points_.push_back({head_, now});
        return;
    }
    const glm::vec2 step = head_ - points_.back().position;
    // Measured from the last kept point, not the last frame, so slow movement adds up: at 0.05,
    // steps of 0.02 keep a point on the third frame.
    if (step.x * step.x + step.y * step.y >= minVertexDistance * minVertexDistance) {
        points_.push_back({head_, now});
        if (points_.size() > kMaxPoints) points_.pop_front();
    }
}

void Trail::Draw(DrawContext& context) const {
    if (points_.empty() || !(time > 0.0f)) return;
    // Wholly off the screen: nothing to stroke.
    Rect around{points_[0].position, points_[0].position};
    for (size_t i = 1; i < points_.size(); ++i) around = around.Encapsulate(points_[i].position);
    if (hasHead_) around = around.Encapsulate(head_);
    if (!around.Overlaps(context.GetView().VisibleWorld(0.05f))) return;
    const double now = GetEngine().time().time;
    const bool endless = !std::isfinite(time);
    std::vector<StrokePoint>& stroke = context.StrokePoints();
    const size_t count = points_.size();
    for (size_t i = 0; i < count; ++i) {
        // 0 at the head, 1 at the tail: by age for a timed trail, by place along it for an endless one.
        float t = endless ? (count > 1 ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f)
                          : static_cast<float>((now - points_[i].time) / time);
        // With a time of 0.5, a point 0.125 seconds old gets 0.25, a quarter of the way to the end
        // width and colour.
        t = std::clamp(t, 0.0f, 1.0f);
        stroke.push_back({points_[i].position, startWidth + (endWidth - startWidth) * t, Lerp(color, endColor, t)});
    }
    // Joins the line to the node between kept points.
    if (hasHead_ && head_ != points_.back().position) stroke.push_back({head_, startWidth, color});
    context.AddStroke(stroke, false);
    context.SubmitWorld();
}

}  // namespace Platform
