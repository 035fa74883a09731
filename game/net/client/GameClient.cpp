// The game client object: construction, its life cycle, connecting, disconnecting, the local player's
// creation, and the session the server announces: its mod (a relaunch into it) and its level.
#include "game/net/client/GameClient.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/ContentCheck.h"
#include "game/api/ISetup.h"
#include "game/api/CustomGame.h"
#include "game/rules/XpackUtils.h"
#include "game/net/ConnectionTypes.h"
#include "game/net/events/EventFields.h"
#include "game/net/events/GameEvent.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/VoteHelper.h"
#include "game/net/client/ClientShows.h"
#include "game/net/client/ServerNames.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Console.h"
#include "io/api/INetworkManager.h"
#include "io/file/Crc32.h"
#include "io/file/System.h"
#include "menu/api/IMenuManager.h"
#include "rend/api/ITexture.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"
#include "world/services/sound/ListenerGW.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The connection state is used directly as the index here, so the texts must stay in the order of
// the state values, and a new state needs its own text at the same position.
const char* const kStateStrings[] = {"Connected", "ConnectionProblem", "Send Buffer overflow", "Connecting",
    "Not connected"};

// Turns the network layer's result into the number connectToServer returns: 1 is success, 2 to 6
// each name one refusal, and 0 covers every other failure. A full server therefore gives 6, while
// a result without a case here gives the same 0 as a connect that could not even start.
int connectAnswer(io::PResult result) {
    switch (static_cast<int>(result)) {
    case io::PROk:
        return 1;
    case io::PRServerIsFull:
        return 6;
    case io::PRInvalidPassword:
        return 2;
    case io::PRInvalidReservedPassword:
        return 3;
    case io::PRVersionTooOld:
        return 4;
    case io::PRVersionTooNew:
        return 5;
    default:
        return 0;
    }
}


}  // namespace

GameClient::GameClient() {
    mStateString = kStateStrings[NotConnected];
    GameEvent::initEvents();
    // The pool hook is an optional function pointer and is called only when one has been set.
    if (streamManagerMakers.initGhostMemoryPools)
        streamManagerMakers.initGhostMemoryPools();
    mVoteHelper = std::make_unique<VoteHelper>();
}

// Does nothing more when the client is already disconnected, because disconnect returns at once
// without a network client.
GameClient::~GameClient() { disconnect(kReasonDisconnected); }

bool GameClient::init() {
    // The base class goes first, so the values set below replace whatever it left in them.
    Game::init();
    if (setup)
        setup->clearMapList();
    setIsAiLevel(false);
    WorldPref::mTickCount = 0;
    WorldPref::mWorldTime = 0.0;
    mPlayerCount = 0;
    // createPlayer compares mPlayerCount, reset just above, with this limit.
    setMaxNrOfPlayers(256);
    std::fill(getMapVotes(), getMapVotes() + kMapVoteCount, 0);
    return true;
}

// Needs the level path that handleSetLevel stores, and answers false without one. Besides loading
// the level it leaves mContentChecksum ready for the acknowledgement handleSetLevel sends
// afterwards.
bool GameClient::load() {
    if (mGameLevelPath.empty())
        return false;
    Game::load(mGameLevelPath, mModName, "join");
    // A missing console or texture manager counts as checksum 0 and does not stop the load.
    const unsigned int scripts = io::mainConsole ? io::mainConsole->getCrc32() : 0;
    const unsigned int textures = rend::textureManager ? rend::textureManager->getDdsChecksum() : 0;
    mContentChecksum = io::Crc32::crc32merge(textures, scripts) ^ kContentCheckKey;
    return true;
}

