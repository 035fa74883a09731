// The HUD cues the map's paint raises, with the real HUD manager: calls for a medic, control points with their
// ticket blinking, nearness and hold-all messages, the objective pictures, the scout-camera marker's blink and the
// warning for leaving the combat area.
#include "game/menu/hud/MenuMapNode.h"
#include "game/menu/hud/ScoutCameraChoice.h"
#include "menu/EffectPipe.h"
#include "tests/game/menu/hud/HudFrameFixture.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ObjectKindCast.h"
#include "world/api/SpawnNeighbours.h"
#include "world/game/projectile/Projectile.h"
#include "game/menu/hud/GamePlay.h"
#include "game/menu/hud/ToolTipManager.h"
#include "tests/fakes/FakeGameRules.h"
#include <numbers>
#include "world/game/controlpoint/ControlPoint.h"

#include <gtest/gtest.h>

namespace quor::vyne::test {
namespace {

// Drives a real MenuMapNode through update and onPaint and checks what comes out in three places:
// the quads in system.painted, the state of the real HUD manager's parts, and the lines of the
// shared call log. Most tests set up players or world objects, paint a frame, then read the
// result. What quadOf returns belongs to the latest paint, so a test paints again after a change
// before it looks. The log gathers lines until logged() or a clear empties it, which is how the
// tests count messages per step.
class MapMarksTest : public HudFrameTest {
protected:
    MapMarksTest() {
        root.mapNode = node.get();
        node->setLocalPlayerId(static_cast<unsigned int>(pat->getId()));
        node->setAxisControlPoint("conp_ger.tga");
        node->setAlliedControlPoint("conp_us.tga");
        node->update(0.0f);
    }
    // Runs while node is being initialised. The result keeps the address of cameras and callbacks
    // that capture this, so the fixture must outlive the node.
    gw::MapNodeLinks links() {
        gw::MapNodeLinks made;
        made.cameras = &cameras;
        made.updateCameraTimer = [this](int s) { log.push_back("frame.updateCameraTimer " + std::to_string(s)); };
        made.updateOutsideTime = [this](int s) { log.push_back("frame.updateOutsideTime " + std::to_string(s)); };
        // Only the seconds are logged, so the expected lines do not depend on the wording of the
        // warning.
        made.setOutsideText = [this](const std::wstring&, int s) {
            log.push_back("frame.setOutsideText " + std::to_string(s));
        };
        made.playSoundOutsideWorld = [this] { log.push_back("frame.playSoundOutsideWorld"); };
        return made;
    }
    std::vector<std::string> paint() {
        system.painted.clear();
        Rectangle rectangle;
        rectangle.position = {node->position().x, node->position().y};
        rectangle.size = {node->size().x, node->size().y};
        Mode mode{Mode::NORMAL, Mode::NORMAL, false};
        EffectPipe pipe;
        node->onPaint(system, mode, rectangle, nullptr, pipe);
        std::vector<std::string> names;
        // A quad without a picture or handle is listed as "?" rather than skipped, so that
        // names[i] still stands for system.painted[i].
        for (const PaintedQuad& quad : system.painted)
            names.push_back(quad.picture && quad.handle ? system.pictureName(quad.handle) : "?");
        return names;
    }
    // Finds the first match in the latest paint, or null. The pointer goes into system.painted, so
    // it must not be used after the next paint() clears that list.
    const PaintedQuad* quadOf(const std::string& name) {
        for (const PaintedQuad& quad : system.painted)
            if (quad.picture && quad.handle && name == system.pictureName(quad.handle))
                return &quad;
        return nullptr;
    }
    // Paints a new frame on each call, so it also moves on whatever changes per painted frame.
    int count(const std::string& name) {
        const std::vector<std::string> names = paint();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Keeps the lines that begin with the prefix but empties the whole log, so lines with another
    // prefix are lost too. A test that needs two prefixes from one frame must take them in one
    // call.
    std::vector<std::string> logged(const std::string& prefix) {
        std::vector<std::string> kept;
        for (const std::string& line : log)
            if (line.rfind(prefix, 0) == 0)
                kept.push_back(line);
        log.clear();
        return kept;
    }
    // Hands the object back so that creating and placing fit in one expression. Null passes
    // through untouched, which leaves the check to the caller.
    tal2::world::IObject* at(tal2::world::IObject* object, float x, float z) {
        if (object)
            object->setAbsolutePosition(tal2::Pos3(x, 0.0f, z));
        return object;
    }
    // A control point of the template held by the team, at (x, z).
    tal2::world::ControlPoint* point(const std::string& kind, const std::string& name, int team, float x, float z) {
        auto* made = tal2::world::objectOfKind<tal2::world::ControlPoint>(
            at(world.object(kind, name), x, z), tal2::world::CID_ControlPointTemplate);
        // ASSERT_NE would not compile in a function that returns a value, hence EXPECT_NE with the
        // separate null test below.
        EXPECT_NE(made, nullptr) << name;
        if (made) {
            made->setTeam(static_cast<unsigned int>(team));
            made->setEnabled(true);
        }
        return made;
    }
    gw::menu::Score& score() { return *hud->getScore(); }

    // Read through the lambda given to cameras, so entries a test adds after construction are
    // still seen.
    std::vector<gw::ScoutCameraEntry> placed;
    gw::ScoutCameraChoice cameras{root, hudFrame, [this] { return placed; }};
    // Declared last: links() points into cameras, and members are destroyed in reverse order, so
    // the node goes before what it refers to.
    std::unique_ptr<gw::MenuMapNode> node = std::make_unique<gw::MenuMapNode>(system, root, reach, links());
};

TEST_F(MapMarksTest, MedicCallsShowOnlyToAMedicAndExpireAfterTwentyFiveSeconds) {
    kim->setTeam(1);
    // The clock is set before the call is made, so the call's age counts from 100. At 126 it is 26
    // seconds old, just past the limit of 25.
    tal2::WorldPref::mWorldTime = 100.0;
    kim->setCallForMedic(true);
    for (int kit : {1, 3}) {
        spawn().GameKit = kit;
        EXPECT_EQ(count("Minimap/map_medic.tga"), kit == 3 ? 1 : 0) << kit;
        EXPECT_EQ(score().getMedicIcon(), kit == 3) << kit;
    }
    tal2::WorldPref::mWorldTime = 126.0;
    EXPECT_EQ(count("Minimap/map_medic.tga"), 0);
    // The player's call itself has ended, not only its icon.
    EXPECT_FALSE(kim->getCallForMedic());
    EXPECT_FALSE(score().getMedicIcon());
    // The world time is static and would carry over into later tests. The checks above are all
    // EXPECTs, which do not return early, so this reset is reached.
    tal2::WorldPref::mWorldTime = 0.0;
}

TEST_F(MapMarksTest, ControlPointsShowTheirOwnersPicturesAndTheirAreaSumsBlinkTheOtherTeamsTickets) {
    world.game.setGamePlayMode(gw::GPM_CQ);
    world.makeTemplate("ControlPoint", "point", {"team 1", "areaValueTeam1 60"});
    // The fixed point differs from p1 in that it cannot change hands, and that is what puts
    // "Baseflag_" before its owner's picture name.
    world.makeTemplate("ControlPoint", "fixedPoint", {"team 1", "unableToChangeTeam 1", "areaValueTeam1 50"});
    world.makeTemplate("ControlPoint", "open", {"team 0"});
    point("point", "p1", 1, 700.0f, 700.0f);
    point("fixedPoint", "p2", 1, 600.0f, 600.0f);
    point("open", "p3", 0, 500.0f, 500.0f);
    paint();
    ASSERT_NE(quadOf("conp_ger.tga"), nullptr);
    ASSERT_NE(quadOf("Baseflag_conp_ger.tga"), nullptr);
    ASSERT_NE(quadOf("conp_neutral.tga"), nullptr);
    const PaintedQuad* base = quadOf("Baseflag_conp_ger.tga");
    EXPECT_NEAR(base->data.vertices[1].x - base->data.vertices[0].x, 32.0f, 1e-3f) << "a base flag is 32 wide";
    EXPECT_FALSE(score().getTicketBlink(1));
    // The two area values of team 1 add up to 60 + 50 = 110, and it is team 2's tickets that
    // blink. The neutral p3 has no area value and adds nothing.
    EXPECT_TRUE(score().getTicketBlink(2)) << "team 1 holds 110 of area";
}

TEST_F(MapMarksTest, HoldingEveryControlPointIsAnnouncedOnceAndAgainOnlyAfterLosingOne) {
    world.makeTemplate("ControlPoint", "point", {"team 1"});
    tal2::world::ControlPoint* first = point("point", "p1", 1, 700.0f, 700.0f);
    point("point", "p2", 1, 600.0f, 600.0f);
    ASSERT_NE(first, nullptr);
    // Drops what the setup logged, so that the count covers the two paints alone.
    log.clear();
    paint();
    paint();
    EXPECT_EQ(logged("menu.gameInfo 0").size(), 1u);
    // The paint after the loss is what arms the message again. Were the point lost and regained
    // between two paints, the map would not see the change.
    first->setTeam(2);
    paint();
    EXPECT_TRUE(logged("menu.gameInfo 0").empty());
    first->setTeam(1);
    paint();
    EXPECT_EQ(logged("menu.gameInfo 0").size(), 1u);
}

TEST_F(MapMarksTest, AnEnemyControlPointNearRaisesTheFlagIconUntilThePlayerLeavesIt) {
    world.makeTemplate("ControlPoint", "point", {"team 2", "radius 10"});
    tal2::world::IObject* near = point("point", "p1", 2, 5.0f, 0.0f);
    // A second enemy point far off checks that a point out of range does not undo the nearness
    // raised by the first.
    point("point", "p2", 2, 500.0f, 500.0f);
    pages.toolTip = true;
    paint();
    EXPECT_TRUE(score().getMapNearness(1));
    EXPECT_TRUE(score().getShowFlagIcon());
    // 50 is outside the radius of 10, while the earlier 5 was inside it.
    at(near, 50.0f, 0.0f);
    paint();
    EXPECT_FALSE(score().getMapNearness(1));
    EXPECT_FALSE(score().getShowFlagIcon());
}

TEST_F(MapMarksTest, AnObjectivesCompletionPicksItsPictureAndIsClampedFirst) {
    struct Case {
        float completion;
        int index;
    };
    // The index falls as completion rises: 0 gives 8, 0.5 gives 4, and 0.94 already gives 0.
    // Without clamping, 1.7 and -0.3 would fall outside the range 0 to 8.
    for (const Case& c : {Case{0.0f, 8}, Case{0.5f, 4}, Case{0.94f, 0}, Case{1.7f, 0}, Case{-0.3f, 8}})
        EXPECT_EQ(gw::MenuMapNode::objectivePictureIndex(c.completion), c.index) << c.completion;
    // The file numbers run with what is left to do, so index 4 is 050 and index 0, a completed
    // objective, is 000.
    EXPECT_EQ(std::string(system.pictureName(node->pictures().objective[4])), "Minimap/Objectives/Objective050.dds");
    EXPECT_EQ(std::string(system.pictureName(node->pictures().objective[0])), "Minimap/Objectives/Objective000.dds");
}

TEST_F(MapMarksTest, OutsideTheAreaTheRingHidesInTheFlashesOnPhaseAndTheWarningCountsDown) {
    world.game.setTimeAllowedOutSideWorld(10);
    // The 3.4 counts as time already used up: 10 - 3.4 = 6.6, which is logged as 7 below.
    pat->setTimeLeftOutsideArea(3.4f);
    node->update(0.1f);
    // The ring's alpha below depends on the flash phase, so the test stops here if the update did
    // not bring it on.
    ASSERT_TRUE(node->getFlashOn());
    log.clear();
    paint();
    const PaintedQuad* ring = quadOf("Minimap/minimap_icon_ring_32x32.tga");
    ASSERT_NE(ring, nullptr);
    // Hiding is done by alpha: the ring's quad is still painted, which is why quadOf finds it.
    EXPECT_EQ(ring->data.vertices[0].color.alpha, 0.0f);
    EXPECT_NEAR(ring->data.vertices[1].x - ring->data.vertices[0].x, 24.0f, 1e-3f);
    EXPECT_EQ(logged("frame."), (std::vector<std::string>{"frame.playSoundOutsideWorld", "frame.setOutsideText 7"}));
    paint();
    EXPECT_EQ(logged("frame."), (std::vector<std::string>{"frame.setOutsideText 7"})) << "the sound once";
    // Zero stands for being back inside. No update has run since, so the flash is still on, and
    // the ring's alpha of 1 at the end shows that the phase matters only outside.
    pat->setTimeLeftOutsideArea(0.0f);
    paint();
    EXPECT_EQ(logged("frame.updateOutsideTime"), (std::vector<std::string>{"frame.updateOutsideTime 0"}));
    EXPECT_EQ(quadOf("Minimap/minimap_icon_ring_32x32.tga")->data.vertices[0].color.alpha, 1.0f);
}

TEST_F(MapMarksTest, TheSelectedScoutCameraBlinksByTheBlinkTimes) {
    world.makeTemplate("PlayerControlObject", "gun", {"artPos 1", "addTemplate eye"});
    tal2::world::IObject* gun = world.object("gun", "gun1");
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(pat->setVehicle(gun, -1));
    tal2::world::IObject* marker = at(world.object("soldier", "camera1"), 400.0f, 400.0f);
    // The camera entry belongs to Pat and points at a plain soldier object, which only supplies an
    // id and a position.
    placed = {{marker->mId, 1, pat->getId(), 30.0f, marker}};
    cameras.nextCamera();
    ASSERT_EQ(cameras.getSelectedCameraId(), marker->mId);
    node->setCameraBlink(0.5f, 1.0f);
    struct Step {
        float seconds;
        float alpha;
    };
    // The running time is 0.3, 0.7, 1.1 and 1.2 against the limits 0.5 and 1.0. The icon is hidden
    // before 0.5 and shown after it, also in the frame that passes 1.0; the cycle then starts
    // over, so the last step is hidden again.
    for (const Step& step : {Step{0.3f, 0.0f}, Step{0.4f, 0.6f}, Step{0.4f, 0.6f}, Step{0.1f, 0.0f}}) {
        node->update(step.seconds);
        paint();
        const PaintedQuad* icon = quadOf("Minimap/artillery_minimap_camview_128x128.tga");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->data.vertices[0].color.alpha, step.alpha) << step.seconds;
    }
    EXPECT_TRUE(score().getCameraPlaced());
}

// Every vehicle has an entry point for everybody.
tal2::world::IObject* anyEntry(const tal2::Pos3&, float, int, bool, tal2::world::IObject**, bool) {
    // Only the address matters, as an entry point that is not null. It is no real object and must
    // not be dereferenced; being static, it stays valid after the return.
    static int standIn = 0;
    return reinterpret_cast<tal2::world::IObject*>(&standIn);
}

TEST_F(MapMarksTest, AVehicleNearShowsItsToolTipOnceWithTheKeyAndArmsItAgainWhenLeft) {
    tarvos::test::ScopedSlot<tal2::world::FindEntryPointFunction> entries{tal2::world::GWfindEntryPoint, &anyEntry};
    world.makeTemplate("PlayerControlObject", "jeep", {"addTemplate eye"});
    tal2::world::IObject* jeep = at(world.object("jeep", "jeep1"), 3.0f, 0.0f);
    tal2::world::DamageEffectMap effects;
    tal2::SmartPtr<tarvos::test::FakeArmor> armor(new tarvos::test::FakeArmor(effects, log));
    armor->values["setHitPoints"] = 100.0f;
    jeep->setComponent(tal2::world::IID_IArmor, armor.get());
    pages.toolTip = true;
    pages.keyNames[0] = L"E";
    gw::menu::ToolTipManager& tips = *hud->getToolTipManager();
    paint();
    EXPECT_EQ(tips.getShownIndex(), 23);
    EXPECT_EQ(tips.getMaxToolTipTime(), 10.0f);
    EXPECT_EQ(tips.getToolTipKeyString(23, 0), L"E");
    // Takes the tip down while the jeep is still near. If nearness alone raised it, the next paint
    // would bring it back.
    tips.disableToolTip(23);
    paint();
    EXPECT_EQ(tips.getShownIndex(), -1) << "shown once while near";
    // The paint at 50 must come before the jeep returns, because the map notices the leaving only
    // while painting.
    at(jeep, 50.0f, 0.0f);
    paint();
    at(jeep, 3.0f, 0.0f);
    paint();
    EXPECT_EQ(tips.getShownIndex(), 23) << "armed again after leaving";
    // The jeep lives in the fixture's world and outlasts this test body, so it lets go of the
    // armor before the local armor and effects are destroyed.
    jeep->setComponent(tal2::world::IID_IArmor, nullptr);
}

TEST_F(MapMarksTest, AFriendlyMineRaisesTheMineIconInAVehicleAtTwentyOrForAnEngineerOnFootAtFifteen) {
    // The mine is given no team here, so Pat takes team 0 to match it and count as friendly.
    pat->setTeam(0);
    world.makeTemplate("Projectile", "mine", {"projectileType 1", "addToProjectileList 1"});
    tal2::world::IObject* mine = at(world.object("mine", "mine1"), 20.0f, 0.0f);
    auto* laid = tal2::world::objectOfKind<tal2::world::Projectile>(mine, tal2::world::CID_ProjectileTemplate);
    ASSERT_NE(laid, nullptr);
    laid->activate();
    // Placed again after activation, so the distance is 20 whatever activate() did to the
    // position.
    at(mine, 20.0f, 0.0f);
    ASSERT_EQ(tal2::world::objectManager->getProjectileMap().size(), 1u);
    gw::menu::GamePlay& gamePlay = *hud->getGamePlay();
    spawn().GameKit = 4;
    paint();
    EXPECT_FALSE(gamePlay.getShowMineIcon()) << "on foot, 20 away";
    at(mine, 14.0f, 0.0f);
    paint();
    EXPECT_TRUE(gamePlay.getShowMineIcon()) << "an engineer, 14 away";
    // Still 14 away, so the kit alone turns the icon off. Kit 1 stays on for the vehicle case,
    // which shows that a rider need not be an engineer and that 20 itself is within range.
    spawn().GameKit = 1;
    paint();
    EXPECT_FALSE(gamePlay.getShowMineIcon()) << "not an engineer";
    world.makeTemplate("PlayerControlObject", "jeep", {"addTemplate eye"});
    ASSERT_TRUE(pat->setVehicle(world.object("jeep", "jeep1"), -1));
    at(mine, 20.0f, 0.0f);
    paint();
    EXPECT_TRUE(gamePlay.getShowMineIcon()) << "in a vehicle, 20 away";
}

TEST_F(MapMarksTest, ACaptureTheFlagCarrierShowsTheOtherSidesEmblemOnTheLowestLayer) {
    setupFake.gamePlayMode = gw::GPM_CTF;
    node->setAxisMap("emblem_axis.tga");
    node->setAlliedMap("emblem_allies.tga");
    // Kim is on team 1 and carries the other side's flag, hence the allied emblem and no axis one.
    kim->setTeam(1);
    kim->setCarriesFlag(true);
    const std::vector<std::string> names = paint();
    ASSERT_NE(quadOf("emblem_allies.tga"), nullptr);
    EXPECT_EQ(quadOf("emblem_axis.tga"), nullptr);
    const auto carrier = std::find(names.begin(), names.end(), "emblem_allies.tga");
    const auto ring = std::find(names.begin(), names.end(), "Minimap/minimap_icon_ring_32x32.tga");
    // Names are in painting order and lower layers are painted first, so a smaller index means a
    // lower layer.
    EXPECT_LT(carrier - names.begin(), ring - names.begin()) << "layer 0 comes before the ring's layer 1";
}

TEST_F(MapMarksTest, TheSonarSweepStepsEachPaintedFrameAndItsBearingsGoRoundTheCompass) {
    world.makeTemplate("PlayerControlObject", "sub", {"sonarPos 1", "addTemplate eye"});
    ASSERT_TRUE(pat->setVehicle(world.object("sub", "sub1"), -1));
    node->setSonarRotation(1.0f, 1.0f / 3.14159265f);
    std::vector<float> sweeps;
    for (int frame = 0; frame < 8; ++frame) {
        paint();
        sweeps.push_back(node->getSonarSweep());
    }
    // Each paint takes 1 off with these settings. A full turn is about 6.283, so -6 is still
    // within it and -7 is past it; the frame after that starts again at 0.
    EXPECT_EQ(sweeps, (std::vector<float>{-1, -2, -3, -4, -5, -6, -7, 0})) << "restarts once past a full turn";
    ASSERT_NE(quadOf("Submarine/sonar.tga"), nullptr);
    struct Case {
        float x2, z2, bearing;
    };
    const float q = std::numbers::pi_v<float> / 2;
    // One point in each quadrant. The bearing starts at the -x axis and grows through +z, +x and
    // -z, a quarter turn each: (1, 2) gives 0.464 + 1.571 = 2.034, and (-1, -2) gives 0.464 +
    // 4.712 = 5.176.
    for (const Case& c : {Case{-1, 2, std::atan(2.0f)}, Case{1, 2, std::atan(0.5f) + q},
             Case{2, -1, std::atan(0.5f) + 2 * q}, Case{-1, -2, std::atan(0.5f) + 3 * q}})
        EXPECT_NEAR(gw::MenuMapNode::sonarBearing(0, 0, c.x2, c.z2), c.bearing, 1e-5f) << c.x2 << " " << c.z2;
}

TEST_F(MapMarksTest, WithoutALocalPlayerNoMarkChanges) {
    kim->setTeam(1);
    kim->setCallForMedic(true);
    spawn().GameKit = 3;
    paint();
    ASSERT_TRUE(score().getMedicIcon());
    root.localPlayer = nullptr;
    // The call is withdrawn so that a normal paint would clear the icon. That it stays up shows
    // the paint left the marks alone, not that nothing had changed.
    kim->setCallForMedic(false);
    EXPECT_TRUE(paint().empty());
    EXPECT_TRUE(score().getMedicIcon()) << "left as it was";
}

}  // namespace
}  // namespace quor::vyne::test
