#include "platform/render/StrokeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

using glm::vec2;

vec2 LeftNormal(vec2 direction) { return {-direction.y, direction.x}; }

vec2 Direction(vec2 from, vec2 to) {
    const vec2 d = to - from;
    return d / std::sqrt(d.x * d.x + d.y * d.y);
}

// Whether `point` lies within `tolerance` of where the straight stretch from `from` to `to` puts it,
// its width and colour those of the stretch there.
bool OnStretch(const StrokePoint& from, const StrokePoint& to, const StrokePoint& point, float tolerance) {
    const vec2 chord = to.position - from.position;
    const float length2 = chord.x * chord.x + chord.y * chord.y;
    const vec2 offset = point.position - from.position;
    const float along = std::clamp((offset.x * chord.x + offset.y * chord.y) / length2, 0.0f, 1.0f);
    const vec2 off = offset - chord * along;
    if (off.x * off.x + off.y * off.y > tolerance * tolerance) return false;
    // An edge lies half the width from the centre.
    if (std::abs(from.width + (to.width - from.width) * along - point.width) > 2.0f * tolerance) return false;
    // Within one step of an 8-bit channel.
    constexpr float kColourTolerance = 2.0f / 255.0f;
    const Color colour = Lerp(from.color, to.color, along);
    return std::abs(colour.r - point.color.r) <= kColourTolerance &&
           std::abs(colour.g - point.color.g) <= kColourTolerance &&
           std::abs(colour.b - point.color.b) <= kColourTolerance &&
           std::abs(colour.a - point.color.a) <= kColourTolerance;
}

}  // namespace

void StrokeBuilder::Simplify(float tolerance) {
    // A stretch grows while every point it passes lies on it; a long one is cut at this many points,
    // which keeps the work linear however straight the line.
    constexpr size_t kLongestStretch = 32;
    std::vector<StrokePoint>& points = points_;
    if (points.size() < 3) return;
    size_t kept = 1;  // points[0, kept) are final; the stretch runs from points[kept - 1]
    size_t from = 0;
    for (size_t end = 2; end < points.size(); ++end) {
        bool straight = end - from <= kLongestStretch;
        for (size_t i = from + 1; straight && i < end; ++i)
            straight = OnStretch(points[from], points[end], points[i], tolerance);
        if (straight) continue;
        from = end - 1;
        points[kept++] = points[from];
    }
    points[kept++] = points.back();
    points.resize(kept);
}

void StrokeBuilder::Append(std::span<const StrokePoint> input, bool closed, std::vector<DrawVertex>& vertices,
                           std::vector<uint32_t>& indices, float tolerance) {
    std::vector<StrokePoint>& points = points_;
    points.clear();
    for (const StrokePoint& point : input) {
        if (!std::isfinite(point.position.x) || !std::isfinite(point.position.y)) continue;
        if (points.empty() || points.back().position != point.position) points.push_back(point);
    }
    if (closed && points.size() > 1 && points.front().position == points.back().position) points.pop_back();
    if (tolerance > 0.0f) Simplify(tolerance);
    const size_t count = points.size();
    if (count < 2) return;
    if (count < 3) closed = false;

    const uint32_t base = static_cast<uint32_t>(vertices.size());
    auto add = [&](vec2 position, const Color& color) {
        const uint32_t index = static_cast<uint32_t>(vertices.size()) - base;
        vertices.push_back({position, color, {0.0f, 0.0f}});
        return index;
    };

    std::vector<Corner>& corners = corners_;
    corners.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const StrokePoint& point = points[i];
        const vec2 p = point.position;
        const float half = point.width * 0.5f;
        const bool hasIn = closed || i > 0;
        const bool hasOut = closed || i + 1 < count;
        const vec2 dIn = hasIn ? Direction(points[(i + count - 1) % count].position, p) : vec2{};
        const vec2 dOut = hasOut ? Direction(p, points[(i + 1) % count].position) : vec2{};

        if (!hasIn || !hasOut) {
            const vec2 offset = LeftNormal(hasIn ? dIn : dOut) * half;
            const uint32_t left = add(p + offset, point.color);
            const uint32_t right = add(p - offset, point.color);
            corners[i] = {left, right, left, right};
            continue;
        }

        const vec2 nIn = LeftNormal(dIn);
        const vec2 nOut = LeftNormal(dOut);
        vec2 miter = nIn + nOut;
        const float miterLength = std::sqrt(miter.x * miter.x + miter.y * miter.y);
        // Special case: the line turns straight back, where a mitre has no direction.
        const float reach = miterLength > 1e-4f ? half / ((miter.x * nIn.x + miter.y * nIn.y) / miterLength) : 0.0f;
        if (miterLength > 1e-4f && reach <= kMiterLimit * half) {
            miter /= miterLength;
            const uint32_t left = add(p + miter * reach, point.color);
            const uint32_t right = add(p - miter * reach, point.color);
            corners[i] = {left, right, left, right};
            continue;
        }

        // Bevel: the outer side gets one vertex per segment and a triangle between them; the inner
        // side keeps one shared vertex, pulled in no further than the mitre limit.
        const bool turnsLeft = dIn.x * dOut.y - dIn.y * dOut.x > 0.0f;
        const vec2 innerDirection = miterLength > 1e-4f ? miter / miterLength : nIn;
        const float innerReach = std::min(reach > 0.0f ? reach : half, kMiterLimit * half);
        if (turnsLeft) {
            const uint32_t inner = add(p + innerDirection * innerReach, point.color);
            const uint32_t outerIn = add(p - nIn * half, point.color);
            const uint32_t outerOut = add(p - nOut * half, point.color);
            corners[i] = {inner, outerIn, inner, outerOut};
            indices.insert(indices.end(), {inner, outerIn, outerOut});
        } else {
            const uint32_t inner = add(p - innerDirection * innerReach, point.color);
            const uint32_t outerIn = add(p + nIn * half, point.color);
            const uint32_t outerOut = add(p + nOut * half, point.color);
            corners[i] = {outerIn, inner, outerOut, inner};
            indices.insert(indices.end(), {inner, outerOut, outerIn});
        }
    }

    const size_t segments = closed ? count : count - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % count];
        indices.insert(indices.end(), {from.leftOut, from.rightOut, to.rightIn, from.leftOut, to.rightIn, to.leftIn});
    }
}

}  // namespace Platform
