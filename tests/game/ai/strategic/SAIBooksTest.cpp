// The side's books of its bots over real areas: each record operation leaves the bot in exactly the sets of
// its place, and the side's handling of joining, dying, respawning, changed equipment, teleports and leaving
// keeps them so; the position queries, spawn counts, strategy listing and heat, and a behaviour finding the
// area a bot was sent to.
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/strategic/Strategy.h"
#include "tests/game/ai/strategic/SAIWorld.h"
#include "tests/support/ScopedSlot.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::SAI;
using tarvos::test::SideBot;
using tarvos::test::ScopedSlot;

// Two areas far apart make the closest object plain for any position used here. Their ids follow
// the order of creation, west 0 and east 1, and the tests use these numbers directly.
class SAIBooksTest : public tarvos::test::SAIWorld {
protected:
    SAIBooksTest() {
        // Area 0 pulls the bots at (10, 10), area 1 those at (200, 200).
        area("west", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f));
        area("east", Pos2(190.0f, 190.0f), Pos2(200.0f, 200.0f));
    }
    // There is no check for a missing object, so only the ids 0 and 1 may be passed.
    AIStrategicObject& object(int id) { return *objects.getStrategicObject(id); }
    // The bot at area 0, pooled.
    void pool(SideBot& b, bool attack) {
        // The bot must be free: assign takes its entry in the free list, and the bot joins the
        // pool of the object it is present at.
        SAI::BotIterator it = sai->findFreeBot(b.id);
        sai->getBooks().assign(info(b), it, attack);
    }
    // The bot, pooled as attacker at area 0, sent to area 1.
    void send(SideBot& b) {
        pool(b, true);
        // Only a pooled bot can be sent, because assignToObject takes its entry in the attacker
        // pool of area 0. The bot leaves that pool but stays present at area 0 until it occupies
        // another one.
        SAI::BotIterator it = object(0).getAvailableAttackers(1).find(b.id);
        sai->getBooks().assignToObject(info(b), it, &object(1), true);
    }
};

// The place is written as words: free or assigned, the object the bot is present at, the pool it
// is in, and the object it is sent to. An empty text means the bot is in none of the sets, so an
// entry left behind shows up in the comparison.
TEST_F(SAIBooksTest, EveryRecordOperationLeavesTheBotInTheSetsOfItsPlace) {
    struct Case {
        const char* what;
        std::function<void(SideBot&)> steps;
        const char* place;
    };
    const std::vector<Case> cases = {
        {"joined alive: respawned at the closest object", [](SideBot&) {}, "free present@0"},
        {"assign as attacker", [&](SideBot& b) { pool(b, true); }, "assigned present@0 attacker@0"},
        {"assign as defender", [&](SideBot& b) { pool(b, false); }, "assigned present@0 defender@0"},
        {"assignToObject", [&](SideBot& b) { send(b); }, "assigned present@0 sent@1"},
        {"removeAssigned back into the pool",
            [&](SideBot& b) {
                send(b);
                // With false at the end the bot goes back to the pool of the object it stands in,
                // area 0, and not to the one it was sent to.
                sai->getBooks().removeAssigned(info(b), &object(1), false);
            },
            "assigned present@0 attacker@0"},
        {"removeAssigned leaving, then free",
            [&](SideBot& b) {
                send(b);
                // With true the bot is put in no pool, so it has to be freed afterwards to be
                // found again.
                sai->getBooks().removeAssigned(info(b), &object(1), true);
                sai->getBooks().free(info(b), false);
            },
            "free present@0"},
        {"free from the pool",
            [&](SideBot& b) {
                pool(b, false);
                sai->getBooks().free(info(b), true);
            },
            "free present@0"},
        {"free at the pool's iterator",
            [&](SideBot& b) {
                pool(b, true);
                // The iterator is moved on when the bot's entry is erased, so a loop over the pool
                // can go on with it. Attackers pooled by earlier cases are still in this set; the
                // end is reached because none of them sorts after this bot.
                SAI::BotIterator it = object(0).getAvailableAttackers(1).find(b.id);
                sai->getBooks().free(info(b), &object(0), true, it);
                EXPECT_EQ(it, object(0).getAvailableAttackers(1).end()) << "left on the next id";
            },
            "free present@0"},
        {"occupy takes the pool along",
            [&](SideBot& b) {
                pool(b, false);
                // The bot was present and pooled at area 0, and both move to area 1 together. Had
                // only the presence moved, area 0 would still offer a defender that is gone.
                sai->getBooks().occupy(info(b), &object(0), &object(1));
            },
            "assigned present@1 defender@1"},
        {"occupy from an object the bot is not in",
            [&](SideBot& b) { sai->getBooks().occupy(info(b), &object(1), &object(0)); }, "free present@0"},
        {"remove when free", [&](SideBot& b) { sai->getBooks().remove(info(b)); }, ""},
        {"remove when pooled",
            [&](SideBot& b) {
                pool(b, true);
                sai->getBooks().remove(info(b));
            },
            ""},
        {"remove when sent",
            [&](SideBot& b) {
                send(b);
                // The bot is in two objects at this point, present at area 0 and sent to area 1,
                // and must vanish from both.
                sai->getBooks().remove(info(b));
            },
            ""},
    };
    for (const Case& c : cases) {
        // The cases share one side, and bots of earlier cases stay in its books. Each case
        // therefore takes a new bot, which joins at area 0.
        SideBot& b = bot(Pos3(10.0f, 0.0f, 10.0f));
        join({&b});
        c.steps(b);
        EXPECT_EQ(place(b), c.place) << c.what;
    }
}