// Returns 1 once connected, a code from connectAnswer when the connect itself fails, and 0 when a
// network client already exists or none can be created. The caller must disconnect before
// connecting again.
int GameClient::connectToServer(const std::string& host, int port, const std::string& password, float timeout) {
    if (mNetClient)
        return 0;
    // Kept after the connect because relaunchIntoMod hands it on to the restarted game.
    mPassword = password;
    // The old world's objects go before the attempt starts, so they are gone even if it fails.
    if (world::objectManager)
        world::objectManager->destroyObjects();
    if (!classManager)
        return 0;
    mNetClient.reset(static_cast<io::INetClient*>(
        classManager->createInstance(io::CID_NetClient, io::IID_INetClient, nullptr)));
    if (!mNetClient)
        return 0;
    mNetClient->setVersion(kProtocolVersion);
    mNetClient->init(true);
    mInfoBuffer.insertString("Connecting to server", false);
    mConnectionState = Connecting;
    // The timeout comes in seconds and is passed on in milliseconds: 2.5 becomes 2500.
    const io::PResult result = mNetClient->connect(host, static_cast<unsigned int>(port), true, password,
        static_cast<unsigned int>(timeout * 1000.0f), getReconnectPassword());
    if (result != io::PROk) {
        // Without this release the check at the top would turn down the next attempt.
        mNetClient.reset();
        mConnectionState = NotConnected;
        updateStateString();
        return connectAnswer(result);
    }
    mInfoBuffer.insertString("Connection ok", false);
    mConnection = std::make_unique<ClientConnection>();
    mConnection->setConnectionId(0);
    // Applies the remembered type again. It has to follow the creation of mConnection, since
    // without one setConnectionType only stores the type and sets no rates.
    setConnectionType(mConnectionType);
    mSimulationActive = false;
    mLastCorrectedAction = -1;
    mServerPort = port;
    mConnectionState = Connected;
    mServerAddress = host + ":" + std::to_string(port);
    // Starts the silence count from the moment of connecting.
    mLastPacketTime = io::exactTime();
    return 1;
}

// Ends the session and puts the client back into a state from which connectToServer can start
// anew. Without a network client it returns at once, so repeated calls do no harm.
void GameClient::disconnect(int reason) {
    if (!mNetClient)
        return;
    mSimulationActive = false;
    // Has to be read before the network client is released below; the menu receives this copy.
    mLastKickMessage = mNetClient->getLastKickMessage();
    mNetClient->closeConnection(io::PRDisconnect);
    mNetClient->shutDown();
    mNetClient.reset();
    // The load menu is not told while a reconnect is pending. Otherwise it gets the reason, with 0
    // replaced by kReasonDisconnected.
    if (!mReconnect)
        if (menu::GwLoadMenu* menu = menu::menuManager ? menu::menuManager->getLoadMenu() : nullptr)
            menu->cancelMultiplayer(reason == 0 ? kReasonDisconnected : reason, mLastKickMessage);
    mConnection.reset();
    mInfoBuffer.insertString("Disconnected", false);
    mLastCorrectedAction = -1;
    mLastSentAction = -1;
    // With the path empty, load() refuses until a server announces a level again.
    mGameLevelPath.clear();
    // Both states are set together, so updateStateString sees no change; that is why the text is
    // set by hand on the next line.
    mConnectionState = mShownConnectionState = NotConnected;
    mStateString = kStateStrings[NotConnected];
    mConnectionType = CTConnecting;
    setGameStatus(6);
}

// Asks the server for a player and blocks until the local player exists, running update itself
// meanwhile. It returns the player's id, or -1 for an AI player, without a network client, at the
// player limit or after too long a silence. The position is ignored.
int GameClient::createPlayer(const std::string& name, int controlMap, rend::IRenderView* view, const Pos3&, bool ai) {
    if (ai || !mNetClient || mPlayerCount >= getMaxNrOfPlayers())
        return -1;
    ++mPlayerCount;
    // Queued before the request goes out, because _createPlayer takes the view from this list when
    // the player is made.
    mPlayerRequests.push_back(view);
    if (mConnection && mConnection->getGameEventManager())
        mConnection->getGameEventManager()->createPlayerRequest(name, controlMap);
    // Restarts the silence count, so quiet time before the request does not use up the wait.
    mLastPacketTime = io::exactTime();
    // A server that only answers pings must not hold the main thread for ever.
    while (mNetClient && !mLocalPlayer) {
        update(0, 1.0f / 30.0f);
        if (io::exactTime() - mLastPacketTime >= kCreatePlayerSilence)
            return -1;
        io::System::sleep(10);
    }
    // The loop also ends when the connection is lost, and then there may be no local player.
    return mLocalPlayer ? mLocalPlayer->getId() : -1;
}

