#include "game/airplanes/FlightSystem.h"

#include <algorithm>
#include <glm/mat4x4.hpp>

#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneSkin.h"
#include "game/airplanes/CalculatePath.h"
#include "game/config/GameConstants.h"
#include "platform/core/Node.h"
#include "platform/tween/SideViewFacing.h"
#include "platform/tween/TweenEngine.h"

namespace Game::AirPlanes {

FlightSystem::Slot FlightSystem::Add(AirPlane& airPlane, Platform::Node& node, Platform::Node* visual) {
    Slot slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = used_++;
        if ((slot >> kShift) >= blocks_.size()) blocks_.push_back(std::make_unique<Block>());
    }
    Block& block = BlockOf(slot);
    const uint32_t i = slot & kMask;
    block.nodes[i] = &node;
    block.visuals[i] = visual;
    block.airPlanes[i] = &airPlane;
    block.clocks[i] = {};
    block.states[i] = {};
    unscaled_ = true;
    block.poses[i] = {node.LocalPosition(), node.LocalRotation()};
    // Room for the longest flight now, so that no landing grows it later.
    block.paths[i].Reserve(CalculatePath::kMostPoints, Game::Config::GameConstants::PathResolution);
    Trail& trail = block.trails[i];
    trail.first = trail.count = 0;
    trail.on = trail.hasHead = trail.waiting = false;
    trail.ring = block.rings[i].data();
    return slot;
}

void FlightSystem::Remove(Slot slot) {
    if (slot >= used_) return;
    Block& block = BlockOf(slot);
    const uint32_t i = slot & kMask;
    if (!block.nodes[i]) return;
    block.nodes[i] = nullptr;
    block.visuals[i] = nullptr;
    block.airPlanes[i] = nullptr;
    block.clocks[i].ticked = false;
    block.clocks[i].sleeping = false;
    block.trails[i].on = false;
    block.trails[i].count = 0;
    free_.push_back(slot);
}

Platform::TweenClock& FlightSystem::Begin(Slot slot, std::span<const glm::vec3> points, bool closed,
                                          int samplesPerSegment) {
    Block& block = BlockOf(slot);
    const uint32_t i = slot & kMask;
    // The path keeps its storage from flight to flight: a path no longer than before allocates nothing.
    block.paths[i].Build(points, closed, samplesPerSegment);
    block.clocks[i] = {};
    block.states[i].facingLeft = false;
    if (const Platform::Node* node = block.nodes[i]) block.poses[i] = {node->LocalPosition(), node->LocalRotation()};
    return block.clocks[i];
}

void FlightSystem::Settle(Slot slot, const Platform::TweenEngine& tweens) {
    if (slot >= used_) return;
    Block& block = BlockOf(slot);
    const uint32_t i = slot & kMask;
    if (block.nodes[i] && tweens.ClockMoved(block.clocks[i])) Apply(block, i, tweens.ReadClock(block.clocks[i]));
}

void FlightSystem::Apply(Block& block, uint32_t i, float fraction) {
    const Platform::CatmullRomPath& path = block.paths[i];
    if (path.Points().empty()) return;  // a flight with nowhere to go leaves the airplane where it is
    glm::vec3 point, tangent;
    path.Sample(fraction, point, tangent);
    glm::quat rotation;
    bool left = block.states[i].facingLeft;
    const bool turn = Platform::SideViewFacing::Rotation(tangent, left, rotation);
    block.states[i].facingLeft = left;
    Place(block, i, point, rotation, turn);
}

void FlightSystem::Place(Block& block, uint32_t i, const glm::vec3& point, const glm::quat& rotation, bool turn) {
    Platform::Node& node = *block.nodes[i];
    Pose& pose = block.poses[i];
    node.SetLocalPosition(point);
    pose.position = point;
    if (turn) {
        node.SetLocalRotation(rotation);
        pose.rotation = rotation;
    }
}

void FlightSystem::RestartTrail(Slot slot) {
    if (slot >= used_) return;
    Trail& trail = BlockOf(slot).trails[slot & kMask];
    if (!trail.on) return NewTrail(slot);
    trail.first = trail.count = 0;
    trail.hasHead = false;
}

void FlightSystem::NewTrail(Slot slot) {
    if (slot >= used_) return;
    Trail& trail = BlockOf(slot).trails[slot & kMask];
    trail.first = trail.count = 0;
    trail.hasHead = false;
    trail.on = true;
    trail.waiting = true;
}

void FlightSystem::StopTrail(Slot slot) {
    if (slot >= used_) return;
    Trail& trail = BlockOf(slot).trails[slot & kMask];
    trail.first = trail.count = 0;
    trail.hasHead = false;
    trail.on = trail.waiting = false;
}

