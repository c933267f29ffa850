#pragma once

#include <memory>

#include "framework/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace Helpers::Audio {

// A sound player on a node: plays its clip on one group of the output, once or looping, and
// knows whether it is still sounding (by the clip's length, in real time).
//
// The output takes an effect whole and plays it to its end at the volume it was started with; a
// music clip streams on the output's one music channel. So a change of volume while a clip sounds
// is kept here but not heard, except that fading music in and out uses the output's own fades;
// stopping an effect lets its last moment ring out; pitch is kept but not applied.
class AudioSource : public Platform::Component {
public:
    explicit AudioSource(Platform::AudioOutput& output) : output_(output) {}

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    // Kept within 0..1; a volume that is no number is 0.
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    Platform::AudioGroup OutputGroup() const { return group_; }
    void SetOutputGroup(Platform::AudioGroup group) { group_ = group; }
    // Plays the clip on the player's first frame (background music placed in a scene).
    void SetPlayOnStart(bool playOnStart) { playOnStart_ = playOnStart; }

    // Starts the clip from its beginning; nothing without a clip. With `fadeSeconds` > 0 the
    // volume starts at 0 and rises linearly to the volume set before, over that many seconds.
    void Play(float fadeSeconds = 0.0f);
    // Stops the sound; the clip stays for the next Play.
    void Stop();
    // Lowers the volume linearly from where it stands to 0 over `seconds`; the player goes on
    // sounding until it is stopped. The tween ends with the player.
    Platform::Tween FadeOut(float seconds);
    bool IsPlaying() const { return playing_; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Sound();

    Platform::AudioOutput& output_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    float pitch_ = 1.0f;
    Platform::AudioGroup group_ = Platform::AudioGroup::Effects;
    bool playOnStart_ = false;

    bool playing_ = false;
    // The music fades out on the output already; stopping must not cut it short.
    bool musicReleased_ = false;
    double elapsed_ = 0.0;  // seconds of the clip heard so far in this pass
    Platform::TweenHandle fade_;
};

}  // namespace Helpers::Audio
