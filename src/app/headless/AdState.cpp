/*
 * Writes the state of the session's scripted ad provider under `ad`, with its enum values turned
 * into words by the two helpers.
 */
#include "app/headless/AdState.h"

#include "app/headless/GameSession.h"
#include "framework/ads/ScriptedAdProvider.h"

namespace App {

namespace {

using Helpers::Ads::AdFormat;
using Helpers::Ads::ScriptedAdProvider;

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::None: return "None";
        case AdFormat::Banner: return "Banner";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
    }
    // Reached only by a value that matches no case above.
    return "None";
}

const char* AnswerName(ScriptedAdProvider::Answer answer) {
    switch (answer) {
        case ScriptedAdProvider::Answer::Complete: return "complete";
        case ScriptedAdProvider::Answer::Skip: return "skip";
        case ScriptedAdProvider::Answer::Fail: return "fail";
    }
    return "complete";
}

}  // namespace

void AdState::Write(GameSession& session, StateJson& state) {
    ScriptedAdProvider* ads = session.Ads();
    // A session without a scripted provider still gets the key, set to null, so readers must check
    // for that first.
    if (!ads) {
        state["ad"] = nullptr;
        return;
    }
    // Manual timing takes the place of the answer in the output: with Manual set, `answer` reads
    // "manual" even if the stored answer is Skip.
    const bool manual = ads->CurrentTiming() == ScriptedAdProvider::Timing::Manual;
    state["ad"] = {{"pending", FormatName(ads->Pending())},
                   {"waiting", ads->PendingCount()},
                   {"answer", manual ? "manual" : AnswerName(ads->CurrentAnswer())},
                   {"available", ads->IsRewardedReady()}};
}

}  // namespace App
