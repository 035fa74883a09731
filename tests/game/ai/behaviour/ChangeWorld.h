#pragma once
// The world of the vehicle-change and medic tests: the behaviour world with a bot whose player has a soldier,
// whose inclinations, claims, level of detail, orders and equipment-change time the test sets; path maps
// whose valid cells and traces the test scripts; a strategic AI that notes the bots to teleport; an AI main
// object that notes the frustums drawn; and unit templates with a select key and flags.
#include "core/SmartPtr.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/fakes/FakeBotPlayers.h"
#include "tests/fakes/FakeStrategicAI.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"

#include <functional>
#include <list>
#include <vector>

namespace tarvos::test {

struct ChangingBot : FakePlanningBot {
    quor::gw::ai::AIPlayer* getPlayer() override { return &player.ai; }
    quor::gw::ai::BotLodLevel getLodLevel() override { return lod; }
    float getFireInclination() override { return fire; }
    float getMoveInclination() override { return move; }
    unsigned int getPlayerRequestedPlayerControlObject() override { return claimed; }
    float getPlayerRequestedPlayerControlObjectTime() override { return claimTime; }
    void resetPlayerControlObject() override { claimed = 0xFFFFFFFFu, ++claimResets; }
    float getCurrentEquipmentChangeTime() override { return equipmentChanged; }
    // Stands in for a bot record, whose kind is 0.
    int getBotType() override { return 0; }
    std::list<unsigned int>& getOrderList(unsigned char) override {
        orderList.assign(orders.begin(), orders.end());
        return orderList;
    }
    void setFiringTarget(unsigned int target) override { firingTarget = target; }
    void setChangeTarget(unsigned int target) override { changeTarget = target; }
    std::vector<unsigned int> getObjectsPotentiallyBelowBot() override { return below; }
    std::vector<quor::gw::ai::SpottedRecord> getSpottedEnemyObjects() override { return spottedEnemies; }

    FakeBotGamePlayer player;
    quor::gw::ai::BotLodLevel lod = quor::gw::ai::BLLFull;
    float fire = 0.0f, move = 0.0f;
    unsigned int claimed = 0xFFFFFFFFu;
    float claimTime = -1000.0f;
    int claimResets = 0;
    float equipmentChanged = -1000.0f;
    std::vector<unsigned int> orders;
    std::list<unsigned int> orderList;
    unsigned int firingTarget = 0, changeTarget = 0;
    std::vector<unsigned int> below;
    std::vector<quor::gw::ai::SpottedRecord> spottedEnemies;
};

// Valid cells by the test's rule (every cell at first); a trace writes the test's point and answers its
// result; both note what they were asked.
struct ScriptedPaths : FakeAIPathfinding {
    bool isValidPosition(int vehicle, const Vec2& at) override {
        asked.push_back(vehicle);
        return valid(vehicle, at);
    }
    bool traceValidPoint(int vehicle, const Pos2& from, const Pos2& to, Pos2& out) override {
        traces.push_back({vehicle, from, to});
        if (traced)
            out = tracePoint;
        return traced;
    }
    std::function<bool(int, const Vec2&)> valid = [](int, const Vec2&) { return true; };
    bool traced = true;
    Pos2 tracePoint{0.0f, 0.0f};
    std::vector<int> asked;
    std::vector<Trace> traces;
};

struct TeleportingSAI : FakeStrategicSAI {
    void registerTeleporter(int bot) override { teleporters.push_back(bot); }
    std::vector<int> teleporters;
};

struct DrawingAIMain : FakeAIMain {
    void addFrustumToDraw(unsigned int handle, const quor::tal2::Frustum&) override { frustums.push_back(handle); }
    std::vector<unsigned int> frustums;
};

// What the behaviours ask of the environment, as the test sets it: the units near the bot (with the radius
// searched), its friends, the ground's normal and the water level, the enemies' summaries, and the objects
// in a frustum (the predicate applied; the frustums asked for counted).
struct ChangeEnvironment : FakeAIEnvironment {
    using Frustum = quor::tal2::Frustum;
    float getHardware(Handles& out, const Pos3&, quor::gw::ai::Bot*) override {
        out.insert(out.end(), hardware.begin(), hardware.end());
        return hardwareRadius;
    }
    void getFriendlyUnits(Handles& out, const Pos3&, quor::gw::ai::Bot*) override { out = friends; }
    void getNormal(float, float, Vec3& out) override { out = normal; }
    float getWaterLevel(float, float) override { return water; }
    const float* getEnemyStrengths(quor::gw::ai::Bot*) override { return strengths; }
    const float* getEnemyTypes(quor::gw::ai::Bot*) override { return types; }
    void getObjectsWithinFrustum(Handles& out, const Frustum&, int, bool, GridPredicate* accepts) override;

    Handles hardware;
    float hardwareRadius = 50.0f;
    Handles friends;
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float water = -1000.0f;
    float strengths[12] = {};
    float types[12] = {};
    Handles inFrustum;
    int frustums = 0;
};

class ChangeWorld : public BehaviourWorld {
protected:
    ChangeWorld();
    ~ChangeWorld() override;

    // A unit template with the select key and the flags; kept by the fixture.
    quor::gw::ai::AITemplateUnit* unitTemplate(int selectKey = 14, bool noPath = false);
    quor::gw::ai::IAIMobileTemplate* mobile(int vehicleNumber, float maxSpeed = 10.0f);
    // The bot's soldier: a vehicle of the soldier type with a mobile part of the vehicle number, at the place.
    AIObject* soldier(const quor::tal2::Pos3& at, int vehicleNumber = 0);
    // The object's transformation turned about the z axis by the angle (radians), kept at its place.
    void tilt(AIObject* ai, float angle);

    ChangeEnvironment surroundings;
    ChangingBot bot;
    ScriptedPaths paths;
    TeleportingSAI sai;
    quor::tal2::SmartPtr<DrawingAIMain> main{new DrawingAIMain()};

private:
    std::vector<quor::tal2::SmartPtr<quor::gw::ai::AITemplateUnit>> mUnits;
    std::vector<AIObject*> mSoldiers;
    ScopedSlot<quor::gw::ai::IAIMain*> mMainSlot{quor::gw::ai::aiMain, nullptr};
    ScopedSlot<quor::gw::ai::IAIEnvironment*> mSurroundingsSlot{quor::gw::ai::aiEnvironment, &surroundings};
};

}  // namespace tarvos::test
