// The soldiers' take-cover behaviour over real records: fresh fire, heard enemies within their weapon's
// range, seen enemies in and out of sight, its wedge numbering, portals before plain cover, a source behind a
// wall, the objective's cover in the ordered area, the half urgency indoors, and the settled hiding point
// without cover; and the behaviour manager making the four behaviours.
#include "game/ai/behaviour/BBScout.h"
#include "game/ai/behaviour/BBTakeCover.h"
#include "game/ai/behaviour/BBTakeCover3d.h"
#include "game/ai/behaviour/BBTakeCoverInfantry.h"
#include "game/ai/behaviour/BotBehaviourManager.h"
#include "game/ai/generator/BBPTakeCoverInfantry.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/Information.h"
#include "tests/fakes/FakeAI.h"
#include "tests/game/ai/behaviour/CoverWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tarvos::test::infantry_take_cover {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// (1 + s) factor D(k) D(0.01 clamp(distance, 2, 100)).
float soldierUrgency(float k, float distance, float factor = 1.0f) {
    // The clamp keeps the second curve's argument between 0.02 and 1: a source at 20 gives 0.2,
    // one at 1 is taken as 2 and gives 0.02.
    return factor * DecleiningSlopeCurve::calculate(k) *
           DecleiningSlopeCurve::calculate(0.01f * std::clamp(distance, 2.0f, 100.0f));
}

// Lets a table row switch the strategic AI off through a plain field; it is on unless a test
// changes it.
struct StrategicMain : FakeAIMain {
    bool getSAIEnable() override { return enabled; }
    bool enabled = true;
};

class InfantryTakeCover : public CoverWorld {
protected:
    InfantryTakeCover() {
        ownUnit();
        // Starting at 100 leaves room to date events in the past: the oldest sighting used below,
        // 90 seconds ago, still falls at time 10.
        timer.gameTime = 100.0f;
    }
    // A new behaviour has no stored target or urgency, so a case can't be answered with the result
    // of the one before. The generator is shared by them all, and its state does carry over.
    std::unique_ptr<BBTakeCoverInfantry> fresh() {
        return std::make_unique<BBTakeCoverInfantry>(4, 0, &generator, std::vector<unsigned short>{}, nullptr, nullptr);
    }
    // An enemy the bot only hears, where it is.
    unsigned int heardEnemy(const Pos3& at, int strength) {
        const unsigned int handle = spottedEnemy(at, {strength});
        // spottedEnemy() also enters the enemy among the spotted ones. The entry has to go, or the
        // enemy would count as seen as well as heard.
        bot.spotted.erase(handle);
        bot.heard.push_back({handle, at, true, timer.gameTime});
        return handle;
    }

    // Declared before the behaviour, whose initializer calls fresh() and hands over this
    // generator's address; members are built in the order of their declaration.
    BBPTakeCoverInfantry generator{4};
    std::unique_ptr<BBTakeCoverInfantry> behaviour = fresh();
};

// Shots fade over three seconds; direct ones count double.
TEST_F(InfantryTakeCover, OnlyFreshShotsCountDirectOnesDouble) {
    struct Case {
        float age;
        bool indirect;
        float k;  // of a strength of 0.1
    };
    // With a strength of 0.1, a direct shot fired now counts 0.1 * 2 = 0.2. After 1.5 of the 3
    // seconds half of that is left, 0.1, which is also what a fresh indirect shot gives. At 3
    // seconds and later nothing remains.
    for (const Case& c : {Case{0.0f, false, 0.2f}, Case{1.5f, false, 0.1f}, Case{0.0f, true, 0.1f},
             Case{3.0f, false, 0.0f}, Case{4.5f, false, 0.0f}}) {
        world.incoming.clear();
        cover({Pos3(0, 0, -5)});
        incomingAt(Pos3(0, 0, 20), 0.1f, timer.gameTime - c.age, c.indirect);
        auto soldier = fresh();
        EXPECT_FLOAT_EQ(soldier->calculateUrgency(&bot, true, 1.0f), soldierUrgency(c.k, 20.0f))
            << c.age << (c.indirect ? " indirect" : "");
    }
}

