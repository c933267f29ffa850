#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace Platform {

// A uniform Catmull-Rom curve through given points, open or closed, with an arc-length table so
// that a fraction of its length can be turned into a point: moving the fraction evenly moves a
// point at (nearly) constant speed. The table holds `samplesPerSegment` samples per segment: the
// length up to each sample (integrated, not chords) and the curve's speed there, so that between
// two samples the parameter follows a cubic that matches the speed at both, rather than a line.
// An open curve's end tangents come from mirrored points beyond its ends (2·P0 − P1 and likewise).
class CatmullRomPath {
public:
    // Rebuilds the curve; storage is kept between builds, so a rebuilt path of the same size
    // allocates nothing. Fewer than two points give a curve that stays on its point (or at 0).
    void Build(std::span<const glm::vec3> points, bool closed, int samplesPerSegment);

    float Length() const { return length_; }
    size_t SegmentCount() const { return segments_.size(); }
    const std::vector<glm::vec3>& Points() const { return points_; }
    bool Closed() const { return closed_; }

    // The point at a fraction of the length (0 the first point, 1 the last one, or the first
    // again when closed) and the direction of travel there (not normalised). Fractions outside
    // [0, 1] are clamped. The ends and the given points are hit exactly.
    void Sample(float fraction, glm::vec3& point, glm::vec3& tangent) const;
    glm::vec3 PointAt(float fraction) const;

    // The curve by its parameter: segment i runs over [i, i + 1].
    glm::vec3 Evaluate(float parameter) const;

private:
    // q(t) = a + b t + c t² + d t³ over one segment.
    struct Segment {
        glm::vec3 a, b, c, d;
    };

    float ParameterAt(float fraction) const;
    void EvaluateAt(float parameter, glm::vec3& point, glm::vec3* tangent) const;

    std::vector<glm::vec3> points_;
    std::vector<Segment> segments_;
    std::vector<float> arc_;    // length from the start at each sample; arc_[0] = 0
    std::vector<float> slope_;  // parameter per unit of length at each sample (0 where unknown)
    int samples_ = 5;
    bool closed_ = false;
    float length_ = 0.0f;
};

}  // namespace Platform
