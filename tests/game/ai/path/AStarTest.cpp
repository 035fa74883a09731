// The A* engine on small graphs a test kind describes: goals at the start, dead ends, time slices that resume
// to the blocking search's path, equal costs that re-parent and reopen nodes, coin tie-breaks, the node limit,
// and the paths handed out.
#include "game/ai/path/AStar.h"
#include "tests/game/ai/path/PathTest.h"

#include <map>
#include <memory>
#include <set>

namespace tarvos::test {
namespace {

using quor::gw::ai::AStar;
using quor::gw::ai::AStarType;
using quor::gw::ai::IPathBuffer;
using quor::gw::ai::MapPos;
using quor::gw::ai::SearchNode;

struct Step {
    MapPos to;
    float cost;
};

// A graph over cells: the neighbours and the estimate of each cell, a goal cell, and counts of what the engine
// asked, shared by the copies the engine makes.
class GraphKind : public AStarType {
public:
    struct Counts {
        int goalTests = 0;
        std::map<std::pair<int, int>, int> expansions;
    };
    std::function<std::vector<Step>(const MapPos&)> steps = [](const MapPos&) { return std::vector<Step>(); };
    std::function<int(const MapPos&)> estimate = [](const MapPos&) { return 0; };
    MapPos start{0, 0, 0}, goal{0, 0, 0};
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();

    GraphKind() { mMaxIterations = 100000; }
    AStarType* clone() const override { return new GraphKind(*this); }
    int distanceEstimateToGoal(const MapPos& p) const override { return estimate(p); }
    int newPositionsAndCosts(const SearchNode& node, SearchNode** out, float* costs) const override {
        ++counts->expansions[{node.position.x, node.position.z}];
        int n = 0;
        for (const Step& step : steps(node.position)) {
            if (n >= mMaxNeighbours)
                break;
            out[n]->position = step.to;
            out[n]->h = estimate(step.to);
            out[n]->tag = 0;
            costs[n++] = step.cost;
        }
        return n;
    }
    bool isGoal(SearchNode& node) const override {
        ++counts->goalTests;
        return node.position.x == goal.x && node.position.z == goal.z;
    }
    void getStartNode(SearchNode& node) override { node.position = start; }
    void getGoalNode(SearchNode& node) override { node.position = goal; }
};

// An open w x w grid of 4-neighbour steps of cost 16, Manhattan estimate: many paths of equal cost.
GraphKind openGrid(int w, const MapPos& goal) {
    GraphKind kind;
    kind.goal = goal;
    kind.steps = [w](const MapPos& p) {
        std::vector<Step> steps;
        for (auto [dx, dz] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{0, -1}, std::pair{-1, 0}})
            if (p.x + dx >= 0 && p.z + dz >= 0 && p.x + dx < w && p.z + dz < w)
                steps.push_back({MapPos(p.x + dx, 0, p.z + dz), 16.0f});
        return steps;
    };
    kind.estimate = [goal](const MapPos& p) { return 16 * (std::abs(goal.x - p.x) + std::abs(goal.z - p.z)); };
    return kind;
}

// Edges by cell number along x.
GraphKind graph(std::map<int, std::vector<std::pair<int, float>>> edges, int goal, std::map<int, int> estimates = {}) {
    GraphKind kind;
    kind.goal = MapPos(goal, 0, 0);
    kind.steps = [edges](const MapPos& p) {
        std::vector<Step> steps;
        if (auto it = edges.find(p.x); it != edges.end())
            for (const auto& [to, cost] : it->second)
                steps.push_back({MapPos(to, 0, 0), cost});
        return steps;
    };
    kind.estimate = [estimates](const MapPos& p) {
        auto it = estimates.find(p.x);
        return it == estimates.end() ? 0 : it->second;
    };
    return kind;
}

struct Path : IPathBuffer {
    void push_back(const MapPos& p) override { cells.push_back(p.x + 100 * p.z); }
    std::vector<int> cells;
};

std::vector<int> pathOf(AStar& engine) {
    Path path;
    engine.makePath(path);
    return path.cells;
}

using AStarTest = PathTest;

TEST_F(AStarTest, AStartThatIsTheGoalEndsAfterOneIterationWithAOneNodePath) {
    AStar engine;
    GraphKind kind = graph({{0, {{1, 16}}}}, 0);
    ASSERT_TRUE(engine.search(kind));
    EXPECT_EQ(kind.counts->goalTests, 1);
    EXPECT_TRUE(kind.counts->expansions.empty());
    EXPECT_EQ(pathOf(engine), std::vector<int>{0});
    EXPECT_EQ(engine.getNodeCount(), 0) << "handing the path over resets the engine";
}

TEST_F(AStarTest, ADeadEndOrTheNodeLimitFailsTheSearchAndResetsTheEngine) {
    AStar engine;
    GraphKind dead = graph({}, 5);
    EXPECT_FALSE(engine.search(dead));
    EXPECT_EQ(dead.counts->goalTests, 1);
    EXPECT_EQ(engine.getNodeCount(), 0);
    EXPECT_EQ(engine.getLastNode(), nullptr);

    GraphKind endless = openGrid(1000, MapPos(-1, 0, -1));
    EXPECT_FALSE(engine.search(endless)) << "16384 nodes a search";
    EXPECT_EQ(engine.getNodeCount(), 0);
    bool timedOut = true;
    EXPECT_FALSE(engine.performSearch(endless, true, timedOut, 1.0)) << "nothing to resume";
    EXPECT_FALSE(timedOut);
}

TEST_F(AStarTest, ASearchSlicedFromABudgetOfZeroResumesToTheBlockingSearchesPath) {
    const GraphKind kind = openGrid(12, MapPos(9, 0, 7));
    AStar engine;
    quor::tal2::Rand.setSeed(777);
    GraphKind blocking = kind;
    ASSERT_TRUE(engine.search(blocking));
    const std::vector<int> expected = pathOf(engine);
    ASSERT_EQ(expected.size(), 17u);

    quor::tal2::Rand.setSeed(777);
    GraphKind sliced = kind;
    sliced.counts = std::make_shared<GraphKind::Counts>();
    bool timedOut = false;
    ASSERT_TRUE(engine.performSearch(sliced, false, timedOut, 0.0));
    EXPECT_TRUE(timedOut);
    EXPECT_EQ(sliced.counts->goalTests, 0) << "stopped before expanding";
    EXPECT_TRUE(engine.isSearching());
    timer.step = 1.0;  // each read of the clock takes a second: three expansions a slice
    int slices = 0;
    GraphKind ignored = graph({}, 0);
    while (timedOut && slices < 1000) {
        ASSERT_TRUE(engine.performSearch(ignored, true, timedOut, 3.5));
        ++slices;
    }
    EXPECT_GT(slices, 5);
    EXPECT_EQ(pathOf(engine), expected);
    EXPECT_TRUE(ignored.counts->expansions.empty()) << "a resumed search keeps its own kind";
}

TEST_F(AStarTest, AnEqualCostReparentsAnOpenNodeAndReopensAClosedOne) {
    AStar engine;
    // 0 -> 1 (1) -> 3 (2) and 0 -> 2 (2) -> 3 (1): 3 is reached twice at cost 3 and takes the later way.
    GraphKind open = graph({{0, {{1, 1}, {2, 2}}}, {1, {{3, 2}}}, {2, {{3, 1}}}, {3, {{4, 1}}}}, 4);
    ASSERT_TRUE(engine.search(open));
    EXPECT_EQ(pathOf(engine), (std::vector<int>{0, 2, 3, 4}));

    // 1 is closed (estimate 0) before 2 (estimate 5) reaches it again at the same cost 2: it is opened again
    // and expanded a second time, under its new parent.
    GraphKind closed = graph({{0, {{1, 2}, {2, 1}}}, {2, {{1, 1}}}, {1, {{3, 10}}}}, 3, {{2, 5}});
    ASSERT_TRUE(engine.search(closed));
    EXPECT_EQ(pathOf(engine), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ((closed.counts->expansions[{1, 0}]), 2);
}

TEST_F(AStarTest, EquallyGoodNodesLeaveTheHeapInEitherOrderAsTheCoinFalls) {
    std::set<std::vector<int>> seen;
    AStar engine;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        quor::tal2::Rand.setSeed(seed * 7919);
        GraphKind kind = graph({{0, {{1, 16}, {2, 16}}}, {1, {{3, 16}}}, {2, {{3, 16}}}}, 3);
        ASSERT_TRUE(engine.search(kind));
        seen.insert(pathOf(engine));
    }
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{0, 1, 3}, {0, 2, 3}}));
}

