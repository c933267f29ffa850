#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class AudioOutput;
class Resources;
}  // namespace Platform

namespace Helpers::Audio {

// A sound the output knows, by the name it was added under, with its length.
class AudioClip {
public:
    // A sound file larger than this is no sound the game ships.
    static constexpr uintmax_t kMaxFileBytes = uintmax_t{32} << 20;

    AudioClip(std::string name, std::string soundName, double length)
        : name_(std::move(name)), soundName_(std::move(soundName)), length_(length) {}

    // What the clip is called ("claim"), for messages.
    const std::string& Name() const { return name_; }
    // The name the output plays it by.
    const std::string& SoundName() const { return soundName_; }
    // Seconds of sound.
    double Length() const { return length_; }

    // Hands WAV bytes to the output under `name`; null when they hold no sound.
    static std::shared_ptr<AudioClip> Add(Platform::AudioOutput& output, const std::string& name,
                                          std::vector<uint8_t> wav);
    // Reads the WAV file at a resource path ("Sounds/claim" is `<assets>/Sounds/claim.wav`) and hands
    // it to the output under that path; the clip is named after the path's last part. Null when
    // there is no such file or it holds no sound.
    static std::shared_ptr<AudioClip> Load(const Platform::Resources& resources, Platform::AudioOutput& output,
                                           std::string_view path);

private:
    std::string name_;
    std::string soundName_;
    double length_;
};

}  // namespace Helpers::Audio
