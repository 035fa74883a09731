// The movement behaviours over real records: idle, move-to (radio, orders, light evaluation, no generator),
// move-to-fixed (strategic positions, the kept urgency) and roam (spotted, occupied, sectors, seeded ties).
#include "core/Random.h"
#include "game/ai/behaviour/BBIdle.h"
#include "game/ai/behaviour/BBMoveTo.h"
#include "game/ai/behaviour/BBMoveToFixed.h"
#include "game/ai/behaviour/BBRoam.h"
#include "game/ai/behaviour/BotBehaviourManager.h"
#include "game/ai/generator/BBPGotoWaypoint2d.h"
#include "game/ai/generator/BBPIdle2d.h"
#include "game/ai/generator/BBPIdle3d.h"
#include "game/ai/generator/BBPIdleInfantery.h"
#include "game/ai/generator/BBPRoam2d.h"
#include "game/ai/generator/BBPRoam3d.h"
#include "game/ai/world/Information.h"
#include "menu/api/RadioMessage.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/fakes/FakeStrategicAI.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace tarvos::test::movement_behaviours {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::Vec3;
namespace menu = quor::gw::menu;

// Drives BBIdle, BBMoveTo, BBMoveToFixed and BBRoam through calculateUrgency, whose second
// argument chooses the full or the light evaluation and whose third is a factor. The outcome is
// read from the behaviour, from whether its generator is initiated, and from the values that the
// two move behaviours append to bot.moveInclination. The fake radio sits in the global slot for
// the whole test, so a strength set through hear() reaches the behaviours by message and bot id.
// The roaming tests add enemy records and list their handles in the environment.
class MovementBehaviours : public BehaviourWorld {
protected:
    MovementBehaviours() {
        ownVehicle = vehicle({1, Pos3(0, 0, 0)});
        bot.equipment = seenBy(ownVehicle, 1);
    }
    // A strength stays in force for later evaluations until it is overwritten or radio.strengths
    // is cleared.
    void hear(int message, float strength) { radio.strengths[{message, bot.id}] = strength; }

    AIObject* ownVehicle = nullptr;
    FakePlanningBot bot;
    FakeRadioStrengths radio;
    ScopedSlot<IAIRadio*> radioSlot{aiRadio, &radio};
};

// An idle generator of a type no class has: the behaviour initiates nothing through it.
struct UnknownIdle : BBPIdle {
    UnknownIdle() : BBPIdle(0) {}
    // The value lies outside 1 to 3, the types of the three real idle generators.
    int getType() override { return 7; }
    BotScript* createPlan(Bot*) override { return nullptr; }
};

TEST_F(MovementBehaviours, IdlingIsTheFactorAndInitiatesTheGeneratorByItsType) {
    BBPIdle2d ground(0);
    BBPIdle3d aircraft(0);
    BBPIdleInfantery soldier(0);
    UnknownIdle unknown;
    // The list's type is spelled out because the four pointers have different types, from which a
    // braced list can't deduce a common one.
    for (BBPIdle* generator : std::initializer_list<BBPIdle*>{&ground, &aircraft, &soldier, &unknown}) {
        const int type = generator->getType();
        BBIdle idle(0, 0, generator, nullptr, nullptr);
        EXPECT_EQ(idle.getUrgency(&bot), 1.0f);
        EXPECT_FALSE(idle.hasChangedTarget(&bot));
        // Type 3 takes the light evaluation and the others the full one; both have to return the
        // factor unchanged.
        EXPECT_EQ(idle.calculateUrgency(&bot, type != 3, 0.37f), 0.37f) << type;
        EXPECT_EQ(generator->isInitiated(&bot), type >= 1 && type <= 3) << type;
        EXPECT_FALSE(idle.hasChangedTarget(&bot));
        // Stores 0.37 as the active urgency before the reset, so that the check below can show the
        // reset leaves it alone.
        idle.updateActiveUrgency(&bot);
        idle.reset(&bot);
        EXPECT_EQ(idle.getUrgency(&bot), 1.0f);
        EXPECT_FLOAT_EQ(idle.getActiveUrgency(&bot), 0.37f) << "only the urgency is reset";
        EXPECT_EQ(generator->isInitiated(&bot), type >= 1 && type <= 3) << "no unInit";
    }
    EXPECT_EQ(aircraft.getIdleValue(&bot), 50.0f) << "the aircraft's idle value";
}

