#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

// The WAV container for plain PCM sound, as sounds made at start-up are handed to the mixer.
class WavFile {
public:
    struct Format {
        int channels = 1;
        int sampleRate = 44100;
        int bitsPerSample = 16;
        size_t frames = 0;  // samples per channel

        double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
    };

    // A mono 16-bit PCM file of the samples.
    static std::vector<uint8_t> FromSamples(std::span<const int16_t> samples, int sampleRate);
    // What a file's bytes hold, or nothing when they are no PCM WAV file (8 or 16 bits, 1 or 2
    // channels) with all of its sound present.
    [[nodiscard]] static std::optional<Format> Describe(std::span<const uint8_t> bytes);
};

}  // namespace Platform
