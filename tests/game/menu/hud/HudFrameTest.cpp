// The HUD's frame over the HUD world with the real HUD manager and its elements, the root's message lines and
// sounds, and the root menu, its map, the option pages, the load menu, the setup and the volume groups faked:
// Pat (team 1) is the local player in a soldier of his own, Kim (team 2) another.
#include "game/api/GameStatus.h"
#include "game/menu/hud/DebriefingMenu.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/Radio.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/Soldier.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/menu/hud/ToolTipManager.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/fakes/FakeSound.h"
#include "tests/game/menu/hud/HudFixture.h"
#include "world/api/WorldPref.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/template/FreeCamera.h"

#include <algorithm>
#include <memory>

namespace quor::vyne::test {
namespace {

using tarvos::test::CallLog;
using tarvos::test::ScopedSlot;

class HudFrameTest : public HudTest {
protected:
    HudFrameTest() {
        root.log = &log;
        root.mapNode = &map;
        root.startingGame = 2;
        setupFake.log = &log;
        hud->init(&system);
        hud->registerMenuData();
        hud->registerMenuFunctions();
        gw::menu::MenuPublisher publish(system, gw::menu::MenuPublisher::Flavour::Root);
        lines.registerMenuData(publish);
        world.makeTemplate("Camera", "eye", {});
        world.makeTemplate("GWSoldier", "soldier",
            {"addTemplate eye", "soldierStandingIcon stand.tga", "soldierCrouchIcon crouch.tga",
                "soldierProneIcon prone.tga", "ticketIcon ticket.tga", "teamFlagIcon flag.tga"});
        pat = world.player("Pat", world.object("soldier", "Pat_soldier"));
        kim = world.player("Kim", world.object("soldier", "Kim_soldier"));
        if (pat && kim) {
            pat->setTeam(1);
            kim->setTeam(2);
            tal2::world::playerManager->setLocalHumanPlayer(pat);
        }
        root.localPlayer = pat;
        world.game.setGameStatus(gw::GSPlaying);
        tal2::WorldPref::mWorldMapSizeX = tal2::WorldPref::mWorldMapSizeZ = 800.0f;
    }
    ~HudFrameTest() override { tal2::WorldPref::mWorldMapSizeX = tal2::WorldPref::mWorldMapSizeZ = 4096.0f; }

    float frame(float seconds = 0.1f) { return hudFrame.updateHud(seconds, 1.0f, pat, tal2::Vec3(0, 0, 1)); }
    gw::menu::SpawnInterface& spawn() { return *hud->getSpawnInterface(); }
    // The queued tool tips' numbers with their key-string counts ("2:5").
    std::vector<std::string> queued() {
        std::vector<std::string> tips;
        for (gw::menu::ToolTip* tip : hud->getToolTipManager()->getActiveToolTipList())
            tips.push_back(std::to_string(tip->m_index) + ":" + std::to_string(tip->m_keyCount));
        return tips;
    }
    std::string status() { return text("StatusMessage/StatusMessage"); }
    bool logged(const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); }

