// The game server's life (its making, start, load and end) and the answers that serve the hosts of several
// layers at once; a player's going, and the object spawners' effects.
#include "game/net/server/GameServer.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IBotManager.h"
#include "game/api/ContentCheck.h"
#include "game/api/GWGameMode.h"
#include "game/api/GameStatus.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/LevelLoader.h"
#include "io/api/Console.h"
#include "io/api/INetworkManager.h"
#include "io/file/Crc32.h"
#include "rend/api/ITexture.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectSpawner.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/ISpawnPointManager.h"
#include "world/api/WorldPref.h"

#include <cstdio>
#include <new>

namespace quor::gw {

using namespace quor::tal2;

float GameServer::sTimerSyncCountdown = 0.0f;
double GameServer::sPreviousSendTime = 0.0;

void GameServer::setFrameClock(float timerSyncCountdown, double previousSendTime) {
    sTimerSyncCountdown = timerSyncCountdown;
    sPreviousSendTime = previousSendTime;
}

IBase* GameServer::answer(GameServer* server, unsigned int iid) {
    IBase* view = server->queryInterface(iid);
    if (!view)
        server->release();
    return view;
}

GameServer::GameServer() {
    GameEvent::initEvents();
    if (streamManagerMakers.initGhostMemoryPools)
        streamManagerMakers.initGhostMemoryPools();
}

GameServer::~GameServer() {
    disconnect(0);
    connections().releaseAll();
}

bool GameServer::init() {
    Game::init();
    setIsAiLevel(false);
    Game::setMaxNrOfPlayers(16);
    WorldPref::mTickCount = 0;
    WorldPref::mWorldTime = 0.0;
    setGameStatus(GSPreGame);
    Game::setTimeLimit(0);
    mRound = GameServerRoundSettings();
    // The first round's first ticks run their handlers: they set the tickets and open the spawning.
    mServerRound.reset();
    setTimeAllowedOutSideWorld(10);
    mConnections.pace().clear();
    return true;
}

namespace {

const std::string kNoArgument;

bool runScript(const std::string& path) {
    std::string result;
    return io::mainConsole && io::mainConsole->run(path, kNoArgument, kNoArgument, kNoArgument, kNoArgument,
                                  kNoArgument, kNoArgument, kNoArgument, kNoArgument, result);
}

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

    mReceiveBufferSize = mNetServer->getMaxPacketSize();
    mReceiveBuffer.reset(new (std::nothrow) unsigned char[mReceiveBufferSize]);
    if (!mReceiveBuffer)
        return false;
    load();
    findNetworkableObjects();
    mScriptCheck = LevelLoader::checkAllConFiles();
    if (mNetServer->init(address, static_cast<unsigned int>(port), true) != io::PROk) {
        mNetServer.reset();
        return false;
    }
    mConnections.clear();
    mPort = port;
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
    registerAlone(world::spawnPointManager);
    registerAlone(world::scoreManager);
    return true;
}

void GameServer::computeContentChecksum() {
    if (!setup || setup->getDedicatedServer())
        return;
    const bool generating = setup->getContentCrc();
    if (setup->getServerContentCheck() == 0 && !generating)
        return;
    const unsigned int scripts = io::mainConsole ? io::mainConsole->getCrc32() : 0;
    const unsigned int textures = rend::textureManager ? rend::textureManager->getDdsChecksum() : 0;
    const unsigned int value = io::Crc32::crc32merge(textures, scripts);
    mContentChecksum = value ^ kContentCheckKey;
    if (generating)
        setup->writeToContentCrc32File(value);
}

bool GameServer::loadBots(int mode) {
    if (mLevelPath.empty() || !getIsAiLevel())
        return false;
    runScript(mLevelPath + (mode == 2 ? "SinglePlayer/Bots.con" : "SinglePlayer/Skirmish.con"));
    return true;
}

void GameServer::findNetworkableObjects() {
    if (!world::objectManager || !io::networkManager)
        return;
    world::objectManager->destroyObjects();
    for (world::ObjectMap* grid :
        {&world::objectManager->getAllObjectsFromGrid(), &world::objectManager->getAllNoCollisionObjectsFromGrid()})
        for (const auto& [id, object] : *grid)
            if (object && object->mNetworkable)
                io::networkManager->addObject(object);
}

void GameServer::disconnect(int) {
    mReceiveBuffer.reset();
    mReceiveBufferSize = 0;
    if (!mNetServer)
        return;
    mNetServer->shutDown();
    mNetServer.reset();
    display().afterDisconnect();
}

bool GameServer::unload() { return Game::unload(); }
bool GameServer::close() { return Game::close(); }
std::string GameServer::getGameLevelPath() { return mLevelPath; }
bool GameServer::simulationActive() { return mSimulationActive; }
std::string GameServer::getStateString() { return mStateString; }
void GameServer::setGameLevelPath(const std::string& path) { mLevelPath = path; }
std::string GameServer::getGameStartup() { return mStartupScript; }
void GameServer::setGameStartup(const std::string& script) { mStartupScript = script; }
void GameServer::setUniqueSessionString(const std::string& text) { mUniqueSessionString = text; }
std::string GameServer::getUniqueSessionString() { return mUniqueSessionString; }
bool GameServer::changePlayerName(const std::string& name) { return display().renameLocalPlayer(*this, name); }
void GameServer::setTeam(GWPlayer* player, int team) { GameServerConnectionsLayer::setTeam(player, team); }
bool GameServer::changePlayerName(unsigned char playerId, const std::string& name) {
    return GameServerConnectionsLayer::changePlayerName(playerId, name);
}
IObject* GameServer::createPlayerCamera(const world::IObjectTemplate* camera, const Pos3& position,
    const Vec3& rotation, int networkId) {
    return createObjectOnAllClients(camera, position, rotation, true, networkId);
}
void GameServer::showJoinLine(GWPlayer* player) { display().showJoinLine(player); }
void GameServer::reloadBuddyList() { display().reloadBuddyList(); }
float GameServer::waveCountdown() const { return mServerRound.waveCountdown(); }
void GameServer::showHostRadio(GWPlayer* sender, int messageId, bool teamRadio) {
    display().showHostRadio(sender, messageId, teamRadio);
}
int GameServer::getTickNumber() const { return mTickNumber; }
void GameServer::sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) {
    GameServerConnectionsLayer::sendGameEventToAll(event, joinedOnly);
}
void GameServer::closeClientConnection(int connectionId, unsigned int reason, const std::string& text) {
    GameServerConnectionsLayer::closeClientConnection(connectionId, reason, text);
}
ClientConnection* GameServer::getClient(int connectionId) {
    return GameServerConnectionsLayer::getClient(connectionId);
}
bool GameServer::isClientReady(int connectionId) { return GameServerConnectionsLayer::isClientReady(connectionId); }
void GameServer::updateGhostable(ClientConnection& connection, IObject* object, bool add) {
    GameServerConnectionsLayer::updateGhostable(connection, object, add);
}
unsigned char GameServer::getScriptCheck() const { return mScriptCheck; }
unsigned int GameServer::getContentChecksum() const { return mContentChecksum; }
unsigned int GameServer::getStartTime() const { return mStartTime; }
int GameServer::getGameStatus() { return Game::getGameStatus(); }
bool GameServer::getIsAiLevel() { return Game::getIsAiLevel(); }
bool GameServer::getDebugFreeCameraEnter() const { return Game::getDebugFreeCameraEnter(); }
float GameServer::timerSyncCountdown() { return sTimerSyncCountdown; }
double GameServer::previousSendTime() { return sPreviousSendTime; }
void GameServer::queueBotRemoval(GWPlayer* player) { GameServerCommunityLayer::queueBotRemoval(player); }
int GameServer::queuedBotRemovals() { return GameServerCommunityLayer::queuedBotRemovals(); }
void GameServer::toggleScoutCamera(unsigned int objectId) { GameServerCommunityLayer::toggleScoutCamera(objectId); }
void GameServer::raiseSpecialGameEvent(GWPlayer* player, int type) {
    GameServerCommunityLayer::raiseSpecialGameEvent(player, type);
}
void GameServer::setTickNumber(int tick) { mTickNumber = tick; }

