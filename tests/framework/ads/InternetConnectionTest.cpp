/*
 * Drives the connection watcher by changing the reachability the device reports and letting time
 * pass. The watcher polls, so a change becomes visible at its next check, and its callbacks fire
 * when the status flips. The last test also covers the advertising facade that was given such a
 * watcher.
 */
#include <gtest/gtest.h>

#include "framework/ads/AdsFixture.h"
#include "framework/ads/InternetConnection.h"
#include "platform/core/Scene.h"

namespace {

using Helpers::Ads::InternetConnection;
using Platform::NetworkReachability;
using Calls = std::vector<std::string>;

class InternetConnectionTest : public Testing::EngineFixture {
protected:
    Platform::Node& node = engine.CreateNode("InternetConnection");
    // The argument is the time between checks in seconds: a change is still unnoticed after 0.5
    // seconds and reported by 1.1.
    InternetConnection& watcher = node.AddComponent<InternetConnection>(1.0f);
    Calls calls;

    InternetConnectionTest() {
        watcher.OnInternetConnectionLost = [this] { calls.push_back("lost"); };
        watcher.OnInternetReconnected = [this] { calls.push_back("reconnected"); };
        Frames(1);
    }
    void Reach(NetworkReachability reachability) { engine.device().SetInternetReachability(reachability); }
};

TEST_F(InternetConnectionTest, AChangeIsNoticedAtTheNextCheckAndToldOnce) {
    EXPECT_TRUE(watcher.CurrentInternetStatus());
    EXPECT_TRUE(node.GetScene()->persistent);
    Testing::LogCapture log;
    Reach(NetworkReachability::NotReachable);
    Seconds(0.5);
    EXPECT_TRUE(calls.empty());
    Seconds(0.6);
    EXPECT_EQ(calls, (Calls{"lost"}));
    Seconds(3.0);
    EXPECT_EQ(calls, (Calls{"lost"}));
    // Reachable by another way is still reachable.
    Reach(NetworkReachability::ReachableViaCarrier);
    Seconds(1.0);
    Reach(NetworkReachability::ReachableViaLocalArea);
    Seconds(1.0);
    // Moving from carrier to local network adds no call, because both count as connected.
    EXPECT_EQ(calls, (Calls{"lost", "reconnected"}));
    EXPECT_EQ(log.Count(" ==> [INTERNET] Internet Connection Lost!!"), 1u);
    EXPECT_EQ(log.Count(" ==> [INTERNET] Internet Reconnected!!"), 1u);
}

TEST_F(InternetConnectionTest, UnsetCallbacksAndAWatcherThatIsGoneAreSkipped) {
    watcher.OnInternetConnectionLost = nullptr;
    Reach(NetworkReachability::NotReachable);
    Seconds(1.1);
    EXPECT_FALSE(watcher.CurrentInternetStatus());

    // The facade asks the device itself once its watcher is gone.
    Helpers::Ads::AdManager ads(engine, &watcher);
    int failed = 0;
    ads.OnAdRequestFailed += [&](Helpers::Ads::AdFormat) { ++failed; };
    node.Destroy();
    Frames(1);
    Seconds(2.0);
    ads.LoadRewardedAd();
    // The device is still unreachable, so the load fails straight away even though the watcher
    // that knew it has been destroyed.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
