// The infantry fire generator's cover decisions, cycle by cycle with the shared generator seeded: the throw
// through a portal of the target's cover, the walk to that cover, and the retreat into the soldier's own
// cover, also when its trace fails; and the chance of each candidate, bracketed by seeded draws.
#include "core/Random.h"
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPATrigger.h"
#include "tests/game/ai/generator/InfantryWorld.h"
#include "tests/game/ai/generator/PlanWalk.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tarvos::test::infantry_cover {
namespace {

using namespace quor::gw::ai;
using D = BBPFireInfantery::Data;

// The first seed whose successive draws of the shared generator pass the tests in turn.
unsigned int seedFor(const std::vector<std::function<bool(float)>>& draws) {
    for (unsigned int seed = 1;; ++seed) {
        quor::tal2::Random copy;
        copy.setSeed(seed);
        bool all = true;
        for (const auto& passes : draws)
            all = all && passes(copy.getUniform());
        if (all)
            return seed;
    }
}

class InfantryCover : public InfantryWorld {
protected:
    // A cover whose one portal at (0, 0, 20) opens towards +x, with the target inside.
    unsigned int targetInCover() {
        const unsigned int t = target(Pos3(0, 0, 25));
        inCover(t, cover({{Vec3(0, 0, 20), Vec3(1, 0, 0), 1.0f}}));
        return t;
    }
    BBPFireInfantery g{6};
};

TEST_F(InfantryCover, AThrowIntoCoverWalksInFrontOfThePortalAndThrowsThroughIt) {
    equip({grenade});
    const unsigned int t = targetInCover();
    g.init(&bot, t, -1, false, false);
    // Past the plain throw (0.05 without an indirect line), then into the cover (2/3 for one portal).
    quor::tal2::Rand.setSeed(seedFor({[](float u) { return u >= 0.05f; }, [](float u) { return u < 2.0f / 3.0f; }}));
    atTime(11.0f);
    ASSERT_NE(cycle(g), nullptr);
    ASSERT_EQ(data(g).decision, D::FDThrowIntoCover);
    EXPECT_EQ(data(g).phase, D::Positioning);
    EXPECT_EQ(data(g).portal, 0);
    EXPECT_TRUE(state(g).goToPosition);
    EXPECT_EQ(state(g).shotCount, 0);
    EXPECT_FALSE(state(g).aimAtPoint);
    const Vec3 stand = state(g).movePosition;
    EXPECT_GE(stand.x, 5.0f) << "between the minimum and the maximum range out of the portal";
    EXPECT_LE(stand.x, 30.0f);
    EXPECT_FLOAT_EQ(stand.z, 20.0f);
    EXPECT_EQ(data(g).throwDirection, Vec3(-1, 0, 0)) << "back to the portal";

    moveSoldier(stand);
    atTime(12.0f);
    ASSERT_NE(cycle(g), nullptr);
    EXPECT_EQ(data(g).phase, D::Firing);
    EXPECT_EQ(state(g).shotCount, 1);
    EXPECT_TRUE(state(g).aimAtPoint);
    EXPECT_EQ(state(g).aimPoint, Vec3(0, 0, 20)) << "thrown at the portal";
    EXPECT_FLOAT_EQ(data(g).throwTime, 12.0f);

    fired(0, 1);
    atTime(13.0f);
    cycle(g);
    ASSERT_FALSE(data(g).history.empty());
    EXPECT_EQ(data(g).history.front(), D::FDThrowIntoCover);
    EXPECT_NE(data(g).decision, D::FDThrowIntoCover);
}

TEST_F(InfantryCover, ApproachingTheTargetsCoverEndsOnArrival) {
    equip({grenade});
    const unsigned int t = targetInCover();
    g.init(&bot, t, -1, false, false);
    // Throws are paused for a fresh bot: walking to the cover is the first, and here the only, candidate.
    atTime(1.0f);
    BotScript* walk = cycle(g);
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(data(g).decision, D::FDApproachCover);
    EXPECT_EQ(data(g).phase, D::Positioning);
    EXPECT_TRUE(state(g).goToPosition);
    EXPECT_EQ(state(g).shotCount, 0);
    EXPECT_FALSE(state(g).needsLineOfFire);
    EXPECT_FALSE(state(g).mayCloseIn);
    EXPECT_FLOAT_EQ(state(g).movePosition.z, 20.0f);
    EXPECT_EQ(all<BAPAMoveToFinding>(walk).size(), 1u);
    for (BAPATrigger* press : all<BAPATrigger>(walk))
        EXPECT_NE(press->getInput(), 8) << "walking, not firing";

    moveSoldier(state(g).movePosition);
    atTime(2.0f);
    cycle(g);
    ASSERT_EQ(data(g).history.size(), 1u);
    EXPECT_EQ(data(g).history.front(), D::FDApproachCover);

    // No valid ground in front of any portal: the decision ends at once and takes the plan with it.
    BBPFireInfantery other(6);
    paths.hasPoint = false;
    other.init(&bot, t, -1, false, false);
    atTime(3.0f);
    EXPECT_EQ(cycle(other), nullptr);
    EXPECT_EQ(bot.plan, nullptr);
    EXPECT_EQ(other.getData(&bot)->decision, D::FDApproachCover);
    EXPECT_EQ(other.getData(&bot)->phase, D::Start);
}

TEST_F(InfantryCover, TakingCoverRetreatsThroughTheOwnPortalOrEndsWithoutAMove) {
    struct Case {
        const char* what;
        bool traced;
    };
    for (const Case& c : {Case{"the trace finds ground inside", true}, Case{"the trace fails", false}}) {
        SCOPED_TRACE(c.what);
        equip({grenade});
        ownMobile()->sector = cover({{Vec3(0, 0, 10), Vec3(0, 0, -1), 1.0f}}, 2.0f);
        const unsigned int t = target(Pos3(20, 0, 0));
        paths.hasPoint = c.traced;
        BBPFireInfantery generator(6);
        generator.init(&bot, t, -1, false, false);
        atTime(1.0f);
        BotScript* plan = cycle(generator);
        ASSERT_EQ(data(generator).decision, D::FDTakeCover);
        EXPECT_EQ(data(generator).phase, D::Positioning);
        EXPECT_EQ(data(generator).portal, 0) << "the own cover's";
        EXPECT_EQ(state(generator).goToPosition, c.traced);
        if (c.traced) {
            ASSERT_NE(plan, nullptr);
            EXPECT_EQ(state(generator).movePosition, Vec3(0, 0, 10)) << "the first valid point from the portal";
            EXPECT_EQ(all<BAPAMoveToFinding>(plan).size(), 1u);
            moveSoldier(state(generator).movePosition);
        } else {
            EXPECT_EQ(plan, nullptr) << "nothing to walk to and nothing to fire";
            EXPECT_EQ(bot.plan, nullptr);
        }
        atTime(2.0f);
        cycle(generator);
        ASSERT_EQ(data(generator).history.size(), 1u);
        EXPECT_EQ(data(generator).history.front(), D::FDTakeCover);
        delete bot.plan;
        bot.plan = nullptr;
        bot.spotted.clear();
    }
}

// A draw just below a candidate's chance takes it; one just above passes to the next candidate, whose draw the
// case makes pass. The draws before are those of the candidates tried first, which the case makes fail.
TEST_F(InfantryCover, EachCandidatesChanceIsItsTables) {
    using Draw = std::function<bool(float)>;
    auto below = [](float p) -> Draw { return [p](float u) { return u < p && u >= p - 0.02f; }; };
    auto above = [](float p) -> Draw { return [p](float u) { return u >= p && u < p + 0.02f; }; };
    auto under = [](float p) -> Draw { return [p](float u) { return u < p; }; };
    auto over = [](float p) -> Draw { return [p](float u) { return u >= p; }; };
    struct Case {
        const char* what;
        std::function<unsigned int()> setUp;  // the target
        float time;
        std::vector<Draw> before;
        float p;
        D::FireDecision taken, next;
        float nextP;
    };
    const Vec3 portal(0, 0, 20), out(1, 0, 0);
    auto targetCovered = [&](int portals, bool hidden) {
        const unsigned int t = target(Pos3(0, 0, 25), hidden);
        std::vector<PortalTemplate::Portal> doors(static_cast<std::size_t>(portals), {portal, out, 1.0f});
        inCover(t, cover(doors));
        return t;
    };
    const Case cases[] = {
        {"a throw with an indirect line: 0.5",
            [&] {
                lines.indirect = true;
                return target(Pos3(20, 0, 0));
            },
            11.0f, {}, 0.5f, D::FDThrow, D::FDThrowAtLastSeen, 0.5f},
        {"a throw without one: 0.05",
            [&] {
                lines.indirect = false;
                return targetCovered(1, false);
            },
            11.0f, {}, 0.05f, D::FDThrow, D::FDThrowIntoCover, 2.0f / 3.0f},
        {"into a cover of one portal: 2/3",
            [&] {
                lines.indirect = false;
                return targetCovered(1, false);
            },
            11.0f, {over(0.05f)}, 2.0f / 3.0f, D::FDThrowIntoCover, D::FDApproachCover, 0.4f},
        {"into a cover of two portals: 8/9",
            [&] {
                lines.indirect = false;
                return targetCovered(2, false);
            },
            11.0f, {over(0.05f)}, 8.0f / 9.0f, D::FDThrowIntoCover, D::FDApproachCover, 0.4f},
        {"into the own cover of value 2: 0.8",
            [&] {
                ownMobile()->sector = cover({{Vec3(0, 0, 10), Vec3(0, 0, -1), 1.0f}}, 2.0f);
                return targetCovered(1, false);
            },
            1.0f, {}, 0.8f, D::FDTakeCover, D::FDApproachCover, 0.4f},
        {"to the target's cover: 0.4", [&] { return targetCovered(1, true); }, 1.0f, {}, 0.4f, D::FDApproachCover,
            D::FDCloseIn, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool taken : {true, false}) {
            equip({grenade});
            std::vector<Draw> draws = c.before;
            draws.push_back(taken ? below(c.p) : above(c.p));
            if (!taken)
                draws.push_back(under(c.nextP));
            BBPFireInfantery generator(6);
            generator.init(&bot, c.setUp(), -1, false, false);
            quor::tal2::Rand.setSeed(seedFor(draws));
            atTime(c.time);
            cycle(generator);
            EXPECT_EQ(data(generator).decision, taken ? c.taken : c.next) << (taken ? "below" : "above");
            delete bot.plan;
            bot.plan = nullptr;
            bot.spotted.clear();
        }
    }
}

}  // namespace
}  // namespace tarvos::test::infantry_cover
