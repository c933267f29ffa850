/*
 * Checks which look an airplane shows and which way that look faces. The airplane services are
 * installed in a running engine, airplanes are created from their resource path, and the tests
 * read the level, skin node and rotation that result. Level and look are separate pieces of state:
 * setting a level updates both, while forcing it changes the number alone. Reading the skin file
 * is tested too, on broken text and through the fallback used when the file cannot be parsed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <set>
#include <string>
#include <vector>

#include "framework/pooling/ResourcesManager.h"
#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/AirPlaneSkinLoader.h"
#include "game/airplanes/AirPlanesInstaller.h"
#include "platform/render/Shape.h"
#include "platform/tween/SideViewFacing.h"
#include "support/EngineFixture.h"

namespace {

using Game::AirPlanes::AirPlane;
using Game::AirPlanes::AirPlaneSkinLoader;
using Platform::Node;

class AirPlaneSkinTest : public Testing::EngineFixture {
protected:
    // Installed while the fixture is constructed, after the engine in the base class exists, so
    // everything is in place before a test body creates an airplane.
    std::shared_ptr<Game::AirPlanes::AirPlaneServices> services = Game::AirPlanes::InstallAirplanes(engine);

    AirPlane& MakeAirPlane(std::string_view path = Helpers::Pooling::ResourcesManager::kAirPlane) {
        Node* node = engine.resources().Instantiate(path);
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and so does
        // not compile in a function that returns something.
        EXPECT_NE(node, nullptr);
        return *node->GetComponent<AirPlane>();
    }

    // The look shown, or -1 while the skin node is hidden; the visual holds that one node only.
    static int32_t Shown(AirPlane& airPlane) {
        EXPECT_EQ(airPlane.Skin().Child()->ChildCount(), 1u);
        Node* skin = airPlane.Skin().SkinNode();
        return skin->ActiveSelf() ? airPlane.Skin().ShownIndex() : -1;
    }
};

TEST_F(AirPlaneSkinTest, SetLevelSetsOrRaisesTheLevelAndShowsItsSkin) {
    AirPlane& airPlane = MakeAirPlane();
    ASSERT_EQ(airPlane.Skin().Count(), 10u);
    EXPECT_EQ(Shown(airPlane), -1) << "nothing shows before the maker sets the level";

    airPlane.SetLevel(2, false);
    airPlane.SetLevel(5, false);
    EXPECT_EQ(airPlane.Level, 5);
    EXPECT_EQ(Shown(airPlane), 5);

    // Back to 2 first, so that the 3 checked below can only come from adding one to the airplane's
    // own level; the given 5 would lead to 5 or 6.
    airPlane.SetLevel(2, false);
    airPlane.SetLevel(5, true);  // a merge ignores the given level
    EXPECT_EQ(airPlane.Level, 3);
    EXPECT_EQ(Shown(airPlane), 3);

    airPlane.SetLevelForce(7);
    EXPECT_EQ(airPlane.Level, 7);
    EXPECT_EQ(Shown(airPlane), 3) << "forcing the level leaves the visual";
    airPlane.Skin().ActiveSkin(airPlane.Level);
    EXPECT_EQ(Shown(airPlane), 7);
}

TEST_F(AirPlaneSkinTest, LevelsBeyondTheSkinsShowTheLastAndBelowShowTheFirst) {
    AirPlane& airPlane = MakeAirPlane();
    airPlane.SetLevel(12, false);
    EXPECT_EQ(airPlane.Level, 12) << "the level itself stays";
    // Ten looks have the indexes 0 to 9, so 12 is held at 9 for the drawing only.
    EXPECT_EQ(Shown(airPlane), 9);
    airPlane.SetLevel(-3, false);  // only a damaged save gets here
    EXPECT_EQ(Shown(airPlane), 0);
}

TEST_F(AirPlaneSkinTest, OneDrawingTakesTheLookOfEachLevel) {
    AirPlane& airPlane = MakeAirPlane();
    // Sets drop duplicates, so ten entries at the end prove ten different looks. Two looks count
    // as equal only if all their numbers match in order.
    std::set<std::vector<float>> outlines;
    std::set<std::vector<float>> colours;
    for (int32_t level = 0; level < 10; ++level) {
        airPlane.SetLevel(level, false);
        Node& skin = *airPlane.Skin().SkinNode();
        // A drawing that was added at a change of level, instead of taking the place of the last
        // one, would raise this count on the second pass.
        ASSERT_EQ(skin.ComponentCount(), 1u) << "one drawing, whatever the levels shown before";
        const auto* shape = skin.GetComponent<Platform::Shape>();
        ASSERT_NE(shape, nullptr) << level;
        EXPECT_EQ(skin.LocalScale().x, (*services->levelSkins)[static_cast<size_t>(level)].Size);
        std::vector<float> outline;
        std::vector<float> colour;
        for (const Platform::ShapePart& part : shape->Parts()) {
            for (const glm::vec2& p : part.points) outline.insert(outline.end(), {p.x, p.y});
            colour.insert(colour.end(), {part.color.r, part.color.g, part.color.b});
        }
        outlines.insert(outline);
        colours.insert(colour);
    }
    EXPECT_EQ(outlines.size(), 10u) << "every level has a shape of its own, not just a colour";
    EXPECT_EQ(colours.size(), 10u);
}

TEST_F(AirPlaneSkinTest, TheVisualFlipsOnlyWhileTheAirplaneHeadsLeft) {
    AirPlane& airPlane = MakeAirPlane();
    Node& node = airPlane.GetNode();
    Node& visual = *airPlane.Skin().Child();
    const glm::quat upright = glm::angleAxis(-1.3962634f, glm::vec3(0.0f, 0.0f, 1.0f));
    // The half turn stands on the left, so it is applied after the upright turn and about the
    // parent's x axis; the other order would give a different rotation.
    const glm::quat flipped = glm::angleAxis(3.1415927f, glm::vec3(1.0f, 0.0f, 0.0f)) * upright;
    // The y of the airplane's rotation decides: 0 of either sign stays upright, anything else
    // flips, even 0.000001. The cases share one airplane and run in order, so the last one shows
    // that a flip is undone.
    const struct {
        const char* name;
        glm::quat parent;  // (w, x, y, z)
        glm::quat child;
    } cases[] = {
        {"heading right", glm::quat(0.9f, 0.0f, 0.0f, 0.43589f), upright},
        {"y of -0.0 counts as 0", glm::quat(1.0f, 0.0f, -0.0f, 0.0f), upright},
        {"heading left", glm::quat(0.0f, 0.1f, 0.99499f, 0.0f), flipped},
        {"any other y flips", glm::quat(0.99999f, 0.0f, 1e-6f, 0.0f), flipped},
        {"and back", glm::quat(1.0f, 0.0f, 0.0f, 0.0f), upright},
    };
    for (const auto& c : cases) {
        node.SetLocalRotation(c.parent);
        airPlane.Skin().RotateControl(node);
        const glm::quat got = visual.LocalRotation();
        // A quaternion and its negative describe the same rotation, so the dot product may be 1 or
        // -1 and only its size counts.
        EXPECT_NEAR(std::fabs(glm::dot(got, c.child)), 1.0f, 1e-5f) << c.name;
    }
}

TEST_F(AirPlaneSkinTest, ANosePointingUpFacesTheWayOfTravelWhicheverWayItFlies) {
    AirPlane& airPlane = MakeAirPlane();
    airPlane.SetLevel(0, false);
    Node& node = airPlane.GetNode();
    Node& skin = *airPlane.Skin().SkinNode();
    for (const glm::vec3 heading : {glm::vec3(1, 0.3f, 0), glm::vec3(-1, 0.3f, 0), glm::vec3(-0.2f, -1, 0)}) {
        bool facingLeft = false;
        glm::quat rotation;
        ASSERT_TRUE(Platform::SideViewFacing::Rotation(heading, facingLeft, rotation));
        node.SetLocalRotation(rotation);
        airPlane.Skin().RotateControl(node);
        // The turns of the airplane, the visual and the skin node are all combined here, so a
        // mistake in any of them shows as a nose off course.
        const glm::vec3 nose = skin.Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 way = glm::normalize(heading);
        EXPECT_NEAR(nose.x, way.x, 1e-4f) << heading.x << "," << heading.y;
        EXPECT_NEAR(nose.y, way.y, 1e-4f) << heading.x << "," << heading.y;
    }
}

TEST_F(AirPlaneSkinTest, TheSpecialJetShowsItsOwnLookWhateverItsLevel) {
    AirPlane& jet = MakeAirPlane(Helpers::Pooling::ResourcesManager::kAirPlaneSpecial);
    ASSERT_EQ(jet.Skin().Count(), 1u);
    EXPECT_EQ(Shown(jet), 0);
    jet.SetLevelForce(6);
    EXPECT_EQ(Shown(jet), 0);
}

TEST(AirPlaneSkinLoaderTest, BrokenSkinFilesAreRefusedWithTheirPlace) {
    const std::string part = R"({"color": "#112233", "points": [0, 1, 1, 0, -1, 0]})";
    const std::string skin = R"({"name": "A", "size": 1, "parts": [)" + part + "]}";
    const std::string special = R"("special": )" + skin;
    // The message must name the expected problem. The row with #fff also has too few points yet
    // has to report the colour, so colours are checked before points. Points are flat x, y pairs:
    // four numbers make two points, one short of a triangle, and 1e300 is valid JSON but too large
    // for a float.
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"not json", "not JSON"},
        {"[]", "not an object"},
        {R"({"format": 2, "skins": [)" + skin + "], " + special + "}", "format"},
        {R"({"format": 1, "skins": [], )" + special + "}", "no skins"},
        {R"({"format": 1, "skins": [)" + skin + "]}", "no special jet"},
        {R"({"format": 1, "skins": [{"parts": [{"color": "red", "points": [0,1,1,0,-1,0]}]}], )" + special + "}",
         "skin 0 part 0: colour"},
        {R"({"format": 1, "skins": [{"parts": [{"color": "#fff", "points": [0,1,1,0]}]}], )" + special + "}",
         "skin 0 part 0: colour"},
        {R"({"format": 1, "skins": [{"parts": [{"color": "#ffffff", "points": [0,1,1,0]}]}], )" + special + "}",
         "needs 3"},
        {R"({"format": 1, "skins": [{"parts": [{"color": "#ffffff", "points": [0,1,1,0,1]}]}], )" + special + "}",
         "odd number"},
        {R"({"format": 1, "skins": [{"parts": [{"color": "#ffffff", "points": [0,1,1,0,-1,"x"]}]}], )" + special + "}",
         "not a number"},
        {R"({"format": 1, "skins": [{"parts": [{"color": "#ffffff", "points": [0,1,1,0,-1,1e300]}]}], )" + special +
             "}",
         "not finite"},
        {R"({"format": 1, "skins": [{"size": 0, "parts": [)" + part + "]}], " + special + "}", "size must be above 0"},
        {R"({"format": 1, "skins": [{"parts": []}], )" + special + "}", "skin 0: no parts"},
        {R"({"format": 1, "skins": [)" + skin + R"(, {"level": 3, "parts": [)" + part + "]}], " + special + "}",
         "skin 1: level is not 1"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(AirPlaneSkinLoader::Parse(c.text, &problem)) << c.text;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem << " for " << c.text;
    }
    // The same pieces, unspoiled, must parse, which shows that the refusals come from what the
    // rows break. The special jet's look is not counted among the levels.
    const auto fine = AirPlaneSkinLoader::Parse(R"({"format": 1, "skins": [)" + skin + "], " + special + "}");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->Levels.size(), 1u);
}

TEST_F(AirPlaneSkinTest, AMissingSkinFileStillFliesPlainAirplanes) {
    // The fixture has already installed the airplanes once, so the text is replaced first and the
    // installation repeated to make it read the broken one.
    engine.resources().AddText(std::string(AirPlaneSkinLoader::kResourcePath), "{ broken");
    auto replaced = Game::AirPlanes::InstallAirplanes(engine);
    ASSERT_EQ(replaced->levelSkins->size(), 10u);
    AirPlane& airPlane = MakeAirPlane();
    airPlane.SetLevel(3, false);
    EXPECT_NE(airPlane.Skin().SkinNode()->GetComponent<Platform::Shape>(), nullptr);
}

}  // namespace
