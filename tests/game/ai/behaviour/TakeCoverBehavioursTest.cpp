// The take-cover behaviours of ground vehicles and aircraft over real records: the wedges, the threats they
// weigh (direct and indirect fire, occupied enemies with their seats, distance floor, sectors), the cover
// search and its scaling, the urgency's distance floor, the resets, and the aircraft's danger ahead.
#include "game/ai/behaviour/BBTakeCover.h"
#include "game/ai/behaviour/BBTakeCover3d.h"
#include "game/ai/generator/BBPTakeCover.h"
#include "game/ai/generator/BBPTakeCover3d.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/Information.h"
#include "menu/api/RadioMessage.h"
#include "tests/game/ai/behaviour/CoverWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test::take_cover_behaviours {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::Vec3;
namespace menu = quor::gw::menu;

// factor (1 + s) (D(k) S(0.1 max(10, distance)) - 0.19).
float coverUrgency(float k, float distance, float factor = 1.0f, float s = 0.0f) {
    const float shaped =
        DecleiningSlopeCurve::calculate(k) * SCurve::calculate(0.1f * std::max(10.0f, distance)) - 0.19f;
    return factor * (1.0f + s) * shaped;
}

TEST(ThreatWedges, OffsetsFallIntoAQuadrantWedgeAndADiagonalOneInBothNumberings) {
    struct Case {
        Vec3 d;
        int vehicle[2];
        int soldier[2];
    };
    // Borders (x = 0, z = 0, x = z, x = -z) count in the wedge whose test asks for at least 0.
    for (const Case& c : {Case{Vec3(1, 0, 3), {1, 4}, {0, 4}}, Case{Vec3(-3, 0, 1), {0, 7}, {3, 7}},
             Case{Vec3(3, 0, -1), {2, 5}, {2, 6}}, Case{Vec3(-1, 0, -3), {3, 6}, {1, 5}},
             Case{Vec3(0, 0, 0), {1, 5}, {2, 4}}, Case{Vec3(0, 0, 2), {1, 4}, {0, 4}},
             Case{Vec3(2, 0, 0), {1, 5}, {2, 4}}, Case{Vec3(2, 0, 2), {1, 5}, {2, 4}},
             Case{Vec3(-2, 0, 2), {0, 4}, {0, 7}}, Case{Vec3(2, 0, -2), {2, 5}, {2, 6}}}) {
        const auto vehicle = vehicleWedges(c.d);
        const auto soldier = soldierWedges(c.d);
        EXPECT_EQ(vehicle[0], c.vehicle[0]) << c.d.x << ", " << c.d.z;
        EXPECT_EQ(vehicle[1], c.vehicle[1]) << c.d.x << ", " << c.d.z;
        EXPECT_EQ(soldier[0], c.soldier[0]) << c.d.x << ", " << c.d.z;
        EXPECT_EQ(soldier[1], c.soldier[1]) << c.d.x << ", " << c.d.z;
    }
}

class TakeCover : public CoverWorld {
protected:
    TakeCover() { ownUnit(); }
    // The hiding point the fake path finding gives for a cover of radius 1 at c against a threat at q.
    static Pos3 hidingFor(const Pos3& c, const Pos3& q) {
        Vec3 away = c - q;
        away.normalize();
        const Pos3 from = c + away * 0.75f;
        return Pos3(from.x, 0.0f, from.z);
    }
    std::string initAt(const Pos3& threat, const Pos3& cover, unsigned int handle) {
        return "init position " + describe(threat) + " " + describe(hidingFor(cover, threat)) + " " +
               std::to_string(handle);
    }

    BBPTakeCover generator{3};
    BBTakeCover behaviour{3, 0, &generator, {}, nullptr, nullptr};
};

// Fire from +x and +z: a (2) lies in wedges 1 and 4, b (2) in 2 and 5, c (1) in 1 and 5; wedges 1 and 5 tie
// at 3 and the lower one, 1, is taken, whose strongest source is a.
TEST_F(TakeCover, TheStrongestWedgeChoosesTheThreatAndTheLowerWedgeWinsATie) {
    const unsigned int shelter = cover({Pos3(-6, 0, -6)});
    incoming(Pos3(10, 0, -1), 2.0f);
    incoming(Pos3(1, 0, 10), 2.0f);
    incoming(Pos3(10, 0, 10), 1.0f);
    const float urgency = behaviour.calculateUrgency(&bot, true, 0.5f);
    EXPECT_FLOAT_EQ(urgency, coverUrgency(5.0f * 1.3f, distance(Pos3(1, 0, 10), Pos3(0, 0, 0)), 0.5f));
    EXPECT_TRUE(generator.isInitiated(&bot));
    EXPECT_EQ(givenTo(generator, &bot), initAt(Pos3(1, 0, 10), Pos3(-6, 0, -6), shelter));
    EXPECT_EQ(behaviour.getTarget(&bot), shelter);
    EXPECT_TRUE(behaviour.hasChangedTarget(&bot)) << "no threat before";
    Pos3 held;
    ASSERT_TRUE(behaviour.getDanger(&bot).getPosition(held));
    EXPECT_EQ(Vec3(held), Vec3(1, 0, 10));

    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 0.5f), urgency);
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot)) << "the same fire again";
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, false, 7.0f), urgency) << "the quick pass keeps it";
    generator.unInit(&bot);
    EXPECT_EQ(behaviour.calculateUrgency(&bot, false, 1.0f), 0.0f);
    EXPECT_EQ(behaviour.getUrgency(&bot), 0.0f);
}

