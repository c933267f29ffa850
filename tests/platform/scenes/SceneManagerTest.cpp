/*
 * Loads one scene on top of another and unloads it again, checking that each scene owns just the
 * root its own setup function created.
 */
#include <gtest/gtest.h>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scenes/SceneManager.h"

namespace {

TEST(SceneManagerTest, ASceneLoadedOnTopKeepsItsOwnRootsAndGoesWithThemWhenUnloaded) {
    Platform::HeadlessBackend backend;
    Platform::Engine engine(backend);
    Platform::SceneManager& scenes = engine.scenes();
    scenes.Register("Below", [](Platform::Engine& e, Platform::Scene&) { e.CreateNode("Below root"); });
    scenes.Register("Above", [](Platform::Engine& e, Platform::Scene&) { e.CreateNode("Above root"); });
    Platform::Scene& below = scenes.Load("Below");
    Platform::Scene& above = scenes.Load("Above", Platform::LoadSceneMode::Additive);

    // The setup functions don't name a scene when they create a node. The root still lands in the
    // scene being loaded, although the active scene is the one below.
    ASSERT_EQ(above.roots.size(), 1u);
    EXPECT_EQ(above.roots.front()->Name(), "Above root");
    ASSERT_EQ(below.roots.size(), 1u);
    EXPECT_EQ(&engine.ActiveScene(), &below) << "the scene below stays where new nodes go";

    scenes.Unload("Above");
    // Both scenes are looked up by name again, so the references from loading aren't used after
    // the unload.
    EXPECT_EQ(engine.FindScene("Above"), nullptr);
    ASSERT_NE(engine.FindScene("Below"), nullptr);
    EXPECT_EQ(engine.FindScene("Below")->roots.size(), 1u);
}

}  // namespace
