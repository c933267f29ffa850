#pragma once

#include <cstdint>

namespace Platform {

// What a tween does when one pass ends and more loops are left: start over, or run back.
enum class LoopType : uint8_t { Restart, Yoyo };

// Whether a node tween works on the world transform or on the one relative to the parent.
enum class Space : uint8_t { World, Local };

enum class Axis : uint8_t { X, Y, Z };

// How a path tween turns its node. `SideView2D`: the node moves in the x/y plane seen from the
// side and faces its direction of travel (see SideViewFacing).
enum class PathOrientation : uint8_t { None, SideView2D };

struct PathOptions {
    bool closed = false;        // closed: the curve runs on from the last point back to the first
    int samplesPerSegment = 5;  // arc-length samples per segment; more gives a steadier speed
    PathOrientation orientation = PathOrientation::None;
    Space space = Space::World;  // Local: points, position and rotation relative to the parent
};

}  // namespace Platform
