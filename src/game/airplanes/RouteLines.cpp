/*
 * Keeps one route line per flight slot as a few numbers and works out from the given time how much
 * of it is drawn, so a running line needs no update each frame. Begin starts or restarts a slot's
 * line, Stop freezes its fraction and End hides it. The key from RouteOf lets RouteLineStrokes
 * share one stroke between lines along the same curve.
 */
#include "game/airplanes/RouteLines.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Game::AirPlanes {

namespace {

// FNV-1a over the points' bits, mixed once more at the end: routes are few, but a key per line.
uint64_t Mix(uint64_t hash, uint32_t word) {
    for (int i = 0; i < 4; ++i) {
        hash ^= (word >> (8 * i)) & 0xFFu;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

}  // namespace

RouteLines::Frame RouteLines::Frame::Of(const glm::mat4& toWorld) {
    Frame frame;
    frame.x = {toWorld[0][0], toWorld[0][1]};
    frame.y = {toWorld[1][0], toWorld[1][1]};
    frame.z = {toWorld[2][0], toWorld[2][1]};
    frame.origin = {toWorld[3][0], toWorld[3][1]};
    return frame;
}

uint64_t RouteLines::RouteOf(std::span<const glm::vec3> worldPoints, bool closed) {
    uint64_t hash = 0xCBF29CE484222325ull;
    // The loop flag goes into the key because a closed stroke and an open one through the same
    // points differ.
    hash = Mix(hash, closed ? 1u : 0u);
    for (const glm::vec3& point : worldPoints) {
        // -0 and 0 are the same place.
        hash = Mix(hash, std::bit_cast<uint32_t>(point.x + 0.0f));
        hash = Mix(hash, std::bit_cast<uint32_t>(point.y + 0.0f));
        hash = Mix(hash, std::bit_cast<uint32_t>(point.z + 0.0f));
    }
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9ull;
    return hash ^ (hash >> 32);
}

void RouteLines::Begin(Slot slot, std::span<const glm::vec3> worldPoints, bool closed, float rate, double now,
                       const glm::mat4& pathToWorld) {
    if (slot == FlightSystem::kNoSlot) return;
    if (slot >= lines_.size()) lines_.resize(slot + 1);
    Line& line = lines_[slot];
    // Only a line that was off adds to the count, so beginning again in a slot already shown
    // counts once.
    if (!line.on) ++shown_;
    line.on = true;
    line.route = RouteOf(worldPoints, closed);
    line.start = now;
    line.rate = rate;
    line.stoppedAt = -1.0f;
    line.closed = closed;
    line.frame = Frame::Of(pathToWorld);
}

void RouteLines::End(Slot slot) {
    if (!Has(slot)) return;
    lines_[slot].on = false;
    --shown_;
}

void RouteLines::Stop(Slot slot, double now) {
    // A second Stop keeps the fraction of the first.
    if (!Has(slot) || lines_[slot].stoppedAt >= 0.0f) return;
    lines_[slot].stoppedAt = DrawnFraction(slot, now);
}

float RouteLines::DrawnFraction(const Line& line, double now) {
    if (!line.on) return 0.0f;
    if (line.stoppedAt >= 0.0f) return line.stoppedAt;
    // At rate 2, 0.6 s after the start: 0.6 * 2 / 1.5 = 0.8 of the route.
    const double fraction = (now - line.start) * static_cast<double>(line.rate) / kDrawDuration;
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

}  // namespace Game::AirPlanes
