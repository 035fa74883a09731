// The game client object: construction, its life cycle, connecting and disconnecting, the local player's
// creation, the objects and players the server's events make and remove, and the requests to the server.
#include "game/net/client/GameClient.h"

#include "game/api/ContentCheck.h"
#include "game/api/ISetup.h"
#include "game/api/IStreamManagers.h"
#include "game/net/Vote.h"
#include "game/net/events/GameEvent.h"
#include "game/net/events/SessionEvents.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "io/file/System.h"
#include "menu/api/IMenuManager.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/INetworkable.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/WorldPref.h"
#include "world/game/kit/Kit.h"
#include "world/object/ObjectSearch.h"
#include "world/services/sound/ListenerGW.h"
#include "core/Debug.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// createPlayer gives up when no packet of the server came for this long (seconds).
constexpr double kCreatePlayerSilence = 30.0;

}  // namespace

IBase* GameClient::answer(GameClient* client, unsigned int iid) {
    IBase* answer = client->queryInterface(iid);
    if (answer)
        answer->addRef();
    client->release();
    return answer;
}

GameClient::GameClient() {
    GameEvent::initEvents();
    if (streamManagerMakers.initGhostMemoryPools)
        streamManagerMakers.initGhostMemoryPools();
}

GameClient::~GameClient() { disconnect(kReasonDisconnected); }

bool GameClient::init() {
    Game::init();
    if (setup)
        setup->clearMapList();
    setIsAiLevel(false);
    WorldPref::mTickCount = 0;
    WorldPref::mWorldTime = 0.0;
    mPlayers.resetPlayerCount();
    setMaxNrOfPlayers(256);
    std::fill(getMapVotes(), getMapVotes() + kMapVoteCount, 0);
    return true;
}

bool GameClient::load() {
    if (mSession.levelPath().empty())
        return false;
    Game::load(mSession.levelPath(), mSession.modName(), "join");
    mSession.measureContent();
    return true;
}

int GameClient::connectToServer(const std::string& host, int port, const std::string& password, float timeout) {
    const int answer = mLink.connect(host, port, password, timeout, getReconnectPassword(), mMessages.info());
    if (answer == 1) {
        mTicks.setSimulationActive(false);
        mPrediction.forgetCorrection();
    }
    return answer;
}

void GameClient::disconnect(int reason) {
    if (!mLink.isOpen())
        return;
    mTicks.setSimulationActive(false);
    mLink.close();
    if (!mRejoin.pending())
        if (menu::GwLoadMenu* menu = menu::menuManager ? menu::menuManager->getLoadMenu() : nullptr)
            menu->cancelMultiplayer(reason == 0 ? kReasonDisconnected : reason, mLink.lastKickMessage());
    mLink.dropConnection();
    mMessages.info().insertString("Disconnected", false);
    mPrediction.forgetActions();
    mSession.clearLevel();
    setGameStatus(6);
}

int GameClient::createPlayer(const std::string& name, int controlMap, rend::IRenderView* view, const Pos3&, bool ai) {
    if (ai || !mLink.isOpen() || !mPlayers.request(view, getMaxNrOfPlayers()))
        return -1;
    if (IGameEventManager* events = mLink.events())
        events->createPlayerRequest(name, controlMap);
    mLink.notePacket();
    // A server that only answers pings must not hold the main thread for ever.
    while (mLink.isOpen() && !getLocalPlayer()) {
        update(0, 1.0f / 30.0f);
        if (mLink.silentFor(kCreatePlayerSilence))
            return -1;
        io::System::sleep(10);
    }
    return getLocalPlayer() ? getLocalPlayer()->getId() : -1;
}

bool GameClient::destroyPlayer(unsigned char playerId) {
    GWPlayer* player = mPlayers.find(playerId);
    if (!player)
        return false;
    if (player == getLocalPlayer()) {
        mPlayers.dropLocal(getConnection(), mMessages.info(), mInputQueues);
        mLink.disconnectAfterPass(kReasonDisconnected);
        return true;
    }
    mPlayers.forgetRemote(playerId);
    return mPlayers.destroy(player, mMessages.info(), mInputQueues);
}