TEST_F(MovementBehaviours, MovingToWaypointsFollowsTheRadioAndTheOrders) {
    struct Case {
        const char* name;
        int message;
        float strength;
        bool ordered;
        float urgency;
    };
    // The waypoints give 0.5. A "go" of 1 raises that to 1, and a stronger one goes no higher.
    // "Hold" and "wait" take their strength away, 0.5 * (1 - 0.5) = 0.25 for half a wait, and
    // never go below 0. The order scales by the bot's order factor, 0.5 * 0.4 = 0.2.
    for (const Case& c : {Case{"plain", 0, 0.0f, false, 0.5f}, Case{"go", menu::RMLocalGo, 1.0f, false, 1.0f},
             Case{"go above 1", menu::RMLocalGo, 1.5f, false, 1.0f},
             Case{"hold", menu::RMLocalHoldPosition, 1.0f, false, 0.0f},
             Case{"hold above 1", menu::RMLocalHoldPosition, 3.0f, false, 0.0f},
             Case{"wait", menu::RMLocalWait, 1.0f, false, 0.0f},
             Case{"half wait", menu::RMLocalWait, 0.5f, false, 0.25f}, Case{"ordered", 0, 0.0f, true, 0.2f}}) {
        BBPGotoWaypoint2d generator(4);
        BBMoveTo moving(4, 0, &generator, {}, nullptr, nullptr);
        radio.strengths.clear();
        hear(c.message, c.strength);
        bot.waypoints.urgency = 0.5f;
        bot.waypoints.setGoalChanged(false);
        // The order applies because 4 is this behaviour's own id. The bot takes orders and has the
        // factor 0.4 in all rows, so this field alone makes the difference.
        bot.orderedBehaviour = c.ordered ? 4 : -1;
        bot.takingOrders = true;
        bot.memory.orderFactor = 0.4f;
        bot.moveInclination.clear();
        // Initiated beforehand so that an urgency of 0 has something to drop; that drop is what
        // the behaviour then reports as a changed target.
        generator.forceInitiated(&bot);
        EXPECT_FLOAT_EQ(moving.calculateUrgency(&bot, true, 1.0f), c.urgency) << c.name;
        EXPECT_FLOAT_EQ(moving.getUrgency(&bot), c.urgency) << c.name;
        if (c.urgency > 0.0f) {
            EXPECT_TRUE(generator.isInitiated(&bot)) << c.name;
            EXPECT_EQ(bot.moveInclination, std::vector<float>{c.urgency}) << c.name;
            EXPECT_FALSE(moving.hasChangedTarget(&bot)) << c.name << ": the goal did not change";
        } else {
            EXPECT_FALSE(generator.isInitiated(&bot)) << c.name;
            EXPECT_TRUE(moving.hasChangedTarget(&bot)) << c.name << ": the generator was initiated";
            EXPECT_TRUE(bot.moveInclination.empty()) << c.name;
        }
    }
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(bot.waypoints.askedFrom.empty());
    EXPECT_EQ(Vec3(bot.waypoints.askedFrom.back()), Vec3(0, 0, 0)) << "from the bot's own position";
}

TEST_F(MovementBehaviours, TheLightMoveToKeepsAnInitiatedUrgencyAndDropsAnyOther) {
    BBPGotoWaypoint2d generator(4);
    BBMoveTo moving(4, 0, &generator, {}, nullptr, nullptr);
    bot.waypoints.urgency = 0.6f;
    bot.waypoints.setGoalChanged(true);
    EXPECT_FLOAT_EQ(moving.calculateUrgency(&bot, true, 1.0f), 0.6f);
    EXPECT_TRUE(moving.hasChangedTarget(&bot)) << "the goal changed";
    // A factor of 0.1 has no effect here: the light evaluation returns the stored 0.6 and appends
    // it once more.
    EXPECT_FLOAT_EQ(moving.calculateUrgency(&bot, false, 0.1f), 0.6f);
    EXPECT_FALSE(moving.hasChangedTarget(&bot));
    generator.unInit(&bot);
    EXPECT_EQ(moving.calculateUrgency(&bot, false, 1.0f), 0.0f);
    // The light evaluation that drops the move still appends its 0, whereas the full evaluations
    // that ended at 0 in the radio test appended nothing.
    EXPECT_EQ(bot.moveInclination, (std::vector<float>{0.6f, 0.6f, 0.0f}));
}

