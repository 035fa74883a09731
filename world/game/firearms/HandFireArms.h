#pragma once
// HandFireArms: a firearm a soldier carries as an item. The soldier picks it up into a slot, selects it
// (enable) and puts it away (disable), and drops it. Its deviation grows while the soldier moves, turns or
// uses his action input, shrinks at each update and is scaled by his stance; a weapon that refills itself
// while put away (type 1) catches up with the time it spent away when it is selected again.
#include "world/api/IItemObject.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/firearms/HandFireArmsTemplate.h"

namespace quor::tal2::world {

class GWSoldier;

class HandFireArms : public RefCountedExtends<FireArms, IItemObject> {
public:
    explicit HandFireArms(const HandFireArmsTemplate* objectTemplate);

    int addRef() override { return RefCountedExtends::addRef(); }
    int release() override { return RefCountedExtends::release(); }

    // The weapon's own allocation: it is larger than the firearms' pool blocks.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;

    // The player owns it and the carrier's slots take it; the carrier picks the slot (the weapon's own).
    void handlePickup(IPlayer* player, IPlayerObject* carrier) override;
    // Reload stopped, a shot in progress finished at once, nobody owns it, the carrier lets it go.
    void handleDrop(IPlayer* player, IPlayerObject* carrier) override;
    // Selecting: false when already selected, or empty and not selectable so.
    bool enable() override;
    // Putting away: timers stopped, zoom off, the time remembered.
    void disable() override;
    int getItemIndex() override;

    // The stance modifier of the soldier at the tree's root; 1 when no soldier holds the weapon.
    float getDevMod() override;
    // Grows and recovers the soldier's deviation causes and sums them into the current deviation.
    void updateDeviation(bool misc) override;
    // A refill above the remembered total plays the owner's refill event on the server.
    void checkIfToTriggerRefillSound() override;

    bool isEnabled() const { return mEnabled; }
    void setOwnerId(int id) override { mOwnerId = id; }
    int getOwnerId() const { return mOwnerId; }
    void setItemType(int type) { mItemType = type; }
    int getItemType() const override { return mItemType; }
    float getTurnDeviation() const { return mTurnDeviation; }
    float getSpeedDeviation() const { return mSpeedDeviation; }
    float getMiscDeviation() const { return mMiscDeviation; }
    double getDisableTime() const { return mDisableTime; }

    const HandFireArmsTemplate* getHandFireArmsTemplate() const;

private:
    // The soldier at the root of the weapon's tree, or null.
    GWSoldier* holder() const;
    // The template's modifier for the soldier's pose.
    float stanceModifier(const GWSoldier& soldier) const;
    // The rounds a self-refilling weapon gathered while put away.
    void refillForTimeAway();

    int mOwnerId = -1;
    int mItemType;
    bool mEnabled = false;
    float mTurnDeviation = 0.0f;
    float mSpeedDeviation = 0.0f;
    float mMiscDeviation = 0.0f;
    double mDisableTime;
};

}  // namespace quor::tal2::world