TEST_F(SAIBooksTest, RecordFieldsFollowTheOrders) {
    SideBot& b = bot(Pos3(10.0f, 0.0f, 10.0f));
    join({&b});
    EXPECT_EQ(sai->getBotCurrentPos(b.id), 0);
    EXPECT_EQ(sai->getBotOrderedPos(b.id), -1);
    // The clock is set before sending because the order is stamped with the game time of that
    // moment.
    timer.gameTime = 42.0f;
    send(b);
    EXPECT_EQ(sai->getBotOrderedPos(b.id), 1);
    EXPECT_EQ(sai->getBotLastOrderedPos(b.id), 1);
    EXPECT_EQ(info(b).getOrderTime(), 42.0f);
    // Taking the order back clears the ordered position and the time, but not the last ordered
    // position.
    sai->getBooks().removeAssigned(info(b), &object(1), false);
    EXPECT_EQ(sai->getBotOrderedPos(b.id), -1);
    EXPECT_EQ(info(b).getOrderTime(), 0.0f);
    EXPECT_EQ(sai->getBotLastOrderedPos(b.id), 1) << "the last order stays";
    timer.gameTime = 50.0f;
    // Setting the last ordered square also stamps the time, here 50, although no order was given.
    info(b).setLastOrderedSquare(0);
    EXPECT_EQ(sai->getBotLastOrderedPos(b.id), 0);
    EXPECT_EQ(info(b).getOrderTime(), 50.0f);
    // Death clears the last ordered position too, which a withdrawn order leaves alone.
    sai->getBooks().setAsDead(info(b));
    EXPECT_EQ(sai->getBotCurrentPos(b.id), -1);
    EXPECT_EQ(sai->getBotLastOrderedPos(b.id), -1);
}

