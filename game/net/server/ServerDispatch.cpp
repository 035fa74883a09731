// What the server does with each game event a client sends: every event acts for the player of the
// connection it arrived on, whatever player id it carries. The join's events act once each, in order.
#include "core/Debug.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/GameEvent.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDeaths.h"
#include "game/net/server/ServerDispatch.h"
#include "game/net/server/ServerJoin.h"
#include "game/net/server/ServerNetwork.h"
#include "game/net/server/ServerPlayerServices.h"
#include "game/net/server/ServerPlayers.h"
#include "game/net/server/ServerReasons.h"
#include "game/net/server/ServerRelays.h"
#include "game/rules/GameState.h"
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

// An event as it arrived: the connection it came on (null when gone) and that connection's player.
struct Arrival {
    // References to the dispatcher's parts and to the event, so an Arrival is valid only during
    // the handle call that builds it.
    const ServerDispatch::Parts& parts;
    int connectionId;
    ClientConnection* connection;
    GWPlayer* player;
    GameEvent& event;

    // An unchecked cast: it is right only because the dispatch table pairs each handler with the
    // event type it asks for.
    template <class E>
    const E& as() const {
        return static_cast<const E&>(event);
    }
};

// Only stores the outcome; a failed check takes effect in onDatabaseCompleteAck. Once the
// connection is ready, further answers are ignored.
void onAck(const Arrival& a) {
    if (a.connection && !a.connection->isReady())
        a.connection->setContentCheckPassed(a.parts.join.checkContent(*a.connection, a.as<AckEvent>().answer()));
}

void onDebug(const Arrival& a) {
    if (!a.connection)
        return;
    const int number = a.as<DebugEvent>().mDebugNumber;
    // Reports a jump of two or more: after 7, number 8 is quiet and 9 is reported. The subtraction
    // is done in 64 bits so that extreme numbers from a client cannot overflow it.
    if (static_cast<std::int64_t>(number) - a.connection->getLastDebugNumber() >= 2)
        debugError() << "Debug Number for client " << a.connectionId << " out of range!!!!!";
    // Stored even after a jump, so one gap is reported once and counting resumes from the new
    // number.
    a.connection->setLastDebugNumber(number);
}

// A connection that already has a player is ignored, so repeating the request does not create a
// second one.
void onCreatePlayer(const Arrival& a) {
    if (a.connection && !a.player) {
        const auto& request = a.as<CreatePlayerEvent>();
        a.parts.players.createRemote(a.connectionId, request.mTeam, fields::textOf(request.mName));
    }
}

// The name is not changed here but offered to the relays as a paced request, as votes and radio
// messages are.
void onSetPlayerName(const Arrival& a) {
    if (a.player)
        a.parts.relays.offer(a.connectionId, {PacedKind::Name, 0, 0, fields::textOf(a.as<SetPlayerNameEvent>().mName)});
}

// The type is stored before chokeBandwidth runs, so the bandwidth step can already see the new
// one.
void onConnectionType(const Arrival& a) {
    a.parts.connections.setConnectionType(a.connectionId,
        static_cast<ConnectionType>(a.as<ConnectionTypeEvent>().mConnectionType));
    a.parts.connections.chokeBandwidth();
}

// The sending connection's own player, once: the id the event carries is not trusted.
void onCreatePlayerAck(const Arrival& a) {
    // Passes once per connection, and only before it is ready, which keeps the acknowledge time
    // and the log entry below from being repeated.
    if (!a.connection || a.connection->isReady() || a.connection->isPlayerAcknowledged())
        return;
    a.connection->acknowledgePlayer(io::exactTime());
    if (IEventLogger* logger = setup ? setup->getEventLogger() : nullptr) {
        // The player's id comes with the player; without one the connection's stands in.
        logger->beginEvent("connectPlayer", a.player);
        if (!a.player)
            logger->addEventParam("player_id", a.connectionId);
        logger->endEvent();
    }
}

// Kinds above 2 are dropped. The vote needs a connection but not a player.
void onVote(const Arrival& a) {
    const auto& vote = a.as<VoteEvent>();
    if (a.connection && vote.mKind <= 2)
        a.parts.relays.offer(a.connectionId,
            {PacedKind::Vote, static_cast<int>(vote.mKind), vote.mChoice, std::string()});
}

// Accepted until the connection has joined; a response arriving later has no effect.
void onChallengeResponse(const Arrival& a) {
    if (a.connection && !a.connection->isJoined())
        a.parts.join.authentificationOk(a.connectionId);
}

// The camera is named by the client's network id, cut to 16 bits, but the player id comes from the
// connection, so a client can act only for its own player.
void onReqScoutCamera(const Arrival& a) {
    if (a.player)
        a.parts.services.toggleScoutCamera(static_cast<unsigned short>(a.as<ReqScoutCameraEvent>().networkId()),
            static_cast<unsigned char>(a.player->getId()));
}

// Punishing and forgiving need a player, since they act on its id. Every other kind falls through
// to the last branch, which answers with the simulation message and works without a player.
void onSpecial(const Arrival& a) {
    const SpecialGameEventType kind = a.as<SpecialGameEvent>().kind();
    if (kind == SpecialGameEventType::TeamKillPunish) {
        if (a.player)
            a.parts.services.punishTeamKill(a.player->getId());
    } else if (kind == SpecialGameEventType::TeamKillForgive) {
        if (a.player)
            a.parts.services.forgiveTeamKill(a.player->getId());
    } else {
        a.parts.join.sendSimulationMsg(a.connectionId, true);
    }
}

