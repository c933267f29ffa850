/*
 * Exercises a pool of reusable nodes kept as inactive children of a container under one persistent
 * manager. Taking an object moves it from the front of the container to a new parent, and giving
 * it back resets it and puts it at the end. The manager comes into being on first use or by being
 * placed as a component, which also sets the pool's size. Further tests cover refilling, objects
 * that can't be returned, and give-backs after a delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pooling/PoolManager.h"
#include "framework/pooling/ResourcesManager.h"
#include "platform/scenes/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::Pooling::PoolManager;
using Helpers::Pooling::PoolManagerObjects;
using Platform::Node;

// Counts wake-ups, so a test can tell a reused object from a new one.
class PriceLabel : public Platform::Component {
public:
    // Rises each time the component becomes active, so a count that keeps growing on one node
    // shows that it was reused.
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

class PoolManagerTest : public Testing::EngineFixture {
protected:
    // The prefab has to be registered before the first manager is made, because that is when the
    // pool is filled. Its offset of 2 on y lets a test see that taking an object resets the
    // transform.
    void SetUp() override {
        engine.resources().RegisterPrefab("Game/PriceText", [](Node& root) {
            root.SetLocalPosition({0.0f, 2.0f, 0.0f});
            root.AddComponent<PriceLabel>();
        });
    }
    // Going through Instance creates the manager with its default 50 objects if there is none yet;
    // a test that wants another size adds its own first.
    Node& Container() {
        Node* container = PoolManager::Instance(engine).FindContainer(PoolManagerObjects::PriceText);
        EXPECT_NE(container, nullptr);
        return *container;
    }
};

TEST_F(PoolManagerTest, InstanceMakesOnePersistentManagerWithAFilledPriceTextPool) {
    PoolManager& manager = PoolManager::Instance(engine);
    EXPECT_EQ(&PoolManager::Instance(engine), &manager);
    Node& node = manager.GetNode();
    EXPECT_EQ(node.Name(), "Pool Manager");
    EXPECT_EQ(node.GetScene(), &engine.PersistentScene());

    Node& container = Container();
    EXPECT_EQ(container.Name(), "PriceText");
    EXPECT_EQ(container.Parent(), &node);
    EXPECT_FALSE(container.ActiveSelf());
    EXPECT_EQ(container.ChildCount(), 50u);
    // The objects are inactive themselves, not merely hidden by the inactive container, so moving
    // one to an active parent doesn't wake it.
    for (size_t i = 0; i < container.ChildCount(); ++i) EXPECT_FALSE(container.Child(i).ActiveSelf());
    EXPECT_EQ(manager.FindContainer(PoolManagerObjects::AirPlaneTrailDrawPath), nullptr);
    EXPECT_EQ(manager.FindContainer(PoolManagerObjects::AirPlaneTrailTargetPath), nullptr);

    engine.scenes().Register("Game", [](Platform::Engine&, Platform::Scene&) {});
    engine.scenes().Load("Game");
    Frames(1);
    EXPECT_EQ(&PoolManager::Instance(engine), &manager) << "the pools survive scene changes";
}

TEST_F(PoolManagerTest, AManagerPlacedInTheSceneRegistersItselfAndASecondDoesNothing) {
    Node& holder = engine.CreateNode("Services");
    Node& placed = holder.CreateChild("Pools");
    // The argument is the number of price texts to make. Adding the component is enough to
    // register it, so Instance finds this manager instead of creating one.
    PoolManager& first = placed.AddComponent<PoolManager>(3);
    EXPECT_EQ(&PoolManager::Instance(engine), &first);
    EXPECT_EQ(placed.Parent(), nullptr) << "moved to the top level";
    EXPECT_EQ(placed.GetScene(), &engine.PersistentScene());
    EXPECT_EQ(Container().ChildCount(), 3u);

    // The first manager stays in charge; the second builds no container and no objects, although
    // it was asked for 5.
    PoolManager& second = engine.CreateNode("More Pools").AddComponent<PoolManager>(5);
    EXPECT_EQ(&PoolManager::Instance(engine), &first);
    EXPECT_EQ(second.FindContainer(PoolManagerObjects::PriceText), nullptr);
    EXPECT_EQ(second.GetNode().ChildCount(), 0u);
}

TEST_F(PoolManagerTest, TakingPlacesTheObjectAndGivingBackReturnsItToTheEnd) {
    Node& spawn = engine.CreateNode("Destination");
    spawn.SetPosition({5.0f, 5.0f, 0.0f});
    engine.CreateNode("Pools").AddComponent<PoolManager>(3);
    Node& container = Container();
    // The nodes are remembered now because the children's indexes shift as soon as one is taken.
    Node* a = &container.Child(0);
    Node* b = &container.Child(1);
    Node* c = &container.Child(2);

    Node* taken = PoolManager::GetPoolObject(engine, PoolManagerObjects::PriceText, &spawn, true);
    ASSERT_EQ(taken, a) << "taken from the front";
    EXPECT_EQ(taken->Parent(), &spawn);
    EXPECT_TRUE(taken->ActiveInHierarchy());
    EXPECT_EQ(taken->LocalPosition(), glm::vec3(0.0f)) << "the local transform is reset, whatever the prefab said";
    // Once as the pool was filled (the container goes inactive only after), once now.
    EXPECT_EQ(taken->GetComponent<PriceLabel>()->enables, 2);
    // Changes the scale and starts a movement, so that giving the object back has something to
    // reset and something to stop.
    taken->SetLocalScale(glm::vec3(3.0f));
    engine.tweens().Move(*taken, {0.0f, 100.0f, 0.0f}, 1.0f);
    EXPECT_EQ(engine.tweens().ActiveCount(), 1u);

    // With false the object still leaves the pool for its new parent but stays inactive.
    Node* hidden = PoolManager::GetPoolObject(engine, PoolManagerObjects::PriceText, &spawn, false);
    EXPECT_EQ(hidden, b);
    EXPECT_FALSE(hidden->ActiveInHierarchy());

    PoolManager::SetPoolObject(PoolManagerObjects::PriceText, taken);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u) << "its animations stop";
    EXPECT_EQ(taken->Parent(), &container);
    EXPECT_FALSE(taken->ActiveSelf());
    EXPECT_EQ(taken->LocalScale(), glm::vec3(1.0f));
    // Uses the overload that takes a handle; the object returns to the pool just as it does
    // through a pointer.
    PoolManager::SetPoolObject(PoolManagerObjects::PriceText, hidden->Handle());

    // Free now: c, a, b. The oldest free object comes next.
    std::vector<Node*> order;
    // Takes all three, which shows first in, first out: c never left, a came back before b. For a
    // this is the third wake-up, after the filling and the first taking.
    for (int i = 0; i < 3; ++i)
        order.push_back(PoolManager::GetPoolObject(engine, PoolManagerObjects::PriceText, &spawn, true));
    EXPECT_EQ(order, (std::vector<Node*>{c, a, b}));
    EXPECT_EQ(a->GetComponent<PriceLabel>()->enables, 3) << "reused, not remade";
}

TEST_F(PoolManagerTest, AnEmptyPoolRefillsByTen) {
    Node& spawn = engine.CreateNode("Destination");
    PoolManager::Instance(engine);
    std::vector<Node*> taken;
    for (int i = 0; i < 50; ++i)
        taken.push_back(PoolManager::GetPoolObject(engine, PoolManagerObjects::PriceText, &spawn, true));
    EXPECT_EQ(Container().ChildCount(), 0u);
    // The pool is empty, so ten new objects are made and one of them is handed out at once: 9 stay
    // behind, and the destination holds 50 + 1 = 51.
    Node* fiftyFirst = PoolManager::GetPoolObject(engine, PoolManagerObjects::PriceText, &spawn, true);
    ASSERT_NE(fiftyFirst, nullptr);
    EXPECT_EQ(Container().ChildCount(), 9u);
    EXPECT_EQ(spawn.ChildCount(), 51u);
}

TEST_F(PoolManagerTest, KindsWithoutAPoolAndBadObjectsAreIgnored) {
    Node& spawn = engine.CreateNode("Destination");
    PoolManager::Instance(engine);
    // The last value, 7, names no kind in use here; like the trail kinds without a pool it yields
    // null.
    for (const auto kind : {PoolManagerObjects::AirPlaneTrailDrawPath, PoolManagerObjects::AirPlaneTrailTargetPath,
                            static_cast<PoolManagerObjects>(7)})
        EXPECT_EQ(PoolManager::GetPoolObject(engine, kind, &spawn, true), nullptr) << static_cast<int>(kind);

    PoolManager::SetPoolObject(PoolManagerObjects::PriceText, static_cast<Node*>(nullptr));
    Node& gone = engine.CreateNode("Gone");
    // Taken while the node still exists. Once the frame below has freed it, only the handle may be
    // used, as the reference would dangle.
    const auto handle = gone.Handle();
    gone.Destroy();
    PoolManager::SetPoolObject(PoolManagerObjects::PriceText, &gone);  // destroyed, not yet freed
    Frames(1);
    PoolManager::SetPoolObject(PoolManagerObjects::PriceText, handle);  // freed
    // None of the three bad returns added a child, so the count is still the initial 50.
    EXPECT_EQ(Container().ChildCount(), 50u);

    // A trail kind has no container: the object is only deactivated where it stands.
    Node& trail = spawn.CreateChild("Trail");
    PoolManager::SetPoolObject(PoolManagerObjects::AirPlaneTrailDrawPath, &trail);
    EXPECT_FALSE(trail.ActiveSelf());
    EXPECT_EQ(trail.Parent(), &spawn);

    // An object that never came from the pool joins it.
    Node& stranger = spawn.CreateChild("Stranger");
    // It lands at index 50, behind the original 50 objects, and is handed out after them.
    PoolManager::SetPoolObject(PoolManagerObjects::PriceText, &stranger);
    EXPECT_EQ(Container().ChildCount(), 51u);
    EXPECT_EQ(&Container().Child(50), &stranger);
}

TEST_F(PoolManagerTest, TimedGiveBackWaitsThenCallsTheActionFirst) {
    Node& spawn = engine.CreateNode("Destination");
    Node* kept = PoolManager::GetPoolObject(engine, PoolManagerObjects::PriceText, &spawn, true);
    Node* destroyed = PoolManager::GetPoolObject(engine, PoolManagerObjects::PriceText, &spawn, true);
    std::vector<std::string> calls;
    // The action runs before the object goes back, so it still sees the object under the
    // destination; the text it records depends on that.
    PoolManager::SetPoolObject(PoolManagerObjects::PriceText, kept->Handle(), 0.5f, [&] {
        calls.push_back(kept->Parent() == &spawn ? "action while out" : "action after");
    });
    PoolManager::SetPoolObject(PoolManagerObjects::PriceText, destroyed->Handle(), 0.5f,
                               [&] { calls.push_back("other action"); });
    // The object is gone before its delay ends. Its action is still called, but nothing goes back
    // to the pool.
    destroyed->Destroy();

    // 0.4 s is short of the 0.5 s delay, and the further 0.2 s brings the total to 0.6 s, past it.
    Seconds(0.4);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(kept->Parent(), &spawn);
    Seconds(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"action while out", "other action"}));
    EXPECT_EQ(kept->Parent(), &Container());
    // 50 were made and 2 taken, which leaves 48; only one came back, hence 49.
    EXPECT_EQ(Container().ChildCount(), 49u);
}

}  // namespace
