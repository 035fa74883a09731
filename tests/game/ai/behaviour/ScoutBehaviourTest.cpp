// The scout behaviour over real records with a seeded shared generator: sector directions and their spread,
// the sources each sector weighs (fire with its floor, heard and lost enemies, attackers), the plan's base,
// ties, the camera test ahead of the camera only, the scouting interrupt, and the dummies' release after an
// AI reset.
#include "core/Random.h"
#include "game/ai/behaviour/BBScout.h"
#include "game/ai/generator/BBPScout.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/behaviour/CoverWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarvos::test::scout_behaviour {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

constexpr float kRadiansToDegrees = 57.29578f;

// A plan root of the info-wrapper kind given.
struct WrapperOfType : BAPInfoWrapper {
    explicit WrapperOfType(int type) : BAPInfoWrapper(nullptr, 0), type(type) {}
    int getInfoType() override { return type; }
    int type;
};

// The signed angle (degrees) from a to b in the ground plane, from x towards z.
float turnDegrees(const Vec3& a, const Vec3& b) {
    // Cross over dot, so neither length matters and height is ignored: from (1, 0, 0) to (0, 0, 1)
    // gives +90.
    return std::atan2(a.x * b.z - a.z * b.x, a.x * b.x + a.z * b.z) * kRadiansToDegrees;
}

TEST(ScoutSectors, TheDirectionIsTheSectorsMiddleTurnedByTheDrawTimesTheSpread) {
    const Vec3 up(0, 1, 0);
    struct Case {
        int sector;
        Vec3 middle;
    };
    for (const Case& c :
        {Case{0, Vec3(0, 0, 1)}, Case{1, Vec3(0, 0, -1)}, Case{2, Vec3(1, 0, 0)}, Case{3, Vec3(-1, 0, 0)},
            Case{4, Vec3(0.70710677f, 0, 0.70710677f)}, Case{7, Vec3(-0.70710677f, 0, 0.70710677f)}})
        for (float spread : {1.0f, 1.0f / 6.0f, 0.0f}) {
            // The shared generator and a private one start from the same seed, so the private one
            // foretells the draw that sectorDirection takes.
            quor::tal2::Rand.setSeed(11u + static_cast<unsigned int>(c.sector));
            quor::tal2::Random draws;
            draws.setSeed(11u + static_cast<unsigned int>(c.sector));
            // Maps a draw from 0..1 to -1..1 and scales it to at most 22.5 degrees either way: a
            // draw of 0.75 at spread 1/6 gives 3.75 x 0.5 = 1.875 degrees. Spread 0 leaves the
            // sector's middle.
            const float expected = 22.5f * spread * (2.0f * draws.getUniform() - 1.0f);
            const Vec3 direction = BBScout::sectorDirection(up, c.sector, spread);
            EXPECT_NEAR(direction.getMagnitude(), 1.0f, 1e-5f);
            EXPECT_NEAR(turnDegrees(c.middle, direction), expected, 1e-3f) << c.sector << " " << spread;
        }
}

class Scouting : public CoverWorld {
protected:
    Scouting() {
        ownUnit();
        timer.gameTime = 100.0f;
        quor::tal2::Rand.setSeed(5u);
        // No interest: the sums alone drive the urgency.
        bot.invAttention = 0.0f;
    }
    // The urgency expected for the summed worth of the sectors and the weight of the chosen one: a
    // total of 0.2 at 0.75 is the curve at 0.015.
    float expectedUrgency(float total, float weight) { return DecleiningSlopeCurve::calculate(0.1f * total * weight); }

    // Declared ahead of the behaviour, which is given its address, and so destroyed after it.
    BBPScout generator{2};
    BBScout scout{2, 0, &generator, {}, nullptr, nullptr};
};

