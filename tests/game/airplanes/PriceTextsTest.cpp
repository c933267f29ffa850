#include <gtest/gtest.h>

#include <string>

#include "game/airplanes/PriceTexts.h"
#include "game/user/MoneyText.h"

namespace {

using Game::AirPlanes::PriceTexts;

// Adds a text of its number of coins every `step` seconds from `from` on; returns the last one's time.
double AddEvery(PriceTexts& texts, int first, int count, double from, double step) {
    for (int i = 0; i < count; ++i)
        texts.Add(first + i, {0.0f, 0.0f, 0.0f}, 1.25f, Platform::Color::White(), from + step * i);
    return from + step * (count - 1);
}

// The texts kept, oldest first, by their numbers.
std::string Order(const PriceTexts& texts) {
    std::string order;
    for (size_t i = 0; i < texts.Size(); ++i) order += std::string(texts.At(i).Words()) + " ";
    return order;
}

TEST(PriceTextsTest, TextsStayInTheOrderTheyBeganWhileTheRingWrapsAndGrows) {
    PriceTexts texts;
    // 60 a second for two seconds: the ring first fills, then wraps as the oldest end.
    double now = AddEvery(texts, 0, 120, 0.0, 1.0 / 60.0);
    const size_t steady = texts.Size();
    EXPECT_NEAR(static_cast<double>(steady), PriceTexts::kRiseDuration * 60.0, 1.0);
    EXPECT_EQ(texts.At(0).Words(), "$" + std::to_string(120 - steady));
    // Now 300 a second, wrapped when it has to grow: every text still in order.
    now = AddEvery(texts, 120, 200, now + 1.0 / 300.0, 1.0 / 300.0);
    std::string expected;
    for (int i = 320 - static_cast<int>(texts.Size()); i < 320; ++i) expected += "$" + std::to_string(i) + " ";
    EXPECT_EQ(Order(texts), expected);
    EXPECT_EQ(texts.Count(now), texts.Size());
    // Once all have ended, the next one is alone.
    AddEvery(texts, 320, 1, now + 2.0, 0.0);
    EXPECT_EQ(Order(texts), "$320 ");
}

// Summed frame times fall a hair short of an end they reach: that counts as the end.
TEST(PriceTextsTest, ATextRisesEasedOutAndFadesEvenlyThenEnds) {
    struct Case {
        double elapsed;
        float rise, alpha;
        bool shows;
    };
    for (const Case& c : {Case{0.0, 0.0f, 1.0f, true}, Case{0.65, 3.75f, 1.0f - 0.65f / 1.2f, true},
                          Case{1.2, 5.0f * (1.0f - (1.0f - 1.2f / 1.3f) * (1.0f - 1.2f / 1.3f)), 0.0f, true},
                          Case{1.2 - 1e-9, 5.0f * (1.0f - (1.0f - 1.2f / 1.3f) * (1.0f - 1.2f / 1.3f)), 0.0f, true},
                          Case{1.3 - 1e-9, 5.0f, 0.0f, false}, Case{1.3, 5.0f, 0.0f, false}}) {
        EXPECT_NEAR(PriceTexts::Rise(c.elapsed), c.rise, 1e-4f) << c.elapsed;
        EXPECT_NEAR(PriceTexts::Alpha(c.elapsed), c.alpha, 1e-4f) << c.elapsed;
        EXPECT_EQ(PriceTexts::Shows(c.elapsed), c.shows) << c.elapsed;
    }
    // Each its money text.
    PriceTexts texts;
    for (const int32_t amount : {0, 96, 1250, 2147483647}) texts.Add(amount, {}, 1.0f, Platform::Color::White(), 0.0);
    EXPECT_EQ(texts.At(1).Words(), "$96");
    EXPECT_EQ(texts.At(2).Words(), "$1.2K");
    EXPECT_EQ(texts.At(3).Words(), Game::MoneyText::Of(2147483647));
}

}  // namespace
