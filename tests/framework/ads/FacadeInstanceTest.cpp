/*
 * Checks how the advertising and analytics facades can be reached from outside during and after
 * their lifetime. One test runs both through the same steps and watches the static Instance; the
 * other takes handles from live objects and destroys the objects under them. Code that keeps a
 * handle or asks for the instance must therefore expect to find nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsTestSupport.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::Ads::AdManager;
using Helpers::Analytics::AnalyticsManager;

class FacadeInstanceTest : public Testing::EngineFixture {
protected:
    Testing::RecordingSink sink;
};

// The facades are plain objects, not components: their Instance is a weak handle all the same, so
// code that asks after a facade has gone (a run torn down, a test's) finds none, never a dangling one.
TEST_F(FacadeInstanceTest, TheFacadeMadeLastIsTheInstanceWhileItLivesAndNoneOnceItHasGone) {
    // The table hides the two types behind void pointers so that one loop serves both. A
    // shared_ptr<void> made from make_shared still destroys the real type.
    const struct {
        const char* facade;
        std::function<std::shared_ptr<void>()> make;
        std::function<void*()> instance;
    } facades[] = {
        {"AdManager", [this] { return std::make_shared<AdManager>(engine, nullptr); },
         [] { return static_cast<void*>(AdManager::Instance()); }},
        {"AnalyticsManager",
         [this] { return std::make_shared<AnalyticsManager>(sink, std::map<int32_t, std::string>{}); },
         [] { return static_cast<void*>(AnalyticsManager::Instance()); }},
    };
    for (const auto& f : facades) {
        SCOPED_TRACE(f.facade);
        std::shared_ptr<void> first = f.make();
        EXPECT_EQ(f.instance(), first.get());
        std::shared_ptr<void> later = f.make();
        EXPECT_EQ(f.instance(), later.get());
        // The newer facade goes first while the older is alive: the instance becomes null and does
        // not fall back to the older one.
        later.reset();
        EXPECT_EQ(f.instance(), nullptr) << "the earlier facade is not the instance again";
        first.reset();
        EXPECT_EQ(f.instance(), nullptr);
    }
}

TEST_F(FacadeInstanceTest, AHandleToAFacadeIsEmptyOnceItHasGone) {
    auto ads = std::make_unique<AdManager>(engine, nullptr);
    auto analytics = std::make_unique<AnalyticsManager>(sink, std::map<int32_t, std::string>{});
    const Platform::Ref<AdManager> adsHandle = ads->Handle();
    const Platform::Ref<AnalyticsManager> analyticsHandle = analytics->Handle();
    EXPECT_EQ(adsHandle.Get(), ads.get());
    EXPECT_EQ(analyticsHandle.Get(), analytics.get());
    ads.reset();
    analytics.reset();
    // The handles outlive their objects here, and have to report the loss without touching freed
    // memory.
    EXPECT_TRUE(adsHandle.expired());
    EXPECT_TRUE(analyticsHandle.expired());
}

}  // namespace
