#include "framework/haptics/HapticManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/logging/LogManager.h"
#include "platform/engine/Engine.h"

namespace Helpers::Haptic {

using Helpers::Logging::LogManager;
using Platform::HapticTypes;

namespace {

// Equal within a millionth of the larger value, or both as good as zero.
bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
}

// Taps that make up a simulated vibration of `duration` seconds: one per frame, halves rounded to
// even. Worked out in single precision, so 0.075 s at 60 frames a second is 4.5 steps, hence 4.
int32_t SimulationSteps(float duration, int framesPerSecond) {
    const float steps = std::nearbyint(duration * static_cast<float>(framesPerSecond));
    if (!(steps > 0.0f)) return 0;  // also a duration that is not a number
    if (steps >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(steps);
}

}  // namespace

HapticManager::HapticManager(Platform::HapticsLibrary& library)
    // Until the manager is initialised the player's choice is whatever the library has now, so a
    // short block before then cannot leave vibrations off.
    : _library(library), _lastHapticState(library.HapticsEnabled()) {}

void HapticManager::Start() { Initialize(); }

void HapticManager::OnDisable() {
    // The block's routine ends with the manager's node; cut short, it would leave the switch off.
    if (!_blocking) return;
    _blocking = false;
    StopRoutine(_shortBlock);
    _library.SetHapticsEnabled(_lastHapticState);
}

void HapticManager::Initialize() {
    if (_isInitialized) return;
    for (const auto& text : GetEngine().resources().LoadAllText(kCustomHapticsFolder)) {
        std::string problem;
        auto asset = AndroidWaveFormAsset::FromJson(text.name, text.text, problem);
        if (!asset) {
            LogManager::Error("Custom haptic " + text.path + " is unreadable: " + problem, kTag);
            continue;
        }
        auto stored = std::make_shared<AndroidWaveFormAsset>(std::move(*asset));
        _androidWaveForms.push_back(stored);
        if (!AndroidWaveFormDictionary.emplace(stored->name, stored).second)
            LogManager::Warning("Custom haptic " + stored->name + " is stored twice; " + text.path + " is ignored",
                                kTag);
    }
    _isInitialized = true;
    // While a block runs the switch is ours, not the player's.
    if (!_blocking) _lastHapticState = _library.HapticsEnabled();
}

bool HapticManager::IsInitialized() const {
    if (!_isInitialized) LogManager::Error("HapticManager is not initialized!", kTag);
    return _isInitialized;
}

void HapticManager::Play(HapticTypes type) {
    if (_currentHapticCount > kMaxTapCount - 1) return;
    const float now = GameTime();
    if (now - _lastHapticPlayTime < kMinTapSpacing || !AreVibrationsEnabled()) return;
    ++_currentHapticCount;
    _lastHapticPlayTime = now;
    _library.PlayPreset(type);
    StartShortBlock();
}

void HapticManager::Play(HapticTypes type, float duration) {
    if (!AreVibrationsEnabled()) return;
    Play(HapticEventData(type, 1.0f, 0.3f, duration));
}

void HapticManager::Play(const std::shared_ptr<HapticEventData>& data) {
    if (data) Play(*data);
}

void HapticManager::Play(const HapticEventData& data) {
    if (!AreVibrationsEnabled()) return;
    // The running simulation stays cancellable: a new continuous vibration replaces it, and
    // StopContinuous still reaches it after a tap in between.
    if (Approximately(data.Duration, 0.0f)) {
        _library.PlayPreset(data.Type);
        if (data.Next) ScheduleNext(data.Next, _library.PresetDuration(data.Type) + GetEngine().time().deltaTime);
    } else {
        PlayContinuous(data);
    }
    LogManager::Info(fmt::format("Playing {} type haptic with.\n{{\nIntensity: {}\nSharpness: {}\nDuration: {}\n}}",
                                 Platform::HapticTypeName(data.Type), data.Intensity, data.Sharpness, data.Duration),
                     kTag);
    StartShortBlock();
}

void HapticManager::PlayContinuous(const HapticEventData& data) {
    if (!AreVibrationsEnabled()) return;
    if (_isContinuousPlaying) StopContinuous();
    // Set first: a simulation too short for one step ends inside its start and clears it.
    _isContinuousPlaying = true;
    if (_library.SupportsAmplitudeControl()) {
        _library.PlayContinuous(data.Intensity, data.Sharpness, data.Duration, data.Type);
        if (data.Next) ScheduleNext(data.Next, data.Duration);
    } else {
        _simulationCancellation = std::make_shared<bool>(false);
        StartRoutine(SimulateContinuous(data.Type, data.Duration, data.Next, _simulationCancellation));
    }
    StartShortBlock();
}

void HapticManager::Play(std::string_view name) {
    if (!IsInitialized() || !AreVibrationsEnabled()) return;
    const auto found = AndroidWaveFormDictionary.find(name);
    if (found == AndroidWaveFormDictionary.end() || !found->second) {
        LogManager::Error("Custom haptic " + std::string(name) + " is missing!", kTag);
        return;
    }
    const AndroidWaveForm waveForm = found->second->ReturnAndroidWaveForm();
    _library.PlayAndroidWaveForm(*waveForm.pattern, *waveForm.amplitudes, -1, HapticTypes::None);
    LogManager::Info("Playing " + std::string(name) + ".", kTag);
    StartShortBlock();
}

void HapticManager::Play(CustomHapticType type) {
    if (!AreVibrationsEnabled()) return;
    // The type has no named members, so a value is named by its number.
    Play(std::to_string(static_cast<int>(type)));
}

void HapticManager::PlayTransient(float intensity, float sharpness) {
    if (!AreVibrationsEnabled()) return;
    _library.PlayTransient(intensity, sharpness);
    StartShortBlock();
}

void HapticManager::SetHapticsActive(bool isActive) {
    _lastHapticState = isActive;
    if (_library.HapticsEnabled() != isActive) _library.SetHapticsEnabled(isActive);
}

void HapticManager::StopContinuous() {
    _library.StopContinuous();
    _isContinuousPlaying = false;
    if (_nextHapticEvent) {
        StopRoutine(_nextHapticEvent);
        _nextHapticEvent = {};
    }
    if (_simulationCancellation) {
        *_simulationCancellation = true;
        _simulationCancellation.reset();
    }
}

void HapticManager::StopAllHaptics() { _library.StopAllHaptics(); }

Platform::Routine HapticManager::InitializeEventDrivenHaptics(std::function<void()> completed) {
    return WaitUntilInitialized(HandleAs<HapticManager>(), std::move(completed));
}

Platform::Routine HapticManager::WaitUntilInitialized(Platform::Ref<HapticManager> manager,
                                                      std::function<void()> completed) {
    while (manager && !manager->_isInitialized) co_await Platform::NextFrame{};
    if (manager && completed) completed();
}

void HapticManager::StartShortBlock() {
    StopRoutine(_shortBlock);
    _blocking = true;
    _shortBlock = StartRoutine(ShortBlock(RoutineMemory()));
}

FLYWAYS_RECYCLED_ROUTINE_BEGIN
Platform::Routine HapticManager::ShortBlock(Platform::RoutineFrames&) {
    _library.SetHapticsEnabled(false);
    for (int frame = 0; frame < kBlockFrames; ++frame) co_await Platform::NextFrame{};
    _blocking = false;
    _library.SetHapticsEnabled(_lastHapticState);
}
FLYWAYS_RECYCLED_ROUTINE_END

void HapticManager::ScheduleNext(std::shared_ptr<HapticEventData> next, double seconds) {
    _nextHapticEvent = StartRoutine(PlayLater(std::move(next), seconds));
}

Platform::Routine HapticManager::PlayLater(std::shared_ptr<HapticEventData> next, double seconds) {
    co_await Platform::WaitSeconds{seconds};
    Play(next);
}

Platform::Routine HapticManager::SimulateContinuous(HapticTypes type, float duration,
                                                    std::shared_ptr<HapticEventData> next, Cancellation cancellation) {
    const int framesPerSecond = GetEngine().time().targetFrameRate;
    const int32_t steps = SimulationSteps(duration, framesPerSecond);
    for (int32_t step = 0; step < steps; ++step) {
        _library.PlayPreset(type);
        co_await Platform::WaitSeconds{1.0 / framesPerSecond};
        if (*cancellation) co_return;
    }
    if (_simulationCancellation == cancellation) _simulationCancellation.reset();
    _isContinuousPlaying = false;
    Play(next);
}

float HapticManager::GameTime() const { return static_cast<float>(GetEngine().time().time); }

}  // namespace Helpers::Haptic
