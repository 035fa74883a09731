// The bots' view of their game players: actions queued on the player's action buffer, the player's state read
// and written live, its camera and AI objects, and its removal from the game.
#include "core/SmartPtr.h"
#include "game/ai/player/AIPlayer.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Input.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeBotPlayers.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/game/ai/templates/BotWeaponTest.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

namespace io = quor::tal2::io;
using quor::gw::ActionBuffer;
using quor::gw::GWPlayer;
using quor::gw::PlayerAction;
using quor::gw::ai::AIPlayer;
using quor::tal2::Mat4;
using quor::tal2::SmartPtr;
using quor::tal2::Vec3;

// Drives an AIPlayer and checks the effect on the game player behind it, or the other way round.
// An input passed to addInput() is encoded as a PlayerAction and lands in the game player's
// ActionBuffer, where the tests read the newest entry. State is set on one side and read on the
// other, in both directions, to show that nothing is cached. Without a game player the setters do
// nothing and the getters give fixed neutral answers. Removal goes through the global game, which
// a test has to put in place first.
bool isIdentity(const Mat4& m) {
    const Mat4 identity = Mat4::getIdentity();
    // Rows are compared as Vec3, so a fourth component would not be noticed.
    for (int row = 0; row < 4; ++row)
        if (Vec3(m.at(row)) != Vec3(identity.at(row)))
            return false;
    return true;
}

// An input with the ids mapped and set to the value.
io::PlayerInput inputOf(std::initializer_list<int> ids, float value = 1.0f) {
    // Ids that are not listed stay unmapped. Mapping is needed as well as the value, since a value
    // on an unmapped id does not count as pressed.
    io::PlayerInput input;
    for (int id : ids) {
        input.setInputIsMapped(id, true);
        input.setInput(id, value);
    }
    return input;
}

class AIPlayerActions : public ::testing::Test {
protected:
    // The reference is to the buffer's newest action, so the tests read it before they queue
    // another one.
    const PlayerAction& queued(const io::PlayerInput& input) {
        bot.addInput(input);
        return buffer().actions().back();
    }
    ActionBuffer& buffer() { return *player->getActionBuffer(); }

    // Has to be declared before the bot, whose initializer uses it.
    SmartPtr<GWPlayer> player{new GWPlayer()};
    AIPlayer bot{player.get()};
};

TEST_F(AIPlayerActions, AxesAreTwelveBitCodesOfValuesOverSixteen) {
    struct Case {
        float yaw;
        unsigned int code;
    };
    // The value is divided by 16, limited to -1..1 and spread over 0..4095, with the fraction
    // dropped. 8 gives 0.5, then 0.75 * 4095 = 3071.25, so 3071. -20 falls below the range and
    // gives 0. 0 gives 2047.5, so 2047.
    for (const Case& c : {Case{8.0f, 3071}, Case{-20.0f, 0}, Case{0.0f, 2047}, Case{16.0f, 4095}}) {
        const PlayerAction& action = queued(inputOf({io::PIYaw}, c.yaw));
        EXPECT_EQ(action.axes[0], c.code) << c.yaw;
        // A resting axis is therefore the middle code 2047 and not a raw 0.
        EXPECT_EQ(action.axes[5], 2047u) << "an unmapped axis reads 0";
    }
}

TEST_F(AIPlayerActions, PressedInputsSetTheirBitsAndOnlyTheCommunicationReachesTheSecondWord) {
    struct Case {
        const char* what;
        io::PlayerInput input;
        std::uint32_t buttons, moreButtons;
        std::size_t errors;
    };
    // The value stays set after the mapping is removed, so only the mapping can keep the button
    // out.
    io::PlayerInput unmapped = inputOf({io::PIFire});
    unmapped.setInputIsMapped(io::PIFire, false);
    // Fire is bit 0 and crouch bit 21, together 0x00200001. The menu selections follow one
    // another, from bit 6 for the first to bit 14 for the ninth. Communication is bit 40, which is
    // bit 40 - 32 = 8 of the second word, 0x100; it is stored there and still logs an error. A
    // value of 0.5 is not enough to count as pressed.
    const Case cases[] = {
        {"fire and crouch", inputOf({io::PIFire, io::PICrouch}), 0x00200001u, 0, 0},
        {"menu select 1", inputOf({io::PIMenuSelect1}), 0x40u, 0, 0},
        {"menu select 9", inputOf({io::PIMenuSelect9}), 0x4000u, 0, 0},
        {"camera mode 4", inputOf({io::PICameraMode4}), 0x2000000u, 0, 0},
        {"set but not mapped", unmapped, 0, 0, 0},
        {"half pressed", inputOf({io::PIFire}, 0.5f), 0, 0, 0},
        {"camera x and y, chat, vote no", inputOf({io::PICameraX, io::PICameraY, io::PISayAll, io::PIVoteNo}), 0, 0, 0},
        {"communication", inputOf({io::PICommunication, io::PIFire}), 0x1u, 0x100u, 1},
    };
    for (const Case& c : cases) {
        DebugCapture log;
        const PlayerAction& action = queued(c.input);
        EXPECT_EQ(action.buttons, c.buttons) << c.what;
        EXPECT_EQ(action.extendedButtons, c.moreButtons) << c.what;
        // Stops the test on a wrong count, so that the first error is read only if there is one.
        ASSERT_EQ(log.errors().size(), c.errors) << c.what;
        if (c.errors) {
            EXPECT_EQ(log.errors()[0],
                "playeraction, input out of range, only supports 32:buttons at the momemnt. bit:40");
        }
    }
}

