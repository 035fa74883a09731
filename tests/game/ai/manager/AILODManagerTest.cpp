/*
 * Checks how AILODManager sorts bots into full, medium and light by their distance to human
 * players, and how it spreads that work over frames. The fixture puts its own player list and an
 * empty manager slot into the globals. Tests add humans first and then call lod, because the
 * manager has its player stats as soon as it is constructed; players added later need an update.
 * Bots are placed along the x axis, so a coordinate is also the distance to a player at the
 * origin.
 */
#include "game/ai/manager/AILODManager.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/game/ai/manager/ManagerFixture.h"

#include <gmock/gmock.h>

namespace tarvos::test {
namespace {

using quor::gw::ai::AILODManager;
using quor::gw::ai::BLLFull;
using quor::gw::ai::BLLLight;
using quor::gw::ai::BLLMedium;
using quor::gw::ai::BotLodLevel;
using quor::tal2::Pos3;

// The next higher id, after the highest the lowest, as the world's player manager answers.
struct CyclingPlayers : FakePlayerManager {
    IPlayer* getNextPlayerFromId(int id) override {
        // An unknown id ends with null and does not wrap to the lowest player.
        if (!getPlayerFromId(id))
            return nullptr;
        // One pass finds both candidates, so the order of the list does not matter. With ids 1, 2
        // and 3, id 1 gives 2 and id 3 finds no higher one and gives 1.
        IPlayer* next = nullptr;
        IPlayer* lowest = nullptr;
        for (IPlayer* player : players) {
            if (player->getId() > id && (!next || player->getId() < next->getId()))
                next = player;
            if (!lowest || player->getId() < lowest->getId())
                lowest = player;
        }
        return next ? next : lowest;
    }
};

class LevelOfDetail : public ManagerFixture {
protected:
    LevelOfDetail() { settings.maxNBots = 8; }
    // A connected human player whose camera stands at x.
    FakeBotGamePlayer& human(int id, float x = 0.0f) {
        // This local hides the fixture's member of the same name, which holds the manager.
        FakeBotGamePlayer& made = player(id);
        made.connected = true;
        quor::tal2::Mat4 camera = quor::tal2::Mat4::getIdentity();
        camera.at(3) = quor::tal2::Vec3(x, 0.0f, 0.0f);
        made.setCameraTransformation(camera);
        humans.add(made);
        return made;
    }
    // The reference is valid until the next call, which replaces the manager.
    AILODManager& lod(float speedFactor = 0.0f) {
        made = std::make_unique<AILODManager>(100.0f, speedFactor, world);
        return *made;
    }
    FakeManagedBot& botAt(float x, BotLodLevel level) {
        // The bot count keeps the ids of bots added one after another distinct. manager is the
        // fixture's bot manager here, even when a test names its AILODManager the same.
        FakeManagedBot& placed = addedBot(200 + manager->getBotCount(), 1, Pos3(x, 0.0f, 0.0f));
        placed.lod = level;
        return placed;
    }

