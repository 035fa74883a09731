#pragma once
// The search kind that finds a way for one vehicle class across its local map. A node of level L stands for
// an open 2^L x 2^L block (its tag is L; its position the block's centre, y the terrain height there as float
// bits): across open ground the search strides in large blocks and descends to smaller ones near obstacles.
// Modes: 0 normal, 1 restricted (keeping out of circles the caller names), 2 strategic (inside one
// rectangle), 3 search box (is the start in the goal's box).
#include "core/Vector.h"
#include "game/ai/path/AStarType.h"

#include <utility>
#include <vector>

namespace quor::gw::ai {

class CellMap;
class Vehicle;

class AStarLocalSearch : public AStarType {
public:
    // An octagon around (x, z) approximating a circle.
    struct Restriction {
        int x, z, radius, diagonalRadius;
        bool contains(int px, int pz) const {
            const int dx = x > px ? x - px : px - x, dz = z > pz ? z - pz : pz - z;
            return dx < radius && dz < radius && dx + dz < diagonalRadius;
        }
    };
    // A circle a restricted search keeps out of: its centre (x, z in cells) and radius.
    using Constraints = std::vector<std::pair<quor::tal2::Pos2, float>>;

    enum Mode : int { Normal = 0, Restricted = 1, Strategic = 2, SearchBox = 3 };

    AStarLocalSearch() = default;

    AStarType* clone() const override;
    int distanceEstimateToGoal(const MapPos& position) const override;
    int newPositionsAndCosts(const SearchNode& node, SearchNode** out, float* costs) const override;
    bool isGoal(SearchNode& node) const override;
    int getType() const override { return 1; }
    void getStartNode(SearchNode& node) override;
    void getGoalNode(SearchNode& node) override;

    void initNormal(Vehicle* vehicle, const MapPos& start, const MapPos& goal, float radius, float spare);
    void initStrategic(Vehicle* vehicle, const MapPos& start, const MapPos& goal, const MapPos& boxMin,
        const MapPos& boxMax);
    // False when the goal lies in a constraint; a start inside one is moved out, and the caller's with it.
    bool initRestrictedNormal(Vehicle* vehicle, MapPos& start, const MapPos& goal, const Constraints& constraints,
        float radius, float spare);
    bool resolveStartPositionAgainstConstraints(const Constraints& constraints);
    // The box mode with the box around the goal: a search then answers whether the start lies in it.
    bool initSearchBox(Vehicle* vehicle, const MapPos& start, const MapPos& goal);
    // The box around one position, computed again only for another position.
    bool initSearchBox(Vehicle* vehicle, const MapPos& position);
    void getSearchBox(MapPos& min, MapPos& max) const {
        min = mSearchBoxMin;
        max = mSearchBoxMax;
    }
    // The largest rectangle of open blocks around the position, widened by one block; false when the position
    // is open at no level.
    static bool getSearchBox(Vehicle* vehicle, const MapPos& position, MapPos& min, MapPos& max);

    // From the highest search level down, the first level whose block holding the position is open; the
    // position moves to that block's centre (y 0). -1, the position unchanged, when none is.
    static int getLevel(Vehicle* vehicle, MapPos& position);
    static int getLandLevel(Vehicle* vehicle, MapPos& position) { return getLevel(vehicle, position); }
    // y becomes the terrain height at the position in cells of y.
    static void setHeightOfExtPos(Vehicle* vehicle, MapPos& position, bool);

    // The origin and centre of the level's block holding the coordinate (a level-0 block's centre is the cell).
    static int blockOrigin(int v, int level) { return v & -(1 << level); }
    static int blockCentre(int v, int level) { return level > 0 ? blockOrigin(v, level) + (1 << (level - 1)) : v; }
    static int blockHalf(int level) { return level > 0 ? 1 << (level - 1) : 0; }

    int getMode() const { return mMode; }
    const MapPos& getStart() const { return mStart; }
    const MapPos& getGoal() const { return mGoal; }
    int getStrategicCellNumber() const { return mStrategicCellNumber; }
    const std::vector<Restriction>& getRestrictions() const { return mRestrictions; }

private:
    struct Expansion;
    static bool openAt(const Vehicle* vehicle, int level, const MapPos& position);
    // Open, in the grid, in the box when there is one (and, restricted, outside the restrictions).
    bool usable(int level, const MapPos& position, bool& restricted) const;
    bool restrictedAt(int x, int z) const;
    void finer(Expansion& expansion, int originX, int originZ, int level, int dx, int dz) const;
    void addNeighbour(Expansion& expansion, const MapPos& position, int level) const;
    void setCommon(Vehicle* vehicle, const MapPos& start, const MapPos& goal, float radius);

    Vehicle* mVehicle = nullptr;
    MapPos mStart{0, 0, 0};
    MapPos mGoal{0, 0, 0};
    MapPos mExactGoal{0, 0, 0};
    MapPos mGoalBlock{0, 0, 0};
    int mStartLevel = -1;
    int mGoalLevel = -1;
    int mSpare = 0;
    int mStrategicCellNumber = -1;
    int mDiagonalGoalRadius = 0;
    MapPos mBoxMin{0, 0, 0};
    MapPos mBoxMax{0, 0, 0};
    MapPos mSearchBoxMin{0, 0, 0};
    MapPos mSearchBoxMax{0, 0, 0};
    MapPos mSearchBoxPosition{-1, -1, -1};
    int mMode = Normal;
    bool mBoxFlag = false;
    std::vector<Restriction> mRestrictions;
};

}  // namespace quor::gw::ai