TEST_F(TakeCover, FireAndEnemiesAreWeighedAsTheirKindSays) {
    struct Case {
        const char* name;
        bool indirect;
        float k;
    };
    for (const Case& c : {Case{"direct", false, 0.1f}, Case{"indirect", true, 0.08f}}) {
        world.incoming.clear();
        world.covers.clear();
        cover({Pos3(0, 0, -5)});
        incoming(Pos3(0, 0, 20), 0.1f, c.indirect);
        EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), coverUrgency(c.k * 1.3f, 20.0f)) << c.name;
    }
}

// A vehicle with a driver and two gunners counts all three; nearer than 5 it counts as at 5, and inside the
// building the bot stands in as half as far; an empty vehicle counts nothing.
TEST_F(TakeCover, EnemiesCountTheirOccupiedPositionsOverTheirDistance) {
    auto crewStrength = [&](unsigned int handle) {
        float sum = strengthOf(handle);
        AIObject* vehicle = objectOf(handle);
        int it = vehicle->getFirstSecondaryObjectIterator();
        for (AIObject* seat = vehicle->getSecondaryObject(it); seat; seat = vehicle->getSecondaryObject(it))
            sum += strengthOf(seat->getInformation(1));
        return sum;
    };
    const unsigned int shelter = cover({Pos3(0, 0, -5)});
    const unsigned int crewed = spottedEnemy(Pos3(0, 0, 3), {1, 1, 1});
    const float sum = crewStrength(crewed);
    ASSERT_GT(sum, strengthOf(crewed) + 1.0f) << "the seats have strengths of their own";
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), coverUrgency(sum / 5.0f * 1.3f, 10.0f));
    EXPECT_EQ(givenTo(generator, &bot), "init object " + std::to_string(crewed) + " " +
                                            describe(hidingFor(Pos3(0, 0, -5), Pos3(0, 0, 3))) + " " +
                                            std::to_string(shelter));

    bot.spotted.clear();
    const unsigned int housed = spottedEnemy(Pos3(0, 0, 8), {1, 1, 1});
    const unsigned int building = cover({Pos3(30, 0, 30)});
    world.covers.pop_back();
    putInside(own, objectOf(building));
    putInside(objectOf(housed), objectOf(building));
    seenBy(objectOf(housed), 1);
    const float housedSum = crewStrength(housed);
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), coverUrgency(housedSum / 4.0f * 1.3f, 10.0f))
        << "in the bot's sector";
    ASSERT_LT(housedSum / 4.0f * 1.3f, 1.0f) << "below the curve's saturation";

    bot.spotted.clear();
    spottedEnemy(Pos3(0, 0, 8), {4, 2}, false);
    EXPECT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_FALSE(generator.isInitiated(&bot));
}

TEST_F(TakeCover, WithoutAPassableHidingPointTheBotDoesNotTakeCover) {
    cover({Pos3(0, 0, -5)});
    incoming(Pos3(0, 0, 20), 5.0f);
    ASSERT_GT(behaviour.calculateUrgency(&bot, true, 1.0f), 0.0f);
    ASSERT_TRUE(behaviour.getDanger(&bot).isSet());
    paths.rule = [](const quor::tal2::Pos2&, const quor::tal2::Pos2&, quor::tal2::Pos2&) { return false; };
    EXPECT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_EQ(behaviour.getUrgency(&bot), 0.0f);
    EXPECT_FALSE(generator.isInitiated(&bot));
    EXPECT_FALSE(behaviour.getDanger(&bot).isSet()) << "the threat set aside goes";
    EXPECT_EQ(world.covers.size() + 1, paths.validTraces.size()) << "one trace per cover and pass";
}

// Equal covers at equal distances: values 4 then 2 give B = 4 with m = 1.3, then m x (1 + 0.3 x 2 / 4).
TEST_F(TakeCover, FurtherCoversScaleTheThreatByTheirShareOfTheBest) {
    const unsigned int best = cover({Pos3(5, 0, 0), 4.0f});
    cover({Pos3(-5, 0, 0), 2.0f});
    incoming(Pos3(0, 0, 20), 0.1f);
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), coverUrgency(0.1f * 1.495f, 20.0f));
    EXPECT_EQ(behaviour.getTarget(&bot), best);
}