bool FlightSystem::HasTrail(Slot slot) const { return slot < used_ && BlockOf(slot).trails[slot & kMask].on; }

void FlightSystem::DropOldest(Trail& trail) {
    trail.first = static_cast<uint16_t>((trail.first + 1) % kTrailCapacity);
    if (--trail.count > 0) trail.oldest = trail.ring[trail.first].time;
}

void FlightSystem::DropExpired(Trail& trail, double now) {
    const double oldest = now - static_cast<double>(kTrailTime);
    while (trail.count > 0 && trail.oldest < oldest) DropOldest(trail);
}

void FlightSystem::Record(Trail& trail, const glm::vec2& head, double now) {
    trail.head = head;
    trail.hasHead = true;
    if (trail.count > 0) {
        const glm::vec2 step = head - trail.newest;
        if (step.x * step.x + step.y * step.y < kTrailMinVertexDistance * kTrailMinVertexDistance) return;
    }
    if (trail.count == kTrailCapacity) DropOldest(trail);
    if (trail.count == 0) trail.oldest = now;
    trail.ring[(trail.first + trail.count) % kTrailCapacity] = {head, now};
    trail.newest = head;
    ++trail.count;
}

namespace {

// How many airplanes ahead of the one being stepped its clock is read, and its node, the places of
// its trail's ring that the step will read or write and the stretch of its path's table that the
// clock has moved into are fetched (the loop mostly waits on memory: nodes lie wherever they were
// made, and a ring is 1 KB); its path and trail head, which say where those places are, twice as
// far ahead.
constexpr uint32_t kAhead = 8;
constexpr uint32_t kTouchAhead = 2 * kAhead;
// Airplanes are placed four at a time: their facings take four square roots at once.
constexpr uint32_t kGroup = 4;
static_assert((kAhead & (kAhead - 1)) == 0, "readings are kept in a ring of kAhead");

// What the step reads and writes of a node (its parent, local transform and flags) shares one
// cache line, the one its local position is in.
void PrefetchNode(const Platform::Node* node) { __builtin_prefetch(&node->LocalPosition(), 1); }

// The ring's places a step may touch: the next oldest point (read once the oldest expires) and
// the place of the next point.
void PrefetchRing(const FlightSystem::Trail& trail) {
    if (!trail.on) return;
    __builtin_prefetch(&trail.ring[(trail.first + 1) % FlightSystem::kTrailCapacity]);
    __builtin_prefetch(&trail.ring[(trail.first + trail.count) % FlightSystem::kTrailCapacity], 1);
}

}  // namespace

// The clock is read here, once, rather than when the airplane's turn comes: nothing the loop does
// in between touches a clock, and its fraction says which stretch of the path to fetch.
FlightSystem::Reading FlightSystem::ReadAhead(Slot slot, const Platform::TweenEngine& tweens) {
    Block& block = BlockOf(slot);
    const uint32_t i = slot & kMask;
    const Platform::Node* node = block.nodes[i];
    if (!node) return {};
    PrefetchNode(node);
    PrefetchRing(block.trails[i]);
    Platform::TweenClock& clock = block.clocks[i];
    if (!tweens.ClockMoved(clock)) return {};
    const float fraction = tweens.ReadClock(clock);
    block.paths[i].Prefetch(fraction);
    return {fraction, true};
}

