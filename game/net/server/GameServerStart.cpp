// The game server's start: the network server, the level with its networked objects and content
// checksum, the bots and the server's own autoexec script; and its end.
#include "core/ClassManager.h"
#include "core/Debug.h"
#include "game/api/ContentCheck.h"
#include "game/api/GWGameMode.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServer.h"
#include "game/rules/LevelLoader.h"
#include "io/api/Console.h"
#include "io/api/INetworkManager.h"
#include "io/file/Crc32.h"
#include "rend/api/ITexture.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/ISpawnPointManager.h"

#include <new>

namespace quor::gw {

using namespace quor::tal2;

namespace {

const std::string kNoArgument;

// Returns false when there is no main console, and the script's result text is dropped.
// startServer and loadBots ignore the return value, so a script that does not run never stops the
// start.
bool runScript(const std::string& path) {
    std::string result;
    return io::mainConsole && io::mainConsole->run(path, kNoArgument, kNoArgument, kNoArgument, kNoArgument,
                                  kNoArgument, kNoArgument, kNoArgument, kNoArgument, result);
}

// A networkable registered alone, sent to every client.
void registerAlone(IBase* manager) {
    // A manager that is null or does not offer the networkable interface is passed over quietly,
    // so load can call this without testing first.
    auto* networkable =
        manager ? static_cast<world::INetworkable*>(manager->queryInterface(world::IID_INetworkable)) : nullptr;
    if (!networkable || !io::networkManager)
        return;
    networkable->init(nullptr);
    networkable->mPriority = -1.0f;
    io::networkManager->addNetworkable(networkable);
}

}  // namespace

// Works in a fixed order: create the network server, configure it, load the level and register its
// objects, and only then call init. It refuses at once while a server exists, so disconnect has to
// come before a second start.
bool GameServer::startServer(const std::string& address, int port, const std::string& password, int botMode) {
    if (mNetServer)
        return false;
    if (classManager)
        mNetServer.reset(static_cast<io::INetServer*>(
            classManager->createInstance(io::CID_NetServer, io::IID_INetServer, nullptr)));
    if (!mNetServer) {
        debugError() << "Failed to create server instance";
        return false;
    }
    mNetServer->setVersion(kProtocolVersion);
    // A password no client could send would leave the server open to everybody: refuse to start.
    if (!mNetServer->setPassword(password)) {
        debugError() << "The server password was refused (it has " << password.size()
                     << " characters, at most 31 are allowed): the server does not start";
        mNetServer.reset();
        return false;
    }
    mNetServer->setMaxNumberOfConnections(static_cast<unsigned int>(getMaxNrOfPlayers()));
    mNetServer->setReconnectPassword(getReconnectPassword(), mSettings.reconnectSlots);

    // The buffer takes its size from the network server's own largest packet, so it can only be
    // allocated once that server exists. disconnect frees it and sets the size back to 0.
    mReceiveBufferSize = mNetServer->getMaxPacketSize();
    mReceiveBuffer.reset(new (std::nothrow) unsigned char[mReceiveBufferSize]);
    if (!mReceiveBuffer)
        return false;
    // The level has to be loaded first, because findNetworkableObjects registers what it finds in
    // the object grids. The result is not tested: with an empty level path load does nothing and
    // the start goes on.
    load();
    findNetworkableObjects();
    mScriptCheck = LevelLoader::checkAllConFiles();
    // A failed init drops the server object, which leaves mNetServer null, so a later startServer
    // gets past its first test.
    if (mNetServer->init(address, static_cast<unsigned int>(port), true) != io::PROk) {
        mNetServer.reset();
        return false;
    }
    mConnections.clear();
    mPort = port;
    // Forgetting the last name sent makes shareServerName pass the name to this new network server
    // even if it has not changed since the previous one. An empty name equals the cleared one and
    // is not sent.
    mSharedName.clear();
    shareServerName();
    mStartTime = mNetServer->getTime();
    loadBots(botMode);
    if (setup && setup->getGameMode() != GMSingle)
        runScript(setup->getValidLoadSettingsDir("Settings/ServerAutoexec.con"));
    display().afterStart();
    reportClientless();
    return true;
}

// Sends the name only when it differs from the last one sent, so it is cheap to call again after
// the settings may have changed.
void GameServer::shareServerName() {
    if (!mNetServer || !setup)
        return;
    const std::string& name = setup->getServerSettings().serverName;
    if (name == mSharedName)
        return;
    mNetServer->setServerName(name);
    mSharedName = name;
}

bool GameServer::load() {
    if (mLevelPath.empty())
        return false;
    Game::load(mLevelPath, mStartupScript, "host");
    computeContentChecksum();
    // These two managers are registered by hand, since findNetworkableObjects only walks the
    // object grids.
    registerAlone(world::spawnPointManager);
    registerAlone(world::scoreManager);
    return true;
}

void GameServer::computeContentChecksum() {
    if (!setup || setup->getDedicatedServer())
        return;
    // Generating the checksum file overrides a content check that is switched off: with the check
    // at 0 the work is still done if a file is wanted. On the early returns mContentChecksum keeps
    // its earlier value.
    const bool generating = setup->getContentCrc();
    if (setup->getServerContentCheck() == 0 && !generating)
        return;
    const unsigned int scripts = io::mainConsole ? io::mainConsole->getCrc32() : 0;
    const unsigned int textures = rend::textureManager ? rend::textureManager->getDdsChecksum() : 0;
    const unsigned int value = io::Crc32::crc32merge(textures, scripts);
    // The member holds the value mixed with the key, while the file gets the plain one, so the two
    // differ unless the key is applied again: (value ^ key) ^ key gives value back.
    mContentChecksum = value ^ kContentCheckKey;
    if (generating)
        setup->writeToContentCrc32File(value);
}

bool GameServer::loadBots(int mode) {
    if (mLevelPath.empty() || !getIsAiLevel())
        return false;
    // The path is joined without a separator, so mLevelPath must end in one: "a/b/" with mode 2
    // gives "a/b/SinglePlayer/Bots.con", and any other mode picks Skirmish.con. The true that
    // follows means a script was chosen, not that it succeeded.
    runScript(mLevelPath + (mode == 2 ? "SinglePlayer/Bots.con" : "SinglePlayer/Skirmish.con"));
    return true;
}

void GameServer::findNetworkableObjects() {
    if (!world::objectManager || !io::networkManager)
        return;
    // Done before the walk, so that nothing this call removes is still in the grids to be
    // registered.
    world::objectManager->destroyObjects();
    for (world::ObjectMap* grid :
        {&world::objectManager->getAllObjectsFromGrid(), &world::objectManager->getAllNoCollisionObjectsFromGrid()})
        for (const auto& [id, object] : *grid)
            if (object && object->mNetworkable)
                io::networkManager->addObject(object);
}

// The argument is not used. A second call finds no network server and returns before the display
// is told again.
void GameServer::disconnect(int) {
    mReceiveBuffer.reset();
    mReceiveBufferSize = 0;
    if (!mNetServer)
        return;
    mNetServer->shutDown();
    mNetServer.reset();
    display().afterDisconnect();
}

}  // namespace quor::gw
