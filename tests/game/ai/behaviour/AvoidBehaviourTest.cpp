// The avoid behaviour: the sphere contact prediction, and over moving vehicles the candidates it weighs and
// skips, the scores it sums and the one it hands to its generator, the slow movers it gives the bot's path
// finding, the light evaluation, and the manager's row that makes it with its three generators.
#include "game/ai/behaviour/BBAvoid.h"
#include "game/ai/behaviour/BotBehaviourManager.h"
#include "game/ai/generator/BBPAvoidCollision2d.h"
#include "game/ai/generator/BBPAvoidCollision3d.h"
#include "game/ai/generator/BBPAvoidCollisionInfantery.h"
#include "game/ai/generator/BBPBailOut.h"
#include "game/ai/settings/AISettings.h"
#include "tests/game/ai/behaviour/MoverWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvos::test::avoid_behaviour {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// The prediction works on one relative motion: P is the other's position, V its velocity, both as
// seen from the own sphere, and L is the look-ahead in seconds. It returns 1 or 0 and fills in the
// contact point and time as far as it gets.
TEST(CollisionPrediction, TouchesWithinTheLookAheadAndNothingElse) {
    struct Case {
        const char* what;
        Vec3 P, V;
        float L;
        float hit, time;
        Vec3 contact;
    };
    // A marker for the contact point: expecting it back means the prediction left the argument
    // alone, as it does for spheres that already overlap.
    const Vec3 untouched(9.0f, 9.0f, 9.0f);
    // Radius sum 2 throughout; head on from 10 at 5 the spheres touch after 1.6 s, the other 2 ahead.
    const Case cases[] = {
        {"overlapping", {1, 0, 0}, {0, 0, 0}, 5, 1, 0, untouched},
        {"overlapping and fast", {1, 1, 0}, {100, 0, 0}, 5, 1, 0, untouched},
        {"head on", {10, 0, 0}, {-5, 0, 0}, 5, 1, 1.6f, {2, 0, 0}},
        {"head on, touching at the look-ahead", {10, 0, 0}, {-5, 0, 0}, 1.6f, 1, 1.6f, {2, 0, 0}},
        {"head on, touching beyond the look-ahead", {10, 0, 0}, {-5, 0, 0}, 1.5f, 0, 1.6f, untouched},
        {"closing below 0.2", {3, 0, 0}, {-0.19f, 0, 0}, 1000, 0, -1, untouched},
        {"at rest", {3, 0, 0}, {0, 0, 0}, 1000, 0, -1, untouched},
        {"moving apart", {10, 0, 0}, {5, 0, 0}, 1000, 0, -1, untouched},
        {"passing clear", {10, 3, 0}, {-5, 0, 0}, 1000, 0, -1, untouched},
    };
    for (const Case& c : cases) {
        Vec3 contact = untouched;
        // -1 stands for a time that was not written; the cases without a computed contact time
        // expect it back.
        float time = -1.0f;
        EXPECT_EQ(BBAvoid::collisionPredicted(c.P, c.V, c.L, 2.0f, contact, time), c.hit) << c.what;
        EXPECT_NEAR(time, c.time, 1e-5f) << c.what;
        EXPECT_NEAR((contact - c.contact).getMagnitude(), 0.0f, 1e-5f) << c.what;
    }
}

// The bot's vehicle stands at the origin moving +z at 10, in a box of half size 1 (sphere radius sqrt 3),
// with a look-ahead of 5 and a slow-mover limit of 1.
class AvoidBehaviour : public MoverWorld {
protected:
    AvoidBehaviour() {
        Setup setup;
        setup.velocity = Vec3(0.0f, 0.0f, 10.0f);
        own(setup);
    }
    // A vehicle ahead on the own track coming closer at the speed.
    unsigned int oncoming(float z, float speed, float mass = 1000.0f) {
        Setup setup;
        setup.at = Pos3(0.0f, 0.0f, z);
        setup.velocity = Vec3(0.0f, 0.0f, -speed);
        setup.mass = mass;
        return mover(setup);
    }
    // Runs the full evaluation, which weighs the surroundings anew; passing false instead asks for
    // the light one.
    float full(float factor = 1.0f) { return behaviour.calculateUrgency(&bot, true, factor); }

    // Both vehicles have a sphere of this size, so centres closer than twice this, about 3.46,
    // already touch.
    const float radius = std::sqrt(3.0f);
    // Declared before the behaviour, which keeps a pointer to it and so has to be destroyed first.
    BBPAvoidCollision2d generator{3};
    BBAvoid behaviour{3, 0, &generator, {}, nullptr, nullptr};
};

