/*
 * Checks how a registry finds, owns and lazily makes services by their exact type, and how a
 * composition runs its wiring steps. Services that note their own destruction in a shared journal
 * make the order of destruction visible. A scene registry falls back to its parent, while
 * components stay owned by their node and are only looked up through the registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/scenes/Composition.h"
#include "framework/scenes/ServiceRegistry.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::OrvoScenes::Composition;
using Helpers::OrvoScenes::ServiceRegistry;

// Writes its name into a shared journal when it goes.
struct Noted {
    Noted(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : name(std::move(name)), journal(std::move(journal)) {}
    // The journal is shared, so it can still be read after the registry and its services are gone.
    ~Noted() { journal->push_back(name); }
    std::string name;
    std::shared_ptr<std::vector<std::string>> journal;
};
// First and Second differ only in type, which is all the registry has to tell them apart.
struct First : Noted {
    using Noted::Noted;
};
struct Second : Noted {
    using Noted::Noted;
};
class Probe : public Platform::Component {};

class ServiceRegistryTest : public Testing::EngineFixture {};

TEST_F(ServiceRegistryTest, FindsByExactTypeHereThenInTheParent) {
    auto journal = std::make_shared<std::vector<std::string>>();
    ServiceRegistry project;
    auto& first = project.Emplace<First>("first", journal);
    // Keeps a pointer to the parent, so the parent is declared first and destroyed last.
    ServiceRegistry scene(&project);
    auto& second = scene.Emplace<Second>("second", journal);

    EXPECT_EQ(scene.Find<First>(), &first);
    EXPECT_EQ(scene.Find<Second>(), &second);
    EXPECT_EQ(project.Find<Second>(), nullptr) << "a parent never sees its children's services";
    EXPECT_EQ(scene.Find<Noted>(), nullptr) << "types match exactly, not by base";
    // Where Find returns null for a missing service, Get throws.
    EXPECT_THROW(project.Get<Second>(), std::logic_error);
    // A registry takes one service per type, so a second First is refused whatever its arguments.
    EXPECT_THROW(project.Emplace<First>("again", journal), std::logic_error);
}

TEST_F(ServiceRegistryTest, OwnedServicesGoNewestFirst) {
    auto journal = std::make_shared<std::vector<std::string>>();
    {
        ServiceRegistry registry;
        registry.Emplace<First>("first", journal);
        registry.Emplace<Second>("second", journal);
    }
    EXPECT_EQ(*journal, (std::vector<std::string>{"second", "first"}));
}

TEST_F(ServiceRegistryTest, AComponentThatIsGoneIsNotFound) {
    ServiceRegistry registry;
    Platform::Node& node = engine.CreateNode("probe");
    auto& probe = registry.AddComponent(node.AddComponent<Probe>());
    EXPECT_EQ(registry.Find<Probe>(), &probe);
    node.Destroy();
    // Gives the destruction a frame to finish before the lookup.
    Frames(1);
    EXPECT_EQ(registry.Find<Probe>(), nullptr);
}

TEST_F(ServiceRegistryTest, ALazyServiceIsMadeOnceWhenFirstAskedFor) {
    auto journal = std::make_shared<std::vector<std::string>>();
    int made = 0;
    ServiceRegistry registry;
    // The factory captures locals by reference, so it must run, if at all, before they go out of
    // scope.
    registry.AddLazy<First>([&] {
        ++made;
        return std::make_unique<First>("lazy", journal);
    });
    EXPECT_EQ(made, 0);
    First* found = registry.Find<First>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(registry.Find<First>(), found);
    EXPECT_EQ(made, 1);
}

TEST_F(ServiceRegistryTest, WiringRunsAfterEveryInstallerInOrderIncludingStepsAddedByAStep) {
    ServiceRegistry registry;
    std::vector<std::string> order;
    Composition composition(engine, engine.ActiveScene(), registry);
    composition.Wire([&] {
        order.push_back("a");
        // Added while RunWiring is already under way. It joins the end of the queue, behind b, and
        // still runs in the same call.
        composition.Wire([&] { order.push_back("c"); });
    });
    composition.Wire([&] { order.push_back("b"); });
    EXPECT_TRUE(order.empty());
    composition.RunWiring();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    // The first call used up the steps, so this one finds nothing to run.
    composition.RunWiring();
    EXPECT_EQ(order.size(), 3u) << "each step runs once";
}

}  // namespace
