/*
 * Turns a list of tones into 16-bit samples by stepping a phase through each tone's waveform and
 * scaling the value by the tone's volume and a fade envelope. Wav hands the result to WavFile for
 * its header. Nothing is kept between calls, and each tone starts again from phase 0.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/WavFile.h"

namespace Platform {

namespace {

float Wave(Waveform wave, double phase) {
    // `phase` in turns; only its fraction matters.
    const double turn = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine: return static_cast<float>(std::sin(turn * 2.0 * std::numbers::pi));
        case Waveform::Square: return turn < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle: return static_cast<float>(turn < 0.5 ? 4.0 * turn - 1.0 : 3.0 - 4.0 * turn);
    }
    return 0.0f;
}

}  // namespace

std::vector<int16_t> SoundSynth::Render(std::span<const Tone> tones, int sampleRate) {
    std::vector<int16_t> samples;
    if (sampleRate <= 0) return samples;
    for (const Tone& tone : tones) {
        // std::clamp would let NaN through, so the finite test comes first. The default 0.1 s at
        // 44100 Hz gives 4410 samples.
        const float seconds = std::clamp(std::isfinite(tone.seconds) ? tone.seconds : 0.0f, 0.0f, kMaxSeconds);
        const size_t count = static_cast<size_t>(seconds * static_cast<float>(sampleRate));
        if (count == 0) continue;
        const double start = std::isfinite(tone.frequency) ? std::max(0.0f, tone.frequency) : 0.0;
        const double end = tone.endFrequency > 0.0f && std::isfinite(tone.endFrequency) ? tone.endFrequency : start;
        const float volume = std::clamp(std::isfinite(tone.volume) ? tone.volume : 0.0f, 0.0f, 1.0f);
        // The quarter cap keeps the two fades of a short tone from overlapping. 4410 samples fade
        // over 220 at each end; fewer than 4 get no fade.
        const size_t fade = std::min(count / 4, static_cast<size_t>(sampleRate / 200));  // 5 ms at most
        double phase = 0.0;
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(count);
            // Summing the phase step by step keeps the wave continuous while the pitch glides.
            phase += (start + (end - start) * t) / sampleRate;
            float envelope = 1.0f;
            if (fade > 0 && i < fade) envelope = static_cast<float>(i) / static_cast<float>(fade);
            if (fade > 0 && count - 1 - i < fade)
                envelope = std::min(envelope, static_cast<float>(count - 1 - i) / fade);
            const float value = Wave(tone.wave, phase) * volume * envelope;
            // Scaling by 32767 keeps both peaks within int16_t, where 32768 would not fit.
            samples.push_back(static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f)));
        }
    }
    return samples;
}

std::vector<uint8_t> SoundSynth::Wav(std::span<const Tone> tones) {
    return WavFile::FromSamples(Render(tones, kSampleRate), kSampleRate);
}

}  // namespace Platform
