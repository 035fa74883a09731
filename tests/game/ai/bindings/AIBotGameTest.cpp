// The AI object's bot commands in a game with named players in a soldier and an aircraft, on the real bot
// manager, AI main object and strategic AIs: the ids addBot gives, the bots' positions and vehicles read
// from their objects, kills through the game, the attached camera, the move lists, the A* engines that
// follow the bot count, the strategy queries and a placement's spawn script that adds its bot.
#include "tests/game/ai/bindings/BotGame.h"

#include "game/ai/console/AIConsole.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/orders/WaypointLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;

class AIBotGame : public BotGame {
protected:
    std::string add(const std::string& player, int side = 1) {
        return engine.run("AI.addBot " + player + " " + std::to_string(side) + " default Standard NoEquipment");
    }
    AIMain& main() { return *AIConsole::getActiveAIMain(); }
    WaypointList* waypointsOf(unsigned int id) {
        Bot* found = bot(id);
        return found ? found->getWaypoints() : nullptr;
    }
    bool printed(const std::string& text) {
        return std::find(engine.printed().begin(), engine.printed().end(), text) != engine.printed().end();
    }
};

TEST_F(AIBotGame, AddBotTakesEachPlayerOnceAndTheQueriesReadItsObjects) {
    quor::gw::GWPlayer* first = soldier("Bot1");
    pilot("Bot2");
    soldier("Bot3");
    engine.expectSteps({
        {"AI.addBot Bot1 1 default Standard NoEquipment", "0"},
        {"AI.addBot Bot1 1 default Standard NoEquipment", "-1"},
        {"AI.addBot Bot1 2 default Standard NoEquipment", "-1"},
        {"AI.addBot Bot3 3 default Standard NoEquipment", "-1"},
        {"AI.addBot Bot3 1 brave Standard NoEquipment", "-1"},
        {"AI.addBot Bot3 1 default Nervous NoEquipment", "-1"},
        {"AI.addBot Bot3 1 default Standard NoSuchObject", "-1"},
        {"AI.addBot Nobody 1 default Standard NoEquipment", "-1"},
        {"AI.addBot Bot3 x default Standard NoEquipment", "Wrong argument 2: \"x\" does not read as int!"},
        {"AI.addBot Bot2 2 default Standard NoEquipment", "1"},
        {"AI.getBotCount", "2"},
        {"AI.getAllBots", "0 Bot1\n1 Bot2\n"},
        {"AI.getBotSide 0", "1"},
        {"AI.getBotSide 1", "2"},
        {"AI.getBotPosition 0", "10/0/20"},
        {"AI.getBotPosition 1", "30/100/40"},
        {"AI.getBotVehicle 0", "NoVehicle"},
        {"AI.getBotVehicle 1", "demo_plane"},
        {"AI.getBotVehicle 2", "NoBot"},
        {"AI.getBotVitals 0", "0"},
        // A new bot waits where it stands; behaviours from the count on are none.
        {"AI.getBotGoalPosition 0", "10/0/20"},
        {"AI.getBehaviourInfo 0 1", "0 0\n"},
        {"AI.getBehaviourInfo 0 2", "NoBehaviour"},
        {"AI.getBehaviourInfo 0 99", "NoBehaviour"},
        {"AI.getBehaviourInfo 2 0", "NoBot"},
        {"AI.getActiveBehaviour 0", "0"},
        {"AI.getBotKit 0", "KTScout"},
    });
    first->setIsAlive(false);
    EXPECT_EQ(engine.run("AI.getBotVitals 0"), "1");
    // The position is the object's as it is now.
    quor::tal2::world::objectManager->getObjectFromNameHash("Bot2_plane")->setAbsolutePosition(Pos3(-5, 1, 7));
    EXPECT_EQ(engine.run("AI.getBotPosition 1"), "-5/1/7");
    // Without a game nobody is killed.
    gameSlot.set(nullptr);
    engine.expectSteps({{"AI.killBotName Bot1", "Failed to kill bot Bot1 id: 0."},
        {"AI.killBotId 1", "Failed to kill bot Bot2 id: 1."}, {"AI.killAllBots", ""}});
    gameSlot.set(&game);
    engine.expectSteps({
        {"AI.killBotId 5", "Failed to find bot with id: 5."},
        {"AI.killBotName bot1", "Failed to find bot with name: bot1. Check caps."},
        {"AI.killBotName Bot1", "Bot Bot1 id: 0 has been killed."},
        {"AI.killBotId 1", "Bot Bot2 id: 1 has been killed."},
    });
}