bool GameClient::createObject(unsigned int templateId, const Pos3& position, const Vec3& rotation,
    unsigned short networkId) {
    world::IObjectTemplate* objectTemplate =
        world::objectTemplateManager ? world::objectTemplateManager->getTemplate(templateId) : nullptr;
    if (!objectTemplate) {
        debugError() << "Template id " << templateId << " not found";
        return false;
    }
    IObject* object = Game::spawnObject(objectTemplate, position, rotation);
    if (!object)
        return false;
    quor::gw::resetPhysics(object, true);
    // Made here for the server's object: its sleeping state and template values come from the server.
    if (object->mNetworkable)
        object->mNetworkable->mKeepLocalExtras = false;
    if (io::networkManager)
        io::networkManager->addObject(object, networkId);
    if (world::hasTemplateClass(object, world::CID_KitTemplate))
        if (auto* kit = dynamic_cast<world::Kit*>(object))
            kit->addWeaponsToNetworkManager();
    if (world::objectManager)
        world::objectManager->setActiveObject(object);
    // Out of the world until its first ghost update brings it in.
    quor::gw::disableGhosting(object, true);
    quor::gw::disableObject(object, true);
    return true;
}

bool GameClient::destroyObjectById(unsigned short networkId) {
    return _destroyObject(io::networkManager ? io::networkManager->getObject(networkId) : nullptr);
}

// A control object that the destroyed object occupies lets it out first.
bool GameClient::_destroyObject(IObject* object) {
    if (!object || object->isObjectDestroyed())
        return false;
    if (IObject* above = object->getParent() ? world::getPlayerControlObject(object->getParent()) : nullptr)
        if (auto* control =
                static_cast<world::IPlayerControlObject*>(above->queryInterface(world::IID_IPlayerControlObject));
            control && control->getOccupingObject() == object)
            control->exit(false);
    if (object->mNetworkable) {
        const unsigned short networkId = object->mNetworkable->mNetworkId;
        if (getConnection() && getConnection()->getGhostManager())
            getConnection()->getGhostManager()->removeGhostable(networkId);
        if (io::networkManager)
            io::networkManager->removeObject(networkId);
    }
    object->destroy();
    return true;
}

// Objects the server replicates are left alone: the server destroys them with an event.
void GameClient::destroyObject(IObject* object) {
    if (object && !object->mNetworkable)
        _destroyObject(object);
}

// The world's sound listener to the local player's camera.
void GameClient::updateListener() { world::ListenerGW::updatePosition(); }

bool GameClient::execRemoteCommand(const std::string& command) {
    IGameEventManager* events = mLink.events();
    return getRemoteConsoleActive() && events && events->execRemoteCommand(getRemoteConsolePassword(), command);
}

bool GameClient::confirmGhost(int, unsigned int networkId) {
    if (!mLink.events() || !getConnection()->getGhostManager())
        return false;
    getConnection()->getGhostManager()->addGhostable(static_cast<unsigned short>(networkId));
    return true;
}

bool GameClient::changePlayerName(const std::string& name) {
    return mRequests.changeName(getConnection(), getLocalPlayer(), mLink.isOpen(), name);
}

void GameClient::setTeam(GWPlayer* player, int team) {
    mRequests.setTeam(getConnection(), getLocalPlayer(), player, team);
}

void GameClient::setSpawnGroup(GWPlayer* player, int group) {
    mRequests.setSpawnGroup(getConnection(), getLocalPlayer(), player, group);
}

bool GameClient::voteMap(int mapIndex) { return mRequests.vote(getConnection(), Vote::kMap, mapIndex); }

bool GameClient::voteKickPlayer(int playerId) { return mRequests.vote(getConnection(), Vote::kKickPlayer, playerId); }

bool GameClient::voteKickPlayer(const std::string& name) {
    return mRequests.vote(getConnection(), Vote::kKickPlayer, name);
}

bool GameClient::voteKickTeamPlayer(int playerId) {
    return mRequests.vote(getConnection(), Vote::kKickTeamPlayer, playerId);
}

bool GameClient::voteKickTeamPlayer(const std::string& name) {
    return mRequests.vote(getConnection(), Vote::kKickTeamPlayer, name);
}

void GameClient::sayTeam(const std::string& text) {
    mRequests.sayTeam(getConnection(), getLocalPlayer(), mMessages.info(), text);
}

void GameClient::sayAll(const std::string& text) {
    mRequests.sayAll(getConnection(), getLocalPlayer(), mMessages.info(), text);
}

}  // namespace quor::gw
