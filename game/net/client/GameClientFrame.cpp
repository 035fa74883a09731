// The game client's frame: the chat lines, the received packets with their events, the due ticks, the send
// pass, and the wait for a restarting server.
#include "core/Debug.h"
#include "game/api/GwMenu.h"
#include "game/api/ISetup.h"
#include "game/api/IVoteHelper.h"
#include "game/rules/ActionBuffer.h"
#include "game/net/events/GameEvent.h"
#include "game/net/client/ClientShows.h"
#include "game/net/client/GameClient.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Console.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/file/System.h"
#include "menu/api/IMenuManager.h"
#include "platform/mac/Charsets.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The streams a server may write to a client: game events and ghosts. Player actions are the client's own,
// and downloads would write files under names the server chooses.
constexpr unsigned int kServerStreams = 1u << 1 | 1u << 2;

menu::GwLoadMenu* clientLoadMenu() { return menu::menuManager ? menu::menuManager->getLoadMenu() : nullptr; }

bool loadingTextShown() {
    menu::GwLoadMenu* menu = clientLoadMenu();
    return menu && menu->getShowLoadingText();
}

}  // namespace

void GameClient::clearInputQueues() {
    for (auto& [id, queue] : mInputQueues)
        queue.clear();
}

void GameClient::update(int ticks, float tickLength) {
    const double now = io::exactTime();
    const auto elapsed = static_cast<float>(now - mLastUpdateTime);
    mLastUpdateTime = now;
    if (getGameStatus() == 1 && world::playerManager)
        if (world::IPlayer* local = world::playerManager->getLocalHumanPlayer())
            if (GWPlayer* player = asGWPlayer(local))
                player->update(elapsed);
    if (!mNetClient) {
        if (mReconnect)
            reconnectToServerUpdate(elapsed);
        clearInputQueues();
        return;
    }
    for (const std::string& line : std::exchange(mPendingChatLines, {})) {
        if (io::mainConsole && setup && setup->consoleOverlayUp())
            io::mainConsole->output(line);
        else if (gwMenu)
            gwMenu->outputChatMessage(PSL::WidenWindows1252(line), nullptr, 0);
    }
    if (voteHelper)
        voteHelper->updateTime(tickLength);
    processReceivedPackets();
    if (!mNetClient) {
        clearInputQueues();
        return;
    }
    if (mSimulationActive) {
        if (ticks > kMaxTicksPerFrame) {
            clearInputQueues();
            ticks = 1;
        }
        if (mLocalPlayer && mLocalPlayer->getActionBuffer()) {
            const std::size_t length = mLocalPlayer->getActionBuffer()->size();
            if (length < kSuspendPredictionAt) {
                IStringManager* strings = mConnection ? mConnection->getStringManager() : nullptr;
                if (strings && strings->shouldDisplayChokeMessage())
                    showDisconnectNotice("CHAT_FLOOD_ERROR");
                else
                    clearDisconnectNotice();
                mPredictionSuspended = false;
            } else {
                if (!loadingTextShown() && !mReconnect)
                    showDisconnectNotice("GAME_MESSAGE_CONNECTION_PROBLEM");
                mPredictionSuspended = true;
            }
            if (length > kDisconnectAbove) {
                disconnect(kReasonDisconnected);
                showDisconnected();
                return;
            }
        }
        for (int tick = 0; tick < ticks; ++tick)
            simulateFrame(tickLength);
    }
    processGameStateAndSendPackets(ticks, elapsed);
    updateStateString();
    clearInputQueues();
    mLastUpdateTime = io::exactTime();
}

void GameClient::disconnectPending(int reason) {
    mDisconnectPending = true;
    mPassReason = reason;
}