void onChatFragment(const Arrival& a) {
    IStringManager* chat = a.connection ? a.connection->getStringManager() : nullptr;
    // The string manager takes a pointer it may write through, which as() cannot give, hence the
    // direct cast. A fragment it refuses gets the connection queued for disconnecting; with no
    // connection or string manager the fragment is dropped.
    if (chat && !chat->processReceivedEvent(static_cast<ChatFragmentEvent*>(&a.event), a.connectionId))
        a.parts.connections.queueDisconnect(a.connectionId, 13);
}

// Group 0 is stored like any other, but the kit sent with it is ignored and the player keeps the
// one set before.
void onSpawnRequest(const Arrival& a) {
    if (!a.player)
        return;
    const auto& spawn = a.as<SpawnRequestEvent>();
    a.player->setSpawnGroup(spawn.spawnGroup());
    if (spawn.spawnGroup() != 0)
        a.player->setKit(spawn.kit());
}

void onSuicide(const Arrival& a) { a.parts.deaths.suicide(a.connectionId); }

// Completes the join: it needs a joined connection that is not yet ready, and setting it ready
// makes a repeated acknowledgement stop at this check.
void onDatabaseCompleteAck(const Arrival& a) {
    if (!a.connection || !a.connection->isJoined() || a.connection->isReady())
        return;
    // The simulation message and the registered managers come before the ready mark, so whatever
    // depends on readiness starts only after both. The player, if there is one, is marked
    // connected last.
    a.parts.join.sendSimulationMsg(a.connectionId, true);
    a.parts.join.managersRegistered(*a.connection);
    a.connection->setReady(true);
    if (a.player)
        a.player->setIsConnected(true);
    // Acts on the result stored by onAck. It is final here, because onAck no longer changes it for
    // a ready connection. A failed client still becomes ready and is then queued for
    // disconnecting.
    if (!a.connection->isContentCheckPassed())
        a.parts.connections.queueDisconnect(a.connectionId, serverReason::kContentCheck);
}

void onSetTeam(const Arrival& a) {
    if (a.player)
        a.parts.players.setTeam(a.player, a.as<SetTeamEvent>().team());
}

// Sent on behalf of the connection's player; the team flag travels as 1 or 0 in the request's
// second number.
void onRadioMessage(const Arrival& a) {
    if (!a.player)
        return;
    const auto& radio = a.as<RadioMessageEvent>();
    a.parts.relays.offer(a.connectionId,
        {PacedKind::Radio, radio.messageId(), radio.teamRadio() ? 1 : 0, std::string()});
}

// Dropped unless the remote console is active. No player is needed, so a connection can send
// commands before it has one; the password goes along with the command to handleRemoteCommand.
void onRemoteCommand(const Arrival& a) {
    if (!a.connection || !a.parts.game.remoteConsoleActive)
        return;
    const auto& remote = a.as<RemoteCommandEvent>();
    a.parts.relays.handleRemoteCommand(a.connectionId,
        RemoteCommand{fields::textOf(remote.mPassword), fields::textOf(remote.mCommand)});
}

// The kit number is cut to 8 bits before it is handed on, so 257 would arrive as 1.
void onChangeKit(const Arrival& a) {
    if (a.player)
        a.parts.services.changeKit(a.player, static_cast<unsigned char>(a.as<ChangeKitEvent>().kit()));
}

// The type must be the one whose class the handler passes to as(); a wrong pairing would compile
// and read the event as a different class. A new client event needs a handler and a row.
struct DispatchRow {
    GameEventType type;
    void (*handle)(const Arrival&);
};

// The events a client may send; the server ignores any other.
constexpr DispatchRow kDispatchRows[] = {
    {GameEventType::AckEvent, onAck},
    {GameEventType::DebugEvent, onDebug},
    {GameEventType::CreatePlayerEvent, onCreatePlayer},
    {GameEventType::SetPlayerNameEvent, onSetPlayerName},
    {GameEventType::ConnectionTypeEvent, onConnectionType},
    {GameEventType::CreatePlayerAckEvent, onCreatePlayerAck},
    {GameEventType::VoteEvent, onVote},
    {GameEventType::ChallengeResponseEvent, onChallengeResponse},
    {GameEventType::ReqScoutCameraEvent, onReqScoutCamera},
    {GameEventType::SpecialGameEvent, onSpecial},
    {GameEventType::ChatFragmentEvent, onChatFragment},
    {GameEventType::SpawnRequestEvent, onSpawnRequest},
    {GameEventType::SuicideEvent, onSuicide},
    {GameEventType::DatabaseCompleteAckEvent, onDatabaseCompleteAck},
    {GameEventType::SetTeamEvent, onSetTeam},
    {GameEventType::RadioMessageEvent, onRadioMessage},
    {GameEventType::RemoteCommandEvent, onRemoteCommand},
    {GameEventType::ChangeKitEvent, onChangeKit},
};

}  // namespace

// Looks up the connection and its player once and gives both to the handler. Either may be null,
// so each handler tests what it needs. The event is not deleted here.
void ServerDispatch::handle(int connectionId, GameEvent* event) {
    if (!mParts.network.running() || !event)
        return;
    // Logged before the table is searched, so events of types the server ignores appear in the log
    // too.
    event->logInfo(false, connectionId);
    ClientConnection* connection = mParts.connections.getClient(connectionId);
    const Arrival arrival{mParts, connectionId, connection, connection ? connection->getPlayer() : nullptr, *event};
    // A plain search in table order that stops at the first match; each type has one row, and
    // without a match nothing happens.
    for (const DispatchRow& row : kDispatchRows)
        if (row.type == event->getType()) {
            row.handle(arrival);
            break;
        }
}

}  // namespace quor::gw