TEST_F(Scouting, AQuietBotLooksIntoTheSectorLongestUnwatchedTheNarrowerTheLonger) {
    // Both quads add to the sum, (40 + 10) x 0.01 = 0.5, while the larger one picks the sector.
    bot.inertia[BBScout::quadOf(3)] = 40.0f;
    bot.inertia[BBScout::quadOf(6)] = 10.0f;
    quor::tal2::Random draws;
    draws.setSeed(5u);
    // This takes the first number after the seed, so the test also fails if choosing the sector
    // draws one.
    const float expected = 22.5f / 6.0f * (2.0f * draws.getUniform() - 1.0f);
    EXPECT_FLOAT_EQ(scout.calculateUrgency(&bot, true, 1.0f), expectedUrgency(0.01f * 50.0f, 0.75f));
    EXPECT_EQ(scout.getChosenSector(&bot), 3);
    ASSERT_TRUE(generator.isInitiated(&bot));
    EXPECT_NEAR(turnDegrees(Vec3(-1, 0, 0), generator.getScoutDirection(&bot)), expected, 1e-3f)
        << "spread 1/6 from 25";
    EXPECT_TRUE(scout.hasChangedTarget(&bot));
    EXPECT_EQ(bot.invAttention, 1.0f) << "an attention of 0 is taken as 1";
    EXPECT_EQ(scout.getInterest(&bot), 0.0f);

    // A pass with false returns the stored urgency while the generator is initiated; after unInit
    // it drops to 0, which counts as a change of target.
    EXPECT_FLOAT_EQ(scout.calculateUrgency(&bot, false, 1.0f), scout.getUrgency(&bot));
    generator.unInit(&bot);
    EXPECT_EQ(scout.calculateUrgency(&bot, false, 1.0f), 0.0f);
    EXPECT_TRUE(scout.hasChangedTarget(&bot)) << "its urgency fell to 0";
}

// Fire at +x whose age weight is far below 0.1 still counts 0.1 in sectors 2 and 4; an attacker's fire from
// -x (sectors 3 and 7) makes its sector weigh 1.0.
TEST_F(Scouting, SectorsWeighFireAtLeastATenthAndAttackersInFull) {
    incoming(Pos3(10, 0, 0), 0.001f);
    // The floor applies in each of the two sectors, 2 x 0.1 = 0.2.
    EXPECT_FLOAT_EQ(scout.calculateUrgency(&bot, true, 1.0f), expectedUrgency(0.2f, 0.75f));
    EXPECT_TRUE(scout.getChosenSector(&bot) == 2 || scout.getChosenSector(&bot) == 4);
    ASSERT_TRUE(generator.isInitiated(&bot));
    EXPECT_NEAR(generator.getScoutDirection(&bot).x, 1.0f, 1e-6f) << "towards the fire";
    const unsigned int dummy = scout.getTarget(&bot);
    ASSERT_NE(record(dummy), nullptr);
    EXPECT_EQ(Vec3(record(dummy)->getPosition()), Vec3(10, 0, 0)) << "the dummy marks the source";

    FireObject* shot = incomingAt(Pos3(-10, 0, 0), 0.02f, timer.gameTime);
    // Out of the incoming list, the shot reaches the sums through the attacker entry alone and is
    // not counted twice.
    world.incoming.remove(shot);
    bot.attackers.push_back({12345u, shot});
    // The 0.02 shot is worth 0.2 in each of its two sectors, 0.4 together; with the earlier fire
    // that makes 0.6, the curve at 0.06.
    EXPECT_FLOAT_EQ(scout.calculateUrgency(&bot, true, 1.0f), expectedUrgency(0.2f + 0.4f, 1.0f));
    EXPECT_TRUE(scout.getChosenSector(&bot) == 3 || scout.getChosenSector(&bot) == 7);
}

TEST_F(Scouting, AnEnemyOutOfSightThatFiredCountsOnceAsLost) {
    const unsigned int lost = spottedEnemy(Pos3(-10, 0, 0), {2});
    bot.spotted[lost].outOfSight = true;
    bot.spotted[lost].lostSightTime = timer.gameTime - 2.0f;
    FireObject* shot = incomingAt(Pos3(-10, 0, 0), 0.05f, timer.gameTime);
    world.incoming.remove(shot);
    bot.attackers.push_back({lost, shot});
    // At distance 10 the strength is divided by 1.1, then multiplied by the 2 seconds since sight
    // was lost. It counts in two sectors, and the attacker entry of the same handle adds nothing,
    // so the weight stays 0.75.
    const float v = strengthOf(lost) / (0.01f * 10.0f + 1.0f) * 2.0f;
    EXPECT_FLOAT_EQ(scout.calculateUrgency(&bot, true, 1.0f), expectedUrgency(2.0f * v, 0.75f));

    bot.spotted[lost].outOfSight = false;
    bot.heard.push_back({lost, Pos3(0, 0, -10), false, timer.gameTime - 1.5f});
    const float heard = strengthOf(lost) * 1.5f / 30.0f;
    // The attacker's 0.5 has to beat the heard enemy's share, or the chosen sector would not be
    // the one that weighs 1.0.
    ASSERT_LT(heard, 0.5f);
    EXPECT_FLOAT_EQ(scout.calculateUrgency(&bot, true, 1.0f), expectedUrgency(2.0f * (heard + 0.5f), 1.0f))
        << "heard 1.5 s ago, and the attacker in full";
}

