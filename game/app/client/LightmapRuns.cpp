// The lightmap runs of the command line: start the engine and world in a window, load a level as its server,
// then trace the terrain's or the objects' lightmaps, or merge the terrain's.
#include "game/api/IMenuFrame.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISetupContent.h"
#include "game/api/IShell.h"
#include "game/app/EngineStart.h"
#include "game/app/SetupEngine.h"
#include "game/app/SetupLife.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupRunningMod.h"
#include "game/net/GameClasses.h"
#include "game/rules/LevelLoader.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "tools/api/IRayTracer.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

namespace {

void mergeTerrainLightmaps(float first, float second) {
    if (!geom::terrainBase)
        return;
    auto* geometry = static_cast<geom::IGeometry*>(geom::terrainBase->queryInterface(geom::IID_IGeometry));
    geom::IGeometryTemplate* geometryTemplate = geometry ? geometry->getTemplate() : nullptr;
    auto* terrain = geometryTemplate ? static_cast<geom::ITerrainTemplate*>(
                                           geometryTemplate->queryInterface(geom::IID_ITerrainTemplate))
                                     : nullptr;
    if (terrain)
        terrain->mergeLightmaps(first, second);
}

}  // namespace

int SetupLife::traceShadows(const std::string& levelLine, int mode) {
    std::string folder = levelLine;
    float first = 0.0f;
    float second = 0.0f;
    if (mode == 2) {
        char field[256] = {};
        if (std::sscanf(levelLine.c_str(), "%255s %f %f", field, &first, &second) < 3)
            return 0;
        folder = field;
    }
    if (!SetupCommandLine::confined(folder))
        return 0;
    mMod.setLevelPath(folder);
    if (mParts.renderSetup())
        mParts.renderSetup()->setFullScreen(false);
    if (shell)
        shell->setForceWindowMode(true);
    if (!mEngine.initEngine() || !initWorld())
        return 0;

    mMode.dropMenu();
    if (mParts.renderSetup())
        mParts.renderSetup()->enableLoadScreen(true);
    if (mParts.content())
        mParts.content()->loadWorld();
    mMode.setGameMode(GMServer);
    setGame(CID_GameServer);
    if (!game || !game->init())
        return 0;
    if (IGameServer* server = getGameServer())
        server->setGameLevelPath(folder);
    if (menuFrame() && frontEnd)
        frontEnd->setCurrentLevel(mParts.getCurrentLevel());
    EngineStart::runScript(folder + "Init.con");
    if (mode != 2) {
        LevelLoader(*game).loadAllConFiles("objects/");
        EngineStart::runScript(folder + "StaticObjects.con");
        if (world::objectManager) {
            for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects())
                object->updateComponents();
        }
    }
    if (world::objectManager)
        world::objectManager->refreshTerrainSampling();
    if (mParts.renderSetup())
        mParts.renderSetup()->enableLoadScreen(false);

    if (mode == 0) {
        if (EngineStart::runScript(folder + "terrainLightmap.con") && tool::rayTracer)
            tool::rayTracer->traceObject("track");
    } else if (mode == 1) {
        if (EngineStart::runScript(folder + "objectsLightmap.con") && tool::rayTracer)
            tool::rayTracer->traceAllObjects();
    } else {
        mergeTerrainLightmaps(first, second);
    }
    if (mParts.worldLoaded())
        mParts.content()->unloadWorld();
    closeWorld();
    mEngine.closeEngine(true);
    return 1;
}

}  // namespace quor::gw
