#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The two mixer groups every sound plays through.
enum class AudioGroup { Music = 0, Effects = 1 };

// The game's sound output: named sounds played on two mixer groups, music and effects, whose levels
// are set in decibels. The window back end plays them through SDL_mixer; headless runs record them.
class AudioOutput {
public:
    static constexpr float kSilentDecibels = -80.0f;
    static constexpr float kFullDecibels = 0.0f;

    virtual ~AudioOutput() = default;

    // Makes a sound known by name from the bytes of a WAV file (sounds made at start-up), in place
    // of an earlier one of that name. False, and nothing changes, when the bytes hold no sound.
    virtual bool AddSound(const std::string& name, std::vector<uint8_t> wav) = 0;
    // Plays a sound once on the effects group at `volume` (0..1) of the group's level. A name not
    // added is looked for as `sounds/<name>.wav` or `.ogg` under the assets folder; a name found
    // nowhere plays nothing.
    virtual void PlayEffect(std::string_view name, float volume = 1.0f) = 0;
    // Plays a sound on the music group in place of the music playing (the same music already
    // playing just goes on), looping unless told not to, fading in over `fadeSeconds`.
    virtual void PlayMusic(std::string_view name, bool loop = true, float fadeSeconds = 0.0f) = 0;
    virtual void StopMusic(float fadeSeconds = 0.0f) = 0;
    // Sets a group's level: 0 dB is full, -80 dB silent. Levels are kept within that range; a level
    // that is no number silences the group.
    virtual void SetGroupVolume(AudioGroup group, float decibels) = 0;
    virtual float GroupVolume(AudioGroup group) const = 0;

    // A level as SetGroupVolume keeps it.
    static float ClampDecibels(float decibels) {
        if (!(decibels > kSilentDecibels)) return kSilentDecibels;  // NaN too
        return decibels < kFullDecibels ? decibels : kFullDecibels;
    }
    // The linear gain of a level: 1 at 0 dB, 0 at -80 dB.
    static float GainOf(float decibels);
};

}  // namespace Platform
