#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ads/AdFormat.h"
#include "framework/ads/AdMediationEvents.h"
#include "framework/ads/IAdProvider.h"

namespace Platform {
class Engine;
}

namespace Helpers::Ads {

// An ad provider that answers as it is told, for tests and the headless runner. It behaves like
// a mediation: a show of an available advertisement raises the started event first; the answer
// then comes at once, on the next frame, or when the script releases it (Manual).
//
// Answers: Complete, Skip or Fail. A rewarded advertisement ends Completed, Skipped or
// DisplayFailed; an interstitial closes Completed unless it fails (DisplayFailed). A rewarded show
// while none is available fails without a started event; an interstitial show then does nothing,
// as the mediation reports no close for it.
class ScriptedAdProvider final : public IAdProvider {
public:
    enum class Answer { Complete, Skip, Fail };
    enum class Timing { Immediate, NextFrame, Manual };

    static constexpr const char* kAdNetwork = "Scripted";

    // The words a script uses: "complete", "skip", "fail"; "immediate", "next_frame", "manual".
    static std::optional<Answer> AnswerNamed(std::string_view name);
    static std::optional<Timing> TimingNamed(std::string_view name);

    // `mediation`, if given, gets the mediation's life-cycle notifications; it must outlive this.
    explicit ScriptedAdProvider(Platform::Engine& engine, AdMediationEvents* mediation = nullptr);
    ~ScriptedAdProvider() override;

    void SetAnswer(Answer answer) { answer_ = answer; }
    void SetTiming(Timing timing) { timing_ = timing; }
    void SetInterstitialAvailable(bool available) { interstitialAvailable_ = available; }
    void SetRewardedAvailable(bool available) { rewardedAvailable_ = available; }
    Answer CurrentAnswer() const { return answer_; }
    Timing CurrentTiming() const { return timing_; }

    // The oldest advertisement waiting for its answer, if any (Manual timing, or before the next frame).
    AdFormat Pending() const { return pending_.empty() ? AdFormat::None : pending_.front().format; }
    size_t PendingCount() const { return pending_.size(); }
    // Answers the oldest waiting advertisement with the set answer, or with `answer`; false when none waits.
    bool Release();
    bool Release(Answer answer);
    // Ends the waiting rewarded advertisement with a raw value of the mediation (0 failed,
    // 1 skipped, 2 finished); any other value answers nothing and leaves the caller waiting.
    bool ReleaseRaw(int32_t mediationValue);

    // What was asked of it, in order: "initialize", "load_interstitial", "load_rewarded",
    // "show_interstitial:<placement>", "show_rewarded:<placement>", "show_banner", "hide_banner".
    const std::vector<std::string>& Calls() const { return calls_; }

    void OnInitialize(AdManager& adManager, const std::string& userId,
                      Helpers::Analytics::ServiceEnvironment environment) override;
    bool IsInterstitialReady() override { return interstitialAvailable_; }
    bool IsRewardedReady() override { return rewardedAvailable_; }
    void LoadInterstitialAd() override { calls_.push_back("load_interstitial"); }
    void LoadRewardedAd() override { calls_.push_back("load_rewarded"); }
    void ShowRewardedAd(std::string_view placement) override;
    void ShowInterstitialAd(std::string_view placement) override;
    void ShowBanner() override { calls_.push_back("show_banner"); }
    void HideBanner() override { calls_.push_back("hide_banner"); }

private:
    struct Show {
        AdFormat format;
        bool started;                  // the started event was raised, so the mediation opened it
        std::optional<Answer> answer;  // fixed at show time for a show that cannot play
    };

    void Schedule(Show show);
    void Finish(const Show& show, Answer answer);
    void Finish(const Show& show, std::optional<AdResult> result);
    void NotifyReady(AdFormat format);
    AdInfo Info(AdFormat format) const;

    Platform::Engine& engine_;
    AdMediationEvents* mediation_;
    Answer answer_ = Answer::Complete;
    Timing timing_ = Timing::Immediate;
    bool interstitialAvailable_ = true;
    bool rewardedAvailable_ = true;
    std::deque<Show> pending_;
    std::vector<std::string> calls_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Helpers::Ads