void FlightSystem::Step(double now, std::optional<float> zoom, const Platform::TweenEngine& tweens) {
    // The scale only moves with the zoom; while the zoom rests there is nothing to write.
    const bool rezoom = zoom != zoom_;
    zoom_ = zoom;
    if (!drawn_) {
        // The size follows the zoom all the same: merges grow and shrink airplanes from it.
        if (rezoom || unscaled_) Rescale(rezoom);
        return;
    }
    std::array<Reading, kAhead> readings;
    for (uint32_t slot = 0; slot < std::min(kAhead, used_); ++slot) readings[slot] = ReadAhead(slot, tweens);
    // Airplanes mostly share a parent, which nothing in this loop moves: its placement is read
    // once per parent met.
    const Platform::Node* parent = nullptr;
    glm::mat4 parentToWorld(1.0f);
    for (uint32_t base = 0; base < used_; base += kGroup) {
        const uint32_t count = std::min(kGroup, used_ - base);
        // Where the group's flights have come to, and which way they head there.
        alignas(16) float headingX[kGroup] = {};
        alignas(16) float headingY[kGroup] = {};
        glm::vec3 points[kGroup];
        const Platform::CatmullRomPath* paths[kGroup] = {};
        float fractions[kGroup] = {};
        bool sampled[kGroup] = {};
        bool left[kGroup] = {};
        bool turned[kGroup];
        glm::quat rotations[kGroup];
        uint32_t flying = 0;
        for (uint32_t k = 0; k < count; ++k) {
            const uint32_t slot = base + k;
            const Reading reading = readings[slot & (kAhead - 1)];
            if (const uint32_t ahead = slot + kTouchAhead; ahead < used_) {
                const Block& next = *blocks_[ahead >> kShift];
                __builtin_prefetch(&next.trails[ahead & kMask]);
                next.paths[ahead & kMask].Touch();
            }
            if (const uint32_t ahead = slot + kAhead; ahead < used_)
                readings[ahead & (kAhead - 1)] = ReadAhead(ahead, tweens);
            const Block& block = *blocks_[slot >> kShift];
            const uint32_t i = slot & kMask;
            if (!reading.moved || !block.nodes[i]) continue;
            const Platform::CatmullRomPath& path = block.paths[i];
            if (path.Points().empty()) continue;  // a flight with nowhere to go leaves the airplane where it is
            paths[k] = &path;
            fractions[k] = reading.fraction;
            left[k] = block.states[i].facingLeft;
            sampled[k] = true;
            ++flying;
        }
        // Mostly four flights, each still inside the stretch it was in: sampled at once.
        if (flying < kGroup || !Platform::CatmullRomPath::SampleFour(paths, fractions, points, headingX, headingY)) {
            for (uint32_t k = 0; k < count; ++k) {
                if (!sampled[k]) continue;
                glm::vec3 tangent;
                paths[k]->Sample(fractions[k], points[k], tangent);
                headingX[k] = tangent.x;
                headingY[k] = tangent.y;
            }
        }
        Platform::SideViewFacing::Rotations(headingX, headingY, count, left, rotations, turned);
        for (uint32_t k = 0; k < count; ++k) {
            const uint32_t slot = base + k;
            Block& block = *blocks_[slot >> kShift];
            const uint32_t i = slot & kMask;
            Platform::Node* node = block.nodes[i];
            if (!node) continue;
            State& state = block.states[i];
            if (sampled[k]) {
                state.facingLeft = left[k];
                Place(block, i, points[k], rotations[k], turned[k]);
            }
            Trail& trail = block.trails[i];
            if (!node->ActiveInHierarchy()) {
                state.active = false;
                continue;
            }
            if (!state.active) {
                // Back on screen: the trail starts afresh rather than joining where it left off.
                state.active = true;
                trail.first = trail.count = 0;
                trail.hasHead = false;
            }
            // -0.0 compares equal to 0.0, so it counts as heading right.
            const int8_t flipped = node->LocalRotation().y == 0.0f ? 0 : 1;
            if (flipped != state.flipped) {
                state.flipped = flipped;
                if (Platform::Node* visual = block.visuals[i]) AirPlaneSkin::Turn(*visual, flipped != 0);
            }
            if (rezoom || !state.scaled) {
                state.scaled = true;
                block.airPlanes[i]->Scale().LateUpdate(zoom);
            }
            DropExpired(trail, now);
            if (!trail.on || trail.waiting) {
                trail.waiting = false;
                trail.hasHead = false;
                continue;
            }
            const glm::vec3& local = node->LocalPosition();
            glm::vec2 world(local);
            if (const Platform::Node* own = node->Parent()) {
                if (own != parent) {
                    parent = own;
                    parentToWorld = own->LocalToWorld();
                }
                // The x and y of parentToWorld * (local, 1), summed in the order the full product sums them.
                const glm::mat4& m = parentToWorld;
                world.x = (m[0][0] * local.x + m[1][0] * local.y) + (m[2][0] * local.z + m[3][0]);
                world.y = (m[0][1] * local.x + m[1][1] * local.y) + (m[2][1] * local.z + m[3][1]);
            }
            Record(trail, world, now);
        }
    }
}

// The scaling of the loop alone, for the airplanes on show, as the loop would leave it.
void FlightSystem::Rescale(bool rezoom) {
    unscaled_ = false;
    for (uint32_t slot = 0; slot < used_; ++slot) {
        Block& block = *blocks_[slot >> kShift];
        const uint32_t i = slot & kMask;
        const Platform::Node* node = block.nodes[i];
        if (!node) continue;
        State& state = block.states[i];
        if (!node->ActiveInHierarchy()) {
            unscaled_ = unscaled_ || !state.scaled;
            continue;
        }
        if (rezoom || !state.scaled) {
            state.scaled = true;
            block.airPlanes[i]->Scale().LateUpdate(zoom_);
        }
    }
}

}  // namespace Game::AirPlanes
