// The module table: the dedicated server's table is the game's without the client modules, in the same
// order; the modules start through the class registry, fill the global slots, and shut down to nothing.
#include "game/app/ModuleTable.h"

#include "anim/skeleton/SkeletonMemory.h"
#include "core/ClassManager.h"
#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"
#include "core/Profiler.h"
#include "fx/api/Sky.h"
#include "geom/api/ICollision.h"
#include "geom/api/IHeightMap.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "io/api/IControlMap.h"
#include "io/api/IFileChangeManager.h"
#include "io/api/IFileManager.h"
#include "io/api/IInputDeviceManager.h"
#include "io/api/INetClient.h"
#include "io/api/INetServer.h"
#include "io/api/INetworkManager.h"
#include "io/api/INetworkableInfoManager.h"
#include "io/api/NetworkHost.h"
#include "io/api/IResourceManager.h"
#include "io/api/Console.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "sound/api/IGroupVolumeManager.h"
#include "sound/api/IPerformanceTemplate.h"
#include "sound/api/ISoundManager.h"
#include "sound/api/ITone.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ILodObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPortalManager.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayer.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/ISoundObject.h"
#include "world/api/ISpawnPointManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace quor::gw {
namespace {

using namespace quor::tal2;

std::vector<std::string> names(const ModuleTable& table) {
    std::vector<std::string> list;
    for (const ModuleRow* row : table.rows())
        list.push_back(row->name);
    return list;
}

TEST(ModuleTable, TheDedicatedTableIsTheGamesWithoutTheClientModulesInTheSameOrder) {
    ModuleTable game(false);
    ModuleTable server(true);
    std::vector<std::string> all, marked;
    for (const ModuleRow& row : moduleTable()) {
        all.push_back(row.name);
        if (row.dedicated)
            marked.push_back(row.name);
    }
    EXPECT_EQ(names(game), all);
    EXPECT_EQ(names(server), marked);
    EXPECT_LT(marked.size(), all.size());
    // The game module first (it registers only once every singleton exists), then core.
    EXPECT_EQ(all[0], "quor::gw::Module");
    EXPECT_EQ(all[1], "quor::tal2::Module");
    ASSERT_EQ(game.modules().size(), all.size());
    for (IModule* module : game.modules())
        EXPECT_EQ(module->queryInterface(IID_IModule), module);
}

// The application's module table in start-up order; the server program has the rows marked true, and
// besides them the world's sound objects (their console commands) and the tools' lexicons. The renderer's
// small classes are the server's too: its bots' players each hold a camera view.
const std::pair<const char*, bool> kApplicationOrder[] = {{"quor::gw::Module", true}, {"quor::tal2::Module", true},
    {"quor::tal2::MathModule", true}, {"quor::tal2::io::Module", true}, {"quor::tal2::io::FileModule", true},
    {"quor::gw::menu::MenuModule", true}, {"quor::tal2::io::InputDX8Module", false},
    {"quor::tal2::io::ResourceModule", false}, {"quor::tal2::rend::Module", false},
    {"quor::tal2::rend::PCDX8Module", false}, {"quor::tal2::rend::NullDModule", false},
    {"quor::tal2::rend::MiscModule", true}, {"quor::tal2::rend::TextureModule", false},
    {"quor::tal2::rend::TextureBinkModule", false}, {"quor::tal2::rend::Win32Module", false},
    {"quor::tal2::rend::ShaderModule", false}, {"quor::tal2::geom::Module", true},
    {"quor::tal2::geom::BaseModule", true}, {"quor::tal2::geom::PatchTerrainModule", true},
    {"quor::tal2::geom::RoamTerrainModule", false}, {"quor::tal2::geom::CollisionModule", true},
    {"quor::tal2::world::Module", true}, {"quor::tal2::world::ObjectModule", true},
    {"quor::tal2::world::ObjTemplBaseModule", true}, {"quor::tal2::world::ObjTemplFxModule", true},
    {"quor::tal2::world::ObjTemplVehicleModule", true}, {"quor::tal2::world::ObjTemplNetworkModule", true},
    {"quor::tal2::world::ObjTemplGWModule", true}, {"quor::tal2::world::ObjTemplSoundModuleGW", false},
    {"quor::tal2::world::ObjTemplLodModule", true}, {"quor::tal2::world::ObjTemplPortalModule", true},
    {"quor::tal2::world::PhysicsModule", true}, {"quor::tal2::world::PlayerModule", true},
    {"quor::tal2::fx::Module", true}, {"quor::tal2::animationTools::AnimModule", true},
    {"quor::tal2::fx::VisualModule", false}, {"quor::tal2::tool::ObjectModule", true},
    {"quor::tal2::tool::TerrainModule", false}, {"quor::tal2::tool::Module", false},
    {"quor::tal2::tool::RayTracerModule", false}, {"quor::tal2::tool::ToolBenchmarkModule", false},
    {"quor::tal2::tool::ObjectAssemblerModule", false}, {"quor::tal2::tool::ObjectEditorModule", false},
    {"quor::tal2::io::NetworkModule", true}, {"quor::tal2::io::ProtocolModule", true},
    {"quor::tal2::world::GWMaterialSystemModule", true}, {"quor::tal2::world::ScoreSystemModule", true},
    {"quor::gw::ai::Module", true}, {"quor::gw::ai::AIToolsModule", false}, {"quor::gw::GWSpawnSystemModule", true},
    {"quor::tal2::menu::Module", false}};

TEST(ModuleTable, EachProgramStartsItsModulesInTheApplicationsOrder) {
    ASSERT_EQ(std::size(kApplicationOrder), 51u);
    for (bool dedicated : {false, true}) {
        SCOPED_TRACE(dedicated ? "server" : "game");
        ModuleTable table(dedicated);
        std::vector<std::string> present;
        for (const ModuleRow* row : table.rows()) {
            // The drawing of geometry (after the patch terrain) and the sound engine (before the world's sound
            // objects) are modules of this program's own.
            if (std::string(row->name) != "quor::tal2::geom::DrawModule" &&
                std::string(row->name) != "quor::gw::SoundEngineModule")
                present.push_back(row->name);
        }
        std::vector<std::string> expected;
        for (const auto& [name, server] : kApplicationOrder) {
            const bool kept = server || std::string(name) == "quor::tal2::world::ObjTemplSoundModuleGW" ||
                              std::string(name) == "quor::tal2::tool::Module";
            if ((!dedicated || kept) && std::find(present.begin(), present.end(), name) != present.end())
                expected.push_back(name);
        }
        EXPECT_EQ(present, expected) << "every row is one of the table's, in its order";
    }
}

// A class registry of the test's own, so each start registers into an empty one.
class ModuleTableStart : public ::testing::Test {
protected:
    SmartPtr<IClassManager> mRegistry{new ClassManager()};
    tarvos::test::ScopedSlot<IClassManager*> mRegistrySlot{classManager, mRegistry};
};

// The slots the modules fill at start-up and empty at shut-down.
struct Slot {
    const char* name;
    bool (*filled)();
};
const Slot kSlots[] = {
    {"fileManager", [] { return io::fileManager != nullptr; }},
    {"fileChangeManager", [] { return io::fileChangeManager != nullptr; }},
    {"resourceManager", [] { return io::resourceManager != nullptr; }},  // the null one unless one is chosen
    {"inputDeviceManager", [] { return io::inputDeviceManager != nullptr; }},
    {"controlMapManager", [] { return io::controlMapManager != nullptr; }},
    {"objectManager", [] { return world::objectManager != nullptr; }},
    {"objectTemplateManager", [] { return world::objectTemplateManager != nullptr; }},
    {"spawnPointManager", [] { return world::spawnPointManager != nullptr; }},
    {"basicPhysicsSystem", [] { return world::basicPhysicsSystem != nullptr; }},
    {"physicsNodeManager", [] { return world::physicsNodeManager != nullptr; }},
    {"responsePhysicsManager", [] { return world::responsePhysicsManager != nullptr; }},
    {"playerManager", [] { return world::playerManager != nullptr; }},
    {"lodSelectorTemplateManager", [] { return world::lodSelectorTemplateManager != nullptr; }},
    {"portalManager", [] { return world::portalManager != nullptr; }},
    {"heightMap", [] { return geom::heightMap != nullptr; }},
    {"profiler", [] { return profiler != nullptr; }},
    {"makeNetworkManager", [] { return io::makeNetworkManager != nullptr; }},
    {"networkableInfoManager", [] { return io::networkableInfoManager != nullptr; }},
};

TEST_F(ModuleTableStart, StartingFillsTheSlotsAndShuttingDownEmptiesThem) {
    for (bool dedicated : {false, true}) {
        SCOPED_TRACE(dedicated ? "dedicated" : "game");
        ModuleTable table(dedicated);
        ASSERT_TRUE(table.initModules());
        for (const Slot& slot : kSlots)
            EXPECT_TRUE(slot.filled()) << slot.name;
        // The game's meshes are drawn by the standard mesh renderer of its drawing module; the server draws none.
        if (tarvos::test::kServerBuild) {
            EXPECT_EQ(geom::standardMeshRenderer, nullptr);
        } else if (!dedicated) {
            EXPECT_NE(geom::standardMeshRenderer, nullptr);
        }
        // Replication: the 13 networkable kinds by class id and the networkable infos' commands, on the
        // server too.
        for (unsigned int id = 39000; id <= 39012; ++id)
            EXPECT_NE(SmartPtr<IBase>(classManager->createInstance(id, IID_IBase, nullptr)), nullptr) << id;
        EXPECT_NE(mainConsoleObjects.getConsoleObject("networkableInfo", "createNewInfo"), nullptr);
        EXPECT_FALSE(profiler->getEnable());
        // The game reads its devices through DirectInput, which never makes an eighth controller; the server
        // keeps the null device manager, which makes nothing and answers yes.
        unsigned int eighthController = io::IDFGameController_7;
        EXPECT_EQ(io::inputDeviceManager->initDevices(&eighthController), dedicated || tarvos::test::kServerBuild);
        // The level's height map is the standard one the application chose, not the null fallback: an empty map.
        EXPECT_NE(geom::heightMap->queryInterface(geom::IID_IHeightMapDeformable), nullptr);
        EXPECT_EQ(geom::heightMap->getSizeX(), 0);
        // The singletons existed before the modules started: the base template module could give the
        // template manager its classes, and new objects of the world are player objects.
        EXPECT_NE(world::objectTemplateManager->createTemplate("SimpleObject", "crate"), nullptr);
        // The game's kinds are known by their words, and their scripts' constants by every console.
        EXPECT_EQ(world::objectTemplateManager->getClassIDFromTemplateClassName("GWSoldier"),
            world::CID_GWSoldierTemplate);
        EXPECT_EQ(io::mainConsole->listConstants("c_CGProjectiles"), "c_CGProjectiles 8\n");
        SmartPtr<IBase> object(classManager->createInstance(world::IID_IObject, nullptr));
        ASSERT_NE(object, nullptr);
        object.reset();
        EXPECT_NE(mainConsoleObjects.getConsoleObject("Object", "create"), nullptr);
        // The transport: the network server by class id in both programs, the client in the game only.
        EXPECT_NE(SmartPtr<IBase>(classManager->createInstance(io::CID_NetServer, IID_IBase, nullptr)), nullptr);
        EXPECT_EQ(SmartPtr<IBase>(classManager->createInstance(io::CID_NetClient, IID_IBase, nullptr)) != nullptr,
            !tarvos::test::kServerBuild);
        // A player's camera view, on the server too: a bot's player cannot be made without one.
        EXPECT_NE(SmartPtr<IBase>(classManager->createInstance(rend::CID_RenderView, IID_IBase, nullptr)), nullptr);
        // Mesh files name their collision and portal meshes by class id.
        for (unsigned int id : {geom::CID_SimpleCollisionMesh, geom::CID_GridCollisionMesh, geom::CID_PortalMesh})
            EXPECT_NE(SmartPtr<IBase>(classManager->createInstance(id, IID_IBase, nullptr)), nullptr) << id;
        // The animation module's commands and the skeleton pools, on the server too.
        EXPECT_NE(mainConsoleObjects.getConsoleObject("AnimationStateMachine", "init"), nullptr);
        EXPECT_TRUE(anim::skeletonMemory::isInitialised());

        table.closeModules();
        for (const Slot& slot : kSlots)
            EXPECT_FALSE(slot.filled()) << slot.name;
        EXPECT_EQ(geom::standardMeshRenderer, nullptr);
        EXPECT_FALSE(anim::skeletonMemory::isInitialised());
        // The registry let go of the modules: the table's references are the only ones left.
        for (IModule* module : table.modules()) {
            module->addRef();
            EXPECT_EQ(module->release(), 1);
        }
        table.closeModules();  // a second shut-down does nothing
    }
}

// The game in dedicated mode (the flag set before the start) draws on the renderer without a device; the
// server program has no renderer.
TEST_F(ModuleTableStart, TheGameInDedicatedModeRunsOnTheNullRenderer) {
    tarvos::test::ScopedSlot<bool> nullDevice{rend::useNullDeviceRenderer, true};
    tarvos::test::ScopedSlot<rend::IRenderer*> slot{rend::renderer, nullptr};
    ModuleTable table(tarvos::test::kServerBuild);
    ASSERT_TRUE(table.initModules());
    if (tarvos::test::kServerBuild) {
        EXPECT_EQ(rend::renderer, nullptr);
        return;
    }
    ASSERT_NE(rend::renderer, nullptr);
    EXPECT_NE(rend::renderer->queryInterface(rend::IID_INullDRenderer), nullptr);
    EXPECT_EQ(rend::renderer->queryInterface(rend::IID_IPCDX8Renderer), nullptr);
}

TEST_F(ModuleTableStart, TheWorldSoundServicesMakeSoundObjectsOnlyInTheGame) {
    ModuleTable table(false);
    ASSERT_TRUE(table.initModules());
    {
        std::unique_ptr<world::ISoundObject> made(world::ISoundObject::create());
        EXPECT_EQ(made != nullptr, !tarvos::test::kServerBuild);
    }
    for (const auto& [object, command] : {std::pair{"Sound", "dopplerFactor"}, {"Sound", "reloadSoundScript"},
             {"EnvironmentSound", "load"}, {"SoldierSound", "addMaterialToSound"}, {"portal", "showStats"}})
        EXPECT_NE(mainConsoleObjects.getConsoleObject(object, command), nullptr) << object << "." << command;
    // The sound engine: game objects get tones, and scripts fill templates; the server has neither.
    {
        std::unique_ptr<gw::ITone> tone(gw::ITone::create());
        EXPECT_EQ(tone != nullptr, !tarvos::test::kServerBuild);
        std::unique_ptr<gw::IPerformanceTemplate> parsed(gw::IPerformanceTemplate::create());
        EXPECT_EQ(parsed != nullptr, !tarvos::test::kServerBuild);
        EXPECT_EQ(gw::groupVolumeManager != nullptr, !tarvos::test::kServerBuild);
        EXPECT_EQ(gw::soundPatchManager != nullptr, !tarvos::test::kServerBuild);
    }
    table.closeModules();
    EXPECT_EQ(world::soundObjectManager, nullptr);
    EXPECT_EQ(gw::soundEngine, nullptr);
    EXPECT_EQ(gw::soundPatchManager, nullptr);
}

// The effects area's empty module is both programs'; the sky, its layers and the weather's console objects are
// the game's only, the sky for as long as its modules run.
TEST_F(ModuleTableStart, OnlyTheGameHasTheSkyAndItsConsoleObjects) {
    for (bool dedicated : {false, true}) {
        SCOPED_TRACE(dedicated ? "dedicated" : "game");
        ModuleTable table(dedicated);
        const std::vector<std::string> rows = names(table);
        EXPECT_NE(std::find(rows.begin(), rows.end(), "quor::tal2::fx::Module"), rows.end());
        ASSERT_TRUE(table.initModules());
        const bool game = !dedicated && !tarvos::test::kServerBuild;
        int skyRows = 0;
        for (const ConsoleObject* row : mainConsoleObjects.getConsoleObjects())
            for (const char* object : {"sky", "cloud", "weather", "wPart"})  // their dynamic names
                skyRows += std::string(row->getObjectName()) == object ? 1 : 0;
        EXPECT_EQ(skyRows > 0, game);
        EXPECT_EQ(mainConsoleObjects.getConsoleObject("sky", "initSky") != nullptr, game);
        EXPECT_EQ(fx::mySky != nullptr, game) << "the game's visual module makes the sky as it starts";
        table.closeModules();
        EXPECT_EQ(fx::mySky, nullptr);
    }
}

TEST_F(ModuleTableStart, ATableThatGoesShutsItsModulesDown) {
    {
        ModuleTable table(true);
        ASSERT_TRUE(table.initModules());
        EXPECT_FALSE(table.initModules());  // once only
        EXPECT_NE(world::objectManager, nullptr);
        EXPECT_NE(io::networkHost, nullptr) << "the game's hosts answer while the modules run";
    }
    EXPECT_EQ(world::objectManager, nullptr);
    EXPECT_EQ(io::fileManager, nullptr);
    EXPECT_EQ(io::networkHost, nullptr);
}

// A level that was never unloaded: its objects live in the object pool's blocks, so shutting down must delete
// them before the pool goes (under ASan a later release would touch freed memory).
TEST_F(ModuleTableStart, ObjectsStillAliveAtShutDownGoBeforeTheirPool) {
    ModuleTable table(false);
    ASSERT_TRUE(table.initModules());
    for (int i = 0; i < 3; ++i)
        classManager->createInstance(world::IID_IObject, nullptr);  // the object manager holds them
    table.closeModules();
    EXPECT_EQ(world::objectManager, nullptr);
}

}  // namespace
}  // namespace quor::gw
