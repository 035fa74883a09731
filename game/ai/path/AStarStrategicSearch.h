#pragma once
// The search kind that walks a vehicle's strategic map from area to area: a node is the encoded
// representative of an area (y the area index), its neighbours the areas of the four neighbouring cells that
// the connections let it reach, a step's cost the distance between the two representatives.
#include "game/ai/path/AStarType.h"

namespace quor::gw::ai {

class Vehicle;

class AStarStrategicSearch : public AStarType {
public:
    AStarStrategicSearch() = default;

    // Start and goal are encoded positions; each becomes the representative of its area. A box whose minimum
    // equals its maximum on an axis leaves that axis free.
    void init(Vehicle* vehicle, const MapPos& start, const MapPos& goal, float radius, const MapPos& boxMin,
        const MapPos& boxMax);

    AStarType* clone() const override;
    int distanceEstimateToGoal(const MapPos& position) const override;
    int newPositionsAndCosts(const SearchNode& node, SearchNode** out, float* costs) const override;
    bool isGoal(SearchNode& node) const override;
    int getType() const override { return 2; }
    void getStartNode(SearchNode& node) override;
    void getGoalNode(SearchNode& node) override;

    // The cost of the step in the direction (0 to 15), or the blocked cost; the position and heuristic of a
    // passable step go to the outputs.
    int newPositionAndCost(const MapPos& from, int direction, MapPos& to, int& heuristic) const;

    const MapPos& getStart() const { return mStart; }
    const MapPos& getGoal() const { return mGoal; }

private:
    Vehicle* mVehicle = nullptr;
    MapPos mBoxMin{0, 0, 0};
    MapPos mBoxMax{0, 0, 0};
    MapPos mStart{0, 0, 0};
    MapPos mGoal{0, 0, 0};
};

}  // namespace quor::gw::ai