TEST_F(SAIBooksTest, ObjectsReleaseAndTakeBotsThroughTheSide) {
    SideBot& a = bot(Pos3(10.0f, 0.0f, 10.0f));
    SideBot& b = bot(Pos3(10.0f, 0.0f, 10.0f));
    join({&a, &b});
    pool(a, true);
    pool(b, true);
    // The pool runs by id, so it starts with the first bot. Assigning it moves the iterator on to
    // the second, which the next assignment uses directly.
    SAI::BotIterator it = object(0).getAvailableAttackers(1).begin();
    EXPECT_EQ(sai->assignBot(it, 1, a.id, true), 0) << "the object the bot stood in";
    EXPECT_EQ(*it, b.id);
    sai->assignBot(it, 1, b.id, true);
    EXPECT_EQ(place(a), "assigned present@0 sent@1");
    SAI::BotIterator first = object(1).getAssignedUnits(1).begin();
    // A released bot becomes free and stays present at area 0, where it stood; it does not return
    // to the attacker pool.
    EXPECT_TRUE(sai->releaseUnitFromObject(1, first, 0));
    EXPECT_EQ(place(a), "free present@0");
    // The result is the number of bots let go. Only the second bot is still assigned to area 1, so
    // it is 1.
    EXPECT_EQ(sai->releaseUnitsFromObject(1, 0), 1);
    EXPECT_EQ(place(b), "free present@0");
    EXPECT_EQ(sai->releaseUnitsFromObject(7, 0), 0) << "no such object";
}

TEST_F(SAIBooksTest, UnknownBotsAnswerTheQueriesDefaults) {
    SideBot& pending = bot(Pos3(10.0f, 0.0f, 10.0f));
    // A bot that was added is registered only at the next preparation, so until then its id is as
    // unknown as 5, 8 and -1.
    sai->addBot(&pending);
    for (int id : {pending.id, 5, 8, -1}) {
        // The two position queries have their own answers for an unknown bot, distinct from the -1
        // of a known bot without an object.
        EXPECT_EQ(sai->getBotCurrentPos(id), -22) << id;
        EXPECT_EQ(sai->getBotOrderedPos(id), -44) << id;
        EXPECT_EQ(sai->getBotLastOrderedPos(id), -1) << id;
        EXPECT_FALSE(sai->isBotFree(id));
        // These calls must ignore an unknown id. The -1 becomes the largest unsigned number here,
        // far beyond any bot.
        sai->setBotIsDead(static_cast<unsigned int>(id));
        sai->setBotIsAlive(static_cast<unsigned int>(id));
        sai->setBotHasChangedEquipment(static_cast<unsigned int>(id));
    }
    EXPECT_TRUE(sai->getRespawnQueue().empty());
    // The removal has to cancel the waiting registration, or the preparation would register a bot
    // that has already left.
    sai->removeBot(&pending);
    sai->prepareUpdate();
    EXPECT_EQ(sai->getBotInfo(pending.id), nullptr) << "a bot that left before its preparation is not registered";
    EXPECT_FALSE(sai->foundDeadBot(0));
    EXPECT_FALSE(sai->hasChangedEquipment(0));
}

TEST_F(SAIBooksTest, ADeadBotWaitsWithItsObjectAndComesBackFreeAtItsClosestObject) {
    SideBot& b = bot(Pos3(10.0f, 0.0f, 10.0f));
    join({&b});
    send(b);
    sai->setBotIsDead(static_cast<unsigned int>(b.id));
    EXPECT_EQ(place(b), "");
    ASSERT_EQ(sai->getRespawnQueue().size(), 1u);
    // The queue keeps the object the bot was sent to, area 1, rather than area 0 where it stood,
    // and that object is passed on as the respawn target.
    EXPECT_EQ(sai->getRespawnQueue().front(), std::make_pair(b.id, 1));
    sai->prepareUpdate();
    EXPECT_EQ(spawner.targets, (std::vector<std::pair<int, int>>{{b.id, 1}})) << "asked for a respawn target";
    saiSettings.respawn = false;
    // With respawning off the entry stays in the queue but no further target is asked for, so the
    // count remains 1.
    sai->prepareUpdate();
    EXPECT_EQ(spawner.targets.size(), 1u) << "not while respawning is off";
    b.dead = true;
    // The call alone is not believed: the side asks the bot, and while it is still dead the queue
    // entry stays.
    sai->setBotIsAlive(static_cast<unsigned int>(b.id));
    EXPECT_EQ(sai->getRespawnQueue().size(), 1u) << "still dead";
    // The bot has to be alive and in its new vehicle before the side is told, since the position
    // of that vehicle decides the object it joins.
    b.dead = false;
    // It respawns in the east.
    b.equipment = plainUnit(Pos3(200.0f, 0.0f, 200.0f));
    sai->setBotIsAlive(static_cast<unsigned int>(b.id));
    EXPECT_EQ(place(b), "free present@1");
    EXPECT_TRUE(sai->getRespawnQueue().empty());
    sai->removeBot(&b);
    EXPECT_EQ(place(b), "");
    EXPECT_EQ(sai->getBotInfo(b.id), nullptr);
}