    CyclingPlayers humans;
    std::unique_ptr<AILODManager> made;

private:
    // Declared last, so both slots are destroyed before the manager and the players.
    ScopedSlot<quor::tal2::world::IPlayerManager*> mPlayers{quor::tal2::world::playerManager, &humans};
    ScopedSlot<quor::gw::ai::IAILODManager*> mSlot{quor::gw::ai::aiLODManager, nullptr};
};

TEST_F(LevelOfDetail, TheThresholdsDependOnTheBotsPreviousLevel) {
    human(1);
    AILODManager& levels = lod();
    struct Case {
        BotLodLevel previous;
        float distance;
        BotLodLevel expected;
    };
    // The limits lie near 100 and 150, shifted by the previous level so that a bot near a limit
    // does not flip. At 104 a full bot stays full, at 96 a medium one stays medium, and at 157 it
    // is still not light, while a full bot at 151 is.
    for (const Case& c : {Case{BLLLight, 99.0f, BLLFull}, Case{BLLFull, 104.0f, BLLFull},
             Case{BLLMedium, 96.0f, BLLMedium}, Case{BLLLight, 142.0f, BLLMedium}, Case{BLLMedium, 157.0f, BLLMedium},
             Case{BLLFull, 149.0f, BLLMedium}, Case{BLLFull, 151.0f, BLLLight}}) {
        FakeManagedBot& classified = botAt(c.distance, c.previous);
        EXPECT_TRUE(levels.updateBot(&classified));
        EXPECT_EQ(classified.lod, c.expected) << c.previous << " at " << c.distance;
        manager->reset();
    }
}

TEST_F(LevelOfDetail, SpeedBringsBotsNearerAndWidensAMovingPlayersRadius) {
    FakeBotGamePlayer& driver = human(1);
    // Set before lod is called, since the radius is read right after construction: 100 + 2 * 10 =
    // 120.
    world.speeds[driver.ai.getCurrentVehicle()] = 10.0f;
    AILODManager& manager = lod(2.0f);
    EXPECT_FLOAT_EQ(manager.getPlayerStats().at(1).lodRadius, 120.0f);
    FakeManagedBot& still = botAt(118.0f, BLLLight);
    // Speed counts for the bot too: 137 - 2 * 10 = 117, inside the radius of 120. The still bot at
    // 118 gets in only through the player's widened radius.
    FakeManagedBot& fast = botAt(137.0f, BLLLight);
    world.records[fast.equipment].mobile = true;
    world.records[fast.equipment].speed = 10.0f;
    manager.updateBot(&still);
    manager.updateBot(&fast);
    EXPECT_EQ(still.lod, BLLFull);
    EXPECT_EQ(fast.lod, BLLFull);
}

TEST_F(LevelOfDetail, TheNearerPlayerDecidesAndWakesThePhysics) {
    // The far player has the lower id. From it the bot is 450 away, from the other 50, so full
    // shows that the nearer one counts.
    human(1, 500.0f);
    human(2, 0.0f);
    AILODManager& manager = lod();
    FakeManagedBot& near = botAt(50.0f, BLLLight);
    quor::gw::ai::IAIObject* object = seats.back().get();
    world.records[near.equipment].aiObject = object;
    world.mobile.insert(object);
    world.physical.insert(object);
    manager.updateBot(&near);
    EXPECT_EQ(near.lod, BLLFull);
    ASSERT_EQ(world.woken.size(), 1u);
    // The bot is already full, so a second update must not wake it again.
    manager.updateBot(&near);
    EXPECT_EQ(world.woken.size(), 1u);
}

TEST_F(LevelOfDetail, WithoutHumansOrForDeadBotsEveryBotIsLight) {
    FakeBotGamePlayer& computer = player(1);
    // Qualified because the derived player has an ai member of its own, which hides the base's
    // flag.
    computer.FakePlayer::ai = true;
    computer.connected = true;
    humans.add(computer);
    FakeBotGamePlayer& gone = player(2);
    humans.add(gone);
    AILODManager& manager = lod();
    EXPECT_TRUE(manager.getPlayerStats().empty());
    FakeManagedBot& close = botAt(1.0f, BLLFull);
    EXPECT_TRUE(manager.updateBot(&close));
    EXPECT_EQ(close.lod, BLLLight);
    human(3);
    // Player 3 joined after construction and is picked up here. The bot is 1 away from that
    // camera, so only its death can make it light.
    manager.updateAllPlayers();
    close.dead = true;
    close.lod = BLLFull;
    EXPECT_FALSE(manager.updateBot(&close));
    EXPECT_EQ(close.lod, BLLLight);
}

TEST_F(LevelOfDetail, AFrameRefreshesThreePlayersAndClassifiesFourBots) {
    for (int id = 1; id <= 5; ++id)
        human(id);
    AILODManager& manager = lod();
    manager.updatePlayers();
    // The cursor holds the id to go on with: 1, 2 and 3 are done, 4 is next.
    EXPECT_EQ(manager.getPlayerCursor(), 4);
    // Index 3 is the player with id 4, where the cursor stands, so the cursor falls back to -1 and
    // the next frame starts over.
    manager.removePlayer(players[3].get());
    EXPECT_EQ(manager.getPlayerCursor(), -1);
    manager.updatePlayers();
    EXPECT_EQ(manager.getPlayerCursor(), 4);

    for (int i = 0; i < 6; ++i)
        botAt(10.0f, BLLLight);
    manager.updateBots();
    for (unsigned int i = 0; i < 6; ++i)
        EXPECT_EQ(bot(i).lod, i < 4 ? BLLFull : BLLLight) << i;
    // Goes on after the fourth bot and so reaches the last one.
    manager.updateBots();
    EXPECT_EQ(bot(5).lod, BLLFull);
}

TEST_F(LevelOfDetail, SwitchedOffOneMoreBotPerFrameReturnsToFull) {
    human(1);
    AILODManager& manager = lod();
    // At 1000 distance alone would keep these bots light.
    for (int i = 0; i < 3; ++i)
        botAt(1000.0f, BLLLight);
    manager.lodEnable(false);
    manager.updateBots();
    EXPECT_EQ(bot(0).lod, BLLFull);
    EXPECT_EQ(bot(1).lod, BLLLight);
    manager.updateBots();
    EXPECT_EQ(bot(1).lod, BLLFull);
    EXPECT_EQ(bot(2).lod, BLLLight);
}

TEST_F(LevelOfDetail, TheFirstManagerMadeIsTheCurrentOne) {
    AILODManager& first = lod();
    EXPECT_EQ(quor::gw::ai::aiLODManager, &first);
    // The slot is already taken, so this manager changes neither the current one nor its distance.
    AILODManager second(50.0f, 0.0f, world);
    EXPECT_EQ(quor::gw::ai::aiLODManager, &first);
    EXPECT_FLOAT_EQ(first.getCreatedLODDistance(), 100.0f);
}

}  // namespace
}  // namespace tarvos::test
