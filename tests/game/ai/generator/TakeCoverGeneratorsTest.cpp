// The ground and infantry take-cover generators: their shared per-bot data and keep test (the threat moved
// less than 1 m as an object or 3 m as a position, of the same kind), the ground drive to where the line to
// the cover's surface stops and its arrival radius, the soldier's portal side, its low-ground window, its
// fall-back when a portal has no passable start, and what gives no plan.
#include "game/ai/generator/BBPTakeCover.h"
#include "game/ai/generator/BBPTakeCoverInfantry.h"
#include "game/ai/generator/InfantryCoverPoints.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/generator/HidingWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace tarvos::test::take_cover_generators {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos2;

// Runs the vehicle and the infantry take-cover generator in a small world of one own vehicle, one
// threat and one cover. Most tests call init with a threat, an approach point and a cover, then
// createPlan, and read the result by casting down the statement tree. What the generators asked of
// pathfinding and ground is read back from the recordings in paths and ground. The last tests call
// the portal and low-ground functions directly. A plan belongs to the test until givePlan hands it
// to the bot.
class TakeCoverGenerators : public HidingWorld {
protected:
    TakeCoverGenerators() {
        settings.worldMapSizeX = 1000.0f;
        settings.worldMapSizeZ = 1000.0f;
        VehicleSetup own;
        own.at = Pos3(20.0f, 0.0f, 20.0f);
        own.mobileKind = mobileKind(3, 6.0f);
        vehicle(own);
        shelter = coverObject({});
        VehicleSetup enemy;
        enemy.at = Pos3(60.0f, 0.0f, 20.0f);
        threat = vehicle(enemy);
        // The height of 2 is deliberately unlike the goal height of 0 expected below, so a drive
        // that copied the height of this point would fail.
        ground.sensePoint = Pos3(40.0f, 2.0f, 30.0f);
    }
    // The plan's serial below the wrapper, and its statement at the index (below a parallel at the second).
    static BAPStatement* child(BotScript* plan, std::size_t index) {
        // A failed cast or an index past the end gives null, and so does a null plan, so callers
        // can assert on one pointer. The result points into the plan and has to be fetched again
        // once the plan is replaced.
        auto* wrapper = dynamic_cast<BAPIWTakeCover*>(plan);
        auto* serial = wrapper ? dynamic_cast<BAPCombiner*>(wrapper->getStatement()) : nullptr;
        return serial && index < serial->getStatements().size() ? serial->getStatements()[index] : nullptr;
    }
    // In the vehicle's plan the second statement of the serial is a parallel, with the drive first
    // and the look second. The soldier's plan is laid out differently and can't be read with this
    // helper.
    static BAPAMoveToFinding* groundDrive(BotScript* plan) {
        auto* parallel = dynamic_cast<BAPCombiner*>(child(plan, 1));
        return parallel ? dynamic_cast<BAPAMoveToFinding*>(parallel->getStatements()[0]) : nullptr;
    }
    // These are ids, not pointers; record() turns one into its entry. A test that destroys the
    // threat has to store a new id here.
    unsigned int shelter = 0, threat = 0;
    const Pos3 approach{30.0f, 0.0f, 25.0f};
};