TEST_F(TakeCover, AThreatNearerThanTenUrgesAsOneAtTen) {
    cover({Pos3(0, 0, -5)});
    FireObject* near = incoming(Pos3(0, 0, 5), 0.2f);
    const float atFive = behaviour.calculateUrgency(&bot, true, 1.0f);
    world.incoming.remove(near);
    incoming(Pos3(0, 0, 10), 0.2f);
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), atFive);
    EXPECT_FLOAT_EQ(atFive, coverUrgency(0.2f * 1.3f, 10.0f));
}

TEST_F(TakeCover, AQuietBotKeepsItsThreatUntilReset) {
    cover({Pos3(0, 0, -5)});
    incoming(Pos3(0, 0, 20), 1.0f);
    radio.strengths[{menu::RMLocalTakeCover, bot.id}] = 1.0f;
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), coverUrgency(1.3f, 20.0f, 1.0f, 1.0f));
    world.incoming.clear();
    EXPECT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_FALSE(generator.isInitiated(&bot));
    EXPECT_TRUE(behaviour.getDanger(&bot).isSet()) << "no threat at all leaves the held one";
    behaviour.reset(&bot);
    EXPECT_FALSE(behaviour.getDanger(&bot).isSet());
    EXPECT_EQ(behaviour.getTarget(&bot), 0xFFFFFFFFu);
}

// An order for the behaviour scales the objects it names, or the whole threat when it names none; a bot that
// takes no orders is not scaled.
TEST_F(TakeCover, AnOrderScalesItsObjectsOrTheWholeThreat) {
    cover({Pos3(0, 0, -5)});
    const unsigned int enemy = spottedEnemy(Pos3(0, 0, 20), {1});
    incoming(Pos3(0, 0, 20), 0.1f);
    const float e = strengthOf(enemy) / 20.0f;
    bot.orderedBehaviour = 3;
    bot.memory.orderFactor = 0.5f;
    struct Case {
        const char* name;
        bool taking;
        std::vector<unsigned int> list;
        float k;
    };
    for (const Case& c : {Case{"the enemy ordered", true, {enemy}, (0.1f + 0.5f * e) * 1.3f},
             Case{"nothing named", true, {}, (0.1f + e) * 1.3f * 0.5f},
             Case{"not taking orders", false, {enemy}, (0.1f + e) * 1.3f}}) {
        bot.takingOrders = c.taking;
        bot.orderList = c.list;
        EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), coverUrgency(c.k, 20.0f)) << c.name;
    }
}

class AircraftTakeCover : public CoverWorld {
protected:
    AircraftTakeCover() { ownUnit(); }
    BBPTakeCover3d generator{3};
    BBTakeCover3d behaviour{3, 0, &generator, {}, nullptr, nullptr};
};

TEST_F(AircraftTakeCover, WithoutThreatsItAnswersOnePlusCheckYourSixAndStoresNothing) {
    radio.strengths[{menu::RMLocalCheckYourSix, bot.id}] = 0.5f;
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 1.5f);
    EXPECT_EQ(behaviour.getUrgency(&bot), 0.0f);
    EXPECT_TRUE(behaviour.hasChangedTarget(&bot)) << "as constructed";
    EXPECT_FALSE(generator.isInitiated(&bot));

    incoming(Pos3(0, 0, 100), 0.0f);
    EXPECT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 0.0f) << "threats summing to 0";
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot));
}

// An enemy aircraft straight ahead counts twice its strength, one straight behind nothing, one abeam once.
TEST_F(AircraftTakeCover, EnemyAircraftCountByHowFarAheadTheyAre) {
    const unsigned int ahead = spottedAircraft(Pos3(0, 0, 200), 3);
    const float strength = strengthOf(ahead);
    ASSERT_GT(strength, 0.0f);
    spottedAircraft(Pos3(0, 0, -200), 3);
    spottedEnemy(Pos3(0, 0, 50), {5});  // not an aircraft
    incoming(Pos3(0, 0, 100), 0.5f);
    radio.strengths[{menu::RMLocalCheckYourSix, bot.id}] = 1.0f;
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 0.5f), 2.0f * ((2.0f * strength + 0.5f) * 0.5f));
    EXPECT_TRUE(generator.isInitiated(&bot));
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot));
    spottedAircraft(Pos3(200, 0, 0), 3);
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 2.0f * (3.0f * strength + 0.5f));
}

}  // namespace
}  // namespace tarvos::test::take_cover_behaviours
