#pragma once
// Moving objects for the avoid behaviour and its generators: vehicles of real AI objects with the parts the
// test names, each with a physics node whose speed the test sets, a box-shaped geometry (its bounding sphere
// and radius), a mass, a heading and its types; grids of the two kinds that answer circle queries over the
// handles they hold; one mobile template (its look-ahead and maximum speed) and one control-info template
// (its drive inputs) shared by all; and path finding with the free box and the search level of the test's.
#include "core/SmartPtr.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/game/ai/world/AIWorldTest.h"

#include <map>
#include <memory>
#include <vector>

namespace tarvos::test {

// Answers circle queries over the handles it holds, in handle order, by the records' ground positions.
struct CircleGrid : FakeInformationGrid {
    void getInformationWithinCircle(const Vec2& centre, float radius, Handles& out,
        quor::gw::ai::IAIInformationGridPredicate* filter) override;
    std::vector<float> radii;
};

// The free box around any point is the test's (answered or refused), and the search level of every vehicle.
struct BoxAndLevelPathfinding : FakeAIPathfinding {
    bool getBox(int vehicle, const Pos2& at, Pos2& low, Pos2& high, Pos2& centre) override;
    unsigned int getVehicleMinLevel(int) override { return level; }
    float getPotentialObstacleMaxSpeed() override { return slowMovers; }
    bool answers = true;
    Pos2 low{-50.0f, -50.0f}, high{50.0f, 50.0f};
    unsigned int level = 0;
    float slowMovers = 1.0f;
    std::vector<int> vehicles;
};

// A planning bot with a waypoint goal, a change target and the potential obstacles it was given, in order.
struct AvoidingBot : FakePlanningBot {
    struct Goal : quor::gw::ai::WaypointList {
        int getId() override { return quor::gw::ai::WPKMoveTo; }
        bool getGoalPoint(quor::tal2::Pos3& out) override {
            if (has)
                out = at;
            return has;
        }
        bool has = false;
        quor::tal2::Pos3 at{0.0f, 0.0f, 0.0f};
    };
    quor::gw::ai::WaypointList* getWaypoints() override { return &goal; }
    unsigned int getChangeTarget() override { return changeTarget; }
    void addPotentialObstacle(unsigned int handle) override { obstacles.push_back(handle); }
    Goal goal;
    unsigned int changeTarget = 0xFFFFFFFFu;
    std::vector<unsigned int> obstacles;
};

class MoverWorld : public AIWorldTest {
protected:
    using Pos2 = quor::tal2::Pos2;
    using Pos3 = quor::tal2::Pos3;
    using Vec2 = quor::tal2::Vec2;
    using Vec3 = quor::tal2::Vec3;
    using Body = VehicleOf<CompositeObject>;
    struct Setup {
        Pos3 at{0.0f, 0.0f, 0.0f};
        Vec3 velocity{0.0f, 0.0f, 0.0f};
        // The ground-plane heading; +z unless given.
        Vec2 facing{0.0f, 1.0f};
        // The geometry's box, in the object's frame.
        Vec3 low{-1.0f, -1.0f, -1.0f}, high{1.0f, 1.0f, 1.0f};
        float mass = 1000.0f;
        float radius = 2.0f;  // of the physical template
        unsigned int types = 0;
        std::vector<int> parts = {quor::gw::ai::AIOFPhysical, quor::gw::ai::AIOFMobile, quor::gw::ai::AIOFControlInfo};
        // Held by the spawner of the given id.
        int spawnerHolding = 0;
        int side = 1;
        // In the shared grid of objects instead of the side's unit grid.
        bool shared = false;
        // With a seat mounted on it (a secondary object), moving with the parts given.
        bool seat = false;
        bool seatMoves = false;
    };

    MoverWorld();
    ~MoverWorld() override;

    // The object's handle for its side; the handle is in the side's unit grid alone (or the shared one).
    unsigned int mover(const Setup& setup);
    // The bot uses the mover.
    unsigned int own(const Setup& setup) { return bot.equipment = mover(setup); }
    AIObject* aiOf(unsigned int handle);
    Body* bodyOf(unsigned int handle);
    void drive(unsigned int handle, const Vec3& velocity);
    // The side's handle of the seat mounted on the mover.
    unsigned int seatOf(unsigned int handle);
    // The bot's equipment spawns the objects held under the id.
    void ownSpawns(int spawnerId);

    AvoidingBot bot;
    quor::tal2::SmartPtr<quor::gw::ai::AITemplateMobile> mobileKind{new quor::gw::ai::AITemplateMobile()};
    quor::tal2::SmartPtr<quor::gw::ai::AITemplateControlInfo> controlKind{new quor::gw::ai::AITemplateControlInfo()};
    BoxAndLevelPathfinding pathfinding;

private:
    struct Environment : FakeAIEnvironment {
        quor::gw::ai::IInformationGrid* getInformationGrid(int side, bool units) override {
            return side >= 0 && side < 3 ? &circles[side][units ? 1 : 0] : nullptr;
        }
        quor::tal2::geom::IGeometry* getFirstGeometry(quor::tal2::world::IObject* object) override;
        CircleGrid circles[3][2];
        std::map<quor::tal2::world::IObject*, FakeGeometry*> shapes;
    };
    struct Made {
        AIObject* ai;
        Body* body;
        std::unique_ptr<FakePhysicsNode> node;
        quor::tal2::SmartPtr<FakeGeometry> shape;
        Body* seat = nullptr;
        AIObject* seatAI = nullptr;
        unsigned int seatHandle = 0xFFFFFFFFu;
    };

protected:
    Environment world;

private:
    ScopedSlot<quor::gw::ai::IAIEnvironment*> mWorldSlot;
    std::vector<Made> mMade;
    std::vector<int> mSpawners;
};

}  // namespace tarvos::test
