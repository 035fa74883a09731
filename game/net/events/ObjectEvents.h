#pragma once
// The game events of world objects and vehicles: objects made and destroyed on every client, players put
// into and out of vehicles, cameras, pickups, flags, spawner effects, scout cameras, hit indications and the
// map reset. The server's copies of the creation and reset events tell the game when a client confirmed them.
#include "core/Vector.h"
#include "game/net/events/PlainEvent.h"

namespace quor::gw {

// Server to client: an object of the template under the network id, placed (with its position and rotation)
// or at the origin.
class CreateObjectEvent final : public PlainEvent<CreateObjectEvent, GameEventType::CreateObjectEvent> {
public:
    CreateObjectEvent() = default;
    CreateObjectEvent(unsigned int templateId, unsigned short networkId, bool placed,
        const quor::tal2::Vec3& position, const quor::tal2::Vec3& rotation);
    static const EventRows<CreateObjectEvent>& rows();
    // The game's confirmGhost for the connection and the network id.
    void eventReceivedByRemote(void* connectionId) override;

    unsigned int mTemplateId = 0;
    unsigned short mNetworkId = 0;
    bool mPlaced = false;
    quor::tal2::Vec3 mPosition{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 mRotation{0.0f, 0.0f, 0.0f};
};

// Server to client: count objects (at most 15) of the template under consecutive network ids.
class CreateMultipleObjectsEvent final
    : public PlainEvent<CreateMultipleObjectsEvent, GameEventType::CreateMultipleObjectsEvent> {
public:
    static constexpr unsigned int kMaxCount = 15;

    CreateMultipleObjectsEvent() = default;
    // A count above 15 is kept as it is, so that serialize refuses the event.
    CreateMultipleObjectsEvent(unsigned int templateId, unsigned short firstNetworkId, int count);
    static const EventRows<CreateMultipleObjectsEvent>& rows();
    unsigned int templateId() const { return mTemplateId; }
    unsigned short firstNetworkId() const { return mFirstNetworkId; }
    unsigned int count() const { return mCount; }
    // confirmGhost for each of the ids.
    void eventReceivedByRemote(void* connectionId) override;

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;

private:
    unsigned int mTemplateId = 0;
    unsigned short mFirstNetworkId = 0;
    unsigned int mCount = 0;
};

// The network id of an object: one destroyed, or the temporary camera of the client it goes to.
template <GameEventType Type>
class NetworkIdEvent : public PlainEvent<NetworkIdEvent<Type>, Type> {
public:
    NetworkIdEvent() = default;
    explicit NetworkIdEvent(unsigned short networkId) : mNetworkId(networkId) {}
    static const EventRows<NetworkIdEvent>& rows() {
        static const EventRows<NetworkIdEvent> rows{fields::field<&NetworkIdEvent::mNetworkId, fields::Bits<16>>()};
        return rows;
    }
    unsigned short networkId() const { return mNetworkId; }

private:
    unsigned short mNetworkId = 0;
};

class DestroyObjectEvent final : public NetworkIdEvent<GameEventType::DestroyObjectEvent> {
public:
    using NetworkIdEvent::NetworkIdEvent;
};

// A player and the network id of an object: the vehicle it enters, its default vehicle, a kit it picked
// up, or its scout camera.
template <GameEventType Type>
class PlayerObjectEvent : public PlainEvent<PlayerObjectEvent<Type>, Type> {
public:
    PlayerObjectEvent() = default;
    PlayerObjectEvent(int playerId, unsigned short networkId) : mPlayerId(playerId), mNetworkId(networkId) {}
    static const EventRows<PlayerObjectEvent>& rows() {
        using E = PlayerObjectEvent;
        static const EventRows<E> rows{fields::field<&E::mPlayerId, fields::Bits<8>>(),
            fields::field<&E::mNetworkId, fields::Bits<16>>()};
        return rows;
    }
    int playerId() const { return mPlayerId; }
    unsigned short networkId() const { return mNetworkId; }

private:
    int mPlayerId = 0;
    unsigned short mNetworkId = 0;
};

class SetVehicleEvent final : public PlayerObjectEvent<GameEventType::SetVehicleEvent> {
public:
    using PlayerObjectEvent::PlayerObjectEvent;
};
class SetDefaultVehicleEvent final : public PlayerObjectEvent<GameEventType::SetDefaultVehicleEvent> {
public:
    using PlayerObjectEvent::PlayerObjectEvent;
};
class HandlePickupEvent final : public PlayerObjectEvent<GameEventType::HandlePickupEvent> {
public:
    using PlayerObjectEvent::PlayerObjectEvent;
};
class ReqScoutCameraEvent final : public PlayerObjectEvent<GameEventType::ReqScoutCameraEvent> {
public:
    using PlayerObjectEvent::PlayerObjectEvent;
};

// A flag, then the player: the exit flag of the server's exitVehicle, or a flag picked up (false: dropped).
template <GameEventType Type>
class PlayerFlagEvent : public PlainEvent<PlayerFlagEvent<Type>, Type> {
public:
    PlayerFlagEvent() = default;
    PlayerFlagEvent(bool flag, int playerId) : mFlag(flag), mPlayerId(playerId) {}
    static const EventRows<PlayerFlagEvent>& rows() {
        using E = PlayerFlagEvent;
        static const EventRows<E> rows{fields::field<&E::mFlag, fields::Flag>(),
            fields::field<&E::mPlayerId, fields::Bits<8>>()};
        return rows;
    }
    bool flag() const { return mFlag; }
    int playerId() const { return mPlayerId; }

private:
    bool mFlag = false;
    int mPlayerId = 0;
};

class ExitVehicleEvent final : public PlayerFlagEvent<GameEventType::ExitVehicleEvent> {
public:
    using PlayerFlagEvent::PlayerFlagEvent;
};
class FlagHolderEvent final : public PlayerFlagEvent<GameEventType::FlagHolderEvent> {
public:
    using PlayerFlagEvent::PlayerFlagEvent;
};

// Server to one client: its temporary camera object.
class SetTempCameraEvent final : public NetworkIdEvent<GameEventType::SetTempCameraEvent> {
public:
    using NetworkIdEvent::NetworkIdEvent;
};

class TriggerObjectSpawnerEvent final
    : public PlainEvent<TriggerObjectSpawnerEvent, GameEventType::TriggerObjectSpawnerEvent> {
public:
    TriggerObjectSpawnerEvent() = default;
    explicit TriggerObjectSpawnerEvent(unsigned int spawnerId) : mSpawnerId(spawnerId) {}
    static const EventRows<TriggerObjectSpawnerEvent>& rows();
    unsigned int spawnerId() const { return mSpawnerId; }

private:
    unsigned int mSpawnerId = 0;
};

// Server to the client of the player hit: the direction sector (0 to 7) and the strength (0 to 255).
class HitFromPosEvent final : public PlainEvent<HitFromPosEvent, GameEventType::HitFromPosEvent> {
public:
    HitFromPosEvent() = default;
    HitFromPosEvent(int sector, int strength) : mSector(sector), mStrength(strength) {}
    static const EventRows<HitFromPosEvent>& rows();
    int sector() const { return mSector; }
    int strength() const { return mStrength; }

private:
    int mSector = 0;
    int mStrength = 0;
};

// Server to every client at a map restart: the server's regression of the network ids.
class ResetMapEvent final : public PlainEvent<ResetMapEvent, GameEventType::ResetMapEvent> {
public:
    ResetMapEvent() = default;
    explicit ResetMapEvent(unsigned int regression) : mRegression(regression) {}
    static const EventRows<ResetMapEvent>& rows();
    unsigned int regression() const { return mRegression; }
    // The game's confirmReset for the connection.
    void eventReceivedByRemote(void* connectionId) override;

private:
    unsigned int mRegression = 0;
};

}  // namespace quor::gw
