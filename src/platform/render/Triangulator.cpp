#include "platform/render/Triangulator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Platform {

namespace {

using glm::vec2;

// Positive when o -> a -> b turns left.
float Cross(vec2 o, vec2 a, vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Inside or on the border of the counter-clockwise triangle abc.
bool InTriangle(vec2 a, vec2 b, vec2 c, vec2 p) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

float RingDoubleArea(const std::vector<uint32_t>& ring, const std::vector<vec2>& points) {
    float area = 0.0f;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        area += points[ring[j]].x * points[ring[i]].y - points[ring[i]].x * points[ring[j]].y;
    return area;
}

// The indices first .. first+count-1 as a ring without repeated neighbours, wound as asked.
// Empty when fewer than three distinct corners or no area remain.
std::vector<uint32_t> MakeRing(uint32_t first, size_t count, const std::vector<vec2>& points, bool counterClockwise) {
    std::vector<uint32_t> ring;
    ring.reserve(count);
    for (uint32_t i = first; i < first + count; ++i)
        if (ring.empty() || points[ring.back()] != points[i]) ring.push_back(i);
    while (ring.size() > 1 && points[ring.front()] == points[ring.back()]) ring.pop_back();
    if (ring.size() < 3) return {};
    const float area = RingDoubleArea(ring, points);
    if (area == 0.0f || !std::isfinite(area)) return {};
    if ((area > 0.0f) != counterClockwise) std::reverse(ring.begin(), ring.end());
    return ring;
}

// Joins a clockwise hole to the counter-clockwise ring by a bridge from the hole's rightmost corner
// to a ring corner it can see, so the pair becomes one ring. False when no such corner exists
// (the hole is not inside the ring).
bool BridgeHole(std::vector<uint32_t>& ring, const std::vector<uint32_t>& hole, const std::vector<vec2>& points) {
    size_t start = 0;
    for (size_t i = 1; i < hole.size(); ++i)
        if (points[hole[i]].x > points[hole[start]].x) start = i;
    const vec2 m = points[hole[start]];

    // The nearest edge to the right that the ring crosses upwards at the corner's height: the
    // inside of a counter-clockwise ring is left of its edges, so only those face the corner.
    const size_t n = ring.size();
    float nearestX = std::numeric_limits<float>::infinity();
    size_t edge = n;
    for (size_t i = 0; i < n; ++i) {
        const vec2 a = points[ring[i]];
        const vec2 b = points[ring[(i + 1) % n]];
        if (!(a.y <= m.y && m.y <= b.y) || a.y == b.y) continue;
        const float x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x >= m.x && x < nearestX) {
            nearestX = x;
            edge = i;
        }
    }
    if (edge == n) return false;

    const size_t next = (edge + 1) % n;
    size_t target = points[ring[edge]].x > points[ring[next]].x ? edge : next;
    const vec2 hit{nearestX, m.y};
    const vec2 p = points[ring[target]];
    if (hit != p) {
        // Corners inside the triangle (m, hit, p) would block the view of p: then the visible one
        // is the inside corner whose direction from m is closest to the ray's.
        const vec2 a = m;
        const vec2 b = p.y < m.y ? p : hit;
        const vec2 c = p.y < m.y ? hit : p;
        float bestTan = std::numeric_limits<float>::infinity();
        float bestDistance = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < n; ++i) {
            if (i == target) continue;
            const vec2 r = points[ring[i]];
            const vec2 before = points[ring[(i + n - 1) % n]];
            const vec2 after = points[ring[(i + 1) % n]];
            if (Cross(before, r, after) >= 0.0f) continue;  // only reflex corners can reach inside
            if (!InTriangle(a, b, c, r) || r.x <= m.x) continue;
            const float tan = std::abs(r.y - m.y) / (r.x - m.x);
            const float distance = (r.x - m.x) * (r.x - m.x) + (r.y - m.y) * (r.y - m.y);
            if (tan < bestTan || (tan == bestTan && distance < bestDistance)) {
                bestTan = tan;
                bestDistance = distance;
                target = i;
            }
        }
    }

    std::vector<uint32_t> joined;
    joined.reserve(n + hole.size() + 2);
    joined.insert(joined.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(target) + 1);
    for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(start + k) % hole.size()]);
    joined.insert(joined.end(), ring.begin() + static_cast<std::ptrdiff_t>(target), ring.end());
    ring = std::move(joined);
    return true;
}