// A deactivated bot lets its game player go: it reads as not alive, lists without a name and is killed by
// neither command, and its player may come back as a new bot.
TEST_F(AIBotGame, ADeactivatedBotHasNoGamePlayerToKill) {
    soldier("Bot1");
    soldier("Bot2");
    add("Bot1");
    add("Bot2", 2);
    engine.expectSteps({
        {"AI.deactivateBot 0", "1"},
        {"AI.deactivateBot 0", "0"},
        {"AI.deactivateBot 7", "0"},
        {"AI.getBotVitals 0", "1"},
        {"AI.getNumberOfActiveBots", "1"},
        {"AI.getNumberOfDeactivedBots", "1"},
        {"AI.getAllBots", "0 \n1 Bot2\n"},
        {"AI.killBotId 0", "Failed to kill bot  id: 0."},
        {"AI.killBotName Bot1", "Failed to find bot with name: Bot1. Check caps."},
        {"AI.addBot Bot1 1 default Standard NoEquipment", "2"},
        {"AI.getAllBots", "0 \n1 Bot2\n2 Bot1\n"},
    });
}

TEST_F(AIBotGame, TheAttachedCameraCyclesThroughTheBotsBackToTheFirst) {
    for (const char* name : {"Bot1", "Bot2", "Bot3"}) {
        soldier(name);
        add(name);
    }
    engine.expectSteps({{"AI.attachCamera 1", ""}, {"AI.attachCamera", "1"}});
    EXPECT_EQ(main().getAttachedBot(), 0u);
    for (unsigned int expected : {1u, 2u, 0u}) {
        engine.run("AI.attachCameraCycle");
        EXPECT_EQ(main().getAttachedBot(), expected);
    }
}

// On the ground the radius is at least 5; an aircraft's altitude list takes the radius as given.
TEST_F(AIBotGame, AMoveGivesTheGroundBotAMoveListAndTheAircraftAnAltitudeList) {
    soldier("Walker");
    pilot("Flyer");
    add("Walker");
    add("Flyer", 2);
    engine.run("AI.botMoveTo 2 1/2/3 0");
    auto* walk = dynamic_cast<WPMoveTo*>(waypointsOf(0));
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->getWayPointRadius(), 5.0f);
    EXPECT_EQ(walk->getCoords(), std::list<Pos3>{Pos3(1, 2, 3)});

    engine.run("AI.botMoveTo 2 4/5/6 1");
    auto* flight = dynamic_cast<WPAltitudeMoveTo*>(waypointsOf(1));
    ASSERT_NE(flight, nullptr);
    EXPECT_FLOAT_EQ(flight->getWayPointRadius(), 2.0f);
    EXPECT_FLOAT_EQ(flight->getAltitude(), 2.0f);
    EXPECT_EQ(flight->getCoords(), std::list<Pos3>{Pos3(4, 5, 6)});

    engine.run("AI.botFlyTo 0 7 8 9 1/1/1");
    EXPECT_EQ(waypointsOf(0), walk) << "a bot on foot does not fly";
    engine.run("AI.botFlyTo 1 7 8 9 1/1/1");
    flight = dynamic_cast<WPAltitudeMoveTo*>(waypointsOf(1));
    ASSERT_NE(flight, nullptr);
    EXPECT_FLOAT_EQ(flight->getWayPointRadius(), 7.0f);
    EXPECT_FLOAT_EQ(flight->getAltitude(), 8.0f);
}

