// The light and dark switch of the play screen, tapped as a player would.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/PriceTextRuns.h"
#include "game/airplanes/RouteLineStrokes.h"
#include "game/map/MapColors.h"
#include "game/map/MapManager.h"
#include "platform/render/Drawable.h"
#include "platform/render/TextLabel.h"
#include "platform/render/Trail.h"
#include "platform/ui/Image.h"
#include "scenarios/BootFixture.h"

namespace {

// The tests compare what is drawn, as colours or draw lists, with the sun and night pairs of the
// map's palette, and not just the flag in the record. BootToPlay called twice in a test acts as a
// restart over the same saved data.
class LightModeScenarioTest : public Testing::BootFixture {
protected:
    void BootToPlay() {
        Boot();
        ASSERT_TRUE(RunUntilPlayScene());
        Frames(2);
    }

    // Every colour the scene draws in, with what it belongs to, in tree order. Trails' end colours
    // count too, since a trail fades to its own.
    std::vector<std::string> Colours() {
        // Each drawable becomes one line of text with its path and colour, so two lists can be
        // compared by index and a failure names the object. The index holds only while the tree
        // keeps its shape, so callers compare the sizes first.
        std::vector<std::string> colours;
        std::vector<Platform::Drawable*> drawables;
        for (const auto& scene : engine().LoadedScenes())
            for (const auto& root : scene->roots) root->GetComponentsInChildren(drawables, true);
        for (const Platform::Drawable* drawable : drawables) {
            const Platform::Color& c = drawable->color;
            // A rising earnings text fades as it goes; its opacity is its animation's, not the mode's.
            const bool fading = drawable->GetNode().Name() == "PriceText";
            std::string entry = drawable->GetNode().Path() + " " + std::to_string(c.r) + "," + std::to_string(c.g) +
                                "," + std::to_string(c.b) + (fading ? "" : "," + std::to_string(c.a));
            // Of a trail's end colour only red and opacity go into the entry.
            if (const auto* trail = dynamic_cast<const Platform::Trail*>(drawable))
                entry += " end " + std::to_string(trail->endColor.r) + "," + std::to_string(trail->endColor.a);
            colours.push_back(entry);
        }
        return colours;
    }

