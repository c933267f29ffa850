/*
 * Checks which callbacks components get, and in what order, as nodes are created, run, switched,
 * moved and destroyed. The components here write each callback as "tag.Call" into a journal, which
 * most tests compare whole, so a missing, extra or misplaced call fails the test. Some also run a
 * function supplied by the test, which lets a callback change the tree while the engine is walking
 * it. The last test gives each row its own engine and sends logged errors to the same journal, so
 * their place among the calls is checked too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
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
    // Empties the journal as it reads it, so each comparison covers only the calls since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(*journal, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, CallsArriveInFrameOrderOverASmallTree) {
    Node& root = engine.CreateNode("root");
    root.AddComponent<Recorder>("a", journal);
    Node& child = root.CreateChild("child");
    child.AddComponent<Recorder>("b", journal);
    // Both calls happen inside AddComponent, before any frame has run.
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    Frames(1);
    // Each kind of call reaches every component before the next kind begins, so b has started
    // before a's first Update.
    EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    root.Destroy();
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    Frames(1);
    // The doomed tree still gets its full frame. The teardown then goes from parent to child and
    // finishes one component before it turns to the next.
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy",
                             "b.OnDisable", "b.OnDestroy"}));
    Frames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, InactiveNodeWakesOnFirstActivationAndSleepsWithItsParent) {
    Node& root = engine.CreateNode("root");
    // Switched off before the component exists, so adding it under this node does not wake it, and
    // the frame below neither starts nor updates it.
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
    // Deactivating the parent leaves the child's own flag alone; only the combined state changes.
    EXPECT_TRUE(child.ActiveSelf());
}

TEST_F(LifecycleTest, BuildScopeWakesComponentsOnlyWhenThePrefabIsWhole) {
    // Without the scope, "first" would wake inside its AddComponent, before "second" was there.
    // EndBuild wakes both in the order they were added.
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
    // The child is never destroyed directly; its handle must expire because its parent goes.
    Platform::Ref<Node> childRef = node.CreateChild("child").Handle();

    node.Destroy();
    EXPECT_FALSE(nodeRef.expired()) << "still there until the end of the frame";
    // The flag is set at once while the handle stays valid, so only the flag tells that a node is
    // on its way out.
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
    // The frame journals ordinary calls as well, so only the OnDestroy lines are counted.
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
    // The parent's scale applies to the local position before its own position is added: 10 + 2 *
    // 1 = 12 and 0 + 2 * 1 = 2.
    EXPECT_EQ(child.Position(), glm::vec3(12.0f, 2.0f, 0.0f));

    child.SetPosition({0.0f, 0.0f, 0.0f});
    // Setting a world position stores the local one that produces it: (0 - 10) / 2 = -5.
    EXPECT_EQ(child.LocalPosition(), glm::vec3(-5.0f, 0.0f, 0.0f));

    parent.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The local -5 is kept when the parent moves, so the child lands at 0 + 2 * -5 = -10.
    EXPECT_EQ(child.Position(), glm::vec3(-10.0f, 0.0f, 0.0f));

    child.SetParent(nullptr);
    // Leaving the parent keeps the world position. The local value has to be worked out again for
    // that, since -5 gave -10 only through the parent's scale of 2.
    EXPECT_EQ(child.Position(), glm::vec3(-10.0f, 0.0f, 0.0f));
    EXPECT_EQ(child.Parent(), nullptr);
}

TEST_F(LifecycleTest, FindWalksNamedPaths) {
    Node& root = engine.CreateNode("Canvas");
    Node& buttons = root.CreateChild("Buttons");
    Node& airplane = buttons.CreateChild("Airplane");
    // The search path starts below the node asked, while Path() includes the topmost node's name.
    EXPECT_EQ(root.Find("Buttons/Airplane"), &airplane);
    EXPECT_EQ(root.Find("Buttons/Nothing"), nullptr);
    EXPECT_EQ(airplane.Path(), "Canvas/Buttons/Airplane");
}

// Records its Start, Update and LateUpdate and runs a hook in the first two: the callbacks that switch
// other components on and off during the frame's walks.
class Switcher : public Component {
public:
    Switcher(std::string tag, Journal journal) : tag_(std::move(tag)), journal_(std::move(journal)) {}
    // Either may stay empty. They are assigned after AddComponent returns, which is early enough
    // because Start waits for the next frame.
    std::function<void()> start, update;

protected:
    void Start() override { Run("Start", start); }
    void Update() override { Run("Update", update); }
    void LateUpdate() override { journal_->push_back(tag_ + ".LateUpdate"); }

private:
    // The line is written before the hook runs, so it stands ahead of the calls the hook causes.
    // Calling an empty std::function would throw, hence the check.
    void Run(const char* call, const std::function<void()>& hook) {
        journal_->push_back(tag_ + "." + call);
        if (hook) hook();
    }
    std::string tag_;
    Journal journal_;
};

// A component that overrides no frame call: the walks stop visiting its class.
class Still : public Component {};

// The walks list only the components they call; switching one on or off from a callback during a
// walk keeps the calls as they would be with every component visited in creation order: one after
// the caller runs in this walk, one before it from the next.
TEST_F(LifecycleTest, ComponentsSwitchedDuringTheWalksRunInCreationOrder) {
    Node& root = engine.CreateNode("root");
    std::vector<Switcher*> s;
    for (const char* tag : {"a", "b", "c", "d", "e"}) {
        // A Still before each Switcher leaves gaps in the creation order, which the walks must
        // respect although they never call these.
        root.AddComponent<Still>();
        s.push_back(&root.AddComponent<Switcher>(tag, journal));
    }
    Switcher &a = *s[0], &b = *s[1], &c = *s[2], &d = *s[3], &e = *s[4];
    Frames(1);
    // Done after a first frame so that the Start calls are over and the lists below hold updates
    // only.
    b.SetEnabled(false);
    d.SetEnabled(false);
    Take();

    // c is in the middle, so its hook reaches components the walk has passed and ones still ahead.
    c.update = [&] {
        b.SetEnabled(true);   // before c: from the next frame (its LateUpdate comes in this one)
        d.SetEnabled(true);   // after c: in this walk
        e.SetEnabled(false);  // after c: not called any more
        a.SetEnabled(false);  // done already: off and on, back in its place for the LateUpdates
        a.SetEnabled(true);
    };
    Frames(1);
    // a is listed once among the Updates: switching it off and on behind the walk does not earn it
    // a second call.
    EXPECT_EQ(Take(), (Calls{"a.Update", "c.Update", "d.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate",
                             "d.LateUpdate"}));
    c.update = nullptr;
    Frames(1);
    // b, enabled too late for the last frame's Updates, now takes its place between a and c; e
    // stays off.
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "c.Update", "d.Update", "a.LateUpdate", "b.LateUpdate",
                             "c.LateUpdate", "d.LateUpdate"}));

    // Disabled off and on within one walk by a component after it: called once, in its place.
    d.update = [&] {
        b.SetEnabled(false);
        b.SetEnabled(true);
        e.SetEnabled(true);
    };
    Frames(1);
    // b keeps its single call, and e, enabled from d just before it, is reached in the same walk.
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "c.Update", "d.Update", "e.Update", "a.LateUpdate", "b.LateUpdate",
                             "c.LateUpdate", "d.LateUpdate", "e.LateUpdate"}));
    d.update = nullptr;

    // Destroyed by the first: all still called to the end of the frame, then never.
    a.update = [&] { root.Destroy(); };
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "c.Update", "d.Update", "e.Update", "a.LateUpdate", "b.LateUpdate",
                             "c.LateUpdate", "d.LateUpdate", "e.LateUpdate"}));
    Frames(1);
    EXPECT_TRUE(Take().empty());
    // Covers the Still components too, which write nothing to the journal. Switcher does not
    // record its teardown either, so the lists above show none.
    EXPECT_EQ(engine.ComponentCount(), 0u);
}

TEST_F(LifecycleTest, AComponentWokenDuringAnEarlierOnesStartStartsInTheSamePass) {
    Node& root = engine.CreateNode("root");
    auto& first = root.AddComponent<Switcher>("first", journal);
    auto& second = root.AddComponent<Switcher>("second", journal);
    auto& third = root.AddComponent<Switcher>("third", journal);
    // Disabled before its first frame, so its Start is still owed when it is switched on.
    third.SetEnabled(false);
    second.start = [&] {
        third.SetEnabled(true);                        // after it: starts in this pass
        root.AddComponent<Switcher>("late", journal);  // made during the pass: next frame
        first.SetEnabled(false);                       // started already: just sleeps
    };
    Frames(1);
    // first has no Update because it was disabled before that walk began, and late gets no call of
    // any kind in the frame it was made in.
    EXPECT_EQ(Take(), (Calls{"first.Start", "second.Start", "third.Start", "second.Update", "third.Update",
                             "second.LateUpdate", "third.LateUpdate"}));
    first.SetEnabled(true);
    Frames(1);
    // Start comes once in a component's life, so enabling first again brings only updates. late
    // starts before any Update and runs last, being the newest.
    EXPECT_EQ(Take(), (Calls{"late.Start", "first.Update", "second.Update", "third.Update", "late.Update",
                             "first.LateUpdate", "second.LateUpdate", "third.LateUpdate", "late.LateUpdate"}));
}

// A component whose callbacks run what a row gives them: the callbacks that change the tree under
// the engine's walks.
class Hook : public Component {
public:
    using Call = std::function<void(Hook&)>;
    Hook(std::string tag, Journal journal) : tag_(std::move(tag)), journal_(std::move(journal)) {}
    // On an active node Awake and OnEnable have already run when AddComponent returns, so hooks
    // set on its result miss them. A row that needs the first Awake hooked adds the component to
    // an inactive node.
    Call awake, enable, disable, destroy;

protected:
    void Awake() override { Run("Awake", awake); }
    void OnEnable() override { Run("OnEnable", enable); }
    // There is no hook here and no Update, so an undisturbed frame adds at most this line to the
    // journal.
    void Start() override { journal_->push_back(tag_ + ".Start"); }
    void OnDisable() override { Run("OnDisable", disable); }
    void OnDestroy() override { Run("OnDestroy", destroy); }

private:
    void Run(const char* call, const Call& hook) {
        journal_->push_back(tag_ + "." + call);
        // Passing the component lets a hook reach its own node without capturing it.
        if (hook) hook(*this);
    }
    std::string tag_;
    Journal journal_;
};

// The tree under a node as text: "name(child,child)", a "-" after an inactive node's name.
std::string Shape(const Node& node) {
    // The mark follows the whole chain of parents, so children of an inactive node carry it even
    // if their own flag is on: "parent-(b-,c-)".
    std::string text = node.Name() + (node.ActiveInHierarchy() ? "" : "-");
    // A node without children has no brackets, so a plain "keeper" in a row's result shows that
    // nothing was moved under it.
    if (node.ChildCount() == 0) return text;
    text += "(";
    for (size_t i = 0; i < node.ChildCount(); ++i) text += (i ? "," : "") + Shape(node.Child(i));
    return text + ")";
}

// Each row builds a small tree on an engine of its own, changes it from a callback in the middle of
// one of the engine's walks, and writes down what followed: the calls, the log lines and the shape
// of the tree. Before the engine guarded its walks, these read freed memory (under the address
// checker), tore a root down twice, skipped a sibling or let an exception out of AddComponent.
TEST(LifecycleWalkTest, TreeChangesFromCallbacksWaitForTheWalkOrAreRefused) {
    struct Row {
        const char* name;
        std::function<void(Platform::Engine&, Journal)> run;
        Calls expected;
    };
    const auto note = [](const Journal& journal, std::string line) { journal->push_back(std::move(line)); };
    const Row rows[] = {
        {"a child's OnDestroy re-parents itself while its parent goes",
         [&](Platform::Engine& engine, Journal journal) {
             Node& keeper = engine.CreateNode("keeper");
             Node& parent = engine.CreateNode("parent");
             parent.CreateChild("a").AddComponent<Hook>("a", journal).destroy = [&](Hook& self) {
                 // Refused with an error because the teardown has already claimed this node; b's
                 // teardown follows as if nothing had been tried.
                 self.GetNode().SetParent(&keeper);
             };
             parent.CreateChild("b").AddComponent<Hook>("b", journal);
             // Drops the Awake and OnEnable lines of the setup, so the expected calls begin with
             // the change under test.
             journal->clear();
             parent.Destroy();
             // The nodes have not had a frame yet, so they are still started before being torn
             // down at its end.
             engine.Step();
             note(journal, Shape(keeper));
         },
         {"a.Start", "b.Start", "a.OnDisable", "a.OnDestroy", "error: Node parent/a cannot move: it is destroyed",
          "b.OnDisable", "b.OnDestroy", "keeper"}},
        {"a root's OnDestroy lifts its child out while the scene unloads",
         [&](Platform::Engine& engine, Journal journal) {
             Platform::Scene& scene = engine.ActiveScene();
             engine.CreateNode("first").AddComponent<Hook>("first", journal);
             Node& second = engine.CreateNode("second");
             Node& child = second.CreateChild("child");
             child.AddComponent<Hook>("child", journal);
             // If this went through, child would become a new root while the scene's roots are
             // being taken down.
             second.AddComponent<Hook>("second", journal).destroy = [&child](Hook&) { child.SetParent(nullptr); };
             journal->clear();
             engine.UnloadScene(scene);
             // No Start is expected from this frame: the unload takes the nodes down first, the
             // newer root before the older.
             engine.Step();
             note(journal, std::to_string(engine.ComponentCount()) + " components left");
         },
         {"second.OnDisable", "second.OnDestroy", "error: Node second/child cannot move: it is destroyed",
          "child.OnDisable", "child.OnDestroy", "first.OnDisable", "first.OnDestroy", "0 components left"}},
        {"a child's OnDisable moves it out while its parent deactivates",
         [&](Platform::Engine& engine, Journal journal) {
             Node& parent = engine.CreateNode("parent");
             Node& a = parent.CreateChild("a");
             // The move waits until b and c have been disabled too. Then a, whose own flag is
             // still on, is out from under the inactive parent and wakes again, hence the OnEnable
             // at the end.
             a.AddComponent<Hook>("a", journal).disable = [](Hook& self) { self.GetNode().SetParent(nullptr); };
             parent.CreateChild("b").AddComponent<Hook>("b", journal);
             parent.CreateChild("c").AddComponent<Hook>("c", journal);
             journal->clear();
             parent.SetActive(false);
             note(journal, Shape(parent));
             // An active root without children reads "a a root": its shape, then where it hangs.
             note(journal, Shape(a) + (a.Parent() ? " under " + a.Parent()->Name() : " a root"));
         },
         {"a.OnDisable", "b.OnDisable", "c.OnDisable", "a.OnEnable", "parent-(b-,c-)", "a a root"}},
        {"a child's OnDisable reorders its siblings while their parent deactivates",
         [&](Platform::Engine& engine, Journal journal) {
             Node& parent = engine.CreateNode("parent");
             parent.CreateChild("a").AddComponent<Hook>("a", journal).disable = [](Hook& self) {
                 // Index 2 is the last place of three. Moving at once would shift b into a's slot
                 // in mid-walk, where it could be skipped; b and c are disabled first and only
                 // then does the order become b, c, a.
                 self.GetNode().SetSiblingIndex(2);
             };
             parent.CreateChild("b").AddComponent<Hook>("b", journal);
             parent.CreateChild("c").AddComponent<Hook>("c", journal);
             journal->clear();
             parent.SetActive(false);
             note(journal, Shape(parent));
         },
         {"a.OnDisable", "b.OnDisable", "c.OnDisable", "parent-(b-,c-,a-)"}},
        {"a node queued for destruction is not moved",
         [&](Platform::Engine& engine, Journal journal) {
             Node& keeper = engine.CreateNode("keeper");
             Node& doomed = engine.CreateNode("doomed");
             doomed.AddComponent<Hook>("doomed", journal);
             journal->clear();
             doomed.Destroy();
             // No walk is running here; waiting for destruction is reason enough to refuse. Both
             // errors are logged at the call, so they come before doomed.Start.
             doomed.SetParent(&keeper);
             doomed.SetSiblingIndex(0);
             engine.Step();
             note(journal, Shape(keeper));
         },
         {"error: Node doomed cannot move: it is destroyed", "error: Node doomed cannot move: it is destroyed",
          "doomed.Start", "doomed.OnDisable", "doomed.OnDestroy", "keeper"}},
        {"components added during a teardown go with their node",
         [&](Platform::Engine& engine, Journal journal) {
             Node& parent = engine.CreateNode("parent");
             parent.AddComponent<Hook>("parent", journal);
             Node& a = parent.CreateChild("a");
             a.AddComponent<Hook>("a", journal);
             // b is torn down last, when a is finished but parent is not. So "late" still wakes
             // and goes down with parent, while "later" leaves no line at all.
             parent.CreateChild("b").AddComponent<Hook>("b", journal).destroy = [&, journal](Hook&) {
                 parent.AddComponent<Hook>("late", journal);  // its node is still being torn down
                 a.AddComponent<Hook>("later", journal);      // its node is done: it never wakes
             };
             journal->clear();
             parent.Destroy();
             engine.Step();
             // A second frame would bring out calls to any component left over from the first.
             engine.Step();
             note(journal, std::to_string(engine.ComponentCount()) + " components left");
         },
         {"parent.Start", "a.Start", "b.Start", "parent.OnDisable", "parent.OnDestroy", "a.OnDisable", "a.OnDestroy",
          "b.OnDisable", "b.OnDestroy", "late.Awake", "late.OnEnable", "late.OnDisable", "late.OnDestroy",
          "0 components left"}},
        {"Awake, OnEnable and OnDisable errors are logged like the other callbacks'",
         [&](Platform::Engine& engine, Journal journal) {
             Node& node = engine.CreateNode("node");
             auto& hook = node.AddComponent<Hook>("x", journal);
             // Set once x is awake, so its first OnEnable passes and only the later switches
             // throw.
             hook.disable = [](Hook&) { throw std::runtime_error("stuck"); };
             hook.enable = [](Hook&) { throw std::runtime_error("no light"); };
             node.SetActive(false);
             Node& other = engine.CreateNode("other");
             // Inactive while the component is added, so that the hook is in place before its
             // first Awake.
             other.SetActive(false);
             other.AddComponent<Hook>("y", journal).awake = [](Hook&) { throw std::runtime_error("no power"); };
             other.SetActive(true);
             node.SetActive(true);
             // Both components still get their Start: an exception in an earlier callback does not
             // take them out of use.
             engine.Step();
         },
         {"x.Awake", "x.OnEnable", "x.OnDisable", "exception: OnDisable of node: stuck", "y.Awake",
          "exception: Awake of other: no power", "y.OnEnable", "x.OnEnable", "exception: OnEnable of node: no light",
          "x.Start", "y.Start"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Journal journal = std::make_shared<std::vector<std::string>>();
        // Installed before the engine exists and put back after it is gone, so errors from its
        // teardown do not reach the previous sink.
        const Platform::Log::Sink previous =
            Platform::Log::SetSink([&](Platform::LogLevel level, std::string_view line) {
                // Lower levels are dropped; a level above Error is written as "exception: ".
                if (level >= Platform::LogLevel::Error)
                    journal->push_back(std::string(level == Platform::LogLevel::Error ? "error: " : "exception: ") +
                                       std::string(line));
            });
        {
            Platform::HeadlessBackend backend;
            Platform::Engine engine(backend);
            row.run(engine, journal);
            // Compared while the engine is alive, so the OnDestroy calls for nodes that outlast
            // the row are not part of the expected list.
            EXPECT_EQ(*journal, row.expected);
        }
        Platform::Log::SetSink(previous);
    }
}

}  // namespace
