// The HUD's frame through the player's life: death and spawning, the death camera, the spawn tool tips and the
// queue, a vehicle's kind and an artillery piece's direction bar.
#include "game/menu/hud/CrossHair.h"
#include "tests/game/menu/hud/HudFrameFixture.h"

namespace quor::vyne::test {
namespace {

TEST_F(HudFrameTest, TheFramesOfDeathAndSpawning) {
    // Keeps the spawn tips out of the queue, which the last check of the test depends on.
    pages.radioToolTip = false;
    frame();  // alive: the moment of spawning
    EXPECT_TRUE(hudFrame.mWasAlive);
    EXPECT_TRUE(spawn().IsAlive);
    // This flag, the recover display and the soldier element are switched on by hand, so that the
    // frame of death has something to switch off.
    hudFrame.mFullscreenMap = true;
    hud->setShowRecover(2);
    hud->getSoldier()->show();
    log.clear();

    pat->setIsAlive(false);
    // The timer shows whole seconds rounded down: 7.8 appears as 7.
    pat->setRespawnTime(7.8f);
    frame();
    EXPECT_FALSE(hudFrame.mWasAlive);
    EXPECT_FALSE(spawn().IsAlive);
    EXPECT_TRUE(spawn().m_respawnTimerRunning);
    // The countdown starts at 5.0 and loses the 0.1 seconds of this same frame, leaving 4.9.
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
    // The frame compares the player's state with mWasAlive, already false here, so the work done
    // at the moment of death is not repeated.
    EXPECT_FALSE(logged("setup.setFullscreenMap 0"));
    EXPECT_EQ(tarvos::test::logText(hudFrame.TimerText.text), "TIME_TO_START");

    pat->setIsAlive(true);
    // Set by hand to show that the frame of spawning takes the text down again.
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
    // The percentage drops its fraction: 37.6 of 50 is 75.2 percent and shows as 75.
    armor->values["setHitPoints"] = 37.6f;
    kim->getDefaultVehicle()->setComponent(tal2::world::IID_IArmor, armor.get());
    world.makeTemplate("FreeCamera", "deathCam", {});
    auto* camera = dynamic_cast<tal2::world::FreeCamera*>(world.object("deathCam", "Pat_camera"));
    ASSERT_NE(camera, nullptr);
    pat->setDefaultCamera(camera);
    pat->setIsAlive(false);
    // The frame takes the name and the hit points from the player with this id, not from the dead
    // player who is watching.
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
    // The id -1 stands for nobody, and the chase line goes away although the player is still dead.
    camera->setFollowedPlayerId(-1);
    frame();
    EXPECT_FALSE(hudFrame.ShowChaseCamera);
    // The armour and its effects are locals, while Kim's soldier belongs to the fixture and
    // outlives them, so the component is taken off before they go.
    kim->getDefaultVehicle()->setComponent(tal2::world::IID_IArmor, nullptr);
}

TEST_F(HudFrameTest, TheSpawnTipsAndTheHealthBarOfTheKit) {
    // The interface tip comes first and goes on show at once (when tool tips are on), so the queue keeps the
    // kit's and the communication tip.
    struct Case {
        int kit;
        std::vector<std::string> tips;
    };
    // The first tip depends on the kit: 0 queues tip 2, 4 queues tip 6 and 5 queues tip 55. Kit 6
    // has none of its own, which leaves tip 22 that the others share.
    for (const Case& c : {Case{0, {"2:5", "22:8"}}, Case{4, {"6:6", "22:8"}}, Case{5, {"55:4", "22:8"}},
             Case{6, {"22:8"}}}) {
        SCOPED_TRACE(c.kit);
        // A new HUD starts with an empty queue, so tips of the previous kit cannot show up in this
        // case.
        remakeHud();
        hud->init(&system);
        const std::string pack = "pack" + std::to_string(c.kit);
        world.makeTemplate("Kit", pack, {"healthBarIcon bar.tga", "healthBarFullIcon full.tga"});
        // Registers the kit for team 1, which is Pat's, so that the frame can find the number of
        // the kit he carries.
        world.game.setKit(1, c.kit, pack);
        auto* soldier = dynamic_cast<tal2::world::GWSoldier*>(pat->getDefaultVehicle());
        ASSERT_NE(soldier, nullptr);
        soldier->pickupKit(dynamic_cast<tal2::world::IPlayerObject*>(world.object(pack, pack + "_object")));
        // The fixture's frame still refers to the HUD just replaced. A new one also has no living
        // player on record, so its first update counts as a spawn and queues the tips.
        gw::HudFrame fresh{system, root, reach, *hud, lines, voice};
        fresh.updateHud(0.1f, 1, pat, tal2::Vec3(0, 0, 1));
        EXPECT_EQ(spawn().GameKit, c.kit);
        EXPECT_EQ(queued(), c.tips);
        EXPECT_EQ(hud->getSoldier()->getHealthBarIcon(), "bar.tga");
        // Frees the soldier's hands, as the next round gives the same soldier another kit.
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
    // Taking down the tip on show lets the next frame fetch tip 1 from the head of the queue, so
    // that tip 22 alone is left waiting.
    hud->getToolTipManager()->disableToolTip();
    frame();
    EXPECT_EQ(queued(), (std::vector<std::string>{"22:8"}));

    // While refresh frames remain, a frame counts them down by one, here from 2 to 1, and forces
    // Valid to false even though it was set to true.
    hudFrame.mLocaleRefreshFrames = 2;
    hudFrame.Valid = true;
    frame();
    EXPECT_FALSE(hudFrame.Valid);
    EXPECT_EQ(hudFrame.mLocaleRefreshFrames, 1);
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
    // Critical damage comes off both figures: 80 - 10 gives the 70 hit points and 100 - 10 the
    // maximum of 90 checked below.
    armor->values["setCriticalDamage"] = 10.0f;
    // Numbers the vehicles, so that no two objects share a name.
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
        EXPECT_EQ(value("Vehicle/VehicleHitPoints"), 70.0f);
        EXPECT_EQ(value("Vehicle/VehicleMaxHitPoints"), 90.0f);
        EXPECT_EQ(value("Vehicle/ShowTurretIcon"), 1) << "the first person's view";
        // The armour is a local that the vehicles outlive, so it is taken off again. This also
        // leaves Pat in a vehicle without armour for the checks after the loop.
        vehicle->setComponent(tal2::world::IID_IArmor, nullptr);
    }
    // A page over the game gives the mouse its common sensitivity; no armour leaves the hit points.
    armor->values["setHitPoints"] = 20.0f;
    hud->setShowScoreboard(0, 1);
    frame();
    EXPECT_EQ(pages.mouse, std::make_pair(false, 0.3f));
    EXPECT_EQ(value("Vehicle/VehicleHitPoints"), 70.0f);
}

TEST_F(HudFrameTest, AnArtilleryPieceAimedThroughAPlacedCameraShowsTheDirectionBar) {
    world.makeTemplate("Camera", "sight", {"CVMExternTrace 1"});
    world.makeTemplate("FireArms", "barrel", {});
    world.makeTemplate("PlayerControlObject", "howitzer", {"addTemplate barrel", "addTemplate sight"});
    auto* t = dynamic_cast<tal2::world::PlayerControlObjectTemplate*>(
        tal2::world::objectTemplateManager->getTemplate("howitzer"));
    ASSERT_NE(t, nullptr);
    // The scales are written straight into the template before the gun is made from it: 90 across,
    // and from -90 to 90 upwards.
    t->mDirBarXScale = 90.0f;
    t->mDirBarYScaleMin = -90.0f;
    t->mDirBarYScaleMax = 90.0f;
    tal2::world::IObject* gun = world.object("howitzer", "howitzer1");
    ASSERT_TRUE(pat->setVehicle(gun, -1));
    ASSERT_NE(pat->getCamera(), nullptr);
    // The trace follows a camera placed away from the gun.
    tal2::Mat4 placed = tal2::Mat4::getIdentity();
    // Column 3 holds the translation, which puts the camera 10 units above the gun with no
    // rotation.
    placed.at(3) = tal2::Vec3(0, 10, 0);
    pat->getCamera()->setExternCameraTrans(placed);
    ASSERT_TRUE(pat->getCamera()->setViewMode(tal2::world::CVMExternTrace, gun, false));
    frame();
    EXPECT_EQ(value("DirectionBar/DirectionBarX"), 0.0f) << "no camera placed";
    EXPECT_EQ(value("DirectionBar/ShowDirectionBar"), 0);
    // The direction bar needs the camera icon as well as the trace view: the frame before this
    // call left the bar hidden and its position at 0.
    hud->getScore()->enableCameraIcon(true);
    frame();
    // Everything at the identity: straight ahead in the middle of the bar, level at its bottom.
    EXPECT_NEAR(value("DirectionBar/DirectionBarX"), 128.0f, 0.01f);
    EXPECT_NEAR(value("DirectionBar/DirectionBarY"), 0.0f, 0.01f);
    EXPECT_EQ(value("DirectionBar/ShowDirectionBar"), 1);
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
    // Neither scale has any width now, the Y range having equal ends and the X scale being 0. The
    // function must answer exact zeros, not the infinity or NaN that a division by zero would
    // give.
    t->mDirBarYScaleMax = t->mDirBarYScaleMin;
    t->mDirBarXScale = 0.0f;
    bar = gw::directionBarValues(*t, 0.3f, 20.0f);
    EXPECT_EQ(bar.x, 0.0f);
    EXPECT_EQ(bar.y, 0.0f);
    EXPECT_EQ(bar.z, 0.0f);
}

}  // namespace
}  // namespace quor::vyne::test
