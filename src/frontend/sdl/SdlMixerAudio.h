#pragma once

#include <SDL_mixer.h>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frontend/sdl/SdlLibraries.h"
#include "platform/audio/AudioOutput.h"

namespace Frontend::Sdl {

// Sound through SDL_mixer: effects on a pool of mixing channels, music on SDL_mixer's music
// stream, each group's level applied on top of the volume each sound was played at. Sounds are
// added from memory or found under the assets folder on first use. One at a time per process
// (there is one audio device).
class SdlMixerAudio : public Platform::AudioOutput {
public:
    // A sound file larger than this is no sound the game ships.
    static constexpr uintmax_t kMaxSoundBytes = uintmax_t{32} << 20;

    static constexpr int kChannels = 16;  // effects sounding at once; one more waits for a free channel, or is dropped

    // Opens the audio device; null with `error` set when there is none (a machine without sound
    // then runs silent with another output).
    static std::unique_ptr<SdlMixerAudio> Create(std::filesystem::path assetsFolder, std::string& error);
    ~SdlMixerAudio() override;

    bool AddSound(const std::string& name, std::vector<uint8_t> wav) override;
    void PlayEffect(std::string_view name, float volume = 1.0f) override;
    void PlayMusic(std::string_view name, bool loop = true, float fadeSeconds = 0.0f) override;
    void StopMusic(float fadeSeconds = 0.0f) override;
    void SetGroupVolume(Platform::AudioGroup group, float decibels) override;
    float GroupVolume(Platform::AudioGroup group) const override { return levels_[static_cast<size_t>(group)]; }

    // What SDL_mixer is doing, for tests: effects sounding, whether music plays, and the mixer
    // volumes (0..128) of a channel and of the music.
    int EffectsPlaying() const { return Mix_Playing(-1); }
    bool MusicPlaying() const { return Mix_PlayingMusic() != 0; }
    int ChannelVolume(int channel) const { return Mix_Volume(channel, -1); }
    int MusicVolume() const { return Mix_VolumeMusic(-1); }

private:
    struct Sound {
        std::vector<uint8_t> bytes;  // music streams from here, so it lives as long as the sound
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
    };

    SdlMixerAudio(std::unique_ptr<SdlLibraries> libraries, std::filesystem::path assetsFolder)
        : libraries_(std::move(libraries)), assetsFolder_(std::move(assetsFolder)) {}
    Sound* Find(std::string_view name);
    static int MixerVolume(float gain);
    void Free(Sound& sound);

    std::unique_ptr<SdlLibraries> libraries_;
    std::filesystem::path assetsFolder_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::set<std::string, std::less<>> missing_;
    std::array<float, 2> levels_{kFullDecibels, kFullDecibels};
    std::array<float, kChannels> channelVolumes_{};
    std::string musicName_;
};

}  // namespace Frontend::Sdl
