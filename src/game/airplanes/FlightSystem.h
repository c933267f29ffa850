#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/TweenClock.h"

namespace Platform {
class Node;
class TweenEngine;
}  // namespace Platform

namespace Game::AirPlanes {

class AirPlane;

// Every airplane's flight of one play scene in one place: the path table of its current flight,
// where it stands and which way it faces, the level it shows and the trail it leaves, in blocks of
// plain arrays stepped by one loop after the frame's animations. Each flight's time is a clock
// tween of the airplane (so pace, pauses, landings and their order stay the tween engine's, and a
// flight under way costs the engine nothing until it lands); the loop turns the clock's fraction
// into a place on the path, writes the airplane's node (the one node a flight
// moves), turns its visual when the heading changes side, scales it when the zoom changes and
// records its trail.
//
// Drawing reads it through the accessors at the bottom: slots 0 .. SlotCount() - 1, those in use,
// their pose in the frame of the airplane's parent, and their trails in world units.
class FlightSystem {
public:
    using Slot = uint32_t;
    static constexpr Slot kNoSlot = UINT32_MAX;

    // How a trail looks and how long it lasts.
    static constexpr float kTrailTime = 0.6f;
    static constexpr float kTrailStartWidth = 0.14f;
    static constexpr float kTrailEndWidth = 0.0f;
    static constexpr float kTrailMinVertexDistance = 0.08f;
    // Points kept per trail: 0.6 s at one point a frame needs 37 at 60 frames a second; beyond
    // this the oldest go first.
    static constexpr size_t kTrailCapacity = 64;

    struct TrailPoint {
        glm::vec2 position{0.0f};
        double time = 0.0;  // game time when the airplane was there
    };
    using TrailRing = std::array<TrailPoint, kTrailCapacity>;
    // A trail's last points in a fixed ring, oldest first from `first`. What every frame reads is
    // here, 40 bytes a trail side by side with the others; the step touches the ring itself (1 KB,
    // kept apart) only to add a point or to find the time of the next oldest once one has expired.
    struct Trail {
        uint16_t first = 0;
        uint16_t count = 0;
        bool on = false;       // recording (a flight is under way and no merge holds it)
        bool waiting = false;  // a new trail records from the next frame on
        bool hasHead = false;  // `head`, the airplane's place this frame, follows the last point
        glm::vec2 head{0.0f};
        glm::vec2 newest{0.0f};  // At(count - 1).position, while count > 0
        double oldest = 0.0;     // At(0).time, while count > 0
        TrailPoint* ring = nullptr;

        const TrailPoint& At(size_t index) const { return ring[(first + index) % kTrailCapacity]; }
    };
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    FlightSystem() = default;
    FlightSystem(const FlightSystem&) = delete;
    FlightSystem& operator=(const FlightSystem&) = delete;

    // A slot for an airplane whose node is `node` and whose turned child is `visual`; both must stay
    // until Remove, which the airplane calls as it goes.
    Slot Add(AirPlane& airPlane, Platform::Node& node, Platform::Node* visual);
    void Remove(Slot slot);

    // A new flight through `points` (in the frame of the airplane's parent), facing along it as
    // seen from the side. Returns the clock its tween writes.
    Platform::TweenClock& Begin(Slot slot, std::span<const glm::vec3> points, bool closed, int samplesPerSegment);
    // Puts the airplane where its clock has come to, if the loop has not yet done so: a flight
    // that lands writes its end before the next one moves the airplane away.
    void Settle(Slot slot, const Platform::TweenEngine& tweens);
    // The trail starts afresh from where the airplane is: cleared if it is on, or a new one that
    // records from the next frame on. NewTrail always makes a new one; StopTrail ends it.
    void RestartTrail(Slot slot);
    void NewTrail(Slot slot);
    void StopTrail(Slot slot);
    bool HasTrail(Slot slot) const;

    // The loop: once a frame after the animations. `now` is the game time, `zoom` the map camera's.
    void Step(double now, std::optional<float> zoom, const Platform::TweenEngine& tweens);
    // Whether anything draws the airplanes (the window, a screenshot; so it is unless told). With
    // nothing drawn the loop leaves their places, facings and trails alone, and an airplane is put
    // where its flight has it only when something asks (Settle: a landing, a merge).
    void SetDrawn(bool drawn) { drawn_ = drawn; }
    bool Drawn() const { return drawn_; }

    // --- for drawing
    size_t SlotCount() const { return used_; }
    bool InUse(Slot slot) const { return BlockOf(slot).nodes[slot & kMask] != nullptr; }
    const Pose& PoseOf(Slot slot) const { return BlockOf(slot).poses[slot & kMask]; }
    const Trail& TrailOf(Slot slot) const { return BlockOf(slot).trails[slot & kMask]; }
    // The path of the flight under way (or the last one), in the frame of the airplane's parent.
    const Platform::CatmullRomPath& PathOf(Slot slot) const { return BlockOf(slot).paths[slot & kMask]; }
    // Flights in use.
    size_t Count() const { return used_ - free_.size(); }

private:
    static constexpr uint32_t kShift = 10;
    static constexpr uint32_t kSize = 1u << kShift;
    static constexpr uint32_t kMask = kSize - 1;

    struct State {
        bool facingLeft = false;
        int8_t flipped = -1;  // the half turn last given to the visual: -1 none yet, 0 or 1
        bool scaled = false;
        bool active = false;  // the node was active in the last step
    };
    // Fixed arrays, so the clocks the tweens write never move. What the loop reads of every
    // airplane every frame lies in the arrays at the top; the rings, the largest, last.
    struct Block {
        std::array<Platform::TweenClock, kSize> clocks;
        std::array<Platform::Node*, kSize> nodes{};
        std::array<Trail, kSize> trails;
        std::array<State, kSize> states;
        std::array<Pose, kSize> poses;
        std::array<Platform::CatmullRomPath, kSize> paths;
        std::array<Platform::Node*, kSize> visuals{};
        std::array<AirPlane*, kSize> airPlanes{};
        std::array<TrailRing, kSize> rings;
    };
    // A clock read a few airplanes ahead of the one being stepped.
    struct Reading {
        float fraction = 0.0f;
        bool moved = false;
    };

    Block& BlockOf(Slot slot) { return *blocks_[slot >> kShift]; }
    const Block& BlockOf(Slot slot) const { return *blocks_[slot >> kShift]; }
    Reading ReadAhead(Slot slot, const Platform::TweenEngine& tweens);
    static void Apply(Block& block, uint32_t i, float fraction);
    static void Place(Block& block, uint32_t i, const glm::vec3& point, const glm::quat& rotation, bool turn);
    static void DropOldest(Trail& trail);
    static void DropExpired(Trail& trail, double now);
    static void Record(Trail& trail, const glm::vec2& head, double now);
    void Rescale(bool rezoom);

    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<Slot> free_;
    uint32_t used_ = 0;  // slots handed out so far
    std::optional<float> zoom_;
    bool drawn_ = true;
    bool unscaled_ = false;  // an airplane waits for its first scale
};

}  // namespace Game::AirPlanes
