#pragma once
// A small world in which strategic areas collect and order bots: settings with two vehicle groups (the
// ground vehicles 0 and 2 in group 0, the landing craft 1 in group 1), path finding with three search maps
// that refuses as many points as the test says, ground whose height is a tenth of x plus z, side 1's strategic
// AI that books bots, bots in vehicles of real AI objects, and areas the world owns, registered with the
// booking AI by id.
#include "game/ai/strategic/AIStrategicArea.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeAreaBots.h"
#include "tests/fakes/FakeBots.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"

#include <deque>
#include <memory>
#include <vector>

namespace tarvos::test {

struct GroupedSettings : FakeAISettingsReader {
    int getNumberOfVehicleGroups() const override { return 2; }
    int getVehicleGroup(int type) const override { return type == 0 || type == 2 ? 0 : type == 1 ? 1 : -1; }
};

// Refuses the first `refusals` points it is asked about (then accepts all), noting the vehicle of each ask.
struct PointCheckingPathfinding : FakeAIPathfinding {
    unsigned int getNSearchMaps() override { return 3; }
    bool isValidPosition(int vehicle, const Vec2&) override {
        asked.push_back(vehicle);
        return static_cast<int>(asked.size()) > refusals;
    }
    int refusals = 0;
    std::vector<int> asked;
};

// Ground at height (x + z) / 10; the radius searches it is asked for, with the predicate's answer for each
// listed handle.
struct SlopedEnvironment : FakeAIEnvironment {
    float getHeight(float x, float z) override { return 0.1f * (x + z); }
    void getObjectsWithinRadius(Handles& out, const Pos3& centre, float radius, int side, bool units,
        GridPredicate* predicate) override;
    struct Search {
        Pos3 centre;
        float radius;
        int side;
        bool units;
    };
    std::vector<Search> searches;
    std::vector<unsigned int> listed;  // what the grids hold near every centre
};

class AreaBotsWorld : public BehaviourWorld {
protected:
    using AIStrategicArea = quor::gw::ai::strategic::AIStrategicArea;
    using Pos2 = quor::tal2::Pos2;
    using Pos3 = quor::tal2::Pos3;

    struct BotSetup {
        int vehicleType = 0;
        float attack = 4.0f, defence = 2.0f;  // strategic strengths
        bool mobile = true;
        bool unitPart = true;
        unsigned int types = 0;
        float radius = 1.5f;
        int pathVehicle = 1;
        Pos3 at{0.0f, 0.0f, 0.0f};
    };

    AreaBotsWorld();
    ~AreaBotsWorld() override;

    // An area of the centre and half size, registered by the next id.
    AIStrategicArea& area(const std::string& name, Pos2 centre, float half = 10.0f);
    static void link(AIStrategicArea& a, AIStrategicArea& b);
    // A side-1 bot in a vehicle of the setup, available at the object (as an attacker or a defender).
    int botAt(AIStrategicArea* where, const BotSetup& setup, bool attacker = true);
    int botAt(AIStrategicArea* where);
    FakeScriptBot& bot(int id) { return *bots.bots[static_cast<std::size_t>(id)]; }
    FakeOrderList* orderOf(int id) { return static_cast<FakeOrderList*>(bot(id).waypoints.get()); }

    GroupedSettings groups;
    ScopedSlot<quor::gw::ai::IAISettings*> mGroupsSlot{quor::gw::ai::aiSettings, &groups};
    SlopedEnvironment ground;
    ScopedSlot<quor::gw::ai::IAIEnvironment*> mGroundSlot{quor::gw::ai::aiEnvironment, &ground};
    PointCheckingPathfinding pathfinding;
    OrderMakers makers;
    FakeScriptBotManager bots;
    FakeBookingSAI sai{1};
    quor::tal2::SmartPtr<FakeAIMain> main{new FakeAIMain()};
    ScopedSlot<quor::gw::ai::IAIMain*> mMainSlot{quor::gw::ai::aiMain, main.get()};

private:
    std::deque<std::unique_ptr<AIStrategicArea>> mAreas;
    std::vector<quor::tal2::SmartPtr<quor::gw::ai::AITemplateUnit>> mUnits;
};

}  // namespace tarvos::test
