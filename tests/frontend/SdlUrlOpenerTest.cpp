/*
 * Pins down which strings count as web addresses, and that Open refuses a file address.
 */
#ifdef FLYWAYS_HAS_SDL

#include <gtest/gtest.h>

#include <string>

#include "frontend/sdl/SdlUrlOpener.h"

namespace {

TEST(SdlUrlOpenerTest, OnlyWebAddressesAreHandedToTheDesktop) {
    // The last two rows rule out loose matching: a leading space is not skipped, and beginning
    // with the letters HTTPS is not enough.
    const std::pair<std::string, bool> cases[] = {
        {"https://flyways.game/terms", true}, {"http://example.org", true},
        {"file:///etc/passwd", false},        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},       {"", false},
        {" https://flyways.game", false},     {"HTTPS-not-a-scheme", false},
    };
    for (const auto& [url, web] : cases) EXPECT_EQ(Frontend::Sdl::SdlUrlOpener::IsWebAddress(url), web) << url;
    EXPECT_FALSE(Frontend::Sdl::SdlUrlOpener::Open("file:///etc/passwd")) << "refused before the desktop sees it";
}

}  // namespace

#endif
