/*
 * Each accepted call updates the state the getters read and appends a Call, so Calls() holds the
 * requests in order until ClearCalls() empties it; known sounds, current music and levels outlast
 * that clearing.
 */
#include "platform/audio/RecordingAudio.h"

#include "platform/audio/WavFile.h"

namespace Platform {

bool RecordingAudio::AddSound(const std::string& name, std::vector<uint8_t> wav) {
    // The same check the real mixer makes, so headless runs fail where the window would.
    if (!WavFile::Describe(wav)) return false;
    sounds_[name] = wav.size();
    calls_.push_back({Call::Kind::AddSound, name});
    return true;
}

void RecordingAudio::PlayEffect(std::string_view name, float volume) {
    calls_.push_back({Call::Kind::PlayEffect, std::string(name), volume});
}

// The name is not checked against sounds_, and asking again for the current music still adds a
// call.
void RecordingAudio::PlayMusic(std::string_view name, bool loop, float fadeSeconds) {
    calls_.push_back({Call::Kind::PlayMusic, std::string(name), fadeSeconds, loop, AudioGroup::Music});
    music_ = std::string(name);
}

void RecordingAudio::StopMusic(float fadeSeconds) {
    calls_.push_back({Call::Kind::StopMusic, "", fadeSeconds, false, AudioGroup::Music});
    music_.reset();
}

void RecordingAudio::SetGroupVolume(AudioGroup group, float decibels) {
    const float level = ClampDecibels(decibels);
    // The enum's value is the index, and the clamped level is what is kept: -100 is stored and
    // recorded as -80.
    volumes_[static_cast<size_t>(group)] = level;
    calls_.push_back({Call::Kind::SetGroupVolume, "", level, false, group});
}

}  // namespace Platform
