// The info-wrapper entry: every wrapper runs its statement through the bot's interpreter and answers its
// result; a fire wrapper at a bot running at reduced detail fires its weapon without projectiles and draws
// the shot's outcome (damage, fire object, effects and collision-handler calls), with the core random
// generator seeded so that the draws are known.
#include "core/Random.h"
#include "game/ai/entry/EntryInfoWrapper.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPInterpreter.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/entry/EntryWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvos::test::ai_info_wrapper_entry {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;

// The statement a wrapper holds: of a type the test installs an entry for.
struct Body : BAPAction {
    // The comma operators set both flags before false is returned. This answer is the opposite of
    // the {true, true, false} the tests expect, so an expected success cannot have come from the
    // statement itself.
    bool execute(Bot*, bool& ok, bool& finished) override { return ok = false, finished = true, false; }
    BAPStatementType getId() override { return BAPSTIdle; }
    bool hasDefault() override { return false; }
};

// A fire wrapper around a body, at the target.
struct FireAt : BAPIWFire {
    explicit FireAt(unsigned int target) : BAPIWFire(target, false, false, -1, -1, new Body(), 0) {}
};

// The return value of execute and its two out flags, compared together so that one EXPECT_EQ
// covers all three.
struct Answer {
    bool result, ok, finished;
    bool operator==(const Answer&) const = default;
};

class InfoWrapperEntry : public EntryWorld {
protected:
    // The body entry goes in for BLLFull, and removing it there is enough to make the statement
    // type unknown. The target bot starts at BLLMedium, a reduced level, so a test that changes
    // nothing gets the faked shot.
    InfoWrapperEntry() {
        interpreter.addEntry(BLLFull, &body);
        bot.interpreter = &interpreter;
        body.answersFinished = false;
        environment.groundMaterial = 5;
        targetBot.id = 3;
        targetBot.level = BLLMedium;
    }
    Answer run(BAPStatement& wrapper) {
        // The flags start false, so a true in the answer must have been written during execute.
        Answer r{false, false, false};
        r.result = entry.execute(&wrapper, &bot, r.ok, r.finished);
        return r;
    }
    // A shooter at the origin firing (input 8 down) at a bot's unit 10 m along x.
    unsigned int aimAtBot(const UnitSetup& shooter = {}, const UnitSetup& target = {.side = 2}) {
        // Kept in the fixture because gun() looks the weapon up through it; gun() therefore needs
        // a call of aimAtBot first.
        mShooter = unit(shooter);
        bot.equipment = seen(mShooter);
        UnitSetup placed = target;
        // The position is overwritten whatever the caller asked for, since the tests compute
        // effects and effect distances from a target at x = 10.
        placed.at = yawed(0, Vec3(10, 0, 0));
        AIObject* aimed = unit(placed);
        bots.bots[aimed] = &targetBot;
        input.setInput(8, 1.0f);
        return seen(aimed);
    }
    FakeFiringWeapon& gun() { return *weaponOf(mShooter); }
    // The draws the seed gives, in order.
    static std::vector<float> draws(unsigned int seed, int count) {
        // A separate generator with the same seed predicts the draws without advancing the shared
        // Rand that the shot itself uses.
        quor::tal2::Random copy;
        copy.setSeed(seed);
        std::vector<float> out;
        for (int i = 0; i < count; ++i)
            out.push_back(copy.getUniform());
        return out;
    }
    // A seed whose first draw is above 0.9.
    static unsigned int luckySeed() {
        // Tries seeds from 1 upward, with a fresh generator each time, until one opens with a draw
        // above 0.9. The result is the same on every run.
        unsigned int seed = 1;
        while (draws(seed, 1)[0] <= 0.9f)
            ++seed;
        return seed;
    }

    // Must stay declared before body: members are initialised in declaration order, and body is
    // handed this log.
    std::vector<std::string> log;
    FakeEntry body{"body", BAPSTIdle, log};
    BAPInterpreter interpreter{31};
    EntryInfoWrapper entry;
    FakeFiringBot targetBot;
    AIObject* mShooter = nullptr;
};

