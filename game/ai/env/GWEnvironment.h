/*
 * Gives the bots one object to ask about their surroundings and passes most questions on to
 * whatever holds the answer. Lines of fire go to WorldLines, aim points on objects to
 * SensePositions, and strategic values, rules, terrain and gravity to game services that are
 * looked up through global pointers on each call, so a missing service gives a neutral answer. The
 * bot overloads of the strategic values turn the bot into a strategic position and a side, then
 * call the overload that takes those two. Queries that return several handles fill a list owned by
 * the caller.
 */
#pragma once
// The bots' environment: the information grids of sides 0 to 2 (objects and units) with the queries over
// them, the strategic values, the game rules' counts, the terrain, and the lines of fire and sense
// positions over the world's geometry. It fills the aiEnvironment slot while it lives.
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/env/SensePositions.h"
#include "game/ai/env/WorldLines.h"

#include <memory>
#include <vector>

namespace quor::gw::ai {

class AIInformationGrid;
class IAIStrategicObject;

class GWEnvironment final : public IAIEnvironment {
public:
    // Length of both grid arrays below. Sides 0, 1 and 2 are valid indexes, so a side number has
    // to be within that range before it selects a grid.
    static constexpr int kGridSides = 3;

    GWEnvironment();
    // Defined outside the header because destroying the unique_ptr members needs the full
    // AIInformationGrid type, which is only forward declared here. An inline or defaulted
    // destructor at this point would not compile where it is used.
    ~GWEnvironment() override;
    // Each grid has exactly one owner, and there is a single aiEnvironment slot to fill, so the
    // environment cannot be copied.
    GWEnvironment(const GWEnvironment&) = delete;
    GWEnvironment& operator=(const GWEnvironment&) = delete;
    // The createAIEnvironment hook.
    static IAIEnvironment* create();

    std::list<FireObject*>* getIncommingFire(Bot* bot) override;
    // Object queries.
    void getFriendlyUnits(Handles& out, const Pos3&, Bot* bot) override;
    // Finds nothing, but still clears the list, so a caller that reuses one list for several
    // queries does not read handles left from the one before. The other inline queries with this
    // body do the same.
    void getFriendlyObjects(Handles& out, const Pos3&, Bot*) override { out.clear(); }
    void getFixedWeapons(Handles& out, const Pos3&, Bot*) override { out.clear(); }
    void getCover(Bot* bot, Handles& out) override;
    float getHardware(Handles& out, const Pos3& position, Bot* bot) override;
    void getHardware(Handles& out, const Pos3& position, float radius, int side, Information* excluded) override;
    void getNearbyStrangeSounds(Handles& out, const Pos3&, Bot* bot) override;
    void getEnemyObjects(Handles& out, Bot* bot, float radius) override;
    void getRadioedObjects(Handles& out, Bot*) override { out.clear(); }
    void getSuppliesNRepairs(Handles& out, Bot*) override { out.clear(); }
    void getKnownObjects(Handles& out, const Pos3&, float) override;
    const float* getEnemyStrengths(Bot* bot) override;
    const float* getEnemyTypes(Bot* bot) override;
    void update() override {}
    void getObjectsWithinRadius(Handles& out, float radius, Bot* bot, bool units, GridPredicate* predicate) override;
    void getObjectsWithinRadius(Handles& out, const Pos3& position, float radius, int side, bool units,
        GridPredicate* predicate) override;
    void getObjectsWithinFrustum(Handles& out, const Frustum& frustum, int side, bool units,
        GridPredicate* predicate) override;
    void getObjectsWithinRectangle(Handles& out, const Vec2& low, const Vec2& high, int side, bool units,
        GridPredicate* predicate) override;
    void getWorldFrustumObjects(AIObjects& out, const Frustum& frustum, AIObjectPredicate* predicate) override;

