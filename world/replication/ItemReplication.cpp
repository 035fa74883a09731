/*
 * Replicates items and kits through one template, with the differences between the two kinds
 * settled by their group bits and identity codecs. On the server updateStateMask takes a snapshot
 * of the object and reports which groups changed, and getNetUpdate then writes the groups asked
 * for from that snapshot. On a client setNetUpdate reads them into the next ring slot and, if the
 * update stands, applies them to the object straight away. Writer and reader share one table of
 * rows, so changing a row or the order of rows changes both sides together.
 */
#include "world/replication/ItemNetworkable.h"

#include "world/game/item/Item.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"
#include "world/replication/PredictionSupport.h"

namespace quor::tal2::world {

namespace {

using namespace rows;

// The codec of an identity kind.
template <class Identity>
struct IdentityCodec;

// The cast to unsigned and back keeps negative values: -1 travels as 0xFFFFFFFF and is read as -1
// again.
template <>
struct IdentityCodec<RawIdentity> {
    template <class L>
    void write(io::BitStream& stream, int value, const L&) const {
        stream.writeUnsigned(static_cast<unsigned int>(value), 32);
    }
    template <class L>
    int read(io::BitStream& stream, bool&, const L&) const {
        return static_cast<int>(stream.readUnsigned(32));
    }
};

// Shifting by one makes room for -1 as code 0. With Max 255 the codes run from 0 to 256: owner 255
// is sent as 256, while owner 300 does not fit, is sent as 0 and is read as -1.
template <int Max>
struct IdentityCodec<RangedIdentity<Max>> {
    template <class L>
    void write(io::BitStream& stream, int value, const L&) const {
        // A clamped identity would name another owner or team.
        const unsigned int code = value >= -1 && value <= Max ? static_cast<unsigned int>(value + 1) : 0u;
        stream.writeUnsigned(code, 0u, static_cast<unsigned int>(Max + 1));
    }
    template <class L>
    int read(io::BitStream& stream, bool& valid, const L&) const {
        // Nine bits can hold codes up to 511, so the bound is passed along with valid, through
        // which a code above Max + 1 can be refused.
        return static_cast<int>(readUpTo(stream, static_cast<unsigned int>(Max + 1), valid)) - 1;
    }
};

// The groups in the order they travel; a group whose bit is 0 never does.
template <class Kind>
const auto kItemKindRows = Rows{Kind::kMaskBits, row(Kind::kBits.position, &ItemUpdate::position, FullVector{}),
    row(Kind::kBits.owner, &ItemUpdate::owner, IdentityCodec<typename Kind::Owner>{}),
    row(Kind::kBits.itemType, &ItemUpdate::itemType, IdentityCodec<RawIdentity>{}),
    row(Kind::kBits.enabled, &ItemUpdate::enabled, Flag{}),
    row(Kind::kBits.team, &ItemUpdate::team, IdentityCodec<typename Kind::Team>{})};

}  // namespace

template <class Kind>
bool ItemKindNetworkable<Kind>::init(IObject* object) {
    if (!NetworkableKind<Kind, ItemUpdate>::init(object))
        return false;
    // Null for an object that is not an Item. takeState and applyReceived then do nothing, and
    // init still succeeds.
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
    // A kit has no item type group, so its snapshots keep the default of 0.
    if (Kind::kBits.itemType)
        update.itemType = mItem->getItemType();
    update.enabled = mItem->isEnabled();
    update.team = mItem->getTeam();
}

template <class Kind>
void ItemKindNetworkable<Kind>::updateStateMask(unsigned int* masks) {
    const ItemUpdate& previous = this->snapshot(this->mNewest);
    ItemUpdate& now = this->takeSnapshot();
    // Starting from a copy matters when takeState returns early without an item: both snapshots
    // are then equal and no group is reported as changed.
    now = previous;
    takeState(now);
    *masks |= kItemKindRows<Kind>.changedBits(now, previous);
}

// The baseline is ignored because no row is relative to one. Running out of room shows as a stream
// error, which finishWrite turns into false.
template <class Kind>
bool ItemKindNetworkable<Kind>::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    this->startWrite(stream);
    kItemKindRows<Kind>.write(stream, this->newest(), mask);
    return this->finishWrite(stream, Kind::m_bitsWrittenThisFrame);
}

template <class Kind>
bool ItemKindNetworkable<Kind>::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    typename NetworkableKind<Kind, ItemUpdate>::RingMark mark;
    // The prediction mode is consulted here by default, so under physics prediction each update
    // restarts the ring.
    ItemUpdate& next = this->receiveSnapshot(stream, time, reset, &mark);
    bool valid = true;
    const unsigned int mask = kItemKindRows<Kind>.read(stream, next, valid);
    if (!this->endReceive(stream, valid, mark))
        return false;
    // Must follow endReceive, which may have put the slot's old contents back.
    applyReceived(next, mask);
    return true;
}

template <class Kind>
void ItemKindNetworkable<Kind>::applyReceived(const ItemUpdate& update, unsigned int mask) {
    if (!mItem || mask == 0)
        return;
    constexpr ItemGroupBits bits = Kind::kBits;
    // applyPose sets position and rotation together, so the present rotation is read first and
    // handed back.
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

// The member bodies are visible in this source file alone, so a further kind needs its own
// instantiation here or it will not link.
template class ItemKindNetworkable<ItemNetworkable>;
template class ItemKindNetworkable<KitNetworkable>;

}  // namespace quor::tal2::world