GWPlayer* GameClient::_createPlayer(int id, const std::string& name) {
    if (!world::playerManager)
        return nullptr;
    GWPlayer* player = asGWPlayer(world::playerManager->createPlayer(CID_GWPlayer, name, id));
    if (!player)
        return nullptr;
    mOwnedPlayers.adopt(player);
    // The view is the one createPlayer queued; with none queued, or a null one, the player is left
    // without a view.
    if (rend::IRenderView* view = mPlayerRequests.empty() ? nullptr : mPlayerRequests.front()) {
        player->setRenderView(view);
        if (setup)
            view->setViewDistance(setup->getViewDistance());
    }
    // The index operator creates an empty input queue for this id if there is none, and leaves an
    // existing one as it is.
    mInputQueues[id];
    return player;
}

// The type is remembered even while unconnected, and connectToServer applies it later. With a
// connection, the type's row in g_connectionTypes sets the command rate, packet size and both
// network times, and the server is told through an event.
void GameClient::setConnectionType(ConnectionType type) {
    // CTNumTypes is the count of types, not a type, so it must not reach the table lookup below.
    if (type == CTNumTypes)
        return;
    mConnectionType = type;
    if (!mConnection)
        return;
    mConnection->setConnectionType(type);
    const ConnectionSettings& row = g_connectionTypes[type];
    setCommandRate(static_cast<float>(row.commandRate));
    setClientPacketSize(row.clientPacketSize);
    if (io::networkManager) {
        io::networkManager->setInterpolationTime(static_cast<unsigned int>(row.interpolationTime));
        io::networkManager->setExtrapolationTime(static_cast<unsigned int>(row.extrapolationTime));
    }
    if (IGameEventManager* events = mConnection->getGameEventManager())
        events->addEvent(ConnectionTypeEvent(static_cast<unsigned int>(type)));
}

void GameClient::setPacketDropRatio(float ratio) {
    if (mNetClient)
        mNetClient->setPacketDropRatio(ratio);
}

bool GameClient::getConnectionStatus(io::ConnectionStatus& status) {
    return mNetClient && mNetClient->getConnectionStatus(status);
}

void GameClient::setStatsGatheringEnabled(bool on) {
    if (mNetClient)
        mNetClient->setStatsGatheringEnabled(on);
}

bool GameClient::getStatsGatheringEnabled() { return mNetClient && mNetClient->getStatsGatheringEnabled(); }

// The connection keeps a whole number, so a fraction is cut off: 29.9 becomes 29, which
// getCommandRate then reports.
void GameClient::setCommandRate(float rate) {
    if (mConnection)
        mConnection->setUpdateRate(static_cast<int>(rate));
}

float GameClient::getCommandRate() { return mConnection ? static_cast<float>(mConnection->getUpdateRate()) : 0.0f; }

void GameClient::setClientPacketSize(int bytes) {
    if (mConnection)
        mConnection->setPacketSize(bytes);
}

// Assigns the text only when the state differs from the one last shown.
void GameClient::updateStateString() {
    if (mConnectionState == mShownConnectionState)
        return;
    mStateString = kStateStrings[mConnectionState];
    mShownConnectionState = mConnectionState;
}

void GameClient::updateListener() { world::ListenerGW::updatePosition(); }

void GameClient::addTextToChatWindow(const char* text) {
    if (text)
        mPendingChatLines.emplace_back(text);
}

bool GameClient::execRemoteCommand(const std::string& command) {
    if (!getRemoteConsoleActive() || !mConnection || !mConnection->getGameEventManager())
        return false;
    return mConnection->getGameEventManager()->execRemoteCommand(getRemoteConsolePassword(), command);
}

// The connection id is ignored. False means there was no connection, or it lacked one of its two
// managers, and nothing was added.
bool GameClient::confirmGhost(int, unsigned int networkId) {
    if (!mConnection || !mConnection->getGameEventManager() || !mConnection->getGhostManager())
        return false;
    mConnection->getGhostManager()->addGhostable(static_cast<unsigned short>(networkId));
    return true;
}

