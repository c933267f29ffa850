/*
 * Checks how a popup controller opens, queues and closes popups, using two bare test popups on a
 * canvas instead of the whole game. A request handed to Present opens its popup, waits for the
 * current one to close, or is dropped. An open popup closes through its request's Dismiss or its
 * close button. The fixture writes the events of the controller and of the requests into one list,
 * so the tests can compare the order between the two. Popups grow and shrink over several frames,
 * so time has to be run before their state is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ButtonBase.h"
#include "game/ui/popups/system/PopupBase.h"
#include "game/ui/popups/system/PopupController.h"
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "support/EngineFixture.h"

namespace {

using Game::PopupSystem::PopupBase;
using Game::PopupSystem::PopupController;
using Game::PopupSystem::PopupRequest;
using Game::PopupSystem::PopupType;

// Adds nothing to PopupBase but the type given at construction, so the behaviour tested is the
// base class's own.
class TestPopup : public PopupBase {
public:
    explicit TestPopup(PopupType type) : _type(type) {}
    PopupType Type() const override { return _type; }

private:
    PopupType _type;
};

// The controller with a settings and a rate-us popup, each with a close button, and what the
// requests and the controller told.
class PopupControllerTest : public Testing::EngineFixture {
protected:
    Platform::Node& root = engine.CreateNode("Popups");
    PopupController* controller = nullptr;
    TestPopup* settings = nullptr;
    TestPopup* rateUs = nullptr;
    std::vector<std::string> told;

    void SetUp() override {
        root.AddComponent<Platform::Canvas>();
        controller = &root.AddComponent<PopupController>();
        Platform::Node& dimmer = root.CreateChild("Dimmer");
        dimmer.AddComponent<Platform::UiRect>().Stretch();
        controller->dimmer = dimmer.AddComponent<Platform::Image>().HandleAs<Platform::Image>();
        settings = &AddPopup("Settings", PopupType::Settings);
        rateUs = &AddPopup("RateUs", PopupType::RateUs);
        controller->OnPopupPresented += [this](PopupType type) { Tell("presented", type); };
        controller->OnPopupDismissed += [this](PopupType type) { Tell("dismissed", type); };
        // The dimmer, the popups and the subscriptions are all in place before the first frame
        // runs.
        Frames(1);
    }

    // The popup starts inactive and is entered in the controller's list. A type with no popup in
    // that list, such as None, cannot be shown.
    TestPopup& AddPopup(const char* name, PopupType type) {
        Platform::Node& node = root.CreateChild(name);
        node.AddComponent<Platform::UiRect>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 600.0f});
        auto& popup = node.AddComponent<TestPopup>(type);
        popup.closeButton =
            node.CreateChild("Close").AddComponent<Helpers::UI::ButtonBase>().HandleAs<Helpers::UI::ButtonBase>();
        node.SetActive(false);
        controller->allPopups.push_back(popup.HandleAs<PopupBase>());
        return popup;
    }

    void Tell(const char* what, PopupType type) {
        told.push_back(std::string(what) + " " + std::string(Game::PopupSystem::PopupTypeName(type)));
    }

    // The request's events are written as "opened" and "closed", the controller's as "presented"
    // and "dismissed", so an entry shows who told it.
    std::shared_ptr<PopupRequest> Request(PopupType type) {
        auto request = std::make_shared<PopupRequest>(type);
        request->OnPresentEnded() += [this, type] { Tell("opened", type); };
        request->OnDismissed() += [this, type] { Tell("closed", type); };
        return request;
    }

    float DimmerAlpha() const { return controller->dimmer.Get()->Color().a; }
    bool DimmerOn() const { return controller->dimmer.Get()->GetNode().ActiveSelf(); }
};

TEST_F(PopupControllerTest, OpensWithAnOvershootOverTheDimmerAndClosesThroughTheRequest) {
    EXPECT_FALSE(DimmerOn());
    auto request = Request(PopupType::Settings);
    controller->Present(request, true);
    EXPECT_TRUE(controller->IsPopupOpen());
    EXPECT_EQ(controller->CurrentType(), PopupType::Settings);
    EXPECT_TRUE(settings->GetNode().ActiveSelf());
    // Present puts the popup at scale 0 at once; it grows in the frames that follow.
    EXPECT_EQ(settings->GetNode().LocalScale().x, 0.0f);

    float largest = 0.0f;
    // 18 frames are 0.3 s. The scale is sampled after each one, because the overshoot is over by
    // the time the popup settles at 1.
    for (int frame = 0; frame < 18; ++frame) {
        Frames(1);
        largest = std::max(largest, settings->GetNode().LocalScale().x);
    }
    // The samples fall on whole frames and may miss the exact peak, hence the tolerance.
    EXPECT_NEAR(largest, PopupBase::kOvershootScale, 0.005f) << "a small overshoot on the way";
    EXPECT_FLOAT_EQ(settings->GetNode().LocalScale().x, 1.0f);
    EXPECT_TRUE(settings->IsPopupVisible());
    EXPECT_FLOAT_EQ(DimmerAlpha(), PopupController::kDimmerAlpha);

    request->Dismiss().SafeInvoke();
    Seconds(0.3);
    EXPECT_FALSE(settings->GetNode().ActiveSelf());
    EXPECT_FALSE(DimmerOn());
    EXPECT_FALSE(controller->IsPopupOpen());
    EXPECT_EQ(told, (std::vector<std::string>{"presented Settings", "opened Settings", "dismissed Settings",
                                              "closed Settings"}));
}

TEST_F(PopupControllerTest, ASecondRequestWaitsForTheFirstToClose) {
    controller->Present(Request(PopupType::Settings), true);
    controller->Present(Request(PopupType::Settings), true);
    EXPECT_EQ(controller->QueueLength(), 0u) << "the popup already shown is neither queued nor shown again";
    controller->Present(Request(PopupType::RateUs), true);
    controller->Present(Request(PopupType::None), true);
    EXPECT_EQ(controller->QueueLength(), 1u) << "a type no popup has is dropped";
    Seconds(0.5);
    EXPECT_FALSE(rateUs->GetNode().ActiveSelf());

    settings->closeButton.Get()->Click();
    EXPECT_EQ(controller->CurrentType(), PopupType::Settings) << "still closing";
    // The first popup is on its way out, yet a new request for its type is not queued behind
    // RateUs. The length of 1 is still the RateUs request alone.
    controller->Present(Request(PopupType::Settings), true);
    EXPECT_EQ(controller->QueueLength(), 1u) << "the closing popup's type is dropped in the pause";
    // The next popup is due 0.2 s after the click, which is 12 frames. Checking at 11 and again at
    // 13 leaves one frame of room on either side.
    Frames(11);
    EXPECT_FALSE(rateUs->GetNode().ActiveSelf()) << "0.18 s after the close began";
    Frames(2);
    EXPECT_TRUE(rateUs->GetNode().ActiveSelf()) << "0.2 s after the close began";
    EXPECT_TRUE(settings->GetNode().ActiveSelf()) << "the two overlap for the last 0.1 s of the close";
    EXPECT_EQ(controller->QueueLength(), 0u);
    Seconds(0.4);
    EXPECT_FALSE(settings->GetNode().ActiveSelf());
    EXPECT_TRUE(rateUs->IsPopupVisible());
    EXPECT_TRUE(DimmerOn());
    // "closed Settings" comes after "presented RateUs" because the request reports its end when
    // the popup has finished shrinking, while the next popup is already growing in.
    EXPECT_EQ(told, (std::vector<std::string>{"presented Settings", "opened Settings", "dismissed Settings",
                                              "presented RateUs", "closed Settings", "opened RateUs"}));
}

TEST_F(PopupControllerTest, ARequestThatMayNotWaitIsLost) {
    controller->Present(Request(PopupType::Settings), true);
    // The second argument says whether the request may wait. With false, and another popup open,
    // it is dropped at once.
    controller->Present(Request(PopupType::RateUs), false);
    Seconds(0.4);
    settings->closeButton.Get()->Click();
    // Far longer than the 0.2 s pause between popups, so a request that had been kept after all
    // would be showing by now.
    Seconds(1.0);
    EXPECT_FALSE(rateUs->GetNode().ActiveSelf());
    EXPECT_FALSE(controller->IsPopupOpen());
}

TEST_F(PopupControllerTest, ACloseWhileGrowingInIsIgnoredAndWorksOnceOpen) {
    auto request = Request(PopupType::Settings);
    controller->Present(request, true);
    // 5 frames are about 0.08 s, well inside the growth.
    Frames(5);
    request->Dismiss().SafeInvoke();
    settings->closeButton.Get()->Click();
    Seconds(0.5);
    EXPECT_TRUE(settings->IsPopupVisible()) << "both closes came while it opened";
    // The same request still works: the ignored close neither used it up nor was carried out
    // later.
    request->Dismiss().SafeInvoke();
    Seconds(0.5);
    EXPECT_FALSE(settings->GetNode().ActiveSelf());
}

TEST_F(PopupControllerTest, AnOldRequestNoLongerClosesThePopupShownAgain) {
    auto first = Request(PopupType::Settings);
    controller->Present(first, true);
    Seconds(0.4);
    first->Dismiss().SafeInvoke();
    Seconds(0.6);
    controller->Present(Request(PopupType::Settings), true);
    Seconds(0.4);
    // The popup is now shown for another request. A Dismiss is tied to the showing it was made
    // for, so this late one must change nothing.
    first->Dismiss().SafeInvoke();
    Seconds(0.4);
    EXPECT_TRUE(settings->IsPopupVisible());
}

TEST_F(PopupControllerTest, PopupsAnimateInRealTimeAndThePauseFollowsGameTime) {
    engine.SetTimeScale(0.5f);
    controller->Present(Request(PopupType::Settings), true);
    controller->Present(Request(PopupType::RateUs), true);
    Seconds(0.3);
    ASSERT_TRUE(settings->IsPopupVisible()) << "open after 0.3 s of real time at half speed";
    settings->closeButton.Get()->Click();
    Seconds(0.3);
    EXPECT_FALSE(rateUs->GetNode().ActiveSelf()) << "the pause is 0.2 s of game time, 0.4 s here";
    // 0.45 s of real time since the click is 0.225 s of game time, past the pause of 0.2 s. The
    // check before it stood at 0.15 s.
    Seconds(0.15);
    EXPECT_TRUE(rateUs->GetNode().ActiveSelf());
}

TEST_F(PopupControllerTest, ACloseButtonFollowsTheRequestsFlags) {
    // A request that refuses to let the close button dismiss its popup, while the click is still
    // reported.
    class KeepOpen : public PopupRequest {
    public:
        KeepOpen() : PopupRequest(PopupType::Settings) {}
        bool ShouldDismiss() const override { return false; }
    };
    auto request = std::make_shared<KeepOpen>();
    int clicks = 0;
    request->OnCloseClicked() += [&clicks] { ++clicks; };
    controller->Present(request, true);
    // The popup must be fully open first, since a close during the growth is ignored anyway and
    // would prove nothing about the flag.
    Seconds(0.4);
    settings->closeButton.Get()->Click();
    Seconds(0.4);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(settings->IsPopupVisible()) << "the caller decides when to close";
}

}  // namespace
