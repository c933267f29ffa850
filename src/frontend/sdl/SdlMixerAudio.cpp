/*
 * Plays named effects and music through SDL_mixer, holding the bytes of each sound in a map by
 * name. PlayEffect and PlayMusic both go through Find, which looks in the map, then on disk, and
 * hands what it reads to AddSound. The volume an effect was played at is kept per channel, so
 * SetGroupVolume can scale it afresh while it sounds. Create opens the device and the destructor
 * closes it, so the other calls belong between the two.
 */
#include "frontend/sdl/SdlMixerAudio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/RegularFile.h"

namespace Frontend::Sdl {

using Platform::AudioGroup;

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Create(std::filesystem::path assetsFolder, std::string& error) {
    auto libraries = SdlLibraries::Start(SDL_INIT_AUDIO, error);
    if (!libraries) return nullptr;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns how many times the device is open. Anything but zero means another
    // owner, whose channels this class would resize and halt.
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        error = "the audio device is in use by another sound output";
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        Mix_Quit();
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    auto audio = std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(std::move(libraries), std::move(assetsFolder)));
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    return audio;
}

// Chunks and music are freed before Mix_CloseAudio, and libraries_ is destroyed after this body,
// so SDL is still up for all of it.
SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, sound] : sounds_) Free(sound);
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlMixerAudio::Free(Sound& sound) {
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
    if (sound.music) Mix_FreeMusic(sound.music);
    sound.chunk = nullptr;
    sound.music = nullptr;
}

int SdlMixerAudio::MixerVolume(float gain) {
    // A gain of 0.5 gives 64 and 0.25 gives 32; 2.0 would give 256 and is held at 128.
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

bool SdlMixerAudio::AddSound(const std::string& name, std::vector<uint8_t> wav) {
    Sound sound;
    sound.bytes = std::move(wav);
    // SDL_RWFromConstMem takes its length as an int, hence the upper limit. A refusal here or in
    // decoding leaves an earlier sound of this name in place.
    if (sound.bytes.empty() || sound.bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
    sound.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(sound.bytes.data(), static_cast<int>(sound.bytes.size())), 1);
    if (!sound.chunk) {
        Platform::Log::Write(Platform::LogLevel::Warning, "sound \"" + name + "\" is no sound: " + Mix_GetError());
        return false;
    }
    if (auto it = sounds_.find(name); it != sounds_.end()) {
        if (musicName_ == name) {
            Mix_HaltMusic();
            musicName_.clear();
        }
        // A chunk still sounding on a channel must not be freed under it.
        for (int channel = 0; channel < kChannels; ++channel)
            if (Mix_GetChunk(channel) == it->second.chunk) Mix_HaltChannel(channel);
        Free(it->second);
        sounds_.erase(it);
    }
    missing_.erase(name);
    sounds_.emplace(name, std::move(sound));
    return true;
}

SdlMixerAudio::Sound* SdlMixerAudio::Find(std::string_view name) {
    if (auto it = sounds_.find(name); it != sounds_.end()) return &it->second;
    // A name that failed once is neither searched for nor logged again until AddSound supplies it.
    if (missing_.contains(name)) return nullptr;
    // Sound names may come from data: keep them inside the sounds folder.
    if (Platform::Resources::IsValidPath(name)) {
        for (const char* extension : {".wav", ".ogg"}) {
            const auto file = assetsFolder_ / "sounds" / (std::string(name) + extension);
            const Platform::FileRead read = Platform::RegularFile::Read(file, kMaxSoundBytes);
            if (!read) continue;
            std::vector<uint8_t> bytes(read.bytes.begin(), read.bytes.end());
            if (AddSound(std::string(name), std::move(bytes))) return &sounds_.find(name)->second;
        }
    }
    Platform::Log::Write(Platform::LogLevel::Warning, "no sound \"" + std::string(name) + "\"");
    missing_.emplace(name);
    return nullptr;
}

void SdlMixerAudio::PlayEffect(std::string_view name, float volume) {
    Sound* sound = Find(name);
    if (!sound) return;
    const int channel = Mix_PlayChannel(-1, sound->chunk, 0);
    if (channel < 0 || channel >= kChannels) return;  // every channel busy: this one is dropped
    // Kept without the group's gain so that SetGroupVolume can apply a new one; a volume that is
    // not finite counts as silence. Volume 0.5 under a group gain of 0.5 gives 0.25, which is 32
    // of 128.
    channelVolumes_[static_cast<size_t>(channel)] = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    Mix_Volume(channel, MixerVolume(GainOf(levels_[1]) * channelVolumes_[static_cast<size_t>(channel)]));
}

void SdlMixerAudio::PlayMusic(std::string_view name, bool loop, float fadeSeconds) {
    // Asking again for the piece that is playing leaves it running instead of starting it over.
    if (name == musicName_ && Mix_PlayingMusic()) return;
    Sound* sound = Find(name);
    if (!sound) return;
    // The music handle is made on first use and reads from the stored bytes, so it must be freed
    // before they are.
    if (!sound->music) {
        sound->music =
            Mix_LoadMUS_RW(SDL_RWFromConstMem(sound->bytes.data(), static_cast<int>(sound->bytes.size())), 1);
        if (!sound->music) {
            Platform::Log::Write(Platform::LogLevel::Warning,
                                 "sound \"" + std::string(name) + "\" cannot play as music: " + Mix_GetError());
            return;
        }
    }
    const int loops = loop ? -1 : 1;
    const int fadeMs = std::isfinite(fadeSeconds) && fadeSeconds > 0.0f ? static_cast<int>(fadeSeconds * 1000.0f) : 0;
    if ((fadeMs > 0 ? Mix_FadeInMusic(sound->music, loops, fadeMs) : Mix_PlayMusic(sound->music, loops)) != 0) {
        Platform::Log::Write(Platform::LogLevel::Warning,
                             "music \"" + std::string(name) + "\" did not start: " + Mix_GetError());
        return;
    }
    // Set only once the music has started, since the early return above and the halt in AddSound
    // go by this name.
    musicName_ = std::string(name);
}

void SdlMixerAudio::StopMusic(float fadeSeconds) {
    const int fadeMs = std::isfinite(fadeSeconds) && fadeSeconds > 0.0f ? static_cast<int>(fadeSeconds * 1000.0f) : 0;
    if (fadeMs > 0)
        Mix_FadeOutMusic(fadeMs);
    else
        Mix_HaltMusic();
    // Cleared even while a fade still runs, so that PlayMusic can start the same name again.
    musicName_.clear();
}

void SdlMixerAudio::SetGroupVolume(AudioGroup group, float decibels) {
    const float level = ClampDecibels(decibels);
    levels_[static_cast<size_t>(group)] = level;
    const float gain = GainOf(level);
    if (group == AudioGroup::Music) {
        Mix_VolumeMusic(MixerVolume(gain));
        return;
    }
    // Sounds already playing follow the group at once, as a mixer fader does.
    for (int channel = 0; channel < kChannels; ++channel)
        Mix_Volume(channel, MixerVolume(gain * channelVolumes_[static_cast<size_t>(channel)]));
}

}  // namespace Frontend::Sdl