    // Reads the journal file from disk and returns the mode events in the order they were written.
    // The names are matched with their quotation marks, and the line must also mention the
    // publisher. A journal that can't be opened gives an empty list, which fails the comparison
    // with the expected two.
    std::vector<std::string> ModeReports() {
        std::vector<std::string> reports;
        std::ifstream in(temp.path() / "data" / Helpers::Analytics::AnalyticsJournal::kFileName);
        for (std::string line; std::getline(in, line);)
            for (const char* event : {"\"darkMode\"", "\"lightMode\""})
                if (line.find(event) != std::string::npos && line.find("publisher") != std::string::npos)
                    reports.push_back(event);
        return reports;
    }
};

TEST_F(LightModeScenarioTest, LightToDarkToLightRestoresEveryColourAndReportsEachTapInOrder) {
    BootToPlay();
    // 300 frames are 5 s. Names still fading would change their opacity between the snapshots, and
    // the light colours would then differ on return.
    Frames(300);  // till the destination names have faded in
    EXPECT_FALSE(User().Progress.IsDarkMode) << "a new player starts in the light mode";
    EXPECT_EQ(TextOf("button.lightdark/Label"), "Day");
    const std::vector<std::string> light = Colours();

    Tap("button.lightdark");
    EXPECT_TRUE(User().Progress.IsDarkMode);
    EXPECT_EQ(TextOf("button.lightdark/Label"), "Night") << "the button shows the new mode";
    const std::vector<std::string> dark = Colours();
    ASSERT_EQ(dark.size(), light.size());
    size_t changed = 0;
    // A comparison adds 1 where the entries differ and 0 where they match. With 40 drawables at
    // least 11 would have to change to pass the check below.
    for (size_t i = 0; i < light.size(); ++i) changed += light[i] != dark[i];
    EXPECT_GT(changed, light.size() / 4) << "the map, its names and the airplanes' lines recolour at once";
    EXPECT_EQ(Game::Map::MapColors::Instance()->TextColor(), Game::Map::MapColors::Instance()->Palette().Text.Night);

    Tap("button.lightdark");
    EXPECT_FALSE(User().Progress.IsDarkMode);
    const std::vector<std::string> back = Colours();
    ASSERT_EQ(back.size(), light.size());
    for (size_t i = 0; i < light.size(); ++i) EXPECT_EQ(back[i], light[i]) << "every colour back exactly";
    // The tap to dark comes first and the tap back second, one report each.
    EXPECT_EQ(ModeReports(), (std::vector<std::string>{"\"darkMode\"", "\"lightMode\""}));
}

TEST_F(LightModeScenarioTest, RouteLinesTakeTheRouteColourOfEachModeKeptStrokesToo) {
    BootToPlay();
    std::vector<Game::AirPlanes::RouteLineStrokes*> strokes;
    for (const auto& scene : engine().LoadedScenes())
        for (const auto& root : scene->roots) root->GetComponentsInChildren(strokes, true);
    // One component draws the route lines, so the single draw list below holds them.
    ASSERT_EQ(strokes.size(), 1u);
    const auto* plane =
        Game::Map::MapManager::Instance()->GetAirPlaneParent()->Child(0).GetComponent<Game::AirPlanes::AirPlane>();
    ASSERT_NE(plane, nullptr);
    const Game::Map::MapPalette::Pair& route = Game::Map::MapColors::Instance()->Palette().RouteLine;
    // The colours of the route lines' triangles, the whole world in view, once the airplane's line
    // is whole (drawn from the stroke kept for its route).
    auto whole = [&] {
        // Steps at most 600 frames, 10 s, and stops as soon as the line is whole. The bound keeps
        // a line that doesn't finish from hanging the test.
        for (int frame = 0; frame < 600 && plane->DrawLine().DrawnFraction() < 1.0f; ++frame) Frames(1);
        Platform::DrawList list;
        Platform::DrawContext::Scratch scratch;
        Platform::DrawContext context(list, Platform::View{{0.0f, 0.0f}, 1e4f, {1080.0f, 1920.0f}}, scratch);
        strokes.front()->Draw(context);
        std::vector<Platform::Color> colours;
        // Neighbouring vertices of the same colour count once, so a result with a single entry
        // proves that all triangles share that colour. Sun, sun, night would give two entries and
        // fail.
        for (const Platform::DrawVertex& vertex : list.vertices)
            if (colours.empty() || colours.back() != vertex.color) colours.push_back(vertex.color);
        return colours;
    };
    EXPECT_EQ(whole(), std::vector<Platform::Color>{route.Sun});
    Tap("button.lightdark");
    EXPECT_EQ(whole(), std::vector<Platform::Color>{route.Night});
    Tap("button.lightdark");
    EXPECT_EQ(whole(), std::vector<Platform::Color>{route.Sun});
    EXPECT_EQ(strokes.front()->KeptStrokes(), 1u) << "a new player's airplane loops one route";
}

TEST_F(LightModeScenarioTest, APriceTextRisesInTheEarningsColourOfTheModeItBeganIn) {
    BootToPlay();
    const auto* plane =
        Game::Map::MapManager::Instance()->GetAirPlaneParent()->Child(0).GetComponent<Game::AirPlanes::AirPlane>();
    ASSERT_NE(plane, nullptr);
    // Held by reference, so the lambdas below see texts that are added while frames run.
    const Game::AirPlanes::PriceTexts& prices = plane->Services().prices;
    std::vector<Game::AirPlanes::PriceTextRuns*> runs;
    for (const auto& scene : engine().LoadedScenes())
        for (const auto& root : scene->roots) root->GetComponentsInChildren(runs, true);
    ASSERT_EQ(runs.size(), 1u);
    const auto landing = [&] {
        // Remembers when the newest text began, or -1 when there is none, and steps until the
        // newest one began at another time. The size is tested first each time, because Size() - 1
        // has no valid index in an empty list. The wait ends after 1200 frames, 20 s, at the
        // latest.
        const double before = prices.Size() ? prices.At(prices.Size() - 1).start : -1.0;
        for (int frame = 0; frame < 1200 && (prices.Size() == 0 || prices.At(prices.Size() - 1).start == before);
             ++frame)
            Frames(1);
    };
    // The faces and halos of the texts drawn, oldest first, seen close around the first one's place.
    const auto drawn = [&] {
        Platform::DrawList list;
        Platform::DrawContext::Scratch scratch;
        // The view is centred on the oldest text, so at least one has to exist when this is
        // called.
        const glm::vec3 place = prices.At(0).place;
        Platform::DrawContext context(list, Platform::View{{place.x, place.y}, 10.0f, {1080.0f, 1920.0f}}, scratch);
        runs.front()->Draw(context);
        std::vector<std::pair<Platform::Color, Platform::Color>> colours;
        // The texts fade as they rise, so opacity is set to 1 on both colours and only the hue is
        // compared.
        for (const Platform::TextRun& run : list.texts)
            colours.emplace_back(run.color.WithAlpha(1.0f), run.outline.WithAlpha(1.0f));
        return colours;
    };
    const Game::Map::MapPalette::Pair& earnings = Game::Map::MapColors::Instance()->Palette().PriceText;
    // The expected outline is derived from the face colour by the label's own rule, with the
    // opacity levelled in the same way as in the drawn list.
    const auto halo = [](const Platform::Color& face) {
        return Platform::TextLabel::ContrastingHalo(face).WithAlpha(1.0f);
    };
    using Colours = std::vector<std::pair<Platform::Color, Platform::Color>>;
    landing();
    EXPECT_EQ(drawn(), (Colours{{earnings.Sun, halo(earnings.Sun)}}));
    // A text already rising keeps its colour; the next one, drawn on top, takes the new mode's.
    Tap("button.lightdark");
    ASSERT_TRUE(User().Progress.IsDarkMode);
    // Makes sure the first text is still rising after the tap; had it ended, the next check would
    // have nothing to compare.
    ASSERT_EQ(prices.Count(engine().time().time), 1u);
    EXPECT_EQ(drawn(), (Colours{{earnings.Sun, halo(earnings.Sun)}}));
    landing();
    ASSERT_FALSE(drawn().empty());
    // Only the newest text is looked at, since the first may or may not still be rising by now.
    EXPECT_EQ(drawn().back(), std::make_pair(earnings.Night, halo(earnings.Night)));
}

TEST_F(LightModeScenarioTest, TheDarkModeSurvivesARestart) {
    BootToPlay();
    Tap("button.lightdark");
    // The switch changes the record in memory; the next save takes it along.
    User().SaveUserData();

    BootToPlay();
    EXPECT_TRUE(User().Progress.IsDarkMode);
    EXPECT_EQ(TextOf("button.lightdark/Label"), "Night");
    // Compares the colour actually on the map's ocean with the palette, so a restart that restores
    // the flag but draws the map light would fail.
    EXPECT_EQ(Game::Map::MapColors::Instance()->Palette().Ocean.Night,
              Game::Map::MapColors::Instance()->_ocean.front().Get()->color)
        << "the map comes back dark";
}

}  // namespace
