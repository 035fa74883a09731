/*
 * Builds the vehicles that behaviour tests look at and takes them apart again afterwards.
 * vehicle() assembles a world object with armour, weapons and seats, wraps it in an AI object with
 * the parts its setup asks for, and enters both in mVehicles. seenBy() then gives a side's handle
 * to that object's record. The setters find the entry again by the AI object's address and change
 * the armour or the world object directly, so they take only objects that vehicle() returned. The
 * destructor walks the same entries to unhook the components.
 */
#include "tests/game/ai/behaviour/BehaviourWorld.h"

#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/AIObjectArmament.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/Information.h"

namespace tarvos::test {

using namespace quor::gw::ai;

// Runs before the members of a derived fixture are built, so behaviours and generators held there
// already find the four bots and the curves.
BehaviourWorld::BehaviourWorld() {
    settings.maxNBots = 4;
    SCurve::init();
    JCurve::init();
}

BehaviourWorld::~BehaviourWorld() {
    for (Made& made : mVehicles) {
        for (Armed* seat : made.seatObjects)
            seat->setComponent(IID_IAIObject, nullptr);
        made.vehicle->weapons.clear();
        made.vehicle->setComponent(IID_IAIObject, nullptr);
        made.vehicle->setComponent(quor::tal2::world::IID_IArmor, nullptr);
        // A vehicle with seats is registered with the world's object manager, which deletes it.
        if (made.seatObjects.empty())
            made.vehicle->release();
    }
}

AIObject* BehaviourWorld::vehicle(const VehicleSetup& wanted) {
    auto* made = new Armed(makeTemplate("vehicle"));
    made->setAbsolutePosition(wanted.at);
    made->occupied = wanted.occupied;
    // The armour is given mEffects and mLog. Both are declared before mVehicles, whose entries
    // hold the armour, so they are destroyed after it.
    quor::tal2::SmartPtr<FakeArmor> armor(new FakeArmor(mEffects, mLog));
    armor->setHitPoints(100.0f * wanted.health);
    made->setComponent(quor::tal2::world::IID_IArmor, armor.get());

    FakeBotWeaponTemplate& gunKind = make<FakeBotWeaponTemplate>();
    for (int& strength : gunKind.strengths)
        strength = wanted.strength;
    // Healing, range and ammunition reach only this default gun; guns named by the setup come with
    // their own.
    if (wanted.guns.empty()) {
        gunKind.healing = wanted.healing;
        gunKind.maxRange = wanted.range;
        auto* gun = new FakeBotWeapon(&gunKind, wanted.ammo);
        CompositeObject* holder = worldObject();
        holder->setComponent(IID_IWeapon, gun);
        // Drops the reference from new once the holder has the gun. The guns of the setup are not
        // released below, since that reference is their maker's.
        gun->release();
        made->weapons.push_back(holder);
    }
    for (IWeapon* gun : wanted.guns) {
        CompositeObject* holder = worldObject();
        holder->setComponent(IID_IWeapon, gun);
        made->weapons.push_back(holder);
    }

    std::vector<AIObject*> seats;
    std::vector<Armed*> seatObjects;
    for (std::size_t i = 0; i < wanted.seats.size(); ++i) {
        const bool occupied = wanted.seats[i];
        auto* seat = new Armed(makeTemplate("seat"));
        seat->occupied = occupied;
        made->addChild(seat);
        FakeAITemplate& seatKind = make<FakeAITemplate>();
        seatKind.secondary = true;
        // One bit per kind of part. The mask has to agree with the parts added below, so the
        // control-info bit and the control-info part hang on the same condition.
        seatKind.plugInMask = 1u << AIOFUnit | (wanted.seatControl ? 1u << AIOFControlInfo : 0u);
        seatKind.types = static_cast<int>(wanted.types);
        seatKind.allowedTimeDiff = 5.0f;
        seatKind.degeneration = 0.0f;
        AIObject* seatAI = aiObject(seatKind, seat, wanted.side);
        IAIUnitTemplate* seatUnit =
            i < wanted.seatTemplates.size() ? wanted.seatTemplates[i] : &make<FakeUnitTemplate>();
        seatAI->addPlugIn(new AIObjectUnit(seatAI, seatUnit));
        if (wanted.seatControl)
            seatAI->addPlugIn(new AIObjectControlInfo(seatAI, wanted.seatControl));
        seats.push_back(seatAI);
        seatObjects.push_back(seat);
    }
    FakeAITemplate& kind = make<FakeAITemplate>();
    kind.plugInMask = 1u << AIOFPhysical | 1u << AIOFArmament | (wanted.unitPart ? 1u << AIOFUnit : 0u) |
                      (wanted.mobile ? 1u << AIOFMobile : 0u) | (wanted.control ? 1u << AIOFControlInfo : 0u);
    kind.types = static_cast<int>(wanted.types);
    kind.allowedTimeDiff = 5.0f;
    kind.degeneration = 0.0f;
    // The vehicle's own AI object comes after its seats and repeats the pattern: mask first, then
    // the matching parts under the same conditions.
    AIObject* ai = aiObject(kind, made, wanted.side);
    FakePhysicalTemplate& body = make<FakePhysicalTemplate>();
    body.strengthType = wanted.strengthType;
    body.radius = wanted.radius;
    ai->addPlugIn(new AIObjectPhysical(ai, &body));
    ai->addPlugIn(new AIObjectArmament(ai, &make<FakeArmamentTemplate>()));
    if (wanted.unitPart)
        ai->addPlugIn(new AIObjectUnit(ai, wanted.unitTemplate ? wanted.unitTemplate : &make<FakeUnitTemplate>()));
    if (wanted.mobile)
        ai->addPlugIn(new AIObjectMobile(ai, wanted.mobile));
    if (wanted.control)
        ai->addPlugIn(new AIObjectControlInfo(ai, wanted.control));
    // Comes after the last addPlugIn, so that every part is in place when the object is
    // initialised.
    ai->init();
    mVehicles.push_back({ai, made, armor, seats, seatObjects});
    return ai;
}

// Each call moves the shared clock on by 10, twice the time difference of 5 that the templates
// allow. The record, if there is one, is stamped with the new time, while records fetched earlier
// grow older.
unsigned int BehaviourWorld::seenBy(AIObject* ai, int side) {
    const unsigned int handle = ai->getInformation(side);
    // Past the allowed time difference, so that a perception copies the object's state.
    timer.gameTime += 10.0f;
    if (Information* found = record(handle))
        found->setTime(timer.gameTime);
    return handle;
}

// The result points into mVehicles, so it holds only until the next vehicle() call, which may move
// the entries.
BehaviourWorld::Made* BehaviourWorld::find(AIObject* ai) {
    for (Made& made : mVehicles)
        if (made.ai == ai)
            return &made;
    return nullptr;
}

void BehaviourWorld::setHealth(AIObject* ai, float fraction) { find(ai)->armor->setHitPoints(100.0f * fraction); }

void BehaviourWorld::setOccupied(AIObject* ai, bool occupied) { find(ai)->vehicle->occupied = occupied; }

}  // namespace tarvos::test
