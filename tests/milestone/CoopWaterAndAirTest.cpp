// The demo's boat and aircraft in the co-operative game hosted in this process: the first base's spawners
// make them for the base's team, a soldier bot set down beside one gets in by his change behaviour, and
// with an order beyond the water or across the field he drives or flies there; a pilot whose aircraft an
// enemy's hit wrecks bails out; a player flies it with the shipped keys. Every bot runs at full detail, as near
// a player. In a game without bots, a player of each side on the bank nearest his base's boat gets in with the use
// key.
#include "tests/milestone/CoopFullDetailSuite.h"

#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/menu/hud/Vehicle.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/GWPlayer.h"
#include "geom/api/ITerrain.h"
#include "io/api/IControlMap.h"
#include "io/input/InputSampling.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/game/GameObjectTypes.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/object/ObjectTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <set>

namespace tarvos::test {
namespace {

using quor::tal2::Pos3;
using quor::tal2::world::IObject;

// Where the boat's origin floats (its keel a hand below the level's water at 20 m), and a point near the
// lake's far shore, 140 m west of the boat's spawner.
constexpr float kAfloat = 19.65f;
constexpr float kWaterLevel = 20.0f;
const Pos3 kLakeCentre(160.0f, 0.0f, 320.0f);
const Pos3 kFarShore(110.0f, 20.0f, 360.0f);

// The field the aircraft takes off from, and its goal 480 m west along it, 70 m above it.
constexpr float kField = 30.0f;
const Pos3 kAirGoal(120.0f, 100.0f, 150.0f);

float groundDistance(const Pos3& a, const Pos3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
float groundHeight(const Pos3& at) {
    const quor::tal2::geom::ITerrain* terrain = quor::tal2::geom::terrainBase;
    return terrain ? terrain->getHeight(at.x, at.z) : 0.0f;
}

// The keys a player flies with (their keyboard scan codes).
constexpr int kKeyW = 0x11;
constexpr int kKeyArrowDown = 0xd0;
constexpr int kKeyArrowRight = 0xcd;
constexpr int kKeyE = 0x12;

// A player at the keyboard in a bot's place: the control maps of a file of the shipped default profile, read
// through the console as the game reads the profile; each tick the keys held, the sample of the map the HUD
// switches to in the vehicle as the player's input, which takes the place of the bot's own in the pilot's
// action buffer, the way a player's input reaches the server.
class KeyboardPilot {
public:
    KeyboardPilot(CoopGame& game, int bot)
        : KeyboardPilot(game, quor::gw::asGWPlayer(quor::gw::game->getPlayer(game.botPlayerId(bot)))) {}
    KeyboardPilot(CoopGame& game, quor::gw::GWPlayer* player) : mGame(game), mPilot(player) {
        mDevices.devices[quor::tal2::io::IDFKeyboard] = &mKeyboard;
    }
    // The profile's file of controls; false when it is not there or the named map is not one the file makes.
    bool take(const std::string& file, const std::string& map) {
        std::ifstream in("Mods/TARVOS/Settings/Default/Controls/" + file);
        const std::string create = "ControlMap.create ";
        bool made = false;
        for (std::string line; std::getline(in, line);) {
            made = made || line == create + map;
            if (line.rfind("ControlMap.", 0) == 0)
                mGame.command(line);
        }
        mMap = quor::tal2::io::controlMapManager ? quor::tal2::io::controlMapManager->getControlMap(map) : nullptr;
        return mPilot && mMap && made;
    }
    // One tick with the keys held; the input the pilot's vehicle got.
    quor::tal2::io::PlayerInput tick(std::set<int> keys) {
        mKeyboard.keys = std::move(keys);
        mDevices.update(CoopGame::kTick);
        mMap->update(CoopGame::kTick);
        quor::tal2::io::PlayerInput input;
        quor::tal2::io::getPlayerInput(input, mMap);
        quor::gw::ActionBuffer* buffer = mPilot->getActionBuffer();
        buffer->clear(buffer->getLastTakenIndex());
        mPilot->queueInput(input);
        mGame.tick();
        return input;
    }

private:
    CoopGame& mGame;
    quor::gw::GWPlayer* mPilot;
    quor::tal2::io::IControlMap* mMap = nullptr;
    FakeKeyboard mKeyboard;
    FakeInputDeviceManager mDevices;
    ScopedSlot<quor::tal2::io::IInputDeviceManager*> mSlot{quor::tal2::io::inputDeviceManager, &mDevices};
};

class CoopWaterAndAirTest : public CoopFullDetailSuite {
protected:
    // A soldier bot of the first team set down beside the vehicle, facing it, once he is in it.
    static void botInto(IObject* vehicle, const std::string& name, float dx, float dz, int& bot) {
        bot = game->soldierBotOf(1, 30.0f);
        ASSERT_GE(bot, 0) << "no soldier bot of the first team";
        const Pos3 at = vehicle->getAbsolutePosition();
        ASSERT_TRUE(game->setDown(bot, at.x + dx, at.z + dz, -dx, -dz));
        ASSERT_TRUE(game->runUntil([&] { return game->botVehicle(bot) == name; }, 30.0f))
            << "bot " << bot << " is in " << state(bot) << ", its change urgency "
            << game->command("AI.getBehaviourInfo " + std::to_string(bot) + " 6");
    }
    // The first base's aircraft with a soldier bot of the first team in it, once he has taken up its behaviours;
    // the strategic AI is kept out.
    static void pilotInThePlane(IObject*& plane, int& bot) {
        plane = game->spawned("demo_plane", 600, 150, 10.0f);
        ASSERT_NE(plane, nullptr) << "the first base's spawner made no aircraft";
        ASSERT_NO_FATAL_FAILURE(botInto(plane, "demo_plane", 0.0f, 4.0f, bot));
        game->runUntil([] { return false; }, 1.0f);
        ASSERT_EQ(game->command("AI.saiEnable 0"), "");
    }
    // A hit by an enemy's weapon, through the game server's damage as a shot's impact gives it: counted for a
    // bot of the second team.
    static void hitByAnEnemy(IObject* target, float damage) {
        int enemy = -1;
        for (int other : game->bots())
            if (game->botSide(other) == 2 && game->botPlayerId(other) >= 0)
                enemy = other;
        ASSERT_GE(enemy, 0) << "no bot of the second team";
        quor::gw::IGameServer* server = quor::gw::getGameServer();
        ASSERT_NE(server, nullptr);
        server->giveDamage(target, damage, game->botPlayerId(enemy), 2, -1, target->getAbsolutePosition(), -1, true,
            true);
    }
    static std::string state(int bot) {
        return game->botVehicle(bot) + " with behaviour " +
               game->command("AI.getActiveBehaviour " + std::to_string(bot));
    }
};

TEST_F(CoopWaterAndAirTest, ASoldierBotTakesTheBoatAcrossTheLake) {
    IObject* boat = game->spawned("demo_boat", 244, 320, 10.0f);
    ASSERT_NE(boat, nullptr) << "the first base's spawner made no boat";
    game->runUntil([] { return false; }, 5.0f);
    const Pos3 start = boat->getAbsolutePosition();
    EXPECT_NEAR(start.y, kAfloat, 0.5f) << "the boat does not float on the lake";
    int bot = -1;
    ASSERT_NO_FATAL_FAILURE(botInto(boat, "demo_boat", 5.0f, 0.0f, bot));
    // The bot takes up the boat's behaviours at its next decision, which drops the order it had on foot; the
    // strategic AI, whose orders for the crossing would send him to the lake's near shore, is kept out.
    game->runUntil([] { return false; }, 1.0f);
    ASSERT_EQ(game->command("AI.saiEnable 0"), "");
    game->command("AI.botMoveTo 8 110/20/360 " + std::to_string(bot));
    // Across: near its order, 100 m or more from where it set out (it may overshoot the order's radius).
    EXPECT_TRUE(game->runUntil([&] { return groundDistance(boat->getAbsolutePosition(), kFarShore) < 40.0f; }, 120.0f))
        << "the boat is at " << boat->getAbsolutePosition().x << "/" << boat->getAbsolutePosition().z << ", its bot in "
        << state(bot);
    EXPECT_NEAR(boat->getAbsolutePosition().y, kAfloat, 0.5f) << "the boat left the water";
}

TEST_F(CoopWaterAndAirTest, ASoldierBotFliesTheAircraftToItsGoalAndBailsOutOnceAnEnemyHitWrecksIt) {
    IObject* plane = nullptr;
    int bot = -1;
    ASSERT_NO_FATAL_FAILURE(pilotInThePlane(plane, bot));
    // An order's radius is also the half height of its box.
    game->command("AI.botMoveTo 60 120/100/150 " + std::to_string(bot));
    const auto at = [&] { return plane->getAbsolutePosition(); };
    const auto where = [&] {
        return std::to_string(at().x) + "/" + std::to_string(at().y) + "/" + std::to_string(at().z) + ", its bot in " +
               state(bot);
    };
    EXPECT_TRUE(game->runUntil([&] { return at().y > kField + 30.0f; }, 60.0f)) << "no take-off: at " << where();
    ASSERT_TRUE(
        game->runUntil([&] { return groundDistance(at(), kAirGoal) < 60.0f && std::fabs(at().y - kAirGoal.y) < 60.0f; },
            120.0f))
        << "the goal not reached: at " << where();

    // A graze (1 % of its hit points) leaves him flying; a heavy hit makes him bail out in the air.
    ASSERT_NO_FATAL_FAILURE(hitByAnEnemy(plane, 3.0f));
    game->runUntil([] { return false; }, 3.0f);
    EXPECT_EQ(game->botVehicle(bot), "demo_plane") << "a graze: " << state(bot);
    ASSERT_NO_FATAL_FAILURE(hitByAnEnemy(plane, 200.0f));
    ASSERT_TRUE(game->runUntil([&] { return game->botVehicle(bot) != "demo_plane"; }, 10.0f))
        << "no bail-out: its bail-out urgency " << game->command("AI.getBehaviourInfo " + std::to_string(bot) + " 7")
        << ", at " << where();
    IObject* soldier = game->soldierOf(bot);
    ASSERT_NE(soldier, nullptr) << "the pilot is in " << state(bot);
    const Pos3 out = soldier->getAbsolutePosition();
    EXPECT_GT(out.y, groundHeight(out) + 20.0f) << "he got out on the ground";

    // The aircraft flies on without him, and he falls to the ground, where he lands or dies.
    const Pos3 left = at();
    game->runUntil([] { return false; }, 2.0f);
    EXPECT_GT(groundDistance(at(), left), 20.0f) << "the aircraft stopped: at " << where();
    EXPECT_TRUE(game->runUntil(
        [&] {
            IObject* falling = game->soldierOf(bot);
            return !falling || falling->getAbsolutePosition().y < groundHeight(falling->getAbsolutePosition()) + 2.0f;
        },
        30.0f))
        << "the pilot never came down: " << state(bot);
}

TEST_F(CoopWaterAndAirTest, APlayerTakesTheAircraftOffAndRollsItWithTheShippedAirKeys) {
    IObject* plane = nullptr;
    int bot = -1;
    ASSERT_NO_FATAL_FAILURE(pilotInThePlane(plane, bot));
    const auto* kind = dynamic_cast<const quor::tal2::world::PlayerControlObjectTemplate*>(plane->getTemplate());
    ASSERT_NE(kind, nullptr);
    const std::string steering = quor::gw::menu::vehicleControlMap(kind->mVehicleCategory);
    KeyboardPilot player(*game, bot);
    ASSERT_TRUE(player.take("Air.con", steering)) << "in the aircraft the HUD switches to " << steering
                                                  << ", not to a map of the air controls";

    // Full throttle (W) along the field, then nose up (the down arrow) once it is fast: off the ground.
    const Pos3 start = plane->getAbsolutePosition();
    const auto above = [&] { return plane->getAbsolutePosition().y - groundHeight(plane->getAbsolutePosition()); };
    for (float t = 0.0f; t < 10.0f; t += CoopGame::kTick)
        player.tick({kKeyW});
    float pitch = 0.0f;
    for (float t = 0.0f; t < 15.0f && above() < 15.0f; t += CoopGame::kTick)
        pitch = player.tick({kKeyW, kKeyArrowDown}).getInput(quor::tal2::io::PIPitch);
    // A build folder made before keeps its old Controls/Air.con (the demo root keeps settings files there).
    ASSERT_GT(above(), 15.0f) << "no take-off after " << groundDistance(plane->getAbsolutePosition(), start)
                              << " m, the pitch input at " << pitch;

    // The elevator centres itself once the arrow is let go; the right arrow rolls the aircraft right: its right
    // wing turns towards where its belly was.
    const quor::tal2::Vec3 up = plane->getAbsoluteTransformation().at(1);
    for (float t = 0.0f; t < 0.5f; t += CoopGame::kTick)
        player.tick({kKeyW, kKeyArrowRight});
    EXPECT_LT(plane->getAbsoluteTransformation().at(0).dot(up), -0.1f) << "the right arrow did not roll it right";
}

// A game without bots, where a player of each team (a person at a client, not a bot) takes his base's boat from
// the bank.
class CoopPlayerBoatTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CoopGame::Options options;
        options.bots = false;
        game = std::make_unique<CoopGame>(options);
    }
    static void TearDownTestSuite() { game.reset(); }

