#include "platform/tween/CatmullRomPath.h"

#include <glm/geometric.hpp>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {

void CatmullRomPath::Reserve(size_t points, int samplesPerSegment) {
    points_.reserve(points);
    stretches_.reserve(points * static_cast<size_t>(std::clamp(samplesPerSegment, 1, 1000)));
}

void CatmullRomPath::Build(std::span<const glm::vec3> points, bool closed, int samplesPerSegment) {
    points_.assign(points.begin(), points.end());
    closed_ = closed && points_.size() >= 2;
    samples_ = static_cast<uint16_t>(std::clamp(samplesPerSegment, 1, 1000));
    step_ = 1.0f / static_cast<float>(samples_);
    stretches_.clear();
    length_ = 0.0f;
    hint_ = 0;
    current_ = Stretch{};
    currentEnd_ = -1.0f;
    const size_t n = points_.size();
    if (n < 2) return;

    auto control = [&](long i) -> glm::vec3 {
        const long count = static_cast<long>(n);
        if (closed_) return points_[static_cast<size_t>(((i % count) + count) % count)];
        if (i < 0) return 2.0f * points_[0] - points_[1];
        if (i >= count) return 2.0f * points_[n - 1] - points_[n - 2];
        return points_[static_cast<size_t>(i)];
    };
    // Three-point Gauss-Legendre over each stretch: for the smooth speed of a cubic, far closer
    // to the true length than the chords' few percent.
    constexpr float kNode = 0.7745966692f;  // sqrt(3/5)
    constexpr float kEdgeWeight = 5.0f / 9.0f, kMiddleWeight = 8.0f / 9.0f;
    const size_t segmentCount = closed_ ? n : n - 1;
    stretches_.reserve(segmentCount * samples_);
    for (size_t segment = 0; segment < segmentCount; ++segment) {
        const long i = static_cast<long>(segment);
        const glm::vec3 p0 = control(i - 1), p1 = control(i), p2 = control(i + 1), p3 = control(i + 2);
        // q(t) = a + b t + c t² + d t³
        const glm::vec3 a = p1, b = 0.5f * (p2 - p0), c = 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3),
                        d = 0.5f * (3.0f * p1 - p0 - 3.0f * p2 + p3);
        auto speedAt = [&](float t) { return glm::length(b + t * (2.0f * c + 3.0f * t * d)); };
        for (int k = 0; k < samples_; ++k) {
            const float t0 = static_cast<float>(k) * step_;
            const float half = 0.5f * step_;
            const float middle = t0 + half;
            const float span = half * (kEdgeWeight * speedAt(middle - kNode * half) + kMiddleWeight * speedAt(middle) +
                                       kEdgeWeight * speedAt(middle + kNode * half));
            // Parameter per unit of length at both ends, times the span; capped so that the
            // cubic cannot turn back (Fritsch-Carlson), and a straight line where the curve stops.
            auto slope = [&](float speed) {
                return speed > 1e-6f && span > 0.0f ? std::min(span / speed, 3.0f * step_) : step_;
            };
            const float m0 = slope(speedAt(t0));
            const float m1 = slope(speedAt(t0 + step_));
            Stretch s;
            s.arc = length_;
            s.invSpan = span > 0.0f ? 1.0f / span : 0.0f;
            s.h1 = m0;
            s.h2 = 3.0f * step_ - 2.0f * m0 - m1;
            // The cubic re-centred on t0; at t0 = 0 it is the segment's own, so a given point is
            // the start of its stretch to the bit.
            s.a = k == 0 ? a : a + t0 * (b + t0 * (c + t0 * d));
            s.b = b + t0 * (2.0f * c + 3.0f * t0 * d);
            s.c = c + 3.0f * t0 * d;
            s.d = d;
            stretches_.push_back(s);
            length_ += span;
        }
    }
}

void CatmullRomPath::At(size_t stretch, float u, glm::vec3& point, glm::vec3* tangent) const {
    const Stretch& s = stretches_[stretch];
    point = s.a + u * (s.b + u * (s.c + u * s.d));
    if (tangent) *tangent = s.b + u * (2.0f * s.c + 3.0f * u * s.d);
}

void CatmullRomPath::SampleAnywhere(float fraction, glm::vec3& point, glm::vec3& tangent) const {
    if (stretches_.empty()) {
        point = points_.empty() ? glm::vec3(0.0f) : points_[0];
        tangent = glm::vec3(0.0f);
        return;
    }
    if (fraction >= 1.0f) {
        // The end is the last point (or the first, closed), as given.
        At(stretches_.size() - 1, step_, point, &tangent);
        point = closed_ ? points_[0] : points_.back();
        return;
    }
    fraction = std::max(fraction, 0.0f);
    if (length_ <= 0.0f) {
        // A curve of no length (all points alike) is walked by its parameter.
        const float parameter = fraction * static_cast<float>(stretches_.size());
        const size_t stretch = std::min(static_cast<size_t>(parameter), stretches_.size() - 1);
        At(stretch, (parameter - static_cast<float>(stretch)) * step_, point, &tangent);
        return;
    }
    const float distance = fraction * length_;
    const size_t count = stretches_.size();
    size_t j = hint_ + 1;  // the next stretch, most of the time
    if (!(j < count && stretches_[j].arc <= distance && (j + 1 == count || distance < stretches_[j + 1].arc))) {
        // The last stretch that starts at or before the distance.
        const auto upper = std::upper_bound(stretches_.begin() + 1, stretches_.end(), distance,
                                            [](float d, const Stretch& s) { return d < s.arc; });
        j = static_cast<size_t>(upper - stretches_.begin()) - 1;
    }
    Use(j);
    Evaluate(current_, distance, point, tangent);
}

