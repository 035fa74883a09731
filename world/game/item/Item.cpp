/*
 * Moves an item between the world and a carrier's slots. Pickup and drop change the owner and the
 * container together, while enable and disable only switch the item's flags. The slot, yaw speed
 * and team-change permission are read from the template at each use, but the type and team are
 * copied at construction, so each object can change its own.
 */
#include "world/game/item/Item.h"

#include "world/api/IItemContainer.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectTransform.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/NetworkableComp.h"

namespace quor::tal2::world {

static_assert(sizeof(Item) <= kObjectBlockSize, "an item must fit a block of the object pool");

IItemContainerObject* itemSlotsOf(IPlayerObject* carrier) {
    // The cast relies on queryInterface answering with the interface that the id names.
    return carrier ? static_cast<IItemContainerObject*>(carrier->queryInterface(IID_IItemContainerObject)) : nullptr;
}

Item::Item(const ItemTemplate* objectTemplate)
    : RefCountedExtends(objectTemplate), mItemType(objectTemplate->itemSettings().itemType),
      mTeam(objectTemplate->itemSettings().team) {
    // An item that does not spin has nothing to do in handleUpdate, so it stays out of the update
    // list unless a derived class asks for it.
    if (objectTemplate->itemSettings().yawSpeed != 0.0f)
        updateFlags(OFHasUpdate, 0);
}

const ItemTemplate* Item::getItemTemplate() const { return static_cast<const ItemTemplate*>(mTemplate.get()); }

void Item::handlePickup(IPlayer* player, IPlayerObject* carrier) {
    // The owner is recorded even when the carrier has no item slots; -1 means nobody.
    mOwnerId = player ? player->getId() : -1;
    if (IItemContainerObject* container = itemSlotsOf(carrier))
        container->addItem(this, getItemTemplate()->itemSettings().itemIndex);
}

void Item::handleDrop(IPlayer*, IPlayerObject* carrier) {
    mOwnerId = -1;
    if (IItemContainerObject* container = itemSlotsOf(carrier))
        container->removeItem(this);
}

bool Item::enable() {
    // The guard leaves flags and update frequency alone on a repeated call, and the result tells
    // the caller whether anything changed.
    if (mEnabled)
        return false;
    mEnabled = true;
    updateFlags(0, OFIsDisabled);
    setUpdateFrequencyType(UpdateFreqencyType{0});
    return true;
}

void Item::disable() {
    if (!mEnabled)
        return;
    mEnabled = false;
    updateFlags(OFIsDisabled, 0);
}

int Item::getItemIndex() { return getItemTemplate()->itemSettings().itemIndex; }

void Item::setTeam(int team) {
    if (getItemTemplate()->itemSettings().teamChange)
        mTeam = team;
}

void Item::handleUpdate(float, unsigned int flags) {
    const float degrees = getItemTemplate()->itemSettings().yawSpeed;
    // A parent means the item is being carried, and its holder decides how it is turned.
    if (degrees == 0.0f || (flags & kStopItemUpdates) || getParent())
        return;
    Mat4 transformation = getTransformation(this);
    yaw(transformation, degrees);
    setTransformation(this, transformation);
}

bool Item::initNetworkableComp() {
    // A template without networkable info gets no component, and false reports that.
    if (getItemTemplate()->getNetworkableInfo().empty())
        return false;
    return setNetworkableComp(this, CID_ItemNetworkable);
}

}  // namespace quor::tal2::world
