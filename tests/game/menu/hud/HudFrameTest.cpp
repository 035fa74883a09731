// The HUD's frame: the map square, the frames that stop early, the messages, the volume and the clock, the
// soldier's pose, the map, the HUD's start and a game gone under the player.
#include "tests/game/menu/hud/HudFrameFixture.h"

namespace quor::vyne::test {
namespace {

// The map is eight columns A to H by eight rows 1 to 8, each 100 units: the letter grows with x,
// the number grows as z falls. With the area on, x 150 becomes (150 - 100) * 2 = 100, still A, and
// z 150 also becomes 100, which is 700 from the top edge, so row 7. At x 900 the point is off the
// map and the joined text keeps only the number.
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

// A null player ends the frame before the HUD's setup, so mHudInitialised stays false. The loading
// branch also returns 0 but stops later, when the setup has already run.
TEST_F(HudFrameTest, WithoutAPlayerOrWhileLoadingTheFrameStopsEarly) {
    EXPECT_EQ(hudFrame.updateHud(0.1f, 1, nullptr, tal2::Vec3(0, 0, 1)), 0.0f);
    EXPECT_TRUE(hudFrame.IsMainMenu);
    EXPECT_FALSE(hudFrame.mHudInitialised);

    menus.setShowLoadingText(true);
    for (int state : {4, 5, 6}) {
        SCOPED_TRACE(state);
        menus.loadState = state;
        // Reset for each state, so that the 3 below comes from this frame and not from the
        // previous one. States 4 and 5 are moved on to 6, and 6 stays.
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
    // The board waits for an amount of frame time after the debriefing, so the count of 65 depends
    // on the step that frame() takes without an argument.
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
    // The first restart frame already counts: 6 - 0.5 = 5.5, and nine more leave 1.0, which is not
    // yet below 1. The tenth leaves 0.5 and clears the text. Steps of 0.5 are exact in binary, so
    // the limit is met without rounding.
    EXPECT_EQ(status(), "INFO_MESSAGE_GAME_IS_RESTARTING");
    frame(0.5f);
    EXPECT_EQ(status(), "");
    world.game.state().minPlayers = 4;
    // Too few players again, yet neither message returns: once the restart was announced, the
    // waiting text stays away too.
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
    // This needs logged to compare whole entries: as a prefix, "Default 0" would also match the
    // "Default 0.8" just found.
    EXPECT_FALSE(logged("sound.setVolume Default 0"));
    EXPECT_EQ(text("Pause/PauseStatusMessage"), "");
}

TEST_F(HudFrameTest, TheGameClockAndTheFlagCarrier) {
    tal2::WorldPref::mWorldTime = 1000.0;
    // The limit is a point in world time, not a duration: 1125 - 1000 leaves 125 seconds, shown as
    // 02:05. A limit of 0 hides the clock.
    world.game.setTimeLimit(1125);
    frame();
    EXPECT_TRUE(hudFrame.ShowTime);
    EXPECT_EQ(hudFrame.Time.text, "02:05");
    world.game.setTimeLimit(0);
    frame();
    EXPECT_FALSE(hudFrame.ShowTime);
    // mWorldTime is static and outlives the test, so it is put back for those that run after it.
    tal2::WorldPref::mWorldTime = 0.0;

    setupFake.gamePlayMode = gw::GPM_CTF;
    pat->setCarriesFlag(true);
    frame();
    EXPECT_TRUE(hudFrame.AlliedFlagIcon);
    EXPECT_FALSE(hudFrame.AxisFlagIcon);
    // The player still carries the flag here; the change of mode alone takes the icon away.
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
    pat->setHitIndicationTime(0.7f);
    frame();
    EXPECT_EQ(hudFrame.HitIndicationTime, 0.7f);
}

TEST_F(HudFrameTest, TheMapFollowsThePlayer) {
    pat->getVehicle()->setAbsolutePosition(tal2::Pos3(200, 0, 400));
    hudFrame.mMapZoomLevel = 2;
    frame();
    EXPECT_EQ(map.getLocalPlayerId(), static_cast<unsigned int>(pat->getId()));
    // The position is given as a share of the 800-unit map, with z negated: 200 / 800 = 0.25 and
    // -(400 / 800) = -0.5.
    EXPECT_FLOAT_EQ(map.getPosX(), 0.25f);
    EXPECT_FLOAT_EQ(map.getPosZ(), -0.5f);
    EXPECT_FLOAT_EQ(map.getAngle(), 0.0f);
    EXPECT_EQ(map.getZoomTarget(), 2.5f) << "zoom level 2";
    EXPECT_EQ(map.getAlphaTarget(), 1.0f) << "the score's HUD map is on";
    EXPECT_FALSE(map.getFullscreen());
    EXPECT_EQ(map.position().x, 620.0f) << "the frame's update placed the minimap";
    EXPECT_TRUE(hud->getScore()->getShowMap()) << "the map shows";
    // Both values lie exactly on a grid line and count to the lower square: x 200 is still B, not
    // C, and 400 from the top edge is still row 4.
    EXPECT_EQ(text("Coordinates/MapCoordinate"), "B4");
}

TEST_F(HudFrameTest, InitHudRunsOnceAndLooksTheTemplatesUp) {
    world.makeTemplate("Item", "ExpPack", {});
    world.game.setTeamSkin(1, "soldier");
    frame();
    // Neither template exists at this point, but the two ids differ: medPack reads -2 and landmine
    // -1, so a test for a missing template can't rely on one value.
    EXPECT_EQ(hudFrame.mTemplateIds.medPack, -2);
    EXPECT_EQ(hudFrame.mTemplateIds.expPack, world.templateId("ExpPack"));
    EXPECT_EQ(hudFrame.mTemplateIds.landmine, -1);
    EXPECT_EQ(hudFrame.mAxisSkin, "soldier");
    EXPECT_EQ(hudFrame.AxisTicketFlag.text, "ticket.tga");
    EXPECT_EQ(hudFrame.AxisTeamFlag.text, "flag.tga");
    world.makeTemplate("Item", "MedPack", {});
    frame();
    EXPECT_EQ(hudFrame.mTemplateIds.medPack, -2) << "not looked up again";
}

TEST_F(HudFrameTest, AGameGoneWhileThePlayerStaysCrashesNothing) {
    // Only the game pointer is null; the player object lives on. The dead and the living player
    // are both run, since either frame could reach for the game.
    ScopedSlot<gw::IGame*> noGame{gw::game, nullptr};
    pat->setIsAlive(false);
    frame();
    pat->setIsAlive(true);
    EXPECT_EQ(frame(), 0.0f);
    EXPECT_EQ(hudFrame.mMenuMode, 1);
    EXPECT_FALSE(hudFrame.ShowTime);
}

}  // namespace
}  // namespace quor::vyne::test
