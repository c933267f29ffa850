#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/ui/Rect.h"

namespace Platform {
class CatmullRomPath;
}

namespace Game::AirPlanes {

class AirPlaneServices;

// Draws every route line of the scene's RouteLines in the route colour of the map's present mode:
// the drawn part of each flight's path as an even stroke. Whole lines along the same curve
// (airplanes flying between the same destinations the same way) share one stroke, built once, kept
// while the curve is in use and drawn once a frame however many lines show it. A line still drawing
// itself is stroked every frame up to where it has got, unless a whole line of its route is drawn:
// lines of one colour show once where they overlap, so it would add nothing. Strokes leave out the
// points a straight stretch draws within half a pixel (AirPlanePrefabs::kStrokeFlatness); kept ones
// are built so for a little closer than the present zoom and built again once the zoom leaves that.
// A stroke let go keeps its memory for the next route's, so once as many routes have shown at once
// as ever will, a new flight's line allocates nothing.
class RouteLineStrokes : public Platform::Drawable {
public:
    // World units between the points of a stroke: at the closest zoom a chord strays less than half
    // a pixel from the curve.
    static constexpr float kPointSpacing = 0.2f;
    static constexpr int kMinPointsPerSegment = 4;
    static constexpr int kMaxPoints = 512;
    // A kept stroke not drawn in this many frames goes.
    static constexpr uint64_t kKeepFrames = 600;
    // Kept strokes are built again when the zoom comes this much closer than they were built for,
    // or goes twice as far out.
    static constexpr float kRebuildZoom = 1.25f;

    explicit RouteLineStrokes(std::shared_ptr<AirPlaneServices> services) : _services(std::move(services)) {}

    void Draw(Platform::DrawContext& context) const override;

    // Strokes kept for whole routes.
    size_t KeptStrokes() const { return _kept.size(); }
    // Strokes let go, kept to hold the next ones.
    size_t SpareStrokes() const { return _spare.size(); }

private:
    struct Kept {
        std::vector<Platform::DrawVertex> vertices;  // world units
        std::vector<uint32_t> indices;
        Platform::Rect bounds;
        uint64_t drawn = 0;  // the last Draw that used it
    };

    using KeptStrokesMap = std::unordered_map<uint64_t, Kept>;

    void Recolor(const Platform::Color& color) const;
    void DropUnused() const;
    void DropAll() const;
    // The kept stroke of `route`, from a spare one when it has none yet; `made` tells it is new.
    Kept& KeptFor(uint64_t route, bool& made) const;

    std::shared_ptr<AirPlaneServices> _services;
    mutable KeptStrokesMap _kept;
    mutable std::vector<KeptStrokesMap::node_type> _spare;
    mutable Platform::Color _keptColor;
    mutable float _keptPixelsPerUnit = 0.0f;  // the zoom the kept strokes were built for
    mutable uint64_t _draws = 0;
};

}  // namespace Game::AirPlanes
