/*
 * Turns each trail's ring of timed points into one tapering, fading stroke. Points go in oldest
 * first and the airplane's present place last, so a stroke runs from tail to head. Width and
 * colour are worked out from each point's age at drawing time, and the flights themselves are only
 * read.
 */
#include "game/airplanes/FlightTrails.h"

#include <algorithm>
#include <vector>

#include "game/airplanes/AirPlanePrefabs.h"
#include "game/airplanes/AirPlaneServices.h"
#include "platform/engine/Engine.h"

namespace Game::AirPlanes {

void FlightTrails::Draw(Platform::DrawContext& context) const {
    const FlightSystem& flights = _services->flights;
    const double now = GetEngine().time().time;
    const float width = FlightSystem::kTrailStartWidth;
    const float endWidth = FlightSystem::kTrailEndWidth;
    const Platform::Color head = AirPlanePrefabs::TrailColor();
    const Platform::Color tail = head.WithAlpha(0.0f);
    const float pixelsPerUnit = context.GetView().PixelsPerUnit();
    // Dividing by the view's scale turns the flatness into world units; a scale of zero gives 0
    // instead of a division by zero.
    const float tolerance = pixelsPerUnit > 0.0f ? AirPlanePrefabs::kStrokeFlatness / pixelsPerUnit : 0.0f;
    for (FlightSystem::Slot slot = 0; slot < flights.SlotCount(); ++slot) {
        if (!flights.InUse(slot)) continue;
        const FlightSystem::Trail& trail = flights.TrailOf(slot);
        if (trail.count == 0) continue;
        std::vector<Platform::StrokePoint>& stroke = context.StrokePoints();
        for (size_t i = 0; i < trail.count; ++i) {
            // 0 at the head, 1 at the tail, by age.
            const FlightSystem::TrailPoint& point = trail.At(i);
            // A point 0.3 s old gives t = 0.5 and so a width of 0.07; the clamp keeps points older
            // than 0.6 s at zero width.
            const float t = std::clamp(static_cast<float>((now - point.time) / FlightSystem::kTrailTime), 0.0f, 1.0f);
            stroke.push_back({point.position, width + (endWidth - width) * t, Platform::Lerp(head, tail, t)});
        }
        // Record skips a point too close to the last one kept, so the head may lie beyond it; when
        // both coincide, adding the head would only double the point.
        if (trail.hasHead && trail.head != trail.At(trail.count - 1).position)
            stroke.push_back({trail.head, width, head});
        // One stroke a submit: a stroke's indices count from its own first vertex.
        context.AddStroke(stroke, false, tolerance);
        context.SubmitWorld();
    }
}

}  // namespace Game::AirPlanes