// The patrol lists, orders and the vehicle re-read reach the bot of the id, and only it.
TEST_F(AIBotGame, PatrolsOrdersAndUpdatesReachTheBotOfTheId) {
    soldier("Walker", "1/0/1");
    quor::gw::GWPlayer* flyer = pilot("Flyer");
    add("Walker");
    add("Flyer", 2);
    // Five arguments: the third position is the origin, used when the count asks for three.
    engine.run("AI.botSetWaypoints_Patrol 0 4 5 1/0/1 2/0/2");
    auto* patrol = dynamic_cast<WPPatrol*>(waypointsOf(0));
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->getCoords(), (std::list<Pos3>{Pos3(1, 0, 1), Pos3(2, 0, 2), Pos3(0, 0, 0)}));
    engine.run("AI.botSetWaypoints_Patrol 0 4 2 1/0/1 2/0/2 3/0/3");
    patrol = dynamic_cast<WPPatrol*>(waypointsOf(0));
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->getCoords(), (std::list<Pos3>{Pos3(1, 0, 1), Pos3(2, 0, 2)}));
    engine.run("AI.botSetWaypoints_Patrol 0 4 0 1/0/1 2/0/2 3/0/3");
    EXPECT_EQ(waypointsOf(0), patrol) << "a count below 1 gives nothing";
    engine.run("AI.botSetWaypoints_Patrol3d 1 4 3 1/0/1 2/0/2 3/0/3");
    EXPECT_NE(dynamic_cast<WPAltitudePatrol*>(waypointsOf(1)), nullptr);

    // Orders name a known behaviour and modifier set.
    engine.run("aiSettings.setBehaviour 0 Attack");
    for (const char* line :
        {"AI.botGiveOrder 0 Retreat Standard", "AI.botGiveOrder 0 Attack Nervous", "AI.botGiveOrder 7 Attack Standard"})
        engine.run(line);
    EXPECT_FALSE(bot(0)->isOrderedBehaviour(0));
    engine.run("AI.botGiveOrder 0 Attack Standard");
    EXPECT_TRUE(bot(0)->isOrderedBehaviour(0));
    EXPECT_FALSE(bot(1)->isOrderedBehaviour(0));

    // The vehicle is read as it is now; updateBot starts the bot of the id afresh on its equipment, with an
    // empty list where it stands.
    ASSERT_TRUE(flyer->setVehicle(quor::tal2::world::objectManager->getObjectFromNameHash("Flyer_soldier"), -1));
    EXPECT_EQ(engine.run("AI.getBotVehicle 1"), "NoVehicle");
    WaypointList* walking = waypointsOf(0);
    engine.run("AI.updateBot 1");
    EXPECT_EQ(waypointsOf(0), walking) << "only the bot of the id";
    ASSERT_NE(waypointsOf(1), nullptr);
    EXPECT_EQ(waypointsOf(1)->getId(), WPKEmpty);
    EXPECT_EQ(engine.run("AI.getBotGoalPosition 1"), "30/100/40") << "its equipment is still the aircraft";
}

// Switched on twice, each bot has one plan debugger; switched off, none.
TEST_F(AIBotGame, TheBotManagersDebuggerSwitchGivesEachBotOne) {
    for (const char* name : {"Bot1", "Bot2"}) {
        soldier(name);
        add(name);
    }
    EXPECT_EQ(engine.run("AIBotManager.enableBotScriptDebugger 1"), "");
    BotScriptDebugger* first = bot(0)->getDebugger();
    BotScriptDebugger* second = bot(1)->getDebugger();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(engine.run("AIBotManager.enableBotScriptDebugger 1"), "");
    EXPECT_EQ(bot(0)->getDebugger(), first);
    EXPECT_EQ(bot(1)->getDebugger(), second);
    EXPECT_EQ(engine.run("AIBotManager.enableBotScriptDebugger 0"), "");
    EXPECT_EQ(bot(0)->getDebugger(), nullptr);
    EXPECT_EQ(bot(1)->getDebugger(), nullptr);
}

// One engine a bot below eight bots, half as many from eight on (rounded up for a bot that waits to spawn).
TEST_F(AIBotGame, TheAStarEnginesFollowTheBotCount) {
    for (int n = 1; n <= 8; ++n)
        soldier("Bot" + std::to_string(n));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(add("Bot" + std::to_string(n)), std::to_string(n - 1));
    EXPECT_EQ(engine.run("AI.numAStarResources"), "4");
    for (int n = 5; n <= 8; ++n)
        add("Bot" + std::to_string(n));
    EXPECT_EQ(engine.run("AI.numAStarResources"), "4");
    // A bot that waits to spawn needs no vehicle yet.
    ASSERT_NE(quor::tal2::world::playerManager->createPlayer("GWPlayer", "Bot9", -1), nullptr);
    EXPECT_EQ(engine.run("AI.addUnspawnedBot Bot9 2 default Standard"), "8");
    EXPECT_EQ(engine.run("AI.numAStarResources"), "5");
    EXPECT_EQ(engine.run("AI.getBotCount"), "9");
    EXPECT_EQ(engine.run("AI.getBotSide 8"), "2");
}

