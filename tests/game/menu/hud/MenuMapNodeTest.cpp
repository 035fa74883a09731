// The map node's placement, zoom, turning, easing, flash list and spawn-point choice.
#include "tests/game/menu/hud/MapNodeFixture.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace quor::vyne::test {
namespace {

// The node takes and returns its headings in radians; the tests write degrees and multiply by
// this.
constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;

TEST_F(MapNodeTest, TheMinimapSitsTopRightAndTheFullMapInTheMiddle) {
    node->update(0.0f);
    EXPECT_EQ(node->position().x, 620.0f);
    EXPECT_EQ(node->position().y, 30.0f);
    EXPECT_EQ(node->size().x, 175.0f);
    EXPECT_EQ(node->size().y, 175.0f);
    node->setFullscreen(true);
    // setFullscreen only sets the goal and update moves towards it. A step of 100 seconds finishes
    // the easing and lets it snap, so exact comparisons are possible here and in the other tests
    // that use the same step.
    node->update(100.0f);
    EXPECT_EQ(node->getFullscreenBlend(), 1.0f);
    EXPECT_EQ(node->position().x, 280.0f);
    EXPECT_EQ(node->position().y, 30.0f);
    // With its corner at (280, 30) the full map reaches from 280 to 792 across and from 30 to 542
    // down.
    EXPECT_EQ(node->size().x, 512.0f);
    EXPECT_EQ(node->size().y, 512.0f);
}

TEST_F(MapNodeTest, EachZoomLevelHasItsRangesAndOtherLevelsKeepThePrevious) {
    struct Case {
        float level;
        float centreV0, centreU1, iconV1;
    };
    // From level 0 to level 2 the range for the map's centre widens (0.66, 0.86, 0.93) while the
    // range for icons narrows (0.31, 0.14, 0.06).
    for (const Case& c : {Case{0, -0.65f, 0.66f, 0.31f}, Case{1, -0.85f, 0.86f, 0.14f}, Case{2, -0.91f, 0.93f, 0.06f}}) {
        node->setZoom(c.level);
        EXPECT_EQ(node->getZoomTarget(), c.level + 0.5f);
        EXPECT_EQ(node->zoomRanges().centreV[0], c.centreV0) << c.level;
        EXPECT_EQ(node->zoomRanges().centreU[1], c.centreU1) << c.level;
        EXPECT_EQ(node->zoomRanges().iconV[1], c.iconV1) << c.level;
    }
    // An unknown level still moves the zoom target, to 7 + 0.5, but selects no ranges. The loop
    // ended at level 2, so its values are the ones that must remain.
    node->setZoom(7.0f);
    EXPECT_EQ(node->getZoomTarget(), 7.5f);
    EXPECT_EQ(node->zoomRanges().centreV[0], -0.91f) << "level 2's ranges stay";
}

TEST_F(MapNodeTest, TheMinimapTurnsTheShortWayAndBackToNorthAsItGrows) {
    node->set(0.5f, -0.5f, 179.0f * kDegree);
    node->update(0.016f);
    EXPECT_NEAR(node->getRotation(), 179.0f * kDegree, 1e-4f);
    // The plain difference from 179 to -179 is -358 degrees; wrapped to the short way it is +2,
    // and 179 + 2 gives 181. The rotation is not folded back into -180 to 180, so callers must not
    // expect it in that range.
    node->set(0.5f, -0.5f, -179.0f * kDegree);
    node->update(0.016f);
    EXPECT_NEAR(node->getRotation(), 181.0f * kDegree, 1e-4f) << "2 degrees on, not 358 back";

    node->setFullscreen(true);
    node->update(100.0f);
    // Because the rotation can pass a full turn, north may be 0 or a multiple of 360 degrees; the
    // remainder accepts both.
    EXPECT_NEAR(std::remainder(node->getRotation(), 2 * std::numbers::pi_v<float>), 0.0f, 1e-5f)
        << "north-up at full screen";
}

TEST_F(MapNodeTest, AStaticMapStaysNorthUpFromTheMomentItIsSwitchedOn) {
    node->set(0.5f, -0.5f, 90.0f * kDegree);
    node->update(0.016f);
    ASSERT_NE(node->getRotation(), 0.0f);
    // The rotation is checked before another update: the switch itself resets it to 0, and a later
    // heading must not turn the map again.
    node->setStaticMap(true);
    EXPECT_EQ(node->getRotation(), 0.0f);
    node->set(0.5f, -0.5f, 45.0f * kDegree);
    node->update(0.016f);
    EXPECT_EQ(node->getRotation(), 0.0f);
}

TEST_F(MapNodeTest, ADeadPlayersMinimapKeepsItsRotationUntilItHasMostlyGrown) {
    node->set(0.5f, -0.5f, 30.0f * kDegree);
    node->update(0.016f);
    pat->setIsAlive(false);
    // The new heading arrives after the death, so a node that still followed it would read 80
    // degrees and not the 30 it had before.
    node->set(0.5f, -0.5f, 80.0f * kDegree);
    node->update(0.016f);
    EXPECT_NEAR(node->getRotation(), 30.0f * kDegree, 1e-5f);
    node->setFullscreen(true);
    node->update(100.0f);
    EXPECT_NEAR(node->getRotation(), 0.0f, 1e-5f) << "at blend 1 it turns again";
}

TEST_F(MapNodeTest, ZoomAndAlphaEaseExponentiallyAndSnapWhenClose) {
    node->setZoom(0.0f);
    // Puts the zoom at exactly 0.5 first, so that the expected value below starts from a known
    // point.
    node->update(100.0f);
    ASSERT_EQ(node->getZoom(), 0.5f);
    node->setZoom(1.0f);
    node->setAlpha(0.0f);
    node->update(0.1f);
    // The zoom covers a share of 1 - exp(-6 x time) of the way, here 45% of the step from 0.5 to
    // 1.5, giving about 0.951. The alpha uses a rate of 9 and falls from 1 to about 0.407 in the
    // same 0.1 seconds.
    EXPECT_NEAR(node->getZoom(), 0.5f + (1.0f - std::exp(-0.6f)), 1e-5f);
    EXPECT_NEAR(node->getAlpha(), 1.0f - (1.0f - std::exp(-0.9f)), 1e-5f);
    EXPECT_TRUE(node->isVisible());
    // The limit of 40 frames ends the loop even if the value never reaches its target; the exact
    // comparison after it then fails.
    for (int i = 0; i < 40 && node->getZoom() != 1.5f; ++i)
        node->update(0.1f);
    EXPECT_EQ(node->getZoom(), 1.5f) << "snapped, not creeping";
    for (int i = 0; i < 40 && node->getAlpha() != 0.0f; ++i)
        node->update(0.1f);
    EXPECT_EQ(node->getAlpha(), 0.0f);
    // Visibility follows the alpha: the node was still visible part of the way down and is hidden
    // once the alpha is exactly 0.
    EXPECT_FALSE(node->isVisible());
}

TEST_F(MapNodeTest, ACountOfThreeFlashesInThreeCyclesAndAnIdNeverAddedNever) {
    node->addPlayerToFlashList(pat->getId(), 3.0f);
    int cycles = 0;
    bool wasOn = false;
    // The default cycle: on for 0.25 s of every 0.5 s.
    for (int frame = 0; frame < 100; ++frame) {
        // At 0.05 seconds a frame, 100 frames last 5 seconds, or ten flash cycles, so a player who
        // went on flashing after the third would be counted. A cycle counts where the state goes
        // from off to on.
        node->update(0.05f);
        // The first call gives the on or off phase shared by the map, the second says whether this
        // player still has flashes left; an icon is lit when both hold.
        const bool on = node->getFlashOn() && node->shouldFlash(pat->getId());
        if (on && !wasOn)
            ++cycles;
        wasOn = on;
        EXPECT_FALSE(node->shouldFlash(kim->getId()));
    }
    EXPECT_EQ(cycles, 3);
    EXPECT_FALSE(node->shouldFlash(pat->getId()));
}

TEST_F(MapNodeTest, AClickNearTheOnlyGroupChoosesItAndOneFurtherKeepsTheOldChoice) {
    group(3, 1, 0.5f, -0.5f);
    // The value 7 marks the manager's current group. The search for the nearest group must leave
    // it as it was, which the last check confirms.
    spawnPoints->setGroup(7);
    fullScreen();
    // Offsets are fractions of the map from its centre, where the group lies. At 0.16 the click is
    // too far to choose it, at 0.14 it is near enough. Both are taken all the same, since they
    // fall inside the square, and 0 means no choice yet.
    EXPECT_TRUE(clickAt(0.16f, 0.0f));
    EXPECT_EQ(node->getChosenSpawnPoint(), 0);
    EXPECT_TRUE(clickAt(0.14f, 0.0f));
    EXPECT_EQ(node->getChosenSpawnPoint(), 3);
    EXPECT_EQ(node->getConfirmedSpawnPoint(), 3);
    EXPECT_EQ(spawn.m_chosenSpawnGroup, 3);
    EXPECT_TRUE(clickAt(0.0f, 0.16f));
    EXPECT_EQ(node->getChosenSpawnPoint(), 3) << "kept";
    EXPECT_EQ(spawnPoints->getGroup(), 7u) << "the manager's own group is back";
}

TEST_F(MapNodeTest, ATieKeepsTheEarlierGroupAndTheOtherTeamsGroupsDoNotCount) {
    group(3, 1, 0.45f, -0.5f);
    group(5, 1, 0.55f, -0.5f);
    // The other team's group lies exactly under the click and would win by distance if teams were
    // ignored. Groups 3 and 5 are each 0.05 away, one on either side.
    group(4, 2, 0.5f, -0.5f);
    fullScreen();
    EXPECT_TRUE(clickAt(0.0f, 0.0f));
    EXPECT_EQ(node->getChosenSpawnPoint(), 3);
}

TEST_F(MapNodeTest, ClicksOutsideTheSquareWithTheChatOpenOrWithoutTheSpawnMenuAreNotTaken) {
    group(3, 1, 0.5f, -0.5f);
    fullScreen();
    pat->setIsAlive(false);
    // The square reaches 0.5 from its centre, so 0.6 is outside. The later clicks are at the
    // centre, over the group, and each condition is undone before the next, so every refusal has a
    // single cause.
    EXPECT_FALSE(clickAt(0.6f, 0.0f));
    EXPECT_EQ(node->getChosenSpawnPoint(), 0);

    root.chatBoxOpen = true;
    EXPECT_FALSE(clickAt(0.0f, 0.0f));
    root.chatBoxOpen = false;
    EXPECT_FALSE(clickAt(0.0f, 0.0f, 2)) << "another button";
    node->setSpawnInterface(false);
    EXPECT_FALSE(clickAt(0.0f, 0.0f));
    EXPECT_EQ(node->getChosenSpawnPoint(), 0);
}

TEST_F(MapNodeTest, RespawnAsksTheGameForTheConfirmedGroupOnlyWithManagerAndPlayer) {
    group(3, 1, 0.5f, -0.5f);
    fullScreen();
    ASSERT_TRUE(clickAt(0.0f, 0.0f));
    // Clearing forgets the choice shown on the map but not the confirmed group, from which respawn
    // takes the 3 and restores the choice.
    node->clearChosenSpawnPoint();
    pat->setIsAlive(false);
    log.clear();
    EXPECT_TRUE(node->respawn());
    EXPECT_EQ(taken({"game.setSpawnGroup"}), (tarvos::test::CallLog{"game.setSpawnGroup Pat 3"}));
    EXPECT_EQ(node->getChosenSpawnPoint(), 3) << "the confirmed group is shown again";
    EXPECT_EQ(spawn.m_requestedSpawnGroup, 3);

    node->setLocalPlayerId(~0u);
    EXPECT_FALSE(node->respawn());
    // The player is restored before the manager is removed, so the second refusal can only come
    // from the missing manager.
    node->setLocalPlayerId(static_cast<unsigned int>(pat->getId()));
    tarvos::test::ScopedSlot<tal2::world::ISpawnPointManager*> none{tal2::world::spawnPointManager, nullptr};
    EXPECT_FALSE(node->respawn());
    EXPECT_TRUE(taken({"game.setSpawnGroup"}).empty());
}

// The spawn screen's kit buttons and its done button lie outside the map, which sees their presses first: a
// dead player comes back with the kit highlighted, whichever of the map's paths he takes; a living one keeps his.
TEST_F(MapNodeTest, ADeadPlayerTakesTheHighlightedKitOnEveryPathOfTheMap) {
    group(3, 1, 0.5f, -0.5f);
    fullScreen();
    struct Case {
        const char* path;
        std::function<void()> press;
    };
    // The click on the map comes before the respawn, so group 3 is confirmed by the time respawn
    // runs.
    const Case cases[] = {
        {"a click outside the map", [&] { EXPECT_FALSE(clickAt(0.6f, 0.0f)); }},
        {"a click on the map", [&] { EXPECT_TRUE(clickAt(0.0f, 0.0f)); }},
        {"respawn", [&] { EXPECT_TRUE(node->respawn()); }},
    };
    for (const Case& c : cases)
        for (const bool alive : {false, true}) {
            SCOPED_TRACE(std::string(c.path) + (alive ? ", alive" : ", dead"));
            pat->setIsAlive(alive);
            // Three different numbers show the direction of the copy: a dead player's own kit 4
            // and GameKit 1 both become the highlighted 3, while a living player's stay at 4 and
            // 1. They are set again for each case because the previous press may have changed
            // them.
            pat->setKit(4);
            spawn.GameKit = 1;
            spawn.SelectedKit = 3;
            c.press();
            EXPECT_EQ(spawn.SelectedKit, 3) << "the highlighted kit stays";
            EXPECT_EQ(pat->getKit(), alive ? 4 : 3);
            EXPECT_EQ(spawn.GameKit, alive ? 1 : 3);
        }
}

TEST_F(MapNodeTest, TheCombatAreaIsTheMapWhenTheGameUsesOne) {
    // Without a combat area the map spans 1000 world units, and v runs downwards as a negative
    // number: 750 gives -0.75.
    EXPECT_NEAR(gw::worldToMap(250.0f, 750.0f).u, 0.25f, 1e-6f);
    EXPECT_NEAR(gw::worldToMap(250.0f, 750.0f).v, -0.75f, 1e-6f);
    spawnGame.useCombatArea = true;
    // The four values are the area's corner, then its width and depth: (300 - 100) / 400 is 0.5
    // and -(250 - 200) / 200 is -0.25.
    spawnGame.combatArea[0] = 100.0f, spawnGame.combatArea[1] = 200.0f;
    spawnGame.combatArea[2] = 400.0f, spawnGame.combatArea[3] = 200.0f;
    EXPECT_NEAR(gw::worldToMap(300.0f, 250.0f).u, 0.5f, 1e-6f);
    EXPECT_NEAR(gw::worldToMap(300.0f, 250.0f).v, -0.25f, 1e-6f);
    // A click uses the same mapping: the group at the area's middle is under the full map's centre.
    group(3, 1, 0.0f, 0.0f)->position = tal2::Vec3(300.0f, 0.0f, 300.0f);
    fullScreen();
    EXPECT_TRUE(clickAt(0.0f, 0.0f));
    EXPECT_EQ(node->getChosenSpawnPoint(), 3);
}

TEST_F(MapNodeTest, AVehicleIconIsSizedByTheZoomTargetExceptAtTheMiddleZoomOrFullScreen) {
    vehicleTemplate("jeep", {"setMinimapIcon Minimap/jeep.tga", "setMinimapIconSize 10"});
    tal2::world::IObject* jeep = world.object("jeep", "Jeep");
    ASSERT_NE(jeep, nullptr);
    int picture = -1;
    float size = -1.0f;
    node->getVehicleIcon(nullptr, &picture, &size);
    EXPECT_EQ(picture, 0);
    node->getVehicleIcon(kim->getDefaultVehicle(), &picture, &size);
    EXPECT_EQ(picture, 0) << "a soldier is no player-control object";
    struct Case {
        float level;
        bool fullscreen;
        float size;
    };
    // The size of 10 is multiplied by the zoom target: 0.5 gives 5 and 2.5 gives 25. At level 1
    // the target of 1.5 would give 15, but the plain 10 is used there, as it is at full screen.
    for (const Case& c : {Case{0, false, 5}, Case{1, false, 10}, Case{2, false, 25}, Case{2, true, 10}}) {
        node->setZoom(c.level);
        node->setFullscreen(c.fullscreen);
        node->update(100.0f);
        node->getVehicleIcon(jeep, &picture, &size);
        EXPECT_EQ(picture, system.pictureHandle("Minimap/jeep.tga"));
        EXPECT_EQ(size, c.size) << c.level << (c.fullscreen ? " full screen" : "");
    }
}

TEST_F(MapNodeTest, IconOffsetsStayInsideTheFullMapAndTheOwnIconInsideTheMinimap) {
    node->setZoom(2.0f);
    float u = 0.3f, v = -0.3f;
    node->getIconPos(&u, &v, 0.5f, -0.5f);
    EXPECT_EQ(u, 0.3f) << "the minimap leaves offsets alone";
    node->translateIconPos(0.5f, -0.5f, &u, &v);
    // The offset of 0.3 comes back as 0.06, the upper icon limit of zoom level 2, so the own icon
    // stays within the minimap.
    EXPECT_EQ(u, 0.06f);
    EXPECT_EQ(v, -0.06f);
    node->setFullscreen(true);
    u = 0.7f, v = 0.0f;
    // The centre plus the offset is kept a hundredth inside the picture: 0.5 + 0.49 is 0.99 across
    // and 0.5 - 0.51 is -0.01 down. No update comes between, so the full-screen switch counts
    // here, not how far the map has grown.
    node->getIconPos(&u, &v, 0.5f, 0.5f);
    EXPECT_EQ(u, 0.49f);
    EXPECT_EQ(v, -0.51f);
}

}  // namespace
}  // namespace quor::vyne::test