    CallLog log;
    tarvos::test::FakeGwMenu root;
    tarvos::test::FakeMapNode map;
    tarvos::test::FakeMenuPages pages{log};
    tarvos::test::FakeSetup setupFake;
    tarvos::test::FakeMenuManager menus;
    tarvos::test::FakeGroupVolumes volumes{log};
    ScopedSlot<gw::GwMenu*> rootSlot{gw::gwMenu, &root};
    ScopedSlot<gw::IMenuPages*> pagesSlot{gw::menuPages, &pages};
    ScopedSlot<gw::ISetup*> setupSlot{gw::setup, &setupFake};
    ScopedSlot<tal2::menu::IMenuManager*> menusSlot{tal2::menu::menuManager, &menus};
    ScopedSlot<gw::IGroupVolumeManager*> volumesSlot{gw::groupVolumeManager, &volumes};
    std::unique_ptr<gw::menu::HudManager> hud = std::make_unique<gw::menu::HudManager>();
    gw::IgnoreList ignore;
    gw::RootMenuSound voice{root};
    gw::MessageLines lines{system, root, voice, ignore};
    gw::HudFrame hudFrame{system, root, *hud, lines, voice};
    gw::GWPlayer* pat = nullptr;
    gw::GWPlayer* kim = nullptr;
};

TEST_F(HudFrameTest, TheMapSquareOfAPosition) {
    struct Case {
        float x, z;
        bool area;
        const char* joined;
    };
    for (const Case& c : {Case{0, 800, false, "A1"}, Case{800, 0, false, "H8"}, Case{150, 750, false, "B1"},
             Case{900, 400, false, "4"}, Case{150, 150, true, "A7"}, Case{500, 500, true, "H1"}}) {
        SCOPED_TRACE(c.joined);
        // Positions in the area (100, 100) sized 400 by 400 count as on the whole map, twice as large.
        world.game.setActiveCombatArea(100, 100, 400, 400);
        world.game.setUseActiveCombatArea(c.area);
        EXPECT_EQ(gw::HudFrame::getCoordinate(tal2::Vec3(c.x, 0, c.z)).joined, c.joined);
    }
    world.game.setUseActiveCombatArea(false);
    const gw::MapCoordinate square = gw::HudFrame::getCoordinate(tal2::Vec3(250, 0, 10));
    EXPECT_EQ(square.letter, "C");
    EXPECT_EQ(square.number, "8");
}

TEST_F(HudFrameTest, WithoutAPlayerOrWhileLoadingTheFrameStopsEarly) {
    EXPECT_EQ(hudFrame.updateHud(0.1f, 1, nullptr, tal2::Vec3(0, 0, 1)), 0.0f);
    EXPECT_TRUE(hudFrame.IsMainMenu);
    EXPECT_FALSE(hudFrame.mHudInitialised);

    menus.setShowLoadingText(true);
    for (int state : {4, 5, 6}) {
        SCOPED_TRACE(state);
        menus.loadState = state;
        hudFrame.mMenuMode = 0;
        EXPECT_EQ(frame(), 0.0f);
        EXPECT_EQ(menus.loadState, 6);
        EXPECT_EQ(hudFrame.mMenuMode, 3);
    }
    EXPECT_TRUE(hudFrame.mHudInitialised);
    EXPECT_FALSE(hudFrame.IsMainMenu);
    EXPECT_EQ(hudFrame.ShowDisconnect, 1);

    // The level loads in the background: the music goes on and the create-game page takes the mode.
    menus.setShowLoadingText(false);
    menus.loadState = 2;
    world.game.setGamePlayMode(gw::GPM_TDM);
    hudFrame.mMenuMode = 0;
    frame();
    EXPECT_EQ(hudFrame.mMenuMode, 3);
    EXPECT_EQ(pages.createGameType, gw::GPM_TDM);
}

TEST_F(HudFrameTest, TheEndOfTheGameHandsTheFrameToTheDebriefingAndTheBoardFollows) {
    root.multiplayer = true;
    world.game.setGameStatus(gw::GSEndGame);
    EXPECT_EQ(frame(), 0.0f);
    EXPECT_EQ(root.menuMode, 3);
    EXPECT_TRUE(spawn().m_reopenAfterMessage);
    EXPECT_FALSE(hud->getShowScoreboard());
    for (int i = 0; i < 65; ++i)
        frame();
    EXPECT_EQ(root.menuMode, 1);
    EXPECT_TRUE(hud->getShowScoreboard());
}

TEST_F(HudFrameTest, WaitingForPlayersThenTheRestartMessageOnce) {
    world.game.state().minPlayers = 4;
    frame();
    EXPECT_EQ(status(), "INFO_MESSAGE_GAME_NOT_STARTED 2");
    world.game.state().minPlayers = 2;
    frame(0.5f);
    EXPECT_EQ(status(), "INFO_MESSAGE_GAME_IS_RESTARTING");
    EXPECT_TRUE(hudFrame.mRestartAnnounced);
    // Shown until its 6 seconds fall below 1, never again.
    for (int i = 0; i < 9; ++i)
        frame(0.5f);
    EXPECT_EQ(status(), "INFO_MESSAGE_GAME_IS_RESTARTING");
    frame(0.5f);
    EXPECT_EQ(status(), "");
    world.game.state().minPlayers = 4;
    frame();
    EXPECT_EQ(status(), "");
}

TEST_F(HudFrameTest, APausedGameIsSilentAndSaysSo) {
    pages.masterVolume = 80;
    setupFake.pauseShowMessage = true;
    world.game.setGameStatus(gw::GSPaused);
    log.clear();
    frame();
    EXPECT_TRUE(logged("sound.setVolume Default 0")) << testing::PrintToString(log);
    EXPECT_EQ(text("Pause/PauseStatusMessage"), "GAME_PAUSE");
    world.game.setGameStatus(gw::GSPlaying);
    log.clear();
    frame();
    EXPECT_TRUE(logged("sound.setVolume Default 0.8"));
    EXPECT_FALSE(logged("sound.setVolume Default 0"));
    EXPECT_EQ(text("Pause/PauseStatusMessage"), "");
}

TEST_F(HudFrameTest, TheGameClockAndTheFlagCarrier) {
    tal2::WorldPref::mWorldTime = 1000.0;
    world.game.setTimeLimit(1125);
    frame();
    EXPECT_TRUE(hudFrame.ShowTime);
    EXPECT_EQ(tarvos::test::logText(hudFrame.Time.text), "02:05");
    world.game.setTimeLimit(0);
    frame();
    EXPECT_FALSE(hudFrame.ShowTime);
    tal2::WorldPref::mWorldTime = 0.0;

    setupFake.gamePlayMode = gw::GPM_CTF;
    pat->setCarriesFlag(true);
    frame();
    EXPECT_TRUE(hudFrame.AlliedFlagIcon);
    EXPECT_FALSE(hudFrame.AxisFlagIcon);
    setupFake.gamePlayMode = gw::GPM_CQ;
    frame();
    EXPECT_FALSE(hudFrame.AlliedFlagIcon);
}

TEST_F(HudFrameTest, ThePoseIconOfTheSoldier) {
    auto* soldier = dynamic_cast<tal2::world::GWSoldier*>(pat->getVehicle());
    ASSERT_NE(soldier, nullptr);
    frame();
    EXPECT_EQ(hud->getSoldier()->getIcon(), "stand.tga");
    EXPECT_EQ(hud->getSoldier()->getPose(), 0);
    // No armour: one hit point of one.
    EXPECT_EQ(hud->getSoldier()->getHitPoints(), 1.0f);
    EXPECT_EQ(hud->getSoldier()->getMaxHitPoints(), 1.0f);
    EXPECT_EQ(pages.mouse, std::make_pair(true, 0.4f)) << "the infantry's mouse while alive";
    EXPECT_EQ(hud->getRadio()->RadioIconType, 0);
}

TEST_F(HudFrameTest, TheFramesOfDeathAndSpawning) {
    pages.radioToolTip = false;
    frame();  // alive: the moment of spawning
    EXPECT_TRUE(hudFrame.mWasAlive);
    EXPECT_TRUE(spawn().IsAlive);
    hudFrame.mFullscreenMap = true;
    hud->setShowRecover(2);
    hud->getSoldier()->show();
    log.clear();

    pat->setIsAlive(false);
    pat->setRespawnTime(7.8f);
    frame();
    EXPECT_FALSE(hudFrame.mWasAlive);
    EXPECT_FALSE(spawn().IsAlive);
    EXPECT_TRUE(spawn().m_respawnTimerRunning);
    EXPECT_FLOAT_EQ(spawn().m_respawnTimer, 5.0f - 0.1f) << "the delay, run down by the frame";
    EXPECT_EQ(value("Recover/ShowRecover"), 0);
    EXPECT_TRUE(logged("setup.setFullscreenMap 0"));
    EXPECT_TRUE(logged("setup.setItemSelection 0"));
    EXPECT_FALSE(hud->getSoldier()->isShown());
    EXPECT_FALSE(hud->getRadio()->isActive());
    EXPECT_EQ(tarvos::test::logText(hudFrame.TimerText.text), "TIME_TO_SPAWN");
    EXPECT_EQ(hudFrame.Timer, 7);
    EXPECT_EQ(pages.mouse, std::make_pair(false, 0.3f));
    EXPECT_FALSE(hudFrame.ShowChaseCamera) << "no followed player";

    // A dead frame is no new death; before the start the timer names the start.
    log.clear();
    world.game.setGameStatus(gw::GSPreGame);
    frame();
    EXPECT_FALSE(logged("setup.setFullscreenMap 0"));
    EXPECT_EQ(tarvos::test::logText(hudFrame.TimerText.text), "TIME_TO_START");

    pat->setIsAlive(true);
    spawn().ShowSpawnText = true;
    frame();
    EXPECT_TRUE(hudFrame.mWasAlive);
    EXPECT_FALSE(spawn().m_respawnTimerRunning);
    EXPECT_FALSE(spawn().ShowSpawnText);
    EXPECT_EQ(hudFrame.Timer, 0);
    EXPECT_FALSE(hudFrame.Valid);
    EXPECT_TRUE(logged("setup.setPlayerInputHoldOff 1"));
    EXPECT_TRUE(queued().empty()) << "no spawn tips without the radio tool tip";
}

TEST_F(HudFrameTest, TheDeathCameraNamesTheFollowedPlayer) {
    tal2::world::DamageEffectMap effects;
    tal2::SmartPtr<tarvos::test::FakeArmor> armor(new tarvos::test::FakeArmor(effects, log));
    armor->values["setMaxHitPoints"] = 50.0f;
    armor->values["setHitPoints"] = 37.6f;
    kim->getDefaultVehicle()->setComponent(tal2::world::IID_IArmor, armor.get());
    world.makeTemplate("FreeCamera", "deathCam", {});
    auto* camera = dynamic_cast<tal2::world::FreeCamera*>(world.object("deathCam", "Pat_camera"));
    ASSERT_NE(camera, nullptr);
    pat->setDefaultCamera(camera);
    pat->setIsAlive(false);
    camera->setFollowedPlayerId(kim->getId());
    frame();
    EXPECT_TRUE(hudFrame.ShowChaseCamera);
    EXPECT_EQ(tarvos::test::logText(hudFrame.ChaseCameraPlayerName.text), "Kim[75%]");
    EXPECT_EQ(tarvos::test::logText(hudFrame.ChaseCameraToggle.text), "C: DEATH_CAMERA_TOGGLE");
    EXPECT_FALSE(hud->getCrossHair()->getShowCrossHair()) << "the chase line hides the crosshair";

    // A soldier of no hit points counts as one without armour.
    armor->values["setMaxHitPoints"] = 0.0f;
    frame();
    EXPECT_EQ(tarvos::test::logText(hudFrame.ChaseCameraPlayerName.text), "Kim[-1%]");
    camera->setFollowedPlayerId(-1);
    frame();
    EXPECT_FALSE(hudFrame.ShowChaseCamera);
    kim->getDefaultVehicle()->setComponent(tal2::world::IID_IArmor, nullptr);
}

TEST_F(HudFrameTest, TheSpawnTipsAndTheHealthBarOfTheKit) {
    // The interface tip comes first and goes on show at once (when tool tips are on), so the queue keeps the
    // kit's and the communication tip.
    struct Case {
        int kit;
        std::vector<std::string> tips;
    };
    for (const Case& c : {Case{0, {"2:5", "22:8"}}, Case{4, {"6:6", "22:8"}}, Case{5, {"55:4", "22:8"}},
             Case{6, {"22:8"}}}) {
        SCOPED_TRACE(c.kit);
        hud = std::make_unique<gw::menu::HudManager>();
        hud->init(&system);
        const std::string pack = "pack" + std::to_string(c.kit);
        world.makeTemplate("Kit", pack, {"healthBarIcon bar.tga", "healthBarFullIcon full.tga"});
        world.game.setKit(1, c.kit, pack);
        auto* soldier = dynamic_cast<tal2::world::GWSoldier*>(pat->getDefaultVehicle());
        ASSERT_NE(soldier, nullptr);
        soldier->pickupKit(dynamic_cast<tal2::world::IPlayerObject*>(world.object(pack, pack + "_object")));
        gw::HudFrame fresh{system, root, *hud, lines, voice};
        fresh.updateHud(0.1f, 1, pat, tal2::Vec3(0, 0, 1));
        EXPECT_EQ(spawn().GameKit, c.kit);
        EXPECT_EQ(queued(), c.tips);
        EXPECT_EQ(hud->getSoldier()->getHealthBarIcon(), "bar.tga");
        soldier->dropKit();
    }
    EXPECT_EQ(hud->getToolTipManager()->getToolTipKeyString(2, 0), L"") << "tip 2 belongs to the scout";
}

TEST_F(HudFrameTest, QueuedTipsShowOneAfterAnotherAndValidWaitsForTheLocale) {
    world.game.setGamePlayMode(gw::GPM_TDM);
    pages.toolTip = true;
    // The respawn tip is queued first and shown; the spawn tips wait.
    frame();
    EXPECT_TRUE(hud->getToolTipManager()->isShown());
    EXPECT_EQ(queued(), (std::vector<std::string>{"1:3", "22:8"}));
    frame();
    EXPECT_EQ(queued(), (std::vector<std::string>{"1:3", "22:8"})) << "a tip on show holds the queue";
    hud->getToolTipManager()->disableToolTip();
    frame();
    EXPECT_EQ(queued(), (std::vector<std::string>{"22:8"}));

    hudFrame.mLocaleRefreshFrames = 2;
    hudFrame.Valid = true;
    frame();
    EXPECT_FALSE(hudFrame.Valid);
    EXPECT_EQ(hudFrame.mLocaleRefreshFrames, 1);
}

TEST_F(HudFrameTest, TheMapFollowsThePlayer) {
    pat->getVehicle()->setAbsolutePosition(tal2::Pos3(200, 0, 400));
    hudFrame.mMapZoomLevel = 2;
    map.visible = false;
    frame();
    EXPECT_EQ(map.localPlayerId, pat->getId());
    EXPECT_FLOAT_EQ(map.x, 0.25f);
    EXPECT_FLOAT_EQ(map.z, -0.5f);
    EXPECT_FLOAT_EQ(map.heading, 0.0f);
    EXPECT_EQ(map.zoom, 2.0f);
    EXPECT_EQ(map.alpha, 1.0f) << "the score's HUD map is on";
    EXPECT_FALSE(map.fullscreenSet);
    EXPECT_EQ(map.updates, 1);
    EXPECT_FALSE(hud->getScore()->getShowMap());
    EXPECT_EQ(text("Coordinates/MapCoordinate"), "B4");
}

TEST_F(HudFrameTest, InitHudRunsOnceAndLooksTheTemplatesUp) {
    world.makeTemplate("Item", "ExpPack", {});
    world.game.setTeamSkin(1, "soldier");
    frame();
    EXPECT_EQ(hudFrame.mTemplateIds.medPack, -2);
    EXPECT_EQ(hudFrame.mTemplateIds.expPack, world.templateId("ExpPack"));
    EXPECT_EQ(hudFrame.mTemplateIds.landmine, -1);
    EXPECT_EQ(hudFrame.mAxisSkin, "soldier");
    EXPECT_EQ(tarvos::test::logText(hudFrame.AxisTicketFlag.text), "ticket.tga");
    EXPECT_EQ(tarvos::test::logText(hudFrame.AxisTeamFlag.text), "flag.tga");
    world.makeTemplate("Item", "MedPack", {});
    frame();
    EXPECT_EQ(hudFrame.mTemplateIds.medPack, -2) << "not looked up again";
}

TEST_F(HudFrameTest, AGameGoneWhileThePlayerStaysCrashesNothing) {
    ScopedSlot<gw::IGame*> noGame{gw::game, nullptr};
    pat->setIsAlive(false);
    frame();
    pat->setIsAlive(true);
    EXPECT_EQ(frame(), 0.0f);
    EXPECT_EQ(hudFrame.mMenuMode, 1);
    EXPECT_FALSE(hudFrame.ShowTime);
}

TEST_F(HudFrameTest, InAVehicleTheHitPointsMouseAndIconsFollowItsKind) {
    struct Case {
        const char* category;
        int radioIcon;
        std::pair<bool, float> mouse;
    };
    tal2::world::DamageEffectMap effects;
    tal2::SmartPtr<tarvos::test::FakeArmor> armor(new tarvos::test::FakeArmor(effects, log));
    armor->values["setMaxHitPoints"] = 100.0f;
    armor->values["setHitPoints"] = 80.0f;
    armor->values["setCriticalDamage"] = 10.0f;
    int n = 0;
    for (const Case& c : {Case{"VCLand", 1, {false, 0.6f}}, Case{"VCSea", 3, {false, 0.6f}},
             Case{"VCAir", 2, {true, 0.8f}}}) {
        SCOPED_TRACE(c.category);
        const std::string name = std::string("vehicle_") + c.category;
        world.makeTemplate("PlayerControlObject", name,
            {std::string("setVehicleCategory ") + c.category, "hasTurretIcon 1", "addTemplate eye"});
        tal2::world::IObject* vehicle = world.object(name, name + std::to_string(n++));
        ASSERT_NE(vehicle, nullptr);
        vehicle->setComponent(tal2::world::IID_IArmor, armor.get());
        ASSERT_TRUE(pat->setVehicle(vehicle, -1));
        // Looking along the vehicle's right axis turns the icon a quarter round.
        EXPECT_NEAR(hudFrame.updateHud(0.1f, 1, pat, tal2::Vec3(1, 0, 0)), 1.5707964f, 1e-5f);
        EXPECT_EQ(hud->getRadio()->RadioIconType, c.radioIcon);
        EXPECT_EQ(pages.mouse, c.mouse);
        EXPECT_EQ(hudFrame.vehicleReadout().hitPoints, 70.0f);
        EXPECT_EQ(hudFrame.vehicleReadout().maxHitPoints, 90.0f);
        vehicle->setComponent(tal2::world::IID_IArmor, nullptr);
    }
    // A page over the game gives the mouse its common sensitivity; no armour leaves the hit points.
    armor->values["setHitPoints"] = 20.0f;
    hud->setShowScoreboard(0, 1);
    frame();
    EXPECT_EQ(pages.mouse, std::make_pair(false, 0.3f));
    EXPECT_EQ(hudFrame.vehicleReadout().hitPoints, 70.0f);
}

TEST_F(HudFrameTest, AnArtilleryPieceAimedThroughAPlacedCameraShowsTheDirectionBar) {
    world.makeTemplate("Camera", "sight", {"CVMExternTrace 1"});
    world.makeTemplate("FireArms", "barrel", {});
    world.makeTemplate("PlayerControlObject", "howitzer", {"addTemplate barrel", "addTemplate sight"});
    auto* t = dynamic_cast<tal2::world::PlayerControlObjectTemplate*>(
        tal2::world::objectTemplateManager->getTemplate("howitzer"));
    ASSERT_NE(t, nullptr);
    t->mDirBarXScale = 90.0f;
    t->mDirBarYScaleMin = -90.0f;
    t->mDirBarYScaleMax = 90.0f;
    tal2::world::IObject* gun = world.object("howitzer", "howitzer1");
    ASSERT_TRUE(pat->setVehicle(gun, -1));
    ASSERT_NE(pat->getCamera(), nullptr);
    // The trace follows a camera placed away from the gun.
    tal2::Mat4 placed = tal2::Mat4::getIdentity();
    placed.at(3) = tal2::Vec3(0, 10, 0);
    pat->getCamera()->setExternCameraTrans(placed);
    ASSERT_TRUE(pat->getCamera()->setViewMode(tal2::world::CVMExternTrace, gun, false));
    frame();
    EXPECT_EQ(hudFrame.vehicleReadout().directionBar.x, 0.0f) << "no camera placed";
    hud->getScore()->enableCameraIcon(true);
    frame();
    // Everything at the identity: straight ahead in the middle of the bar, level at its bottom.
    EXPECT_NEAR(hudFrame.vehicleReadout().directionBar.x, 128.0f, 0.01f);
    EXPECT_NEAR(hudFrame.vehicleReadout().directionBar.y, 0.0f, 0.01f);
    EXPECT_TRUE(hud->getCrossHair()->getShowCrossHair());
}

TEST_F(HudFrameTest, TheDirectionBarOfTheTemplatesScales) {
    tal2::world::PlayerControlObjectTemplate* t = nullptr;
    world.makeTemplate("PlayerControlObject", "gun", {});
    t = dynamic_cast<tal2::world::PlayerControlObjectTemplate*>(
        tal2::world::objectTemplateManager->getTemplate("gun"));
    ASSERT_NE(t, nullptr);
    t->mDirBarXScale = 90.0f;
    t->mDirBarYScaleMin = -90.0f;
    t->mDirBarYScaleMax = 90.0f;
    // Level and straight ahead: the middle of the bar across, the bottom of its scale upwards.
    gw::DirectionBarValues bar = gw::directionBarValues(*t, -1.5707964f, 0.0f);
    EXPECT_NEAR(bar.x, 128.0f, 0.01f);
    EXPECT_NEAR(bar.y, 0.0f, 0.01f);
    t->mDirBarYScaleMax = t->mDirBarYScaleMin;
    t->mDirBarXScale = 0.0f;
    bar = gw::directionBarValues(*t, 0.3f, 20.0f);
    EXPECT_EQ(bar.x, 0.0f);
    EXPECT_EQ(bar.y, 0.0f);
    EXPECT_EQ(bar.z, 0.0f);
}

}  // namespace
}  // namespace quor::vyne::test
