#pragma once
// A kind of A* search: what the engine knows of a map only through it. It makes the start and goal nodes,
// the neighbours of a node with their step costs, the estimate to the goal and the goal test.
#include "game/ai/api/MapPos.h"

namespace quor::gw::ai {

struct SearchNode;

class AStarType {
public:
    // The most neighbours one expansion can be given room for.
    static constexpr int kNeighbourBuffers = 256;

    AStarType() = default;
    AStarType(const AStarType&) = default;
    AStarType& operator=(const AStarType&) = default;
    virtual ~AStarType() = default;

    // A new copy of the kind, or null when memory runs out.
    virtual AStarType* clone() const = 0;
    virtual int distanceEstimateToGoal(const MapPos& position) const = 0;
    // Fills out[i] (position, h and tag) and costs[i] for each neighbour and returns their number; never more
    // than min(max neighbours, kNeighbourBuffers).
    virtual int newPositionsAndCosts(const SearchNode& node, SearchNode** out, float* costs) const = 0;
    // May move the node onto the exact goal.
    virtual bool isGoal(SearchNode& node) const = 0;
    virtual int getType() const { return 0; }
    virtual void getStartNode(SearchNode& node) = 0;
    virtual void getGoalNode(SearchNode& node) = 0;

    int getMaxNeighbours() const { return mMaxNeighbours; }
    int getMaxIterations() const { return mMaxIterations; }
    int getGoalRadius() const { return mGoalRadius; }
    int getBlockedCost() const { return mBlockedCost; }

protected:
    int mGoalRadius = 0;
    int mBlockedCost = 1048576;  // the cost of a step that cannot be taken
    int mFurtherLimit = 1024;
    int mMaxNeighbours = 8;
    int mMaxIterations = 1024;
};

}  // namespace quor::gw::ai
