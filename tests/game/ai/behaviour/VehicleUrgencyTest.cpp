// The vehicle rating over real records: occupancy with its team lock, the players' claims and exits, the
// combat value against enemy types, the mobility of vehicles and seats, the static gun's border rule, and
// battle-strength counts other than six, and an aircraft's hot engine.
#include "core/SmartPtr.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/VehicleUrgency.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/behaviour/ChangeWorld.h"
#include "tests/support/EventPool.h"
#include "world/physics/Engine.h"
#include "world/physics/EngineTemplate.h"
#include "world/physics/PhysicsEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test::vehicle_urgency {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;

// The values come back less the temperature of about 20, which takes their last bits.
constexpr float kSlack = 1e-5f;

// Where a strategic object lies, its neighbours and its status for every side.
struct Area : FakeStrategicObject {
    quor::tal2::Pos2 getPosition(int) override { return at; }
    std::vector<IAIStrategicObject*> getNeighbours() override { return neighbours; }
    int getStatus(int) override { return status; }
    quor::tal2::Pos2 at{0.0f, 0.0f};
    // Plain pointers that the area does not own, so a neighbour has to live as long as the area is
    // asked about it.
    std::vector<IAIStrategicObject*> neighbours;
    // With 0 the border rule of the static gun does not apply; its test sets 1 or 2 to make the
    // neighbour count as foreign.
    int status = 0;
};