void GameServer::handleScore(GWPlayer* scorer, world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId,
    int killDetail) {
    GameServerRoundLayer::handleScore(scorer, kind, victim, weaponTemplateId, killDetail);
}
void GameServer::applyDeferredDamage() { GameServerBattleLayer::applyDeferredDamage(); }
void GameServer::closeScoreBoard() { display().closeScoreBoard(); }

bool GameServer::destroyPlayer(GWPlayer* player) {
    if (!player)
        return false;
    SmartPtr<GWPlayer> held;
    held.share(player);
    ServerPlayers::logEvent("destroyPlayer", player, {});
    cancelVotesAgainst(player->getId());
    const float kickLimit = mSettings.nrOfTKToKick;
    if (mSettings.banPlayerOnTKKick && kickLimit != 0.0f &&
        static_cast<float>(player->getRoundCounter(GWPlayer::kTKs)) >= kickLimit && getClient(player->getId()))
        banConnectionAddress(player->getId(), std::string());
    display().showUserDisconnected(player->getId());
    for (const auto& [id, connection] : mConnections.all())
        if (connection->isJoined() && connection->getGameEventManager())
            connection->getGameEventManager()->destroyPlayer(static_cast<unsigned char>(player->getId()));
    if (io::networkManager && player->mNetworkId)
        io::networkManager->removeObject(player->mNetworkId);
    if (ai::aiLODManager)
        ai::aiLODManager->removePlayer(player);
    mInputQueues.erase(player->getId());
    mConnections.releasePlayer(player, !player->getIsAIPlayer());
    return true;
}

void GameServer::triggerObjectSpawner(unsigned int spawnerId) {
    const TriggerObjectSpawnerEvent event(spawnerId);
    for (const auto& [id, connection] : mConnections.all())
        if (connection->isJoined())
            if (IGameEventManager* events = connection->getGameEventManager())
                events->addEvent(event);
    if (!world::playerManager || !world::playerManager->getLocalHumanPlayer() || !world::objectManager)
        return;
    auto& spawners = world::objectManager->getObjectSpawnerMap();
    auto found = spawners.find(spawnerId);
    if (found != spawners.end())
        if (world::IObjectSpawner* spawner = world::asObjectSpawner(found->second))
            spawner->playEffectOnObjectSpawner();
}

}  // namespace quor::gw