// Each case builds a plan, gives it to the bot, then asks again with a changed threat. Getting the
// same pointer back means the plan was kept.
TEST_F(TakeCoverGenerators, BothKeepARunningPlanWhileTheThreatStaysNearAndOfTheSameKind) {
    struct Case {
        const char* name;
        bool builtForObject, askedForObject;
        float moved;
        bool kept;
    };
    // Both limits are exclusive: exactly 1.0 m for an object or 3.0 m for a position already drops
    // the plan. The last two cases move nothing, so only the change between object and position
    // can be what drops it.
    const Case cases[] = {
        {"object moved 0.9 m", true, true, 0.9f, true},
        {"object moved 1.0 m", true, true, 1.0f, false},
        {"position moved 2.9 m", false, false, 2.9f, true},
        {"position moved 3.0 m", false, false, 3.0f, false},
        {"position, then the object at the same place", false, true, 0.0f, false},
        {"object, then its position", true, false, 0.0f, false},
    };
    const Pos3 there(60.0f, 0.0f, 20.0f);
    for (bool soldier : {false, true}) {
        for (const Case& c : cases) {
            // The threat goes back to its start because the case before may have moved it. After
            // the first case it stands at x = 60.9, and going on to 61.0 would be a step of 0.1 m
            // instead of the 1.0 m meant by the second.
            moveVehicle(threat, there);
            std::unique_ptr<BBPTakeCover> generator(soldier ? new BBPTakeCoverInfantry(6) : new BBPTakeCover(6));
            if (c.builtForObject)
                generator->init(&bot, threat, approach, shelter);
            else
                generator->init(&bot, there, approach, shelter);
            BotScript* plan = generator->createPlan(&bot);
            ASSERT_NE(plan, nullptr) << c.name;
            // The keep test compares against the plan the bot is running, so the first plan has to
            // be handed over before the second request.
            bot.givePlan(plan);
            const Pos3 now(there.x + c.moved, there.y, there.z);
            if (c.askedForObject) {
                moveVehicle(threat, now);
                generator->init(&bot, threat, approach, shelter);
            } else {
                generator->init(&bot, now, approach, shelter);
            }
            BotScript* second = generator->createPlan(&bot);
            EXPECT_EQ(second == plan, c.kept) << c.name << (soldier ? ", soldier" : ", vehicle");
            // When the plan was not kept, createPlan has already taken the old one from the bot
            // and the new one belongs to the test. When it was kept, second is the bot's own plan
            // and must not be deleted here as well.
            if (!c.kept) {
                EXPECT_EQ(bot.getPlan(), nullptr) << c.name << ": the old plan dropped";
                delete second;
            }
            // This frees a kept plan; after a dropped one the pointer is null and the delete does
            // nothing. Clearing it lets the next case start with no running plan.
            delete bot.plan;
            bot.plan = nullptr;
        }
    }
}

TEST_F(TakeCoverGenerators, AThreatObjectThatDoesNotResolveLeavesTheBotWithoutPlan) {
    BBPTakeCover generator(6);
    generator.init(&bot, threat, approach, shelter);
    EXPECT_TRUE(generator.isInitiated(&bot));
    EXPECT_EQ(generator.getThreatPosition(&bot), Pos3(60.0f, 0.0f, 20.0f));
    // A failed init clears the initiated state but leaves the position from the earlier successful
    // init readable.
    generator.init(&bot, 0x7FFF0001u, approach, shelter);
    EXPECT_FALSE(generator.isInitiated(&bot));
    EXPECT_EQ(generator.getThreatPosition(&bot), Pos3(60.0f, 0.0f, 20.0f)) << "the old position stays";
    // A plan and a variable are put in place first, so the checks below show that createPlan
    // clears both even though it returns null.
    bot.givePlan(new BAPCombinerSerial(6));
    bot.context.createVariable<int>(1);
    EXPECT_EQ(generator.createPlan(&bot), nullptr);
    EXPECT_EQ(bot.getPlan(), nullptr);
    EXPECT_TRUE(bot.context.getVariables().empty());
}

TEST_F(TakeCoverGenerators, TheVehicleDrivesToWhereTheLineToTheCoverSurfaceStopsAndLooksAtTheThreat) {
    // This point differs from both ends of the line, (30, 25) and (40, 30), so a goal of (36, 28)
    // can only have come from the trace's result.
    paths.traceEnd = Pos2(36.0f, 28.0f);
    BBPTakeCover generator(6);
    generator.init(&bot, threat, approach, shelter);
    std::unique_ptr<BotScript> plan(generator.createPlan(&bot));
    BAPAMoveToFinding* drive = groundDrive(plan.get());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->getGoal(), Pos3(36.0f, 0.0f, 28.0f));
    ASSERT_EQ(paths.traced.size(), 1u);
    // 3 is the number given to mobileKind in the constructor; the trace has to be made for the
    // bot's own kind of vehicle.
    EXPECT_EQ(paths.traced[0].vehicle, 3);
    EXPECT_EQ(paths.traced[0].from, Pos2(30.0f, 25.0f)) << "from the approach point";
    EXPECT_EQ(paths.traced[0].to, Pos2(40.0f, 30.0f)) << "to the random surface point";
    ASSERT_EQ(ground.picked.size(), 1u);
    EXPECT_EQ(ground.picked[0], record(shelter)->getObject());
    auto* parallel = dynamic_cast<BAPCombiner*>(child(plan.get(), 1));
    auto* look = dynamic_cast<BAPALookAtObject*>(parallel->getStatements()[1]);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->getTarget(), threat);
    EXPECT_FLOAT_EQ(look->getLookSetting(), 0.314f);

    // A threat position is looked at along the line from the vehicle, not normalised.
    generator.init(&bot, Pos3(20.0f, 0.0f, 60.0f), approach, shelter);
    // The first plan was never given to the bot, so there is no running plan to keep and a new one
    // is built. The reset deletes the old tree, which is why parallel is read again before use.
    plan.reset(generator.createPlan(&bot));
    parallel = dynamic_cast<BAPCombiner*>(child(plan.get(), 1));
    auto* along = dynamic_cast<BAPALookInDir*>(parallel->getStatements()[1]);
    ASSERT_NE(along, nullptr);
    bool valid = false;
    // From the vehicle at (20, 0, 20) to the threat at (20, 0, 60) is (0, 0, 40); a normalised
    // direction would be (0, 0, 1).
    EXPECT_EQ(along->getLookDirection(valid), Vec3(0.0f, 0.0f, 40.0f));
}

