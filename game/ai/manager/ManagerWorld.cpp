/*
 * Turns information handles, AI objects and players into plain readings and passes a few changes
 * on to the AI model. Handles are looked up anew on each call, and AI object pointers go through
 * AIObject::of to reach flags and plug-ins, so the object serving the managers holds no state of
 * its own. Where a link of such a chain is missing, the readings come out as false or zero.
 */
#include "game/ai/manager/ManagerWorld.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectArmament.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"
#include "world/object/ObjectTree.h"

namespace quor::gw::ai {

namespace {

// The same enum value is the bit number in an object's flags and the id that getPlugIn takes.
constexpr unsigned int kPhysicalFlag = 1u << AIOFPhysical;
constexpr unsigned int kMobileFlag = 1u << AIOFMobile;

unsigned int flagsOf(IAIObject* object) {
    auto* real = AIObject::of(object);
    return real ? real->getFlags() : 0u;
}

// The cast relies on the plug-in under AIOFPhysical being an AIObjectPhysical; a null plug-in
// stays null through it.
AIObjectPhysical* physicalOf(IAIObject* object) {
    auto* real = AIObject::of(object);
    return real ? static_cast<AIObjectPhysical*>(real->getPlugIn(AIOFPhysical)) : nullptr;
}

// Zero means either a record at rest or one without a mobile view; readEquipment tells the two
// apart through its mobile field.
float speedOf(Information& record) {
    auto* mobile = static_cast<IPIMobile*>(record.getPlugIn(IPTMobile));
    return mobile ? mobile->getSpeedMagnitude() : 0.0f;
}

class GameManagerWorld final : public ManagerWorld {
public:
    bool readEquipment(unsigned int handle, EquipmentReading& out) override {
        Information* record = lookUpInformation(handle);
        if (!record)
            return false;
        // Nothing is written before the lookup has succeeded, so on false the caller's reading
        // keeps its former contents.
        out.position = record->getPosition();
        out.aiObject = record->getAIObject();
        out.objectPosition = out.aiObject ? out.aiObject->getPosition() : out.position;
        out.mobile = record->hasPlugIn(IPTMobile);
        out.speed = speedOf(*record);
        return true;
    }
    void addOccupancyWeight(unsigned int handle, float amount) override {
        if (Information* record = lookUpInformation(handle))
            record->setOccupancyWeight(record->getOccupancyWeight() + amount);
    }
    void rearm(unsigned int handle, float amount, int side) override {
        Information* record = lookUpInformation(handle);
        if (auto* armament = record ? static_cast<IPIArmament*>(record->getPlugIn(IPTArmament)) : nullptr)
            armament->rearm(amount, side);
    }
    void giveDamage(unsigned int handle, Bot* attacker, float damage) override {
        // Only a missing environment drops the call; an unknown handle still goes through, as a
        // null record.
        if (aiEnvironment)
            aiEnvironment->giveDamage(lookUpInformation(handle), attacker, damage);
    }
    bool hasMobilePart(IAIObject* object) override { return (flagsOf(object) & kMobileFlag) != 0; }
    bool hasPhysicalPart(IAIObject* object) override { return (flagsOf(object) & kPhysicalFlag) != 0; }
    bool hasPhysicsEnabled(IAIObject* object) override {
        AIObjectPhysical* physical = physicalOf(object);
        return physical && physical->hasPhysicsEnabled();
    }
    void enablePhysics(IAIObject* object, int side) override {
        if (AIObjectPhysical* physical = physicalOf(object))
            physical->enablePhysics(side);
    }
    bool readNoise(quor::tal2::world::IPlayer* player, NoiseReading& out) override;
    float vehicleSpeed(IAIObject* vehicle, int side) override {
        // The handle comes from the vehicle for the given side, so the answer depends on that
        // side's record and not on the vehicle alone.
        Information* record = vehicle ? lookUpInformation(vehicle->getInformation(side)) : nullptr;
        return record ? speedOf(*record) : 0.0f;
    }
};

bool GameManagerWorld::readNoise(quor::tal2::world::IPlayer* player, NoiseReading& out) {
    quor::tal2::world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    // The AI object is asked of the root of the object tree, because what the player holds may be
    // a child part of the vehicle.
    quor::tal2::world::IObject* root = vehicle ? quor::tal2::world::getRootParent(vehicle) : nullptr;
    auto* source = root ? static_cast<IAIObject*>(root->queryComponent(IID_IAIObject, IID_IAIObject)) : nullptr;
    // Past this test the call returns true even when the vehicle has neither a mobile nor an
    // armament part; the two flags tell the caller which parts were there.
    if (!source)
        return false;
    out.source = source;
    out.side = source->getSide();
    out.position = source->getPosition();
    auto* real = AIObject::of(source);
    auto* mobile = real ? static_cast<AIObjectMobile*>(real->getPlugIn(AIOFMobile)) : nullptr;
    auto* armament = real ? static_cast<AIObjectArmament*>(real->getPlugIn(AIOFArmament)) : nullptr;
    out.hasMobile = mobile != nullptr;
    out.hasArmament = armament != nullptr;
    out.mobileRadius = mobile ? mobile->getSoundSphereRadius() : 0.0f;
    IWeapon* weapon = armament ? armament->getLastFiredWeapon() : nullptr;
    out.weaponFired = weapon != nullptr;
    // The firing time and weapon radius are written only here. In a reading that is used again
    // they keep older values, so weaponFired has to be tested first.
    if (weapon) {
        out.timeOfFiring = weapon->getTimeOfFiring();
        const WeaponTemplate* weaponTemplate = weapon->getTemplate();
        // A weapon without a template still counts as fired, with a radius of 0.
        out.weaponRadius = weaponTemplate ? weaponTemplate->getSoundSphereRadius() : 0.0f;
    }
    return true;
}

}  // namespace

ManagerWorld& gameManagerWorld() {
    // Built on the first call, so code that runs during static initialisation also gets a finished
    // object.
    static GameManagerWorld world;
    return world;
}

}  // namespace quor::gw::ai
