// The game base: its settings tables (team skins, kits), soldier names, remote administration, the combat
// area, objects and effects made at run time, the scout-camera list and the player and map listings.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakeWorldServices.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/TestGame.h"
#include "tests/world/object/TestObjects.h"

#include "game/rules/GWPlayer.h"
#include "game/rules/Game.h"
#include "platform/mac/CRuntime.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/api/IProjectileOwner.h"
#include "world/api/IResponsePhysics.h"
#include "io/api/Input.h"
#include "world/api/IObjectTemplateManager.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvos::test {
namespace {

using quor::gw::GWPlayer;

// The server's and the client's part: nothing, except that leaving the artillery view is noted.
class LoggingGame : public TestGame {
public:
    void toggleScoutCamera(unsigned int id) override { toggled.push_back(id); }
    // Indexing creates an empty queue for the id, and having a queue is what makes addPlayerInput
    // keep that id's input.
    void addLocalQueue(int id) { mInputQueues[id]; }
    // Looks for the queue first, because indexing a missing id would create one and so change what
    // the test is looking at.
    std::size_t queued(int id) { return mInputQueues.count(id) ? mInputQueues[id].size() : 0; }
    std::vector<unsigned int> toggled;
};

// A scout-camera projectile fired by a player.
class ScoutCamera : public SimpleObject, public IProjectileOwner {
public:
    using SimpleObject::SimpleObject;
    int getOwnerPlayerId() override { return owner; }
    int owner = -1;
};

// An effect object that logs its start and the collision values it is given.
class EffectObject : public SimpleObject, public IEffectBundleCollision {
public:
    using SimpleObject::SimpleObject;
    void init() override {
        SimpleObject::init();
        log.push_back("init");
    }
    void handleMessage(TemplateMessage message, IPlayer*) override {
        log.push_back("message " + std::to_string(message));
    }
    // Cuts the values to whole numbers for the log, so tests should pass whole ones: 7 and 9 give
    // "values 7 9".
    void setCollisionValues(float a, float b) override {
        log.push_back("values " + std::to_string(int(a)) + " " + std::to_string(int(b)));
    }
    CallLog log;
};

// An artillery position.
class ArtilleryVehicle : public Vehicle {
public:
    using Vehicle::Vehicle;
    bool getArtPos() override { return true; }
};

class GameTest : public ::testing::Test {
protected:
    SmartPtr<GWPlayer> addPlayer(const std::string& name) {
        SmartPtr<GWPlayer> player(new GWPlayer());
        // Ids run from 1 in the order of adding and start at 1 again once mPlayers is cleared.
        player->setId(static_cast<int>(mPlayers.size()) + 1);
        player->setName(name);
        world::playerManager->addPlayer(player);
        return mPlayers.emplace_back(player);
    }
    ~GameTest() override {
        for (auto& player : mPlayers)
            world::playerManager->removePlayer(player);
    }