TEST_F(TakeCoverGenerators, TheArrivalRadiusIsFourBelowATopSpeedOfFourAndHalfTheTopSpeedFromThere) {
    struct Case {
        float topSpeed, radius;
    };
    // The radius jumps at the limit: 3.9 still gives the fixed 4, while 4.0 already gives half of
    // itself, 2. At 10 the half is 5, more than the fixed value.
    for (const Case& c : {Case{3.9f, 4.0f}, Case{4.0f, 2.0f}, Case{10.0f, 5.0f}}) {
        VehicleSetup own;
        own.mobileKind = mobileKind(3, c.topSpeed);
        bot.equipment = vehicle(own);
        BBPTakeCover generator(6);
        generator.init(&bot, Pos3(0.0f, 0.0f, 0.0f), approach, shelter);
        std::unique_ptr<BotScript> plan(generator.createPlan(&bot));
        BAPAMoveToFinding* drive = groundDrive(plan.get());
        ASSERT_NE(drive, nullptr) << c.topSpeed;
        EXPECT_EQ(drive->getSpeed1(), c.topSpeed);
        // The drive ends on a combination of two conditions, and the arrival test is the second.
        // It stores its radius squared, so 4 is compared as 16, and it leaves height out.
        auto* both = dynamic_cast<BAPBoleanOp*>(drive->getBreakCondition());
        ASSERT_NE(both, nullptr);
        ASSERT_EQ(both->getConditions().size(), 2u);
        auto* near = dynamic_cast<BAPConPosition*>(both->getConditions()[1]);
        ASSERT_NE(near, nullptr);
        EXPECT_FLOAT_EQ(near->getRadiusSquared(), c.radius * c.radius) << c.topSpeed;
        EXPECT_FALSE(near->isThreeDimensional());
    }
}

TEST_F(TakeCoverGenerators, AMissingVehicleCoverOrThreatGivesNoPlanAfterTheOldOneWent) {
    CoverSetup shapeless;
    shapeless.physical = false;
    const unsigned int noBody = coverObject(shapeless);
    VehicleSetup noMobile, noControls;
    noMobile.mobile = false;
    noControls.controlInfo = false;
    // Three ways for the equipment to be unusable: an id that resolves to nothing, a vehicle
    // without its mobile part and one without control info.
    const unsigned int vehicles[] = {0x7FFF0001u, vehicle(noMobile), vehicle(noControls)};
    const unsigned int own = bot.equipment;
    BBPTakeCover vehicleCover(6);
    BBPTakeCoverInfantry soldierCover(6);
    // The cast gives both list entries the same pointer type; without it the type of the braced
    // list could not be deduced.
    for (BBPTakeCover* generator : {&vehicleCover, static_cast<BBPTakeCover*>(&soldierCover)}) {
        for (unsigned int equipment : vehicles) {
            bot.equipment = equipment;
            generator->init(&bot, Pos3(0.0f, 0.0f, 0.0f), approach, shelter);
            // Each round gives the bot a fresh plan, so the null check below proves that a failing
            // createPlan still drops the running one.
            bot.givePlan(new BAPCombinerSerial(6));
            EXPECT_EQ(generator->createPlan(&bot), nullptr) << equipment;
            EXPECT_EQ(bot.getPlan(), nullptr);
        }
        // The usable vehicle is put back so that the cover alone can be the reason for the null
        // result.
        bot.equipment = own;
        generator->init(&bot, Pos3(0.0f, 0.0f, 0.0f), approach, noBody);
        EXPECT_EQ(generator->createPlan(&bot), nullptr) << "a cover without a physical part";
    }
    // Only the vehicle needs a cover object; a threat object that went gives neither a plan.
    vehicleCover.init(&bot, Pos3(0.0f, 0.0f, 0.0f), approach, 0x7FFF0001u);
    EXPECT_EQ(vehicleCover.createPlan(&bot), nullptr);
    for (BBPTakeCover* generator : {&vehicleCover, static_cast<BBPTakeCover*>(&soldierCover)}) {
        generator->init(&bot, threat, approach, shelter);
        // The threat still resolves during init and goes only afterwards, so createPlan has to
        // look it up again and not rely on init's success.
        destroy(record(threat)->getObject());
        EXPECT_EQ(generator->createPlan(&bot), nullptr);
        VehicleSetup enemy;
        // The second generator needs a living threat for its own init, since the first round
        // destroyed the previous one.
        threat = vehicle(enemy);
    }
}