TEST_F(InfoWrapperEntry, EveryWrapperAnswersWhatItsStatementAnswered) {
    BAPIWIdle idle(Pos3(0, 0, 0), new Body(), 0);
    EXPECT_EQ(run(idle), (Answer{true, true, false}));
    EXPECT_EQ(log, std::vector<std::string>{"body"});
    interpreter.removeEntry(BLLFull, &body);
    EXPECT_EQ(run(idle), (Answer{false, false, true})) << "a statement type not enabled";

    FireAt fire(0xFFFF0001u);
    // Emptied so that the check below shows the body did not run at all for an unresolved target.
    log.clear();
    EXPECT_EQ(run(fire), (Answer{true, false, true})) << "a fire wrapper's target that does not resolve";
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(entry.getTargetId(), BAPSTInfoWrapper);
}

// Each row spoils one condition for faking the shot and leaves the others met, so a failure names
// the condition. The statement still succeeds, and the weapon is asked to fire once with its fake
// flag false.
TEST_F(InfoWrapperEntry, ShotsAreLeftToPhysicsUnlessTheTargetIsABotAtReducedDetail) {
    struct Case {
        const char* what;
        unsigned shooterTypes;
        bool targetIsBot;
        BotLodLevel level;
        bool indirect;
    };
    const Case cases[] = {
        {"a Full-detail bot", 0, true, BLLFull, false},
        {"no bot", 0, false, BLLMedium, false},
        {"an aircraft shooter", 1u << ITAir, true, BLLLight, false},
        {"an indirect weapon", 0, true, BLLMedium, true},
    };
    for (const Case& c : cases) {
        targetBot.level = c.level;
        gunKind->setIndirect(c.indirect);
        FireAt fire(aimAtBot({.types = c.shooterTypes}));
        // Has to follow aimAtBot, which enters the target in this map; clearing it earlier would
        // leave the target a bot.
        if (!c.targetIsBot)
            bots.bots.clear();
        EXPECT_EQ(run(fire), (Answer{true, true, false})) << c.what;
        EXPECT_EQ(gun().fakeFire, std::vector<bool>{false}) << c.what;
    }
    EXPECT_TRUE(bots.damage.empty());
    EXPECT_TRUE(collisions.shots.empty());
    EXPECT_TRUE(environment.effects.empty());
}

// The weapon is asked to fire in fake mode both times, first with the input up and then while not
// ready. Neither attempt may reach the collision handler, so the outcome depends on a shot having
// really gone off.
TEST_F(InfoWrapperEntry, AWeaponThatDoesNotFireDrawsNoShot) {
    FireAt fire(aimAtBot());
    input.setInput(8, 0.0f);
    run(fire);
    gun().ready = false;
    input.setInput(8, 1.0f);
    run(fire);
    EXPECT_EQ(gun().fakeFire, (std::vector<bool>{true, true}));
    EXPECT_TRUE(collisions.shots.empty());
}

TEST_F(InfoWrapperEntry, AStrongShotHitsWithDamageFireObjectAndEffect) {
    gunKind->setStrength(0, 20);  // q = 20 / 0.5: no unit view on the target
    FireAt fire(aimAtBot({}, {.side = 2, .radius = 2.0f, .maxHealth = 50.0f}));
    // The empty record must exist before the run: without one the shot's edge is 0, as in the miss
    // test, and there would be nowhere to count shots and hits.
    bot.spotted[fire.getTarget()] = {};
    // Seeded directly before the run, so that the first draw belongs to this shot.
    quor::tal2::Rand.setSeed(11);
    const float u = draws(11, 1)[0];
    EXPECT_EQ(run(fire), (Answer{true, true, false}));

    // The ratio 40 gives 0.1 * 40 * 0.875 = 3.5, less the draw. A draw of 0.3 would leave an edge
    // of 3.2 and, with 50 health, a damage of 2 * 3.2 * 50 = 320; the amount is not capped at the
    // target's health.
    const float edge = 0.1f * 40.0f * (0.5f + 0.5f * 0.75f) - u;
    ASSERT_EQ(bots.damage.size(), 1u);
    EXPECT_FLOAT_EQ(bots.damage[0].amount, 2.0f * edge * 50.0f);
    EXPECT_EQ(bots.damage[0].bot, 3);
    EXPECT_EQ(bots.damage[0].attacker, 7);
    const Bot::SpottedObject& spotted = bot.spotted[fire.getTarget()];
    EXPECT_TRUE(spotted.fired);
    EXPECT_EQ(spotted.shotCount, 1);
    EXPECT_EQ(spotted.hitCount, 1);
    EXPECT_EQ(spotted.firedStrength[0], 20.0f);
    EXPECT_EQ(spotted.hitStrength[0], 20.0f);
    ASSERT_EQ(targetBot.incoming.size(), 1u);
    EXPECT_EQ(Vec3(targetBot.incoming.front()->getStartPosition()), Vec3(0, 0, 0));
    EXPECT_EQ(Vec3(targetBot.incoming.front()->getEndPosition()), Vec3(10, 0, 0));
    EXPECT_FALSE(targetBot.incoming.front()->isIndirect());
    ASSERT_EQ(environment.effects.size(), 1u);
    // The target stands at x = 10 with radius 2, so the near side is at 10 - 2 = 8. The collision
    // handler below is given the centre instead.
    EXPECT_EQ(Vec3(environment.effects[0].at), Vec3(8, 0, 0)) << "on the target's side facing the shooter";
    EXPECT_EQ(environment.effects[0].effect, 17);
    auto* body = dynamic_cast<IPIPhysical*>(record(fire.getTarget())->getPlugIn(IPTPhysical));
    EXPECT_EQ(environment.effects[0].material, body->getMaterial());
    EXPECT_EQ(collisions.shots, (std::vector<std::string>{"fire at 10,0,0", "impact at 10,0,0 by 107"}));
}

