#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace Platform {

// Sound output that plays nothing and remembers what it was asked: for headless runs and tests.
class RecordingAudio : public AudioOutput {
public:
    struct Call {
        enum class Kind { AddSound, PlayEffect, PlayMusic, StopMusic, SetGroupVolume };
        Kind kind;
        std::string name;    // the sound, where there is one
        float value = 0.0f;  // volume, fade seconds or decibels (as kept)
        bool loop = false;
        AudioGroup group = AudioGroup::Effects;
        friend bool operator==(const Call&, const Call&) = default;
    };

    bool AddSound(const std::string& name, std::vector<uint8_t> wav) override;
    void PlayEffect(std::string_view name, float volume = 1.0f) override;
    void PlayMusic(std::string_view name, bool loop = true, float fadeSeconds = 0.0f) override;
    void StopMusic(float fadeSeconds = 0.0f) override;
    void SetGroupVolume(AudioGroup group, float decibels) override;
    float GroupVolume(AudioGroup group) const override { return volumes_[static_cast<size_t>(group)]; }

    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The music playing, if any.
    const std::optional<std::string>& Music() const { return music_; }
    bool HasSound(const std::string& name) const { return sounds_.contains(name); }

private:
    std::vector<Call> calls_;
    std::map<std::string, size_t> sounds_;  // name -> bytes
    std::optional<std::string> music_;
    float volumes_[2] = {kFullDecibels, kFullDecibels};
};

}  // namespace Platform
