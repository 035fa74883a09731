/*
 * Builds the soldier, his guns and his targets as records with fake parts, which the generator
 * then reads like real ones. equip comes first, because the armament, the guns and the bot's own
 * record exist only after it. Targets are then added as records of side 2 and entered in the bot's
 * spotted list, and cycle runs the generator and stores its plan in the bot. Guns, bot and spotted
 * targets are shared state, so a later equip replaces the guns while the targets stay.
 */
#include "tests/game/ai/generator/InfantryWorld.h"

#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/Information.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "tests/fakes/FakeGameObjects.h"

namespace tarvos::test {

using namespace quor::gw::ai;

// mLineSlot is the last member of the class, so it is destroyed before lines, whose address it
// receives here.
InfantryWorld::InfantryWorld() : mLineSlot(aiEnvironment, &lines) {
    settings.maxNBots = 4;
    bot.id = 1;
    bot.player.setPlayer(gamePlayer.get());
}

InfantryWorld::~InfantryWorld() {
    // The vehicles are no objects of the fixture's: they go here, without their AI objects.
    for (quor::tal2::world::CompositeObject* vehicle : mVehicles) {
        vehicle->setComponent(IID_IAIObject, nullptr);
        vehicle->release();
    }
}

FireArmament& InfantryWorld::armament() {
    // The cast is unchecked and the record must have its armament, so equip has to run before
    // this.
    return *static_cast<FireArmament*>(record(bot.equipment)->getPlugIn(IPTArmament));
}

void InfantryWorld::fired(int gunIndex, int shots) {
    // Bullets are counted by the id of the object's template, not by gun: guns whose objects share
    // a template share the count.
    const unsigned int id = gun(gunIndex).getObject()->getTemplate()->getId();
    for (int i = 0; i < shots; ++i)
        gamePlayer->addBulletsFired(id);
}

InfantryGun& InfantryWorld::equip(std::initializer_list<Arms> arms, bool walking) {
    // A new record on side 1 takes the place of the bot's equipment; handles kept from an earlier
    // equip still name the earlier record.
    bot.equipment = records().insert(new InformationDummy(Pos3(0, 0, 0), 1, 1u << ITSoldier));
    Information* own = record(bot.equipment);
    auto* armament = new FireArmament(own);
    // Clearing makes gun(0) the first weapon of the latest list again.
    mGuns.clear();
    for (const Arms& a : arms) {
        auto& kind = make<quor::tal2::SmartPtr<WeaponTemplateImpl>>(new WeaponTemplateImpl(6));
        kind->setMinRange(a.minRange);
        kind->setMaxRange(a.maxRange);
        kind->setStrength(2, a.strength);
        kind->setIsThrown(a.thrown);
        // Grenades are lobbed: never a direct weapon.
        kind->setIndirect(a.thrown);
        kind->setBurst(a.burst);
        kind->setWeaponActivate(a.activate);
        kind->setWeaponFire(8);
        kind->init(0.0f, 0.0f, 0.0f, 0, a.magazine, 0);
        auto& weapon = make<quor::tal2::SmartPtr<InfantryGun>>(new InfantryGun(kind.get()));
        // Three magazines whatever the Arms say; a test that needs another number changes the gun
        // afterwards.
        weapon->nMags = 3;
        weapon->setObject(worldObject());
        armament->weapons.push_back(weapon.get());
        mGuns.push_back(weapon.get());
    }
    own->addPlugIn(armament);
    own->addPlugIn(new FakePhysicalView(own, 0.5f));
    own->addPlugIn(new IPIControlInfo(own));
    // Walking means having a mobile part. Without one the pointer is null, so ownMobile() must not
    // be followed for a standing soldier.
    mOwnMobile = walking ? new SectorView(own) : nullptr;
    if (mOwnMobile)
        own->addPlugIn(mOwnMobile);
    // The list must hold at least one weapon, as front() of an empty vector is undefined.
    return *mGuns.front();
}

unsigned int InfantryWorld::target(const Pos3& at, bool hidden, unsigned int types) {
    const unsigned int handle = records().insert(new InformationDummy(at, 2, types));
    spot(handle, at);
    bot.spotted[handle].outOfSight = hidden;
    return handle;
}

// The spotted position is a copy taken now. moveTarget changes the record alone, so the bot goes
// on holding the old place.
void InfantryWorld::spot(unsigned int handle, const Pos3& at) {
    record(handle)->addPlugIn(new FireTargetView(record(handle)));
    bot.spotted[handle].handle = handle;
    bot.spotted[handle].position = at;
}

void InfantryWorld::inCover(unsigned int target, unsigned int cover) {
    auto* view = new SectorView(record(target));
    view->sector = cover;
    record(target)->addPlugIn(view);
}

unsigned int InfantryWorld::occupiedVehicle(const Pos3& at, unsigned int& occupant, bool occupantSpotted) {
    CompositeObject* soldier = worldObject(at);
    FakeAITemplate& soldierKind = make<FakeAITemplate>();
    soldierKind.types = 1 << ITSoldier;
    AIObject* soldierAI = aiObject(soldierKind, soldier, 2);
    soldierAI->init();
    // The soldier is on side 2, but the handle asked for is the one side 1 holds, which is the
    // bot's side.
    occupant = soldierAI->getInformation(1);
    // An occupant that isn't spotted still gets its physical view, so targetView works for it;
    // just the entry in the bot's list is left out.
    if (occupantSpotted)
        spot(occupant, at);
    else
        record(occupant)->addPlugIn(new FireTargetView(record(occupant)));

    auto* vehicle = new VehicleOf<CompositeObject>(vehicleTemplate());
    vehicle->setAbsolutePosition(at);
    vehicle->occupied = true;
    vehicle->occupant = soldier;
    mVehicles.push_back(vehicle);
    auto& unitKind = make<quor::tal2::SmartPtr<AITemplateUnit>>(new AITemplateUnit());
    unitKind->setAlwaysTargetSoldier(true);
    FakeAITemplate& kind = make<FakeAITemplate>();
    kind.plugInMask = 1u << AIOFUnit;
    AIObject* ai = aiObject(kind, vehicle, 2);
    ai->addPlugIn(new AIObjectUnit(ai, unitKind.get()));
    ai->init();
    const unsigned int handle = ai->getInformation(1);
    spot(handle, at);
    return handle;
}

FireTargetView& InfantryWorld::targetView(unsigned int handle) {
    // Valid for handles from target() or occupiedVehicle(), which attach the view; the cast checks
    // nothing.
    return *static_cast<FireTargetView*>(record(handle)->getPlugIn(IPTPhysical));
}

BotScript* InfantryWorld::cycle(BBPFireInfantery& generator) {
    // A plan that was kept comes back as the same pointer, and null leaves the bot without a plan.
    BotScript* root = generator.createPlan(&bot);
    // The generator has deleted any plan it replaced.
    bot.plan = root;
    return root;
}

}  // namespace tarvos::test
