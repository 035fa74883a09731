#pragma once
// The game events of world objects and vehicles: objects made and destroyed on every client, players put
// into and out of vehicles, cameras, pickups, flags, spawner effects, scout cameras, hit indications and the
// map reset. The server's copies of the creation and reset events tell the game when a client confirmed them.
#include "core/Vector.h"
#include "game/net/events/PlainEvent.h"

namespace quor::gw {

// Server to client: an object of the template under the network id, placed (with its position and rotation)
// or at the origin.
class CreateObjectEvent final : public GameEvent {
public:
    CreateObjectEvent() = default;
    CreateObjectEvent(unsigned int templateId, unsigned short networkId, bool placed,
        const quor::tal2::Vec3& position, const quor::tal2::Vec3& rotation);
    GameEventType getType() const override { return GameEventType::CreateObjectEvent; }
    // The game's confirmGhost for the connection and the network id.
    void eventReceivedByRemote(void* connectionId) override;

    unsigned int mTemplateId = 0;
    unsigned short mNetworkId = 0;
    bool mPlaced = false;
    quor::tal2::Vec3 mPosition{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 mRotation{0.0f, 0.0f, 0.0f};

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
    bool readFields(quor::tal2::io::BitStream& stream) override;
};

// Server to client: count objects (at most 15) of the template under consecutive network ids.
class CreateMultipleObjectsEvent final : public PlainEvent<GameEventType::CreateMultipleObjectsEvent, 32, 16, 4> {
public:
    static constexpr unsigned int kMaxCount = 15;

    CreateMultipleObjectsEvent() = default;
    // A count above 15 is kept as it is, so that serialize refuses the event.
    CreateMultipleObjectsEvent(unsigned int templateId, unsigned short firstNetworkId, int count);
    unsigned int templateId() const { return mValues[0]; }
    unsigned short firstNetworkId() const { return static_cast<unsigned short>(mValues[1]); }
    unsigned int count() const { return mValues[2]; }
    // confirmGhost for each of the ids.
    void eventReceivedByRemote(void* connectionId) override;

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
};

class DestroyObjectEvent final : public PlainEvent<GameEventType::DestroyObjectEvent, 16> {
public:
    DestroyObjectEvent() = default;
    explicit DestroyObjectEvent(unsigned short networkId) { mValues = {networkId}; }
    unsigned short networkId() const { return static_cast<unsigned short>(mValues[0]); }
};

// A player and the network id of an object: the vehicle it enters, its default vehicle, a kit it picked
// up, or its scout camera.
template <GameEventType Type>
class PlayerObjectEvent : public PlainEvent<Type, 8, 16> {
public:
    PlayerObjectEvent() = default;
    PlayerObjectEvent(int playerId, unsigned short networkId) {
        this->mValues = {static_cast<unsigned int>(playerId), networkId};
    }
    int playerId() const { return static_cast<int>(this->mValues[0]); }
    unsigned short networkId() const { return static_cast<unsigned short>(this->mValues[1]); }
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
class PlayerFlagEvent : public PlainEvent<Type, 1, 8> {
public:
    PlayerFlagEvent() = default;
    PlayerFlagEvent(bool flag, int playerId) { this->mValues = {flag ? 1u : 0u, static_cast<unsigned int>(playerId)}; }
    bool flag() const { return this->mValues[0] != 0; }
    int playerId() const { return static_cast<int>(this->mValues[1]); }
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
class SetTempCameraEvent final : public PlainEvent<GameEventType::SetTempCameraEvent, 16> {
public:
    SetTempCameraEvent() = default;
    explicit SetTempCameraEvent(unsigned short networkId) { mValues = {networkId}; }
    unsigned short networkId() const { return static_cast<unsigned short>(mValues[0]); }
};

class TriggerObjectSpawnerEvent final : public PlainEvent<GameEventType::TriggerObjectSpawnerEvent, 8> {
public:
    TriggerObjectSpawnerEvent() = default;
    explicit TriggerObjectSpawnerEvent(unsigned int spawnerId) { mValues = {spawnerId}; }
    unsigned int spawnerId() const { return mValues[0]; }
};

// Server to the client of the player hit: the direction sector (0 to 7) and the strength (0 to 255).
class HitFromPosEvent final : public PlainEvent<GameEventType::HitFromPosEvent, 3, 8> {
public:
    HitFromPosEvent() = default;
    HitFromPosEvent(int sector, int strength) {
        mValues = {static_cast<unsigned int>(sector), static_cast<unsigned int>(strength)};
    }
    int sector() const { return static_cast<int>(mValues[0]); }
    int strength() const { return static_cast<int>(mValues[1]); }
};

// Server to every client at a map restart: the server's regression of the network ids.
class ResetMapEvent final : public PlainEvent<GameEventType::ResetMapEvent, 32> {
public:
    ResetMapEvent() = default;
    explicit ResetMapEvent(unsigned int regression) { mValues = {regression}; }
    unsigned int regression() const { return mValues[0]; }
    // The game's confirmReset for the connection.
    void eventReceivedByRemote(void* connectionId) override;
};

}  // namespace quor::gw
