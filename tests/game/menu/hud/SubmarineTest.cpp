// The submarine's HUD: the bow's dive angle from the forward axis against its horizontal part, the view's
// bearing less the template's modifier, the trimmed depth of the floating part limited by the water under the
// boat, the rating that the water makes endless, and the depth display that comes up below periscope depth and
// goes, with the full-screen map, once the boat has risen half a unit above where it came up.
#include "core/Matrix4.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/hud/Submarine.h"
#include "geom/api/ITerrain.h"
#include "menu/Function.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/game/menu/hud/HudFixture.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayerObject.h"
#include "world/physics/PhysicsFloatingBundle.h"

#include <cmath>
#include <numbers>

namespace quor::vyne::test {
namespace {

using tal2::Vec3;
using tarvos::test::ScopedSlot;

class SubmarineHud : public HudTest {
protected:
    SubmarineHud() {
        EXPECT_TRUE(publish(hud));
        setup.log = &log;
        // The sea bed 30.7 under the surface at 0.
        terrain.height = [](float, float) { return -30.7f; };
        terrain.waterLevel = [](float, float) { return 0.0f; };
        world.makeTemplate("FloatingBundle", "hud_float", {});
    }
    // A boat of the template lines (besides mobile physics), with a floating part when asked, its bow along
    // the forward axis.
    tal2::world::IPlayerObject* boat(const std::vector<std::string>& lines, bool floating = false,
        const Vec3& forward = Vec3(0, 0, 1)) {
        const std::string name = "hud_sub" + std::to_string(++boats);
        std::vector<std::string> all{"hasMobilePhysics 1"};
        all.insert(all.end(), lines.begin(), lines.end());
        if (floating)
            all.push_back("addTemplate hud_float");
        world.makeTemplate("PlayerControlObject", name, all);
        auto* made = dynamic_cast<tal2::world::IPlayerObject*>(world.object(name, name + "_boat"));
        EXPECT_NE(made, nullptr);
        if (made)
            place(made, forward);
        return made;
    }
    static void place(tal2::world::IObject* object, const Vec3& forward) {
        const Vec3 up(0, 1, 0);
        Vec3 right = forward.y == 1.0f ? Vec3(1, 0, 0) : Vec3(forward.z, 0, -forward.x);
        tal2::Mat4 placement;
        placement.set(right, up, forward, Vec3(10, -5, 20));
        object->setAbsoluteTransformation(placement);
    }
    static void dive(tal2::world::IObject* object, float depth) {
        ASSERT_NE(object->getPhysicsNode(), nullptr);
        object->getPhysicsNode()->setUnderWater(depth);
    }
    float value(const char* name) { return HudTest::value(std::string("Submarine/") + name); }

