#pragma once
// Item: the object of an item template. It lies in the world (spinning about its up axis when its template
// says so) until a player's carrier picks it up into a slot; the carrier enables it while it is in use and
// disables it when it is put away, and drops it back into the world.
#include "core/RefCounted.h"
#include "world/api/IItemObject.h"
#include "world/game/item/ItemTemplate.h"
#include "world/template/Bundle.h"

namespace quor::tal2::world {

class IItemContainerObject;

// The bit of the update flags that stops the capture-the-flag objects' and items' updates.
inline constexpr unsigned int kStopItemUpdates = 0x4;

// The item slots of a carrier, or null.
IItemContainerObject* itemSlotsOf(IPlayerObject* carrier);

class Item : public RefCountedExtends<Bundle, IItemObject> {
public:
    // In the update list unless the template's yaw speed is 0.
    explicit Item(const ItemTemplate* objectTemplate);

    int addRef() override { return RefCountedExtends::addRef(); }
    int release() override { return RefCountedExtends::release(); }

    // The player owns it and the carrier's item slots take it, in the slot the template wants.
    void handlePickup(IPlayer* player, IPlayerObject* carrier) override;
    // Nobody owns it and the carrier's slots let it go.
    void handleDrop(IPlayer* player, IPlayerObject* carrier) override;
    // False when already enabled; otherwise searches and updates see the item again.
    bool enable() override;
    void disable() override;
    int getItemIndex() override;
    // Spins a free item by the template's yaw speed, once per call whatever the time step.
    void handleUpdate(float timeStep, unsigned int flags) override;
    bool initNetworkableComp() override;

    bool isEnabled() const { return mEnabled; }
    void setOwnerId(int id) override { mOwnerId = id; }
    int getOwnerId() const { return mOwnerId; }
    void setItemType(int type) { mItemType = type; }
    int getItemType() const override { return mItemType; }
    // Only when the template allows a team change.
    void setTeam(int team);
    int getTeam() const { return mTeam; }
    bool isReadyToUse() const { return true; }

    const ItemTemplate* getItemTemplate() const;

private:
    int mOwnerId = -1;
    int mItemType;
    bool mEnabled = true;
    int mTeam;
};

}  // namespace quor::tal2::world
