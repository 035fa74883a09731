// What the game server hosts: the level's checks, its networked objects and its bots.
#include "game/net/server/ServerSession.h"

#include "game/api/ContentCheck.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/rules/LevelLoader.h"
#include "io/api/Console.h"
#include "io/api/INetworkManager.h"
#include "io/file/Crc32.h"
#include "rend/api/ITexture.h"
#include "world/api/INetworkable.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/ISpawnPointManager.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Runs the hosted level's console scripts and registers with the network manager what the clients
// must share. After a load, levelLoaded works out the content checksum and adds the two managers,
// while findNetworkableObjects adds the level's own objects. The console and the managers are
// globals tested for null before use, so a missing one skips its step.
const std::string kNoArgument;

// A networkable registered alone, sent to every client.
void registerAlone(IBase* manager) {
    auto* networkable =
        manager ? static_cast<world::INetworkable*>(manager->queryInterface(world::IID_INetworkable)) : nullptr;
    if (!networkable || !io::networkManager)
        return;
    networkable->init(nullptr);
    networkable->mPriority = -1.0f;
    io::networkManager->addNetworkable(networkable);
}

}  // namespace

bool ServerSession::runScript(const std::string& path) {
    std::string result;
    return io::mainConsole && io::mainConsole->run(path, kNoArgument, kNoArgument, kNoArgument, kNoArgument,
                                  kNoArgument, kNoArgument, kNoArgument, kNoArgument, result);
}

void ServerSession::levelLoaded() {
    // A dedicated server leaves the checksum as it was; the managers below are registered on
    // either kind of server.
    if (setup && !setup->getDedicatedServer()) {
        const bool generating = setup->getContentCrc();
        // Generating the checksum file needs the value even when the content check is off.
        if (setup->getServerContentCheck() != 0 || generating) {
            const unsigned int scripts = io::mainConsole ? io::mainConsole->getCrc32() : 0;
            const unsigned int textures = rend::textureManager ? rend::textureManager->getDdsChecksum() : 0;
            const unsigned int value = io::Crc32::crc32merge(textures, scripts);
            // The key is applied to the kept value only; the file gets the plain one. A second XOR
            // with the key restores it.
            mContentChecksum = value ^ kContentCheckKey;
            if (generating)
                setup->writeToContentCrc32File(value);
        }
    }
    registerAlone(world::spawnPointManager);
    registerAlone(world::scoreManager);
}

void ServerSession::checkScripts() { mScriptCheck = LevelLoader::checkAllConFiles(); }

void ServerSession::findNetworkableObjects() {
    if (!world::objectManager || !io::networkManager)
        return;
    // Runs before the grids are walked, so an object it removes is not registered.
    world::objectManager->destroyObjects();
    // Colliding objects come first, then those without collision. Clients repeat this order, so
    // changing it here alone would break the match.
    for (world::ObjectMap* grid :
        {&world::objectManager->getAllObjectsFromGrid(), &world::objectManager->getAllNoCollisionObjectsFromGrid()})
        for (const auto& [id, object] : *grid)
            if (object && object->mNetworkable)
                io::networkManager->addObject(object);
}

bool ServerSession::loadBots(int mode, bool aiLevel) const {
    if (mLevelPath.empty() || !aiLevel)
        return false;
    // The path is joined without a separator, so mLevelPath must end in a slash. The script's own
    // failure is not reported: the result is true once it was started.
    runScript(mLevelPath + (mode == 2 ? "SinglePlayer/Bots.con" : "SinglePlayer/Skirmish.con"));
    return true;
}

}  // namespace quor::gw
