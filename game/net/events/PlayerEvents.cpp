/*
 * Fills the player and team events and lays out their fields for the wire. PlainEvent calls rows()
 * both to write and to read, so the order of each list is the order in the stream. Changing an
 * order or a width changes the format for both ends. Each list is a function static, built on the
 * first call and shared by all events of its type.
 */
#include "game/net/events/PlayerEvents.h"

#include "game/net/events/PeerConfirmations.h"

namespace quor::gw {

using namespace fields;

CreatePlayerEvent::CreatePlayerEvent(const std::string& name, int team) : mTeam(static_cast<unsigned char>(team)) {
    setName(name);
}

const EventRows<CreatePlayerEvent>& CreatePlayerEvent::rows() {
    using E = CreatePlayerEvent;
    // Three bits hold teams 0 to 7 and four bits hold kits 0 to 15.
    static const EventRows<E> rows{
        field<&E::mTeam, Bits<3>>(),
        field<&E::mKit, Bits<4>>(),
        field<&E::mRemote, Flag>(),
        field<&E::mPlayerId, Bits<8>>(),
        field<&E::mPlayerNetworkId, Bits<16>>(),
        field<&E::mDefaultVehicleNetworkId, Bits<16>>(),
        field<&E::mDefaultCameraNetworkId, Bits<16>>(),
        field<&E::mKitNetworkId, Bits<16>>(),
        field<&E::mBot, Flag>(),
        field<&E::mName, Padded>(),
    };
    return rows;
}

// Id 0 is skipped, so only an event that describes an existing player confirms a ghost.
void CreatePlayerEvent::eventReceivedByRemote(void* connectionId) {
    // The join request carries no network id.
    if (mPlayerNetworkId != 0)
        confirmGhostTo(connectionId, mPlayerNetworkId);
}

SetPlayerNameEvent::SetPlayerNameEvent(const std::string& name, int playerId)
    : mPlayerId(static_cast<unsigned char>(playerId)) {
    // Cuts to 32 characters, one more than CreatePlayerEvent keeps, and leaves the last of the 33
    // bytes for the terminator.
    setText(mName, name, kNameBytes - 1);
}

const EventRows<SetPlayerNameEvent>& SetPlayerNameEvent::rows() {
    using E = SetPlayerNameEvent;
    static const EventRows<E> rows{field<&E::mName, TerminatedChars>(), field<&E::mPlayerId, Bits<8>>()};
    return rows;
}

const EventRows<SetTeamEvent>& SetTeamEvent::rows() {
    using E = SetTeamEvent;
    // The team precedes the player here, although the constructor takes the player first.
    static const EventRows<E> rows{field<&E::mTeam, Bits<8>>(), field<&E::mPlayerId, Bits<8>>()};
    return rows;
}

const EventRows<SpawnRequestEvent>& SpawnRequestEvent::rows() {
    using E = SpawnRequestEvent;
    static const EventRows<E> rows{field<&E::mSpawnGroup, Bits<8>>(), field<&E::mKit, Bits<8>>()};
    return rows;
}

const EventRows<ChangeKitEvent>& ChangeKitEvent::rows() {
    static const EventRows<ChangeKitEvent> rows{field<&ChangeKitEvent::mKit, Bits<8>>()};
    return rows;
}

}  // namespace quor::gw
