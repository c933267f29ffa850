#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using Platform::Node;

// Children keep their order whatever leaves, from the front (a pool handing out its first free
// object, the oldest rising text going back) or from anywhere else.
class NodeChildrenTest : public Testing::EngineFixture {
protected:
    Node& pool = engine.CreateNode("pool");
    Node& shown = engine.CreateNode("shown");

    static std::vector<std::string> Names(const Node& parent) {
        std::vector<std::string> names;
        for (size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.Child(i).Name());
        return names;
    }
    static std::vector<std::string> Names(const std::deque<Node*>& nodes) {
        std::vector<std::string> names;
        for (const Node* node : nodes) names.push_back(node->Name());
        return names;
    }
};

TEST_F(NodeChildrenTest, TakingFromTheFrontAndGivingBackKeepsTheOrderOfAPlainList) {
    std::deque<Node*> free, out;
    for (int i = 0; i < 40; ++i) free.push_back(&pool.CreateChild("t" + std::to_string(i)));
    // Round after round: the first free ones go out, the oldest out come back at the end, now and
    // then one from the middle too; past the point where the front places are given back.
    for (int round = 0; round < 30; ++round) {
        for (int k = 0; k < 3 && !free.empty(); ++k) {
            Node* taken = &pool.Child(0);
            ASSERT_EQ(taken, free.front());
            free.pop_front();
            taken->SetParent(&shown, false);
            out.push_back(taken);
        }
        for (int k = 0; k < 2 && !out.empty(); ++k) {
            out.front()->SetParent(&pool, false);
            free.push_back(out.front());
            out.pop_front();
        }
        if (round % 7 == 3 && out.size() > 2) {
            Node* middle = out[out.size() / 2];
            middle->SetParent(&pool, false);
            out.erase(std::find(out.begin(), out.end(), middle));
            free.push_back(middle);
        }
        ASSERT_EQ(Names(pool), Names(free)) << "round " << round;
        ASSERT_EQ(Names(shown), Names(out)) << "round " << round;
        for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i]->SiblingIndex(), i);
    }

    // The first child moved elsewhere among its siblings, then every child taken from the front.
    shown.Child(0).SetSiblingIndex(2);
    std::swap(out[0], out[1]);
    std::swap(out[1], out[2]);
    EXPECT_EQ(Names(shown), Names(out));
    while (shown.ChildCount() > 0) shown.Child(0).SetParent(&pool, false);
    EXPECT_EQ(pool.ChildCount(), 40u);
    shown.CreateChild("again");
    EXPECT_EQ(Names(shown), std::vector<std::string>{"again"}) << "an emptied list fills from the start";
}

}  // namespace
