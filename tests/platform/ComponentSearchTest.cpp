/*
 * Runs typed component searches over a small node tree and compares each answer, as a list of
 * tags, with the one the current tree should give. One test covers which classes a search matches.
 * The other takes a single tree through a table of changes; the tree is not reset in between, so
 * each row starts from what the rows above left and their order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using Platform::Component;
using Platform::Node;

class Tagged : public Component {
public:
    explicit Tagged(std::string tag) : tag(std::move(tag)) {}
    std::string tag;
};
class Special : public Tagged {
public:
    using Tagged::Tagged;
};
class Other : public Component {};

// Searches remember their answers between changes of the tree: every change a search can see must
// show in the very next search, in tree order.
class ComponentSearchTest : public Testing::EngineFixture {
protected:
    // Members are initialised in declaration order: root must come before its children, and left
    // before right sets the sibling order the tests expect.
    Node& root = engine.CreateNode("root");
    Node& left = root.CreateChild("left");
    Node& right = root.CreateChild("right");

    void SetUp() override {
        root.AddComponent<Tagged>("root");
        left.AddComponent<Other>();
        left.AddComponent<Special>("left");
        right.AddComponent<Tagged>("right");
    }

    std::vector<std::string> Found(bool includeInactive = false) const {
        std::vector<Tagged*> found;
        root.GetComponentsInChildren(found, includeInactive);
        std::vector<std::string> tags;
        for (const Tagged* tagged : found) tags.push_back(tagged->tag);
        return tags;
    }
    // A search without a match gives null, turned into "none" here so that the table can hold that
    // case as text.
    std::string FirstSpecial() const {
        const Special* special = root.GetComponentInChildren<Special>();
        return special ? special->tag : "none";
    }
};

using Tags = std::vector<std::string>;

TEST_F(ComponentSearchTest, ClassesMatchTheirBasesOnly) {
    // "left" belongs to a Special, found because it derives from Tagged; the Other on the same
    // node is passed over.
    EXPECT_EQ(Found(), (Tags{"root", "left", "right"}));
    EXPECT_EQ(FirstSpecial(), "left");
    EXPECT_EQ(right.GetComponent<Special>(), nullptr);
    EXPECT_NE(left.GetComponent<Component>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Other>(), left.GetComponent<Other>());
}

TEST_F(ComponentSearchTest, EveryChangeOfTheTreeShowsInTheNextSearch) {
    // The two lists differ only while left is inactive: the default search then skips left and
    // late, the full one still finds them.
    struct Case {
        const char* change;
        std::function<void()> make;
        Tags active;
        Tags all;
        std::string firstSpecial;
    };
    // One row sets this and later rows use it. The lambdas capture it by reference, so they see
    // the new pointer and not the null it starts with.
    Node* late = nullptr;
    const std::vector<Case> cases = {
        {"component added",
         [&] { right.AddComponent<Special>("right2"); },
         {"root", "left", "right", "right2"},
         {"root", "left", "right", "right2"},
         "left"},
        {"child added",
         [&] {
             late = &left.CreateChild("late");
             late->AddComponent<Tagged>("late");
         },
         {"root", "left", "late", "right", "right2"},
         {"root", "left", "late", "right", "right2"},
         "left"},
        {"node deactivated",
         [&] { left.SetActive(false); },
         {"root", "right", "right2"},
         {"root", "left", "late", "right", "right2"},
         "right2"},
        {"node reactivated",
         [&] { left.SetActive(true); },
         {"root", "left", "late", "right", "right2"},
         {"root", "left", "late", "right", "right2"},
         "left"},
        {"siblings reordered",
         [&] { right.SetSiblingIndex(0); },
         {"root", "right", "right2", "left", "late"},
         {"root", "right", "right2", "left", "late"},
         "right2"},
        {"component destroyed",
         [&] { right.GetComponent<Special>()->Destroy(); },
         {"root", "right", "left", "late"},
         {"root", "right", "left", "late"},
         "left"},
        {"end of frame",
         [&] { Frames(1); },
         {"root", "right", "left", "late"},
         {"root", "right", "left", "late"},
         "left"},
        {"node moved out",
         [&] { late->SetParent(nullptr); },
         {"root", "right", "left"},
         {"root", "right", "left"},
         "left"},
        {"node moved in",
         [&] { late->SetParent(&right); },
         {"root", "right", "late", "left"},
         {"root", "right", "late", "left"},
         "left"},
        {"node destroyed and freed",
         [&] {
             // A destroyed node stays until the frame ends, so the row runs one. It takes the last
             // Special with it, hence "none".
             left.Destroy();
             Frames(1);
         },
         {"root", "right", "late"},
         {"root", "right", "late"},
         "none"},
    };
    for (const Case& c : cases) {
        // Searching before the change gives the engine an answer to remember, so a change that
        // fails to discard it shows up below.
        EXPECT_EQ(Found(), Found()) << "a repeated search agrees with itself";
        c.make();
        EXPECT_EQ(Found(), c.active) << c.change;
        EXPECT_EQ(Found(true), c.all) << c.change;
        EXPECT_EQ(FirstSpecial(), c.firstSpecial) << c.change;
    }
}

}  // namespace
