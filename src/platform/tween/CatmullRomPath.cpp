#include "platform/tween/CatmullRomPath.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Platform {

void CatmullRomPath::Build(std::span<const glm::vec3> points, bool closed, int samplesPerSegment) {
    points_.assign(points.begin(), points.end());
    closed_ = closed && points_.size() >= 2;
    samples_ = std::max(samplesPerSegment, 1);
    segments_.clear();
    arc_.clear();
    slope_.clear();
    length_ = 0.0f;
    const size_t n = points_.size();
    if (n < 2) return;

    auto control = [&](long i) -> glm::vec3 {
        const long count = static_cast<long>(n);
        if (closed_) return points_[static_cast<size_t>(((i % count) + count) % count)];
        if (i < 0) return 2.0f * points_[0] - points_[1];
        if (i >= count) return 2.0f * points_[n - 1] - points_[n - 2];
        return points_[static_cast<size_t>(i)];
    };
    const size_t segmentCount = closed_ ? n : n - 1;
    for (size_t s = 0; s < segmentCount; ++s) {
        const long i = static_cast<long>(s);
        const glm::vec3 p0 = control(i - 1), p1 = control(i), p2 = control(i + 1), p3 = control(i + 2);
        segments_.push_back({p1, 0.5f * (p2 - p0), 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3),
                             0.5f * (3.0f * p1 - p0 - 3.0f * p2 + p3)});
    }

    const size_t sampleCount = segmentCount * static_cast<size_t>(samples_);
    arc_.reserve(sampleCount + 1);
    slope_.reserve(sampleCount + 1);
    const float step = 1.0f / static_cast<float>(samples_);
    auto speedAt = [&](size_t segment, float t) {
        const Segment& q = segments_[segment];
        return glm::length(q.b + t * (2.0f * q.c + 3.0f * t * q.d));
    };
    auto slopeOf = [](float speed) { return speed > 1e-6f ? 1.0f / speed : 0.0f; };
    arc_.push_back(0.0f);
    slope_.push_back(slopeOf(speedAt(0, 0.0f)));
    // Three-point Gauss-Legendre over each sample's stretch: exact for the smooth speed of a
    // cubic to far better than the chords' few percent.
    constexpr float kNode = 0.7745966692f;  // sqrt(3/5)
    constexpr float kEdgeWeight = 5.0f / 9.0f, kMiddleWeight = 8.0f / 9.0f;
    for (size_t segment = 0; segment < segmentCount; ++segment) {
        for (int k = 0; k < samples_; ++k) {
            const float t0 = static_cast<float>(k) * step;
            const float middle = t0 + 0.5f * step;
            const float half = 0.5f * step;
            const float stretch = half * (kEdgeWeight * speedAt(segment, middle - kNode * half) +
                                          kMiddleWeight * speedAt(segment, middle) +
                                          kEdgeWeight * speedAt(segment, middle + kNode * half));
            length_ += stretch;
            arc_.push_back(length_);
            slope_.push_back(slopeOf(speedAt(segment, static_cast<float>(k + 1) * step)));
        }
    }
}

float CatmullRomPath::ParameterAt(float fraction) const {
    const float segments = static_cast<float>(segments_.size());
    // A curve of no length (all points alike) is walked by its parameter.
    if (length_ <= 0.0f) return fraction * segments;
    const float distance = fraction * length_;
    // The last sample at or before the distance.
    const auto upper = std::upper_bound(arc_.begin() + 1, arc_.end() - 1, distance);
    const size_t j = static_cast<size_t>(upper - arc_.begin()) - 1;
    const float span = arc_[j + 1] - arc_[j];
    const float step = 1.0f / static_cast<float>(samples_);
    float within = 0.0f;  // parameter past sample j
    if (span > 0.0f) {
        const float tau = std::clamp((distance - arc_[j]) / span, 0.0f, 1.0f);
        // Hermite cubic from (0, 0) to (span, step) with the curve's own slopes at both ends,
        // capped so that it cannot turn back (Fritsch-Carlson).
        const float m0 = slope_[j] > 0.0f ? std::min(slope_[j] * span, 3.0f * step) : step;
        const float m1 = slope_[j + 1] > 0.0f ? std::min(slope_[j + 1] * span, 3.0f * step) : step;
        const float tau2 = tau * tau, tau3 = tau2 * tau;
        within = (tau3 - 2.0f * tau2 + tau) * m0 + (3.0f * tau2 - 2.0f * tau3) * step + (tau3 - tau2) * m1;
        within = std::clamp(within, 0.0f, step);
    }
    return std::min(static_cast<float>(j) * step + within, segments);
}

void CatmullRomPath::EvaluateAt(float parameter, glm::vec3& point, glm::vec3* tangent) const {
    const size_t last = segments_.size() - 1;
    size_t index = parameter <= 0.0f ? 0 : static_cast<size_t>(parameter);
    if (index > last) index = last;
    const float t = std::clamp(parameter - static_cast<float>(index), 0.0f, 1.0f);
    const Segment& s = segments_[index];
    if (t >= 1.0f) {
        // The segment's end is the next given point; return it as given, not as computed.
        point = index + 1 < points_.size() ? points_[index + 1] : points_[0];
    } else {
        point = s.a + t * (s.b + t * (s.c + t * s.d));
    }
    if (tangent) *tangent = s.b + t * (2.0f * s.c + 3.0f * t * s.d);
}

void CatmullRomPath::Sample(float fraction, glm::vec3& point, glm::vec3& tangent) const {
    if (segments_.empty()) {
        point = points_.empty() ? glm::vec3(0.0f) : points_[0];
        tangent = glm::vec3(0.0f);
        return;
    }
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    EvaluateAt(fraction >= 1.0f ? static_cast<float>(segments_.size()) : ParameterAt(fraction), point, &tangent);
}

glm::vec3 CatmullRomPath::PointAt(float fraction) const {
    glm::vec3 point, tangent;
    Sample(fraction, point, tangent);
    return point;
}

glm::vec3 CatmullRomPath::Evaluate(float parameter) const {
    if (segments_.empty()) return points_.empty() ? glm::vec3(0.0f) : points_[0];
    glm::vec3 point;
    EvaluateAt(parameter, point, nullptr);
    return point;
}

}  // namespace Platform
