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

// A run that bakes nothing says why on the error output (and the program ends with a failure).
int refuse(const std::string& why) {
    std::fprintf(stderr, "tarvos: nothing was traced: %s\n", why.c_str());
    return 0;
}

// Walks from the terrain object to its geometry, the geometry's template and that template's
// terrain interface. False means one of these was absent and nothing was merged; true means only
// that the merge was called.
bool mergeTerrainLightmaps(float first, float second) {
    if (!geom::terrainBase)
        return false;
    auto* geometry = static_cast<geom::IGeometry*>(geom::terrainBase->queryInterface(geom::IID_IGeometry));
    geom::IGeometryTemplate* geometryTemplate = geometry ? geometry->getTemplate() : nullptr;
    auto* terrain = geometryTemplate ? static_cast<geom::ITerrainTemplate*>(
                                           geometryTemplate->queryInterface(geom::IID_ITerrainTemplate))
                                     : nullptr;
    if (!terrain)
        return false;
    terrain->mergeLightmaps(first, second);
    return true;
}

// The run's last step on the loaded level: its lighting script and the trace, or the merge. 1, or 0 said why.
int bakeLoadedLevel(const std::string& folder, int mode, float first, float second) {
    // Merging needs neither a lighting script nor the ray tracer, so it is settled before both are
    // asked for.
    if (mode == 2)
        return mergeTerrainLightmaps(first, second) ? 1 : refuse("the level " + folder + " has no patch terrain");
    // The file name is appended directly, so the folder must end with a slash: "levels/a/" in mode
    // 0 gives "levels/a/terrainLightmap.con".
    const std::string script = folder + (mode == 0 ? "terrainLightmap.con" : "objectsLightmap.con");
    if (!EngineStart::runScript(script))
        return refuse("the level has no lighting script " + script);
    if (!tool::rayTracer)
        return refuse("the game has no ray tracer");
    if (mode == 0)
        return tool::rayTracer->traceObject("track") ? 1 : refuse("the level has no object \"track\" to trace");
    return tool::rayTracer->traceAllObjects() ? 1 : refuse("the objects could not be traced");
}

}  // namespace

// Needs a game that has been initialised, since it is dereferenced without a check; traceShadows
// makes sure of that.
int SetupLife::loadAndBake(const std::string& folder, int mode, float first, float second) {
    if (IGameServer* server = getGameServer())
        server->setGameLevelPath(folder);
    if (menuFrame() && frontEnd)
        frontEnd->setCurrentLevel(mParts.getCurrentLevel());
    // The result is not looked at, so a failing Init.con does not stop the run, unlike a failing
    // lighting script.
    EngineStart::runScript(folder + "Init.con");
    // A merge works on the terrain alone, so the objects are loaded only for the two tracing
    // modes.
    if (mode != 2) {
        LevelLoader(*game).loadAllConFiles("objects/");
        EngineStart::runScript(folder + "StaticObjects.con");
        if (world::objectManager) {
            for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects())
                object->updateComponents();
        }
    }
    // Comes after the objects have been loaded and their components updated, and before anything
    // is traced.
    if (world::objectManager)
        world::objectManager->refreshTerrainSampling();
    if (mParts.renderSetup())
        mParts.renderSetup()->enableLoadScreen(false);
    return bakeLoadedLevel(folder, mode, first, second);
}

// Checks its arguments, starts the engine and the world, makes a server game, bakes, and takes
// everything down again. Returns 1 for success and 0 for a refusal.
int SetupLife::traceShadows(const std::string& levelLine, int mode) {
    std::string folder = levelLine;
    float first = 0.0f;
    float second = 0.0f;
    if (mode == 2) {
        char field[256] = {};
        // The width of 255 leaves room for the terminating zero. "levels/a/ 0.5 2" gives the
        // folder "levels/a/" and the numbers 0.5 and 2. A folder with a space in it cannot be
        // given here, whereas the other modes take the whole line as the folder.
        if (std::sscanf(levelLine.c_str(), "%255s %f %f", field, &first, &second) < 3)
            return refuse("+mergeTerrainShadows takes a level folder and two numbers, not \"" + levelLine + "\"");
        folder = field;
    }
    // Checked before the folder is stored or any script in it is run.
    if (!SetupCommandLine::confined(folder))
        return refuse("the level folder \"" + folder + "\" is outside the game's folders");
    mMod.setLevelPath(folder);
    if (mParts.renderSetup())
        mParts.renderSetup()->setFullScreen(false);
    if (shell)
        shell->setForceWindowMode(true);
    // If the engine fails, initWorld is not tried, yet closeWorld and closeEngine are both still
    // called.
    if (!mEngine.initEngine() || !initWorld()) {
        closeWorld();
        mEngine.closeEngine(true);
        return refuse("the engine or the world did not start (see the log)");
    }

    mMode.dropMenu();
    if (mParts.renderSetup())
        mParts.renderSetup()->enableLoadScreen(true);
    if (mParts.content())
        mParts.content()->loadWorld();
    mMode.setGameMode(GMServer);
    setGame(CID_GameServer);
    // The result is kept rather than returned at once, so a refused run goes through the same
    // shutdown as a successful one.
    const int baked = game && game->init() ? loadAndBake(folder, mode, first, second)
                                           : refuse("the game server did not start (see the log)");
    // Shutdown goes in the reverse order of the start: the loaded content, then the world, then
    // the engine.
    if (mParts.worldLoaded())
        mParts.content()->unloadWorld();
    closeWorld();
    mEngine.closeEngine(true);
    return baked;
}

}  // namespace quor::gw