    // A human player of the team, connected from afar, once he is alive on foot at his base.
    static quor::gw::GWPlayer* spawnedPlayer(int team) {
        const int id =
            quor::gw::game->createPlayer("Boatman " + std::to_string(team), team, nullptr, Pos3(0, 0, 0), false);
        auto* player = quor::gw::asGWPlayer(quor::gw::game->getPlayer(id));
        if (!player)
            return nullptr;
        player->setIsRemote(true);
        player->setIsConnected(true);
        player->setKit(quor::gw::KTAssault);
        player->setSpawnGroup(team);
        const bool alive = game->runUntil(
            [&] {
                return player->getIsAlive() && player->getVehicle() &&
                       player->getVehicle() == player->getDefaultVehicle();
            },
            30.0f);
        return alive ? player : nullptr;
    }

    // The player set down on the bank nearest the boat (from the boat away from the lake's centre, the first
    // ground a hand above the water), facing it, presses E, the use key of the shipped infantry controls, once.
    static void boardFromTheBank(quor::gw::GWPlayer* player, IObject* boat) {
        const Pos3 at = boat->getAbsolutePosition();
        const float away = std::hypot(at.x - kLakeCentre.x, at.z - kLakeCentre.z);
        const float ux = (at.x - kLakeCentre.x) / away, uz = (at.z - kLakeCentre.z) / away;
        float step = 0.0f;
        while (step < 30.0f && groundHeight(Pos3(at.x + ux * step, 0.0f, at.z + uz * step)) < kWaterLevel + 0.1f)
            step += 0.25f;
        ASSERT_LT(step, 30.0f) << "no bank within 30 m of the boat";
        ASSERT_TRUE(CoopGame::setDown(player->getVehicle(), at.x + ux * step, at.z + uz * step, -ux, -uz));
        game->runUntil([] { return false; }, 1.0f);
        IObject* soldier = player->getVehicle();
        ASSERT_EQ(soldier, player->getDefaultVehicle());
        const Pos3 stands = soldier->getAbsolutePosition();
        ASSERT_GT(groundHeight(stands), kWaterLevel) << "the player stands in the water";

        KeyboardPilot keyboard(*game, player);
        ASSERT_TRUE(keyboard.take("Infantry.con", "defaultPlayerInputControlMap"));
        keyboard.tick({kKeyE});
        for (float t = 0.0f; t < 1.0f; t += CoopGame::kTick)
            keyboard.tick({});
        IObject* now = player->getVehicle();
        EXPECT_TRUE(now && quor::tal2::world::getRootParent(now) == boat)
            << "on the bank " << groundDistance(stands, boat->getAbsolutePosition())
            << " m from the boat, the player is in "
            << (now && now->getTemplate() ? now->getTemplate()->getName() : "nothing");
    }

    static inline std::unique_ptr<CoopGame> game;
};

TEST_F(CoopPlayerBoatTest, APlayerOnTheBankNearestHisBasesBoatPressesTheUseKeyAndIsInIt) {
    ASSERT_TRUE(game->hosted()) << game->status();
    struct Side {
        int team;
        float x, z;  // the boat spawner's place in the level
    };
    for (const Side& side : {Side{1, 244, 320}, Side{2, 201.7f, 392.9f}}) {
        SCOPED_TRACE("side " + std::to_string(side.team));
        quor::gw::GWPlayer* player = spawnedPlayer(side.team);
        ASSERT_NE(player, nullptr) << "the player was not spawned";
        ASSERT_FALSE(player->getIsAIPlayer());
        // The boat made with the level may be made again as the round starts: it is looked for once it floats.
        game->runUntil([] { return false; }, 5.0f);
        IObject* boat = game->spawned("demo_boat", side.x, side.z, 10.0f);
        ASSERT_NE(boat, nullptr) << "the base's spawner made no boat";
        ASSERT_NO_FATAL_FAILURE(boardFromTheBank(player, boat));
    }
}

}  // namespace
}  // namespace tarvos::test
