#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "platform/tween/detail/Prefetch.h"

namespace Platform {

// A uniform Catmull-Rom curve through given points, open or closed, with an arc-length table so
// that a fraction of its length can be turned into a point: moving the fraction evenly moves a
// point at (nearly) constant speed. The table holds `samplesPerSegment` stretches per segment:
// the length up to each (integrated, not chords) and the curve's speed at both of its ends, so
// that within a stretch the parameter follows a cubic matching those speeds, rather than a line.
// An open curve's end tangents come from mirrored points beyond its ends (2·P0 − P1 and likewise).
class alignas(64) CatmullRomPath {
public:
    // Rebuilds the curve; storage is kept between builds, so a rebuilt path of the same size
    // allocates nothing. Fewer than two points give a curve that stays on its point (or at 0).
    void Build(std::span<const glm::vec3> points, bool closed, int samplesPerSegment);
    // Room for a curve through `points` points, closed, so that no later Build up to that size
    // allocates.
    void Reserve(size_t points, int samplesPerSegment);

    float Length() const { return length_; }
    size_t SegmentCount() const { return samples_ ? stretches_.size() / samples_ : 0; }
    std::span<const glm::vec3> Points() const { return points_; }
    bool Closed() const { return closed_; }

    // The point at a fraction of the length (0 the first point, 1 the last one, or the first
    // again when closed) and the direction of travel there (not normalised). Fractions outside
    // [0, 1] are clamped. The ends and the given points are hit exactly. Calls with slowly
    // moving fractions are the quick ones: the search starts where the last one ended.
    void Sample(float fraction, glm::vec3& point, glm::vec3& tangent) const {
        // The common case inline, touching nothing but this object: a fraction inside the
        // stretch that the last call used, of which a copy is kept here.
        const float distance = fraction * length_;
        if (fraction > 0.0f && fraction < 1.0f && distance >= current_.arc && distance < currentEnd_) {
            Evaluate(current_, distance, point, tangent);
            return;
        }
        SampleAnywhere(fraction, point, tangent);
    }
    // For a loop over many paths, a few paths ahead of the one being sampled: Touch fetches the
    // path itself; later Prefetch fetches what Sample(fraction) will read of its table once the
    // fraction has left the stretch in use (the next two stretches), and nothing otherwise.
    void Touch() const {
        Platform::Prefetch(this);
        Platform::Prefetch(reinterpret_cast<const char*>(this) + 64);
    }
    void Prefetch(float fraction) const {
        const float distance = fraction * length_;
        if (distance >= current_.arc && distance < currentEnd_) return;
        if (hint_ + 1 < stretches_.size()) Platform::Prefetch(&stretches_[hint_ + 1]);
        if (hint_ + 2 < stretches_.size()) Platform::Prefetch(&stretches_[hint_ + 2]);
    }
    // Four samples of four paths at once, for a loop over many: where each fraction lies inside
    // the stretch its path used last (the common case of Sample), the same points and tangents'
    // x and y as four Sample calls give, bit for bit, and true; otherwise false, having written
    // nothing.
    static bool SampleFour(const CatmullRomPath* const paths[4], const float fractions[4], glm::vec3 points[4],
                           float tangentX[4], float tangentY[4]);
    glm::vec3 PointAt(float fraction) const;

    // The curve by its parameter: segment i runs over [i, i + 1].
    glm::vec3 Evaluate(float parameter) const;

private:
    // One stretch of the table, `1 / samples` of a segment's parameter long. From `arc` (length
    // from the start) on, the parameter past the stretch's start is u = h1 τ + h2 τ² + h3 τ³ with
    // τ = (distance − arc) · invSpan and h3 = step − h1 − h2; the point is a + b u + c u² + d u³
    // (the segment's cubic re-centred on the stretch's start, so a stretch is one cache line).
    struct alignas(64) Stretch {
        float arc, invSpan, h1, h2;
        glm::vec3 a, b, c, d;
    };

    void Evaluate(const Stretch& s, float distance, glm::vec3& point, glm::vec3& tangent) const {
        const float tau = std::min((distance - s.arc) * s.invSpan, 1.0f);
        const float h3 = step_ - s.h1 - s.h2;
        const float u = std::clamp(tau * (s.h1 + tau * (s.h2 + tau * h3)), 0.0f, step_);
        tangent = s.b + u * (2.0f * s.c + 3.0f * u * s.d);
        point = s.a + u * (s.b + u * (s.c + u * s.d));
    }
    void At(size_t stretch, float u, glm::vec3& point, glm::vec3* tangent) const;
    void Use(size_t stretch) const;
    void SampleAnywhere(float fraction, glm::vec3& point, glm::vec3& tangent) const;

    // Read by the inline Sample: the stretch in use and the head of the table, two cache lines.
    mutable Stretch current_{};
    mutable float currentEnd_ = -1.0f;  // where the stretch in use ends
    mutable uint32_t hint_ = 0;         // its index in the table; changes no result
    float length_ = 0.0f;
    float step_ = 1.0f;
    uint16_t samples_ = 0;
    bool closed_ = false;
    std::vector<Stretch> stretches_;
    std::vector<glm::vec3> points_;
};

}  // namespace Platform