// Fixture whose helpers pass the same bot, strengths and types and differ mainly in the two
// weights, so a test changes the world, rates again and compares. A worthless candidate rates
// exactly 0, without the temperature, so such cases are checked on the full rating: combat() and
// mobility() would give about -20 for them.
class VehicleUrgency : public ChangeWorld {
protected:
    // At 1000 the clock leaves room for the exits and claims that the tests date 3 and 15 seconds
    // back.
    VehicleUrgency() { timer.gameTime = 1000.0f; }
    // The rating with the weights that make it the combat value (or the mobility) plus the temperature.
    float combat(unsigned int handle, bool exclude = false, unsigned int current = 0) {
        // The weights 0.85 and 0 count the combat value once and the mobility not at all. The
        // default current handle 0 passes on whatever record(0) gives.
        return calculateVehicleUrgency(&bot, record(handle), strengths, types, exclude, record(current), 0.85f, 0.0f,
                   1) -
               record(handle)->getTemperature();
    }
    float mobility(unsigned int handle) {
        // The weight -0.15 cancels the combat value, just as 0.85 counts it once in combat(), so
        // what remains is the mobility.
        return calculateVehicleUrgency(&bot, record(handle), strengths, types, false, nullptr, -0.15f, 1.0f, 1) -
               record(handle)->getTemperature();
    }
    // Keeps the temperature in, so the result can be compared with exactly 0 and scaled as a
    // whole.
    float rating(unsigned int handle) {
        return calculateVehicleUrgency(&bot, record(handle), strengths, types, false, nullptr, 0.5f, 0.5f, 1);
    }
    // The expected combat values are built from entry 0 alone, taken as the vehicle's largest
    // strength. The handle must belong to a unit, since the plug-in is cast unchecked.
    float strengthOf(unsigned int handle) {
        return static_cast<IPIUnit*>(record(handle)->getPlugIn(IPTUnit))->getBattleStrength(0);
    }
    ~VehicleUrgency() override {
        // The engines and their nodes go before the node pool they came from.
        for (quor::tal2::world::Engine* engine : mEngines) {
            // The engine leaves its parent before it is released, so the parent is not left with a
            // child that is gone. This runs in the destructor's body, while the members and the
            // base class still exist.
            engine->getParent()->removeChild(engine);
            engine->release();
        }
        // The slot starts at null and is filled by runHot(), so in tests without an engine there
        // is nothing to release.
        if (quor::tal2::world::PhysicsNode::mMemoryPool)
            quor::tal2::world::PhysicsNode::mMemoryPool->release();
    }
    // A real engine mounted in the vehicle and run hot: its first step stops it at heat 1, each further
    // step cools it by 0.025.
    void runHot(AIObject* ai, int coolingSteps) {
        using namespace quor::tal2::world;
        // The first call in a test sets up registry, pool and engine template; later calls reuse
        // them. The registry must be in its slot and know the pool class before initMemory() asks
        // for a pool. A failed ASSERT leaves only this function, not the test that called it.
        if (!mEngineKind) {
            mRegistrySlot.set(mRegistry.get());
            mRegistry->registerServer(mPools.get());
            mRegistry->setDefaultClass(quor::tal2::IID_IMemoryPool, quor::tal2::CID_MemoryPool);
            ASSERT_TRUE(PhysicsNode::initMemory());
            mEngineKind.reset(new EngineTemplate());
            mEngineKind->mMaxRotation = quor::tal2::Vec3(0.0f, 0.0f, 1.0f);
            // Large enough for a single step of 0.01 at rotation 1 to reach heat 1: 100 * 0.01 =
            // 1.
            mEngineKind->mHeatIncrement = 100.0f;
            mEngineKind->mCoolingFactor = 0.025f;
        }
        auto* engine = new Engine(mEngineKind.get());
        mEngines.push_back(engine);
        // The node's first reference is the engine's, let go when the engine goes, as the template does.
        PhysicsEngine* node = PhysicsEngine::make(mEngineKind.get());
        ASSERT_NE(node, nullptr);
        engine->setComponent(IID_IPhysicsNode, node);
        worldOf(ai)->addChild(engine);
        engine->handleMessage(TemplateMessage(4), nullptr);  // started
        engine->mRotation.z = 1.0f;                          // full throttle
        // One step more than coolingSteps, because the first one heats: 0 ends at heat 1, and 1
        // takes two steps and ends at 0.975.
        for (int step = 0; step <= coolingSteps; ++step)
            engine->handleUpdate(0.01f, 0);
        EXPECT_NEAR(engine->getHeat(), 1.0f - 0.025f * static_cast<float>(coolingSteps), 1e-6f);
    }
    // Both arrays start at zero, which stands for no enemy types. Twelve entries cover the largest
    // strength count a test sets.
    float strengths[12] = {};
    float types[12] = {};

private:
    // A class registry of the test's own whose memory pools the engines' physics nodes come from.
    quor::tal2::SmartPtr<quor::tal2::ClassManager> mRegistry{new quor::tal2::ClassManager()};
    // Starts with the value the slot already has, so tests without an engine keep the registry
    // they found. Declared after mRegistry, it is destroyed before it.
    ScopedSlot<quor::tal2::IClassManager*> mRegistrySlot{quor::tal2::classManager, quor::tal2::classManager};
    quor::tal2::SmartPtr<MemoryPoolClass> mPools{new MemoryPoolClass()};
    ScopedSlot<quor::tal2::IMemoryPool*> mNodePool{quor::tal2::world::PhysicsNode::mMemoryPool, nullptr};
    // Null until the first runHot(), which also uses it to tell whether the set-up has been done.
    quor::tal2::SmartPtr<quor::tal2::world::EngineTemplate> mEngineKind;
    std::vector<quor::tal2::world::Engine*> mEngines;
};

TEST_F(VehicleUrgency, AnOccupiedCandidateIsWorthlessWithExclusionUnlessAnotherTeamLocksIt) {
    struct Case {
        bool exclude, occupied;
        int lock;
        bool zero;
    };
    // The bot rates for team 1. Lock 0 and its own team's lock leave an occupied vehicle worthless
    // under exclusion, while lock 2 does not. The last two cases show that neither occupation nor
    // exclusion is enough alone.
    for (const Case& c : {Case{true, true, 0, true}, Case{true, true, 1, true}, Case{true, true, 2, false},
             Case{false, true, 0, false}, Case{true, false, 0, false}}) {
        AIObject* tank = vehicle({1, Pos3(5.0f, 0.0f, 0.0f), 1.0f, 3, c.occupied});
        worldOf(tank)->setTeam(c.lock);
        const unsigned int handle = seenBy(tank, 1);
        // Called directly because rating() never excludes.
        const float u =
            calculateVehicleUrgency(&bot, record(handle), strengths, types, c.exclude, nullptr, 0.5f, 0.5f, 1);
        EXPECT_EQ(u == 0.0f, c.zero) << "exclude " << c.exclude << ", occupied " << c.occupied << ", lock " << c.lock;
    }
}