void GameClient::disconnectAfterPass(int reason) {
    disconnectPending(reason);
    // Set after the call above, so this reason stands whatever that call stored.
    mPendingDisconnectReason = reason;
}

// Decides whether the running game can stay on a server with this mod. A name that is refused or
// not among the listed mods ends the session, the mod already running or one checkXpackModId
// accepts lets it go on, and any other listed mod causes a relaunch.
void GameClient::handleServerInfo(const std::string& mod) {
    if (!isSafeModName(mod)) {
        disconnectAfterPass(kReasonMapNotFound);
        return;
    }
    // Without setup the list is empty and the mod is refused below, so the later use of setup
    // needs no test of its own.
    const std::vector<std::string> mods = setup ? setup->getCustomGameModIds() : std::vector<std::string>();
    const auto listed =
        std::find_if(mods.begin(), mods.end(), [&](const std::string& id) { return equalsIgnoreCase(id, mod); });
    if (listed == mods.end()) {
        disconnectAfterPass(kReasonMapNotFound);
        return;
    }
    CustomGame game;
    // Takes the spelling from the list, not the server's, as the two may differ in case: "MyMod"
    // matches "mymod".
    game.modId = *listed;
    if (equalsIgnoreCase(setup->getModId(), mod) || XpackUtils::checkXpackModId(game))
        return;
    if (!relaunchIntoMod(*listed))
        disconnectAfterPass(kReasonDisconnected);
}

bool GameClient::relaunchIntoMod(const std::string& mod) {
    // The address becomes part of the command line built below, so it must pass as a host address
    // first.
    if (!isHostAddress(mServerAddress) || !setup)
        return false;
    // The password travels through setup and is not written into the command line.
    setup->setJoinPasswordForRestart(mPassword);
    setup->restartTarvosexe("+joinServer " + mServerAddress + " +isInternet 1", mod);
    return true;
}

// Takes over the level and rules the server announces, loads the level and acknowledges it. The
// path, mod name and level archive are all checked before any rule is applied, and a failed check
// disconnects at once with kReasonMapNotFound.
void GameClient::handleSetLevel(const SetLevelEvent& event) {
    const std::string text = fields::textOf(event.mLevelPath);
    const std::string mod = fields::textOf(event.mStartupScript);
    const std::optional<io::GamePath> level = serverLevelPath(text);
    if (!level || !isSafeModName(mod)) {
        debugError() << "Level path or mod from the server refused: " << text << " " << mod;
        disconnect(kReasonMapNotFound);
        return;
    }
    mGameLevelPath = level->str();
    if (setup)
        setup->setClientLevelPath(mGameLevelPath);
    mModName = mod;
    // With a disconnect already pending, the path and mod stay stored but nothing is loaded or
    // acknowledged.
    if (mDisconnectPending)
        return;
    if (!findLevelArchive(mGameLevelPath)) {
        disconnect(kReasonMapNotFound);
        return;
    }
    setTimeAllowedOutSideWorld(event.mTimeAllowedOutSideWorld);
    mMaxNameTagDistance = static_cast<float>(event.mNameTagDistance);
    mMaxNameTagDistanceScope = static_cast<float>(event.mNameTagDistanceScope);
    if (setup)
        setup->setNameTagDistance();
    mTickets = {event.mTicketsTeam1, event.mTicketsTeam2};
    mMinNrOfPlayers = event.mMinNrOfPlayers;
    setGamePlayMode(static_cast<int>(event.mGamePlayMode));
    if (setup)
        setup->setGamePlayMode(static_cast<GamePlayMode>(event.mGamePlayMode));
    setTimeLimit(event.mTimeLimit);
    showLoadText(mGameLevelPath);
    // Must come after the path and mod name are stored, which it reads, and before the
    // acknowledgement, which uses the checksum it computes.
    load();
    // The answer mixes this connection's challenge with the content checksum, so it depends on
    // both. Without a connection or event manager nothing is sent.
    if (IGameEventManager* events = mConnection ? mConnection->getGameEventManager() : nullptr)
        events->addEvent(AckEvent(challengeWord(mConnection->getChallenge()) ^ kContentCheckKey ^ mContentChecksum));
    if (setup)
        setup->updateBloodStatus();
}

}  // namespace quor::gw
