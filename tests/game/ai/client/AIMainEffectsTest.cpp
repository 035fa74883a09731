// The game's AI main object plays the effects the bots asked for only from time left in a tick: a tick whose
// radio step overran the budget keeps them queued, and a play without time plays one and drops the rest.
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/support/ScopedSlot.h"

#include "core/SmartPtr.h"
#include "game/ai/main/AIMain.h"
#include "game/api/IGame.h"
#include "game/api/IMaterialManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tarvos::test::ai_effects {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;

class AIMainEffects : public ::testing::Test {
protected:
    int played() const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
            [](const std::string& c) { return c.rfind("game.playEffect", 0) == 0; }));
    }
    void queueThree() {
        for (int i = 0; i < 3; ++i)
            main->queueSoundEffect(quor::tal2::Pos3(1.0f * i, 0.0f, 0.0f), 1, 2);
    }

    std::vector<std::string> log;
    AIPartHooks hooks{log};
    CallLog calls;
    SmartPtr<FakeMaterialManager> materials{new FakeMaterialManager(calls)};
    SmartPtr<FakeGame> gameFake{new FakeGame(calls)};
    ScopedSlot<quor::tal2::world::IMaterialManager*> materialSlot{quor::tal2::world::materialManager, materials.get()};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, gameFake.get()};
    FakeRadio radio;
    SmartPtr<AIMain> main{new AIMain()};
};

TEST_F(AIMainEffects, ARadioStepPastTheBudgetKeepsTheEffectsQueued) {
    queueThree();
    radio.onUpdate = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    main->tick(0.001f);  // a budget of 0.2 ms
    main->action();
    EXPECT_EQ(played(), 0);
    EXPECT_EQ(main->getQueuedSoundEffectCount(), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "debug.update"), 0);

    radio.onUpdate = nullptr;
    main->tick(1000.0f);
    main->action();
    EXPECT_EQ(played(), 3);
    EXPECT_EQ(main->getQueuedSoundEffectCount(), 0);
}

TEST_F(AIMainEffects, PlayingWithoutTimePlaysOneAndDropsTheRest) {
    queueThree();
    main->playSoundEffects(0.0);
    EXPECT_EQ(played(), 1);
    EXPECT_EQ(main->getQueuedSoundEffectCount(), 0);
    // The oldest request, played upward.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "game.playEffect null 0/0/0 0/1/0"), calls.end());
}

}  // namespace
}  // namespace tarvos::test::ai_effects
