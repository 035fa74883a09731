/*
 * Fills the events that take a client from the server's greeting to a running level, and lays out
 * their fields for the wire. Texts are fitted to fixed-size fields when an event is built, and the
 * ids and names of the greeting also leave a debug message when they are too long. The same rows
 * serve writing and reading, so both ends must agree on their order and widths.
 */
#include "game/net/events/SessionEvents.h"

#include "core/Debug.h"

namespace quor::gw {

using namespace fields;

namespace {

// Reported and cut when longer than the field.
template <std::size_t N>
void setReported(Text<N>& out, const std::string& text, const char* message) {
    // N is deduced from the field, so the limit follows its declaration. For a 15-byte id, 15
    // characters pass silently; 16 are reported in full and then cut.
    if (text.size() > N)
        quor::tal2::debugError() << message << text;
    setText(out, text);
}

}  // namespace

ServerInfoEvent::ServerInfoEvent(const std::string& gameId, const std::string& modId, const std::string& mapId) {
    setReported(mGameId, gameId, "gameId to long ");
    setReported(mModId, modId, "modId to long ");
    setReported(mMapId, mapId, "mapId to long ");
}

const EventRows<ServerInfoEvent>& ServerInfoEvent::rows() {
    using E = ServerInfoEvent;
    static const EventRows<E> rows{field<&E::mGameId, Chars>(), field<&E::mModId, Chars>(), field<&E::mMapId, Chars>()};
    return rows;
}

ServerInfoEvent2::ServerInfoEvent2(const std::string& serverName) {
    setReported(mServerName, serverName, "serverName to long ");
}

const EventRows<ServerInfoEvent2>& ServerInfoEvent2::rows() {
    static const EventRows<ServerInfoEvent2> rows{field<&ServerInfoEvent2::mServerName, Chars>()};
    return rows;
}

// Copies exactly 10 bytes without stopping at a zero, so the caller must supply that many. A null
// pointer copies nothing and leaves the field as initialised.
ChallengeEvent::ChallengeEvent(const char* challenge) {
    for (std::size_t i = 0; challenge && i < kBytes; ++i)
        mChallenge[i] = challenge[i];
}

// The challenge goes as it is, zeros within included.
const EventRows<ChallengeEvent>& ChallengeEvent::rows() {
    static const EventRows<ChallengeEvent> rows{field<&ChallengeEvent::mChallenge, Raw>()};
    return rows;
}

const EventRows<SetLevelEvent>& SetLevelEvent::rows() {
    using E = SetLevelEvent;
    // The two paths are fixed 64-byte fields. The tickets take 16 bits each, while the time limit
    // and play mode take 32, matching their members.
    static const EventRows<E> rows{
        field<&E::mLevelPath, Padded>(),
        field<&E::mStartupScript, Padded>(),
        field<&E::mTimeAllowedOutSideWorld, Bits<8>>(),
        field<&E::mNameTagDistance, Bits<8>>(),
        field<&E::mNameTagDistanceScope, Bits<16>>(),
        field<&E::mScriptCheck, Bits<8>>(),
        field<&E::mTicketsTeam1, Bits<16>>(),
        field<&E::mTicketsTeam2, Bits<16>>(),
        field<&E::mMinNrOfPlayers, Bits<8>>(),
        field<&E::mTimeLimit, Bits<32>>(),
        field<&E::mGamePlayMode, Bits<32>>(),
    };
    return rows;
}

// Keeps at most 63 characters, so the last of the 64 bytes stays free.
SessionIdEvent::SessionIdEvent(const std::string& sessionId) { setText(mSessionId, sessionId, kBytes - 1); }

const EventRows<SessionIdEvent>& SessionIdEvent::rows() {
    static const EventRows<SessionIdEvent> rows{field<&SessionIdEvent::mSessionId, Padded>()};
    return rows;
}

const EventRows<AckEvent>& AckEvent::rows() {
    static const EventRows<AckEvent> rows{field<&AckEvent::mAnswer, Bits<32>>()};
    return rows;
}

const EventRows<DataBaseCompleteEvent>& DataBaseCompleteEvent::rows() {
    using E = DataBaseCompleteEvent;
    // The ids are told apart only by position: spawn points first, then scores.
    static const EventRows<E> rows{field<&E::mSpawnPointManagerId, Bits<16>>(), field<&E::mScoreManagerId, Bits<16>>()};
    return rows;
}

const EventRows<SimulationEvent>& SimulationEvent::rows() {
    using E = SimulationEvent;
    // The world time travels as a float here and keeps fractions of a second, unlike the integer
    // in TimerSyncEvent.
    static const EventRows<E> rows{field<&E::mRunning, Flag>(), field<&E::mWorldTime, Float>()};
    return rows;
}

const EventRows<TimerSyncEvent>& TimerSyncEvent::rows() {
    using E = TimerSyncEvent;
    static const EventRows<E> rows{field<&E::mTimeLimit, Bits<32>>(), field<&E::mWorldTime, Bits<32>>()};
    return rows;
}

const EventRows<UpdateRateEvent>& UpdateRateEvent::rows() {
    // The member is an int but the wire has 8 bits, so only rates from 0 to 255 fit.
    static const EventRows<UpdateRateEvent> rows{field<&UpdateRateEvent::mRate, Bits<8>>()};
    return rows;
}

const EventRows<ConnectionTypeEvent>& ConnectionTypeEvent::rows() {
    // The row is bounded by kMaxType, so a new link class needs that constant raised on both ends.
    static const EventRows<ConnectionTypeEvent> rows{
        field<&ConnectionTypeEvent::mConnectionType, UpTo<ConnectionTypeEvent::kMaxType>>()};
    return rows;
}

}  // namespace quor::gw
