#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "game/airplanes/FlightSystem.h"

namespace Game::AirPlanes {

// Every airplane's route line of one play scene, one per flight slot: the line that draws itself
// along each new flight's path and stays, whole, until the next flight's. A line is data only (when
// its drawing began, at what pace, whether it was stopped); its curve is the flight's own path in
// the FlightSystem, and RouteLineStrokes draws them all.
class RouteLines {
public:
    using Slot = FlightSystem::Slot;

    // The whole route takes this long at pace 1.
    static constexpr float kDrawDuration = 1.5f;

    // The frame of a flight's path (its airplane's parent) in world units, x and y only.
    struct Frame {
        glm::vec2 x{1.0f, 0.0f}, y{0.0f, 1.0f}, z{0.0f}, origin{0.0f};

        static Frame Of(const glm::mat4& toWorld);
        glm::vec2 ToWorld(const glm::vec3& point) const { return origin + x * point.x + y * point.y + z * point.z; }
    };
    struct Line {
        uint64_t route = 0;  // the same for every line along the same curve in the world
        double start = 0.0;  // game time at which the drawing began
        float rate = 1.0f;
        float stoppedAt = -1.0f;  // the drawn fraction a Kill left; below 0 while the drawing runs
        bool on = false;
        bool closed = false;
        Frame frame;
    };

    // A new drawing of slot's route, through `worldPoints` (those its flight's path was built from,
    // in world units), closed for a loop, at `rate` times the usual pace; the last one goes.
    // `pathToWorld` places the flight's path, which is in its airplane's parent's frame.
    void Begin(Slot slot, std::span<const glm::vec3> worldPoints, bool closed, float rate, double now,
               const glm::mat4& pathToWorld);
    // The line goes.
    void End(Slot slot);
    // The drawing stops where it is; what is drawn stays.
    void Stop(Slot slot, double now);

    bool Has(Slot slot) const { return slot < lines_.size() && lines_[slot].on; }
    // How much of the route is drawn: 0 at the start, 1 once whole.
    float DrawnFraction(Slot slot, double now) const {
        return slot < lines_.size() ? DrawnFraction(lines_[slot], now) : 0.0f;
    }
    static float DrawnFraction(const Line& line, double now);
    float Rate(Slot slot) const { return Has(slot) ? lines_[slot].rate : 0.0f; }
    // Whether the line still draws itself.
    bool IsDrawing(Slot slot, double now) const {
        return Has(slot) && lines_[slot].stoppedAt < 0.0f && DrawnFraction(slot, now) < 1.0f;
    }

    // --- for drawing: slots 0 .. SlotCount() - 1
    size_t SlotCount() const { return lines_.size(); }
    const Line& At(Slot slot) const { return lines_[slot]; }
    // Lines shown.
    size_t Count() const { return shown_; }

    // The key of the curve through `worldPoints`: equal points give equal keys.
    static uint64_t RouteOf(std::span<const glm::vec3> worldPoints, bool closed);

private:
    std::vector<Line> lines_;
    size_t shown_ = 0;
};

}  // namespace Game::AirPlanes