TEST_F(VehicleUrgency, APlayersExitOrClaimScalesTheValueUpTo15Seconds) {
    const unsigned int handle = seenBy(vehicle({1, Pos3(5.0f, 0.0f, 0.0f), 1.0f, 3}), 1);
    // Taken before any exit or claim is set, as the measure for all the later ratings.
    const float full = rating(handle);
    ASSERT_GT(full, 0.0f);
    auto* unit = static_cast<AIObjectUnit*>(record(handle)->getObject()->getPlugIn(AIOFUnit));
    unit->setTimeLastPlayerExited(timer.gameTime - 3.0f);
    // The factor is the elapsed time over 15 seconds, 3 / 15 = 0.2, and it scales the whole
    // rating, temperature included. At exactly 15 seconds the full value is back.
    EXPECT_NEAR(rating(handle), 0.2f * full, 1e-4f * full);
    unit->setTimeLastPlayerExited(timer.gameTime - 15.0f);
    EXPECT_FLOAT_EQ(rating(handle), full);

    // The exit now lies 15 seconds back and no longer counts, so the claim is measured alone.
    bot.claimed = handle;
    bot.claimTime = timer.gameTime - 3.0f;
    const int resets = bot.claimResets;
    EXPECT_NEAR(rating(handle), 0.2f * full, 1e-4f * full);
    EXPECT_EQ(bot.claimResets, resets);
    bot.claimTime = timer.gameTime - 15.0f;
    // This rating has a side effect: it finds the claim 15 seconds old and resets it. A second
    // call before the checks below could upset the reset count.
    EXPECT_FLOAT_EQ(rating(handle), full);
    EXPECT_EQ(bot.claimResets, resets + 1) << "an old claim is forgotten";
    EXPECT_EQ(bot.claimed, 0xFFFFFFFFu);
}

TEST_F(VehicleUrgency, TheCombatValueIsHalfTheLargestSquareWithoutEnemyTypesElseTheSquareAgainstThemLessTheirStrength) {
    for (int count : {3, 6, 12}) {
        // Set before the vehicle is made, so that the vehicle and its record come into being under
        // this count.
        settings.nBattleStrengths = count;
        const unsigned int handle = seenBy(vehicle({1, Pos3(5.0f, 0.0f, 0.0f), 1.0f, 3}), 1);
        const float s = strengthOf(handle);
        ASSERT_GT(s, 0.0f);
        // Undoes the 1 that the previous pass left behind.
        types[1] = 0.0f;
        // For a strength of 3 this would be 4.5, and with the enemy type and its strength of 2
        // below 9 - 2 = 7.
        EXPECT_NEAR(combat(handle), 0.5f * s * s, kSlack) << count << " types";
        types[1] = 1.0f;
        strengths[0] = 2.0f;
        EXPECT_NEAR(combat(handle), s * s - 2.0f, kSlack) << count << " types";
        strengths[0] = 0.0f;
        // Rated as the bot's own current position with exclusion on, the vehicle loses its combat
        // value but keeps its temperature.
        EXPECT_NEAR(combat(handle, true, handle), 0.0f, kSlack) << "the current position left counts nothing";
    }
}

TEST_F(VehicleUrgency, AVehicleMovesAtFourTimesItsTopSpeedAndASeatOnlyWhileItsVehicleIsDriven) {
    VehicleSetup setup;
    setup.at = Pos3(5.0f, 0.0f, 0.0f);
    setup.mobile = mobile(1, 10.0f);
    setup.seats = {false};
    AIObject* jeep = vehicle(setup);
    const unsigned int handle = seenBy(jeep, 1);
    const unsigned int seat = seenBy(seatsOf(jeep)[0], 1);
    // Top speed 10 times four gives 40.
    EXPECT_NEAR(mobility(handle), 40.0f, kSlack);
    EXPECT_NEAR(mobility(seat), 0.0f, kSlack) << "nobody drives";
    setOccupied(jeep, true);
    EXPECT_NEAR(mobility(seat), 40.0f, kSlack);
    // The seat would move only because the bot drives. With exclusion on and the vehicle as its
    // current position, the bot's leaving takes the driver away, so the 40 of the line above drops
    // to 0.
    EXPECT_NEAR(calculateVehicleUrgency(&bot, record(seat), strengths, types, true, record(handle), -0.15f, 1.0f, 1) -
                    record(seat)->getTemperature(),
        0.0f, kSlack)
        << "the driven vehicle is the one being left";
}

