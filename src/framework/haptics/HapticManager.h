#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/haptics/AndroidWaveFormAsset.h"
#include "framework/haptics/CustomHapticType.h"
#include "framework/haptics/HapticEventData.h"
#include "platform/core/Component.h"
#include "platform/haptics/HapticsLibrary.h"
#include "platform/routines/Routine.h"

namespace Helpers::Haptic {

// The game's one way to vibrate. It keeps vibration sparse: after every vibration it starts, the
// library's switch is off for 5 frames (then back to the player's choice), rate-limited taps are at
// least 0.1 s of game time apart, and at most 1000 of them play in a run.
//
// A component on a node of the services that live for the whole run; its timers end with it. The
// haptics library must outlive it. The player's vibration setting reaches it through
// `SetHapticsActive`.
class HapticManager : public Platform::Component {
public:
    static constexpr std::string_view kTag = "HapticManager";
    static constexpr std::string_view kCustomHapticsFolder = "CustomHaptics/Android/";
    static constexpr float kMinTapSpacing = 0.1f;  // seconds of game time
    static constexpr int32_t kMaxTapCount = 1000;
    static constexpr int kBlockFrames = 5;

    explicit HapticManager(Platform::HapticsLibrary& library);

    // Loads the custom patterns and takes the library's switch as the player's. Runs once, on the
    // manager's first frame unless called before.
    void Initialize();

    // A rate-limited one-shot tap.
    void Play(Platform::HapticTypes type);
    // `HapticEventData(type, 1, 0.3, duration)`, when vibrations are on; 0 is a tap that is not
    // rate-limited.
    void Play(Platform::HapticTypes type, float duration);
    // The event, then the rest of its chain.
    void Play(const HapticEventData& data);
    void Play(const std::shared_ptr<HapticEventData>& data);
    // A stored custom pattern by its asset name.
    void Play(std::string_view name);
    void Play(CustomHapticType type);
    void PlayTransient(float intensity, float sharpness);

    void SetHapticsActive(bool isActive);
    // Ends the running continuous vibration, simulated or not, and what its chain would play next.
    void StopContinuous();
    void StopAllHaptics();

    // Logs an error line when it is false.
    bool IsInitialized() const;
    bool AreVibrationsEnabled() const { return _library.HapticsEnabled(); }
    bool IsContinuousPlaying() const { return _isContinuousPlaying; }
    // A routine that ends once the manager is initialised, checking once per frame, and then calls
    // `completed` if it is set.
    Platform::Routine InitializeEventDrivenHaptics(std::function<void()> completed = {});

protected:
    void Start() override;
    void OnDisable() override;

private:
    // Set to cancel a simulated continuous vibration.
    using Cancellation = std::shared_ptr<bool>;

    void PlayContinuous(const HapticEventData& data);
    void StartShortBlock();
    void ScheduleNext(std::shared_ptr<HapticEventData> next, double seconds);
    static Platform::Routine WaitUntilInitialized(Platform::Ref<HapticManager> manager,
                                                  std::function<void()> completed);
    // Started after every vibration, so its frames are recycled.
    Platform::Routine ShortBlock(Platform::RoutineFrames&);
    Platform::Routine PlayLater(std::shared_ptr<HapticEventData> next, double seconds);
    Platform::Routine SimulateContinuous(Platform::HapticTypes type, float duration,
                                         std::shared_ptr<HapticEventData> next, Cancellation cancellation);
    float GameTime() const;

    Platform::HapticsLibrary& _library;

    bool _isInitialized = false;
    bool _isContinuousPlaying = false;
    bool _lastHapticState = true;
    Cancellation _simulationCancellation;
    Platform::RoutineHandle _nextHapticEvent;
    std::vector<std::shared_ptr<AndroidWaveFormAsset>> _androidWaveForms;

public:
    std::map<std::string, std::shared_ptr<AndroidWaveFormAsset>, std::less<>> AndroidWaveFormDictionary;

private:
    float _lastHapticPlayTime = 0.0f;
    int32_t _currentHapticCount = 0;

    Platform::RoutineHandle _shortBlock;
    bool _blocking = false;
};

}  // namespace Helpers::Haptic