TEST_F(TakeCoverGenerators, TheSoldierHidesAtTheSideOfThePortalThatFacesTheThreatMost) {
    // Portals 0 and 1 face +z alike; portal 2 faces -z. The cover stands at (100, 0, 100).
    CoverSetup walls;
    walls.at = Pos3(100.0f, 0.0f, 100.0f);
    // The expected side points lie at twice a portal's last two values from the middle: 1.5 gives
    // x = 103 and -2 gives x = 96, while portal 2 ends 14 away at 114. Portals 0 and 1 face alike
    // but have different widths, so picking the wrong one of the tied pair would show in the point
    // too.
    walls.portals = {{Vec3(0, 0, 2), Vec3(0, 0, 1), 1.5f, -2.0f}, {Vec3(0, 0, 2), Vec3(0, 0, 1), 5.0f, -5.0f},
        {Vec3(0, 0, -2), Vec3(0, 0, -1), 7.0f, -7.0f}};
    Information& cover = *record(coverObject(walls));
    auto& portals = *static_cast<AIObjectCover*>(cover.getObject()->getPlugIn(AIOFCover));
    struct Case {
        const char* name;
        Pos3 threat;
        int portal;
        Pos2 side;
    };
    // The soldier goes to the side on which the threat stands, and a threat exactly on the axis
    // counts as left. Of two portals facing equally well the first is taken.
    const Case cases[] = {
        {"threat on the right", Pos3(110, 0, 120), 0, Pos2(103.0f, 102.0f)},
        {"threat on the left", Pos3(90, 0, 120), 0, Pos2(96.0f, 102.0f)},
        {"threat on the side axis", Pos3(100, 0, 120), 0, Pos2(96.0f, 102.0f)},
        {"threat behind", Pos3(100, 0, 80), 2, Pos2(114.0f, 98.0f)},
    };
    for (const Case& c : cases) {
        const int portal = facingPortal(cover, portals, c.threat);
        EXPECT_EQ(portal, c.portal) << c.name;
        // The recordings are emptied after facingPortal and before portalCoverPoint, so the counts
        // of one below cover this single call.
        paths.traced.clear();
        paths.starts.clear();
        Pos2 point;
        ASSERT_TRUE(portalCoverPoint(4, cover, portals, portal, c.threat, point)) << c.name;
        ASSERT_EQ(paths.starts.size(), 1u);
        // Portal 0 lies at z = 102 and portal 2 at z = 98; two units inwards from either is z =
        // 100, so one expected point serves every case.
        EXPECT_EQ(paths.starts[0].to, Pos2(100.0f, 100.0f)) << c.name << ": two units into the object";
        ASSERT_EQ(paths.traced.size(), 1u);
        EXPECT_EQ(paths.traced[0].from, paths.starts[0].from) << c.name;
        EXPECT_EQ(paths.traced[0].to, c.side) << c.name;
        EXPECT_EQ(point, c.side) << c.name;
    }
    paths.noStart = true;
    // The marker values show that a failed call leaves the output point as it was, so callers must
    // check the result before using the point.
    Pos2 untouched(-1.0f, -1.0f);
    EXPECT_FALSE(portalCoverPoint(4, cover, portals, 0, Pos3(110, 0, 120), untouched));
    EXPECT_EQ(untouched, Pos2(-1.0f, -1.0f));
}