TEST_F(AvoidBehaviour, TheSummedScoresAreTheUrgencyAndTheTopOneGoesToTheGenerator) {
    // The heavy one is farther away but scores 666.7 against 300 for the light one, so it is the
    // score and not the distance that chooses the obstacle.
    const unsigned int heavy = oncoming(30.0f, 10.0f, 1000.0f);
    const unsigned int light = oncoming(20.0f, 10.0f, 300.0f);
    // Closing at 20: 1000 * 20 / 30 and 300 * 20 / 20.
    EXPECT_NEAR(full(0.5f), 0.5f * (1000.0f * 20.0f / 30.0f + 300.0f), 1e-2f);
    EXPECT_EQ(behaviour.getTarget(&bot), heavy);
    EXPECT_TRUE(generator.isInitiated(&bot));
    EXPECT_EQ(generator.getObstacle(&bot), heavy);
    // The centres are 30 apart and close at 20, which gives 1.5 s; the two sphere radii take off
    // about 0.17 s.
    EXPECT_NEAR(generator.getTimeOfContact(&bot), 1.5f - 2.0f * radius / 20.0f, 1e-5f);
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot)) << "a valid handle is never 0";
    EXPECT_TRUE(bot.obstacles.empty()) << "nothing slow and nothing touching";
    // The search reaches as far as the own vehicle gets within the look-ahead, 5 * 10, plus its
    // own sphere.
    EXPECT_FLOAT_EQ(world.circles[1][1].radii.back(), radius + 5.0f * 10.0f);
    (void)light;

    bot.takingOrders = true;
    // 3 is this behaviour's own id, so the order applies to it; the order factor 2 then cancels
    // the 0.5 passed in, and the plain sum of about 966.7 remains.
    bot.orderedBehaviour = 3;
    bot.memory.orderFactor = 2.0f;
    EXPECT_NEAR(full(0.5f), 1000.0f * 20.0f / 30.0f + 300.0f, 1e-2f) << "scaled by the order factor";
}

TEST_F(AvoidBehaviour, WithoutAFastThreatTheUrgencyIsZeroAndTheGeneratorIsOff) {
    const unsigned int other = oncoming(30.0f, 10.0f);
    // This evaluation switches the generator on, which the check for a changed target further down
    // needs.
    EXPECT_GT(full(), 0.0f);
    // It now crawls: still predicted to touch, it goes to the path finding and scores nothing.
    drive(other, Vec3(0.0f, 0.0f, -0.5f));
    EXPECT_EQ(full(), 0.0f);
    EXPECT_EQ(behaviour.getUrgency(&bot), 0.0f);
    EXPECT_FALSE(generator.isInitiated(&bot));
    EXPECT_TRUE(behaviour.hasChangedTarget(&bot)) << "a plan had been initiated";
    // At 0.5 it is below the slow limit of 1, but the own speed still closes the gap: about 26.5
    // at 10.5 takes some 2.5 s, within the look-ahead of 5.
    EXPECT_EQ(bot.obstacles, (std::vector<unsigned int>{other, other})) << "itself, and as a slow mover near itself";
    EXPECT_EQ(full(), 0.0f);
    // The change is reported by the evaluation that ends the plan and not by the next one.
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot)) << "none had been";
}

TEST_F(AvoidBehaviour, TouchingObjectsGoToThePathFindingEvenWhenFastAndCoincidentCentresStayFinite) {
    // 2 apart is less than the 3.46 at which the spheres touch, so the contact time is 0. Its
    // speed of 10 is far above the slow limit, and touching alone brings it into the obstacle
    // list.
    const unsigned int close = oncoming(2.0f, 10.0f, 100.0f);
    EXPECT_NEAR(full(), 100.0f * 20.0f / 2.0f, 1e-2f);
    EXPECT_FLOAT_EQ(generator.getTimeOfContact(&bot), 0.0f);
    EXPECT_EQ(bot.obstacles, std::vector<unsigned int>{close});

    destroy(aiOf(close));
    // The bot's list keeps its entries until it is cleared.
    bot.obstacles.clear();
    // Both centres coincide, so dividing by the true distance would give infinity; with 0.01 in
    // its place the score is 100 * 20 / 0.01 = 200000.
    oncoming(0.0f, 10.0f, 100.0f);
    const float urgency = full();
    EXPECT_TRUE(std::isfinite(urgency));
    EXPECT_NEAR(urgency, 100.0f * 20.0f / 0.01f, 1.0f) << "centres held 0.01 apart";
}

