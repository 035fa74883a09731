#include "game/app/ModuleTable.h"

#include "anim/api/AnimModules.h"
#include "core/ClassManager.h"
#include "core/CoreModules.h"
#include "io/api/IoModules.h"
#include "core/Debug.h"
#include "core/MemoryPool.h"
#include "core/Profiler.h"
#include "fx/api/FxModules.h"
#include "game/api/GameModules.h"
#include "game/ai/bindings/AICommandTables.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/bindings/CommandSlots.h"
#include "game/commands/GameModuleCommands.h"
#include "game/rules/MaterialManager.h"
#include "game/rules/ScoreManager.h"
#include "geom/api/IHeightMap.h"
#include "geom/api/GeomModules.h"
#ifndef TARVOS_DEDICATED
#include "io/input/dx8/DX8InputDeviceManager.h"
#endif
#include "menu/api/MenuModules.h"
#include "rend/api/RendModules.h"
#include "sound/api/SoundModules.h"
#include "world/api/WorldModules.h"
#include "tools/api/ToolModules.h"
#include "world/object/SpawnPointManager.h"
#include "world/api/IObject.h"
#include "world/api/IPlayerObject.h"

namespace quor::gw {

using namespace quor::tal2;

// The modules join this table at their place in the application's order as their areas arrive: the
// game module first, then core, maths, io, files, menus, input, resources, the renderer's modules,
// geometry and terrain, the world and its template kinds, physics, players, effects, animation, the
// tools, networking, the game rules' systems, the bots, and the menu framework last.
const std::vector<ModuleRow>& moduleTable() {
    static const std::vector<ModuleRow> rows{
        // The game module, with its console commands.
        {"quor::gw::Module", []() { return newGameModule(&commands::gameModuleCommands); }, true},
        {"quor::tal2::Module", tal2::newCoreModule, true},
        {"quor::tal2::MathModule", rend::newMathModule, true},
        {"quor::tal2::io::Module", io::newIoModule, true},
        {"quor::tal2::io::FileModule", io::newFileModule, true},
        {"quor::gw::menu::MenuModule", menu::newMenuModule, true},
#ifndef TARVOS_DEDICATED
        // The input devices exist in the game only; the server keeps the null device manager.
        {"quor::tal2::io::InputDX8Module", io::newInputDX8Module, false, "InputDeviceManager",
            io::CID_DX8InputDeviceManager},
#endif
        {"quor::tal2::io::ResourceModule", io::newResourceModule, false},
#ifndef TARVOS_DEDICATED
        // The render singletons; the renderer is the null one when useNullDeviceRenderer is set by now.
        {"quor::tal2::rend::Module", rend::newRendModule, false},
        // The Direct3D 8 renderer's class, the game's "Renderer".
        {"quor::tal2::rend::PCDX8Module", rend::newPCDX8Module, false},
        // The renderer without a device, the "Renderer" of the game in dedicated mode.
        {"quor::tal2::rend::NullDModule", rend::newNullDModule, false},
#endif
        // The renderer's small classes: players hold a camera view in both programs (the server's bots too).
        {"quor::tal2::rend::MiscModule", rend::newMiscModule, true},
#ifndef TARVOS_DEDICATED
        // The texture classes: converter, memory textures, mipmap filter.
        {"quor::tal2::rend::TextureModule", rend::newTextureModule, false},
        // The video texture handler's class.
        {"quor::tal2::rend::TextureBinkModule", rend::newTextureBinkModule, false},
        // The output window's class.
        {"quor::tal2::rend::Win32Module", rend::newWin32Module, false},
        // The render shader manager and handler classes.
        {"quor::tal2::rend::ShaderModule", rend::newShaderModule, false},
#endif
        {"quor::tal2::geom::Module", geom::newGeometryModule, true},
        {"quor::tal2::geom::BaseModule", geom::newBaseModule, true},
        {"quor::tal2::geom::PatchTerrainModule", geom::newPatchTerrainModule, true},
#ifndef TARVOS_DEDICATED
        // The drawing of geometry and the ROAM terrain exist in the game only.
        {"quor::tal2::geom::DrawModule", geom::newDrawModule, false},
        {"quor::tal2::geom::RoamTerrainModule", geom::newRoamTerrainModule, false},
#endif
        {"quor::tal2::geom::CollisionModule", geom::newCollisionModule, true},
        {"quor::tal2::world::Module", world::newWorldModule, true},
        {"quor::tal2::world::ObjectModule", world::newObjectModule, true},
        {"quor::tal2::world::ObjTemplBaseModule", world::newObjTemplBaseModule, true},
        {"quor::tal2::world::ObjTemplFxModule", fx::newObjTemplFxModule, true},
        {"quor::tal2::world::ObjTemplVehicleModule", world::newObjTemplVehicleModule, true},
        {"quor::tal2::world::ObjTemplNetworkModule", world::newObjTemplNetworkModule, true},
        // The game's object kinds, with the game layer's bindings for them.
        {"quor::tal2::world::ObjTemplGWModule",
            []() { return world::newObjTemplGWModule(&bindings::gameObjectCommands); }, true},
#ifndef TARVOS_DEDICATED
        // The sound engine's factories and scripts; the server reads no sound script.
        {"quor::gw::SoundEngineModule", newSoundEngineModule, false},
#endif
        {"quor::tal2::world::ObjTemplSoundModuleGW", world::newObjTemplSoundModuleGW, true},
        {"quor::tal2::world::ObjTemplLodModule", world::newObjTemplLodModule, true},
        {"quor::tal2::world::ObjTemplPortalModule", world::newObjTemplPortalModule, true},
        {"quor::tal2::world::PhysicsModule", world::newPhysicsModule, true},
        {"quor::tal2::world::PlayerModule", world::newPlayerModule, true},
        {"quor::tal2::fx::Module", fx::newFxModule, true},
        {"quor::tal2::animationTools::AnimModule", animationTools::newAnimModule, true},
#ifndef TARVOS_DEDICATED
        // The sky's and the weather's console objects and the render font: the game's only.
        {"quor::tal2::fx::VisualModule", fx::newVisualModule, false},
#endif
        {"quor::tal2::tool::ObjectModule", tool::newObjectModule, true},
#ifndef TARVOS_DEDICATED
        // The terrain editor and its TerrainEditor commands: the game's only.
        {"quor::tal2::tool::TerrainModule", tool::newTerrainModule, false},
#endif
        // The server has it too: its locale makes the lexicons by class id.
        {"quor::tal2::tool::Module", tool::newToolModule, true},
#ifndef TARVOS_DEDICATED
        // The lightmap ray tracer, its RayTracer singleton and commands: the game's only.
        {"quor::tal2::tool::RayTracerModule", tool::newRayTracerModule, false},
#endif
        {"quor::tal2::tool::ToolBenchmarkModule", tool::newToolBenchmarkModule, false},
#ifndef TARVOS_DEDICATED
        // The editors, with the game's tool handler: the game's only.
        {"quor::tal2::tool::ObjectAssemblerModule", tool::newObjectAssemblerModule, false},
        {"quor::tal2::tool::ObjectEditorModule", tool::newObjectEditorModule, false},
#endif
        {"quor::tal2::io::NetworkModule", io::newNetworkModule, true},
        {"quor::tal2::io::ProtocolModule", io::newProtocolModule, true},
        {"quor::tal2::world::GWMaterialSystemModule", world::newGWMaterialSystemModule, true},
        {"quor::tal2::world::ScoreSystemModule", world::newScoreSystemModule, true},
        // The bots, with the AI's console commands.
        {"quor::gw::ai::Module", []() { return ai::newAIModule(&ai::aiModuleCommands); }, true},
#ifndef TARVOS_DEDICATED
        // The bots' debugging tools exist in the game only.
        {"quor::gw::ai::AIToolsModule", ai::newAIToolsModule, false},
#endif
        {"quor::gw::GWSpawnSystemModule", newGWSpawnSystemModule, true},
#ifndef TARVOS_DEDICATED
        // The engine side of the menus: the key repeat's console properties.
        {"quor::tal2::menu::Module", tal2::menu::newMenuModule, false},
#endif
    };
    return rows;
}

ModuleTable::ModuleTable(bool dedicated) {
    for (const ModuleRow& row : moduleTable()) {
        if (dedicated && !row.dedicated)
            continue;
        mRows.push_back(&row);
        mModules.emplace_back(row.create());
    }
}

ModuleTable::~ModuleTable() { closeModules(); }

bool ModuleTable::initModules() {
    if (mStarted || !classManager)
        return false;
    mHosts.install(true);
    for (IModule* module : mModules)
        classManager->registerServer(module);
    // New objects are player objects, new pools standard pools, the level's height map the standard one. The
    // object grid's default class and the input devices' singleton class come with their modules.
    classManager->setDefaultClass(world::IID_IObject, world::CID_PlayerObject);
    classManager->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
    classManager->setSingletonClass("HeightMap", geom::CID_HeightMap);
    for (const ModuleRow* row : mRows)
        if (row->singleton)
            classManager->setSingletonClass(row->singleton, row->singletonClass);
    classManager->initSingletons();
    mStarted = true;
    bool ok = true;
    for (std::size_t i = 0; i < mModules.size(); ++i) {
        if (!mModules[i]->init()) {
            debugError() << "Module " << mRows[i]->name << " failed to initialise";
            ok = false;
        }
    }
    world::setMaterialManager(world::CID_MaterialManager);
    world::setSpawnPointManager(CID_GWSpawnPointManager);
    world::setScoreManager(world::CID_ScoreManager);
    if (profiler)
        profiler->setEnable(false);
    return ok;
}

void ModuleTable::closeModules() {
    if (!mStarted)
        return;
    mStarted = false;
    for (auto it = mModules.rbegin(); it != mModules.rend(); ++it)
        (*it)->close();
    safeRelease(world::materialManager);
    safeRelease(world::scoreManager);
    for (auto it = mModules.rbegin(); it != mModules.rend(); ++it) {
        releaseSingletons(*it);
        if (classManager)
            classManager->unregisterServer(*it);
    }
    mHosts.install(false);
}

void ModuleTable::releaseSingletons(IModule* module) {
    std::vector<SingletonRegInfo> singletons;
    module->getSingletonList(singletons);
    for (auto it = singletons.rbegin(); it != singletons.rend(); ++it) {
        if (IBase* instance = it->slot.get()) {
            it->slot.set(nullptr);
            instance->release();
        }
    }
}

}  // namespace quor::gw