TEST_F(VehicleUrgency, AnAircraftAtEngineHeatOneIsWorthNothingInEveryPartAndAt0975MovesAtHalfSpeed) {
    struct Case {
        unsigned int types;
        int coolingSteps;  // -1: no engine
        float mobility;    // of the vehicle and of its driven seat
        bool worthless;
    };
    // Heat 1 makes an aircraft worthless but only stops a ground vehicle, which still rates above
    // 0. One cooling step, to 0.975, gives the aircraft half of 40.
    for (const Case& c : {Case{1u << ITAir, -1, 40.0f, false}, Case{1u << ITAir, 1, 20.0f, false},
             Case{1u << ITAir, 0, 0.0f, true}, Case{1u << ITGround, 0, 0.0f, false}}) {
        VehicleSetup setup;
        setup.at = Pos3(5.0f, 0.0f, 0.0f);
        setup.types = c.types | 1u << ITMobile;
        setup.mobile = mobile(1, 10.0f);
        setup.seats = {true};
        // The driver is needed for the seat to have any mobility to compare.
        setup.occupied = true;
        AIObject* made = vehicle(setup);
        if (c.coolingSteps >= 0)
            runHot(made, c.coolingSteps);
        const unsigned int handle = seenBy(made, 1);
        const unsigned int seat = seenBy(seatsOf(made)[0], 1);
        const std::string row = (c.types & 1u << ITAir ? "aircraft, " : "ground, ") + std::to_string(c.coolingSteps);
        for (unsigned int part : {handle, seat}) {
            const float u = rating(part);
            EXPECT_EQ(u == 0.0f, c.worthless) << row;
            if (!c.worthless) {
                EXPECT_NEAR(mobility(part), c.mobility, 1e-3f) << row;
            }
        }
    }
}

TEST_F(VehicleUrgency, AStaticGunWithNothingAroundIsWorthFiveWhenItsOrderedAreaBordersAForeignOne) {
    FakeStrategicObjects areas;
    ScopedSlot<IAIStrategicObjectManager*> areaSlot(aiStrategicObjectManager, &areas);
    Area home, next;
    // Only home lists the other area; the rule is asked from the ordered area's side.
    home.neighbours = {&next};
    next.at = quor::tal2::Pos2(0.0f, 50.0f);
    areas.objects[0] = &home;
    sai.ordered[bot.id] = 0;
    VehicleSetup setup;
    setup.at = Pos3(5.0f, 0.0f, 0.0f);
    setup.range = 300.0f;
    setup.control = &make<FakeControlInfoTemplate>();
    const unsigned int gun = seenBy(vehicle(setup), 1);
    const float s = strengthOf(gun);
    struct Case {
        int status;
        bool ordered;
        float value;
    };
    // Status 1 or 2 next door gives the fixed 5. Status 0, or no order at all, falls back to the
    // usual half square.
    for (const Case& c :
        {Case{1, true, 5.0f}, Case{2, true, 5.0f}, Case{0, true, 0.5f * s * s}, Case{1, false, 0.5f * s * s}}) {
        next.status = c.status;
        if (!c.ordered)
            sai.ordered.clear();
        // Emptied for each case, so the comparison below also proves that there was just one
        // search, even where the border rule does not apply.
        surroundings.enemyRadii.clear();
        EXPECT_NEAR(combat(gun), c.value, kSlack) << "status " << c.status;
        EXPECT_EQ(surroundings.enemyRadii, std::vector<float>{300.0f}) << "searched within the longest range";
    }
    surroundings.enemies = {seenBy(vehicle({2, Pos3(50.0f, 0.0f, 0.0f)}), 1)};
    // The last case cleared the order. With it and status 1 back in place, the enemy is the only
    // difference from the first case, which gave 5.
    sai.ordered[bot.id] = 0;
    next.status = 1;
    EXPECT_NEAR(combat(gun), 0.5f * s * s, kSlack) << "an enemy in range: the usual value";
}

}  // namespace
}  // namespace tarvos::test::vehicle_urgency