TEST_F(AStarTest, PathsComeOutFromTheStartAsFarAsTheirTargetHoldsThem) {
    AStar engine;
    GraphKind line = graph({{0, {{1, 1}}}, {1, {{2, 1}}}, {2, {{3, 1}}}, {3, {{4, 1}}}}, 4);
    ASSERT_TRUE(engine.search(line));
    MapPos cells[5];
    int tags[5] = {9, 9, 9, 9, 9};
    EXPECT_EQ(engine.makePath(cells, 3, tags), 3);
    EXPECT_EQ(cells[0].x, 0);
    EXPECT_EQ(cells[2].x, 2);
    EXPECT_EQ(tags[2], 0);
    EXPECT_EQ(tags[3], 9);
    EXPECT_EQ(engine.makeFillPath(cells, 5), 4) << "the four nodes closed before the goal";
    EXPECT_EQ(cells[0].x, 3) << "most recently closed first";

    // A ring of capacity 4 holds three: the nodes nearest the goal.
    quor::tal2::WrappedArray<MapPos> ring(4);
    EXPECT_EQ(engine.makePath(ring, 0), 5);
    ASSERT_EQ(ring.size(), 3);
    EXPECT_EQ(ring.at(0).x, 2);
    EXPECT_EQ(ring.at(2).x, 4);
    EXPECT_EQ(pathOf(engine), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(pathOf(engine), std::vector<int>()) << "the engine was reset";
}

}  // namespace
}  // namespace tarvos::test