    // Lines and sense positions.
    bool collideLineWithWorld(const Pos3& from, const Pos3& to, const AIObjects& ignore, bool spheres,
        float sphereParameter, bool seeThrough) override {
        return WorldLines::collideLineWithWorld(from, to, ignore, spheres, sphereParameter, seeThrough);
    }
    bool hasIndirectLineOfFire(Weapon* weapon, const Vec3& from, const Vec3& to, const AIObjects& ignore) override {
        // Gravity is read anew for each test, so the arc follows the physics system's current
        // value; without a physics system it is 0.
        return lines.hasIndirectLineOfFire(getGravity(), weapon, from, to, ignore);
    }
    // The unnamed position is ignored: the chosen point depends on the object and on chance, not
    // on where the observer stands.
    void pickRandomSensePosition(Pos3& position, Vec3& local, const Pos3&, IAIObject* object) override {
        senses.pickRandomSensePosition(position, local, object);
    }
    // On success index tells which body point was drawn. Passing it to getSoldierSensePosition
    // later yields the same body point at the soldier's new place, so a bot can keep aiming at one
    // spot. On false, index is left as it was.
    bool pickSoldierRandomSensePosition(Pos3& position, Vec3& local, IAIObject* object, unsigned int& index) override {
        return senses.pickSoldierRandomSensePosition(position, local, object, index);
    }
    bool getSoldierSensePosition(Pos3& position, Vec3& local, IAIObject* object, unsigned int index) override {
        return senses.getSoldierSensePosition(position, local, object, index);
    }
    quor::tal2::geom::IGeometry* getFirstGeometry(quor::tal2::world::IObject* object) override {
        return SensePositions::getFirstGeometry(object);
    }
    bool getPathfindingHeightAndNormal(Bot* bot, float x, float z, float& height, Vec3& normal, float& radius) override;

    // Strategic values.
    float getTemperature(Bot* bot) override;
    float getTemperature(int object, int side) override;
    float getSecurity(Bot* bot) override;
    float getSecurity(int object, int side) override;
    float getControl(Bot* bot) override;
    float getControl(int object, int side) override;
    float getFriendlyBattleStr(Bot* bot) override;
    float getFriendlyBattleStr(int object, int side) override;
    float getHostileBattleStr(Bot* bot) override;
    float getHostileBattleStr(int object, int side) override;

    // Game rules.
    int getTickets(int team) override;
    int getNumberOfControlPoints(int side) override;
    bool getControlPointInfo(int index, Vec3& position, float& radius) override;
    int getOwnerOfControlPoint(int index) override;
    int findControlPoint(const Vec2& corner, const Vec2& centre) override;
    std::vector<int> getSpawnPointList(int team) override;
    Pos3 getSpawnPointPosition(int group) override;
    bool isEligibleSpawnpoint(int side, int group) override;
    bool isEnterOnSpawnSpawnpoint(int group) override;
    // Has two answers that name no object: 0 when the group cannot be asked, and 0xFFFFFFFF when
    // the group exists but offers nothing to enter. Callers have to test for both.
    unsigned int getEnterOnSpawnSpawnpointObject(int group, int side) override;
    void teleportBot(AIPlayer* player) override;
    void giveDamage(Information* target, Bot* attacker, float amount) override;
    void playEffect(const Pos3& position, int first, int second) override;

    // The terrain (flat ground at 0 while the level has none).
    float getHeight(float x, float z) override;
    float getAltitude(const Pos3& position) override;
    int getMaterial(float x, float z) override;
    void getNormal(float x, float z, Vec3& normal) override;
    float getHeightAndNormal(float x, float z, Vec3& normal) override;
    float getSlope(float x, float z) override;
    float getWaterLevel(float x, float z) override;

    IInformationGrid* getInformationGrid(int side, bool units) override;
    const IInformationGrid* getInformationGrid(int side, bool units) const override;
    float getGravity() override;

private:
    AIInformationGrid* grid(int side, bool units) const;
    template <class Query>
    void eachGridOf(int side, bool units, Query query) const;
    // The index of the bot's current strategic position for its side; -1 without one.
    static int strategicPositionOf(Bot* bot);
    // Null when there is no strategic object manager; the value getters then fall back to their
    // defaults.
    static IAIStrategicObject* strategicObject(int index);

    // One grid per side for objects and one for units, indexed by side number and destroyed with
    // the environment.
    std::unique_ptr<AIInformationGrid> mObjectGrids[kGridSides];
    std::unique_ptr<AIInformationGrid> mUnitGrids[kGridSides];
    WorldLines lines;
    SensePositions senses;
    std::vector<quor::tal2::world::IObject*> mScratchObjects;
    Handles mScratchHandles;
};

}  // namespace quor::gw::ai
