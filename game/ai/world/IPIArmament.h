#pragma once
// The armament view: the object's weapons and the active one. The Known view keeps perceived copies of the
// fire arms, rebuilt after the object's weapons changed; the Real one forwards to the armament part. Both
// select the active weapon on the live part, for the object's own side only.
#include "core/SmartPtr.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/InformationPlugIn.h"

#include <vector>

namespace quor::gw::ai {

class AIObjectArmament;

class IPIArmament : public InformationPlugIn {
public:
    IPIArmament(Information* information, AIObjectArmament* part) : InformationPlugIn(information), mPart(part) {}

    int getType() const override { return IPTArmament; }
    int getWeaponIdFromActivationId(int activate, int fire);
    IWeapon* getLastFiredWeapon();
    virtual int getActiveWeapon() = 0;
    // An index outside the part's slots selects slot 0.
    virtual void setActiveWeapon(int index, int side);
    virtual IWeapon* getWeapon(int index) = 0;
    virtual std::vector<IWeapon*> getWeapons() = 0;
    virtual bool isAntiAircraft();
    // The object's weapons changed.
    virtual void updateWeapons() {}
    virtual void rearm(float amount, int side);

protected:
    AIObjectArmament* mPart;
};

class IPIArmamentKnown final : public IPIArmament {
public:
    IPIArmamentKnown(Information* information, AIObjectArmament* part);

    using InformationPlugIn::setTime;
    void setTime(float t) override;
    int getActiveWeapon() override;
    IWeapon* getWeapon(int index) override;
    std::vector<IWeapon*> getWeapons() override;
    void updateWeapons() override { mNeedsRebuild = true; }

    TARVOS_AI_POOLED;

private:
    void rebuildIfFlagged();

    std::vector<quor::tal2::SmartPtr<IWeapon>> mKnownWeapons;
    bool mNeedsRebuild = true;
    int mActiveWeapon = 0;
};

class IPIArmamentReal final : public IPIArmament {
public:
    using IPIArmament::IPIArmament;

    int getActiveWeapon() override;
    IWeapon* getWeapon(int index) override;
    std::vector<IWeapon*> getWeapons() override;

    TARVOS_AI_POOLED;
};

}  // namespace quor::gw::ai