TEST_F(Scouting, ThePlanInHandSetsWhatUnwatchedQuadsAreWorth) {
    struct Case {
        const char* name;
        int wrapper;  // -1: no plan
        float base;
    };
    for (const Case& c :
        {Case{"no plan", -1, 0.01f}, Case{"take cover", 6, 0.005f}, Case{"fire", 0, 0.0f}, Case{"roam", 4, 0.01f}}) {
        // Deleting null does nothing; otherwise the plan of the round before goes here, ahead of
        // its replacement.
        delete bot.plan;
        bot.plan = c.wrapper < 0 ? nullptr : new WrapperOfType(c.wrapper);
        bot.inertia[BBScout::quadOf(5)] = 20.0f;
        // A quad unwatched for 20 is worth 0.2, 0.1 or nothing by the plan, the curve being taken
        // at 0.015, 0.0075 or 0.
        EXPECT_FLOAT_EQ(scout.calculateUrgency(&bot, true, 1.0f), expectedUrgency(20.0f * c.base, 0.75f)) << c.name;
    }
}

TEST_F(Scouting, TiesKeepTheCurrentSectorWithoutADraw) {
    incoming(Pos3(10, 0, 0), 1.0f);
    scout.calculateUrgency(&bot, true, 1.0f);
    const int first = scout.getChosenSector(&bot);
    ASSERT_TRUE(first == 2 || first == 4);
    // Several seeds, because a tie broken by a draw could still hit the current sector by luck
    // with one.
    for (unsigned int seed : {1u, 2u, 3u, 4u}) {
        quor::tal2::Rand.setSeed(seed);
        scout.calculateUrgency(&bot, true, 1.0f);
        EXPECT_EQ(scout.getChosenSector(&bot), first) << seed;
        EXPECT_FALSE(scout.hasChangedTarget(&bot));
        // A fresh generator with the same seed shows the state the shared one must still have; the
        // direction towards a fire needs no draw either.
        quor::tal2::Random untouched;
        untouched.setSeed(seed);
        EXPECT_EQ(quor::tal2::Rand.getState(), untouched.getState()) << "no draw, seed " << seed;
    }
}

TEST_F(Scouting, WithNothingToWeighItDoesNotUrge) {
    EXPECT_EQ(scout.calculateUrgency(&bot, true, 1.0f), 0.0f);
    // Pins the curve's value at 0, on which expectations with an empty sum rest, such as the fire
    // plan's.
    EXPECT_EQ(DecleiningSlopeCurve::calculate(0.0f), 0.0f);
}

