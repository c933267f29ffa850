/*
 * Tracks the squared distance between two touches. The begin of a touch that makes the count two
 * sets the reference, and later moves are measured against it; with any other count both handlers
 * do nothing.
 */
#include "framework/input/PinchGesture.h"

#include <fmt/format.h>
#include <cmath>

#include "framework/logging/LogManager.h"

namespace Helpers::TouchSystem {

namespace {

float SquaredDistance(glm::vec2 a, glm::vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

std::string Show(glm::vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }

}  // namespace

PinchGesture::PinchGesture(float dpi) : GestureHandler(dpi) {
    // At 320 dpi this is 10 pixels, so the threshold becomes 100 squared pixels.
    const float minDelta = Dpi * 5.0f / 160.0f;
    _minDeltaPos = minDelta * minDelta;
}

void PinchGesture::OnTouchBegin(const Touch&) {
    if (TouchCount() != 2) return;
    const auto& touches = GetTouches();
    const glm::vec2 p0 = touches[0].position;
    const glm::vec2 p1 = touches[1].position;
    MidPoint = {(p0.x + p1.x) / 2.0f, (p0.y + p1.y) / 2.0f};
    // Listeners can already read the new MidPoint here, but LastDistance still holds the earlier
    // value.
    OnPinchBegan.SafeInvoke(glm::vec3(MidPoint.x, MidPoint.y, 0.0f));
    _lastDistance = SquaredDistance(p0, p1);
    Logging::LogManager::Debug(fmt::format("P0: {} -- P1: {} -- Mid: {}", Show(p0), Show(p1), Show(MidPoint)));
}

void PinchGesture::OnTouchMoved(const Touch&) {
    if (TouchCount() != 2) return;
    const auto& touches = GetTouches();
    // If both fingers moved in a frame, the second call finds a delta of 0 and reports nothing
    // more.
    if (touches[0].phase != TouchPhase::Moved && touches[1].phase != TouchPhase::Moved) return;
    const float distance = SquaredDistance(touches[0].position, touches[1].position);
    const float delta = distance - _lastDistance;
    // Small steps are not lost: the reference stays put until the change adds up past the threshold.
    if (std::abs(delta) < _minDeltaPos) return;
    _lastDistance = distance;
    // At 160 dpi, spreading from 100 to 101 pixels gives 201 / 160, about 1.26.
    OnPinch.SafeInvoke(delta / Dpi);
}

}  // namespace Helpers::TouchSystem
