#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/audio/AudioClip.h"

namespace Platform {
class AudioOutput;
}

namespace Helpers::Audio {

// The game's sounds, made from tones at start-up so that the game ships no sound files: a
// take-off, a coin, a button click, a merge, a purchase, a reward claim, a pentatonic jingle and
// a calm loop of background music. Each is known to the output by its name below.
class ToneSounds {
public:
    static constexpr std::string_view kTakeOff = "takeoff";
    static constexpr std::string_view kCoin = "coin";
    static constexpr std::string_view kButton = "button";
    static constexpr std::string_view kMerge = "merge";
    static constexpr std::string_view kPurchase = "purchase";
    static constexpr std::string_view kClaim = "claim";
    static constexpr std::string_view kChinese = "chinese";
    static constexpr std::string_view kMusic = "music";

    using Clips = std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>;

    // Makes every sound and hands it to the output, in place of any of the same name.
    static Clips AddTo(Platform::AudioOutput& output);
};

}  // namespace Helpers::Audio
