// What the server does with each game event a client sends: every event acts for the player of the
// connection it arrived on, whatever player id it carries. The join's events act once each, in order.
#include "core/Debug.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/GameEvent.h"
#include "game/net/server/GameServer.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/events/SilentEvents.h"
#include "game/rules/GWPlayer.h"
#include "io/file/System.h"

#include <cstdint>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// An unchecked downcast: it is valid only inside the case whose type matches E, since the event's
// type value is the sole proof of its class.
template <class E>
const E& as(const GameEvent& event) {
    return static_cast<const E&>(event);
}

}  // namespace

// Returns true on every path, also for a null event or an event that is ignored, so the result
// says nothing about whether it took effect. The player is null until the connection has one,
// which is why the cases that need him test for it.
bool GameServer::handleGameEventManagerEvent(int connectionId, GameEvent* event) {
    if (!mNetServer || !event)
        return true;
    event->logInfo(false, connectionId);
    ClientConnection* connection = getClient(connectionId);
    GWPlayer* player = connection ? connection->getPlayer() : nullptr;
    switch (event->getType()) {
    // The verdict is only stored here; it is acted on when the client reports its database
    // complete. Once the connection is ready, a further answer cannot change it.
    case GameEventType::AckEvent:
        if (connection && !connection->isReady())
            connection->setContentCheckPassed(checkContent(*connection, as<AckEvent>(*event).answer()));
        break;
    case GameEventType::DebugEvent:
        if (connection) {
            const int number = as<DebugEvent>(*event).mDebugNumber;
            // The difference is taken in 64 bits so that extreme client values cannot overflow an
            // int. After 5, number 6 passes and 7 is reported, as 7 - 5 is 2; a repeated or lower
            // number is not reported.
            if (static_cast<std::int64_t>(number) - connection->getLastDebugNumber() >= 2)
                debugError() << "Debug Number for client " << connectionId << " out of range!!!!!";
            // Stored even after a gap, so one jump is reported once and counting goes on from the
            // new number.
            connection->setLastDebugNumber(number);
        }
        break;
    case GameEventType::CreatePlayerEvent:
        // A connection that already has a player gets no second one.
        if (connection && !player) {
            const auto& request = as<CreatePlayerEvent>(*event);
            createRemotePlayer(connectionId, request.mTeam, fields::textOf(request.mName));
        }
        break;
    case GameEventType::SetPlayerNameEvent:
        if (player) {
            PacedRequest request{PacedKind::Name, 0, 0, fields::textOf(as<SetPlayerNameEvent>(*event).mName)};
            // Only a verdict of Now is carried out here. Otherwise the request is left to the
            // pace, and a waiting one reaches the same handler later through handlePacedRequests.
            if (mPace.offer(connectionId, request, io::exactTime()) == RequestPace::Verdict::Now)
                handleRelayedRequest(connectionId, request);
        }
        break;
    case GameEventType::ConnectionTypeEvent:
        setConnectionType(connectionId,
            static_cast<ConnectionType>(as<ConnectionTypeEvent>(*event).mConnectionType));
        // The bandwidth is shared out again because the connection's type has just changed.
        chokeBandwidth();
        break;
    case GameEventType::CreatePlayerAckEvent:
        // The sending connection's own player, once: the id the event carries is not trusted.
        if (connection && !connection->isReady() && !connection->isPlayerAcknowledged()) {
            connection->acknowledgePlayer(io::exactTime());
            if (IEventLogger* logger = setup ? setup->getEventLogger() : nullptr) {
                logger->beginEvent("connectPlayer", player);
                // The player may be missing at this point; the log then gets the connection's id
                // in his place.
                logger->addEventParam("player_id", player ? player->getId() : connectionId);
                logger->endEvent();
            }
        }
        break;
    case GameEventType::VoteEvent: {
        const auto& vote = as<VoteEvent>(*event);
        // Kinds above 2 are dropped before they take up any of the connection's pace.
        if (connection && vote.mKind <= 2) {
            PacedRequest request{PacedKind::Vote, static_cast<int>(vote.mKind), vote.mChoice, std::string()};
            if (mPace.offer(connectionId, request, io::exactTime()) == RequestPace::Verdict::Now)
                handleRelayedRequest(connectionId, request);
        }
        break;
    }
    case GameEventType::ChallengeResponseEvent:
        // A repeated response from a joined connection is ignored, so the level, map list and
        // database are not sent to it again.
        if (connection && !connection->isJoined())
            authentificationOk(0, connectionId);
        break;
    case GameEventType::ReqScoutCameraEvent:
        if (player)
            toggleScoutCamera(static_cast<unsigned short>(as<ReqScoutCameraEvent>(*event).networkId()),
                static_cast<unsigned char>(player->getId()));
        break;
    case GameEventType::SpecialGameEvent: {
        const SpecialGameEventType kind = as<SpecialGameEvent>(*event).kind();
        if (kind == SpecialGameEventType::TeamKillPunish) {
            if (player)
                TKPunish(player->getId());
        } else if (kind == SpecialGameEventType::TeamKillForgive) {
            if (player)
                TKForgive(player->getId());
        } else {
            // Any kind other than punish and forgive ends here and is answered with the simulation
            // state and world time, to this connection alone. No player is needed for that.
            sendSimulationMsg(connectionId, true);
        }
        break;
    }
    case GameEventType::ChatFragmentEvent:
        // Fragments are handed to the connection's own string manager. When it rejects one, the
        // disconnect is queued rather than carried out, so the connection still exists for the
        // rest of this call.
        if (connection && connection->getStringManager() &&
            !connection->getStringManager()->processReceivedEvent(static_cast<ChatFragmentEvent*>(event), connectionId))
            queueDisconnect(connectionId, 13);
        break;
    case GameEventType::SpawnRequestEvent:
        if (player) {
            const auto& spawn = as<SpawnRequestEvent>(*event);
            player->setSpawnGroup(spawn.spawnGroup());
            // Group 0 is stored but leaves the kit alone. A request with group 0 and kit 3 changes
            // only the group; with group 2 and kit 3 it changes both.
            if (spawn.spawnGroup() != 0)
                player->setKit(spawn.kit());
        }
        break;
    case GameEventType::SuicideEvent:
        // The connection's id is used as the player's id, so a client can only end its own
        // player's life. The checks on the round and on his being alive are in suicide.
        suicide(connectionId);
        break;
    case GameEventType::DatabaseCompleteAckEvent:
        // The last step of the join, open only to a connection that has joined and is not yet
        // ready. Setting it ready closes this case and the AckEvent and CreatePlayerAckEvent cases
        // for good measure against repeats.
        if (connection && connection->isJoined() && !connection->isReady()) {
            sendSimulationMsg(connectionId, true);
            connection->setReady(true);
            if (player)
                player->setIsConnected(true);
            // Here the stored content verdict takes effect: a failed check queues a disconnect
            // with reason 27, although the connection was just made ready.
            if (!connection->isContentCheckPassed())
                queueDisconnect(connectionId, kReasonContentCheck);
        }
        break;
    case GameEventType::SetTeamEvent:
        if (player)
            setTeam(player, as<SetTeamEvent>(*event).team());
        break;
    case GameEventType::RadioMessageEvent:
        if (player) {
            const auto& radio = as<RadioMessageEvent>(*event);
            // The team flag is packed as 1 or 0 into the request's second number, and
            // handleRelayedRequest turns it back with a test against 0.
            PacedRequest request{PacedKind::Radio, radio.messageId(), radio.teamRadio() ? 1 : 0, std::string()};
            if (mPace.offer(connectionId, request, io::exactTime()) == RequestPace::Verdict::Now)
                handleRelayedRequest(connectionId, request);
        }
        break;
    case GameEventType::RemoteCommandEvent:
        // With the remote console off, the command is dropped before its password and text are
        // even read.
        if (connection && getRemoteConsoleActive()) {
            const auto& remote = as<RemoteCommandEvent>(*event);
            handleRemoteCommand(connectionId,
                RemoteCommand{fields::textOf(remote.mPassword), fields::textOf(remote.mCommand)});
        }
        break;
    case GameEventType::ChangeKitEvent:
        if (player)
            changeKit(player, static_cast<unsigned char>(as<ChangeKitEvent>(*event).kit()));
        break;
    default:
        break;
    }
    return true;
}

}  // namespace quor::gw