TEST_F(SAIBooksTest, ABotRegisteredDeadWaitsInTransition) {
    SideBot& b = bot(Pos3(10.0f, 0.0f, 10.0f));
    // The bot must be dead before it joins, because registration checks it and then queues the bot
    // instead of placing it at an object.
    b.dead = true;
    join({&b});
    EXPECT_TRUE(b.transition);
    EXPECT_EQ(place(b), "");
    sai->removeBot(&b);
    EXPECT_TRUE(sai->getRespawnQueue().empty()) << "its queue entry goes with it";
}

TEST_F(SAIBooksTest, ChangedEquipmentFreesTheBotAndMovesItToTheClosestObjectForItsVehicle) {
    // The east takes no vehicle of type 4, so only a vehicle of type 5 goes there.
    object(1).addAllowedVehicleGroup(5);
    SideBot& b = bot(Pos3(10.0f, 0.0f, 10.0f));
    join({&b});
    send(b);
    // The new vehicle stands about 14 from the east and 255 from the west, yet the bot lands in
    // the west because its type is not allowed in the east.
    b.equipment = plainUnit(Pos3(190.0f, 0.0f, 190.0f));
    sai->setBotHasChangedEquipment(static_cast<unsigned int>(b.id));
    EXPECT_EQ(place(b), "free present@0") << "the east takes only vehicles of type 5";
    // This bot never joins; it only supplies a vehicle of type 5 at the same place.
    SideBot& model = bot(Pos3(190.0f, 0.0f, 190.0f), 5);
    b.equipment = model.equipment;
    // The bot is pooled again so that the change has to take it out of a pool, where the first
    // change took back an order.
    pool(b, true);
    sai->setBotHasChangedEquipment(static_cast<unsigned int>(b.id));
    EXPECT_EQ(place(b), "free present@1");
}

TEST_F(SAIBooksTest, ARespawnedBotIsNotPlacedInAnAreaWhereItsVehicleLands) {
    // Area 0 now counts as one where type 4 lands. The first bot stands right on it and is still
    // placed in the far east.
    object(0).getStrategicArea()->addToLandingZoneUsers(4);
    SideBot& lands = bot(Pos3(10.0f, 0.0f, 10.0f));
    SideBot& walks = bot(Pos3(10.0f, 0.0f, 10.0f), 4, -2);
    join({&lands, &walks});
    EXPECT_EQ(place(lands), "free present@1");
    EXPECT_EQ(place(walks), "free present@0") << "without a mobile part it lands nowhere";
}

TEST_F(SAIBooksTest, TeleportingBotsRespawnAtTheirNewGroupUnlessThereIsNone) {
    SideBot& b = bot(Pos3(10.0f, 0.0f, 10.0f));
    join({&b});
    // Registering only notes the bot; the spawn group is asked for during the next preparation,
    // once for the bot's team.
    sai->registerTeleporter(b.id);
    sai->prepareUpdate();
    EXPECT_EQ(spawner.teams, std::vector<int>{1});
    EXPECT_EQ(place(b), "free present@0") << "group 0: the bot stays";
    // A group other than 0 makes the teleport real: the bot stores the group, leaves the sets and
    // waits in the respawn queue like a dead one.
    spawner.group = 3;
    sai->registerTeleporter(b.id);
    sai->prepareUpdate();
    EXPECT_TRUE(b.transition);
    EXPECT_EQ(b.player.ai.getSpawnGroup(), 3);
    EXPECT_EQ(place(b), "");
    EXPECT_EQ(sai->getRespawnQueue().size(), 1u);
}

