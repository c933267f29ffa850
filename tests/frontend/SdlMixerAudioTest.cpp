/*
 * Runs the SDL_mixer sound output without hardware. The fixture opens it and registers one
 * generated tone; the tests play that tone as an effect or as music, then read back volumes and
 * playing state. Volumes come back on SDL_mixer's scale of 0 to 128, while group levels go in as
 * decibels.
 */
#ifdef FLYWAYS_HAS_SDL

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/sdl/SdlMixerAudio.h"
#include "platform/audio/SoundSynth.h"

namespace {

using Frontend::Sdl::SdlMixerAudio;
using Platform::AudioGroup;
using Platform::Tone;

// SDL's dummy audio driver mixes for real but sends the sound nowhere: no sound card needed.
class SdlMixerAudioTest : public ::testing::Test {
protected:
    std::unique_ptr<SdlMixerAudio> audio;

    void SetUp() override {
        // The hint must be set before Create opens the device; override priority makes it win over
        // an SDL_AUDIODRIVER environment variable.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string error;
        audio = SdlMixerAudio::Create(FLYWAYS_ASSETS_DIR, error);
        if (!audio) GTEST_SKIP() << "no dummy audio driver: " << error;
        const std::vector<Tone> long_tone{{440.0f, 0.0f, 5.0f, 0.3f}};
        ASSERT_TRUE(audio->AddSound("tone", Platform::SoundSynth::Wav(long_tone)));
    }
    void TearDown() override {
        audio.reset();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
};

TEST_F(SdlMixerAudioTest, EffectsPlayAtTheirVolumeUnderTheGroupsLevel) {
    audio->PlayEffect("tone", 0.5f);
    ASSERT_EQ(audio->EffectsPlaying(), 1);
    EXPECT_EQ(audio->ChannelVolume(0), 64);

    // -6.0206 dB is a factor of 0.5, so 0.5 x 0.5 x 128 gives 32; -80 dB is a factor of 0.0001,
    // which ends up as 0.
    audio->SetGroupVolume(AudioGroup::Effects, -6.0206f);  // half: a playing sound follows at once
    EXPECT_EQ(audio->ChannelVolume(0), 32);
    audio->SetGroupVolume(AudioGroup::Effects, -80.0f);
    EXPECT_EQ(audio->ChannelVolume(0), 0);
    // The first tone still holds channel 0, so this one lands on channel 1.
    audio->PlayEffect("tone");
    EXPECT_EQ(audio->ChannelVolume(1), 0) << "new sounds start at the group's level too";
    audio->SetGroupVolume(AudioGroup::Effects, 0.0f);
    EXPECT_EQ(audio->ChannelVolume(1), 128);
    EXPECT_FLOAT_EQ(audio->GroupVolume(AudioGroup::Effects), 0.0f);
}

TEST_F(SdlMixerAudioTest, MusicPlaysLoopsAndStops) {
    audio->SetGroupVolume(AudioGroup::Music, -80.0f);
    EXPECT_EQ(audio->MusicVolume(), 0);
    audio->PlayMusic("tone");
    EXPECT_TRUE(audio->MusicPlaying());
    audio->SetGroupVolume(AudioGroup::Music, 0.0f);
    EXPECT_EQ(audio->MusicVolume(), 128);
    audio->PlayMusic("tone");  // the same music goes on
    EXPECT_TRUE(audio->MusicPlaying());
    audio->StopMusic();
    EXPECT_FALSE(audio->MusicPlaying());
}

TEST_F(SdlMixerAudioTest, UnknownOrBrokenSoundsPlayNothing) {
    audio->PlayEffect("no such sound");
    audio->PlayEffect("../../etc/passwd");
    audio->PlayMusic("no such music");
    EXPECT_EQ(audio->EffectsPlaying(), 0);
    EXPECT_FALSE(audio->MusicPlaying());
    // Six bytes cover the RIFF tag and half of the size field after it, so there is no sound to
    // decode.
    EXPECT_FALSE(audio->AddSound("broken", {'R', 'I', 'F', 'F', 0, 0}));
    audio->PlayEffect("broken");
    EXPECT_EQ(audio->EffectsPlaying(), 0);

    // A second output cannot take the device while this one has it.
    std::string error;
    EXPECT_FALSE(SdlMixerAudio::Create(FLYWAYS_ASSETS_DIR, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

#endif
