/*
 * Tests sound without a device: the decibel scale, the making and reading of WAV bytes, the
 * rendering of tones to samples, and an output that only records its calls. The parts feed one
 * another, as tones become samples, samples become WAV bytes, and those bytes are what `AddSound`
 * accepts or refuses. Expected sizes and peaks are worked out from sample rate, duration and
 * level, so a change to the rendering rate or the header shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/RecordingAudio.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/WavFile.h"

namespace {

using Platform::AudioGroup;
using Platform::AudioOutput;
using Platform::SoundSynth;
using Platform::Tone;
using Platform::WavFile;

// `kept` is the level after clamping to -80..0 dB and `gain` is the linear factor, 10^(dB/20): -20
// dB gives 10^-1 = 0.1. The bottom of the range counts as silence, 12 dB is held at 0 dB and so at
// gain 1, and NaN falls to the silent end.
TEST(AudioLevelTest, DecibelsBecomeGainsWithinTheMixersRange) {
    struct Case {
        float decibels;
        float kept;
        float gain;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 0.0f, 1.0f},
                                           {-6.0206f, -6.0206f, 0.5f},
                                           {-20.0f, -20.0f, 0.1f},
                                           {-80.0f, -80.0f, 0.0f},
                                           {-200.0f, -80.0f, 0.0f},
                                           {12.0f, 0.0f, 1.0f},
                                           {NAN, -80.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(AudioOutput::ClampDecibels(c.decibels), c.kept) << c.decibels;
        EXPECT_NEAR(AudioOutput::GainOf(c.decibels), c.gain, 1e-4f) << c.decibels;
    }
}

TEST(WavFileTest, MadeFilesDescribeThemselves) {
    const std::vector<int16_t> samples(22050, 1000);
    const auto bytes = WavFile::FromSamples(samples, 22050);
    // A header of 44 bytes, then 22050 samples of two bytes each.
    EXPECT_EQ(bytes.size(), 44u + 44100u);
    const auto format = WavFile::Describe(bytes);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->channels, 1);
    EXPECT_EQ(format->sampleRate, 22050);
    EXPECT_EQ(format->bitsPerSample, 16);
    EXPECT_EQ(format->frames, 22050u);
    // 22050 frames at 22050 per second.
    EXPECT_DOUBLE_EQ(format->Seconds(), 1.0);
}

TEST(WavFileTest, AnythingButWholePcmSoundIsRefused) {
    const auto good = WavFile::FromSamples(std::vector<int16_t>(100, 0), 44100);
    // Copies the good file and overwrites bytes from offset `at`, so each case differs from a
    // valid file in one field. The replacement must fit inside the file, as nothing here grows the
    // copy.
    auto with = [&](size_t at, std::vector<uint8_t> replacement) {
        auto bytes = good;
        std::copy(replacement.begin(), replacement.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        return bytes;
    };
    // The offsets follow the canonical 44-byte WAV header: 0 and 8 hold the RIFF and WAVE marks,
    // 12 the format chunk's id, 20 the encoding, 22 the channel count, 34 the bits per sample and
    // 40 the data size. Renaming the chunk at 12 leaves the data with no format before it.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 10)},
        {"not RIFF", with(0, {'R', 'I', 'F', 'X'})},
        {"not WAVE", with(8, {'A', 'V', 'I', ' '})},
        {"compressed", with(20, {2, 0})},
        {"five channels", with(22, {5, 0})},
        {"24 bits", with(34, {24, 0})},
        {"data before its format", with(12, {'d', 'a', 't', 'x'})},
        {"chunk larger than the file", with(40, {0xff, 0xff, 0xff, 0x7f})},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(WavFile::Describe(bytes)) << name;

    // A chunk the reader does not know, of odd length (padded), is stepped over.
    std::vector<uint8_t> withList(good.begin(), good.begin() + 36);
    // The size field says 3, but four bytes follow because chunks are padded to an even length. A
    // reader that skipped only three would look for the data chunk one byte too early.
    for (uint8_t b : std::vector<uint8_t>{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0}) withList.push_back(b);
    // The new chunk sits between format and data. The overall size near the start of the file is
    // not adjusted, and the reader is still expected to accept it.
    withList.insert(withList.end(), good.begin() + 36, good.end());
    const auto format = WavFile::Describe(withList);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->frames, 100u);
}

TEST(SoundSynthTest, TonesFollowEachOtherAndStartAndEndSilently) {
    const std::vector<Tone> tones{{880.0f, 0.0f, 0.1f, 0.5f, Platform::Waveform::Sine},
                                  {440.0f, 220.0f, 0.2f, 1.0f, Platform::Waveform::Square}};
    const auto samples = SoundSynth::Render(tones);
    // 0.1 s and 0.2 s at 44100 samples per second, with no gap between the tones.
    ASSERT_EQ(samples.size(), 4410u + 8820u);
    EXPECT_LE(std::abs(samples.front()), 1);
    EXPECT_LE(std::abs(samples.back()), 1);
    // Index 4409 is the last sample of the first tone.
    EXPECT_LE(std::abs(samples[4409]), 200) << "the first tone fades out before the second";
    int firstPeak = 0, secondPeak = 0;
    // Samples are widened to int before `abs`, so even -32768 has a positive counterpart.
    for (size_t i = 0; i < 4410; ++i) firstPeak = std::max(firstPeak, std::abs(int{samples[i]}));
    for (size_t i = 4410; i < samples.size(); ++i) secondPeak = std::max(secondPeak, std::abs(int{samples[i]}));
    // Level 0.5 of full scale is about 16384. The tolerance is there because a sampled sine need
    // not hit its exact peak, while the square wave at level 1 reaches the 16-bit maximum of
    // 32767.
    EXPECT_NEAR(firstPeak, 16384, 100);
    EXPECT_EQ(secondPeak, 32767);

    // Nonsense makes no sound rather than a huge one.
    const std::vector<Tone> nonsense{
        {NAN, 0.0f, 0.1f, 0.5f}, {440.0f, 0.0f, NAN, 0.5f}, {440.0f, 0.0f, -1.0f, 0.5f}, {440.0f, 0.0f, 0.01f, 7.0f}};
    const auto odd = SoundSynth::Render(nonsense);
    // The NaN frequency still takes up its 0.1 s (4410 samples) and the tone at level 7 its 0.01 s
    // (441), while the NaN and negative durations add nothing.
    EXPECT_EQ(odd.size(), 4410u + 441u);
    EXPECT_TRUE(WavFile::Describe(SoundSynth::Wav(tones)));
}

TEST(RecordingAudioTest, RemembersWhatItWasAskedAndKeepsLevelsInRange) {
    using Call = Platform::RecordingAudio::Call;
    Platform::RecordingAudio audio;
    const std::vector<Tone> tone{{660.0f, 0.0f, 0.05f, 0.5f}};
    EXPECT_TRUE(audio.AddSound("coin", SoundSynth::Wav(tone)));
    // Three bytes cannot hold a WAV header. The refused sound also leaves no entry in the call
    // list checked at the end.
    EXPECT_FALSE(audio.AddSound("broken", {1, 2, 3}));
    EXPECT_TRUE(audio.HasSound("coin"));
    EXPECT_FALSE(audio.HasSound("broken"));
    audio.PlayEffect("coin", 0.5f);
    // No sound called "theme" was added, and the recorder still takes the request and reports it
    // as the current music.
    audio.PlayMusic("theme", true, 1.0f);
    EXPECT_EQ(audio.Music(), "theme");
    audio.SetGroupVolume(AudioGroup::Effects, -120.0f);
    audio.SetGroupVolume(AudioGroup::Music, -10.0f);
    audio.StopMusic();
    EXPECT_FALSE(audio.Music());
    EXPECT_FLOAT_EQ(audio.GroupVolume(AudioGroup::Effects), -80.0f);
    EXPECT_FLOAT_EQ(audio.GroupVolume(AudioGroup::Music), -10.0f);
    // Calls are compared in order and with every field. The effects volume is listed as -80 and
    // not the -120 that was asked for, so the level is clamped before it is recorded.
    EXPECT_EQ(audio.Calls(), (std::vector<Call>{{Call::Kind::AddSound, "coin"},
                                                {Call::Kind::PlayEffect, "coin", 0.5f},
                                                {Call::Kind::PlayMusic, "theme", 1.0f, true, AudioGroup::Music},
                                                {Call::Kind::SetGroupVolume, "", -80.0f, false, AudioGroup::Effects},
                                                {Call::Kind::SetGroupVolume, "", -10.0f, false, AudioGroup::Music},
                                                {Call::Kind::StopMusic, "", 0.0f, false, AudioGroup::Music}}));
}

}  // namespace