TEST_F(SAIBooksTest, SpawnCountsStartOverAtEveryPreparation) {
    sai->addSpawnToPoint(4);
    sai->addSpawnToPoint(4);
    EXPECT_EQ(sai->getSpawnsToPoint(4), 2);
    EXPECT_EQ(sai->getSpawnsToPoint(5), 0);
    // The counts cover the time between two preparations, so they must be read before the next
    // one.
    sai->prepareUpdate();
    EXPECT_EQ(sai->getSpawnsToPoint(4), 0);
}

TEST_F(SAIBooksTest, StrategiesListInOrderAndTheFirstAddedIsActive) {
    // The strategies live on the stack and the side gets pointers to them, so it must not delete
    // them.
    strategic::Strategy attack("attack"), hold("hold");
    EXPECT_EQ(sai->listStrategies(), "");
    EXPECT_EQ(sai->getActiveStrategy(), nullptr);
    // The values start at 1 so that the zeros below prove they were written even though there is
    // no strategy.
    float heat = 1.0f, prerequisite = 1.0f, start = 1.0f;
    EXPECT_EQ(sai->getActiveStrategy(heat, prerequisite, start), nullptr);
    EXPECT_EQ(heat + prerequisite + start, 0.0f);
    sai->addStrategy(&attack);
    sai->addStrategy(&hold);
    // A strategy added twice gets a second entry with its own index, 2, and the active one does
    // not change.
    sai->addStrategy(&attack);
    EXPECT_EQ(sai->listStrategies(), "0 attack\n1 hold\n2 attack\n");
    EXPECT_EQ(sai->getActiveStrategy(), &attack);
    EXPECT_EQ(sai->getStrategyHeat(2), quor::tal2::Vec2(0.0f, 0.0f));
    EXPECT_EQ(sai->getStrategyHeat(3), quor::tal2::Vec2(0.0f, 0.0f)) << "out of range";
}

TEST_F(SAIBooksTest, ABehaviourFindsTheRealAreaABotWasSentTo) {
    SideBot& b = bot(Pos3(10.0f, 0.0f, 10.0f));
    join({&b});
    // A bot that is registered but has no order gives null, so callers must check before using the
    // area.
    EXPECT_EQ(orderedArea(&b), nullptr);
    send(b);
    IAIStrategicArea* found = orderedArea(&b);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getName(), "east");
    EXPECT_EQ(found->getId(), 1);
}

TEST_F(SAIBooksTest, TheModuleHookMakesRealStrategicAIs) {
    // The slot empties the hook for this test, so that what is found in it later can only come
    // from fillSAIHook.
    ScopedSlot<decltype(ISAI::create)> hook{ISAI::create, nullptr};
    strategic::fillSAIHook();
    // The first argument is the AI's own side, 2. Side 1 is its enemy, while side 0 is not. The
    // caller owns the result and deletes it.
    std::unique_ptr<ISAI> made(ISAI::create(2, 1, 1, quor::tal2::Vec2(0, 0), quor::tal2::Vec2(64, 64)));
    auto* real = dynamic_cast<SAI*>(made.get());
    ASSERT_NE(real, nullptr);
    EXPECT_TRUE(real->isEnemy(1));
    EXPECT_FALSE(real->isEnemy(0));
    EXPECT_TRUE(real->isFriend(2));
    // The AI already made stays usable after the release; only the hook is cleared.
    strategic::releaseSAIHook();
    EXPECT_EQ(ISAI::create, nullptr);
}

}  // namespace
