// The bot fill of an AI level: bots join until the AI's maximum, the level's placements first in the
// pre-game only; nothing reaches the AI while its main object does not exist.
#include "tests/fakes/FakeAI.h"
#include "tests/game/net/server/RoundFixture.h"

#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"

namespace tarvos::test::bot_fill {
namespace {

using namespace quor::gw;

class BotFill : public RoundFixture {
protected:
    BotFill() {
        server->setIsAiLevel(true);
        server->setMinNrOfPlayersUsed(true);
        settings.maxNBots = 3;
        ai.onActivateBot = [this] { ++bots.bots; };
        server->onCreateBot = [this](const std::string& name, int team) {
            const int id = 10 + static_cast<int>(made.size());
            made.push_back(addTeamPlayer(name, id, team));
            made.back()->setIsAIPlayer(true);
            return id;
        };
        server->addFirstNameOnTeam(1, "Sam");
        server->addSecondNameOnTeam(1, "Stone");
    }

    quor::tal2::SmartPtr<FakeAIMain> aiObject{new FakeAIMain()};
    FakeAIMain& ai = *aiObject;
    quor::tal2::SmartPtr<FakeAISettingsReader> settingsObject{new FakeAISettingsReader()};
    FakeAISettingsReader& settings = *settingsObject;
    FakeBotManager bots;
    ScopedSlot<ai::IAIMain*> aiSlot{ai::aiMain, &ai};
    ScopedSlot<ai::IAISettings*> settingsSlot{ai::aiSettings, &settings};
    ScopedSlot<ai::IBotManager*> botSlot{ai::botManager, &bots};
    ScopedSlot<ai::IBotPlacementManager*> placementSlot{ai::botPlacementManager, &bots};
    std::vector<GWPlayer*> made;
};

TEST_F(BotFill, ThePreGameAsksThePlacementsFirstAndFillsToTheMaximum) {
    bots.placements = 1;
    server->setDelayBeforeStartingGame(5.0f);
    ticks(1);
    EXPECT_EQ(bots.bots, 3);
    // The placement's bot has no player here; the first made bot tips the teams, so the next goes to team 2.
    EXPECT_EQ(bots.asked, (CallLog{"spawnBot 1", "spawnBot 1", "spawnBot 2"}));
    ASSERT_EQ(ai.activated.size(), 2u);
    EXPECT_EQ(made.size(), 2u);
    ticks(1);
    EXPECT_EQ(ai.activated.size(), 2u);  // full: nothing more
}

TEST_F(BotFill, APlayingRoundFillsWithoutThePlacementsAndWithinThePlayerLimit) {
    server->setGameStatus(GSPlaying);
    server->setMaxNrOfPlayers(2);
    addTeamPlayer("Human", 1, 1);
    ticks(1);
    EXPECT_TRUE(bots.asked.empty());
    EXPECT_EQ(ai.activated.size(), 1u);  // the second place of two
    EXPECT_EQ(bots.bots, 1);
}

TEST_F(BotFill, NothingCallsTheAIWhileItsSlotIsEmptyOrTheLevelHasNoBots) {
    aiSlot.set(nullptr);
    ticks(3);
    EXPECT_FALSE(logged("createUnspawnedAIPlayer Sam Stone 1"));
    EXPECT_TRUE(bots.asked.empty());
    aiSlot.set(&ai);
    server->setIsAiLevel(false);
    ticks(1);
    server->setIsAiLevel(true);
    server->setAutoSpawnBots(false);
    ticks(1);
    EXPECT_TRUE(ai.activated.empty());
}

}  // namespace
}  // namespace tarvos::test::bot_fill