void ClipEars(const std::vector<uint32_t>& ring, const std::vector<vec2>& points, std::vector<uint32_t>& out) {
    const size_t n = ring.size();
    std::vector<size_t> prev(n), next(n);
    std::vector<bool> removed(n, false);
    for (size_t i = 0; i < n; ++i) {
        prev[i] = (i + n - 1) % n;
        next[i] = (i + 1) % n;
    }
    size_t remaining = n;
    auto at = [&](size_t i) { return points[ring[i]]; };
    auto turn = [&](size_t i) { return Cross(at(prev[i]), at(i), at(next[i])); };
    auto unlink = [&](size_t i) {
        next[prev[i]] = next[i];
        prev[next[i]] = prev[i];
        removed[i] = true;
        --remaining;
    };
    // Corners without area (repeats, straight runs, spikes that go out and back) go at once, and so
    // do the ones that become such when a neighbour goes: left standing, a spike's two edges look
    // like a boundary and let a false ear through.
    std::vector<size_t> work;
    auto settle = [&](size_t start) {
        work.assign({start});
        while (!work.empty() && remaining > 3) {
            const size_t j = work.back();
            work.pop_back();
            if (removed[j] || turn(j) != 0.0f) continue;
            unlink(j);
            work.push_back(prev[j]);
            work.push_back(next[j]);
        }
    };
    auto isEar = [&](size_t i) {
        const vec2 a = at(prev[i]), b = at(i), c = at(next[i]);
        if (Cross(a, b, c) <= 0.0f) return false;
        // From `corner`, towards `other`: strictly between the ear's two edges there.
        auto entersAt = [](vec2 corner, vec2 after, vec2 before, vec2 other) {
            const vec2 d = other - corner;
            const vec2 e1 = after - corner, e2 = before - corner;
            return e1.x * d.y - e1.y * d.x > 0.0f && d.x * e2.y - d.y * e2.x > 0.0f;
        };
        for (size_t j = next[next[i]]; j != prev[i]; j = next[j]) {
            const vec2 p = at(j);
            if (p == a || p == b || p == c) {
                // A copy of a corner (a bridge's end, or an outline that touches itself there)
                // blocks the ear only if one of its edges runs into the ear.
                const vec2 corner = p;
                const vec2 after = p == a ? b : p == b ? c : a;
                const vec2 before = p == a ? c : p == b ? a : b;
                for (const vec2 other : {at(prev[j]), at(next[j])})
                    if (other != corner && entersAt(corner, after, before, other)) return false;
                continue;
            }
            if (InTriangle(a, b, c, p)) return false;
        }
        return true;
    };
    auto emit = [&](size_t i) {
        out.push_back(ring[prev[i]]);
        out.push_back(ring[i]);
        out.push_back(ring[next[i]]);
    };
    auto live = [&](size_t i) {
        while (removed[i]) i = next[i];
        return i;
    };

    for (size_t i = 0; i < n; ++i) settle(i);
    size_t i = live(0);
    size_t misses = 0;
    while (remaining > 3) {
        if (isEar(i)) {
            emit(i);
            const size_t before = prev[i], after = next[i];
            unlink(i);
            settle(before);
            settle(after);
            i = live(after);
            misses = 0;
            continue;
        }
        i = next[i];
        if (++misses < remaining) continue;
        // A whole lap without an ear: the outline crosses itself. Cut a corner anyway so the loop
        // ends; what is drawn may then be wrong in that spot, but never endless.
        if (turn(i) > 0.0f) emit(i);
        const size_t after = next[i];
        unlink(i);
        settle(after);
        i = live(after);
        misses = 0;
    }
    if (remaining == 3 && turn(i) > 0.0f) emit(i);
}

}  // namespace

float Triangulator::SignedDoubleArea(const std::vector<glm::vec2>& points) {
    float area = 0.0f;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    return area;
}

Mesh2D Triangulator::Triangulate(const std::vector<glm::vec2>& outline,
                                 const std::vector<std::vector<glm::vec2>>& holes) {
    Mesh2D mesh;
    mesh.vertices = outline;
    for (const auto& hole : holes) mesh.vertices.insert(mesh.vertices.end(), hole.begin(), hole.end());

    std::vector<uint32_t> ring = MakeRing(0, outline.size(), mesh.vertices, true);
    if (ring.empty()) return mesh;

    std::vector<std::vector<uint32_t>> holeRings;
    uint32_t first = static_cast<uint32_t>(outline.size());
    for (const auto& hole : holes) {
        if (auto holeRing = MakeRing(first, hole.size(), mesh.vertices, false); !holeRing.empty())
            holeRings.push_back(std::move(holeRing));
        first += static_cast<uint32_t>(hole.size());
    }
    // Rightmost holes first: each bridge then runs right, past holes not yet joined.
    auto rightmost = [&](const std::vector<uint32_t>& r) {
        float x = -std::numeric_limits<float>::infinity();
        for (uint32_t index : r) x = std::max(x, mesh.vertices[index].x);
        return x;
    };
    std::sort(holeRings.begin(), holeRings.end(),
              [&](const auto& a, const auto& b) { return rightmost(a) > rightmost(b); });
    for (const auto& hole : holeRings) BridgeHole(ring, hole, mesh.vertices);

    mesh.indices.reserve((ring.size() - 2) * 3);
    ClipEars(ring, mesh.vertices, mesh.indices);
    return mesh;
}

}  // namespace Platform
