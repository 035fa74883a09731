// The scout cameras over the HUD world: Pat (team 1, local) and Kim (team 2) place cameras; the game is faked
// so that its camera switches show in the log.
#include "game/menu/hud/ScoutCameraChoice.h"
#include "tests/game/menu/hud/HudFrameFixture.h"

namespace quor::vyne::test {
namespace {

// Each test fills the cameras list, works it through the choice or its keys, and then reads the
// chosen id, the fade flag and the switch commands left in the log. The choice asks for the list
// through a function that copies it at the call, so a test may change or clear entries between two
// steps and the next step sees it. Id 0 stands for no camera chosen.
class ScoutCameraTest : public HudFrameTest {
protected:
    ScoutCameraTest() { fakeGame->isServer = false, fakeGame->isClient = true; }
    // A camera placed by the player for his team, with its seconds left.
    void place(unsigned int id, gw::GWPlayer* owner, float seconds = 30.0f) {
        // The team is read from the owner here, and the order of the calls becomes the order in
        // which the keys step.
        cameras.push_back(gw::ScoutCameraEntry{id, owner->getTeam(), owner->getId(), seconds, nullptr});
    }
    // Pat sits at an artillery position whose sight is his active camera (or an artillery piece without one).
    void atArtillery(bool withCamera = true) {
        // The two variants get different names because one test builds both in the same world.
        const std::string name = withCamera ? "mortar" : "blindMortar";
        world.makeTemplate("Camera", name + "Sight", {});
        // The sight template exists in both variants; only addTemplate ties it to the piece and so
        // gives it a camera.
        world.makeTemplate("PlayerControlObject", name,
            withCamera ? std::vector<std::string>{"addTemplate " + name + "Sight"} : std::vector<std::string>{});
        auto* t = dynamic_cast<tal2::world::PlayerControlObjectTemplate*>(
            tal2::world::objectTemplateManager->getTemplate(name));
        // An ASSERT in a helper leaves the helper only, so the calling test still runs on after a
        // failure here.
        ASSERT_NE(t, nullptr);
        t->mArtPos = true;
        ASSERT_TRUE(pat->setVehicle(world.object(name, name + "1"), -1));
    }
    CallLog switches() {
        CallLog found;
        for (const std::string& line : log)
            if (line.rfind("game.toggleScoutCamera", 0) == 0)
                found.push_back(line);
        // The whole log goes, not just the lines found, so a call also serves to forget what came
        // before.
        log.clear();
        return found;
    }

