// The AI object's bot commands in the running engine, with players that joined the game and a bot manager
// that takes every bot it is given: ids, kill reports, the attached camera, the A* engines that follow the
// bot count, and the waypoint lists the move and patrol commands hand the bots.
#include "tests/fakes/FakeBots.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/console/AIConsole.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/orders/WaypointLists.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::SmartPtr;

class AIBotCommandsBots : public ::testing::Test {
protected:
    // The AI configured for two behaviours and room for nine bots, a set Standard, and the players.
    AIBotCommandsBots() {
        for (const char* name : {"Bot1", "Bot2", "Bot3", "Bot4", "Bot5", "Bot6", "Bot7", "Bot8", "Bot9"}) {
            people.emplace_back(name, "Player", static_cast<int>(people.size()) + 1);
            players.add(people.back());
        }
        engine.expectSteps({{"aiSettings.setNBehaviours 2", ""}, {"aiSettings.setMaxNBots 9", ""},
            {"aiSettings.createBehaviourModifiers Standard", ""}, {"AI.init 0", ""}});
    }
    // The AI goes while the players and the hook are still there.
    ~AIBotCommandsBots() override { engine.run("AI.kill"); }
    FakeScriptBotManager& bots() { return *static_cast<FakeScriptBotManager*>(botManager); }
    AIMain& main() { return *AIConsole::getActiveAIMain(); }
    std::string add(int player) {
        return engine.run("AI.addBot Bot" + std::to_string(player) + " 1 default Standard NoEquipment");
    }

    RunningEngine engine;
    ScopedSlot<decltype(createBotManager)> botsHook{createBotManager,
        []() -> IBotManager* { return new FakeScriptBotManager(); }};
    std::deque<FakePlayer> people;
    FakePlayerManager players;
    ScopedSlot<quor::tal2::world::IPlayerManager*> playersSlot{quor::tal2::world::playerManager, &players};
};

TEST_F(AIBotCommandsBots, AddBotGivesTheNewIdOrMinusOneAndKillsReportTheBotAsAsked) {
    engine.expectSteps({
        {"AI.addBot Bot1 1 default Standard NoEquipment", "0"},
        {"AI.addBot Bot2 3 default Standard NoEquipment", "-1"},
        {"AI.addBot Bot2 1 brave Standard NoEquipment", "-1"},
        {"AI.addBot Bot2 1 default Nervous NoEquipment", "-1"},
        {"AI.addBot Nobody 1 default Standard NoEquipment", "-1"},
        {"AI.addBot Bot2 1 default Standard NoSuchObject", "-1"},
        {"AI.addBot Bot2 x default Standard NoEquipment", "Wrong argument 2: \"x\" does not read as int!"},
        {"AI.addUnspawnedBot Bot2 2 default Standard", "1"},
        {"AI.getBotCount", "2"},
        {"AI.killBotId 5", "Failed to find bot with id: 5."},
        {"AI.killBotName bot1", "Failed to find bot with name: bot1. Check caps."},
        // Without a game nobody is killed.
        {"AI.killBotName Bot1", "Failed to kill bot Bot1 id: 0."},
        {"AI.killBotId 1", "Failed to kill bot Bot2 id: 1."},
        {"AI.killAllBots", ""},
    });
    ASSERT_EQ(bots().adds.size(), 2u);
    EXPECT_EQ(bots().adds[1].side, 2);
    EXPECT_FALSE(bots().adds[1].spawned);
}

TEST_F(AIBotCommandsBots, TheAttachedCameraCyclesThroughTheBotsBackToTheFirst) {
    for (int player = 1; player <= 3; ++player)
        add(player);
    engine.expectSteps({{"AI.attachCamera 1", ""}, {"AI.attachCamera", "1"}});
    EXPECT_EQ(main().getAttachedBot(), 0u);
    for (unsigned int expected : {1u, 2u, 0u}) {
        engine.run("AI.attachCameraCycle");
        EXPECT_EQ(main().getAttachedBot(), expected);
    }
    engine.expectSteps({{"AI.attachCamera 0", ""}, {"AI.attachCameraCycle", ""}, {"AI.attachCamera", "0"}});
    EXPECT_EQ(main().getAttachedBot(), 0u);
}