// A weapon of range 80: nothing from 80 on, faded by the S-curve nearer, and nearer than 2 as at 2.
TEST_F(InfantryTakeCover, AHeardEnemyCountsWithinTheRangeOfTheWeaponItFiredLast) {
    // The distance "at" is where the enemy really stands, and d is the one that enters the
    // expected strength; they differ only for the enemy at 1, which is taken as 2.
    struct Case {
        float at;
        float d;
        bool counts;
    };
    for (const Case& c :
        {Case{80.0f, 80.0f, false}, Case{90.0f, 90.0f, false}, Case{40.0f, 40.0f, true}, Case{1.0f, 2.0f, true}}) {
        bot.heard.clear();
        world.covers.clear();
        cover({Pos3(0, 0, -5)});
        const unsigned int enemy = heardEnemy(Pos3(0, 0, c.at), 2);
        firedLast(enemy, 80.0f);
        // The range of 80 is both the cutoff and the divisor of the S-curve: an enemy at 40 reads
        // the curve at 0.5, the one at 1 reads it at 2 / 80 = 0.025.
        const float k =
            record(enemy)->getSecurity() * strengthOf(enemy) / c.d * (1.0f - SCurve::calculate(c.d / 80.0f));
        auto soldier = fresh();
        // soldierUrgency() clamps c.at itself, so the enemy at 1 is treated as at 2 in both
        // factors. Out of range the result is plain 0 and not the curve's value for a strength of
        // 0.
        EXPECT_FLOAT_EQ(soldier->calculateUrgency(&bot, true, 1.0f), c.counts ? soldierUrgency(k, c.at) : 0.0f) << c.at;
    }
}

TEST_F(InfantryTakeCover, SeenEnemiesCountTheirSquaredStrengthsAndFadeOutOfSight) {
    struct Case {
        float outOfSight;  // seconds; below 0 in sight
        float share;
    };
    // The share falls in a straight line from 1 to 0.5 over 30 seconds: 1 - 0.5 * 15 / 30 = 0.75
    // after 15. It then stays at 0.5, as the row with 90 seconds shows.
    for (const Case& c : {Case{-1.0f, 1.0f}, Case{15.0f, 0.75f}, Case{30.0f, 0.5f}, Case{90.0f, 0.5f}}) {
        bot.spotted.clear();
        world.covers.clear();
        cover({Pos3(0, 0, -5)});
        const unsigned int enemy = spottedEnemy(Pos3(0, 0, 30), {3});
        // A negative value leaves the enemy in sight, as spottedEnemy() made it. Otherwise the
        // loss of sight is dated back, so 15 seconds become a lostSightTime of 85.
        if (c.outOfSight >= 0.0f) {
            bot.spotted[enemy].outOfSight = true;
            bot.spotted[enemy].lostSightTime = timer.gameTime - c.outOfSight;
        }
        const float s = strengthOf(enemy);
        auto soldier = fresh();
        EXPECT_FLOAT_EQ(soldier->calculateUrgency(&bot, true, 1.0f), soldierUrgency(s * s / 30.0f * c.share, 30.0f))
            << c.outOfSight;
    }
    bot.spotted.clear();
    spottedEnemy(Pos3(0, 0, 30), {3}, false);
    EXPECT_EQ(fresh()->calculateUrgency(&bot, true, 1.0f), 0.0f) << "an empty vehicle";
}

// Fresh direct fire doubled: a (2) lies in wedges 0 and 4, b (2) in 2 and 6, c (1) in 2 and 4; wedges 2 and 4
// tie, 2 is taken, and its strongest source is b.
TEST_F(InfantryTakeCover, TheSoldiersWedgesTieTowardsTheLowerNumber) {
    const unsigned int shelter = cover({Pos3(-5, 0, 0)});
    incoming(Pos3(1, 0, 10), 1.0f);
    incoming(Pos3(10, 0, -1), 1.0f);
    // The sums are 2 in wedge 0, 3 in wedge 2, 3 in wedge 4 and 2 in wedge 6. Only this weaker
    // shot, counted in both 2 and 4, lifts those two above the rest and makes the tie.
    incoming(Pos3(10, 0, 10), 0.5f);
    behaviour->calculateUrgency(&bot, true, 1.0f);
    ASSERT_TRUE(generator.isInitiated(&bot));
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix; the hiding point and the cover that follow in the text are left open.
    EXPECT_EQ(givenTo(generator, &bot).rfind("init position " + describe(Pos3(10, 0, -1)), 0), 0u)
        << givenTo(generator, &bot);
    EXPECT_EQ(behaviour->getTarget(&bot), shelter);
}

