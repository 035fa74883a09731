// The game server's life: its making, its defaults, the start, the level's load and the end; the objects made
// at the host's camera and in numbers.
#include "game/net/server/GameServer.h"

#include "game/api/GWGameMode.h"
#include "game/api/GameStatus.h"
#include "game/api/ISetup.h"
#include "game/net/events/GameEvent.h"
#include "game/api/IStreamManagers.h"
#include "world/api/WorldPref.h"

namespace quor::gw {

using namespace quor::tal2;

IBase* GameServer::create(unsigned int iid, IBase* outer) {
    if (outer)
        return nullptr;
    auto* server = new GameServer();
    IBase* view = server->queryInterface(iid);
    // With no view to hand back, the caller has no pointer through which to drop the new server,
    // so it is released here.
    if (!view)
        server->release();
    return view;
}

GameServer::GameServer() {
    GameEvent::initEvents();
    // The hook may be unset; the constructor then goes on without making the pools.
    if (streamManagerMakers.initGhostMemoryPools)
        streamManagerMakers.initGhostMemoryPools();
}

GameServer::~GameServer() {
    disconnect(0);
    mParts.connections.releaseAll();
}

bool GameServer::init() {
    // The base's init runs first, so the values set below are the ones that stand.
    Game::init();
    GameState& game = state();
    game.aiLevel = false;
    game.maxPlayers = 16;
    WorldPref::mTickCount = 0;
    WorldPref::mWorldTime = 0.0;
    mParts.status.set(GSPreGame);
    game.timeLimit = 0;
    // This replaces the whole group of round settings, so a spawn wave time or start delay set
    // before init is lost; set them afterwards.
    mParts.round = GameServerRoundSettings();
    // The first round's first ticks run their handlers: they set the tickets and open the spawning.
    mParts.serverRound.reset();
    game.timeAllowedOutsideWorld = 10;
    mParts.relays.clear();
    return true;
}

bool GameServer::startServer(const std::string& address, int port, const std::string& password, int botMode) {
    ServerNetwork& network = mParts.network;
    if (network.running())
        return false;
    // The order is make, load, open: the address is opened only after the level is loaded and its
    // networkable objects are found. The player limit is read here, so without a change after init
    // the network is made for 16.
    if (!network.make(kProtocolVersion, password, static_cast<unsigned int>(state().maxPlayers),
            state().reconnectPassword, mParts.settings.reconnectSlots))
        return false;
    load();
    ServerSession::findNetworkableObjects();
    mParts.session.checkScripts();
    if (!network.open(address, port))
        return false;
    mParts.connections.clear();
    if (setup)
        network.shareName(setup->getServerSettings().serverName);
    mParts.session.loadBots(botMode, state().aiLevel);
    if (setup && setup->getGameMode() != GMSingle)
        ServerSession::runScript(setup->getValidLoadSettingsDir("Settings/ServerAutoexec.con"));
    mParts.display.afterStart();
    ServerPackets::reportClientless();
    return true;
}

bool GameServer::load() {
    if (mParts.session.levelPath().empty())
        return false;
    Game::load(mParts.session.levelPath(), mParts.session.startupScript(), "host");
    mParts.session.levelLoaded();
    return true;
}

void GameServer::disconnect(int) {
    // The reason is ignored. The display is told only when shutDown returns true, and the
    // destructor takes this same path.
    if (mParts.network.shutDown())
        mParts.display.afterDisconnect();
}

bool GameServer::spawnObject(const std::string& templateName) {
    Mat4 camera;
    // The matrix is read only when localCamera succeeds; its row 3 is the position, and the
    // rotation comes from the same matrix.
    return ServerPlayerSpawns::localCamera(camera) &&
           Game::spawnObject(templateName, Pos3(camera.at(3)), ServerPlayerSpawns::spawnOrientation(camera));
}

std::vector<unsigned int>& GameServer::spawnMultipleObjects(const IObjectTemplate* kind, int count) {
    // A null template and a count of 0 serve only to reach the base's list; createMany fills it,
    // and the caller gets a reference to that list, not a copy.
    std::vector<unsigned int>& listed = Game::spawnMultipleObjects(nullptr, 0);
    mParts.objects.createMany(listed, kind, count);
    return listed;
}

}  // namespace quor::gw