TEST_F(AIPlayerActions, EachActionIsNumberedOneAboveTheBuffersNewest) {
    EXPECT_EQ(queued(io::PlayerInput()).actionIndex, 1);
    EXPECT_EQ(queued(io::PlayerInput()).actionIndex, 2);
    // Clearing drops the two earlier actions and restarts the numbering from 40, so the next
    // action is 41 and the only one in the buffer.
    buffer().clear(40);
    EXPECT_EQ(queued(io::PlayerInput()).actionIndex, 41);
    EXPECT_EQ(buffer().size(), 1u);
    EXPECT_EQ(buffer().getNextIndex(), 41) << "the buffer's newest";
}

// The id and the alive flag are set on the game player and the rest through the bot, so both
// directions are covered.
TEST(AIPlayer, ReadsAndWritesTheGamePlayerLive) {
    SmartPtr<GWPlayer> player(new GWPlayer());
    SmartPtr<FakeRenderView> view(new FakeRenderView(1.0f, 300.0f));
    view->fieldOfViewModifier = 0.25f;
    player->setRenderView(view.get());
    AIPlayer bot(player.get());
    EXPECT_EQ(bot.getPlayer(), player.get());
    EXPECT_EQ(bot.getGWPlayer(), player.get());

    player->setId(7);
    player->setIsAlive(true);
    bot.setName("Gunnar");
    bot.setSide(2);
    bot.setSpawnGroup(5);
    bot.setSpawnKit(3);
    bot.setViewDistance(120.0f);
    EXPECT_EQ(player->getName(), "Gunnar");
    EXPECT_EQ(player->getTeam(), 2);
    EXPECT_EQ(player->getSpawnGroup(), 5);
    EXPECT_EQ(player->getKit(), 3);
    EXPECT_EQ(view->viewDistances, std::vector<float>{120.0f});
    // Changed after the bot was created and used, so a remembered value would still read true
    // below.
    player->setIsAlive(false);
    EXPECT_EQ(bot.getName(), "Gunnar");
    EXPECT_EQ(bot.getId(), 7);
    EXPECT_EQ(bot.getInputId(), -1);
    EXPECT_FALSE(bot.getIsAlive());
    EXPECT_EQ(bot.getSide(), 2);
    EXPECT_EQ(bot.getSpawnGroup(), 5);
    EXPECT_EQ(bot.getSpawnKit(), 3);
    EXPECT_FLOAT_EQ(bot.getViewDistance(), 120.0f);
    EXPECT_FLOAT_EQ(bot.getFieldOfViewModifier(), 0.25f);

    player->addBulletsFired(31);
    player->addBulletsFired(31);
    EXPECT_EQ(player->getBulletsFiredCount(31), 2);
    EXPECT_EQ(player->getBulletsFiredCount(32), 0) << "a template never fired";
    // A null weapon counts as 0, even though this player has fired shots.
    EXPECT_EQ(bot.getNumShotsFired(nullptr), 0);
}

class AIPlayerShots : public BotWeaponTest {};

TEST_F(AIPlayerShots, AreCountedUnderTheWeaponsObjectTemplate) {
    FireArms* gun = armedGun();
    const quor::gw::ai::Weapon* weapon = botWeapon(gun);
    ASSERT_NE(weapon, nullptr);
    SmartPtr<GWPlayer> player(new GWPlayer());
    AIPlayer bot(player.get());
    EXPECT_EQ(bot.getNumShotsFired(weapon), 0) << "never fired";
    // The shots are counted by template id, so the test fires under the id of the gun's own
    // template.
    const unsigned int gunId = gun->getTemplate()->getId();
    player->addBulletsFired(gunId);
    player->addBulletsFired(gunId);
    // A shot under a neighbouring id must not be counted: the expected result is 2, not 3.
    player->addBulletsFired(gunId + 1);
    EXPECT_EQ(bot.getNumShotsFired(weapon), 2);
}