TEST_F(InfoWrapperEntry, ALuckyShotWithoutEdgeHitsWithoutNegativeDamage) {
    // Strength 0 against every type: the ratio is 0 and only u > 0.9 hits.
    const unsigned int seed = luckySeed();
    // With a ratio of 0 the edge is just the negated draw. A draw of 0.95 would make the unbounded
    // damage 200 * -0.95 = -190, which is why the expected amounts are floors: 0 on land and 1 for
    // a ship.
    const float edge = -draws(seed, 1)[0];
    struct Case {
        const char* what;
        unsigned targetTypes;
        float damage;
    };
    for (const Case& c : {Case{"land target", 0, 0.0f}, Case{"ship", 1u << ITNaval, 1.0f}}) {
        bots.damage.clear();
        FireAt fire(aimAtBot({}, {.side = 2, .types = c.targetTypes}));
        bot.spotted[fire.getTarget()] = {};
        // Seeded again for each target, so both meet the same lucky first draw.
        quor::tal2::Rand.setSeed(seed);
        run(fire);
        ASSERT_EQ(bots.damage.size(), 1u) << c.what;
        EXPECT_EQ(bots.damage[0].amount, c.damage) << c.what << " (2E x health would be " << 200.0f * edge << ")";
        EXPECT_EQ(bot.spotted[fire.getTarget()].hitCount, 1) << c.what;
    }
}

TEST_F(InfoWrapperEntry, AMissShowsItsEffectOnlyWhenItComesDownNearTheGround) {
    constexpr float pi = std::numbers::pi_v<float>;
    for (float ground : {0.0f, -20.0f}) {
        environment.ground = ground;
        // Both lists are emptied for each ground height, because the counts below are those of a
        // single shot.
        environment.effects.clear();
        collisions.shots.clear();
        FireAt fire(aimAtBot());  // no spotted record: E = 0, u = 0
        quor::tal2::Rand.setSeed(3);
        const std::vector<float> u = draws(3, 2);
        run(fire);
        EXPECT_TRUE(bots.damage.empty());
        EXPECT_EQ(collisions.shots.size(), 2u) << "the collision handler hears of a miss too";
        if (ground < 0.0f) {
            EXPECT_TRUE(environment.effects.empty()) << "lands more than 3 above the ground";
            continue;
        }
        // Back toward the shooter (-x) turned by a about the vertical, 4 u2 from the target.
        const float a = pi * u[0] - pi / 2.0f, r = 4.0f * u[1];
        // Draws of 0.5 and 0.5 would give a = 0 and r = 2, an effect at (8, 0, 0) straight back
        // toward the shooter. A first draw of 0 would give a = -pi / 2 and put it beside the
        // target, at x = 10 and z = r.
        ASSERT_EQ(environment.effects.size(), 1u);
        EXPECT_NEAR(environment.effects[0].at.x, 10.0f - r * std::cos(a), 1e-4f);
        EXPECT_NEAR(environment.effects[0].at.z, -r * std::sin(a), 1e-4f);
        EXPECT_EQ(environment.effects[0].at.y, 0.0f);
        EXPECT_EQ(environment.effects[0].material, 5) << "the ground's material";
    }
}

}  // namespace
}  // namespace tarvos::test::ai_info_wrapper_entry
