/*
 * Starts and stops a clip on the output and keeps its own clock to tell when the clip is over.
 * Play resets the clock and Update advances it, ending the sound or beginning the next pass. Play,
 * Stop and FadeOut share one fade handle, and each ends the running fade first so that two never
 * write the volume at once.
 */
#include "framework/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace Helpers::Audio {

// A volume that is no number fails the comparison and becomes 0; 1.5 becomes 1.
void AudioSource::SetVolume(float volume) { volume_ = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }

void AudioSource::Play(float fadeSeconds) {
    if (!clip_) return;
    auto& tweens = GetEngine().tweens();
    tweens.Kill(fade_);
    playing_ = true;
    musicReleased_ = false;
    elapsed_ = 0.0;
    if (fadeSeconds > 0.0f) {
        // Read before the volume is zeroed. From 0.8 over 2 seconds, the volume stands at 0.4
        // after one second.
        const float target = volume_;
        volume_ = 0.0f;
        fade_ = tweens
                    .Float(
                        Lifetime(), [this] { return volume_; }, [this](float v) { SetVolume(v); }, target, fadeSeconds)
                    .SetEase(Platform::Ease::Linear);
        if (group_ == Platform::AudioGroup::Music) {
            output_.PlayMusic(clip_->SoundName(), loop_, fadeSeconds);
        } else {
            // An effect cannot rise once it sounds; it plays at the level it is heading for.
            output_.PlayEffect(clip_->SoundName(), target);
        }
        return;
    }
    Sound();
}

void AudioSource::Sound() {
    if (group_ == Platform::AudioGroup::Music) {
        output_.PlayMusic(clip_->SoundName(), loop_, 0.0f);
    } else {
        output_.PlayEffect(clip_->SoundName(), volume_);
    }
}

void AudioSource::Stop() {
    GetEngine().tweens().Kill(fade_);
    // The output has a single music channel, so a player that is not sounding must not stop it.
    if (playing_ && group_ == Platform::AudioGroup::Music && !musicReleased_) output_.StopMusic(0.0f);
    playing_ = false;
    musicReleased_ = false;
}

Platform::Tween AudioSource::FadeOut(float seconds) {
    auto& tweens = GetEngine().tweens();
    tweens.Kill(fade_);
    if (playing_ && group_ == Platform::AudioGroup::Music && !musicReleased_) {
        output_.StopMusic(seconds);
        // Tells a later Stop to leave the output's fade running, as a second StopMusic with 0
        // seconds would cut it off.
        musicReleased_ = true;
    }
    Platform::Tween tween =
        tweens
            .Float(
                Lifetime(), [this] { return volume_; }, [this](float v) { SetVolume(v); }, 0.0f, seconds)
            .SetEase(Platform::Ease::Linear);
    fade_ = tween;
    return tween;
}

void AudioSource::Start() {
    if (playOnStart_) Play();
}

void AudioSource::Update() {
    if (!playing_ || !clip_) return;
    const double length = clip_->Length();
    // Unscaled time, so a slowed or paused game clock does not stretch the clip.
    elapsed_ += GetEngine().time().unscaledDeltaTime;
    if (elapsed_ < length) return;
    // A clip without length ends here even when looping; the division below would otherwise be by
    // zero.
    if (!loop_ || length <= 0.0) {
        playing_ = false;
        return;
    }
    // Drops the whole passes and keeps the remainder: with a length of 2 and 5 seconds elapsed, 1
    // second is left. A long frame therefore restarts an effect once, not once for each pass
    // missed.
    elapsed_ -= length * static_cast<double>(static_cast<int64_t>(elapsed_ / length));
    // Music loops on the output by itself; an effect is started again for every pass.
    if (group_ == Platform::AudioGroup::Effects) output_.PlayEffect(clip_->SoundName(), volume_);
}

void AudioSource::OnDisable() {
    if (playing_) Stop();
}

}  // namespace Helpers::Audio
