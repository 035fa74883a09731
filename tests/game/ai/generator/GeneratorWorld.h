#pragma once
// A small world for the plan generators: the settings hold four bots, and the test makes vehicles of real AI
// objects (a physical part of the radius it names, a mobile part of the top speed it names moving at the
// speed it gives, and a control-info part steering on the yaw input and driving on the throttle, looking
// on its own horizontal input or on the steering one) whose side-1 records a bot drives. The bot follows
// a waypoint list of the test's, notes the path searches its moves start, and is airborne when told.
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIStrategicArea.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/game/ai/world/AIWorldTest.h"

#include <deque>
#include <string>
#include <vector>

namespace tarvos::test {

// A list of one kind with the goal, radius, error, move value and landing zone the test gives it.
struct GoalList : quor::gw::ai::WaypointList {
    int getId() override { return kind; }
    bool getGoalPoint(quor::tal2::Pos3& out) override {
        if (hasGoal)
            out = goal;
        return hasGoal;
    }
    float getWayPointRadius() const override { return radius; }
    float getMoveValue() const override { return moveValue; }
    quor::gw::ai::IAILandingZone* getLandingZone() const override { return zone; }
    bool insideZone() const override { return inZone; }

    int kind = quor::gw::ai::WPKMoveTo;
    quor::tal2::Pos3 goal{100.0f, 0.0f, 0.0f};
    bool hasGoal = true;
    float radius = 8.0f;
    float moveValue = 0.0f;
    quor::gw::ai::IAILandingZone* zone = nullptr;
    bool inZone = false;
};

struct CornerZone : quor::gw::ai::IAILandingZone {
    const std::string& getName() override { return name; }
    quor::tal2::Pos2 getMinCorner() override { return low; }
    quor::tal2::Pos2 getMaxCorner() override { return high; }
    quor::gw::ai::LandingZoneDirection getBeachDirection() override { return quor::gw::ai::LZXMin; }
    std::string name = "beach";
    quor::tal2::Pos2 low{0.0f, 0.0f}, high{0.0f, 0.0f};
};

struct GeneratorBot : FakePlanningBot {
    struct Search {
        quor::tal2::Pos3 goal;
        int cache;
        float goalRadius;
    };
    quor::gw::ai::WaypointList* getWaypoints() override { return list; }
    bool initPathfinding(const quor::tal2::Pos3& goal, int cache, float goalRadius) override {
        searches.push_back({goal, cache, goalRadius});
        return true;
    }
    bool isAirBorn() override { return airborne; }

    quor::gw::ai::WaypointList* list = nullptr;
    bool airborne = false;
    std::vector<Search> searches;
};

class GeneratorWorld : public AIWorldTest {
protected:
    using Pos3 = quor::tal2::Pos3;
    using Vec3 = quor::tal2::Vec3;
    struct VehicleSetup {
        Pos3 at{0.0f, 0.0f, 0.0f};
        float radius = 2.0f;
        float topSpeed = 10.0f;
        Vec3 speed{0.0f, 0.0f, 0.0f};
        // Looks on the mouse's horizontal input, or on the steering input (no look-ahead).
        bool looksApart = true;
        bool physical = true, mobile = true, controlInfo = true;
        unsigned int types = 0;
        // The mobile part's template in place of one of the top speed above (the test keeps it).
        quor::gw::ai::IAIMobileTemplate* mobileKind = nullptr;
    };

    GeneratorWorld();
    ~GeneratorWorld() override;

    // The side-1 record of a new vehicle; the bot drives the first one made.
    unsigned int vehicle(const VehicleSetup& wanted);
    // Moves the vehicle's world object (the bot's, for the plan's position conditions).
    void moveVehicle(unsigned int handle, const Pos3& to);

    GeneratorBot bot;
    GoalList list;

private:
    struct Made {
        unsigned int handle;
        quor::tal2::world::CompositeObject* object;
    };
    std::deque<FakePhysicsNode> mNodes;
    std::vector<Made> mMade;
    std::deque<quor::tal2::SmartPtr<quor::gw::ai::AITemplateControlInfo>> mControls;
};

}  // namespace tarvos::test