// The building's first portal faces +z; its passable point is 0.5 inside along the inward normal. Three
// points beat any plain cover's at most one, nearer as the plain one is.
TEST_F(InfantryTakeCover, ABuildingEnteredThroughAPortalBeatsPlainCover) {
    cover({Pos3(0, 0, -5), 1.0f, Vec3(20, 10, 20)});
    // Portal offsets count from the building's centre. The first portal lies at z = -10 + 2 = -8
    // and its point, 0.5 further in, at -8.5; the second gives x = 2 - 0.5 = 1.5 at z = -10.
    const unsigned int building = cover(
        {Pos3(0, 0, -10), 1.0f, Vec3(4, 4, 4), 1.0f, {{Vec3(0, 0, 2), Vec3(0, 0, 1)}, {Vec3(2, 0, 0), Vec3(1, 0, 0)}}});
    incoming(Pos3(0, 0, 20), 0.1f);
    behaviour->calculateUrgency(&bot, true, 1.0f);
    EXPECT_EQ(behaviour->getTarget(&bot), building);
    EXPECT_EQ(givenTo(generator, &bot), "init position " + describe(Pos3(0, 0, 20)) + " " +
                                            describe(Pos3(0, 0, -8.5f)) + " " + std::to_string(building));

    unsigned int cover = 0;
    Pos3 hiding(0, 0, 0);
    float alignment = 0.0f, multiplier = 0.0f;
    // The y of a Pos2 holds the world's z here, so the rule refuses only paths that start at the
    // first portal's point (0, -8.5). The search then has to go on to the second portal instead of
    // giving the building up.
    paths.rule = [](const Pos2& from, const Pos2&, Pos2& valid) {
        valid = from;
        return !(from.x == 0.0f && from.y == -8.5f);
    };
    // Called directly, because the alignment and the multiplier come back through reference
    // parameters that calculateUrgency does not expose.
    ASSERT_TRUE(
        behaviour->getCoverObject(&bot, Pos3(0, 0, 20), nullptr, false, cover, hiding, alignment, multiplier, false));
    EXPECT_EQ(cover, building);
    EXPECT_EQ(Vec3(hiding), Vec3(1.5f, 0, -10)) << "the second portal";
    EXPECT_FLOAT_EQ(multiplier, 1.3f * 1.3f);
    // The offsets are not normalized, so the value is 20 * -10 = -200. The negative sign says that
    // the cover lies on the side away from the threat.
    EXPECT_FLOAT_EQ(alignment, Vec3(0, 0, 20).dot(Vec3(0, 0, -10)));
}

TEST_F(InfantryTakeCover, CoverTowardsTheThreatIsNoCover) {
    // This cover stands at 10 on the same side as the fire from 20, so the product of the two
    // offsets is positive. It is turned down, yet the generator is still initiated.
    cover({Pos3(0, 0, 10)});
    incoming(Pos3(0, 0, 20), 0.1f);
    behaviour->calculateUrgency(&bot, true, 1.0f);
    ASSERT_TRUE(generator.isInitiated(&bot));
    EXPECT_EQ(givenTo(generator, &bot), "init position " + describe(Pos3(0, 0, 20)) + " " + describe(Pos3(0, 0, 0)) +
                                            " " + std::to_string(kNoInformation))
        << "no cover: cover -1 and the soldier's own ground position";
    EXPECT_EQ(behaviour->getTarget(&bot), kNoInformation);
}

