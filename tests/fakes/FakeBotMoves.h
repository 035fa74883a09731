#pragma once
// What the move statements meet of a bot and the ground: a bot whose path following the test scripts (whether
// a path can be set up, the cell it steers to, whether it lost its path or reached its end) and that notes
// the paths it was asked for, and carries the test's input record, strategic path (less the nodes dropped)
// and potential obstacles; one on foot with its player and attackers; an environment with flat ground and a
// water surface the test raises, and one with the sloped ground, area values and incoming fire of a placed
// soldier; and path finding whose box around a point, or whose levels, are the test's.
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeAIWorld.h"

#include <functional>
#include <list>

#include <vector>

namespace tarvos::test {

struct FakeMovingBot : quor::gw::ai::Bot {
    ~FakeMovingBot() override;
    struct PathRequest {
        quor::tal2::Pos3 goal;
        int cache;
        float goalRadius;
    };
    int getBotId() override { return 1; }
    int getPlayerId() override { return 1; }
    int getSide() override { return side; }
    bool isDeactivated() override { return false; }
    quor::gw::ai::AIPlayer* getPlayer() override { return nullptr; }
    unsigned int getCurrentEquipment() override { return equipment; }
    quor::tal2::Pos2 getCurrDesiredGoalPos() override { return desiredGoal; }
    bool initPathfinding(const quor::tal2::Pos3& goal, int cache, float goalRadius) override {
        requests.push_back({goal, cache, goalRadius});
        return pathStarts;
    }
    bool updatePath() override {
        ++pathUpdates;
        return updateAnswer;
    }
    bool getNewIntermediatePathPos(bool& flag, quor::gw::ai::MapPos& out) override {
        ++cellsAsked;
        if (pathLost)
            return false;
        flag = true;
        out = cell;
        return true;
    }
    float getMaxPathPosRemovalDistance() override { return removalDistance; }
    bool reachedEndOfPath() override { return atEnd; }
    quor::tal2::io::PlayerInput* getPlayerInput() override { return input; }
    unsigned short getStrategicPathLength() override { return static_cast<unsigned short>(strategicPath.size()); }
    quor::gw::ai::MapPos getStrategicPathCoord(unsigned short i) override {
        return i < strategicPath.size() ? strategicPath[i] : quor::gw::ai::MapPos(0, 0, 0);
    }
    unsigned short getStrategicPathPosition() override { return strategicPosition; }
    void dropStrategicPathNode() override {
        if (strategicPosition < strategicPath.size())
            strategicPath.erase(strategicPath.begin() + strategicPosition);
    }
    std::vector<unsigned int> getPotentialObstacles() override { return obstacles; }

    int side = 1;
    unsigned int equipment = 0;
    bool pathStarts = true, pathLost = false, atEnd = false, updateAnswer = true;
    quor::gw::ai::MapPos cell{0, 0, 0};
    quor::tal2::Pos2 desiredGoal{0.0f, 0.0f};
    float removalDistance = 1.5f;
    std::vector<PathRequest> requests;
    int pathUpdates = 0, cellsAsked = 0;
    quor::tal2::io::PlayerInput* input = nullptr;
    std::vector<quor::gw::ai::MapPos> strategicPath;
    unsigned short strategicPosition = 0;
    std::vector<unsigned int> obstacles;
};

// A moving bot on foot: the player and the strength of its attackers are the test's; it notes the poses it
// was asked for.
struct FakeSoldierBot : FakeMovingBot {
    ~FakeSoldierBot() override;
    quor::gw::ai::AIPlayer* getPlayer() override { return player; }
    float getAttackerStrength() override { return attackerStrength; }
    void requestSoldierPose(quor::gw::ai::SoldierPose pose) override { requestedPoses.push_back(pose); }

    quor::gw::ai::AIPlayer* player = nullptr;
    float attackerStrength = 0.0f;
    std::vector<quor::gw::ai::SoldierPose> requestedPoses;
};

// Flat ground at height 0 with the water surface at the test's level; it fills the environment slot while
// it lives.
struct FakeWaterEnvironment : quor::gw::ai::IAIEnvironment {
    FakeWaterEnvironment();
    ~FakeWaterEnvironment() override;
    float getHeight(float, float) override { return ground; }
    float getWaterLevel(float x, float z) override {
        asked.push_back(quor::tal2::Pos2(x, z));
        return water;
    }
    float ground = 0.0f;
    float water = -10.0f;
    std::vector<quor::tal2::Pos2> asked;
};

// The ground a placed soldier stands on, with the control and security of the bot's area and its incoming
// fire of the test's.
struct FakeSoldierGround : FakeGroundEnvironment {
    ~FakeSoldierGround() override;
    float getControl(quor::gw::ai::Bot*) override { return control; }
    float getSecurity(quor::gw::ai::Bot*) override { return security; }
    std::list<quor::gw::ai::FireObject*>* getIncommingFire(quor::gw::ai::Bot*) override { return &fire; }

    float control = 0.0f, security = 1.0f;
    std::list<quor::gw::ai::FireObject*> fire;
};

// The box of any two points is the test's; it notes the vehicle classes asked for.
struct FakeBoxPathfinding : FakeAIPathfinding {
    ~FakeBoxPathfinding() override;
    bool getBox(int vehicle, const Pos2& a, const Pos2&, Pos2& minimum, Pos2& maximum, Pos2& centre) override {
        vehicles.push_back(vehicle);
        minimum = Pos2(a.x - half, a.y - half);
        maximum = Pos2(a.x + half, a.y + half);
        centre = a;
        return true;
    }
    float half = 8.0f;
    std::vector<int> vehicles;
};

// The path-finding level everywhere and the ground level of every vehicle are the test's; it notes the
// vehicles asked for.
struct FakeLevelPathfinding : FakeAIPathfinding {
    using FakeAIPathfinding::getLevel;
    ~FakeLevelPathfinding() override;
    int getLevel(int vehicle, const Pos3&) override { return vehicles.push_back(vehicle), level; }
    unsigned int getVehicleMinLevel(int) override { return groundLevel; }
    int level = 0;
    unsigned int groundLevel = 0;
    std::vector<int> vehicles;
};

// Ground of the test's making for the goal choice: valid everywhere except the points it lists (by cell),
// traces that end where the test says or fail, and the strategic positions it gives.
struct FakeGroundPathfinding : FakeBoxPathfinding {
    ~FakeGroundPathfinding() override;
    bool isValidPosition(int vehicle, const Vec2& at) override {
        vehicles.push_back(vehicle);
        for (const Pos2& bad : invalid)
            if (int(bad.x) == int(at.x) && int(bad.y) == int(at.y))
                return false;
        return true;
    }
    bool trace(int, const Pos2& from, const Pos2& to, Pos2* end) override {
        traced.push_back({0, from, to});
        if (end && traceEnds)
            *end = traceEnd;
        return traceEnds;
    }
    bool traceValidPoint(int, const Pos2&, const Pos2&, Pos2& valid) override {
        if (validTraceEnds)
            valid = validTraceEnd;
        return validTraceEnds;
    }
    bool getStrategicPositionsWithInRadius(int, const MapPos&, float, std::vector<MapPos>& out) override {
        out = strategic;
        return !out.empty();
    }
    std::vector<Pos2> invalid;
    bool traceEnds = false, validTraceEnds = false;
    Pos2 traceEnd, validTraceEnd;
    std::vector<MapPos> strategic;
};

}  // namespace tarvos::test