    RunningEngine engine;
    FakeSetup setup;
    CallLog log;
    // Declared after the setup and before the game, so the game finds a setup when it is built,
    // and the slot is put back only after the game is gone.
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    LoggingGame game;
    std::vector<SmartPtr<GWPlayer>> mPlayers;
};

TEST_F(GameTest, TeamSkinsAndKitsKeepTheFirstEntryForAKey) {
    EXPECT_EQ(game.getTeamSkin(1), "");
    game.setTeamSkin(1, "us_soldier");
    game.setTeamSkin(1, "ger_soldier");
    EXPECT_EQ(game.getTeamSkin(1), "us_soldier");
    game.setKit(2, 3, "medic_kit");
    game.setKit(2, 3, "other_kit");
    // The two numbers share one key, the first in the higher bits: 2 * 256 + 3 = 515. The second
    // name for that key is dropped.
    EXPECT_EQ(game.getKits(), (std::map<unsigned int, std::string>{{515, "medic_kit"}}));
}

TEST_F(GameTest, WithoutNamesForTheTeamPlayersAreNumberedFromTwo) {
    game.addFirstNameOnTeam(0, "Hans");
    game.addFirstNameOnTeam(3, "Hans");
    // Team 3 has both name parts here and team 0 only a first name, yet neither gets a name from
    // its lists.
    game.addSecondNameOnTeam(3, "Berg");
    std::vector<std::string> names;
    for (unsigned int team : {0u, 3u, 3u}) {
        names.push_back(game.getRandomNameForTeam(team));
        // The name counts as taken only once a player in the manager bears it; without this step
        // the next call would have no reason to number its answer.
        addPlayer(names.back());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Player", "Player2", "Player3"}));
}

TEST_F(GameTest, WithRandomNamesOffOnlyEqualIndexPairsComeBeforeTheCounter) {
    for (const char* first : {"Anna", "Bert"})
        game.addFirstNameOnTeam(1, first);
    // Two first names against three second names give the index pairs Anna Alm and Bert Berg; Carr
    // has no partner and may not turn up.
    for (const char* second : {"Alm", "Berg", "Carr"})
        game.addSecondNameOnTeam(1, second);
    for (unsigned int seed : {1u, 7u, 42u}) {
        // Fixes the random sequence, so a failure can be repeated with the seed printed beside it.
        srand(seed);
        std::set<std::string> pairs;
        for (int i = 0; i < 2; ++i) {
            const std::string name = game.getRandomNameForTeam(1);
            pairs.insert(name);
            addPlayer(name);
        }
        EXPECT_EQ(pairs, (std::set<std::string>{"Anna Alm", "Bert Berg"})) << seed;
        // Both pairs are taken now, so the counter 1 goes behind one of them; either is accepted.
        const std::string third = game.getRandomNameForTeam(1);
        EXPECT_TRUE(third == "Anna Alm1" || third == "Bert Berg1") << third;
        // The next seed needs both pairs free again, so the players leave the manager before the
        // list that names them is emptied.
        for (auto& player : mPlayers)
            world::playerManager->removePlayer(player);
        mPlayers.clear();
    }
}

TEST_F(GameTest, InitRunsTheAdminSettingsAndRemoteAdminTakesPasswordsOfUpToEightCharacters) {
    setup.log = &log;
    EXPECT_TRUE(game.init());
    // Eight characters is the longest password taken. The refused one of nine must leave the
    // stored password and the settings alone: the log below has a single password entry.
    EXPECT_TRUE(game.enableRemoteAdmin("abcdefgh"));
    EXPECT_FALSE(game.enableRemoteAdmin("abcdefghi"));
    EXPECT_EQ(game.getRemoteConsolePassword(), "abcdefgh");
    EXPECT_TRUE(game.getRemoteConsoleActive());
    game.disableRemoteAdmin();
    EXPECT_FALSE(game.getRemoteConsoleActive());
    EXPECT_EQ(log, (CallLog{"setup.loadAdminSettings", "setup.setAdminEnableRemoteAdminPassword abcdefgh",
                       "setup.setAdminEnableRemoteAdmin 1", "setup.setAdminEnableRemoteAdmin 0"}));
}

TEST_F(GameTest, SettingTheCombatAreaTurnsItOn) {
    game.setActiveCombatArea(1, 2, 30, 40);
    float x, z, w, d;
    game.getActiveCombatArea(&x, &z, &w, &d);
    EXPECT_TRUE(game.getUseActiveCombatArea());
    EXPECT_EQ((std::vector<float>{x, z, w, d}), (std::vector<float>{1, 2, 30, 40}));
}

TEST_F(GameTest, ASpawnedObjectIsTurnedPlacedFlaggedAndInitialised) {
    SmartPtr<TemplateOf<EffectObject, 38014>> crate(new TemplateOf<EffectObject, 38014>("crate"));
    const Vec3 rotation(30, 10, 5);
    IObject* object = game.spawnObject(crate, Pos3(1, 2, 3), rotation);
    ASSERT_NE(object, nullptr);
    SmartPtr<IObject> held(object);
    Mat4 expected;
    expected.setIdentity();
    // The rotation's parts are yaw 30, pitch 10 and roll 5. Turns do not commute, so this order
    // has to match the game's; the position then goes into row 3.
    yaw(expected, 30.0f);
    pitch(expected, 10.0f);
    roll(expected, 5.0f);
    expected.at(3) = Vec3(1, 2, 3);
    const Mat4& placed = object->getAbsoluteTransformation();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(placed(i), expected(i), 1e-5f) << i;
    EXPECT_NE(object->getFlags() & 0x40000, 0u);
    EXPECT_EQ(static_cast<EffectObject*>(object)->log, (CallLog{"init"}));
    EXPECT_FALSE(game.spawnObject("no such template", Pos3(0, 0, 0), rotation));
}

TEST_F(GameTest, AnEffectWithAZeroDirectionStillStartsAndTheServerMakesNone) {
    SmartPtr<TemplateOf<EffectObject, world::CID_EffectBundleTemplate>> bundle(
        new TemplateOf<EffectObject, world::CID_EffectBundleTemplate>("sparks"));
    // A zero vector cannot be brought to length one, so the direction row stays zero; the effect
    // must be initialised and started all the same.
    SmartPtr<IObject> played(game.playEffect(Pos3(1, 0, 0), bundle, Vec3(0, 0, 0)));
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(static_cast<EffectObject*>(played.get())->log, (CallLog{"init", "message 0"}));
    EXPECT_EQ(played->getAbsoluteTransformation().at(1), Vec3(0, 0, 0));
    EXPECT_EQ(played->getAbsolutePosition(), Vec3(1, 0, 0));
    // Only a collision hands its values to the bundle.
    SmartPtr<IObject> hit(game.playCollisionEffect(Pos3(1, 0, 0), bundle, Vec3(0, 2, 0), 7, 9));
    ASSERT_NE(hit, nullptr);
    // The values arrive between init and message 0, so the bundle has them before it starts.
    EXPECT_EQ(static_cast<EffectObject*>(hit.get())->log, (CallLog{"init", "values 7 9", "message 0"}));
    const Mat4& turned = hit->getAbsoluteTransformation();
    // The direction (0, 2, 0) is brought to length one and becomes row 1; rows 0 and 2 stand at
    // right angles to each other.
    EXPECT_EQ(turned.at(1), Vec3(0, 1, 0));
    EXPECT_NEAR(turned.at(0).dot(turned.at(2)), 0.0f, 1e-6f);
    setup.dedicated = true;
    EXPECT_EQ(game.playEffect(Pos3(1, 0, 0), bundle, Vec3(0, 1, 0)), nullptr);
    EXPECT_EQ(game.playCollisionEffect(Pos3(1, 0, 0), bundle, Vec3(0, 1, 0), 1, 2), nullptr);
}

TEST_F(GameTest, OnlyAPlacedScoutCameraOfTheLocalArtilleryViewLeavesIt) {
    SmartPtr<GWPlayer> local = addPlayer("Anna");
    world::playerManager->setLocalHumanPlayer(local);
    SmartPtr<TemplateOf<ArtilleryVehicle, 50370>> gunTemplate(new TemplateOf<ArtilleryVehicle, 50370>("gun"));
    SmartPtr<IObject> gun(gunTemplate->createObject());
    FakeCamera camera;
    camera.mode = static_cast<CameraViewMode>(17);
    static_cast<ArtilleryVehicle*>(gun.get())->cameras.push_back(&camera);
    local->setVehicle(gun, 0);
    SmartPtr<IObject> scout(gunTemplate->createObject());
    game.scoutView().setCameraId(scout->mId);
    // Not placed yet, so removing it does nothing, though the view already points at it.
    game.removeScoutCamera(scout);
    EXPECT_TRUE(game.toggled.empty());
    game.placeScoutCamera(scout);
    game.placeScoutCamera(scout);
    EXPECT_EQ(game.getScoutCameraList().size(), 1u);
    game.removeScoutCamera(scout);
    // The id handed over is -1 as an unsigned number, rather than the id of the camera removed.
    EXPECT_EQ(game.toggled, (std::vector<unsigned int>{0xFFFFFFFFu}));
    EXPECT_TRUE(game.getScoutCameraList().empty());
    // The gun and the camera are locals of this test and the player is not, so the player gets out
    // before they go.
    local->setVehicle(nullptr, -1);
}

TEST_F(GameTest, ListingsNameEveryPlayerAndMapWithVotesOnlyAboveZero) {
    addPlayer("Anna");
    SmartPtr<GWPlayer> bot = addPlayer("Bot");
    bot->setIsRemote(true);
    bot->setIsAIPlayer(true);
    // Each part brings its own blanks, which is why two stand between "is remote" and "is ai" and
    // one before the line break.
    EXPECT_EQ(game.listPlayers(), "id:1 Anna is local \nid:2 Bot is remote  is ai \n");
    // More than 256 maps, so that an index kept in eight bits would wrap and Map:257 would be
    // missing.
    setup.mapList.resize(258, quor::gw::MapListEntry{"m", quor::gw::GPM_CTF, "mod"});
    game.getMapVotes()[1] = 4;
    const std::string maps = game.listMaps();
    const std::string head = "Map:0 'm' Mod:mod GPM:GPM_CTF\nMap:1 'm' Mod:mod GPM:GPM_CTF NumVotes:4\nMap:2 ";
    EXPECT_EQ(maps.substr(0, head.size()), head);
    // The first and the last place found are the same, so the word occurs once: maps with no votes
    // leave it out.
    EXPECT_EQ(maps.rfind("NumVotes"), maps.find("NumVotes"));
    EXPECT_NE(maps.find("Map:257 'm' Mod:mod GPM:GPM_CTF\n"), std::string::npos);
}

TEST_F(GameTest, AScoutCameraOfTheLocalPlayerCallsForArtilleryOnceAtTheFront) {
    SmartPtr<GWPlayer> local = addPlayer("Anna");
    world::playerManager->setLocalHumanPlayer(local);
    FakeGwMenu menu;
    menu.log = &log;
    ScopedSlot<quor::gw::GwMenu*> menuSlot(quor::gw::gwMenu, &menu);
    SmartPtr<TemplateOf<ScoutCamera, 38014>> cameras(new TemplateOf<ScoutCamera, 38014>("scout"));
    SmartPtr<IObject> theirs(cameras->createObject());
    // The local player's id is 1, so placing a camera owned by 9 must not reach the menus.
    static_cast<ScoutCamera*>(theirs.get())->owner = 9;
    SmartPtr<IObject> ours(cameras->createObject());
    static_cast<ScoutCamera*>(ours.get())->owner = local->getId();
    game.placeScoutCamera(theirs);
    EXPECT_TRUE(log.empty());
    game.placeScoutCamera(ours);
    // Placing it again adds no second entry; the camera placed last stands first in the list.
    game.placeScoutCamera(theirs);
    EXPECT_EQ(log, (CallLog{"menu.localPlayerPlacesScoutCamera"}));
    EXPECT_EQ(game.getScoutCameraList(), (quor::gw::ScoutCameraList{theirs, ours}));
}

TEST_F(GameTest, TheTickStepsResetCollisionsBeforeUpdatingAndRunPortalsOnlyWithARunningAI) {
    FakeResponsePhysicsManager responses;
    ScopedSlot<world::IResponsePhysicsManager*> responseSlot(world::responsePhysicsManager, &responses);
    FakePortalManager portals(log);
    ScopedSlot<world::IPortalManager*> portalSlot(world::portalManager, &portals);
    game.updateWorldCollision(0.5f);
    using Call = std::pair<std::string, IObject*>;
    EXPECT_EQ(responses.calls, (std::vector<Call>{{"reset", nullptr}, {"update", nullptr}}));
    game.updatePortals(0.25f);  // no AI
    SmartPtr<FakeAIMain> ai(new FakeAIMain());
    ScopedSlot<quor::gw::ai::IAIMain*> aiSlot(quor::gw::ai::aiMain, ai);
    // An AI that is set but not initialised counts as none. Of the three updates with 0.25 the log
    // therefore keeps one, the last.
    ai->initialised = false;
    game.updatePortals(0.25f);
    ai->initialised = true;
    game.updatePortals(0.25f);
    EXPECT_EQ(log, (CallLog{"portals.update 0.25"}));
}

TEST_F(GameTest, PlayerOperationsFindThePlayerByIdAndQueueInputOnlyForLocalQueues) {
    SmartPtr<GWPlayer> anna = addPlayer("Anna");
    EXPECT_TRUE(game.killPlayer(1));
    EXPECT_FALSE(game.killPlayer(5));
    EXPECT_TRUE(game.spawnTemplateName(1, "us_medic"));
    EXPECT_EQ(anna->getSpawnTemplateName(), "us_medic");
    EXPECT_FALSE(game.spawnTemplateName(5, "us_medic"));
    {
        DebugCapture capture;
        // An unknown id fails without a message; the one error captured comes from the call for
        // player 1.
        EXPECT_FALSE(game.spawnPlayer(5));
        EXPECT_TRUE(game.spawnPlayer(1));  // found; the base spawns nobody and says so
        EXPECT_EQ(capture.errors(),
            (std::vector<std::string>{"spawnPlayer in Game are not in use any more, use client or Server version!"}));
    }
    io::PlayerInput input;
    input.setInputIsMapped(io::PIFire, true);
    game.addLocalQueue(1);
    game.addPlayerInput(1, input);
    // Id 2 has no queue, so its input is dropped; queued() answers 0 for a missing queue as well.
    game.addPlayerInput(2, input);
    EXPECT_EQ(game.queued(1), 1u);
    EXPECT_EQ(game.queued(2), 0u);
    // Unloading takes every player out of its vehicle.
    SmartPtr<TemplateOf<ArtilleryVehicle, 50370>> gunTemplate(new TemplateOf<ArtilleryVehicle, 50370>("gun"));
    SmartPtr<IObject> gun(gunTemplate->createObject());
    FakeCamera camera;
    static_cast<ArtilleryVehicle*>(gun.get())->cameras.push_back(&camera);
    // Seats the player first, so that the null vehicle and the input id -1 after unloading show a
    // real change.
    anna->setVehicle(gun, 0);
    ASSERT_EQ(anna->getVehicle(), gun.get());
    EXPECT_TRUE(game.unload());
    EXPECT_EQ(anna->getVehicle(), nullptr);
    EXPECT_EQ(anna->getInputId(), -1);
}

}  // namespace
}  // namespace tarvos::test