TEST_F(InfantryTakeCover, ASourceBehindAWallLeavesTheBotHiddenAlready) {
    const unsigned int shelter = cover({Pos3(0, 0, -5)});
    const unsigned int enemy = spottedEnemy(Pos3(0, 0, 30), {3});
    const float urgency = behaviour->calculateUrgency(&bot, true, 1.0f);
    EXPECT_GT(urgency, 0.0f);
    // The factor drops to 0.1 on purpose: an urgency worked out anew would shrink with it.
    EXPECT_FLOAT_EQ(behaviour->calculateUrgency(&bot, true, 0.1f), urgency) << "nothing changed: the stored urgency";
    const std::string had = givenTo(generator, &bot);
    EXPECT_EQ(generator.getCoverObject(&bot), shelter);

    // A nearer cover gives the next evaluation a new target to find, so that the order of its
    // steps shows: the target moves on, while the blocked line ends the evaluation before anything
    // reaches the generator.
    const unsigned int nearer = cover({Pos3(0, 0, -2)});
    world.blocked = true;
    bot.lod = BLLMedium;
    EXPECT_EQ(behaviour->calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_EQ(behaviour->getTarget(&bot), nearer) << "the target is updated first";
    EXPECT_NE(nearer, shelter);
    EXPECT_TRUE(behaviour->hasChangedTarget(&bot));
    EXPECT_EQ(givenTo(generator, &bot), had) << "the generator keeps what it had";
    // Asserted first because front() and back() need a filled list. The first line was cast before
    // the bot's detail was lowered, the last one after.
    ASSERT_EQ(world.lines.size(), 3u);
    // The bot's own object and the enemy's are both left out of the line test, as either would
    // otherwise block a line that starts or ends at it.
    EXPECT_EQ(world.lines.back().ignored, (IAIEnvironment::AIObjects{own, objectOf(enemy)}));
    EXPECT_FALSE(world.lines.front().spheres);
    EXPECT_TRUE(world.lines.back().spheres) << "a bot of reduced detail sweeps a sphere";
}

TEST_F(InfantryTakeCover, IndoorsTheUrgeIsHalved) {
    cover({Pos3(0, 0, -5)});
    incoming(Pos3(0, 0, 20), 0.1f);
    const float outdoors = fresh()->calculateUrgency(&bot, true, 1.0f);
    const unsigned int house = cover({Pos3(40, 0, 40)});
    // The house is needed only as an object to stand in. Taking it off the list of covers keeps it
    // from being a candidate, so that being indoors is the one difference between the two
    // evaluations.
    world.covers.pop_back();
    putInside(own, objectOf(house));
    EXPECT_FLOAT_EQ(fresh()->calculateUrgency(&bot, true, 1.0f), 0.5f * outdoors);
}

// Adds a strategic side to the fixture: the bot's current place is 1, the contested objective, and
// its ordered place is 2, an area around the origin. No fire and no enemy is set up, so an urgency
// above 0 can come only from the objective.
class ObjectiveCover : public InfantryTakeCover {
protected:
    ObjectiveCover() {
        main.sais[0] = &sai;
        sai.current[bot.id] = 1;
        sai.ordered[bot.id] = 2;
        objective.status[1] = 1;
        objective.position = Pos2(50, 50);
        area.corner = Pos2(-20, -20);
        area.position = Pos2(0, 0);
        objects.objects[1] = &objective;
        objects.objects[2] = &area;
        // The objective has only a flat position, so its height is taken from the ground: (50, 50)
        // becomes the threat position (50, 3, 50) expected below.
        world.ground = 3.0f;
    }
    StrategicMain main;
    FakeStrategicSAI sai;
    FakeStrategicPlace objective, area;
    FakeStrategicObjects objects;
    // The slots are declared after the fakes they point to and so are destroyed before them.
    ScopedSlot<IAIMain*> mainSlot{aiMain, &main};
    ScopedSlot<IAIStrategicObjectManager*> objectsSlot{aiStrategicObjectManager, &objects};
};

TEST_F(ObjectiveCover, WithoutThreatsASoldierOfAContestedAreaHidesInItsOrderedArea) {
    cover({Pos3(60, 0, 60)});  // outside the ordered area
    const unsigned int inside = cover({Pos3(5, 0, 5)});
    EXPECT_FLOAT_EQ(behaviour->calculateUrgency(&bot, true, 1.0f), 0.2f);
    EXPECT_EQ(behaviour->getTarget(&bot), inside);
    ASSERT_TRUE(generator.isInitiated(&bot));
    EXPECT_EQ(givenTo(generator, &bot).rfind("init position " + describe(Pos3(50, 3, 50)), 0), 0u)
        << givenTo(generator, &bot);
    EXPECT_TRUE(behaviour->hasChangedTarget(&bot));

    putInside(own, objectOf(inside));
    EXPECT_EQ(behaviour->calculateUrgency(&bot, true, 1.0f), 0.0f) << "standing in that cover already";
}

TEST_F(ObjectiveCover, OnlyAContestedObjectiveCalls) {
    cover({Pos3(5, 0, 5)});
    struct Case {
        const char* name;
        int status;
        int childStatus;  // -1: no child
        bool enabled;
        float urgency;
    };
    FakeStrategicPlace child;
    // Status 1 or 2 calls the soldier by itself, 0 and 3 do not. An owned objective still calls
    // through a child of status 1 but not through one of status 0, and the last row repeats the
    // first with the strategic AI off.
    for (const Case& c :
        {Case{"hostile", 1, -1, true, 0.2f}, Case{"neutral", 2, -1, true, 0.2f}, Case{"owned", 0, -1, true, 0.0f},
            Case{"owned, a hostile child", 0, 1, true, 0.2f}, Case{"owned, an owned child", 0, 0, true, 0.0f},
            Case{"unknown", 3, -1, true, 0.0f}, Case{"no strategic AI", 1, -1, false, 0.0f}}) {
        objective.status[1] = c.status;
        // The objective is shared by the rows, so the child of an earlier row has to be detached
        // before the next one is set up.
        objective.children.clear();
        child.status[1] = c.childStatus;
        if (c.childStatus >= 0)
            objective.children.push_back(&child);
        main.enabled = c.enabled;
        EXPECT_FLOAT_EQ(fresh()->calculateUrgency(&bot, true, 1.0f), c.urgency) << c.name;
    }
}

TEST(TakeCoverAndScoutRows, TheManagerMakesEachBehaviourByItsTypeName) {
    FakeAISettingsReader settings;
    settings.maxNBots = 2;
    settings.nBehaviours = 4;
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, &settings};
    BotBehaviourManager manager;
    manager.setBehaviourName(3, "Cover");
    float weights[4] = {};
    struct Case {
        const char* type;
        const char* generator;
        // A plain function pointer is enough, since the lambdas below capture nothing and convert
        // to it. Each one tests the concrete class with a dynamic_cast.
        bool (*made)(BotBehaviour*);
    };
    for (const Case& c :
        {Case{"BBTakeCover", "BBPTakeCover", [](BotBehaviour* b) { return dynamic_cast<BBTakeCover*>(b) != nullptr; }},
            Case{"BBTakeCoverInfantry", "BBPTakeCoverInfantry",
                [](BotBehaviour* b) { return dynamic_cast<BBTakeCoverInfantry*>(b) != nullptr; }},
            Case{"BBTakeCover3d", "BBPTakeCover3d",
                [](BotBehaviour* b) { return dynamic_cast<BBTakeCover3d*>(b) != nullptr; }},
            Case{"BBScout", "BBPScoutInfantery",
                [](BotBehaviour* b) { return dynamic_cast<BBScout*>(b) != nullptr; }}}) {
        std::string error;
        std::unique_ptr<BotBehaviour> made(manager.create("Cover", c.type, c.generator, 1, 5, "", weights, error));
        // Asserted because the lines below dereference the behaviour; the error text tells why
        // none was made.
        ASSERT_NE(made, nullptr) << c.type << ": " << error;
        // The settings own a behaviour's generator; here the test does.
        std::unique_ptr<PlanGenerator> generator(made->getGenerator());
        EXPECT_NE(generator, nullptr) << c.type << ": made by the row's class";
        EXPECT_TRUE(c.made(made.get())) << c.type;
        // The id is found through the name: "Cover" was registered as 3 above, and create() gets
        // only the name.
        EXPECT_EQ(made->getBehaviourId(), 3) << c.type;
        // The 5 given to create() has bits 0 and 2 set, which are the two entries of the list.
        EXPECT_EQ(made->getParameterList(), (std::vector<unsigned short>{0, 2})) << c.type;
    }
}

}  // namespace
}  // namespace tarvos::test::infantry_take_cover
