/*
 * Reads equipment and adds occupancy weight through record handles, then takes a default-built bot
 * manager as far as a dead bot for a waiting player. In the first test a handle from place() gains
 * a mobile plug-in through record(), is read and weighted through the world, and is refused once
 * dropped. In the second the settings and manager slots are swapped before the manager is built,
 * because its dormant bots number what the settings allow.
 */
#include "game/ai/api/BotMemory.h"
#include "game/ai/bot/BotMain.h"
#include "game/ai/manager/BotManager.h"
#include "game/ai/manager/ManagerWorld.h"
#include "game/ai/world/IPIMobile.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeBotPlayers.h"
#include "tests/game/ai/env/EnvTest.h"

namespace tarvos::test {
namespace {

using quor::gw::ai::BotMain;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// A mobile view of a fixed speed.
struct SpeedView final : quor::gw::ai::IPIMobile {
    SpeedView(quor::gw::ai::Information* record, float speed) : IPIMobile(record, nullptr), speed(speed) {}
    Vec3 getSpeed() override { return Vec3(speed, 0.0f, 0.0f); }
    Vec3 getRotationalSpeed() override { return Vec3(0.0f, 0.0f, 0.0f); }
    bool getValidPosition(Pos3&) override { return false; }
    using IPIMobile::getPositionEstimate;
    void getPositionEstimate(float, Pos3&) override {}
    unsigned int getSector() override { return 0xFFFFFFFFu; }
    int getLastPassedPortal() override { return -1; }
    float speed;
};

using GameManagerWorld = EnvTest;

TEST_F(GameManagerWorld, EquipmentIsReadFromTheRecordOfTheHandle) {
    quor::gw::ai::ManagerWorld& world = quor::gw::ai::gameManagerWorld();
    const unsigned int still = place(Pos3(1.0f, 2.0f, 3.0f));
    const unsigned int moving = place(Pos3(4.0f, 0.0f, 0.0f));
    // The plug-in is the one difference that matters between the two records: without it the
    // reading has no mobile part, with it the speed comes from getSpeed().
    record(moving).addPlugIn(new SpeedView(&record(moving), 6.0f));
    quor::gw::ai::EquipmentReading reading;
    ASSERT_TRUE(world.readEquipment(still, reading));
    EXPECT_EQ(reading.position.y, 2.0f);
    EXPECT_EQ(reading.objectPosition.z, 3.0f);
    EXPECT_FALSE(reading.mobile);
    ASSERT_TRUE(world.readEquipment(moving, reading));
    EXPECT_TRUE(reading.mobile);
    EXPECT_FLOAT_EQ(reading.speed, 6.0f);
    world.addOccupancyWeight(moving, 1.0f);
    // The second call shows that weights add up: 1 + 1 = 2, where a plain assignment would leave
    // 1.
    world.addOccupancyWeight(moving, 1.0f);
    EXPECT_FLOAT_EQ(record(moving).getOccupancyWeight(), 2.0f);
    drop(still);
    // The handle is stale by now, so this call has to pass without a record behind it.
    world.addOccupancyWeight(still, 1.0f);
    EXPECT_FALSE(world.readEquipment(still, reading));
    EXPECT_FALSE(world.readEquipment(0xFFFFFFFFu, reading));
    // Objects that are no AI objects of the game have no parts; nothing is woken or rearmed.
    world.rearm(moving, 1.0f, 1);
    EXPECT_FALSE(world.hasMobilePart(nullptr));
    EXPECT_FALSE(world.hasPhysicsEnabled(nullptr));
    quor::gw::ai::NoiseReading noise;
    EXPECT_FALSE(world.readNoise(nullptr, noise));
}

TEST_F(GameManagerWorld, TheRecordMakerBuildsBotRecordsWithTheTableIds) {
    FakeAISettingsReader settings;
    settings.maxNBots = 2;
    settings.nBehaviours = 3;
    ScopedSlot<quor::gw::ai::IAISettings*> settingsSlot{quor::gw::ai::aiSettings, &settings};
    ScopedSlot<quor::gw::ai::IBotManager*> slot{quor::gw::ai::botManager, nullptr};
    ScopedSlot<quor::gw::ai::IBotManagerModifier*> modifierSlot{quor::gw::ai::botManagerModifier, nullptr};
    // The behaviour count is static in BotMain and outlives the test, so it is kept here and put
    // back at the end.
    const unsigned char saved = BotMain::getNBehaviours();
    BotMain::setNBehaviours(3);
    {
        // Declared ahead of the manager so that the player outlives it: locals are destroyed in
        // reverse order.
        FakeBotGamePlayer waiting("waiting", 5, 2);
        quor::gw::ai::BotManager manager;
        EXPECT_EQ(manager.getDormantCount(), 2u);
        ASSERT_TRUE(manager.addUnspawnedBot(&waiting, 2, nullptr, nullptr));
        // The cast proves that the default maker builds real BotMain objects and not just
        // something with the bot interface.
        auto* made = dynamic_cast<BotMain*>(manager.getBot(0u));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getBotId(), 0);
        EXPECT_EQ(made->getSide(), 2);
        EXPECT_EQ(manager.getBotFromPlayerId(5), made);
        manager.setBotIsDead(5);
        EXPECT_TRUE(made->isInTransitionPhase());
        manager.reset();
    }
    BotMain::setNBehaviours(saved);
}

}  // namespace
}  // namespace tarvos::test
