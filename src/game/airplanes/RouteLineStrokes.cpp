#include "game/airplanes/RouteLineStrokes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <iterator>

#include "game/airplanes/AirPlanePrefabs.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/RouteLines.h"
#include "platform/engine/Engine.h"
#include "platform/tween/CatmullRomPath.h"

namespace Game::AirPlanes {

namespace {

// Stretches between the points of a route's stroke: evenly along its length.
int StretchCount(const Platform::CatmullRomPath& path, const RouteLines::Frame& frame) {
    const float scale = std::max(glm::length(frame.x), glm::length(frame.y));
    const float byLength = std::ceil(path.Length() * scale / RouteLineStrokes::kPointSpacing);
    const int least = RouteLineStrokes::kMinPointsPerSegment * static_cast<int>(path.SegmentCount());
    const int count = std::isfinite(byLength) ? static_cast<int>(std::min(byLength, 1e6f)) : 0;
    return std::clamp(std::max(count, least), 1, RouteLineStrokes::kMaxPoints);
}

// The route from its start to `fraction` of its length, in world units, and the rectangle around it.
Platform::Rect Sample(const Platform::CatmullRomPath& path, const RouteLines::Frame& frame, float fraction,
                      const Platform::Color& color, std::vector<Platform::StrokePoint>& stroke) {
    const int stretches = StretchCount(path, frame);
    const float step = 1.0f / static_cast<float>(stretches);
    glm::vec3 point, tangent;
    auto add = [&](float at) {
        path.Sample(at, point, tangent);
        stroke.push_back({frame.ToWorld(point), AirPlanePrefabs::kRouteLineWidth, color});
    };
    const int whole = std::min(static_cast<int>(fraction * static_cast<float>(stretches)), stretches);
    for (int i = 0; i <= whole; ++i) add(static_cast<float>(i) * step);
    if (static_cast<float>(whole) * step < fraction) add(fraction);
    Platform::Rect around{stroke.front().position, stroke.front().position};
    for (const Platform::StrokePoint& at : stroke) around = around.Encapsulate(at.position);
    const glm::vec2 half(AirPlanePrefabs::kRouteLineWidth);
    return {around.min - half, around.max + half};
}

}  // namespace

void RouteLineStrokes::Draw(Platform::DrawContext& context) const {
    const RouteLines& lines = _services->routes;
    const FlightSystem& flights = _services->flights;
    const double now = GetEngine().time().time;
    const Platform::Color color = AirPlanePrefabs::RouteLineColor();
    if (color != _keptColor) Recolor(color);
    const float pixelsPerUnit = context.GetView().PixelsPerUnit();
    if (pixelsPerUnit > _keptPixelsPerUnit * kRebuildZoom || pixelsPerUnit * 2.0f < _keptPixelsPerUnit) {
        DropAll();
        _keptPixelsPerUnit = pixelsPerUnit;
    }
    // World units a stroke may stray: kept ones hold for the closest zoom they are kept at.
    const float flatness = pixelsPerUnit > 0.0f ? AirPlanePrefabs::kStrokeFlatness / pixelsPerUnit : 0.0f;
    const float keptFlatness = flatness / kRebuildZoom;
    const uint64_t draw = ++_draws;
    if (draw % kKeepFrames == 0) DropUnused();
    const Platform::Rect visible = context.GetView().VisibleWorld(0.05f);
    const size_t slots = std::min(lines.SlotCount(), flights.SlotCount());
    // The path of a line that shows, and how much of it is drawn (0 for none).
    auto drawn = [&](RouteLines::Slot slot, const Platform::CatmullRomPath*& path) {
        const RouteLines::Line& line = lines.At(slot);
        if (!line.on || !flights.InUse(slot)) return 0.0f;
        path = &flights.PathOf(slot);
        return path->Points().size() < 2 ? 0.0f : RouteLines::DrawnFraction(line, now);
    };
    // Whole lines first, one kept stroke per route.
    for (RouteLines::Slot slot = 0; slot < slots; ++slot) {
        const Platform::CatmullRomPath* path = nullptr;
        if (drawn(slot, path) < 1.0f) continue;
        const RouteLines::Line& line = lines.At(slot);
        bool made = false;
        Kept& kept = KeptFor(line.route, made);
        if (made) {
            // Built through the frame's scratch, which is empty between lines.
            std::vector<Platform::StrokePoint>& stroke = context.StrokePoints();
            kept.bounds = Sample(*path, line.frame, 1.0f, color, stroke);
            context.AddStroke(stroke, line.closed, keptFlatness);
            kept.vertices.assign(context.Vertices().begin(), context.Vertices().end());
            kept.indices.assign(context.Indices().begin(), context.Indices().end());
            context.Vertices().clear();
            context.Indices().clear();
        }
        if (kept.drawn == draw) continue;
        kept.drawn = draw;
        if (!kept.bounds.Overlaps(visible)) continue;
        context.Vertices().assign(kept.vertices.begin(), kept.vertices.end());
        context.Indices().assign(kept.indices.begin(), kept.indices.end());
        context.SubmitWorld();
    }
    // Then the lines still drawing themselves, up to where they have got. One whose route a whole
    // line shows already adds nothing to the picture: lines of one colour show once where they
    // overlap, and its drawn part lies on the whole one.
    for (RouteLines::Slot slot = 0; slot < slots; ++slot) {
        const Platform::CatmullRomPath* path = nullptr;
        const float fraction = drawn(slot, path);
        if (!(fraction > 0.0f && fraction < 1.0f)) continue;
        const RouteLines::Line& line = lines.At(slot);
        if (const auto shown = _kept.find(line.route); shown != _kept.end() && shown->second.drawn == draw) continue;
        std::vector<Platform::StrokePoint>& stroke = context.StrokePoints();
        if (!Sample(*path, line.frame, fraction, color, stroke).Overlaps(visible)) continue;
        context.AddStroke(stroke, false, flatness);
        context.SubmitWorld();
    }
}

void RouteLineStrokes::Recolor(const Platform::Color& color) const {
    _keptColor = color;
    for (auto& [route, kept] : _kept)
        for (Platform::DrawVertex& vertex : kept.vertices) vertex.color = color;
}

RouteLineStrokes::Kept& RouteLineStrokes::KeptFor(uint64_t route, bool& made) const {
    made = false;
    if (const auto found = _kept.find(route); found != _kept.end()) return found->second;
    made = true;
    if (_spare.empty()) return _kept.try_emplace(route).first->second;
    KeptStrokesMap::node_type entry = std::move(_spare.back());
    _spare.pop_back();
    entry.key() = route;
    entry.mapped().drawn = 0;
    return _kept.insert(std::move(entry)).position->second;
}

void RouteLineStrokes::DropUnused() const {
    for (auto it = _kept.begin(); it != _kept.end();) {
        const auto next = std::next(it);
        if (it->second.drawn + kKeepFrames < _draws) _spare.push_back(_kept.extract(it));
        it = next;
    }
}

void RouteLineStrokes::DropAll() const {
    while (!_kept.empty()) _spare.push_back(_kept.extract(_kept.begin()));
}

}  // namespace Game::AirPlanes