// Looking along the camera already lets go; straight behind it does not.
TEST_F(Scouting, OnlyADirectionAheadOfTheCameraCountsAsLookedAt) {
    FireObject* ahead = incoming(Pos3(0, 0, 10), 1.0f);
    EXPECT_EQ(scout.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_EQ(scout.getChosenSector(&bot), -1);
    EXPECT_TRUE(scout.hasChangedTarget(&bot));
    EXPECT_FALSE(generator.isInitiated(&bot));

    // With the fire ahead gone, the one behind is the sole source; it lies on the camera's axis
    // too, so the test must tell the two ends apart.
    world.incoming.remove(ahead);
    incoming(Pos3(0, 0, -10), 1.0f);
    EXPECT_GT(scout.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_TRUE(scout.getChosenSector(&bot) == 1 || scout.getChosenSector(&bot) == 6);
    ASSERT_TRUE(generator.isInitiated(&bot));
    EXPECT_NEAR(generator.getScoutDirection(&bot).z, -1.0f, 1e-6f);
}

TEST_F(Scouting, AfterFiveSecondsOfScoutingTheSectorAndTheInterestLoseTheirPull) {
    bot.invAttention = 1.0f;
    bot.inertia[BBScout::quadOf(6)] = 30.0f;
    scout.calculateUrgency(&bot, true, 1.0f);
    EXPECT_EQ(scout.getChosenSector(&bot), 6);
    EXPECT_EQ(scout.getInterest(&bot), 100.0f);
    bot.scouting = true;
    // Three seconds after the choice is still short of five; three more make six, and then the
    // quad is reset once and the interest falls from 100 to 0.
    timer.gameTime += 3.0f;
    scout.calculateUrgency(&bot, true, 1.0f);
    EXPECT_TRUE(bot.quadResets.empty()) << "the time in the sector restarted at the change";
    timer.gameTime += 3.0f;
    scout.calculateUrgency(&bot, true, 1.0f);
    EXPECT_EQ(bot.quadResets, std::vector<int>{BBScout::quadOf(6)});
    EXPECT_EQ(scout.getInterest(&bot), 0.0f);
}

// Without its own record, body or steerable camera a unit has nothing to look around with; without a
// mobile part it is merely not turnable.
TEST_F(Scouting, OnlyAUnitWithABodyAndACameraScouts) {
    incoming(Pos3(10, 0, 0), 1.0f);
    const float urgency = expectedUrgency(2.0f, 0.75f);
    bot.equipment = 0;
    EXPECT_EQ(scout.calculateUrgency(&bot, true, 1.0f), 0.0f) << "no record";
    UnitSetup blind;
    blind.control = false;
    ownUnit(blind);
    EXPECT_EQ(scout.calculateUrgency(&bot, true, 1.0f), 0.0f) << "no control info";
    UnitSetup fixed;
    fixed.mobile = false;
    ownUnit(fixed);
    EXPECT_FLOAT_EQ(scout.calculateUrgency(&bot, true, 1.0f), urgency) << "no mobile part";
}

// A camera that cannot turn to +x: a unit that turns as a whole looks there anyway, any other lets it be.
TEST_F(Scouting, ADirectionTheCameraCannotTakeNeedsAUnitThatTurns) {
    controlKind.low = Vec3(-0.5f, -kCameraHalfTurn, 0.0f);
    controlKind.high = Vec3(0.5f, kCameraHalfTurn, 0.0f);
    incoming(Pos3(10, 0, 0), 1.0f);
    EXPECT_EQ(scout.calculateUrgency(&bot, true, 1.0f), 0.0f);
    // The sector stays chosen here, unlike a direction already looked at, which clears it to -1.
    EXPECT_TRUE(scout.getChosenSector(&bot) == 2 || scout.getChosenSector(&bot) == 4) << "still chosen";
    EXPECT_FALSE(generator.isInitiated(&bot));
    mobileKind.turnable = true;
    EXPECT_FLOAT_EQ(scout.calculateUrgency(&bot, true, 1.0f), expectedUrgency(2.0f, 0.75f));
    ASSERT_TRUE(generator.isInitiated(&bot));
    EXPECT_NEAR(generator.getScoutDirection(&bot).x, 1.0f, 1e-6f);
}

TEST_F(Scouting, ResetKeepsTheBotsDummy) {
    const unsigned int dummy = scout.getTarget(&bot);
    ASSERT_NE(record(dummy), nullptr);
    // The reset clears the urgency and marks a change but keeps the handle, so the dummy's record
    // is not made anew.
    scout.reset(&bot);
    EXPECT_EQ(scout.getTarget(&bot), dummy);
    EXPECT_TRUE(scout.hasChangedTarget(&bot));
    EXPECT_EQ(scout.getUrgency(&bot), 0.0f);
}

// Each dummy goes exactly once: with its behaviour while the manager holds it, with the manager otherwise.
TEST_F(Scouting, DummiesGoOnceWhetherTheManagerKeptThemOrNot) {
    auto another = std::make_unique<BBScout>(2, 0, &generator, std::vector<unsigned short>{}, nullptr, nullptr);
    const unsigned int dummy = another->getTarget(&bot);
    ASSERT_NE(record(dummy), nullptr);
    another.reset();
    EXPECT_EQ(record(dummy), nullptr) << "taken out of the manager";
    EXPECT_NE(record(bot.equipment), nullptr);

    another = std::make_unique<BBScout>(2, 0, &generator, std::vector<unsigned short>{}, nullptr, nullptr);
    // The behaviour outlives the manager that held its dummy here, so its destructor must not take
    // a handle of the old manager to the new one.
    aiReset();
    CompositeObject* body = worldObject();
    FakeAITemplate& kind = make<FakeAITemplate>();
    AIObject* fresh = aiObject(kind, body, 1);
    fresh->init();
    const unsigned int kept = fresh->getInformation(1);
    ASSERT_NE(record(kept), nullptr);
    another.reset();
    EXPECT_NE(record(kept), nullptr) << "no record of the new manager removed";
    destroy(fresh);
}

TEST_F(Scouting, ADummyWithoutAHandleMarksNothing) {
    std::unique_ptr<BBScout> unmarked;
    {
        // The manager is absent just while the behaviour is built and is back when the scope
        // closes, so the later pass runs with records but no dummy.
        ScopedSlot<IInformationManager*> none{informationManager, nullptr};
        unmarked = std::make_unique<BBScout>(2, 0, &generator, std::vector<unsigned short>{}, nullptr, nullptr);
    }
    EXPECT_EQ(unmarked->getTarget(&bot), 0u);
    incoming(Pos3(10, 0, 0), 1.0f);
    EXPECT_GT(unmarked->calculateUrgency(&bot, true, 1.0f), 0.0f);
}

}  // namespace
}  // namespace tarvos::test::scout_behaviour
