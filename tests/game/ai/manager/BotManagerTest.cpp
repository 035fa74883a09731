/*
 * Checks the bot manager's table: how bots enter it, move between the alive, dead and deactivated
 * lists, and are found again by id, player, vehicle or name. Bots take their index from the order
 * of adding, and addBot() draws on a pool made at construction while addUnspawnedBot() builds a
 * new one. Deaths are noticed inside action(), so tests run a frame with no budget when the lists
 * must catch up. In these tests manager.reset() destroys the manager, whereas manager->reset()
 * empties its table.
 */
#include "game/ai/orders/WaypointLists.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/ai/manager/ManagerFixture.h"

#include <gmock/gmock.h>

namespace tarvos::test {
namespace {

using ::testing::ElementsAre;
using BotTable = ManagerFixture;

TEST_F(BotTable, ConstructionPoolsOneBotPerSlotAndFillsBothSlots) {
    EXPECT_EQ(manager->getDormantCount(), 4u);
    EXPECT_EQ(quor::gw::ai::botManager, manager.get());
    EXPECT_EQ(quor::gw::ai::botManagerModifier, manager.get());
    EXPECT_EQ(manager->getBotCount(), 0);
    // Resets the owning pointer, so the manager is destroyed here and must clear both global slots
    // itself.
    manager.reset();
    EXPECT_EQ(quor::gw::ai::botManager, nullptr);
    EXPECT_EQ(quor::gw::ai::botManagerModifier, nullptr);
}

TEST_F(BotTable, AddBotTakesThePooledBotIntoPlayAndSeatsItAlive) {
    float weights[2] = {1.0f, 2.0f};
    FakeBotGamePlayer& gamer = player(7, 2);
    ASSERT_TRUE(manager->addBot(&gamer, 2, nullptr, weights, nullptr));
    FakeManagedBot& made = bot(0);
    EXPECT_EQ(manager->getLastCreatedBot(), &made);
    EXPECT_EQ(made.getPlayer()->getPlayer(), &gamer);
    EXPECT_EQ(made.weights, weights);
    ASSERT_TRUE(made.order);
    // The order has its own weights, both 1, although the caller's array holds 1 and 2; the bot
    // keeps the pointer to that array.
    EXPECT_EQ(made.order->weights[0], 1.0f);
    EXPECT_EQ(made.order->weights[1], 1.0f);
    // The exact sequence matters: side and order are in place before the vehicle update, and the
    // bot update comes last. There is no build line, because the bot came from the pool.
    EXPECT_THAT(log, ElementsAre("0 setSide 2", "0 moralUpdate", "0 recieveOrder", "0 calculateMods",
                         "0 updateBotVehicle", "0 updateBot"));
    EXPECT_EQ(manager->getDormantCount(), 3u);
    EXPECT_THAT(list(manager->getAliveBots()), ElementsAre(0u));
    EXPECT_EQ(manager->getBotFromPlayerId(7), &made);
}

TEST_F(BotTable, AnAddedBotWeighsOnTheRecordOfItsEquipmentAndStandsWhereItIs) {
    // The makers must be filled while the bot is added, since its waypoint list is created then.
    // The list is still readable after they are released.
    quor::gw::ai::fillWaypointMakers();
    // Destroyed before its replacement is built: the destructor empties the global slots and must
    // not run after the new constructor has filled them.
    manager.reset();
    maker.equipmentOnUpdate = world.place(quor::tal2::Pos3(5.0f, 0.0f, 0.0f));
    manager = std::make_unique<BotManager>(maker, world);
    ASSERT_TRUE(manager->addBot(&player(3, 1), 1, nullptr, nullptr, nullptr));
    quor::gw::ai::releaseWaypointMakers();
    EXPECT_FLOAT_EQ(world.occupancy[maker.equipmentOnUpdate], 1.0f);
    quor::gw::ai::WaypointList* list = bot(0).getWaypoints();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getId(), quor::gw::ai::WPKEmpty);
    quor::tal2::Pos3 goal;
    ASSERT_TRUE(list->getGoalPoint(goal));
    // The goal is the position of the equipment record placed in the world.
    EXPECT_EQ(goal, quor::tal2::Pos3(5.0f, 0.0f, 0.0f));
}

TEST_F(BotTable, AddBotRefusesASecondBotForAPlayerAndAFullTable) {
    FakeBotGamePlayer& gamer = player(3);
    ASSERT_TRUE(manager->addBot(&gamer, 1, nullptr, nullptr, nullptr));
    // The refusal changes nothing: the count stays 1 and no second entry appears in the alive
    // list.
    EXPECT_FALSE(manager->addBot(&gamer, 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(manager->getBotCount(), 1);
    EXPECT_THAT(list(manager->getAliveBots()), ElementsAre(0u));
    for (int id = 4; id < 7; ++id)
        ASSERT_TRUE(manager->addBot(&player(id), 1, nullptr, nullptr, nullptr));
    // Players 3 to 6 fill the four places, so a further player with no bot yet is refused for lack
    // of room alone.
    EXPECT_FALSE(manager->addBot(&player(8), 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(manager->getBotCount(), 4);
}

TEST_F(BotTable, AddBotWithoutAnAIVehicleOrForANonGamePlayerWithAStartVehicleAddsNothing) {
    // Built directly and given no vehicle, unlike the players made by the fixture's player().
    FakeBotGamePlayer walker("walker", 5, 1);
    EXPECT_FALSE(manager->addBot(&walker, 1, nullptr, nullptr, nullptr));
    // The start vehicle's tests that need no move come first: a player of another class is not taken out.
    CallLog calls;
    quor::tal2::SmartPtr<FakeGame> fakeGame{new FakeGame(calls)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, fakeGame.get()};
    FakeBotGamePlayer& seated = player(6);
    EXPECT_FALSE(manager->addBot(&seated, 1, nullptr, nullptr, seated.getVehicle()));
    // The game was not called at all, which shows that the refusal came before any attempt to move
    // the player.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(manager->getBotCount(), 0);
    EXPECT_EQ(manager->getLastCreatedBot(), nullptr);
}

TEST_F(BotTable, UnspawnedBotsAreDeadAndMayShareAPlayer) {
    FakeBotGamePlayer& gamer = player(9);
    ASSERT_TRUE(manager->addUnspawnedBot(&gamer, 1, nullptr, nullptr));
    ASSERT_TRUE(manager->addUnspawnedBot(&gamer, 1, nullptr, nullptr));
    EXPECT_THAT(list(manager->getDeadBots()), ElementsAre(0u, 1u));
    EXPECT_TRUE(manager->getAliveBots().empty());
    // Unspawned bots are built with their order and get none of the side, vehicle or update calls
    // that addBot() makes.
    EXPECT_THAT(log, ElementsAre("build 0 ordered", "build 1 ordered"));
    EXPECT_EQ(manager->getLastCreatedBot(), &bot(1));
}

// Pooled bots are tied to their ids. The unspawned bot takes index 0 without using the pool, so
// the next add must use the pooled bot with id 1, or index and id would disagree.
TEST_F(BotTable, AnAddAfterAnUnspawnedBotTakesThePooledBotOfTheNextId) {
    ASSERT_TRUE(manager->addUnspawnedBot(&player(1), 1, nullptr, nullptr));
    ASSERT_TRUE(manager->addBot(&player(2), 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(bot(0).getBotId(), 0);
    EXPECT_EQ(bot(1).getBotId(), 1);
    EXPECT_EQ(manager->getBotFromPlayerId(2), &bot(1));
}

TEST_F(BotTable, AReactivatedBotWaitsDeadForItsSpawn) {
    FakeManagedBot& first = addedBot(1);
    first.dead = true;
    // deactivateBot() picks from the dead list, and a bot marked dead gets there when a frame
    // runs.
    manager->action(0.0);
    ASSERT_EQ(manager->deactivateBot(1), 0);
    EXPECT_EQ(manager->getNumberOfDeactivedBots(), 1);
    EXPECT_EQ(manager->getNumberOfActiveBots(), 0);
    EXPECT_EQ(manager->getBotFromPlayerId(1), nullptr);
    EXPECT_TRUE(first.deactivated);
    // Deactivation detaches the player, which is why the lookup by player id above finds nothing.
    EXPECT_EQ(first.getPlayer()->getPlayer(), nullptr);

    log.clear();
    FakeBotGamePlayer& next = player(12, 2);
    ASSERT_TRUE(manager->reactivateBot(&next, 2, "Mira"));
    EXPECT_EQ(manager->getNumberOfDeactivedBots(), 0);
    EXPECT_THAT(list(manager->getDeadBots()), ElementsAre(0u));
    EXPECT_FALSE(first.deactivated);
    // The same bot object returns under a new player, side and name; no new one is built.
    EXPECT_EQ(manager->getBotFromPlayerId(12), &first);
    EXPECT_THAT(log, ElementsAre("0 setSide 2", "0 setName Mira", "sai2 add 0"));
    // The sole deactivated bot is already back in use, so there is none left to give.
    EXPECT_FALSE(manager->reactivateBot(&next, 2, "Mira"));
}

TEST_F(BotTable, DeactivateBotTakesTheFirstDeadBotOfTheSide) {
    for (int id = 1; id <= 3; ++id)
        ASSERT_TRUE(manager->addUnspawnedBot(&player(id, id == 1 ? 2 : 1), id == 1 ? 2 : 1, nullptr, nullptr));
    EXPECT_EQ(manager->deactivateBot(1), 1);
    EXPECT_EQ(manager->deactivateBot(1), 2);
    EXPECT_EQ(manager->deactivateBot(1), -1);
    EXPECT_THAT(list(manager->getDeadBots()), ElementsAre(0u));
    EXPECT_THAT(list(manager->getDeactivatedBots()), ElementsAre(1u, 2u));
}

TEST_F(BotTable, DeactivateBotFromPlayerIdTakesAliveAndDeadBotsOnly) {
    addedBot(1);
    ASSERT_TRUE(manager->addUnspawnedBot(&player(2), 1, nullptr, nullptr));
    FakeManagedBot& dying = addedBot(3);
    dying.dead = true;  // dead but still in the alive list until the next frame
    EXPECT_EQ(manager->deactivateBotFromPlayerId(1), 0);
    EXPECT_EQ(manager->deactivateBotFromPlayerId(2), 1);
    // This bot is in neither state the call accepts: dead by its own flag, yet not moved to the
    // dead list.
    EXPECT_EQ(manager->deactivateBotFromPlayerId(3), -1);
    EXPECT_EQ(manager->deactivateBotFromPlayerId(99), -1);
    EXPECT_EQ(manager->deactivateBotFromPlayerId(1), -1);
    EXPECT_THAT(list(manager->getDeactivatedBots()), ElementsAre(0u, 1u));
    EXPECT_TRUE(bot(0).deactivated);
    EXPECT_EQ(bot(1).getPlayer()->getPlayer(), nullptr);
}

TEST_F(BotTable, AVehicleSharedByTwoAliveBotsNamesTheEarlierUntilBothDied) {
    FakeManagedBot& first = addedBot(1);
    FakeManagedBot& second = addedBot(2);
    // Puts the second player into the first one's seat; the frame that follows brings the vehicle
    // lookup up to date.
    players[1]->setVehicle(seats[0].get());
    manager->action(0.0);
    EXPECT_EQ(manager->getBot(seats[0].get()), &first);
    first.dead = second.dead = true;
    manager->action(0.0);
    manager->action(0.0);
    EXPECT_EQ(manager->getBot(seats[0].get()), nullptr);
}

TEST_F(BotTable, LookupsOutsideTheTablesAnswerNothing) {
    addedBot(1);
    EXPECT_EQ(manager->getBotFromPlayerId(300), nullptr);
    EXPECT_EQ(manager->getBotFromPlayerId(-1), nullptr);
    // The unsigned argument selects the lookup by index. Index 1 is the first unused one, as a
    // single bot is at index 0.
    EXPECT_EQ(manager->getBot(1u), nullptr);
    EXPECT_EQ(manager->getBotFromId(7), nullptr);
    EXPECT_EQ(manager->getPlanExecutionUpdateCount(5), 0);
    EXPECT_FALSE(manager->isPathfinding(5));
    EXPECT_EQ(manager->getBotCounters(5).planUpdates, 0);
    // These calls return nothing to check. They must simply ignore ids outside the tables, and the
    // frame afterwards confirms that no damage was stored for sending.
    manager->registerDamageOnBot(5.0f, 9, 0);
    manager->registerDamageOnBot(5.0f, -1, 0);
    manager->setBotIsDead(300);
    manager->setBotIsAlive(-1);
    manager->setBotChangedVehicle(1000, nullptr);
    manager->action(0.0);
    EXPECT_TRUE(world.damages.empty());
    EXPECT_EQ(manager->getBotFromName("p1"), &bot(0));
    // Names are compared with case, so P1 does not match p1.
    EXPECT_EQ(manager->getBotFromName("P1"), nullptr);
}

TEST_F(BotTable, LifeNotificationsFollowTheTransitionFlag) {
    FakeManagedBot& made = addedBot(4);
    log.clear();
    // A bot that is not in transition is already alive, so the notice is ignored and leaves no log
    // line.
    manager->setBotIsAlive(4);
    EXPECT_TRUE(log.empty());

    // Death opens the transition and setBotIsAlive() closes it. The vehicle change in between
    // updates the bot without an invalidatePlan, and the spawn coordinate is set before the alive
    // notice goes out.
    manager->setBotIsDead(4);
    EXPECT_TRUE(made.transition);
    manager->setBotChangedVehicle(4, nullptr);
    manager->setBotIsAlive(4);
    EXPECT_FALSE(made.transition);
    EXPECT_THAT(log,
        ElementsAre("sai1 dead 0", "0 updateBotVehicle", "0 updateBot", "0 setSpawnCoord 0.000000", "sai1 alive 0"));

    log.clear();
    main->saiEnabled = false;
    manager->setBotChangedVehicle(4, seats[0].get());
    // Outside a transition, moving to another vehicle also invalidates the plan. Nothing is woken
    // yet, because this seat is not in the world's physical set.
    EXPECT_THAT(log, ElementsAre("0 updateBotVehicle", "0 updateBot", "0 invalidatePlan"));
    EXPECT_TRUE(world.woken.empty());
    world.physical.insert(seats[0].get());
    seats[0]->side = 2;
    manager->setBotChangedVehicle(4, seats[0].get());
    ASSERT_EQ(world.woken.size(), 1u);
    // The side passed on is the seat's 2, not the bot's own 1.
    EXPECT_EQ(world.woken[0].second, 2);
}

TEST_F(BotTable, ResetEmptiesTheTableAndRestoresTheDefaults) {
    addedBot(1);
    manager->setLodLevelTicks(9, 9, 9);
    manager->setSystemQuotient(1, 0, 0);
    manager->reset();
    EXPECT_EQ(manager->getBotCount(), 0);
    EXPECT_EQ(manager->getBotFromPlayerId(1), nullptr);
    EXPECT_EQ(manager->getLastCreatedBot(), nullptr);
    EXPECT_EQ(manager->getLodLevelFullTicks(), 3u);
    EXPECT_DOUBLE_EQ(manager->getSystemDecisionMakingQuotient(), 0.2);
    EXPECT_DOUBLE_EQ(manager->getPlannedDecisionMakingThresholdLight(), 3.0);
    // The used bot does not return to the pool and the pool is not refilled, so three of the four
    // remain after a reset.
    EXPECT_EQ(manager->getDormantCount(), 3u);
}

TEST_F(BotTable, ARequestForTheBotsVehicleReachesOnlyALivingBotOfTheSameTeam) {
    FakeManagedBot& made = addedBot(1, 1);
    // The qualifier names the base class's flag explicitly.
    players[0]->FakePlayer::ai = true;
    FakeBotGamePlayer& friendly = player(2, 1);
    FakeBotGamePlayer& enemy = player(3, 2);
    log.clear();
    manager->playerRequestPlayerControlObject(&enemy, players[0].get());
    manager->playerRequestPlayerControlObject(&friendly, players[0].get());
    made.dead = true;
    manager->playerRequestPlayerControlObject(&friendly, players[0].get());
    // Of the three requests, the enemy's and the one made after the bot died leave no trace.
    EXPECT_THAT(log, ElementsAre("0 playerRequest"));
    EXPECT_EQ(manager->getBotRequestedPlayerControlObject(players[0].get()), nullptr);
}

}  // namespace
}  // namespace tarvos::test
