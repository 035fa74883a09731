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
class CreatePlayerEvent final : public PlainEvent<CreatePlayerEvent, GameEventType::CreatePlayerEvent> {
public:
    static constexpr std::size_t kNameBytes = 32;

    CreatePlayerEvent() = default;
    // The join request: the name cut to 31 characters.
    CreatePlayerEvent(const std::string& name, int team);
    static const EventRows<CreatePlayerEvent>& rows();
    void setName(const std::string& name) { fields::setText(mName, name, kNameBytes - 1); }
    // The peer has the player: its replicated state (score, ping, seconds to spawn) may go to it.
    void eventReceivedByRemote(void* connectionId) override;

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
};

// Client to server: the client has its player.
// A player id, 8 bits.
template <GameEventType Type>
class PlayerIdEvent : public PlainEvent<PlayerIdEvent<Type>, Type> {
public:
    PlayerIdEvent() = default;
    explicit PlayerIdEvent(int playerId) : mPlayerId(playerId) {}
    static const EventRows<PlayerIdEvent>& rows() {
        static const EventRows<PlayerIdEvent> rows{fields::field<&PlayerIdEvent::mPlayerId, fields::Bits<8>>()};
        return rows;
    }
    int playerId() const { return mPlayerId; }

private:
    int mPlayerId = 0;
};

class CreatePlayerAckEvent final : public PlayerIdEvent<GameEventType::CreatePlayerAckEvent> {
public:
    using PlayerIdEvent::PlayerIdEvent;
};
class DestroyPlayerEvent final : public PlayerIdEvent<GameEventType::DestroyPlayerEvent> {
public:
    using PlayerIdEvent::PlayerIdEvent;
};

// Both ways: the name, at most 32 characters, with the terminator on the wire.
class SetPlayerNameEvent final : public PlainEvent<SetPlayerNameEvent, GameEventType::SetPlayerNameEvent> {
public:
    static constexpr std::size_t kNameBytes = 33;

    SetPlayerNameEvent() = default;
    SetPlayerNameEvent(const std::string& name, int playerId);
    static const EventRows<SetPlayerNameEvent>& rows();

    fields::Text<kNameBytes> mName{};
    unsigned char mPlayerId = 0;
};

// Both ways: the team first, then the player.
class SetTeamEvent final : public PlainEvent<SetTeamEvent, GameEventType::SetTeamEvent> {
public:
    SetTeamEvent() = default;
    SetTeamEvent(int playerId, int team) : mTeam(team), mPlayerId(playerId) {}
    static const EventRows<SetTeamEvent>& rows();
    int team() const { return mTeam; }
    int playerId() const { return mPlayerId; }

private:
    int mTeam = 0;
    int mPlayerId = 0;
};

// Client to server: the spawn group (0 withdraws the request) and the kit.
class SpawnRequestEvent final : public PlainEvent<SpawnRequestEvent, GameEventType::SpawnRequestEvent> {
public:
    SpawnRequestEvent() = default;
    SpawnRequestEvent(int spawnGroup, int kit) : mSpawnGroup(spawnGroup), mKit(kit) {}
    static const EventRows<SpawnRequestEvent>& rows();
    int spawnGroup() const { return mSpawnGroup; }
    int kit() const { return mKit; }

private:
    int mSpawnGroup = 0;
    int mKit = 0;
};

class ChangeKitEvent final : public PlainEvent<ChangeKitEvent, GameEventType::ChangeKitEvent> {
public:
    ChangeKitEvent() = default;
    explicit ChangeKitEvent(int kit) : mKit(kit) {}
    static const EventRows<ChangeKitEvent>& rows();
    int kit() const { return mKit; }

private:
    int mKit = 0;
};

class SuicideEvent final : public PlainEvent<SuicideEvent, GameEventType::SuicideEvent> {
public:
    static const EventRows<SuicideEvent>& rows() { return fields::noRows<SuicideEvent>(); }
};

}  // namespace quor::gw
