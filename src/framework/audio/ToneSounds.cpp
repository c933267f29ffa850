/*
 * Builds a handful of short sounds in code and registers them as clips. A table pairs names with
 * tone lists, the synthesiser turns a list into WAV data, and the output receives it under that
 * name. The returned map holds the clips that were made, by the same names.
 */
#include "framework/audio/ToneSounds.h"

#include <initializer_list>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundSynth.h"

namespace Helpers::Audio {

namespace {

using Platform::Tone;
using Platform::Waveform;

// Notes of G major, in Hz.
constexpr float G4 = 392.0f, A4 = 440.0f, B4 = 493.9f, C5 = 523.3f, D5 = 587.3f, E5 = 659.3f, G5 = 784.0f, B5 = 987.8f,
                C6 = 1046.5f, E6 = 1318.5f;

// Lays the frequencies out as equally long tones in the given order: four notes of 0.07 s make a
// 0.28 s run for the merge sound.
std::vector<Tone> Notes(std::initializer_list<float> frequencies, float seconds, float volume, Waveform wave) {
    std::vector<Tone> tones;
    for (const float frequency : frequencies) tones.push_back({frequency, 0.0f, seconds, volume, wave});
    return tones;
}

std::vector<Tone> Music() {
    // Sixteen beats of a quarter second: a four-second phrase that ends on the note it starts from, so it loops.
    return Notes({G4, B4, D5, B4, A4, C5, E5, C5, B4, D5, G5, D5, A4, C5, B4, G4}, 0.25f, 0.16f, Waveform::Triangle);
}

}  // namespace

ToneSounds::Clips ToneSounds::AddTo(Platform::AudioOutput& output) {
    const std::vector<std::pair<std::string_view, std::vector<Tone>>> sounds{
        {kTakeOff, {{180.0f, 520.0f, 0.35f, 0.30f, Waveform::Triangle}}},
        {kCoin, {{B5, 0.0f, 0.06f, 0.35f, Waveform::Sine}, {E6, 0.0f, 0.14f, 0.35f, Waveform::Sine}}},
        {kButton, {{660.0f, 0.0f, 0.04f, 0.20f, Waveform::Square}}},
        {kMerge, Notes({C5, E5, G5, C6}, 0.07f, 0.35f, Waveform::Sine)},
        {kPurchase, {{G5, 0.0f, 0.08f, 0.35f, Waveform::Triangle}, {C6, 0.0f, 0.16f, 0.35f, Waveform::Triangle}}},
        {kClaim, Notes({E5, G5, B5, E6}, 0.09f, 0.35f, Waveform::Sine)},
        {kChinese, Notes({G4, A4, D5, E5, G5, E5}, 0.12f, 0.30f, Waveform::Triangle)},
        {kMusic, Music()},
    };
    Clips clips;
    for (const auto& [name, tones] : sounds) {
        // A clip that could not be added is left out of the map rather than stored as null, so a
        // lookup by name can miss.
        if (auto clip = AudioClip::Add(output, std::string(name), Platform::SoundSynth::Wav(tones)))
            clips.emplace(std::string(name), std::move(clip));
    }
    return clips;
}

}  // namespace Helpers::Audio
