// The game client's rows for the server's session events: the connection's numbering and rate, the simulation,
// the challenge, the mod and level, the rules, the game status with a restart, the map list, votes, chat and
// the server's texts.
#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "game/net/client/ClientEventRows.h"
#include "game/net/client/ClientShows.h"
#include "game/net/client/GameClient.h"
#include "game/net/client/ServerNames.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/EventFields.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/events/SilentEvents.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameWords.h"

namespace quor::gw {

using namespace quor::tal2;
using T = GameEventType;

namespace sessionEvents {

// A number may run at most one ahead of the last one: after 7, an 8 passes and a 9 is logged.
// Lower numbers pass without a log line. The received number is stored in either case, so after a
// jump to 9 the next event is measured against 9 and one gap gives one log line.
void debugNumber(GameClient& client, const DebugEvent& event) {
    const int number = event.mDebugNumber;
    if (ClientConnection* connection = client.getConnection()) {
        if (number > connection->getLastDebugNumber() + 1)
            debugError() << "Debug Number out of range!!!!!";
        connection->setLastDebugNumber(number);
    }
}

// Start and stop are handled alike: after the flag is set, the local player's buffered actions are
// cleared and the prediction's actions restarted, so nothing gathered before the switch carries
// over. The prediction is restarted even when no local player exists yet.
void simulation(GameClient& client, const SimulationEvent& event) {
    client.ticks().setSimulationActive(event.running());
    GWPlayer* local = client.getLocalPlayer();
    if (local && local->getActionBuffer())
        local->getActionBuffer()->clear(0);
    client.prediction().restartActions();
}

void updateRate(GameClient& client, const UpdateRateEvent& event) {
    if (ClientConnection* connection = client.getConnection())
        connection->setServerUpdateRate(event.updateRate());
}

void vote(GameClient& client, const VoteEvent& event) {
    client.messages().vote(event, client.players(), client.getMapVotes());
}

void mapEntry(GameClient&, const MapEvent& entry) {
    // Entries not marked as listed are passed over. The setup takes the game play mode as text,
    // hence the conversion from the number in the event.
    if (entry.mListed && setup)
        setup->addLevel(fields::textOf(entry.mLevel), gpmToString(static_cast<GamePlayMode>(entry.mGamePlayMode)),
            fields::textOf(entry.mMod));
}

// The challenge string is set up on the connection before the response is queued, and both the
// connection and the event manager are tested first, so no response goes out without a string
// behind it.
void challenge(GameClient& client, const ChallengeEvent& event) {
    IGameEventManager* events = client.link().events();
    if (client.getConnection() && events) {
        client.getConnection()->initChallengeString(event.mChallenge.data());
        events->addEvent(ChallengeResponseEvent());
    }
}

void gameRules(GameClient& client, const GameRulesEvent& rules) {
    client.prediction().setViewRules(rules.mExternalViews, rules.mNoseCamera);
    client.setTimeLimit(rules.mTimeLimit);
    const int mode = client.getGamePlayMode();
    // The factor depends on the client's current mode, not on anything in the event: a ratio of
    // 1.5 becomes 150 under GPM_CQ or GPM_COOP and stays 1.5 in other modes.
    const float tickets = mode == GPM_CQ || mode == GPM_COOP ? 100.0f * rules.mTicketRatio : rules.mTicketRatio;
    // Friendly fire is scaled in every mode, 0.5 to 50. The nose camera flag is turned round
    // because the briefing page takes the refusal, not the permission.
    showRules(rules.mCrossHairCenterPoint, 100.0f * rules.mSoldierFFRatio, tickets, !rules.mNoseCamera);
}

void welcome(GameClient&, const WelcomeMsgEvent& welcome) {
    // The event's kind serves as the index of the line on the briefing page.
    showWelcomeLine(welcome.mKind, fields::textOf(welcome.mMessage));
}

void serverInfo(GameClient& client, const ServerInfoEvent& event) {
    ClientLink& link = client.link();
    // Address and password go along because a relaunch into the server's mod needs them to reach
    // the same server again.
    const int reason = client.session().serverMod(fields::textOf(event.mModId), link.serverAddress(), link.password());
    if (reason != 0)
        link.disconnectAfterPass(reason);
}

void serverName(GameClient&, const ServerInfoEvent2& event) { showServerName(fields::textOf(event.mServerName)); }

void gameStatus(GameClient& client, const GameStatusEvent& status) {
    // Compares with the status the client still holds, so setGameStatus has to stay at the end.
    // The score board is hidden on the step from 2 to 3, not when 3 follows another status.
    if (status.mStatus == 3 && client.getGameStatus() == 2)
        hideScoreBoard();
    if (status.mStatus == GameStatusEvent::kServerRestart) {
        // With a restart, the next-level field carries the name of a mod.
        const std::string mod = fields::textOf(status.mNextLevel);
        // The name is checked before anything is kept. A refused one leaves the pending rejoin,
        // the reconnect password, the setup's next mod and the client's game status as they were.
        if (!isSafeModName(mod)) {
            client.link().disconnectAfterPass(clientReason::kMapNotFound);
            return;
        }
        // The rejoin mark, the password and the next mod belong together: the restarted client
        // needs all three to come back to this server.
        client.rejoin().setPending(true);
        client.setReconnectPassword(fields::textOf(status.mReconnectPassword));
        if (setup)
            setup->setNextModForClientRestart(mod);
    }
    client.setGameStatus(status.mStatus);
}

void chatFragment(GameClient& client, ChatFragmentEvent& event) {
    // Fragments go to the string manager of the current connection, not to the message rows;
    // without a connection or a manager the fragment is dropped.
    if (IStringManager* strings = client.getConnection() ? client.getConnection()->getStringManager() : nullptr)
        strings->processReceivedEvent(&event, -1);
}

// Writes the same time limit as gameRules, so the later of the two events wins.
void timerSync(GameClient& client, const TimerSyncEvent& event) { client.setTimeLimit(event.timeLimit()); }

void setLevel(GameClient& client, const SetLevelEvent& event) { client.handleSetLevel(event); }

void sessionId(GameClient& client, const SessionIdEvent& event) {
    client.session().setSessionString(fields::textOf(event.mSessionId));
}

}  // namespace sessionEvents

std::vector<ClientEventRow> clientSessionEventRows() {
    using namespace sessionEvents;
    // Each row ties a handler, given as template argument, to the event type it serves. The
    // handler's second parameter has to be the class of that type, and a handler left out of this
    // list is not part of the returned table.
    return {
        clientEventRow<debugNumber>(T::DebugEvent),
        clientEventRow<simulation>(T::SimulationEvent),
        clientEventRow<updateRate>(T::UpdateRateEvent),
        clientEventRow<vote>(T::VoteEvent),
        clientEventRow<mapEntry>(T::MapEvent),
        clientEventRow<challenge>(T::ChallengeEvent),
        clientEventRow<gameRules>(T::GameRulesEvent),
        clientEventRow<welcome>(T::WelcomeMsgEvent),
        clientEventRow<serverInfo>(T::ServerInfoEvent),
        clientEventRow<serverName>(T::ServerInfoEvent2),
        clientEventRow<gameStatus>(T::GameStatusEvent),
        clientEventRow<chatFragment>(T::ChatFragmentEvent),
        clientEventRow<timerSync>(T::TimerSyncEvent),
        clientEventRow<setLevel>(T::SetLevelEvent),
        clientEventRow<sessionId>(T::SessionIdEvent),
    };
}

}  // namespace quor::gw
