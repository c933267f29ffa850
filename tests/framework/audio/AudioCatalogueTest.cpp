/*
 * Plays catalogue sounds through the audio manager and checks the calls that reach a recording
 * output. Play looks up the entry of a type, takes a free player from the pool or adds one, and
 * starts the clip at once or after it has loaded; Stop fades the players of that type and then
 * calls back. Time moves only when a test steps the engine, so lengths and fades are expressed in
 * frames. Entries on the background group take another path and are played and faded as music by
 * the output itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "framework/analytics/AnalyticsTestSupport.h"
#include "framework/audio/AudioManager.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/audio/SoundSynth.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TempFolder.h"

namespace {

using Helpers::Audio::AudioClip;
using Helpers::Audio::AudioManager;
using Helpers::Audio::AudioType;
using Helpers::Audio::SerializableAudioType;
using Platform::AudioGroup;
using Kind = Platform::RecordingAudio::Call::Kind;

// The catalogue player over a recording output, on an engine whose assets folder holds one sound
// file, "Sounds/jingle.wav". The catalogue: Claim plays a 0.2 s chime at volume 0.8; Chinese loads
// the jingle from resources.
class AudioCatalogueTest : public ::testing::Test {
protected:
    Testing::TempFolder folder;
    Testing::LogCapture log;
    Platform::HeadlessBackend backend;
    Platform::RecordingAudio output;
    // Declared after the backend and the output it works with, and reset in TearDown while both
    // still exist.
    std::unique_ptr<Platform::Engine> engine;
    // Not owned: the component lives on a node of the engine and must not be used after the engine
    // is reset.
    AudioManager* audio = nullptr;

    void SetUp() override {
        std::filesystem::create_directories(folder.path() / "assets" / "Sounds");
        WriteWav(folder.path() / "assets" / "Sounds" / "jingle.wav", 0.3f);
        engine = std::make_unique<Platform::Engine>(
            backend,
            Platform::EngineOptions{.dataFolder = folder.path() / "data", .assetsFolder = folder.path() / "assets"});
        audio = &engine->CreateNode("AudioManager").AddComponent<AudioManager>(output);
        // These tests need neither the player's switches nor an advertising facade, so nothing is
        // wired in.
        audio->OnInject({});

        SerializableAudioType claim;
        claim.AudioType = AudioType::Claim;
        claim.AudioClip = AudioClip::Add(output, "chime", Tone(0.2f));
        claim.Volume = 0.8f;
        SerializableAudioType chinese;
        chinese.AudioType = AudioType::Chinese;
        chinese.LoadFromResources = true;
        chinese.ResourcesPath = "Sounds/jingle";
        // The order matters to the tests: index 0 is Claim and index 1 is Chinese when an entry is
        // changed later.
        audio->AllAudioTypes = {claim, chinese};
        // Drops whatever the setup recorded, so that a test sees only the calls it causes.
        output.ClearCalls();
    }
    void TearDown() override { engine.reset(); }

    // Returns a whole WAV file as bytes, made of one tone. The tests depend on its length, since
    // that decides when a player becomes free.
    static std::vector<uint8_t> Tone(float seconds) {
        const Platform::Tone tone{880.0f, 0.0f, seconds, 0.5f};
        return Platform::SoundSynth::Wav({&tone, 1});
    }
    static void WriteWav(const std::filesystem::path& file, float seconds) {
        const auto bytes = Tone(seconds);
        // Binary mode keeps the bytes unchanged on platforms that translate line ends. The
        // temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // The sums in these tests take a frame as a sixtieth of a second: 15 frames are a quarter
    // second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Step();
    }
    // Names of the recorded calls of one kind, in the order they were made.
    std::vector<std::string> Played(Kind kind) const {
        std::vector<std::string> names;
        for (const auto& call : output.Calls())
            if (call.kind == kind) names.push_back(call.name);
        return names;
    }
    Helpers::Audio::AudioSource& Player(size_t index) { return *audio->AudioPool().at(index).AudioSource.Get(); }
};

TEST_F(AudioCatalogueTest, TwoPlaysOfATypeUseTwoPlayersAndAPlayerIsReusedOnceItsSoundHasEnded) {
    audio->Play(AudioType::Claim);
    audio->Play(AudioType::Claim);
    ASSERT_EQ(audio->AudioPool().size(), 2u);
    EXPECT_NE(&Player(0), &Player(1));
    EXPECT_TRUE(audio->IsPlaying(AudioType::Claim));
    EXPECT_FALSE(audio->IsPlaying(AudioType::Chinese));
    EXPECT_EQ(Played(Kind::PlayEffect), (std::vector<std::string>{"chime", "chime"}));
    EXPECT_FLOAT_EQ(output.Calls().back().value, 0.8f) << "at the entry's volume";

    // 10 frames are about 0.17 s, still inside the 0.2 s chime; with the next 4 it is about 0.23
    // s.
    Frames(10);
    EXPECT_TRUE(audio->IsPlaying(AudioType::Claim));
    Frames(4);  // past the chime's 0.2 s
    EXPECT_FALSE(audio->IsPlaying(AudioType::Claim));

    audio->Play(AudioType::Claim);
    // The pool does not grow: both players are free by now and the first is taken again, which
    // leaves the second inactive.
    EXPECT_EQ(audio->AudioPool().size(), 2u);
    EXPECT_TRUE(audio->AudioPool()[0].IsActive());
    EXPECT_FALSE(audio->AudioPool()[1].IsActive());
}

TEST_F(AudioCatalogueTest, ATypeWithoutAnEntryPlaysNothingAndStoppingItStillCallsBack) {
    audio->Play(AudioType::None);
    EXPECT_TRUE(audio->AudioPool().empty());
    EXPECT_TRUE(output.Calls().empty());
    int calls = 0;
    // The one-second fade is ignored because no player has this type; a caller waiting for the
    // callback must not hang.
    audio->Stop(AudioType::None, 1.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "at once: there is nothing to fade";
}

TEST_F(AudioCatalogueTest, AClipStillLoadingCountsAsPlayingAndItsPlayerIsNotReused) {
    audio->Play(AudioType::Chinese);
    ASSERT_EQ(audio->AudioPool().size(), 1u);
    EXPECT_TRUE(audio->AudioPool()[0].IsLoading);
    EXPECT_TRUE(audio->IsPlaying(AudioType::Chinese));
    // Nothing reaches the output until the clip has loaded, although IsPlaying already says true.
    EXPECT_TRUE(Played(Kind::PlayEffect).empty());

    audio->Play(AudioType::Claim);
    // The loading player is silent but taken. Reusing it would lose the jingle, so Claim gets a
    // second player.
    EXPECT_EQ(audio->AudioPool().size(), 2u);

    Frames(1);
    EXPECT_FALSE(audio->AudioPool()[0].IsLoading);
    // The chime comes first although it was asked for second, because the jingle could start only
    // after its load.
    EXPECT_EQ(Played(Kind::PlayEffect), (std::vector<std::string>{"chime", "Sounds/jingle"}));
    EXPECT_EQ(log.Count("audio loaded jingle"), 1u);
    EXPECT_TRUE(audio->IsPlaying(AudioType::Chinese));
}

TEST_F(AudioCatalogueTest, AMissingFileIsReportedAndPlaysNothing) {
    audio->AllAudioTypes[1].ResourcesPath = "Sounds/missing";
    audio->Play(AudioType::Chinese);
    Frames(1);
    EXPECT_EQ(log.Count("audio could not be loaded from Sounds/missing"), 1u);
    // A failed load must also clear the playing state, or the type would count as playing for
    // ever.
    EXPECT_FALSE(audio->IsPlaying(AudioType::Chinese));
    EXPECT_TRUE(Played(Kind::PlayEffect).empty());
}

TEST_F(AudioCatalogueTest, ASoundStoppedWhileItsClipLoadsNeverStarts) {
    audio->Play(AudioType::Chinese);
    int calls = 0;
    audio->Stop(AudioType::Chinese, 0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(audio->IsPlaying(AudioType::Chinese));
    // One frame was enough for this clip to load in the test above, so three leave time for a late
    // start to show.
    Frames(3);
    EXPECT_TRUE(Played(Kind::PlayEffect).empty());
    EXPECT_FALSE(audio->IsPlaying(AudioType::Chinese));
}

TEST_F(AudioCatalogueTest, ALoopFadesInAndStopsTogetherWithItsTwinAfterAFadeOut) {
    audio->Play(AudioType::Claim, true, 0.5f);
    // The twin has no fade time. Two loops of one type let the later Stop prove that it reaches
    // both.
    audio->Play(AudioType::Claim, true);
    EXPECT_EQ(Player(0).Volume(), 0.0f) << "a fade starts from silence";
    Frames(15);  // a quarter second of the linear rise to 0.8
    // 0.25 s of a 0.5 s fade is half of 0.8, so 0.4; the tolerance covers about a frame either
    // way.
    EXPECT_NEAR(Player(0).Volume(), 0.4f, 0.03f);
    // 35 frames, about 0.58 s in all, are past the end of the fade and hold two full passes of the
    // 0.2 s chime. With the two starts that makes six plays.
    Frames(20);
    EXPECT_FLOAT_EQ(Player(0).Volume(), 0.8f);
    // Each 0.2 s pass of a looping effect plays it again.
    EXPECT_EQ(Played(Kind::PlayEffect).size(), 2u + 2u * 2u);

    int calls = 0;
    audio->Stop(AudioType::Claim, 1.0f, [&] { ++calls; });
    Frames(30);
    // Half of the one-second fade has passed, so both players are at half of 0.8.
    EXPECT_NEAR(Player(0).Volume(), 0.4f, 0.03f);
    EXPECT_NEAR(Player(1).Volume(), 0.4f, 0.03f);
    EXPECT_TRUE(audio->IsPlaying(AudioType::Claim));
    EXPECT_EQ(calls, 0);
    // One frame more than the remaining half second, so the fade has surely ended.
    Frames(31);
    // One callback for the whole stop, not one for each player.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(audio->IsPlaying(AudioType::Claim));
    EXPECT_EQ(Player(0).Clip(), nullptr) << "a stopped player lets go of its clip";
    EXPECT_EQ(Player(1).Clip(), nullptr);
}

TEST_F(AudioCatalogueTest, AnEntryOnTheBackgroundGroupPlaysAsMusicAndFadesOutOnTheOutput) {
    // Must be set before Play, since the entry's group decides whether the sound goes out as an
    // effect or as music.
    audio->AllAudioTypes[0].MixerGroup = audio->BackgroundMixer;
    audio->Play(AudioType::Claim, true, 2.0f);
    ASSERT_FALSE(output.Calls().empty());
    // For music the recorded value is the fade time, here 2.0 s, whereas for an effect it was the
    // volume.
    EXPECT_EQ(output.Calls().back(),
              (Platform::RecordingAudio::Call{Kind::PlayMusic, "chime", 2.0f, true, AudioGroup::Music}));
    audio->Stop(AudioType::Claim, 0.5f);
    EXPECT_EQ(output.Calls().back(),
              (Platform::RecordingAudio::Call{Kind::StopMusic, "", 0.5f, false, AudioGroup::Music}));
    // 40 frames are about 0.67 s, past the 0.5 s fade, so the player has finished by itself.
    Frames(40);
    EXPECT_FALSE(audio->IsPlaying(AudioType::Claim));
    EXPECT_EQ(Played(Kind::StopMusic).size(), 1u) << "the fade is not cut short by a second stop";
}

}  // namespace