// The strategy queries of the sides' strategic AIs; a side without one answers as none.
TEST_F(AIBotGame, TheStrategyQueriesReadTheSidesStrategicAIs) {
    engine.expectSteps({
        {"aiStrategy.createStrategy Attack", ""},
        {"aiStrategy.createStrategy Defend", ""},
        {"AI.listSAIStrategies 1", "0"},
        {"AI.addSAIStrategy 1 Attack", ""},
        {"AI.createSAI", ""},
        {"AI.listSAIStrategies 1", ""},
        {"AI.getActiveStrategy 1", "0"},
        {"AI.addSAIStrategy 1 Attack", ""},
        {"AI.addSAIStrategy 1 Defend", ""},
        {"AI.addSAIStrategy 1 NoSuchStrategy", ""},
        {"AI.addSAIStrategy 2 Defend", ""},
        {"AI.addSAIStrategy 3 Defend", ""},
        {"AI.listSAIStrategies 1", "0 Attack\n1 Defend\n"},
        {"AI.listSAIStrategies 2", "0 Defend\n"},
        {"AI.getActiveStrategy 1", "Attack"},
        {"AI.getActiveStrategy 2", "Defend"},
        {"AI.getStrategyHeat 1 1", "0/0"},
        {"AI.getStrategyHeat 2 1", "0/0"},
    });
    for (const char* side : {"0", "3", "4", "-1"}) {
        const std::string s(side);
        EXPECT_EQ(engine.run("AI.listSAIStrategies " + s), "0") << side;
        EXPECT_EQ(engine.run("AI.getActiveStrategy " + s), "0") << side;
        EXPECT_EQ(engine.run("AI.getStrategyHeat 0 " + s), "0/0") << side;
    }
    // A new strategic AI starts without strategies.
    engine.expectSteps({{"AI.createSAI", ""}, {"AI.listSAIStrategies 1", ""}, {"AI.getActiveStrategy 1", "0"}});
}

// "ai/spawnBot" as a level has it: it notes its arguments, makes the player and its soldier from them and
// adds the bot through the AI's own command, run from within AI.spawnBot.
constexpr const char* kSpawnScript =
    "echo v_arg1 | v_arg2 | v_arg3 | v_arg4 | v_arg5 | v_arg6 | v_arg7\n"
    "Player.create GWPlayer v_arg1\n"
    "Player.active v_arg1\n"
    "Object.create demo_soldier v_arg2\n"
    "Object.name v_arg1\n"
    "Object.rotation v_arg3\n"
    "Player.vehicle v_arg1\n"
    "AI.addBot v_arg1 v_arg5 default Standard NoEquipment\n";

// Without a bot manager the placement waits; the next AI's bot manager spawns it.
TEST_F(AIBotGame, APlacementWaitsForABotManager) {
    engine.disk().add("ai/spawnBot.con", kSpawnScript);
    engine.expectSteps({{"AI.reset", "AI reseted."}, {"AI.addPlacement P1 1/2/3 0/90/0 t4 1 t6", "1"},
        {"AI.addPlacement P3 1/2/3 0/90/0 t4 3 t6", "0"}, {"AI.spawnBot 1", "0"}, {"AI.spawnBot 3", "0"}});
    EXPECT_TRUE(engine.printed().empty()) << "the script did not run";
    // The reset ended the AI level; the next level starts one again.
    game.setIsAiLevel(true);
    startAI();
    engine.expectSteps({{"AI.spawnBot 1", "1"}, {"AI.getAllBots", "0 Player\n"}, {"AI.getBotPosition 0", "1/2/3"}});
}

TEST_F(AIBotGame, APlacementsSpawnScriptAddsItsBotOnce) {
    soldier("Bot1");
    add("Bot1");
    engine.disk().add("ai/spawnBot.con", kSpawnScript);
    engine.expectSteps({
        {"AI.addPlacement P1 1/2/3 0/90/0 t4 1 t6", "1"},
        {"AI.spawnBot 2", "0"},
        {"AI.spawnBot 1", "1"},
        {"AI.spawnBot 1", "0"},
        {"AI.getBotCount", "2"},
        {"AI.getBotPosition 1", "1/2/3"},
        {"AI.getBotSide 1", "1"},
    });
    EXPECT_TRUE(printed("Echo: P1|1/2/3|0/90/0|t4|1|1|t6")) << ::testing::PrintToString(engine.printed());
    // The game names each new bot, no two alike.
    engine.expectSteps({{"AI.addPlacement P2 4/5/6 0/0/0 t4 1 t6", "1"}, {"AI.spawnBot 1", "1"}});
    EXPECT_EQ(engine.run("AI.getAllBots"), "0 Bot1\n1 Player\n2 Player2\n");
}

}  // namespace
}  // namespace tarvos::test
