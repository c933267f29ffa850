// Going back (Escape in the window, a phone's back button) while the update notice is up.
#include <gtest/gtest.h>

#include "scenarios/BootFixture.h"

namespace {

class UpdatePopupBackTest : public Testing::BootFixture {
protected:
    // Raises a flag that whoever handles the request lowers again. Reading it a frame later tells
    // whether the notice took the request.
    void RequestBack() { engine().input().SetBackRequested(true); }
};

TEST_F(UpdatePopupBackTest, BackClosesAnOptionalNoticeAsItsLaterButtonDoes) {
    // This pair brings up an optional notice; the pair in the next test brings up a required one.
    Boot(std::pair{"0.2", 0});
    Frames(200);
    ASSERT_TRUE(PopupShown());
    RequestBack();
    Frames(1);
    EXPECT_FALSE(engine().input().BackRequested()) << "the notice took it";
    EXPECT_TRUE(RunUntilPlayScene(60)) << "closed, the play scene takes over";
}

TEST_F(UpdatePopupBackTest, ARequiredNoticeLeavesBackToTheGameToCloseIt) {
    Boot(std::pair{"9.0", 1});
    Frames(200);
    ASSERT_TRUE(PopupShown());
    RequestBack();
    Frames(1);
    EXPECT_TRUE(engine().input().BackRequested()) << "nothing open took it, so the window closes";
    // A further 60 frames, the time in which the optional notice gave way to the play scene.
    Frames(60);
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(app->InPlayScene());
}

}  // namespace
