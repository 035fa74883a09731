#include "world/replication/ItemNetworkable.h"

#include "io/net/BitStream.h"
#include "world/game/item/Item.h"
#include "world/replication/PredictionSupport.h"
#include "world/replication/ReplicatedValues.h"

namespace quor::tal2::world {

void RawIdentity::write(io::BitStream& stream, int value) { stream.writeUnsigned(static_cast<unsigned int>(value), 32); }

int RawIdentity::read(io::BitStream& stream, bool&) { return static_cast<int>(stream.readUnsigned(32)); }

template <int Max>
void RangedIdentity<Max>::write(io::BitStream& stream, int value) {
    // A clamped identity would name another owner or team.
    const unsigned int code = value >= -1 && value <= Max ? static_cast<unsigned int>(value + 1) : 0u;
    stream.writeUnsigned(code, 0u, static_cast<unsigned int>(Max + 1));
}

template <int Max>
int RangedIdentity<Max>::read(io::BitStream& stream, bool& valid) {
    return static_cast<int>(readUpTo(stream, static_cast<unsigned int>(Max + 1), valid)) - 1;
}

template <class Kind>
bool ItemKindNetworkable<Kind>::init(IObject* object) {
    if (!NetworkableKind<Kind, ItemUpdate>::init(object))
        return false;
    mItem = dynamic_cast<Item*>(object);
    takeState(this->slot(0));
    return true;
}

template <class Kind>
void ItemKindNetworkable<Kind>::takeState(ItemUpdate& update) const {
    if (!mItem)
        return;
    Quat unused;
    readPose(mItem, update.position, unused);
    update.owner = mItem->getOwnerId();
    if (Kind::kBits.itemType)
        update.itemType = mItem->getItemType();
    update.enabled = mItem->isEnabled();
    update.team = mItem->getTeam();
}

template <class Kind>
void ItemKindNetworkable<Kind>::updateStateMask(unsigned int* masks) {
    const ItemUpdate& previous = this->snapshot(this->mNewest);
    ItemUpdate& now = this->takeSnapshot();
    now = previous;
    takeState(now);
    constexpr ItemGroupBits bits = Kind::kBits;
    if (differs(now.position, previous.position))
        *masks |= bits.position;
    if (now.owner != previous.owner)
        *masks |= bits.owner;
    if (now.itemType != previous.itemType)
        *masks |= bits.itemType;
    if (now.enabled != previous.enabled)
        *masks |= bits.enabled;
    if (now.team != previous.team)
        *masks |= bits.team;
}

template <class Kind>
bool ItemKindNetworkable<Kind>::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    this->startWrite(stream);
    const ItemUpdate& now = this->newest();
    constexpr ItemGroupBits bits = Kind::kBits;
    stream.writeUnsigned(mask, Kind::kMaskBits);
    if (mask & bits.position)
        stream.writeFullVector(now.position);
    if (mask & bits.owner)
        Kind::Owner::write(stream, now.owner);
    if (mask & bits.itemType)
        RawIdentity::write(stream, now.itemType);
    if (mask & bits.enabled)
        stream.writeBool(now.enabled);
    if (mask & bits.team)
        Kind::Team::write(stream, now.team);
    return this->finishWrite(stream, Kind::m_bitsWrittenThisFrame);
}

template <class Kind>
bool ItemKindNetworkable<Kind>::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    typename NetworkableKind<Kind, ItemUpdate>::RingMark mark;
    ItemUpdate& next = this->receiveSnapshot(stream, time, reset, &mark);
    bool valid = true;
    constexpr ItemGroupBits bits = Kind::kBits;
    const unsigned int mask = stream.readUnsigned(Kind::kMaskBits);
    if (mask & bits.position)
        next.position = checked(stream.readFullVector(), valid);
    if (mask & bits.owner)
        next.owner = Kind::Owner::read(stream, valid);
    if (mask & bits.itemType)
        next.itemType = RawIdentity::read(stream, valid);
    if (mask & bits.enabled)
        next.enabled = stream.readBool();
    if (mask & bits.team)
        next.team = Kind::Team::read(stream, valid);
    if (!this->endReceive(stream, valid, mark))
        return false;
    applyReceived(next, mask);
    return true;
}

template <class Kind>
void ItemKindNetworkable<Kind>::applyReceived(const ItemUpdate& update, unsigned int mask) {
    if (!mItem || mask == 0)
        return;
    constexpr ItemGroupBits bits = Kind::kBits;
    if (mask & bits.position) {
        // The rotation stays the client's own.
        Vec3 position;
        Quat rotation;
        readPose(mItem, position, rotation);
        applyPose(mItem, update.position, rotation);
    }
    if (mask & bits.owner)
        mItem->setOwnerId(update.owner);
    if (mask & bits.itemType)
        mItem->setItemType(update.itemType);
    if (mask & bits.enabled) {
        if (update.enabled)
            mItem->enable();
        else
            mItem->disable();
    }
    if (mask & bits.team)
        mItem->setTeam(update.team);
}

template class ItemKindNetworkable<ItemNetworkable>;
template class ItemKindNetworkable<KitNetworkable>;

}  // namespace quor::tal2::world