    tarvos::test::CallLog log;
    tarvos::test::FakeSetup setup;
    tarvos::test::FakeTerrain terrain;
    ScopedSlot<tal2::geom::ITerrain*> terrainSlot{tal2::geom::terrainBase, &terrain};
    gw::SetupFrontEndHost host{setup};
    gw::menu::Submarine hud{&host};
    int boats = 0;
};

TEST_F(SubmarineHud, TheDiveAngleDividesByTheHorizontalPartNotItsLength) {
    constexpr float kRight = std::numbers::pi_v<float> / 2;
    const struct {
        Vec3 forward;
        float angle;
    } cases[] = {
        {Vec3(0, 0, 1), 0.0f},
        {Vec3(0.6f, 0.8f, 0), kRight},     // 0.8 / 0.36 clamps to 1
        {Vec3(0.866f, 0.5f, 0), 0.7297f},  // 0.5 / 0.75: 41.8 degrees for a 30 degree bow
        {Vec3(0, 1, 0), kRight},           // an endless quotient
        {Vec3(0, -0.6f, 0.8f), -std::asin(0.6f / 0.64f)},
    };
    tal2::world::IPlayerObject* sub = boat({});
    ASSERT_NE(sub, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        place(sub, c.forward);
        hud.updateSubmarineData(sub, c.forward);
        EXPECT_NEAR(value("DiveAngle"), c.angle, 1e-4f);
        EXPECT_EQ(value("ShowSubmarine"), 1);
    }
}

TEST_F(SubmarineHud, TheBearingIsTheViewAgainstTheBowLessTheModifier) {
    tal2::world::IPlayerObject* sub = boat({"submarineHudDirModifier 0.25"});
    ASSERT_NE(sub, nullptr);
    const struct {
        Vec3 view;
        float bearing;
    } cases[] = {
        {Vec3(0, 0, 1), 0.0f},
        // The right axis is (1, 0, 0): a view to the right gives -atan2(-1, 0).
        {Vec3(1, 0, 0), std::numbers::pi_v<float> / 2},
        {Vec3(-1, 0, 1), -std::numbers::pi_v<float> / 4},
    };
    for (const auto& c : cases) {
        hud.updateSubmarineData(sub, c.view);
        EXPECT_NEAR(value("DirectionAngle"), c.bearing - 0.25f, 1e-5f);
    }
}

TEST_F(SubmarineHud, DepthsFollowTheWaterUnderTheBoat) {
    // Maximum depth -1: the water's depth, whole (and no oxygen).
    tal2::world::IPlayerObject* unrated = boat({"submarineData 1 1 1 2 11 -1 1"});
    ASSERT_NE(unrated, nullptr);
    hud.updateSubmarineData(unrated, Vec3(0, 0, 1));
    EXPECT_EQ(value("MaximumDepth"), 30);
    EXPECT_EQ(value("MaxDepth"), 30);
    EXPECT_NEAR(value("WaterDepth"), 30.7f, 1e-4f);
    EXPECT_EQ(value("Oxygen"), 0);
    EXPECT_EQ(value("WantedDepth"), 0) << "no floating part";

    // Rated deeper than the water: endless, less the depth modifier, which also lifts a shallow boat to 0.
    tal2::world::IPlayerObject* rated = boat({"submarineData 1 1 1 2 11 50 1", "submarineHudDepthModifier 3"}, true);
    ASSERT_NE(rated, nullptr);
    dive(rated, 2.0f);
    hud.updateSubmarineData(rated, Vec3(0, 0, 1));
    EXPECT_EQ(value("MaxDepth"), 9996);
    EXPECT_EQ(value("Oxygen"), 100);
    EXPECT_EQ(value("Depth"), 0);
    dive(rated, 7.5f);
    hud.updateSubmarineData(rated, Vec3(0, 0, 1));
    EXPECT_EQ(value("Depth"), 4.5f);

    // The floating part's trim, limited to three quarters of the whole water depth.
    tal2::world::ICompositeObject* part = rated->getChild();
    ASSERT_NE(part, nullptr);
    auto* floating = tal2::world::PhysicsFloatingBundle::of(part->getPhysicsNode());
    ASSERT_NE(floating, nullptr);
    floating->mDive = -12.0f;
    hud.updateSubmarineData(rated, Vec3(0, 0, 1));
    EXPECT_EQ(value("WantedDepth"), 12);
    floating->mDive = -25.0f;
    hud.updateSubmarineData(rated, Vec3(0, 0, 1));
    EXPECT_EQ(value("WantedDepth"), 22.5f);
}

TEST_F(SubmarineHud, TheDepthDisplayComesUpBelowPeriscopeDepthAndGoesHalfAUnitHigher) {
    tal2::world::IPlayerObject* sub = boat({"submarineData 1 1 1 2 11 25 1"});
    ASSERT_NE(sub, nullptr);
    const struct {
        float depth;
        bool periscope, depthHud;
        const char* map;
    } steps[] = {
        {10.0f, true, false, nullptr},
        {11.3f, false, true, nullptr},
        {12.0f, false, true, nullptr},  // the display keeps where it came up
        {11.0f, true, true, nullptr},   // 11.3 - 11.0 is not more than 0.5
        {10.7f, true, false, "setup.setFullscreenMap 0"},
        {10.0f, true, false, nullptr},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.depth);
        log.clear();
        dive(sub, s.depth);
        hud.updateSubmarineData(sub, Vec3(0, 0, 1));
        EXPECT_EQ(value("ShowPeriscope"), s.periscope);
        EXPECT_EQ(value("ShowDepthHud"), s.depthHud);
        EXPECT_EQ(log, s.map ? tarvos::test::CallLog{s.map} : tarvos::test::CallLog());
    }
    auto* done = classCast<Function>(system.findNamedObject("Submarine/ShowDepthHudDone"));
    ASSERT_NE(done, nullptr);
    log.clear();
    EXPECT_TRUE(done->call(system));
    EXPECT_EQ(log, (tarvos::test::CallLog{"setup.setFullscreenMap 1"}));

    dive(sub, 20.0f);
    hud.updateSubmarineData(sub, Vec3(0, 0, 1));
    hud.hide();
    EXPECT_EQ(value("ShowSubmarine"), 0);
    EXPECT_EQ(value("ShowPeriscope"), 0);
    EXPECT_EQ(value("ShowDepthHud"), 0);
}

TEST_F(SubmarineHud, AnObjectThatIsNoVehicleChangesNothing) {
    world.makeTemplate("HandFireArms", "hud_rifle", {});
    auto* rifle = dynamic_cast<tal2::world::IPlayerObject*>(world.object("hud_rifle", "hud_rifle_1"));
    hud.updateSubmarineData(rifle, Vec3(0, 0, 1));
    hud.updateSubmarineData(nullptr, Vec3(0, 0, 1));
    EXPECT_EQ(value("ShowSubmarine"), 0);
    EXPECT_EQ(value("MaximumDepth"), 100);
}

}  // namespace
}  // namespace quor::vyne::test
