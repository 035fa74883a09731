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
class ServerInfoEvent final : public GameEvent {
public:
    static constexpr std::size_t kIdLength = 15;

    ServerInfoEvent() = default;
    ServerInfoEvent(const std::string& gameId, const std::string& modId, const std::string& mapId);
    GameEventType getType() const override { return GameEventType::ServerInfoEvent; }

    fields::Text<kIdLength> mGameId{};
    fields::Text<kIdLength> mModId{};
    fields::Text<kIdLength> mMapId{};

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
    bool readFields(quor::tal2::io::BitStream& stream) override;
};

// Server to client: the server's name, at most 31 characters.
class ServerInfoEvent2 final : public GameEvent {
public:
    static constexpr std::size_t kNameLength = 31;

    ServerInfoEvent2() = default;
    explicit ServerInfoEvent2(const std::string& serverName);
    GameEventType getType() const override { return GameEventType::ServerInfoEvent2; }

    fields::Text<kNameLength> mServerName{};

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
    bool readFields(quor::tal2::io::BitStream& stream) override;
};

// Server to client: the connection's challenge, 10 bytes.
class ChallengeEvent final : public GameEvent {
public:
    static constexpr std::size_t kBytes = 10;

    ChallengeEvent() = default;
    explicit ChallengeEvent(const char* challenge);
    GameEventType getType() const override { return GameEventType::ChallengeEvent; }

    fields::Text<kBytes> mChallenge{};

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
    bool readFields(quor::tal2::io::BitStream& stream) override;
};

// Client to server: the answer to the challenge.
class ChallengeResponseEvent final : public PlainEvent<GameEventType::ChallengeResponseEvent> {};

// Server to client: the level to load and the settings that go with it.
class SetLevelEvent final : public GameEvent {
public:
    static constexpr std::size_t kBytes = 64;

    GameEventType getType() const override { return GameEventType::SetLevelEvent; }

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

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
    bool readFields(quor::tal2::io::BitStream& stream) override;
};

// Server to client, with the level: the session text, at most 63 characters.
class SessionIdEvent final : public GameEvent {
public:
    static constexpr std::size_t kBytes = 64;

    SessionIdEvent() = default;
    explicit SessionIdEvent(const std::string& sessionId);
    GameEventType getType() const override { return GameEventType::SessionIdEvent; }

    fields::Text<kBytes> mSessionId{};

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
    bool readFields(quor::tal2::io::BitStream& stream) override;
};

// Client to server, the level loaded: its content value XOR the content key XOR the challenge word.
class AckEvent final : public PlainEvent<GameEventType::AckEvent, 32> {
public:
    AckEvent() = default;
    explicit AckEvent(unsigned int answer) { mValues = {answer}; }
    unsigned int answer() const { return mValues[0]; }
};

// Server to client, the end of the level's database: the network ids of the spawn-point and score managers.
class DataBaseCompleteEvent final : public PlainEvent<GameEventType::DataBaseCompleteEvent, 16, 16> {
public:
    DataBaseCompleteEvent() = default;
    DataBaseCompleteEvent(unsigned short spawnPointManagerId, unsigned short scoreManagerId) {
        mValues = {spawnPointManagerId, scoreManagerId};
    }
    unsigned short spawnPointManagerId() const { return static_cast<unsigned short>(mValues[0]); }
    unsigned short scoreManagerId() const { return static_cast<unsigned short>(mValues[1]); }
};

class DatabaseCompleteAckEvent final : public PlainEvent<GameEventType::DatabaseCompleteAckEvent> {};

// Server to client: the simulation runs or stops, at the world time (seconds).
class SimulationEvent final : public PlainEvent<GameEventType::SimulationEvent, 1, 32> {
public:
    SimulationEvent() = default;
    SimulationEvent(bool running, float worldTime);
    bool running() const { return mValues[0] != 0; }
    float worldTime() const;
};

// Server to every joined client every 10 s: the time limit and the world time in whole seconds.
class TimerSyncEvent final : public PlainEvent<GameEventType::TimerSyncEvent, 32, 32> {
public:
    TimerSyncEvent() = default;
    TimerSyncEvent(unsigned int timeLimit, unsigned int worldTime) { mValues = {timeLimit, worldTime}; }
    unsigned int timeLimit() const { return mValues[0]; }
    unsigned int worldTime() const { return mValues[1]; }
};

// Server to client: the packets per second the bandwidth leaves the connection.
class UpdateRateEvent final : public PlainEvent<GameEventType::UpdateRateEvent, 8> {
public:
    UpdateRateEvent() = default;
    explicit UpdateRateEvent(int rate) { mValues = {static_cast<unsigned int>(rate)}; }
    int updateRate() const { return static_cast<int>(mValues[0]); }
};

// Client to server: the link class the player chose, 0 to 6.
class ConnectionTypeEvent final : public GameEvent {
public:
    static constexpr unsigned int kMaxType = 6;

    ConnectionTypeEvent() = default;
    explicit ConnectionTypeEvent(unsigned int type) : mConnectionType(type) {}
    GameEventType getType() const override { return GameEventType::ConnectionTypeEvent; }

    unsigned int mConnectionType = 0;

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
    bool readFields(quor::tal2::io::BitStream& stream) override;
};

}  // namespace quor::gw