void CatmullRomPath::Use(size_t stretch) const {
    hint_ = static_cast<uint32_t>(stretch);
    current_ = stretches_[stretch];
    currentEnd_ = stretch + 1 < stretches_.size() ? stretches_[stretch + 1].arc : length_;
}

bool CatmullRomPath::SampleFour(const CatmullRomPath* const paths[4], const float fractions[4], glm::vec3 points[4],
                                float tangentX[4], float tangentY[4]) {
#if defined(__SSE2__)
    // The four stretches in use side by side, a field of all four per register: each stretch is
    // four groups of four floats (arc, invSpan, h1, h2; a.xyz, b.x; b.yz, c.xy; c.z, d.xyz).
    __m128 fields[4][4];
    for (int group = 0; group < 4; ++group) {
        for (int k = 0; k < 4; ++k) fields[group][k] = _mm_load_ps(&paths[k]->current_.arc + 4 * group);
        _MM_TRANSPOSE4_PS(fields[group][0], fields[group][1], fields[group][2], fields[group][3]);
    }
    const __m128 arc = fields[0][0], invSpan = fields[0][1], h1 = fields[0][2], h2 = fields[0][3];
    const __m128 ax = fields[1][0], ay = fields[1][1], az = fields[1][2], bx = fields[1][3];
    const __m128 by = fields[2][0], bz = fields[2][1], cx = fields[2][2], cy = fields[2][3];
    const __m128 cz = fields[3][0], dx = fields[3][1], dy = fields[3][2], dz = fields[3][3];
    const __m128 fraction = _mm_loadu_ps(fractions);
    const __m128 length = _mm_setr_ps(paths[0]->length_, paths[1]->length_, paths[2]->length_, paths[3]->length_);
    const __m128 end =
        _mm_setr_ps(paths[0]->currentEnd_, paths[1]->currentEnd_, paths[2]->currentEnd_, paths[3]->currentEnd_);
    const __m128 step = _mm_setr_ps(paths[0]->step_, paths[1]->step_, paths[2]->step_, paths[3]->step_);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
    const __m128 distance = _mm_mul_ps(fraction, length);
    const __m128 inside = _mm_and_ps(_mm_and_ps(_mm_cmpgt_ps(fraction, zero), _mm_cmplt_ps(fraction, one)),
                                     _mm_and_ps(_mm_cmpge_ps(distance, arc), _mm_cmplt_ps(distance, end)));
    if (_mm_movemask_ps(inside) != 0xF) return false;
    // As Evaluate, operation for operation (min and max pick as std::min and std::clamp do).
    const __m128 tau = _mm_min_ps(one, _mm_mul_ps(_mm_sub_ps(distance, arc), invSpan));
    const __m128 h3 = _mm_sub_ps(_mm_sub_ps(step, h1), h2);
    const __m128 cubic = _mm_mul_ps(tau, _mm_add_ps(h1, _mm_mul_ps(tau, _mm_add_ps(h2, _mm_mul_ps(tau, h3)))));
    const __m128 u = _mm_min_ps(step, _mm_max_ps(zero, cubic));
    const __m128 two = _mm_set1_ps(2.0f), threeU = _mm_mul_ps(_mm_set1_ps(3.0f), u);
    auto tangent = [&](__m128 b, __m128 c, __m128 d) {
        return _mm_add_ps(b, _mm_mul_ps(u, _mm_add_ps(_mm_mul_ps(two, c), _mm_mul_ps(threeU, d))));
    };
    auto point = [&](__m128 a, __m128 b, __m128 c, __m128 d) {
        return _mm_add_ps(a, _mm_mul_ps(u, _mm_add_ps(b, _mm_mul_ps(u, _mm_add_ps(c, _mm_mul_ps(u, d))))));
    };
    _mm_storeu_ps(tangentX, tangent(bx, cx, dx));
    _mm_storeu_ps(tangentY, tangent(by, cy, dy));
    alignas(16) float px[4], py[4], pz[4];
    _mm_store_ps(px, point(ax, bx, cx, dx));
    _mm_store_ps(py, point(ay, by, cy, dy));
    _mm_store_ps(pz, point(az, bz, cz, dz));
    for (int k = 0; k < 4; ++k) points[k] = glm::vec3(px[k], py[k], pz[k]);
    return true;
#else
    (void)paths, (void)fractions, (void)points, (void)tangentX, (void)tangentY;
    return false;
#endif
}

glm::vec3 CatmullRomPath::PointAt(float fraction) const {
    glm::vec3 point, tangent;
    Sample(fraction, point, tangent);
    return point;
}

glm::vec3 CatmullRomPath::Evaluate(float parameter) const {
    if (stretches_.empty()) return points_.empty() ? glm::vec3(0.0f) : points_[0];
    const size_t segments = stretches_.size() / samples_;
    const size_t segment = parameter <= 0.0f ? 0 : std::min(static_cast<size_t>(parameter), segments - 1);
    const float t = std::clamp(parameter - static_cast<float>(segment), 0.0f, 1.0f);
    if (t >= 1.0f) return segment + 1 < points_.size() ? points_[segment + 1] : points_[0];
    const size_t k = std::min(static_cast<size_t>(t * static_cast<float>(samples_)), static_cast<size_t>(samples_ - 1));
    glm::vec3 point;
    At(segment * samples_ + k, t - static_cast<float>(k) * step_, point, nullptr);
    return point;
}

}  // namespace Platform
