// aiCheats.code in the running engine: found only on an AI level that is not co-operative, at the end user's
// access, and answered by the AI console's code handler for the local human player (the game is a stand-in
// that says what level runs).
#include "tests/fakes/FakeGameRules.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

#include "game/api/GamePlayMode.h"
#include "game/rules/GWPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

class AICheatsCommandsTest : public ::testing::Test {
protected:
    AICheatsCommandsTest() {
        player->setId(1);
        player->setName("Ann");
        quor::tal2::world::playerManager->addPlayer(player);
        quor::tal2::world::playerManager->setLocalHumanPlayer(player);
    }
    ~AICheatsCommandsTest() override {
        quor::tal2::world::playerManager->setLocalHumanPlayer(static_cast<quor::tal2::world::IPlayer*>(nullptr));
        quor::tal2::world::playerManager->removePlayer(player);
    }
    std::string endUser(const std::string& line) {
        std::string result;
        engine.console().handleCommand(line, result, quor::tal2::io::EndUserAccess);
        return result;
    }

    RunningEngine engine;
    CallLog log;
    SmartPtr<FakeGame> level{new FakeGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, level.get()};
    SmartPtr<quor::gw::GWPlayer> player{new quor::gw::GWPlayer()};
};

TEST_F(AICheatsCommandsTest, TheCodeIsFoundOnlyOnASinglePlayerAILevel) {
    const struct {
        bool aiLevel;
        int mode;
        const char* printed;
    } cases[] = {
        {false, quor::gw::GPM_CQ, "Unknown object or method!"},
        {true, quor::gw::GPM_COOP, "Unknown object or method!"},
        {true, quor::gw::GPM_CQ, "QWERTY!"},
        {true, quor::gw::GPM_TDM, "QWERTY!"},
    };
    for (const auto& c : cases) {
        level->aiLevel = c.aiLevel;
        level->gamePlayMode = c.mode;
        EXPECT_EQ(endUser("aiCheats.code PLONK"), c.printed) << c.aiLevel << " " << c.mode;
    }
}

TEST_F(AICheatsCommandsTest, EveryTextGetsTheHandlersReportAndTheCommandGoesWithTheAI) {
    level->aiLevel = true;
    level->gamePlayMode = quor::gw::GPM_CQ;
    EXPECT_EQ(endUser("AICHEATS.CODE plonk"), "QWERTY!");
    EXPECT_EQ(endUser("aiCheats.code Nothing"), "Trying to cheat? \nShame on you! \n Feel my Wrath.");
    EXPECT_EQ(endUser("aiCheats.code"), "Too few arguments, the min no of arguments is 1!");
    // The AI's other commands stay out of the end user's reach.
    EXPECT_EQ(endUser("AI.kill"), "Unauthorised method!");
    EXPECT_EQ(engine.run("AI.kill"), "AI shut down.");
    EXPECT_EQ(endUser("aiCheats.code PLONK"), "Unknown object or method!");
}

}  // namespace
}  // namespace tarvos::test
