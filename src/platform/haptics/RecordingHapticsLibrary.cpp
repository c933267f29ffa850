/*
 * Play, stop and switch requests all go through Record, which picks a slot and stamps it with the
 * kind, the switch state and the frame; the calling method then fills in its own arguments. The
 * slots form a ring shared by `calls_` and `oldest_`, and Calls() straightens it before anyone
 * reads it. Preset lengths live in a separate table, and asking for one records nothing.
 */
#include "platform/haptics/RecordingHapticsLibrary.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace Platform {

namespace {
size_t IndexOf(HapticTypes type) {
    const auto index = static_cast<size_t>(type);
    // A negative value turns into a huge size_t, so this one test catches both ends; unknown kinds
    // share the entry of None.
    return index < 10 ? index : static_cast<size_t>(HapticTypes::None);
}

// A new call's values in place, keeping the lists' memory.
void Renew(HapticCall& call) {
    HapticCall fresh;
    // The old lists are swapped out and cleared, which keeps their allocations, then moved back
    // along with default values for all other fields.
    fresh.timings.swap(call.timings);
    fresh.amplitudes.swap(call.amplitudes);
    fresh.timings.clear();
    fresh.amplitudes.clear();
    call = std::move(fresh);
}
}  // namespace

RecordingHapticsLibrary::RecordingHapticsLibrary(const Time* clock)
    // Lengths of the short patterns, in the order of the kinds: impacts are single pulses, the
    // notification kinds (success, warning, failure) two or three pulses.
    : clock_(clock), presetDurations_{0.02, 0.25, 0.3, 0.45, 0.04, 0.06, 0.08, 0.03, 0.08, 0.0} {
    // The whole ring at once, so the recording never grows while the game plays.
    calls_.reserve(capacity_);
}

// The returned reference points into the ring, so fill it in before the next request or Calls()
// moves things around.
HapticCall& RecordingHapticsLibrary::Record(HapticCall::Kind kind) {
    HapticCall* recorded;
    if (calls_.size() < capacity_) {
        recorded = &calls_.emplace_back();
    } else {
        recorded = &calls_[oldest_];
        // The slot just overwritten is now the newest, so the next one becomes the oldest: with 3
        // slots, 2 wraps to 0.
        oldest_ = (oldest_ + 1) % calls_.size();
        Renew(*recorded);
    }
    HapticCall& call = *recorded;
    call.kind = kind;
    call.vibrated = enabled_;
    if (clock_) call.frame = clock_->frameCount;
    return call;
}

void RecordingHapticsLibrary::PlayPreset(HapticTypes type) { Record(HapticCall::Kind::Preset).type = type; }

double RecordingHapticsLibrary::PresetDuration(HapticTypes type) const { return presetDurations_[IndexOf(type)]; }

void RecordingHapticsLibrary::PlayContinuous(float intensity, float sharpness, float duration, HapticTypes fallback) {
    HapticCall& call = Record(HapticCall::Kind::Continuous);
    call.intensity = intensity;
    call.sharpness = sharpness;
    call.duration = duration;
    call.type = fallback;
}

void RecordingHapticsLibrary::StopContinuous() { Record(HapticCall::Kind::StopContinuous); }

void RecordingHapticsLibrary::PlayTransient(float intensity, float sharpness) {
    HapticCall& call = Record(HapticCall::Kind::Transient);
    call.intensity = intensity;
    call.sharpness = sharpness;
}

void RecordingHapticsLibrary::PlayAndroidWaveForm(std::span<const int64_t> timings, std::span<const int32_t> amplitudes,
                                                  int32_t repeat, HapticTypes fallback) {
    HapticCall& call = Record(HapticCall::Kind::AndroidWaveForm);
    call.timings.assign(timings.begin(), timings.end());
    call.amplitudes.assign(amplitudes.begin(), amplitudes.end());
    call.repeat = repeat;
    call.type = fallback;
}

void RecordingHapticsLibrary::StopAllHaptics() { Record(HapticCall::Kind::StopAll); }

void RecordingHapticsLibrary::SetHapticsEnabled(bool enabled) {
    // Set before recording, so the entry's `vibrated` already shows the new state.
    enabled_ = enabled;
    Record(HapticCall::Kind::SetEnabled).enabled = enabled;
}

void RecordingHapticsLibrary::SetPresetDuration(HapticTypes type, double seconds) {
    presetDurations_[IndexOf(type)] = seconds;
}

const std::vector<HapticCall>& RecordingHapticsLibrary::Calls() const {
    // With three slots holding d, b, c and `oldest_` at 1, this gives b, c, d. The result is the
    // live list, so later requests change what the caller sees.
    std::rotate(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(oldest_), calls_.end());
    oldest_ = 0;
    return calls_;
}

void RecordingHapticsLibrary::ClearCalls() {
    calls_.clear();
    // Must go back to 0 with the list empty, or the next rotation would start past its end.
    oldest_ = 0;
}

std::vector<HapticCall> RecordingHapticsLibrary::CallsOf(HapticCall::Kind kind) const {
    std::vector<HapticCall> found;
    for (const auto& call : Calls())
        if (call.kind == kind) found.push_back(call);
    return found;
}

void RecordingHapticsLibrary::SetCapacity(size_t capacity) {
    capacity_ = capacity > 0 ? capacity : 1;
    // Puts the oldest first, so the erase below drops the oldest calls (five calls cut to 2 lose
    // the first three) and a larger ring appends after the newest.
    Calls();
    if (calls_.size() > capacity_) calls_.erase(calls_.begin(), calls_.end() - static_cast<std::ptrdiff_t>(capacity_));
    calls_.reserve(capacity_);
}

}  // namespace Platform