    // Declared before the choice, whose function reads it; the slot, choice and keys below
    // likewise build on members above them and are destroyed before them.
    std::vector<gw::ScoutCameraEntry> cameras;
    tal2::SmartPtr<tarvos::test::FakeGame> fakeGame{new tarvos::test::FakeGame(log)};
    ScopedSlot<gw::IGame*> fakeGameSlot{gw::game, fakeGame.get()};
    gw::ScoutCameraChoice choice{root, hudFrame, [this] { return cameras; }};
    gw::ScoutCameraKeys keys{root, choice, *hud};
};

TEST_F(ScoutCameraTest, SteppingWalksTheOwnSideAndPassesOverTheOtherTeam) {
    place(11, pat);
    place(12, kim);
    place(13, pat);
    keys.nextCamera();
    EXPECT_EQ(choice.getSelectedCameraId(), 11u) << "the first own-side camera";
    EXPECT_EQ(keys.CameraFade, 1);
    // Reset by hand, so that the 1 below must come from the second step and not from the first.
    keys.CameraFade = 0;
    keys.nextCamera();
    EXPECT_EQ(choice.getSelectedCameraId(), 13u) << "the enemy camera between is passed over";
    EXPECT_EQ(keys.CameraFade, 1);
    keys.nextCamera();
    EXPECT_EQ(choice.getSelectedCameraId(), 11u) << "wraps";
    // Backwards from the first entry wraps to the last, so 11 leads to 13.
    keys.previousCamera();
    EXPECT_EQ(choice.getSelectedCameraId(), 13u);
    keys.previousCamera();
    EXPECT_EQ(choice.getSelectedCameraId(), 11u);
    EXPECT_TRUE(choice.getSelectingCamera());
}

TEST_F(ScoutCameraTest, OneCameraOrOnlyEnemyCamerasLeaveTheChoiceAlone) {
    place(21, kim);
    keys.nextCamera();
    EXPECT_EQ(choice.getSelectedCameraId(), 0u) << "nothing of the own side";
    cameras.clear();
    place(22, pat);
    keys.nextCamera();
    ASSERT_EQ(choice.getSelectedCameraId(), 22u);
    keys.nextCamera();
    keys.previousCamera();
    EXPECT_EQ(choice.getSelectedCameraId(), 22u);
    // Camera 23 now follows 22 in the list, so the step meets an enemy camera and comes round to
    // 22 again.
    place(23, kim);
    keys.nextCamera();
    EXPECT_EQ(choice.getSelectedCameraId(), 22u) << "no other own-side camera";
}

TEST_F(ScoutCameraTest, AlternateFireSwitchesTheViewAndTheTimerNamesTheOwner) {
    atArtillery();
    place(31, kim);
    // The timer drops the fraction: 17.8 seconds show as 17, where rounding would give 18.
    place(32, pat, 17.8f);
    place(33, pat);
    EXPECT_TRUE(keys.selectCamera()) << "the first own-side camera";
    EXPECT_EQ(choice.getSelectedCameraId(), 32u);
    EXPECT_EQ(keys.CameraFade, 1);
    EXPECT_EQ(hudFrame.CameraTimer, 17);
    EXPECT_EQ(hudFrame.CameraTimerText.text, L"SCOUT Pat: ");
    EXPECT_EQ(switches(), CallLog{"game.toggleScoutCamera 32"});
    // While the view is on a camera, stepping sends the game the new id at once.
    keys.nextCamera();
    EXPECT_EQ(switches(), CallLog{"game.toggleScoutCamera 33"});

    // Cleared so that the check below shows that switching off starts no fade.
    keys.CameraFade = 0;
    EXPECT_FALSE(keys.selectCamera()) << "a second press";
    EXPECT_EQ(choice.getSelectedCameraId(), 0u);
    EXPECT_FALSE(choice.getSelectingCamera());
    EXPECT_EQ(keys.CameraFade, 0);
    // The number is -1 as an unsigned 32-bit value, sent in place of a camera id to leave the
    // view.
    EXPECT_EQ(switches(), CallLog{"game.toggleScoutCamera 4294967295"});
    EXPECT_TRUE(keys.selectCamera());
    EXPECT_EQ(choice.getSelectedCameraId(), 32u) << "starts again with the first own-side camera";
}

TEST_F(ScoutCameraTest, AnExpiredCameraIsSwitchedOffByTheNextSelect) {
    for (bool withCamera : {true, false}) {
        SCOPED_TRACE(withCamera ? "an active camera" : "no active camera");
        cameras.clear();
        atArtillery(withCamera);
        place(41, pat);
        ASSERT_TRUE(choice.selectCamera(false));
        // Called only to empty the log, so the last check sees just the second select.
        switches();
        // Changes the test's own entry; the choice reads it at its next call.
        cameras[0].timeLeft = -0.5f;
        EXPECT_FALSE(choice.selectCamera(false));
        EXPECT_EQ(choice.getSelectedCameraId(), 0u);
        EXPECT_FALSE(choice.getSelectingCamera());
        // The choice is dropped in both rounds, but the game is told only where the piece has an
        // active camera.
        EXPECT_EQ(switches(), withCamera ? CallLog{"game.toggleScoutCamera 4294967295"} : CallLog{});
    }
}

TEST_F(ScoutCameraTest, TheKeysApplyOnlyAtArtilleryWithAnOwnSideCamera) {
    place(51, pat);
    EXPECT_FALSE(keys.isSelectingCamera()) << "on foot";
    atArtillery();
    EXPECT_TRUE(keys.isSelectingCamera());
    // Pat stays at the piece, so only the change of cameras can turn the answer.
    cameras.clear();
    place(52, kim);
    EXPECT_FALSE(keys.isSelectingCamera()) << "only the other team's";
    root.localPlayer = nullptr;
    EXPECT_FALSE(keys.isSelectingCamera());
    EXPECT_FALSE(keys.selectCamera());
}

TEST_F(ScoutCameraTest, PlacingACameraCallsForArtillery) {
    EXPECT_TRUE(keys.localPlayerPlacesScoutCamera());
    EXPECT_TRUE(logged("menu.gameInfo 1 PLAYER_CALLED_FOR_ARTILLERY"));
    EXPECT_TRUE(logged("client.radioMessage 59"));
    root.localPlayer = nullptr;
    log.clear();
    EXPECT_FALSE(keys.localPlayerPlacesScoutCamera());
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace quor::vyne::test
