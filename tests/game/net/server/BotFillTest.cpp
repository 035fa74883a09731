// The bot fill of an AI level: bots join until the AI's maximum, the level's placements first in the
// pre-game only; nothing reaches the AI while its main object does not exist.
#include "tests/fakes/FakeAI.h"
#include "tests/game/net/server/JoinClasses.h"
#include "tests/game/net/server/RoundFixture.h"

#include "core/ClassManager.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "world/template/ObjectTemplateManager.h"

namespace tarvos::test::bot_fill {
namespace {

using namespace quor::gw;

// Runs a server on an AI level against fake AI objects and checks how many bots a tick adds, for
// which teams, and what was asked of the placements. The fakes sit in the global AI slots, so the
// server reaches them as it would the real ones. A bot made by the server comes back through the
// activation callback, which raises the count that the fill holds against its maximum of three.
// Tests empty a slot or change a server setting to stop the fill.
class BotFill : public RoundFixture {
protected:
    BotFill() {
        quor::tal2::classManager->registerServer(classes.get());
        players.registerPlayerClass(CID_GWPlayer, "GWPlayer");
        players.make = [](const std::string&, const std::string& name, int id) {
            quor::tal2::SmartPtr<quor::tal2::world::IPlayer> made(new GWPlayer());
            made->setName(name);
            made->setId(id);
            return made;
        };
        templates->createTemplate(quor::tal2::world::CID_SimpleObjectTemplate, "MultiPlayerFreeCamera");
        server->setIsAiLevel(true);
        server->setMinNrOfPlayersUsed(true);
        settings.maxNBots = 3;
        // Without this the count would stay put after an activation, and the fill would not see
        // its own bots.
        ai.onActivateBot = [this] { ++bots.bots; };
        server->addFirstNameOnTeam(1, "Sam");
        server->addSecondNameOnTeam(1, "Stone");
    }
    // The server goes first, while the AI slots and fakes still exist: this class's members are
    // destroyed before the inherited ones, so leaving it to the base would let it outlive them.
    // The templates are deleted before their classes are unregistered.
    ~BotFill() override {
        server.reset();
        templates->deleteAll();
        quor::tal2::classManager->unregisterServer(classes.get());
    }
    // The bots the server made, in order.
    std::vector<GWPlayer*> made() {
        std::vector<GWPlayer*> bots;
        for (quor::tal2::world::IPlayer* player : players.players)
            if (player->getIsAIPlayer())
                bots.push_back(asGWPlayer(player));
        return bots;
    }

    quor::tal2::SmartPtr<JoinClasses> classes{new JoinClasses()};
    quor::tal2::SmartPtr<quor::tal2::world::ObjectTemplateManager> templates{
        new quor::tal2::world::ObjectTemplateManager()};
    ScopedSlot<quor::tal2::world::IObjectTemplateManager*> templatesSlot{quor::tal2::world::objectTemplateManager,
        templates.get()};
    quor::tal2::SmartPtr<FakeAIMain> aiObject{new FakeAIMain()};
    // The reference needs the object above it to be built already, and the slots below need both,
    // so the order of these members matters.
    FakeAIMain& ai = *aiObject;
    quor::tal2::SmartPtr<FakeAISettingsReader> settingsObject{new FakeAISettingsReader()};
    FakeAISettingsReader& settings = *settingsObject;
    FakeBotManager bots;
    ScopedSlot<ai::IAIMain*> aiSlot{ai::aiMain, &ai};
    ScopedSlot<ai::IAISettings*> settingsSlot{ai::aiSettings, &settings};
    ScopedSlot<ai::IBotManager*> botSlot{ai::botManager, &bots};
    // One fake fills both the manager and the placement slot, so placed and activated bots add to
    // the same count.
    ScopedSlot<ai::IBotPlacementManager*> placementSlot{ai::botPlacementManager, &bots};
};

TEST_F(BotFill, ThePreGameAsksThePlacementsFirstAndFillsToTheMaximum) {
    bots.placements = 1;
    // The delay holds the game in the pre-game, the state in which placements are asked.
    server->setDelayBeforeStartingGame(5.0f);
    ticks(1);
    // One placed bot plus two activated ones, all within a single tick.
    EXPECT_EQ(bots.bots, 3);
    // The placement's bot has no player here; the first made bot tips the teams, so the next goes to team 2.
    EXPECT_EQ(bots.asked, (CallLog{"spawnBot 1", "spawnBot 1", "spawnBot 2"}));
    ASSERT_EQ(ai.activated.size(), 2u);
    ASSERT_EQ(made().size(), 2u);
    EXPECT_EQ(made()[0]->getName(), "Sam Stone");
    EXPECT_EQ(made()[0]->getTeam(), 1);
    EXPECT_EQ(made()[1]->getTeam(), 2);
    ticks(1);
    EXPECT_EQ(ai.activated.size(), 2u);  // full: nothing more
}

TEST_F(BotFill, APlayingRoundFillsWithoutThePlacementsAndWithinThePlayerLimit) {
    server->setGameStatus(GSPlaying);
    // The limit of two leaves one place beside the human, although the AI's own maximum would
    // allow three bots.
    server->setMaxNrOfPlayers(2);
    addTeamPlayer("Human", 1, 1);
    ticks(1);
    EXPECT_TRUE(bots.asked.empty());
    EXPECT_EQ(ai.activated.size(), 1u);  // the second place of two
    EXPECT_EQ(bots.bots, 1);
    EXPECT_EQ(made().size(), 1u);
}

TEST_F(BotFill, NothingCallsTheAIWhileItsSlotIsEmptyOrTheLevelHasNoBots) {
    // Only the main object is taken away; the settings and both manager slots stay filled, so the
    // empty main slot alone must stop the fill.
    aiSlot.set(nullptr);
    ticks(3);
    EXPECT_TRUE(made().empty());
    EXPECT_TRUE(bots.asked.empty());
    aiSlot.set(&ai);
    server->setIsAiLevel(false);
    ticks(1);
    // Bots are allowed on the level again, so that switching off the automatic spawning is the one
    // thing left to prevent them.
    server->setIsAiLevel(true);
    server->setAutoSpawnBots(false);
    ticks(1);
    EXPECT_TRUE(ai.activated.empty());
    EXPECT_TRUE(made().empty());
}

}  // namespace
}  // namespace tarvos::test::bot_fill
