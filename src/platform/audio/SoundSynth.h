#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

enum class Waveform { Sine, Square, Triangle };

// One note of a made-up sound: a pitch that may glide to another, for a time, at a loudness.
struct Tone {
    float frequency = 440.0f;   // Hz at the start
    float endFrequency = 0.0f;  // Hz at the end; 0 keeps the start's
    float seconds = 0.1f;
    float volume = 0.5f;  // 0..1 of full scale
    Waveform wave = Waveform::Sine;
};

// Makes short sounds from tones at start-up, so the game needs no sound files of its own.
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr float kMaxSeconds = 60.0f;  // per tone; longer ones are cut

    // The tones one after another, each faded in and out over a few milliseconds so that none
    // starts or ends with a click.
    static std::vector<int16_t> Render(std::span<const Tone> tones, int sampleRate = kSampleRate);
    // The same as a mono 16-bit WAV file.
    static std::vector<uint8_t> Wav(std::span<const Tone> tones);
};

}  // namespace Platform