void GameClient::processReceivedPackets() {
    mDisconnectPending = false;
    mPassReason = 0;
    for (;;) {
        if (!mNetClient || !mConnection)
            return;
        io::BitStream& stream = mConnection->getReceiveStream();
        stream.clear();
        stream.setByteSizeLimit(0);
        const io::PResult result = mNetClient->receive(&stream);
        if (result == io::PRNoPacket)
            break;
        stream.seekBits(io::SEEK_ORIGIN_BEGIN);
        stream.setMode(io::BS_READ);
        switch (static_cast<int>(result)) {
        case io::PROk: {
            mLastPacketTime = io::exactTime();
            if (!mConnection->processReceivedPacket())
                break;
            const unsigned int mask = mConnection->getReceivedMask();
            if (mask & ~kServerStreams) {
                debugError() << "Game packet with streams 0x" << std::hex << mask << std::dec
                             << " from the server dropped";
                break;
            }
            if (IGameEventManager* events = mask & 1u << 1 ? mConnection->getGameEventManager() : nullptr) {
                if (!events->processReceivedPacket(&stream)) {
                    debugError() << "Unreadable game events from the server";
                    break;
                }
                ClientConnection* connection = mConnection.get();
                while (GameEvent* event = events->getNextRcvdEvent()) {
                    handleGameEventManagerEvent(event);
                    delete event;
                    if (mConnection.get() != connection)
                        return;  // an event ended the connection
                }
            }
            if (IGhostManager* ghosts = mask & 1u << 2 ? mConnection->getGhostManager() : nullptr) {
                ghosts->processReceivedPacket(&stream);
                if (ghosts->getSpecialEventFlag()) {
                    ghosts->setSpecialEventFlag(false);
                    if (mLocalPlayer)
                        mLocalPlayer->setSpecialEventTimer(1.0f);
                }
            }
            break;
        }
        case io::PRTimeOut:
        case io::PRDisconnect:
            disconnectPending(0);
            break;
        case 21:
            disconnectPending(kReasonKicked);
            break;
        case io::PRBanned:
            disconnectPending(kReasonBanned);
            break;
        case 26:
            disconnectPending(kReasonRefused);
            break;
        case 27:
            disconnectPending(kReasonDataDiffers);
            break;
        case 25:
            mReconnect = true;
            disconnectPending(0);
            break;
        default:
            break;
        }
    }
    if (!mDisconnectPending)
        return;
    if (!loadingTextShown() && !mReconnect)
        showConnectionLost();
    else
        clearDisconnectNotice();
    const int reason = mPendingDisconnectReason != 0 ? mPendingDisconnectReason : mPassReason;
    mPendingDisconnectReason = 0;
    disconnect(reason);
}

void GameClient::processGameStateAndSendPackets(int ticks, float elapsed) {
    if (!mNetClient || !mConnection)
        return;
    int ping = 0;
    if (mNetClient->getPing(&ping))
        mConnection->setLatestPing(ping);
    bool delivered = false;
    while (mNetClient->getPacketDeliveryStatus(delivered))
        if (!mConnection->handlePacketStatusNotification(delivered))
            mNetClient->closeConnection(io::PRDisconnect);
    mConnection->setSendTimer(mConnection->getSendTimer() - elapsed);
    if (mConnection->getSendTimer() <= 0.0f || (ticks > 0 && mConnection->getConnectionType() != CTConnecting)) {
        mConnection->setSendTimer(1.0f / static_cast<float>(std::max(mConnection->getUpdateRate(), 1)));
        mConnection->transmitMsgs();
        io::BitStream& stream = mConnection->getSendStream();
        if (stream.getByteSize() > 0) {
            const io::PResult result = mNetClient->bufferPacket(&stream, 0);
            if (result == io::PROk) {
                mConnection->setSendingPaused(false);
                mConnectionState = Connected;
            } else if (result == io::PRSendBufferOverflow) {
                mConnection->setSendingPaused(true);
                mConnectionState = ConnectionProblem;
            }
        }
    }
    mNetClient->send();
}

void GameClient::reconnectToServerUpdate(float elapsed) {
    menu::GwLoadMenu* menu = clientLoadMenu();
    switch (mWaitServer.update(elapsed)) {
    case WaitServer::kIdle:
        if (!mServerAddress.empty() && !mWaitServer.waitForServer(mServerAddress, kReconnectWait))
            debugError() << "Wait for server failed.";
        break;
    case WaitServer::kWaiting:
        if (menu)
            menu->setShowLoadingText(true);
        break;
    case WaitServer::kAnswered: {
        mReconnect = false;
        const std::string mod = setup ? setup->getNextModForClientRestart() : std::string();
        const auto init = isSafeModName(mod) ? io::GamePath::confine("mods/" + mod + "/init.con") : std::nullopt;
        const bool present = init && io::fileManager && io::fileManager->fileExists(*init);
        if (menu) {
            if (present)
                menu->joinServer(mServerAddress);
            else
                menu->cancelMultiplayer(kReasonMapNotFound, std::string());
        }
        break;
    }
    case WaitServer::kTimedOut:
    case WaitServer::kSendFailed:
    default:
        mReconnect = false;
        if (menu)
            menu->cancelMultiplayer(kReasonDisconnected, std::string());
        break;
    }
}

}  // namespace quor::gw
