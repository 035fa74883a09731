// The infantry fire plans built from a firing state: the reload statements only for weapons reloaded by hand,
// the pause that reads the heat, the precision of the trigger, the burst weapon's held trigger, the away
// position in place of a move position the soldier stands on, and the states that give no plan.
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPCConPrecision.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPConnectedCondition.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/generator/InfantryWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tarvos::test::infantry_plans {
namespace {

using namespace quor::gw::ai;

// Every statement of the tree below the root, depth first.
void walk(BAPStatement* node, std::vector<BAPStatement*>& out) {
    if (!node)
        return;
    out.push_back(node);
    if (auto* wrapper = dynamic_cast<BAPInfoWrapper*>(node))
        walk(wrapper->getWrappedStatement(), out);
    if (auto* combiner = dynamic_cast<BAPCombiner*>(node))
        for (BAPStatement* child : combiner->getStatements())
            walk(child, out);
    if (auto* branch = dynamic_cast<BAPFlowCIf*>(node)) {
        walk(branch->getTrueStatement(), out);
        walk(branch->getFalseStatement(), out);
    }
}

template <class T>
std::vector<T*> all(BotScript* root) {
    std::vector<BAPStatement*> nodes;
    walk(dynamic_cast<BAPStatement*>(root), nodes);
    std::vector<T*> found;
    for (BAPStatement* node : nodes)
        if (auto* typed = dynamic_cast<T*>(node))
            found.push_back(typed);
    return found;
}

class InfantryPlans : public InfantryWorld {
protected:
    // The plan of the state for a soldier standing at the origin, the target at 30 on x.
    BotScript* plan(State s, bool walking, Arms arms, unsigned int targetTypes = 0) {
        equip({arms}, walking);
        s.target = target(Pos3(30, 0, 0), false, targetTypes);
        generator.init(&bot, s.target, 0, false, false);
        generator.setFiringState(&bot, s);
        // The build drops the plan it replaces.
        bot.plan = generator.createPlanInternal(&bot, false);
        return bot.plan;
    }
    // The fire plan's step: while paused it waits, else it shoots.
    static BAPFlowCIf* step(BotScript* root) {
        for (BAPFlowCIf* branch : all<BAPFlowCIf>(root))
            if (dynamic_cast<BAPCombinerSerial*>(branch->getFalseStatement()) &&
                dynamic_cast<BAPCombinerParallel*>(branch->getTrueStatement()))
                return branch;
        return nullptr;
    }
    BBPFireInfantery generator{6};
};

TEST_F(InfantryPlans, ReloadStatementsOnlyForAWeaponReloadedByHand) {
    struct Case {
        const char* what;
        bool autoReload;
        int mags;
        std::size_t reloads;  // reload presses in the tree
    };
    const Case cases[] = {{"by hand from three magazines", false, 3, 2}, {"automatic reload", true, 3, 0},
        {"a single magazine", false, 1, 0}};
    for (const Case& c : cases) {
        equip({Arms{}}, false);
        State s = firing(2);
        s.target = target(Pos3(30, 0, 0));
        gun(0).autoReload = c.autoReload;
        gun(0).nMags = c.mags;
        generator.init(&bot, s.target, 0, false, false);
        generator.setFiringState(&bot, s);
        // The build drops the plan it replaces.
        bot.plan = generator.createPlanInternal(&bot, false);
        ASSERT_NE(bot.plan, nullptr) << c.what;
        std::size_t reloads = 0;
        for (BAPATrigger* trigger : all<BAPATrigger>(bot.plan))
            reloads += trigger->getInput() == 24 ? 1 : 0;
        EXPECT_EQ(reloads, c.reloads) << c.what;
        BAPFlowCIf* paused = step(bot.plan);
        ASSERT_NE(paused, nullptr) << c.what;
        auto* pause = dynamic_cast<BAPConOr*>(paused->getCondition());
        ASSERT_NE(pause, nullptr) << c.what;
        EXPECT_EQ(pause->getConditions().size(), c.reloads ? 1u : 0u)
            << c.what << ": without heat the pause holds only the empty magazine";
    }
}

TEST_F(InfantryPlans, TheTriggerWaitsForAPrecisionOfTheTargetsSize) {
    struct Case {
        const char* what;
        unsigned int types;
        quor::tal2::LocalBoundingBox box;
        float precision;
    };
    const Case cases[] = {
        {"a small aircraft", 1u << ITAir, {Vec3(0, 0, 0), Vec3(0.2f, 0.2f, 0.2f)}, 1.0f},
        {"a large aircraft", 1u << ITAir, {Vec3(-3, 0, -6), Vec3(3, 2, 6)}, 12.0f},
        {"a small ground target", 0, {Vec3(0, 0, 0), Vec3(0.2f, 0.2f, 0.2f)}, 0.4f},
        {"a large ground target", 0, {Vec3(-1, 0, -2), Vec3(1, 1, 2)}, 1.75f},
    };
    for (const Case& c : cases) {
        equip({Arms{}}, false);
        State s = firing(2);
        s.target = target(Pos3(30, 0, 0), false, c.types);
        targetView(s.target).box = c.box;
        generator.init(&bot, s.target, 0, false, false);
        generator.setFiringState(&bot, s);
        // The build drops the plan it replaces.
        bot.plan = generator.createPlanInternal(&bot, false);
        std::vector<BAPATrigger*> triggers;
        for (BAPATrigger* trigger : all<BAPATrigger>(bot.plan))
            if (trigger->getInput() == 8)
                triggers.push_back(trigger);
        ASSERT_EQ(triggers.size(), 1u) << c.what;
        auto* precise = dynamic_cast<BAPCConPrecision*>(triggers[0]->getPressCondition());
        ASSERT_NE(precise, nullptr) << c.what;
        EXPECT_FLOAT_EQ(precise->getLimitSquared(), precisionLimitSquared(c.precision)) << c.what;
    }
}

TEST_F(InfantryPlans, ABurstWeaponHoldsTheTriggerUntilAShotOrAnEmptyMagazine) {
    BotScript* root = plan(firing(2), false, Arms{.burst = true});
    ASSERT_NE(root, nullptr);
    for (BAPATrigger* press : all<BAPATrigger>(root))
        EXPECT_EQ(press->getInput(), 24) << "only reload presses";
    ASSERT_EQ(all<BAPATriggerContinously>(root).size(), 1u);
    BAPATriggerContinously* held = all<BAPATriggerContinously>(root)[0];
    EXPECT_NE(dynamic_cast<BAPCConPrecision*>(held->getPressCondition()), nullptr);
    auto* stop = dynamic_cast<BAPConOr*>(held->getBreakCondition());
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->getConditions().size(), 2u) << "a shot registered, or the magazine empty";
}

TEST_F(InfantryPlans, StatesThatGiveNoPlanOrAnotherPosition) {
    EXPECT_EQ(plan(firing(0), false, Arms{}), nullptr) << "standing without a shot to fire";
    State gone = firing(2);
    gone.weaponIndex = 3;
    EXPECT_EQ(plan(gone, false, Arms{}), nullptr) << "a weapon index the armament no longer has";
    EXPECT_EQ(plan(firing(2), false, Arms{}) != nullptr, true);
    EXPECT_EQ(bot.precisionStamps.size(), 3u) << "every build stamps the precision time";

    State onIt = firing(2);
    onIt.goToPosition = true;
    onIt.movePosition = Vec3(3, 0, 3);
    ASSERT_NE(plan(onIt, true, Arms{}), nullptr);
    const Vec3 away = generator.getFiringState(&bot)->movePosition;
    EXPECT_NEAR(away.x, 30.0f - 51.0f, 1e-3f) << "51 from the target, straight away from it";
    EXPECT_NEAR(away.z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace tarvos::test::infantry_plans
