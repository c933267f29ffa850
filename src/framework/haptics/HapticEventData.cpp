/*
 * Builds events whose numbers are already in range and links them into chains, each event sharing
 * ownership of its follower. Playing is left to the manager.
 */
#include "framework/haptics/HapticEventData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/haptics/HapticManager.h"

namespace Helpers::Haptic {

namespace {
// The NaN test comes first because NaN fails both of clamp's comparisons and would pass through
// unchanged.
float ClampOrLow(float value, float low, float high) { return std::isnan(value) ? low : std::clamp(value, low, high); }
}  // namespace

HapticEventData::HapticEventData(Platform::HapticTypes type, float intensity, float sharpness, float duration)
    : Type(type),
      Intensity(ClampOrLow(intensity, 0.0f, 1.0f)),
      Sharpness(ClampOrLow(sharpness, 0.0f, 1.0f)),
      Duration(ClampOrLow(duration, 0.0f, std::numeric_limits<float>::max())) {}

HapticEventData* HapticEventData::Append(std::shared_ptr<HapticEventData> next) {
    if (!next) return this;
    if (!Next) {
        Next = std::move(next);
        return Next.get();
    }
    // With A -> B, appending C gives A -> B -> C and returns B. In a looped chain this walk would
    // never end.
    HapticEventData* last = Next.get();
    while (last->Next) last = last->Next.get();
    last->Next = std::move(next);
    return Next.get();
}

void HapticEventData::Play(HapticManager& manager) const { manager.Play(*this); }

}  // namespace Helpers::Haptic
