#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using Platform::Component;
using Platform::Node;

using Journal = std::shared_ptr<std::vector<std::string>>;

// Records every lifecycle call, tagged with its owner's name, into a shared journal. The journal is
// shared because the engine's teardown at the end of a test still calls OnDestroy.
class Recorder : public Component {
public:
    Recorder(std::string tag, Journal journal) : tag_(std::move(tag)), journal_(std::move(journal)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) { journal_->push_back(tag_ + "." + call); }
    std::string tag_;
    Journal journal_;
};

class LifecycleTest : public Testing::EngineFixture {
protected:
    Journal journal = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> Take() { return std::exchange(*journal, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, CallsArriveInFrameOrderOverASmallTree) {
    Node& root = engine.CreateNode("root");
    root.AddComponent<Recorder>("a", journal);
    Node& child = root.CreateChild("child");
    child.AddComponent<Recorder>("b", journal);
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    root.Destroy();
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy",
                             "b.OnDisable", "b.OnDestroy"}));
    Frames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, InactiveNodeWakesOnFirstActivationAndSleepsWithItsParent) {
    Node& root = engine.CreateNode("root");
    root.SetActive(false);
    Node& child = root.CreateChild("child");
    child.AddComponent<Recorder>("c", journal);
    Frames(1);
    EXPECT_TRUE(Take().empty());

    root.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
    root.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
}

TEST_F(LifecycleTest, BuildScopeWakesComponentsOnlyWhenThePrefabIsWhole) {
    engine.BeginBuild();
    Node& node = engine.CreateNode("prefab");
    node.AddComponent<Recorder>("first", journal);
    node.AddComponent<Recorder>("second", journal);
    EXPECT_TRUE(Take().empty());
    engine.EndBuild();
    EXPECT_EQ(Take(), (Calls{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
}

TEST_F(LifecycleTest, WeakHandlesExpireExactlyWhenTheObjectIsDestroyed) {
    Node& node = engine.CreateNode("node");
    auto& component = node.AddComponent<Recorder>("r", journal);
    Platform::Ref<Node> nodeRef = node.Handle();
    Platform::Ref<Recorder> componentRef = component.HandleAs<Recorder>();
    Platform::Ref<Node> childRef = node.CreateChild("child").Handle();

    node.Destroy();
    EXPECT_FALSE(nodeRef.expired()) << "still there until the end of the frame";
    EXPECT_TRUE(nodeRef->IsDestroyed());
    Frames(1);
    EXPECT_TRUE(nodeRef.expired());
    EXPECT_TRUE(componentRef.expired());
    EXPECT_TRUE(childRef.expired());
    EXPECT_EQ(nodeRef.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsNode) {
    Node& node = engine.CreateNode("node");
    auto& doomed = node.AddComponent<Recorder>("x", journal);
    node.AddComponent<Recorder>("y", journal);
    auto handle = doomed.HandleAs<Recorder>();
    Take();
    doomed.Destroy();
    Frames(1);
    EXPECT_TRUE(handle.expired());
    EXPECT_EQ(node.ComponentCount(), 1u);
    const Calls calls = Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "x.OnDestroy"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "y.OnDestroy"), 0);
}

TEST_F(LifecycleTest, WorldTransformFollowsParents) {
    Node& parent = engine.CreateNode("parent");
    parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    Node& child = parent.CreateChild("child");
    child.SetLocalPosition({1.0f, 1.0f, 0.0f});
    EXPECT_EQ(child.Position(), glm::vec3(12.0f, 2.0f, 0.0f));

    child.SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(child.LocalPosition(), glm::vec3(-5.0f, 0.0f, 0.0f));

    parent.SetLocalPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(child.Position(), glm::vec3(-10.0f, 0.0f, 0.0f));

    child.SetParent(nullptr);
    EXPECT_EQ(child.Position(), glm::vec3(-10.0f, 0.0f, 0.0f));
    EXPECT_EQ(child.Parent(), nullptr);
}

TEST_F(LifecycleTest, FindWalksNamedPaths) {
    Node& root = engine.CreateNode("Canvas");
    Node& buttons = root.CreateChild("Buttons");
    Node& airplane = buttons.CreateChild("Airplane");
    EXPECT_EQ(root.Find("Buttons/Airplane"), &airplane);
    EXPECT_EQ(root.Find("Buttons/Nothing"), nullptr);
    EXPECT_EQ(airplane.Path(), "Canvas/Buttons/Airplane");
}

}  // namespace