TEST_F(AvoidBehaviour, SomeObjectsAreNeverAvoided) {
    // What the bot wants to change into: nothing, the other vehicle, or that vehicle's seat.
    enum Change { No, It, ItsSeat };
    struct Case {
        const char* what;
        Setup other;
        unsigned int ownTypes;
        Change changeTarget;
        bool ownSpawner;
        bool avoided;
    };
    Setup plain;
    // An oncoming vehicle that would surely be avoided; the other setups are copies of it with a
    // single change, so a different outcome comes from that change.
    plain.at = Pos3(0.0f, 0.0f, 30.0f);
    plain.velocity = Vec3(0.0f, 0.0f, -10.0f);
    // The copies must be made after the position and velocity are set, or they would stand still
    // at the default place.
    Setup soldier = plain, held = plain, shared = plain, seated = plain, body = plain;
    seated.seat = true;
    soldier.types = 1u << ITSoldier;
    held.spawnerHolding = 12;
    shared.shared = true;
    body.parts = {AIOFMobile};
    const unsigned int none = 0u;
    // The rows come in contrasts: a soldier avoids a vehicle but not another soldier, a seat
    // matters once the bot wants to change into it, and the held object is skipped when the
    // spawner is that of the own vehicle.
    const Case cases[] = {
        {"a vehicle", plain, none, No, false, true},
        {"a vehicle in the shared grid", shared, none, No, false, true},
        {"a vehicle, for a soldier", plain, 1u << ITSoldier, No, false, true},
        {"a soldier, for a soldier", soldier, 1u << ITSoldier, No, false, false},
        {"the vehicle the bot wants to change into", plain, none, It, false, false},
        {"a vehicle with a seat", seated, none, No, false, true},
        {"the vehicle whose seat the bot wants to change into", seated, none, ItsSeat, false, false},
        {"an object the own vehicle's spawner holds", held, none, No, true, false},
        {"an object another spawner holds", held, none, No, false, true},
        {"an object without a physical view", body, none, No, false, false},
    };
    // Removes the vehicle the fixture made, since each row brings its own with the types it needs.
    destroy(aiOf(bot.equipment));
    for (const Case& c : cases) {
        Setup self;
        self.velocity = Vec3(0.0f, 0.0f, 10.0f);
        self.types = c.ownTypes;
        own(self);
        const unsigned int other = mover(c.other);
        // The seat is looked up just for the row that asks for it, as the other vehicles may have
        // none.
        bot.changeTarget = c.changeTarget == It ? other : (c.changeTarget == ItsSeat ? seatOf(other) : 0xFFFFFFFFu);
        if (c.ownSpawner)
            ownSpawns(12);
        // With a single other vehicle around, an urgency above 0 means that this one was weighed.
        EXPECT_EQ(full() > 0.0f, c.avoided) << c.what;
        // Both vehicles go before the next row, which would otherwise find them standing in its
        // way.
        destroy(aiOf(other));
        destroy(aiOf(bot.equipment));
    }
}

TEST_F(AvoidBehaviour, ABotInASeatNeverAvoidsTheVehicleItSitsIn) {
    destroy(aiOf(bot.equipment));
    Setup carrier;
    carrier.velocity = Vec3(0.0f, 0.0f, 10.0f);
    carrier.seat = true;
    carrier.seatMoves = true;
    // The bot's equipment is now the seat and not the vehicle, so comparing handles alone would
    // not recognise the carrier as its own.
    bot.equipment = seatOf(mover(carrier));
    ASSERT_NE(record(bot.equipment), nullptr);
    EXPECT_EQ(full(), 0.0f);
    // The seat stands still, so it searches only its own sphere: another vehicle touching it is avoided.
    oncoming(1.5f, 10.0f);
    EXPECT_GT(full(), 0.0f) << "others are avoided from the seat";
}

TEST_F(AvoidBehaviour, WithoutItsVehicleOrItsMobileTemplateTheBotScoresNothing) {
    oncoming(30.0f, 10.0f);
    // Shows that the oncoming vehicle does count, so the zeros below come from what the bot lacks.
    EXPECT_GT(full(), 0.0f);
    bot.equipment = 0;
    EXPECT_EQ(full(), 0.0f);
    EXPECT_FALSE(generator.isInitiated(&bot));
    Setup walker;
    // A vehicle with a physical part but no mobile one.
    walker.parts = {AIOFPhysical};
    own(walker);
    EXPECT_EQ(full(), 0.0f);
}

