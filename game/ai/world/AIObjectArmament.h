#pragma once
// The armament part: the bot weapons of the object's player-control object in eight slots, one per weapon
// select key, the active slot, and the records whose armament views follow the weapons.
#include "core/SmartPtr.h"
#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/AIObjectPlugIn.h"

#include <set>

namespace quor::gw::ai {

class AIObjectArmament final : public AIObjectPlugIn {
public:
    static constexpr int kWeaponSlots = 8;

    AIObjectArmament(AIObject* owner, IAIArmamentTemplate* armamentTemplate);

    int getId() const override { return AIOFArmament; }
    InformationPlugIn* createInformationPlugIn(unsigned int handle, bool real) override;
    void init() override;
    void update() override;

    // The slot of a weapon's select and fire inputs: the menu selects 1 to 8 give 0 to 7, no select input
    // gives 0 with the fire input and 1 with any other; -1 for anything else.
    static int getWeaponIdFromActivationId(int activate, int fire);
    int getActiveWeapon() const;
    void setActiveWeaponSlot(int slot) { mActiveWeapon = slot; }
    int getActiveWeaponSlot() const { return mActiveWeapon; }
    // The weapon that fired last (the first in slot order of equal times); null when none has fired.
    IWeapon* getLastFiredWeapon() const;
    // Refills every weapon, for the owner's side only.
    void rearm(float amount, int side);
    IWeapon* getWeapon(int slot) const { return slot >= 0 && slot < kWeaponSlots ? mWeapons[slot].get() : nullptr; }
    int getWeaponCount() const { return kWeaponSlots; }
    IAIArmamentTemplate* getTemplate() const { return mTemplate; }
    const std::set<unsigned int>& getRecordHandles() const { return mRecordHandles; }

    TARVOS_AI_POOLED;

private:
    void traverseObject();

    // Held, so that a weapon object that goes first leaves no dangling slot.
    quor::tal2::SmartPtr<IWeapon> mWeapons[kWeaponSlots];
    IAIArmamentTemplate* mTemplate;
    quor::tal2::SmartPtr<quor::tal2::IBase> mTemplateShare;
    int mActiveWeapon = 0;
    std::set<unsigned int> mRecordHandles;
};

}  // namespace quor::gw::ai
