/*
 * Gives the object events their wire layouts and passes a client's confirmation on to the game.
 * Each rows() builds its list once, on first use, and the order in the list is the order on the
 * wire, so both ends must agree on it. The creation and reset events also act when the peer
 * confirms them, through the helpers of PeerConfirmations.h.
 */
#include "game/net/events/ObjectEvents.h"

#include "game/api/IGameNetworked.h"
#include "game/net/events/PeerConfirmations.h"

namespace quor::gw {

using quor::tal2::io::BitStream;
using namespace fields;

CreateObjectEvent::CreateObjectEvent(unsigned int templateId, unsigned short networkId, bool placed,
    const quor::tal2::Vec3& position, const quor::tal2::Vec3& rotation)
    : mTemplateId(templateId), mNetworkId(networkId), mPlaced(placed), mPosition(position), mRotation(rotation) {}

void CreateObjectEvent::eventReceivedByRemote(void* connectionId) { confirmGhostTo(connectionId, mNetworkId); }

const EventRows<CreateObjectEvent>& CreateObjectEvent::rows() {
    using E = CreateObjectEvent;
    // mPlaced must stand before the two vectors, because the reader tests it on the fields read so
    // far. An unplaced object takes 32 + 16 + 1 = 49 bits, and its vectors arrive as the zeros of
    // a fresh record.
    static const EventRows<E> rows{
        field<&E::mTemplateId, Bits<32>>(),
        field<&E::mNetworkId, Bits<16>>(),
        field<&E::mPlaced, Flag>(),
        field<&E::mPosition, Vector>().when<&E::mPlaced>(),
        field<&E::mRotation, Vector>().when<&E::mPlaced>(),
    };
    return rows;
}

// A negative count becomes 0, an event of no objects; converted directly, -1 would turn into a
// huge unsigned count.
CreateMultipleObjectsEvent::CreateMultipleObjectsEvent(unsigned int templateId, unsigned short firstNetworkId,
    int count)
    : mTemplateId(templateId), mFirstNetworkId(firstNetworkId),
      mCount(count < 0 ? 0u : static_cast<unsigned int>(count)) {}

const EventRows<CreateMultipleObjectsEvent>& CreateMultipleObjectsEvent::rows() {
    using E = CreateMultipleObjectsEvent;
    // Four bits hold exactly 0 to kMaxCount; raising that limit needs a wider field here.
    static const EventRows<E> rows{field<&E::mTemplateId, Bits<32>>(), field<&E::mFirstNetworkId, Bits<16>>(),
        field<&E::mCount, Bits<4>>()};
    return rows;
}

// With first id 100 and count 3 this confirms 100, 101 and 102.
void CreateMultipleObjectsEvent::eventReceivedByRemote(void* connectionId) {
    for (unsigned int i = 0; i < count(); ++i)
        confirmGhostTo(connectionId, static_cast<unsigned short>(firstNetworkId() + i));
}

// Without the test a count of 16 would go out as its low four bits, 0.
bool CreateMultipleObjectsEvent::writeFields(BitStream& stream) const {
    return count() <= kMaxCount && PlainEvent::writeFields(stream);
}

const EventRows<TriggerObjectSpawnerEvent>& TriggerObjectSpawnerEvent::rows() {
    static const EventRows<TriggerObjectSpawnerEvent> rows{field<&TriggerObjectSpawnerEvent::mSpawnerId, Bits<8>>()};
    return rows;
}

// The widths match the ranges: 3 bits for sectors 0 to 7, 8 bits for strengths 0 to 255.
const EventRows<HitFromPosEvent>& HitFromPosEvent::rows() {
    using E = HitFromPosEvent;
    static const EventRows<E> rows{field<&E::mSector, Bits<3>>(), field<&E::mStrength, Bits<8>>()};
    return rows;
}

const EventRows<ResetMapEvent>& ResetMapEvent::rows() {
    static const EventRows<ResetMapEvent> rows{field<&ResetMapEvent::mRegression, Bits<32>>()};
    return rows;
}

void ResetMapEvent::eventReceivedByRemote(void* connectionId) {
    // Without a networked game the confirmation is dropped.
    if (IGameNetworked* networked = networkedGame())
        networked->confirmReset(connectionOf(connectionId));
}

}  // namespace quor::gw
