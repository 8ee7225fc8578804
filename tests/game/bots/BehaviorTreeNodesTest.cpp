#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/bots/ActionNode.h"
#include "game/bots/Inverter.h"
#include "game/bots/Selector.h"
#include "game/bots/Sequence.h"

using namespace game;

namespace game {
static void PrintTo(NodeStates s, std::ostream* os) { *os << static_cast<int>(s); }
} // namespace game

namespace {

constexpr auto S = NodeStates::SUCCESS;
constexpr auto F = NodeStates::FAILURE;
constexpr auto R = NodeStates::RUNNING;
const auto kNotAState = static_cast<NodeStates>(7);

/// A child that returns a fixed state, even one outside the enumeration, and counts how often it ran.
struct Leaf : Node {
    explicit Leaf(NodeStates r) : result(r) {}
    NodeStates Evaluate() override {
        ++calls;
        m_nodeState = result;
        return result;
    }
    NodeStates result;
    int calls = 0;
};

struct CompositeCase {
    std::vector<NodeStates> children;
    NodeStates expected;
    int lastEvaluated; // index of the last child the walk reached
};

template <class Composite>
void Check(const CompositeCase& c) {
    std::vector<std::shared_ptr<Leaf>> leaves;
    for (NodeStates s : c.children) leaves.push_back(std::make_shared<Leaf>(s));
    Composite composite(NodeList(leaves.begin(), leaves.end()));
    EXPECT_EQ(composite.Evaluate(), c.expected);
    EXPECT_EQ(composite.nodeState(), c.expected);
    for (int i = 0; i < static_cast<int>(leaves.size()); ++i)
        EXPECT_EQ(leaves[i]->calls, i <= c.lastEvaluated ? 1 : 0) << "child " << i;
}

TEST(SelectorTest, StopsAtFirstSuccessOrRunning) {
    const CompositeCase cases[] = {
        {{}, F, -1},       {{F, S, S}, S, 1},          {{F, R, S}, R, 1}, {{S, F}, S, 0},
        {{F, F, F}, F, 2}, {{F, kNotAState, S}, S, 2}, // an unknown state counts as failure and the walk goes on
    };
    for (const auto& c : cases) Check<Selector>(c);
}

TEST(SequenceTest, StopsAtFirstFailureAndReportsRunningAtTheEnd) {
    const CompositeCase cases[] = {
        {{}, S, -1},
        {{S, S}, S, 1},
        {{R, F}, F, 1},
        {{R, S}, R, 1},
        {{F, S}, F, 0},
        {{S, R, S}, R, 2},
        {{R, kNotAState, F}, S, 1}, // an unknown state ends the walk with success
    };
    for (const auto& c : cases) Check<Sequence>(c);
}

TEST(InverterTest, SwapsSuccessAndFailureKeepsRunning) {
    const std::pair<NodeStates, NodeStates> cases[] = {{S, F}, {F, S}, {R, R}, {kNotAState, S}};
    for (auto [child, expected] : cases) {
        auto leaf = std::make_shared<Leaf>(child);
        Inverter inverter(leaf);
        EXPECT_EQ(inverter.Evaluate(), expected);
        EXPECT_EQ(inverter.nodeState(), expected);
        EXPECT_EQ(inverter.node(), leaf);
    }
}

TEST(ActionNodeTest, PassesStatesThroughAndTurnsUnknownIntoFailure) {
    const std::pair<NodeStates, NodeStates> cases[] = {{S, S}, {F, F}, {R, R}, {kNotAState, F}};
    for (auto [returned, expected] : cases) {
        ActionNode node([r = returned] { return r; });
        EXPECT_EQ(node.Evaluate(), expected);
        EXPECT_EQ(node.nodeState(), expected);
    }
}

TEST(BehaviorTreeTest, NodesTheWalkSkipsKeepTheirPreviousState) {
    auto first = std::make_shared<Leaf>(S);
    auto second = std::make_shared<Leaf>(R);
    auto third = std::make_shared<ActionNode>([] { return S; });
    auto inverter = std::make_shared<Inverter>(first);
    auto sequence = std::make_shared<Sequence>(NodeList{second, third});
    Selector root(NodeList{inverter, sequence});

    // First walk: the inverter fails, so the sequence runs and reports RUNNING.
    EXPECT_EQ(root.Evaluate(), R);
    EXPECT_EQ(inverter->nodeState(), F);
    EXPECT_EQ(sequence->nodeState(), R);
    EXPECT_EQ(second->nodeState(), R);
    EXPECT_EQ(third->nodeState(), S);

    // Second walk: the inverter now succeeds, so the sequence is not visited and keeps its states.
    first->result = F;
    second->result = F;
    EXPECT_EQ(root.Evaluate(), S);
    EXPECT_EQ(root.nodeState(), S);
    EXPECT_EQ(inverter->nodeState(), S);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(sequence->nodeState(), R);
    EXPECT_EQ(second->nodeState(), R);
}

} // namespace