// One engine a bot below eight bots, half as many from eight on (rounded up for a bot that waits to spawn).
TEST_F(AIBotCommandsBots, TheAStarEnginesFollowTheBotCount) {
    for (int player = 1; player <= 4; ++player)
        add(player);
    EXPECT_EQ(engine.run("AI.numAStarResources"), "4");
    for (int player = 5; player <= 8; ++player)
        add(player);
    EXPECT_EQ(engine.run("AI.numAStarResources"), "4");
    EXPECT_EQ(engine.run("AI.addUnspawnedBot Bot9 2 default Standard"), "8");
    EXPECT_EQ(engine.run("AI.numAStarResources"), "5");
}

TEST_F(AIBotCommandsBots, MoveAndPatrolCommandsHandTheBotItsList) {
    add(1);
    FakeScriptBot& bot = *bots().bots[0];
    engine.run("AI.botMoveTo 2 1/2/3 0");
    auto* move = dynamic_cast<WPMoveTo*>(bot.waypoints.get());
    ASSERT_NE(move, nullptr);
    EXPECT_FLOAT_EQ(move->getWayPointRadius(), 5.0f);

    engine.run("AI.botFlyTo 0 1 2 3 1/2/3");
    EXPECT_EQ(dynamic_cast<WPMoveTo*>(bot.waypoints.get()), move) << "a bot on foot does not fly";

    // Five arguments: the third position is the origin, used when the count asks for three.
    engine.run("AI.botSetWaypoints_Patrol 0 4 5 1/0/1 2/0/2");
    auto* patrol = dynamic_cast<WPPatrol*>(bot.waypoints.get());
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->getCoords(), (std::list<Pos3>{Pos3(1, 0, 1), Pos3(2, 0, 2), Pos3(0, 0, 0)}));
    engine.run("AI.botSetWaypoints_Patrol 0 4 2 1/0/1 2/0/2 3/0/3");
    patrol = dynamic_cast<WPPatrol*>(bot.waypoints.get());
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->getCoords(), (std::list<Pos3>{Pos3(1, 0, 1), Pos3(2, 0, 2)}));
    engine.run("AI.botSetWaypoints_Patrol3d 0 4 3 1/0/1 2/0/2 3/0/3");
    EXPECT_NE(dynamic_cast<WPAltitudePatrol*>(bot.waypoints.get()), nullptr);

    // A bot in an aircraft gets an altitude list of the radius as given.
    add(2);
    FakeScriptBot& pilot = *bots().bots[1];
    SmartPtr<FakeInformationRecords> records{new FakeInformationRecords()};
    ScopedSlot<IInformationManager*> recordsSlot{informationManager, records.get()};
    pilot.equipment = records->add(nullptr, 1u << ITAir);
    engine.run("AI.botMoveTo 2 1/2/3 1");
    auto* flight = dynamic_cast<WPAltitudeMoveTo*>(pilot.waypoints.get());
    ASSERT_NE(flight, nullptr);
    EXPECT_FLOAT_EQ(flight->getWayPointRadius(), 2.0f);
    EXPECT_FLOAT_EQ(flight->getAltitude(), 2.0f);

    engine.run("AI.updateBot 1");
    EXPECT_EQ(pilot.updates, 1);
    EXPECT_EQ(bot.updates, 0) << "only the bot of the id re-reads its vehicle";

    // Orders name a known behaviour and modifier set.
    engine.run("aiSettings.setBehaviour 0 Attack");
    engine.run("AI.botGiveOrder 0 Retreat Standard");
    engine.run("AI.botGiveOrder 0 Attack Nervous");
    EXPECT_EQ(bot.order, nullptr);
    engine.run("AI.botGiveOrder 0 Attack Standard");
    EXPECT_NE(bot.order, nullptr);

    // An unknown bot or an argument that does not read changes nothing.
    WaypointList* kept = bot.waypoints.get();
    engine.run("AI.botMoveTo 2 1/2/3 7");
    engine.run("AI.botMoveTo 2 1/2 0");
    EXPECT_EQ(bot.waypoints.get(), kept);
}

}  // namespace
}  // namespace tarvos::test
