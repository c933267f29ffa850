/*
 * Acts as an ad provider whose answers are scripted, logging the calls it gets. A show that is to
 * be answered goes into a queue, and the timing decides whether it is released at once, on the
 * next frame or by hand. A release takes the oldest show and hands it to Finish, which raises the
 * mediation's closed event, then the result, then readiness for the next one.
 */
#include "framework/ads/ScriptedAdProvider.h"

#include "framework/ads/MediationResult.h"
#include "platform/engine/Engine.h"

namespace Helpers::Ads {

namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// callback holds a bare pointer to the provider, so the weak pointer is checked after the wait and
// a provider that is gone is not touched.
Platform::Routine NextFrame(std::weak_ptr<bool> alive, std::function<void()> then) {
    co_await Platform::NextFrame{};
    if (!alive.expired()) then();
}

}  // namespace

// Matches exact lowercase names; "Complete" or an empty name gives nullopt.
std::optional<ScriptedAdProvider::Answer> ScriptedAdProvider::AnswerNamed(std::string_view name) {
    if (name == "complete") return Answer::Complete;
    if (name == "skip") return Answer::Skip;
    if (name == "fail") return Answer::Fail;
    return std::nullopt;
}

std::optional<ScriptedAdProvider::Timing> ScriptedAdProvider::TimingNamed(std::string_view name) {
    if (name == "immediate") return Timing::Immediate;
    if (name == "next_frame") return Timing::NextFrame;
    if (name == "manual") return Timing::Manual;
    return std::nullopt;
}

ScriptedAdProvider::ScriptedAdProvider(Platform::Engine& engine, AdMediationEvents* mediation)
    : engine_(engine), mediation_(mediation) {}

ScriptedAdProvider::~ScriptedAdProvider() = default;

AdInfo ScriptedAdProvider::Info(AdFormat format) const {
    const char* unit = format == AdFormat::Rewarded ? "rewarded_video"
                       : format == AdFormat::Banner ? "banner"
                                                    : "interstitial";
    return {kAdNetwork, "scripted", unit};
}

void ScriptedAdProvider::OnInitialize(AdManager&, const std::string&, Helpers::Analytics::ServiceEnvironment) {
    calls_.push_back("initialize");
    // Raised inside the call, so a listener must have subscribed before initialisation.
    OnSdkInitialized.SafeInvoke();
    NotifyReady(AdFormat::Interstitial);
    NotifyReady(AdFormat::Rewarded);
    if (mediation_) mediation_->OnBannerLoaded.SafeInvoke(Info(AdFormat::Banner));
}

// Tells the mediation only about a format that is currently available. A banner has no effect
// here, as OnInitialize reports it directly.
void ScriptedAdProvider::NotifyReady(AdFormat format) {
    if (!mediation_) return;
    if (format == AdFormat::Interstitial && interstitialAvailable_)
        mediation_->OnInterstitialReady.SafeInvoke(Info(format));
    if (format == AdFormat::Rewarded && rewardedAvailable_) mediation_->OnRewardedReady.SafeInvoke(Info(format));
}

void ScriptedAdProvider::ShowRewardedAd(std::string_view placement) {
    calls_.push_back("show_rewarded:" + std::string(placement));
    if (!rewardedAvailable_) {
        // An unavailable rewarded advertisement is still answered, but as not started and with a
        // fixed failure that the scripted answer cannot replace.
        Schedule({AdFormat::Rewarded, false, Answer::Fail});
        return;
    }
    OnRewardedStarted.SafeInvoke();
    if (mediation_) {
        mediation_->OnRewardedOpened.SafeInvoke(Info(AdFormat::Rewarded));
        mediation_->OnImpression.SafeInvoke({kAdNetwork, "scripted", "rewarded_video", std::nullopt});
    }
    // No answer is fixed yet: the one in force at release counts, so it can still change while the
    // show waits.
    Schedule({AdFormat::Rewarded, true, std::nullopt});
}

void ScriptedAdProvider::ShowInterstitialAd(std::string_view placement) {
    calls_.push_back("show_interstitial:" + std::string(placement));
    // Unlike the rewarded case, this queues nothing and raises no event; the call log is the only
    // trace.
    if (!interstitialAvailable_) return;
    // A failing interstitial fails before it starts, so no started, opened or impression event is
    // raised. A failing rewarded one starts first and fails at its end.
    if (answer_ == Answer::Fail) {
        Schedule({AdFormat::Interstitial, false, Answer::Fail});
        return;
    }
    OnInterstitialStarted.SafeInvoke();
    if (mediation_) {
        mediation_->OnInterstitialOpened.SafeInvoke(Info(AdFormat::Interstitial));
        mediation_->OnImpression.SafeInvoke({kAdNetwork, "scripted", "interstitial", std::nullopt});
    }
    Schedule({AdFormat::Interstitial, true, std::nullopt});
}

void ScriptedAdProvider::Schedule(Show show) {
    // Queued before the timing is looked at, since an immediate release takes its show from the
    // queue.
    pending_.push_back(show);
    switch (timing_) {
        case Timing::Immediate: Release(); break;
        case Timing::NextFrame: engine_.routines().Start(NextFrame(alive_, [this] { Release(); }), nullptr); break;
        case Timing::Manual: break;
    }
}

bool ScriptedAdProvider::Release() { return Release(answer_); }

bool ScriptedAdProvider::Release(Answer answer) {
    if (pending_.empty()) return false;
    const Show show = pending_.front();
    // Removed before the answer goes out, so that a listener which shows another advertisement at
    // once does not release this one again.
    pending_.pop_front();
    // A fixed answer wins: releasing an unavailable rewarded show with Complete still ends in
    // DisplayFailed.
    Finish(show, show.answer.value_or(answer));
    return true;
}

bool ScriptedAdProvider::ReleaseRaw(int32_t mediationValue) {
    if (pending_.empty()) return false;
    const Show show = pending_.front();
    pending_.pop_front();
    // For a rewarded show 2 becomes Completed, while 7 maps to no result: the show leaves the
    // queue and no result event follows. An interstitial ignores the number.
    Finish(show, show.format == AdFormat::Rewarded ? MediationResult::ToAdResult(mediationValue)
                                                   : std::optional<AdResult>(AdResult::Completed));
    return true;
}

void ScriptedAdProvider::Finish(const Show& show, Answer answer) {
    if (show.format == AdFormat::Interstitial) {
        // An interstitial has no skipped ending, so Skip counts as Completed.
        Finish(show, answer == Answer::Fail ? AdResult::DisplayFailed : AdResult::Completed);
        return;
    }
    Finish(show, answer == Answer::Complete ? AdResult::Completed
                 : answer == Answer::Skip   ? AdResult::Skipped
                                            : AdResult::DisplayFailed);
}

void ScriptedAdProvider::Finish(const Show& show, std::optional<AdResult> result) {
    // A show that did not start gets its result but neither the closed nor the ready notification,
    // as it was not reported as opened.
    if (mediation_ && show.started) {
        if (show.format == AdFormat::Interstitial)
            mediation_->OnInterstitialClosed.SafeInvoke(Info(show.format));
        else
            mediation_->OnRewardedClosed.SafeInvoke(Info(show.format));
    }
    if (result) {
        if (show.format == AdFormat::Interstitial)
            OnInterstitialClosed.SafeInvoke(*result);
        else
            OnRewardedResult.SafeInvoke(*result);
    }
    if (show.started) NotifyReady(show.format);
}

}  // namespace Helpers::Ads
