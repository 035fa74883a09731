// What a bot's soldier scores on the demo level, without the bots' content: players made as the game server
// makes a bot's (AI players), spawned where the AI's spawn targets send them. The one's trigger presses go the
// way a bot's go (AIPlayer::addInput, the player's action queue) and must end in hits, the death of an enemy
// standing in front, a "Kill" score between them in the event log, and the killed player alive again once its
// spawn target is set anew. A bot that holds the middle control point takes it: an "Attack" score.
#include "game/ai/player/AIPlayer.h"
#include "game/api/IGame.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Input.h"
#include "tests/milestone/CoopGame.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/GameObjectTypes.h"
#include "world/api/GameObjectKinds.h"
#include "game/api/IArmor.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test {
namespace {

using quor::gw::GWPlayer;
using quor::tal2::Mat4;
using quor::tal2::Vec3;

// The range between the two: well inside the rifle's spread at its first shots.
constexpr float kRange = 8.0f;

bool inSoldier(GWPlayer* player) {
    quor::tal2::world::IObject* vehicle = player->getIsAlive() ? player->getVehicle() : nullptr;
    const quor::tal2::world::IObjectTemplate* kind = vehicle ? vehicle->getTemplate() : nullptr;
    return kind && kind->getClassID() == quor::tal2::world::CID_GWSoldierTemplate;
}

float hitPoints(GWPlayer* player) {
    quor::tal2::world::IArmor* armour =
        inSoldier(player) ? quor::tal2::world::armourAbove(player->getVehicle()) : nullptr;
    return armour ? armour->getHitPoints() : 0.0f;
}

class BotPlayerScoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CoopGame::Options options;
        options.mode = "GPM_CQ";
        options.spawnTime = 2;
        // Conquest's own bots would fight the test's two.
        options.bots = false;
        game = std::make_unique<CoopGame>(options);
    }
    static void TearDownTestSuite() { game.reset(); }

    // A player as the game server makes a bot's (remote, an AI player, connected; with no AI in a game
    // without bots to hand it to, and without the render view only the bots' sight reads), sent to its
    // team's base as the AI's spawn target sends it.
    static GWPlayer* botPlayer(const std::string& name, int team) {
        const int id = quor::gw::game->createPlayer(name, team, nullptr, quor::tal2::Pos3(0, 0, 0), false);
        auto* player = quor::gw::asGWPlayer(quor::gw::game->getPlayer(id));
        if (!player)
            return nullptr;
        player->setIsRemote(true);
        player->setIsAIPlayer(true);
        player->setIsConnected(true);
        spawnTarget(player);
        return player;
    }
    static void spawnTarget(GWPlayer* player) {
        quor::gw::ai::AIPlayer facade(player);
        facade.setSpawnKit(quor::gw::KTAssault);
        facade.setSpawnGroup(player->getTeam());
    }
    // The press of a bot's fire input for one tick, then its release (the rifle fires once per pull).
    static void pull(GWPlayer* player, bool pressed) {
        quor::tal2::io::PlayerInput input;
        input.setInputIsMapped(quor::tal2::io::PIFire, true);
        input.setInput(quor::tal2::io::PIFire, pressed ? 1.0f : 0.0f);
        quor::gw::ai::AIPlayer(player).addInput(input);
    }
    // The target stands the range ahead of the shooter, facing it.
    static void faceOff(GWPlayer* shooter, GWPlayer* target) {
        const Mat4 from = shooter->getVehicle()->getAbsoluteTransformation();
        Mat4 to = from;
        const Vec3 ahead = from.at(2);
        to.at(3) = from.at(3) + ahead * kRange;
        to.at(0) = from.at(0) * -1.0f;
        to.at(2) = ahead * -1.0f;
        target->getVehicle()->setAbsoluteTransformation(to);
    }

    static void placeAt(GWPlayer* player, const quor::tal2::Pos3& at) {
        Mat4 placed = player->getVehicle()->getAbsoluteTransformation();
        placed.at(3) = Vec3(at);
        player->getVehicle()->setAbsoluteTransformation(placed);
    }

    static std::unique_ptr<CoopGame> game;
};

std::unique_ptr<CoopGame> BotPlayerScoreTest::game;

TEST_F(BotPlayerScoreTest, ABotsPressesKillAnEnemyWhoLivesAgain) {
    ASSERT_TRUE(game->hosted()) << game->status();
    GWPlayer* shooter = botPlayer("Shooter", 1);
    GWPlayer* target = botPlayer("Target", 2);
    ASSERT_TRUE(shooter && target);
    ASSERT_TRUE(shooter->getIsAIPlayer() && target->getIsAIPlayer());
    ASSERT_TRUE(game->runUntil([&] { return inSoldier(shooter) && inSoldier(target); }, 60.0f))
        << "not both spawned by " << game->serverTime() << " s";

    const float full = hitPoints(target);
    bool hit = false;
    // A magazine and then some, each shot a press and a release, at a target that stands still in front.
    faceOff(shooter, target);
    game->runUntil([] { return false; }, 1.0f);
    for (int tick = 0; tick < 30 * 20 && target->getIsAlive(); ++tick) {
        pull(shooter, tick % 6 == 0);
        game->tick();
        hit = hit || hitPoints(target) < full;
    }
    EXPECT_TRUE(hit) << "no shot of the bot's hit the target " << kRange << " m ahead";
    ASSERT_FALSE(target->getIsAlive()) << "the target lives with " << hitPoints(target) << " of " << full;

    game->runUntil([] { return false; }, 1.0f);
    bool kill = false;
    for (const ScoreEvent& e : scoreEvents(game->eventLog()))
        kill = kill || (e.type == "Kill" && e.player == shooter->getId() && e.victim == target->getId());
    EXPECT_TRUE(kill) << game->eventLog();

    // The bot manager clears a dead bot's spawn group; its next spawn target sends it back.
    spawnTarget(target);
    EXPECT_TRUE(game->runUntil([&] { return inSoldier(target); }, 30.0f)) << "the killed bot stays dead";
}

TEST_F(BotPlayerScoreTest, ABotHoldingTheMiddlePointTakesItAndScoresAnAttack) {
    ASSERT_TRUE(game->hosted()) << game->status();
    GWPlayer* bot = botPlayer("Taker", 2);
    ASSERT_TRUE(bot);
    ASSERT_TRUE(game->runUntil([&] { return inSoldier(bot); }, 60.0f));
    // Inside the point's radius (50 m around 512/512), past its ten seconds of getting control.
    auto attack = [&] {
        for (const ScoreEvent& e : scoreEvents(game->eventLog()))
            if (e.type == "Attack" && e.player == bot->getId())
                return true;
        return false;
    };
    bool taken = false;
    for (int tick = 0; tick < 30 * 20 && !taken; ++tick) {
        if (inSoldier(bot))
            placeAt(bot, quor::tal2::Pos3(515.0f, 30.0f, 512.0f));
        game->tick();
        taken = attack();
    }
    EXPECT_TRUE(taken) << game->eventLog();
}

}  // namespace
}  // namespace tarvos::test