TEST_F(MovementBehaviours, AMoveToMadeWithAnotherRowsGeneratorFeedsTheInclinationButNeverWins) {
    BotBehaviourManager manager;
    settings.nBehaviours = 6;
    manager.setBehaviourName(1, "MoveTo");
    float weights[6] = {};
    std::string error;
    // A move-to can't work with an idle generator. The behaviour is made all the same, but with no
    // generator, so its evaluation runs and its urgency stays 0.
    std::unique_ptr<BotBehaviour> moving(manager.create("MoveTo", "BBMoveTo", "BBPIdle2d", 0, 0, "", weights, error));
    ASSERT_NE(moving, nullptr) << error;
    EXPECT_EQ(moving->getGenerator(), nullptr);
    bot.waypoints.urgency = 1.0f;
    EXPECT_EQ(moving->calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_EQ(moving->getUrgency(&bot), 0.0f);
    // The waypoints' full urgency goes into the inclination although the behaviour itself returned
    // 0.
    EXPECT_EQ(bot.moveInclination, std::vector<float>{1.0f});
}

TEST_F(MovementBehaviours, MovingToTheFixedPositionOnlyFeedsTheInclination) {
    FakeStrategicSAI sai;
    FakeAIMain main;
    main.sais[0] = &sai;
    ScopedSlot<IAIMain*> mainSlot{aiMain, &main};
    BBMoveToFixed fixed(5, 1);
    EXPECT_EQ(fixed.getGenerator(), nullptr);
    bot.waypoints.urgency = 1.0f;
    sai.current[bot.id] = 3;
    sai.ordered[bot.id] = 8;
    // First the waypoints' 1 times the factor 0.5 gives 0.5. Once the bot is at its ordered
    // position the value kept from the last evaluation is halved instead, to 0.25 and then 0.125;
    // starting from the waypoints again would give 0.5 each time.
    const float expected[] = {0.5f, 0.25f, 0.125f};
    for (float value : expected) {
        EXPECT_EQ(fixed.calculateUrgency(&bot, true, 0.5f), 0.0f);
        EXPECT_FLOAT_EQ(fixed.getFixedUrgency(&bot), value);
        EXPECT_FLOAT_EQ(bot.moveInclination.back(), value);
        sai.current[bot.id] = 8;  // at its ordered position from the second evaluation on
    }
    // The light evaluation appends the kept 0.125 again, without halving it.
    EXPECT_EQ(fixed.calculateUrgency(&bot, false, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(bot.moveInclination.back(), 0.125f);
    EXPECT_EQ(fixed.getUrgency(&bot), 0.0f);
    hear(menu::RMLocalHoldPosition, 1.0f);
    EXPECT_EQ(fixed.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_EQ(fixed.getFixedUrgency(&bot), 0.0f);
    EXPECT_FALSE(fixed.hasChangedTarget(&bot));
}

// Adds enemies that the roam behaviour can choose from, with a generator for three dimensions that
// one test replaces by a ground one.
class Roaming : public MovementBehaviours {
protected:
    // An enemy of side 2 that side 1 knows of, warm and armed.
    unsigned int enemy(const Pos3& at, bool occupied = true, bool unitPart = true) {
        AIObject* ai = vehicle({2, at, 1.0f, 1, occupied, unitPart});
        const unsigned int handle = seenBy(ai, 1);
        // Warmth is a condition of its own: the seats test below shows that an occupied but cold
        // seat doesn't count.
        record(handle)->setTemperature(2.0f);
        environment.enemies.push_back(handle);
        return handle;
    }
    BBPRoam3d generator{6};
    BBRoam roam{6, 0, &generator, {}, nullptr, nullptr};
};

TEST_F(Roaming, OnlyOccupiedEnemiesTheBotHasNotSpottedMakeItRoam) {
    const unsigned int seen = enemy(Pos3(10, 0, 0));
    // An empty entry is enough, since being listed under its handle is what makes the enemy
    // spotted.
    bot.spotted[seen] = {};
    enemy(Pos3(0, 0, 10), false);
    enemy(Pos3(0, 0, -10), true, false);  // no unit view: counted as unoccupied
    EXPECT_EQ(roam.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_EQ(roam.getTarget(&bot), 0xFFFFFFFFu);
    EXPECT_FALSE(generator.isInitiated(&bot));
    EXPECT_EQ(environment.enemyRadii, std::vector<float>{-1.0f});

    const unsigned int target = enemy(Pos3(-10, 0, -10));
    // The urgency is 0.8 at both factors, so the factor does not scale a roam.
    for (float factor : {1.0f, 0.01f}) {
        EXPECT_FLOAT_EQ(roam.calculateUrgency(&bot, true, factor), 0.8f) << factor;
        EXPECT_EQ(roam.getTarget(&bot), target);
    }
    EXPECT_TRUE(generator.isInitiated(&bot));
    EXPECT_EQ(generator.getRoamTarget(&bot), target);
    EXPECT_FALSE(roam.hasChangedTarget(&bot)) << "the generator was initiated already";

    // Unlike a move-to, a roam is not carried on by the light evaluation, even while its generator
    // is initiated.
    EXPECT_EQ(roam.calculateUrgency(&bot, false, 1.0f), 0.0f) << "the light evaluation drops the roam";
    EXPECT_TRUE(roam.hasChangedTarget(&bot));
    EXPECT_FALSE(generator.isInitiated(&bot));
}

// A ground bot roams to the enemy it chose, not to where it stands.
TEST_F(Roaming, AGroundRoamGoesToTheChosenEnemy) {
    BBPRoam2d ground{6};
    BBRoam walk{6, 0, &ground, {}, nullptr, nullptr};
    const unsigned int target = enemy(Pos3(-10, 0, -10));
    EXPECT_FLOAT_EQ(walk.calculateUrgency(&bot, true, 1.0f), 0.8f);
    ASSERT_EQ(walk.getTarget(&bot), target);
    EXPECT_TRUE(ground.isInitiated(&bot));
    EXPECT_EQ(ground.getRoamPosition(&bot), record(target)->getPosition());
}

// The seats of a vehicle count with their own occupancy and temperature; without a unit view of the vehicle
// their strength is not weighed in.
TEST_F(Roaming, OccupiedSeatsOfAVehicleCountForIt) {
    // The vehicle itself is unoccupied and has no unit view; of its two seats the first is empty
    // and the second occupied, so only that second seat can make it count.
    AIObject* carrier = vehicle({2, Pos3(5, 0, 5), 1.0f, 1, false, false, {false, true}});
    const unsigned int handle = seenBy(carrier, 1);
    environment.enemies.push_back(handle);
    const std::vector<AIObject*>& seats = seatsOf(carrier);
    ASSERT_EQ(seats.size(), 2u);
    // Each seat has a record of its own. Both are warmed, the empty one too, so that at first
    // occupancy alone tells them apart.
    for (AIObject* seat : seats)
        record(seenBy(seat, 1))->setTemperature(2.0f);
    EXPECT_FLOAT_EQ(roam.calculateUrgency(&bot, true, 1.0f), 0.8f);
    EXPECT_EQ(roam.getTarget(&bot), handle);
    record(seenBy(seats[1], 1))->setTemperature(0.0f);
    EXPECT_EQ(roam.calculateUrgency(&bot, true, 1.0f), 0.0f) << "the occupied seat is cold, the other empty";
}

TEST_F(Roaming, OffsetsFallIntoAQuadrantAndADiagonalSector) {
    struct Case {
        Vec3 offset;
        int quadrant, axis;
    };
    // Quadrants go by the signs, with 0 taken as positive: -x with +z is 0, both positive 1, +x
    // with -z 2, both negative 3. Sectors 4 to 7 go by the longer axis: +z, +x, -z, -x. So (1, 0,
    // -2) falls into 6, and the even (-1, 0, -1) goes to 6 rather than 7.
    for (const Case& c : {Case{Vec3(1, 0, 0), 1, 5}, Case{Vec3(0, 0, 1), 1, 4}, Case{Vec3(-1, 0, 0), 0, 7},
             Case{Vec3(0, 0, -1), 2, 6}, Case{Vec3(-1, 0, -1), 3, 6}, Case{Vec3(1, 0, -2), 2, 6}}) {
        EXPECT_EQ(BBRoam::quadrantSector(c.offset), c.quadrant) << c.offset.x << ", " << c.offset.z;
        EXPECT_EQ(BBRoam::axisSector(c.offset), c.axis) << c.offset.x << ", " << c.offset.z;
    }
}

// Two equal enemies: the one along -x takes sector 0 first; the one along +x ties in sector 1 and 5, and the
// first one again in sector 7; each tie is one draw of the shared generator.
TEST_F(Roaming, EqualSectorsAreDecidedByTheSharedDraws) {
    const unsigned int east = enemy(Pos3(10, 0, 0));
    const unsigned int west = enemy(Pos3(-10, 0, 0));
    std::set<unsigned int> chosen;
    for (unsigned int seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        quor::tal2::Rand.setSeed(seed);
        // A private generator with the same seed replays the draws that the behaviour takes from
        // the shared one.
        quor::tal2::Random draws;
        draws.setSeed(seed);
        // The enemy along -x holds sector 0 without a draw, as nothing was chosen before it.
        unsigned int expected = west;
        // The ties in the order of the sectors: 1, 5 and 7. A draw above 0.5 replaces the choice
        // so far, so 0.7, 0.3, 0.2 ends with east, while a last draw above 0.5 gives west whatever
        // came before.
        for (unsigned int tied : {east, east, west})
            if (draws.getUniform() > 0.5f)
                expected = tied;
        EXPECT_FLOAT_EQ(roam.calculateUrgency(&bot, true, 1.0f), 0.8f);
        EXPECT_EQ(roam.getTarget(&bot), expected) << "seed " << seed;
        chosen.insert(roam.getTarget(&bot));
        // Equal states mean that the behaviour drew exactly as often as the replay; one draw more
        // or less would shift the results of everything else that uses the shared generator.
        EXPECT_EQ(quor::tal2::Rand.getState(), draws.getState()) << "three draws, seed " << seed;
    }
    // Guards the test itself: if all eight seeds led to one enemy, the checks above would not show
    // that the draws decide.
    EXPECT_EQ(chosen.size(), 2u) << "the seeds give both outcomes";
}

}  // namespace
}  // namespace tarvos::test::movement_behaviours