TEST_F(AvoidBehaviour, TheLightEvaluationKeepsTheUrgencyOnlyWhileTheGeneratorIsOn) {
    oncoming(30.0f, 10.0f);
    const float urgency = full();
    EXPECT_GT(urgency, 0.0f);
    // The light evaluation returns the stored urgency as it is: the factor 0.1 is not applied.
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, false, 0.1f), urgency);
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot));
    generator.unInit(&bot);
    EXPECT_EQ(behaviour.calculateUrgency(&bot, false, 1.0f), 0.0f);
    // The stored urgency is cleared too, so later light evaluations do not bring the old one back.
    EXPECT_EQ(behaviour.getUrgency(&bot), 0.0f);

    // The behaviour accepts a plan generator of any class, so it has to find out for itself that
    // this one cannot avoid collisions.
    BBPBailOut other(3);
    BBAvoid unfit(3, 0, &other, {}, nullptr, nullptr);
    EXPECT_EQ(unfit.calculateUrgency(&bot, true, 1.0f), 0.0f) << "a generator of another kind";
}

// The slow movers within 5 times the own maximum speed (10) and the target's box radius (sqrt 3) go with it;
// fast ones, the own vehicle and those further off do not.
TEST_F(AvoidBehaviour, ASlowMoverTakesTheSlowMoversAroundItToThePathFinding) {
    const unsigned int target = oncoming(30.0f, 0.5f);
    Setup near, fast, far;
    near.at = Pos3(30.0f, 0.0f, 30.0f);
    // As far from the target as the near one, so it is its speed of 5, above the limit of 1, that
    // keeps it out.
    fast.at = Pos3(-30.0f, 0.0f, 30.0f);
    fast.velocity = Vec3(5.0f, 0.0f, 0.0f);
    // One unit beyond the search radius of 50 plus the box radius.
    far.at = Pos3(0.0f, 0.0f, 30.0f + 50.0f + radius + 1.0f);
    const unsigned int nearby = mover(near);
    mover(fast);
    mover(far);
    behaviour.addSlowMovingPathfindingObstacle(&bot, target);
    // The target is there twice: put in first as itself, then found again by the search around its
    // own position.
    std::vector<unsigned int> expected{target, target, nearby};
    // The first entry must stay in front; the rest is sorted because the numbers of the handles
    // are not fixed by the test.
    std::sort(expected.begin() + 1, expected.end());
    EXPECT_EQ(bot.obstacles, expected) << "the target first, then the slow movers around it in handle order";
    EXPECT_FLOAT_EQ(world.circles[1][1].radii.back(), 50.0f + radius);
}

TEST(AvoidRow, TheManagerMakesTheAvoidBehaviourWithEachOfItsGenerators) {
    quor::tal2::SmartPtr<AISettings> settings{new AISettings()};
    // The settings are in their global slot, with the numbers of bots and behaviours set, before
    // the manager is created.
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    settings->setMaxNBots(4);
    settings->setNBehaviours(6);
    quor::tal2::SmartPtr<BotBehaviourManager> manager{new BotBehaviourManager()};
    // The name is tied to id 4, and the generators made for "Avoid" must carry this id in their
    // plans.
    manager->setBehaviourName(4, "Avoid");
    // One weight for each of the 6 behaviours set above.
    float weights[6] = {1, 1, 1, 1, 1, 1};
    for (const char* name : {"BBPAvoidCollision2d", "BBPAvoidCollision3d", "BBPAvoidCollisionInfantery"}) {
        std::string error;
        // create() gives back an object the caller owns; on failure the text in error is printed
        // with the check below.
        std::unique_ptr<BotBehaviour> made(manager->create("Avoid", "BBAvoid", name, 0, 0, "", weights, error));
        ASSERT_NE(dynamic_cast<BBAvoid*>(made.get()), nullptr) << name << error;
        // The behaviour does not delete its generator, so the test takes it over; being declared
        // later, it is destroyed before the behaviour.
        std::unique_ptr<PlanGenerator> generator(made->getGenerator());
        auto* avoid = dynamic_cast<BBPAvoidCollision*>(generator.get());
        ASSERT_NE(avoid, nullptr) << name;
        EXPECT_EQ(avoid->getBehaviourIdOfPlans(), 4) << name;
    }
}

}  // namespace
}  // namespace tarvos::test::avoid_behaviour
