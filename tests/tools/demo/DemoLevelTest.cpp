// The level loader on the demo's level "demo", for a game of the game base, after the world's init script
// as a world load runs it: the terrain, the spawn groups and points, the control points, the static objects
// and the vehicle spawner in the numbers the level's sources give, the soldier, kit, weapon, projectile and
// vehicle templates (which make their objects), no refused line and no error; the soldier's pose keys' states
// leading into their poses; the vehicles' HUD icons and seat dots; and two loads give the same content checksum.
#include "anim/machine/AnimationStateMachine.h"
#include "io/api/Input.h"
#include "tests/support/DebugCapture.h"
#include "tests/tools/demo/DemoLevelFixture.h"

#include "game/api/IGWSpawnPointManager.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "geom/mesh/AnimatedMesh.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/soldier/GWSoldierTemplate.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include <filesystem>
#include <map>

namespace tarvos::test {
namespace {

using namespace quor::tal2;

using DemoLevelTest = DemoLevelFixture;

TEST_F(DemoLevelTest, TheLevelLoadsWithItsTerrainObjectsAndTemplates) {
    DebugCapture capture;
    const std::vector<RefusedLine> refused = loadLevel();
    for (const RefusedLine& line : refused)
        if (!actsOnTheApplication(line))
            ADD_FAILURE() << line.script << " refused \"" << line.line << "\": " << line.reason;
    EXPECT_EQ(capture.errors(), std::vector<std::string>{});

    // The terrain: the plateau at 30 m over 1,024 m, the water at 20 m.
    ASSERT_NE(geom::terrainBase, nullptr);
    EXPECT_NEAR(geom::terrainBase->getHeight(512, 512), 30.0f, 0.01f);
    EXPECT_NEAR(geom::terrainBase->getHeight(200, 800), 17.3f, 0.1f);  // the lake's middle
    EXPECT_FLOAT_EQ(geom::terrainBase->getWaterLevel(512, 512), 20.0f);

    // Two spawn groups of four points, each its team's; three control points.
    auto& spawns = *quor::gw::getGWSpawnPointManager();
    for (int group : {1, 2}) {
        quor::gw::GWSpawnGroup* spawnGroup = spawns.getSpawnGroup(group);
        ASSERT_NE(spawnGroup, nullptr) << group;
        EXPECT_EQ(spawnGroup->spawnPoints.size(), 4u) << group;
        EXPECT_EQ(spawnGroup->team, group);
        EXPECT_NE(spawnGroup->getSpawnPoint(false), nullptr) << group << " has no usable point";
    }
    EXPECT_EQ(spawns.getSpawnGroup(3), nullptr);
    // Each base's control point finds its spawners by the id the level gives it: one of every kind of vehicle.
    for (int base : {1, 2}) {
        ASSERT_NE(spawns.getObjectSpawner(base), nullptr) << base;
        EXPECT_EQ(spawns.getObjectSpawner(base)->size(), 4u) << "base " << base << ": the jeep's, the tank's, the boat's and the aircraft's";
    }
    const std::map<std::string, int> objects = objectsByTemplate();
    const std::map<std::string, int> expected = {{"demo_terrain", 1}, {"demo_cp_team1_base", 1},
        {"demo_cp_team2_base", 1}, {"demo_cp_centre", 1}, {"demo_spawn_team1", 4}, {"demo_spawn_team2", 4},
        {"demo_bunker", 2}, {"demo_crate", 4}, {"demo_wall", 2}, {"demo_jeep_spawner", 2}, {"demo_boat_spawner", 2}, {"demo_tank_spawner", 2}, {"demo_plane_spawner", 2}};
    for (const auto& [name, count] : expected)
        EXPECT_EQ(objects.count(name) ? objects.at(name) : 0, count) << name;

    // The templates the game's players and vehicles are made from.
    const std::pair<const char*, unsigned int> templates[] = {{"demo_soldier_team1", world::CID_GWSoldierTemplate},
        {"demo_soldier_team2", world::CID_GWSoldierTemplate}, {"demo_kit_team1", world::CID_KitTemplate},
        {"demo_kit_team2", world::CID_KitTemplate}, {"demo_kit_medic_team1", world::CID_KitTemplate},
        {"demo_kit_medic_team2", world::CID_KitTemplate}, {"demo_rifle", world::CID_HandFireArmsTemplate},
        {"demo_rifle_bullet", world::CID_ProjectileTemplate}, {"demo_jeep", world::CID_PlayerControlObjectTemplate},
        {"demo_jeep_spawner", world::CID_ObjectSpawnerTemplate}, {"demo_boat", world::CID_PlayerControlObjectTemplate},
        {"demo_boat_spawner", world::CID_ObjectSpawnerTemplate}, {"demo_plane", world::CID_PlayerControlObjectTemplate},
        {"demo_plane_spawner", world::CID_ObjectSpawnerTemplate}};
    for (const auto& [name, classId] : templates) {
        world::IObjectTemplate* made = world::objectTemplateManager->getTemplate(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->getClassID(), classId) << name;
        // Each makes its object, meshes and all, without an error.
        world::IObject* object = made->createObject();
        ASSERT_NE(object, nullptr) << name;
        object->setAbsolutePosition(Pos3(300, 30, 300));
        object->init();
    }
    EXPECT_EQ(capture.errors(), std::vector<std::string>{});
    // The soldier's skeleton and the skin of his body.
    auto* soldier =
        static_cast<world::GWSoldierTemplate*>(world::objectTemplateManager->getTemplate("demo_soldier_team1"));
    EXPECT_NE(soldier->getSkeleton(), nullptr);
    auto* body =
        dynamic_cast<geom::AnimatedMeshTemplateImpl*>(geom::geometryTemplateManager->getTemplate("demo_soldier"));
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body->getSkinData(), nullptr);
}

// Each state a pose key starts (the soldier asks for it by name) exists for both halves of the body and plays once
// into its pose, its lower half holding the pose's flag from the start, so that the eye moves with the key; a
// crouch lasts while the key is held.
TEST_F(DemoLevelTest, ThePoseKeysStatesLeadIntoTheirPoses) {
    loadLevel();
    const quor::anim::AnimationStateMachine* machine = quor::anim::AnimationStateMachine::getActiveAnimationStateMachine();
    ASSERT_NE(machine, nullptr);
    using T = world::GWSoldierTemplate;
    constexpr unsigned int kPoses = T::IsCrouching | T::IsLying;
    const std::pair<const char*, unsigned int> moves[] = {{"StandToCrouch", T::IsCrouching},
        {"LieToCrouch", T::IsCrouching}, {"CrouchToLie", T::IsLying}, {"StandToLie", T::IsLying},
        {"RunStandToLie", T::IsLying}, {"LieToStand", 0}, {"CrouchToStand", 0}};
    const auto stateOf = [&](const std::string& name) {
        const int number = machine->findState(name);
        return number >= 0 ? machine->getState(number) : nullptr;
    };
    for (const auto& [move, pose] : moves) {
        SCOPED_TRACE(move);
        const quor::anim::AnimationState* lower = stateOf(std::string("Lb_") + move);
        ASSERT_NE(lower, nullptr);
        ASSERT_NE(stateOf(std::string("Ub_") + move), nullptr);
        EXPECT_EQ(lower->getFlags() & kPoses, pose);
        const quor::anim::AnimationState* into = stateOf(lower->getWhenDoneStateName());
        ASSERT_NE(into, nullptr) << lower->getWhenDoneStateName();
        EXPECT_EQ(into->getFlags() & kPoses, pose);
    }
    for (const char* crouch : {"Lb_Crouch", "Ub_Crouch"}) {
        const quor::anim::AnimationState* state = stateOf(crouch);
        ASSERT_NE(state, nullptr) << crouch;
        EXPECT_TRUE(state->hasInputTransition(io::PICrouch)) << crouch << " stays when the key is let go";
    }
}

// Each vehicle names its HUD icon, a picture of the root, and every seat puts its dot inside the icon's 160 x 80
// box (the dot 12 wide), the seats of one vehicle apart.
TEST_F(DemoLevelTest, EachVehicleNamesItsHudIconAndPlacesItsSeatsDotsOnIt) {
    loadLevel();
    const std::pair<const char*, std::vector<const char*>> vehicles[] = {{"demo_jeep", {"demo_jeep_passenger"}},
        {"demo_tank", {"demo_tank_gunner"}}, {"demo_boat", {}}, {"demo_plane", {}}};
    for (const auto& [name, others] : vehicles) {
        SCOPED_TRACE(name);
        const auto* vehicle =
            dynamic_cast<world::PlayerControlObjectTemplate*>(world::objectTemplateManager->getTemplate(name));
        ASSERT_NE(vehicle, nullptr);
        // The server's root has no menus, so no pictures of them.
        if (!kServerBuild)
            EXPECT_TRUE(std::filesystem::is_regular_file(
                std::filesystem::path(TARVOS_DEMO_DATA) / "menu/Texture" / vehicle->mVehicleIcon))
                << "\"" << vehicle->mVehicleIcon << "\"";
        std::vector<Vec2> dots{vehicle->mVehicleIconPos};
        for (const char* seat : others) {
            const auto* position =
                dynamic_cast<world::PlayerControlObjectTemplate*>(world::objectTemplateManager->getTemplate(seat));
            ASSERT_NE(position, nullptr) << seat;
            dots.push_back(position->mVehicleIconPos);
        }
        for (std::size_t i = 0; i < dots.size(); ++i) {
            EXPECT_TRUE(dots[i].x > 0 && dots[i].x < 148 && dots[i].y > 0 && dots[i].y < 68) << "seat " << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GE(std::hypot(dots[i].x - dots[j].x, dots[i].y - dots[j].y), 12.0f) << "seats " << j << " and " << i;
        }
    }
}

TEST_F(DemoLevelTest, TwoLoadsGiveTheSameContentChecksum) {
    io::mainConsole->setCrc32(0);
    loadLevel();
    const unsigned int first = io::mainConsole->getCrc32();
    unloadObjects();
    io::mainConsole->setCrc32(0);
    loadLevel();
    EXPECT_EQ(io::mainConsole->getCrc32(), first);
    EXPECT_NE(first, 0u);
}

}  // namespace
}  // namespace tarvos::test