TEST_F(TakeCoverGenerators, APortalWithoutPassableStartSendsTheSoldierToTheSensePointNotTheMapCorner) {
    CoverSetup walls;
    walls.portals = {{Vec3(0, 0, 2), Vec3(0, 0, 1), 1.0f, -1.0f}};
    const unsigned int cover = coverObject(walls);
    paths.noStart = true;
    BBPTakeCoverInfantry generator(6);
    generator.init(&bot, threat, approach, cover);
    std::unique_ptr<BotScript> plan(generator.createPlan(&bot));
    // In the soldier's plan the movement is the third statement of the serial, and the move itself
    // is the second statement inside it.
    auto* moving = dynamic_cast<BAPCombiner*>(child(plan.get(), 2));
    ASSERT_NE(moving, nullptr);
    auto* move = dynamic_cast<BAPAMoveToFinding*>(moving->getStatements()[1]);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(ground.picked.size(), 1u) << "the sense-point method";
    EXPECT_EQ(move->getGoal(), Pos3(40.0f, 0.0f, 30.0f)) << "where the line from the approach point ends";
}

TEST_F(TakeCoverGenerators, TheLowGroundWindowReachesAwayFromTheThreatWithinTheMap) {
    struct Case {
        const char* name;
        Pos3 soldier, threat;
        int lowX, highX, lowZ, highZ;  // the grid's first and last values
    };
    // The window is 100 units on each axis, its far end excluded, in steps of 4. Along the axis
    // where the threat is further off it runs from the soldier away from the threat; on the other
    // it reaches 50 to both sides. With d (0.6, 0.8), z covers 100 to 200, so the last value is
    // 196, and x covers 150 to 250. The map cuts it at 0 and 1000, and 950.5 starts the grid at
    // 950.
    const Case cases[] = {
        {"threat far along +x, at the map's corner", Pos3(10, 0, 10), Pos3(900, 0, 10), 0, 8, 0, 56},
        {"d (0.6, 0.8)", Pos3(200, 0, 200), Pos3(260, 0, 280), 150, 246, 100, 196},
        {"d (0.6, -0.8)", Pos3(200, 0, 200), Pos3(260, 0, 120), 150, 246, 200, 296},
        {"threat along -x, at the map's far edge", Pos3(950.5f, 0, 500), Pos3(10, 0, 500), 950, 998, 450, 546},
    };
    for (const Case& c : cases) {
        paths.grid.clear();
        lowGroundPoint(2, c.soldier, c.threat);
        ASSERT_FALSE(paths.grid.empty()) << c.name;
        // Sets drop repeats and sort, so their ends are the window's limits. The product of their
        // sizes equals the number of recorded points only if no point was asked twice: the first
        // case has 3 times 15, or 45.
        std::set<float> xs, zs;
        for (const auto& at : paths.grid)
            xs.insert(at.x), zs.insert(at.y);
        EXPECT_EQ(*xs.begin(), static_cast<float>(c.lowX)) << c.name;
        EXPECT_EQ(*xs.rbegin(), static_cast<float>(c.highX)) << c.name;
        EXPECT_EQ(*zs.begin(), static_cast<float>(c.lowZ)) << c.name;
        EXPECT_EQ(*zs.rbegin(), static_cast<float>(c.highZ)) << c.name;
        EXPECT_EQ(paths.grid.size(), xs.size() * zs.size()) << c.name << ": each point once, steps of 4";
    }
    EXPECT_EQ(paths.vehicles.front(), 2);
}

TEST_F(TakeCoverGenerators, TheLowGroundIsTheFirstLowestPassablePointOrTheSoldiersOwnPlace) {
    const Pos3 soldier(10.0f, 5.0f, 10.0f), far(900.0f, 0.0f, 10.0f);
    // The window here is x 0 to 8 and z 0 to 56. Two lines share the lowest height of 1, and (4,
    // 0) is met before (0, 20) because x runs fastest; a later point of equal height does not
    // replace it.
    ground.height = [](float x, float z) { return x == 4.0f ? 1.0f : (z == 20.0f ? 1.0f : 3.0f); };
    EXPECT_EQ(lowGroundPoint(2, soldier, far), Pos3(4.0f, 1.0f, 0.0f)) << "the first of the lowest";
    paths.passable = [](float x, float) { return x != 4.0f; };
    EXPECT_EQ(lowGroundPoint(2, soldier, far), Pos3(0.0f, 1.0f, 20.0f)) << "passable ones only";
    ground.height = [](float, float) { return 3.0f; };
    // The comparison uses the ground height of 3 under the soldier, not his own height of 5;
    // otherwise any point of this flat ground would count as lower. What comes back is his own
    // position, height included.
    EXPECT_EQ(lowGroundPoint(2, soldier, far), soldier) << "none lower than the ground under the soldier";
}

}  // namespace
}  // namespace tarvos::test::take_cover_generators
