#pragma once
// The game events of players and teams: a join request or a player's description, its acknowledgement and
// removal, names, teams, spawn requests, kit changes and suicide.
#include "game/net/events/EventFields.h"
#include "game/net/events/PlainEvent.h"

#include <string>

namespace quor::gw {

// Both ways. Client to server the join request (name and team, the rest zero); server to client a player,
// whose remote flag is clear only in the copy that tells a client about its own player. It always carries
// the four network ids of the player, its default vehicle, its default camera and its kit object (0 unless
// the player is remote and on foot).
class CreatePlayerEvent final : public GameEvent {
public:
    static constexpr std::size_t kNameBytes = 32;

    CreatePlayerEvent() = default;
    // The join request: the name cut to 31 characters.
    CreatePlayerEvent(const std::string& name, int team);
    GameEventType getType() const override { return GameEventType::CreatePlayerEvent; }
    void setName(const std::string& name) { fields::setText(mName, name, kNameBytes - 1); }

    unsigned char mTeam = 0;  // 3 bits
    unsigned char mKit = 0;   // 4 bits
    bool mRemote = false;
    unsigned char mPlayerId = 0;
    unsigned short mPlayerNetworkId = 0;
    unsigned short mDefaultVehicleNetworkId = 0;
    unsigned short mDefaultCameraNetworkId = 0;
    unsigned short mKitNetworkId = 0;
    bool mBot = false;
    fields::Text<kNameBytes> mName{};

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
    bool readFields(quor::tal2::io::BitStream& stream) override;
};

// Client to server: the client has its player.
class CreatePlayerAckEvent final : public PlainEvent<GameEventType::CreatePlayerAckEvent, 8> {
public:
    CreatePlayerAckEvent() = default;
    explicit CreatePlayerAckEvent(int playerId) { mValues = {static_cast<unsigned int>(playerId)}; }
    int playerId() const { return static_cast<int>(mValues[0]); }
};

class DestroyPlayerEvent final : public PlainEvent<GameEventType::DestroyPlayerEvent, 8> {
public:
    DestroyPlayerEvent() = default;
    explicit DestroyPlayerEvent(int playerId) { mValues = {static_cast<unsigned int>(playerId)}; }
    int playerId() const { return static_cast<int>(mValues[0]); }
};

// Both ways: the name, at most 32 characters, with the terminator on the wire.
class SetPlayerNameEvent final : public GameEvent {
public:
    static constexpr std::size_t kNameBytes = 33;

    SetPlayerNameEvent() = default;
    SetPlayerNameEvent(const std::string& name, int playerId);
    GameEventType getType() const override { return GameEventType::SetPlayerNameEvent; }

    fields::Text<kNameBytes> mName{};
    unsigned char mPlayerId = 0;

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
    bool readFields(quor::tal2::io::BitStream& stream) override;
};

// Both ways: the team first, then the player.
class SetTeamEvent final : public PlainEvent<GameEventType::SetTeamEvent, 8, 8> {
public:
    SetTeamEvent() = default;
    SetTeamEvent(int playerId, int team) {
        mValues = {static_cast<unsigned int>(team), static_cast<unsigned int>(playerId)};
    }
    int team() const { return static_cast<int>(mValues[0]); }
    int playerId() const { return static_cast<int>(mValues[1]); }
};

// Client to server: the spawn group (0 withdraws the request) and the kit.
class SpawnRequestEvent final : public PlainEvent<GameEventType::SpawnRequestEvent, 8, 8> {
public:
    SpawnRequestEvent() = default;
    SpawnRequestEvent(int spawnGroup, int kit) {
        mValues = {static_cast<unsigned int>(spawnGroup), static_cast<unsigned int>(kit)};
    }
    int spawnGroup() const { return static_cast<int>(mValues[0]); }
    int kit() const { return static_cast<int>(mValues[1]); }
};

class ChangeKitEvent final : public PlainEvent<GameEventType::ChangeKitEvent, 8> {
public:
    ChangeKitEvent() = default;
    explicit ChangeKitEvent(int kit) { mValues = {static_cast<unsigned int>(kit)}; }
    int kit() const { return static_cast<int>(mValues[0]); }
};

class SuicideEvent final : public PlainEvent<GameEventType::SuicideEvent> {};

}  // namespace quor::gw
