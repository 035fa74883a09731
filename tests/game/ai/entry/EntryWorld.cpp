/*
 * Assembles units for the firing and aiming tests and takes them apart again. A unit is built from
 * the outside in: the seat with its weapon, camera, carried gun and physics node, then the AI
 * object with its plug-ins, and last the entry in mUnits. That list is what weaponOf(), cameraOf()
 * and a later unit carrying this one search, and what the destructor walks.
 */
#include "tests/game/ai/entry/EntryWorld.h"

#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/AIObjectArmament.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/Information.h"

namespace tarvos::test {

using namespace quor::gw::ai;

EntryWorld::EntryWorld() {
    settings.maxNBots = 4;
    SCurve::init();
    gunKind->setWeaponFire(quor::tal2::io::PIFire);
    gunKind->init(0.0f, 0.0f, 100.0f, 17, 10, 1);
    // With every input mapped, a write that goes missing in a test is the entry's doing and not
    // the record's.
    for (int id = 0; id < quor::tal2::io::PlayerInput::kCount; ++id)
        input.setInputIsMapped(id, true);
    bot.input = &input;
}

// Carried guns are detached in a loop of their own, before anything is destroyed. A gun is made
// before its carrier and so stands earlier in the list; a single loop would destroy it while it
// was still the carrier's child.
EntryWorld::~EntryWorld() {
    for (Made& made : mUnits)
        if (made.carrier)
            made.carrier->removeChild(made.object);
    for (Made& made : mUnits) {
        made.object->weapons.clear();
        made.object->cameras.clear();
        made.object->setComponent(IID_IAIObject, nullptr);
        made.object->setComponent(quor::tal2::world::IID_IPhysicsNode, nullptr);
        made.object->immediateDestroy();
    }
}

AIObject* EntryWorld::unit(const UnitSetup& wanted) {
    auto* object = new Seat(wanted.vehicle ? vehicleTemplate() : makeTemplate("seat"));
    object->setAbsoluteTransformation(wanted.at);
    FakeFiringWeapon* gun = nullptr;
    if (wanted.weapon) {
        // The guns share gunKind, so a test that changes the kind changes it for each armed unit.
        gun = new FakeFiringWeapon(gunKind.get());
        gun->transformation = wanted.at;
        gun->position = wanted.at.at(3);
        CompositeObject* holder = worldObject();
        holder->setComponent(IID_IWeapon, static_cast<IWeapon*>(gun));
        // Gives up the reference held since creation and leaves the gun to the holder's component;
        // the raw pointer kept in mUnits does not own it.
        gun->release();
        object->weapons.push_back(holder);
    }
    Camera* mounted = wanted.camera ? camera(object, 0, yawed(0)) : nullptr;
    // This gun is the record of the carried unit and hides the weapon pointer of the same name. It
    // points into mUnits, so it must be used before the push_back below can move the elements. An
    // object not made by unit() is not found and nothing is attached.
    if (Made* gun = wanted.carrying ? find(wanted.carrying) : nullptr) {
        object->addChild(gun->object);
        gun->carrier = object;
    }
    if (wanted.mobile) {
        FakePhysicsNode& node = make<FakePhysicsNode>();
        node.setPositionalSpeed(wanted.speed);
        object->setComponent(quor::tal2::world::IID_IPhysicsNode, node.asBase());
    }
    FakeAITemplate& kind = make<FakeAITemplate>();
    kind.types = wanted.types;
    kind.secondary = wanted.secondary;
    kind.allowedTimeDiff = 5.0f;
    kind.degeneration = 0.0f;
    // The bits have to agree with the plug-ins added below. A default unit has the physical and
    // armament bits and those two plug-ins, nothing more.
    kind.plugInMask = 1u << AIOFPhysical | 1u << AIOFArmament | (wanted.unitPart ? 1u << AIOFUnit : 0u) |
                      (wanted.controls ? 1u << AIOFControlInfo : 0u) | (wanted.mobile ? 1u << AIOFMobile : 0u);
    AIObject* ai = aiObject(kind, object, wanted.side);
    FakePhysicalTemplate& body = make<FakePhysicalTemplate>();
    body.health = wanted.maxHealth;
    body.radius = wanted.radius;
    body.strengthType = wanted.strengthType;
    ai->addPlugIn(new AIObjectPhysical(ai, &body));
    ai->addPlugIn(new AIObjectArmament(ai, &make<FakeArmamentTemplate>()));
    if (wanted.unitPart)
        ai->addPlugIn(new AIObjectUnit(ai, &make<FakeUnitTemplate>()));
    if (wanted.controls)
        ai->addPlugIn(controlKind->createPlugIn(ai));
    if (wanted.mobile)
        ai->addPlugIn(new AIObjectMobile(ai, &make<FakeMobileTemplate>()));
    // Runs once the plug-ins are in place, so that initialisation finds the complete object.
    ai->init();
    mUnits.push_back({ai, object, gun, mounted, nullptr});
    return ai;
}

unsigned int EntryWorld::seen(AIObject* ai) {
    const unsigned int handle = ai->getInformation(1);
    // The clock moves before the record is stamped, so this record is brand new while one
    // refreshed by the previous call is now 10 behind, more than the 5 set as allowedTimeDiff.
    // With two units, the order of the calls decides which is fresh.
    timer.gameTime += 10.0f;
    if (Information* found = record(handle))
        found->setTime(timer.gameTime);
    return handle;
}

// The result is good until the next unit(), whose push_back may move the elements. It is null for
// an AI object that was not made by unit().
EntryWorld::Made* EntryWorld::find(AIObject* ai) {
    for (Made& made : mUnits)
        if (made.ai == ai)
            return &made;
    return nullptr;
}

FakeFiringWeapon* EntryWorld::weaponOf(AIObject* ai) {
    Made* made = find(ai);
    return made ? made->weapon : nullptr;
}

EntryWorld::Camera* EntryWorld::cameraOf(AIObject* ai) {
    Made* made = find(ai);
    return made ? made->camera : nullptr;
}

}  // namespace tarvos::test
