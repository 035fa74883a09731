#pragma once
// The game events of a join and of the session: the server's greeting (game, mod and map, its name, the
// challenge), the level and session text a joining client loads, the content answer, the end of the level
// database, the simulation switch, the clock and the link settings.
#include "game/net/events/EventFields.h"
#include "game/net/events/PlainEvent.h"

#include <string>

namespace quor::gw {

// Server to client, first of a new connection: the setup's game, mod and map ids, at most 15 characters each
// (a longer one is reported and cut).
class ServerInfoEvent final : public PlainEvent<ServerInfoEvent, GameEventType::ServerInfoEvent> {
public:
    static constexpr std::size_t kIdLength = 15;

    ServerInfoEvent() = default;
    ServerInfoEvent(const std::string& gameId, const std::string& modId, const std::string& mapId);
    static const EventRows<ServerInfoEvent>& rows();

    fields::Text<kIdLength> mGameId{};
    fields::Text<kIdLength> mModId{};
    fields::Text<kIdLength> mMapId{};
};

// Server to client: the server's name, at most 31 characters.
class ServerInfoEvent2 final : public PlainEvent<ServerInfoEvent2, GameEventType::ServerInfoEvent2> {
public:
    static constexpr std::size_t kNameLength = 31;

    ServerInfoEvent2() = default;
    explicit ServerInfoEvent2(const std::string& serverName);
    static const EventRows<ServerInfoEvent2>& rows();

    fields::Text<kNameLength> mServerName{};
};

// Server to client: the connection's challenge, 10 bytes.
class ChallengeEvent final : public PlainEvent<ChallengeEvent, GameEventType::ChallengeEvent> {
public:
    static constexpr std::size_t kBytes = 10;

    ChallengeEvent() = default;
    explicit ChallengeEvent(const char* challenge);
    static const EventRows<ChallengeEvent>& rows();

    fields::Text<kBytes> mChallenge{};
};

// Client to server: the answer to the challenge.
class ChallengeResponseEvent final : public PlainEvent<ChallengeResponseEvent, GameEventType::ChallengeResponseEvent> {
public:
    static const EventRows<ChallengeResponseEvent>& rows() { return fields::noRows<ChallengeResponseEvent>(); }
};

// Server to client: the level to load and the settings that go with it.
class SetLevelEvent final : public PlainEvent<SetLevelEvent, GameEventType::SetLevelEvent> {
public:
    static constexpr std::size_t kBytes = 64;

    static const EventRows<SetLevelEvent>& rows();

    fields::Text<kBytes> mLevelPath{};
    fields::Text<kBytes> mStartupScript{};
    unsigned char mTimeAllowedOutSideWorld = 0;
    unsigned char mNameTagDistance = 0;
    unsigned short mNameTagDistanceScope = 0;
    unsigned char mScriptCheck = 0;
    unsigned short mTicketsTeam1 = 0;
    unsigned short mTicketsTeam2 = 0;
    unsigned char mMinNrOfPlayers = 0;
    unsigned int mTimeLimit = 0;
    unsigned int mGamePlayMode = 0;
};

// Server to client, with the level: the session text, at most 63 characters.
class SessionIdEvent final : public PlainEvent<SessionIdEvent, GameEventType::SessionIdEvent> {
public:
    static constexpr std::size_t kBytes = 64;

    SessionIdEvent() = default;
    explicit SessionIdEvent(const std::string& sessionId);
    static const EventRows<SessionIdEvent>& rows();

    fields::Text<kBytes> mSessionId{};
};

// Client to server, the level loaded: its content value XOR the content key XOR the challenge word.
class AckEvent final : public PlainEvent<AckEvent, GameEventType::AckEvent> {
public:
    AckEvent() = default;
    explicit AckEvent(unsigned int answer) : mAnswer(answer) {}
    static const EventRows<AckEvent>& rows();
    unsigned int answer() const { return mAnswer; }

private:
    unsigned int mAnswer = 0;
};

// Server to client, the end of the level's database: the network ids of the spawn-point and score managers.
class DataBaseCompleteEvent final : public PlainEvent<DataBaseCompleteEvent, GameEventType::DataBaseCompleteEvent> {
public:
    DataBaseCompleteEvent() = default;
    DataBaseCompleteEvent(unsigned short spawnPointManagerId, unsigned short scoreManagerId)
        : mSpawnPointManagerId(spawnPointManagerId), mScoreManagerId(scoreManagerId) {}
    static const EventRows<DataBaseCompleteEvent>& rows();
    unsigned short spawnPointManagerId() const { return mSpawnPointManagerId; }
    unsigned short scoreManagerId() const { return mScoreManagerId; }

private:
    unsigned short mSpawnPointManagerId = 0;
    unsigned short mScoreManagerId = 0;
};

class DatabaseCompleteAckEvent final
    : public PlainEvent<DatabaseCompleteAckEvent, GameEventType::DatabaseCompleteAckEvent> {
public:
    static const EventRows<DatabaseCompleteAckEvent>& rows() { return fields::noRows<DatabaseCompleteAckEvent>(); }
};

// Server to client: the simulation runs or stops, at the world time (seconds).
class SimulationEvent final : public PlainEvent<SimulationEvent, GameEventType::SimulationEvent> {
public:
    SimulationEvent() = default;
    SimulationEvent(bool running, float worldTime) : mRunning(running), mWorldTime(worldTime) {}
    static const EventRows<SimulationEvent>& rows();
    bool running() const { return mRunning; }
    float worldTime() const { return mWorldTime; }

private:
    bool mRunning = false;
    float mWorldTime = 0.0f;
};

// Server to every joined client every 10 s: the time limit and the world time in whole seconds.
class TimerSyncEvent final : public PlainEvent<TimerSyncEvent, GameEventType::TimerSyncEvent> {
public:
    TimerSyncEvent() = default;
    TimerSyncEvent(unsigned int timeLimit, unsigned int worldTime) : mTimeLimit(timeLimit), mWorldTime(worldTime) {}
    static const EventRows<TimerSyncEvent>& rows();
    unsigned int timeLimit() const { return mTimeLimit; }
    unsigned int worldTime() const { return mWorldTime; }

private:
    unsigned int mTimeLimit = 0;
    unsigned int mWorldTime = 0;
};

// Server to client: the packets per second the bandwidth leaves the connection.
class UpdateRateEvent final : public PlainEvent<UpdateRateEvent, GameEventType::UpdateRateEvent> {
public:
    UpdateRateEvent() = default;
    explicit UpdateRateEvent(int rate) : mRate(rate) {}
    static const EventRows<UpdateRateEvent>& rows();
    int updateRate() const { return mRate; }

private:
    int mRate = 0;
};

// Client to server: the link class the player chose, 0 to 6.
class ConnectionTypeEvent final : public PlainEvent<ConnectionTypeEvent, GameEventType::ConnectionTypeEvent> {
public:
    static constexpr unsigned int kMaxType = 6;

    ConnectionTypeEvent() = default;
    explicit ConnectionTypeEvent(unsigned int type) : mConnectionType(type) {}
    static const EventRows<ConnectionTypeEvent>& rows();

    unsigned int mConnectionType = 0;
};

}  // namespace quor::gw