TEST(AIPlayer, TheCameraAndTheAIObjectsAreThePlayers) {
    FakeBotGamePlayer player("Pat");
    AIPlayer& bot = player.ai;
    SmartPtr<FakeAIObject> soldier(new FakeAIObject()), jeep(new FakeAIObject());
    Mat4 eye = Mat4::getIdentity();
    // Row 3 of the matrix holds the position.
    eye.at(3) = Vec3(4, 5, 6);
    player.setCameraTransformation(eye);
    Mat4 view;
    bot.getCameraLookAtTransformation(view);
    EXPECT_EQ(Vec3(bot.getCameraTransformation().at(3)), Vec3(4, 5, 6));
    EXPECT_EQ(Vec3(view.at(3)), Vec3(4, 5, 6));

    EXPECT_EQ(bot.getSoldier(), nullptr);
    player.setSoldier(soldier.get());
    EXPECT_EQ(bot.getSoldier(), soldier.get());
    // Without a vehicle the soldier itself counts as the current one; entering the jeep replaces
    // it there but leaves getSoldier() unchanged.
    EXPECT_EQ(bot.getCurrentVehicle(), soldier.get()) << "on foot";
    player.setVehicle(jeep.get());
    EXPECT_EQ(bot.getSoldier(), soldier.get());
    EXPECT_EQ(bot.getCurrentVehicle(), jeep.get());
    // The soldier and the jeep are declared after the player and so destroyed before it; clearing
    // both keeps the player from pointing at them.
    player.setSoldier(nullptr);
    player.setVehicle(nullptr);

    player.camera = nullptr;
    // Filled with another value first, so the identity found below must have been written by the
    // call.
    view.at(3) = Vec3(1, 1, 1);
    bot.getCameraLookAtTransformation(view);
    EXPECT_TRUE(isIdentity(bot.getCameraTransformation()));
    EXPECT_TRUE(isIdentity(view));
}

TEST(AIPlayer, WithoutAGamePlayerItAnswersNeutrallyAndChangesNothing) {
    FakePlayer engineOnly("Eve", "Player", 4);
    // Two ways to lack a game player: no player at all, and an engine player that is not a
    // GWPlayer. The second still answers with its own name and id.
    AIPlayer empty;
    AIPlayer plain(&engineOnly);
    EXPECT_EQ(plain.getName(), "Eve");
    EXPECT_EQ(plain.getId(), 4);
    EXPECT_EQ(plain.getGWPlayer(), nullptr);
    // The setters come first, so the neutral answers below also show that nothing was stored. The
    // field of view modifier is 1 rather than 0.
    for (AIPlayer* bot : {&empty, &plain}) {
        bot->setSide(2);
        bot->setSpawnKit(1);
        bot->setViewDistance(10.0f);
        bot->addInput(inputOf({io::PIFire}));
        bot->removePlayerFromGame();
        EXPECT_EQ(bot->getSide(), 0);
        EXPECT_FALSE(bot->getIsAlive());
        EXPECT_EQ(bot->getSpawnKit(), 0);
        EXPECT_EQ(bot->getSoldier(), nullptr);
        EXPECT_EQ(bot->getCurrentVehicle(), nullptr);
        EXPECT_FLOAT_EQ(bot->getViewDistance(), 0.0f);
        EXPECT_FLOAT_EQ(bot->getFieldOfViewModifier(), 1.0f);
        EXPECT_TRUE(isIdentity(bot->getCameraTransformation()));
    }
    EXPECT_EQ(empty.getName(), "");
    EXPECT_EQ(empty.getId(), -1);
}

TEST(AIPlayer, RemovingThePlayerTakesItOutOfItsVehicleAndAsksTheServer) {
    CallLog log;
    SmartPtr<FakeGame> game(new FakeGame(log));
    game->isServer = true;
    // Puts the fake in place of the global game for the length of this test only.
    ScopedSlot<quor::gw::IGame*> gameSlot(quor::gw::game, game.get());
    SmartPtr<GWPlayer> player(new GWPlayer());
    AIPlayer(player.get()).removePlayerFromGame();
    // The order is part of the check: the player leaves its vehicle before it is destroyed.
    EXPECT_EQ(log, (CallLog{"game.exitVehicle game player 0", "game.destroyPlayer game player"}));

    log.clear();
    // Away from the server the player still leaves its vehicle, but nothing is destroyed.
    game->isServer = false;
    AIPlayer(player.get()).removePlayerFromGame();
    EXPECT_EQ(log, CallLog{"game.exitVehicle game player 0"}) << "no server to remove it";
}

}  // namespace
}  // namespace tarvos::test
