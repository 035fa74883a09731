// What plug-in templates and kit templates measure on the first object of their kind: a vehicle's weapons
// (ammunition and strengths), an object's health, mass and shape, the projectiles of its weapons, and a
// soldier's strengths for the kit he picked up; and the kit registry by name and by type.
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/game/ai/templates/BotWeaponTest.h"
#include "tests/world/object/TestObjects.h"

#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/templates/AITemplateImpl.h"
#include "game/ai/templates/KitTemplateRegistry.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectArmament.h"
#include "world/game/kit/KitTemplate.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using Jeep = tarvos::test::Vehicle;

class UnitTemplateTest : public BotWeaponTest {
protected:
    // A gun of its own template with the strength in class 0 and 1 and the magazines given.
    FireArms* gunOf(const std::string& name, int strength, std::vector<int> mags) {
        // Creating a template makes it the active one, which the next three lines rely on. The
        // name must be new to the registry: a name already taken leaves no active template, and
        // the strength calls would go through a null pointer.
        registry->create(name);
        registry->getActiveTemplate()->setStrength(0, strength);
        registry->getActiveTemplate()->setStrength(1, strength);
        FireArms* w = armedGun(registry->getActiveTemplate());
        // The magazines are swapped in after armedGun has had the template measured, so they
        // change what this gun holds now but not the template's own ammunition figures.
        w->mMags = std::move(mags);
        return w;
    }
    Jeep* jeep() { return makeSimpleObject<Jeep>(jeepTemplate.get()); }

    SmartPtr<SimpleObjectTemplate> jeepTemplate{new TemplateOf<Jeep, CID_SimpleObjectTemplate>("jeep")};
    SmartPtr<AITemplateUnit> unit{new AITemplateUnit()};
};

// Worked through: 30 + 20 rounds come from the machine gun, the -1 of the flame thrower is left
// out of the sum and the empty gun has 0, which makes 50. The strength of a class is the highest
// among weapons that can still fire, so 9 beats 3 and the 20 of the empty gun is ignored. Class 2
// stays 0 because gunOf fills classes 0 and 1 only.
TEST_F(UnitTemplateTest, AVehiclesWeaponsGiveItsAmmunitionAndBestStrengths) {
    Jeep* car = jeep();
    // The horn is a plain object without a bot weapon. It sits in the weapon list to show that
    // such an entry is passed over.
    car->weapons = {gunOf("machine gun", 3, {30, 20}), gunOf("flame thrower", 9, {-1}), gunOf("empty", 20, {0}),
        makeSimpleObject(makeSimpleTemplate("horn"))};
    // This gun exists but is not in the car's list. Its strength of 50 would win if the template
    // looked beyond the vehicle's own weapons.
    gunOf("unused", 50, {10});
    // The crate has to come before the car: once an object has filled the template, later ones are
    // ignored and a failed attempt could not be told from a skipped one.
    unit->initFromObject(makeSimpleObject(makeSimpleTemplate("crate")));
    EXPECT_FALSE(unit->isInitialised()) << "no player-control object: the next object tries again";
    unit->initFromObject(car);
    EXPECT_TRUE(unit->isInitialised());
    EXPECT_EQ(unit->getAmmo(), 50) << "the unlimited weapon adds nothing";
    EXPECT_EQ(unit->getBattleStrength(0), 9) << "but its strengths count; the empty gun's do not";
    EXPECT_EQ(unit->getBattleStrength(1), 9);
    EXPECT_EQ(unit->getBattleStrength(2), 0);

    Jeep* other = jeep();
    // Measured again, the template would show 5 rounds and a strength of 40, so the old values
    // below prove that the second vehicle was not read.
    other->weapons = {gunOf("cannon", 40, {5})};
    unit->initFromObject(other);
    EXPECT_EQ(unit->getAmmo(), 50) << "the first object's measures stay";
    EXPECT_EQ(unit->getBattleStrength(0), 9);
}

// The AI object of a vehicle made from its template: the armament part holds the guns' bot weapons, the
// unit part and its template read their strengths and ammunition, and another side's copy of a gun is a
// snapshot of it.
TEST_F(UnitTemplateTest, AnArmedVehiclesAIObjectHoldsItsBotWeapons) {
    Jeep* car = jeep();
    FireArms* gun = gunOf("machine gun", 3, {30});
    // Activation key 15 belongs to slot 1, as keys count up from 14 for slot 0. It is set before
    // init() because the armament part sorts the weapons into slots by this key.
    registry->getTemplate("machine gun")->setWeaponActivate(15);
    car->weapons = {gun};
    SmartPtr<AITemplateArmament> armament(new AITemplateArmament());
    SmartPtr<AITemplateImpl> jeepAI(new AITemplateImpl("jeep AI"));
    jeepAI->addPlugIn(unit.get());
    jeepAI->addPlugIn(armament.get());
    SmartPtr<AIObject> ai(static_cast<AIObject*>(jeepAI->createObject(1, car)));
    ASSERT_NE(ai, nullptr);
    ai->init();
    auto* arms = static_cast<AIObjectArmament*>(ai->getPlugIn(AIOFArmament));
    ASSERT_NE(arms, nullptr);
    EXPECT_EQ(arms->getWeapon(1), static_cast<IWeapon*>(botWeapon(gun))) << "the second menu select's slot";
    EXPECT_TRUE(armament->isInitialised());
    EXPECT_EQ(unit->getAmmo(), 30);
    EXPECT_EQ(ai->getUnitPlugIn()->getBattleStrength(0), 3);
    SmartPtr<IWeapon> known(arms->getWeapon(1)->createKnown());
    ASSERT_NE(dynamic_cast<WeaponFireArmKnown*>(known.get()), nullptr);
    EXPECT_EQ(known->getAmmo(), 30);
    // The snapshot refers to the same template object as the gun's own bot weapon. Only the
    // changing values, such as the ammunition, are copied.
    EXPECT_EQ(known->getTemplate(), registry->getTemplate("machine gun"));
}

TEST_F(UnitTemplateTest, TheUnitsOtherSettingsAndTheirTables) {
    EXPECT_EQ(unit->getAmmo(), -1);
    EXPECT_EQ(unit->getEquipmentType(), 777);
    EXPECT_EQ(unit->getSelectKey(), 14);
    // Index 6 is past the end of the battle strengths and index 2 past the end of the strategic
    // ones. A write there is dropped and a read gives 0, while strategic index 1 is still inside
    // its table.
    unit->setBattleStrength(6, 5);
    unit->setStrategicStrength(2, 5);
    unit->setStrategicStrength(1, 5);
    EXPECT_EQ(unit->getBattleStrength(6), 0);
    EXPECT_EQ(unit->getStrategicStrength(2), 0);
    EXPECT_EQ(unit->getStrategicStrength(1), 5);
}

TEST_F(UnitTemplateTest, ThePhysicalTemplateMeasuresArmourMassAndShapeOnce) {
    SmartPtr<AITemplatePhysical> physical(new AITemplatePhysical());
    IObject* hut = makeSimpleObject(makeSimpleTemplate("hut"));
    giveNode(hut, 250.0f);
    SmartPtr<FakeGeometry> shape(new FakeGeometry(3.0f));
    // The fake box keeps its lower corner at -1 on each axis, so an upper corner of (1, 2, 3)
    // gives sides of 2, 3 and 4 and a volume of 24. The radius of 3 is the one given to the
    // geometry, not one worked out from this box.
    shape->box.mMax = quor::tal2::Vec3(1, 2, 3);
    environment.geometry = shape.get();
    SmartPtr<FakeSoldierAIObject> ai(new FakeSoldierAIObject());
    ai->object = hut;
    physical->initFromObject(ai);
    EXPECT_EQ(physical->getHealth(), 1000000.0f) << "no armour";
    EXPECT_EQ(physical->getMass(), 250.0f);
    EXPECT_EQ(physical->getVolume(), 2.0f * 3.0f * 4.0f);
    EXPECT_EQ(physical->getRadius(), 3.0f);

    // A second template is needed because the first has already taken its measures and would
    // ignore the armour.
    SmartPtr<AITemplatePhysical> armoured(new AITemplatePhysical());
    quor::tal2::world::DamageEffectMap effects;
    CallLog armourLog;
    SmartPtr<FakeArmor> armour(new FakeArmor(effects, armourLog));
    armour->setHitPoints(120.0f);
    // Health is the hit points less the critical damage: 120 - 20 = 100. With the 50 hit points
    // set further down, a new measurement would give 30.
    armour->setCriticalDamage(20.0f);
    hut->setComponent(quor::tal2::world::IID_IArmor, armour);
    armoured->initFromObject(ai);
    EXPECT_EQ(armoured->getHealth(), 100.0f);
    armour->setHitPoints(50.0f);
    armoured->initFromObject(ai);
    EXPECT_EQ(armoured->getHealth(), 100.0f) << "measured once";
    // The armour works on the local effects and call log, so the hut must drop its reference
    // before they go out of scope.
    hut->setComponent(quor::tal2::world::IID_IArmor, nullptr);
}

TEST_F(UnitTemplateTest, TheArmamentMeasuresTheProjectilesOfWeaponsNotMeasuredYet) {
    Jeep* car = jeep();
    registry->create("rocket");
    // The pointer is kept now because gunOf, called below, creates another template and makes that
    // one active.
    WeaponTemplateImpl* rocket = registry->getActiveTemplate();
    bullet->projectileSettings().radius = 4.0f;
    bullet->settings().drag = 0.5f;
    // The measured gun was given its template by armedGun: that template is initialised and passed by.
    FireArms* measured = gunOf("measured", 1, {30});
    FireArms* fresh = weapon();
    // Creating the bot weapon by hand attaches it without initialising it, which leaves the rocket
    // template unmeasured. Using armedGun here would have measured it already.
    SmartPtr<IWeapon> bot(rocket->createWeapon(true, fresh));
    fresh->setComponent(IID_IWeapon, bot);
    Jeep* turret = jeep();
    car->addChild(turret);
    // The car itself carries only the measured gun and its child carries the fresh one, so the
    // rocket can be reached only by searching the children too.
    car->weapons = {measured};
    turret->weapons = {fresh};
    SmartPtr<FakeGeometry> shape(new FakeGeometry());
    environment.geometry = shape.get();

    SmartPtr<AITemplateArmament> armament(new AITemplateArmament());
    armament->initFromObject(car);
    EXPECT_TRUE(armament->isInitialised());
    EXPECT_EQ(rocket->getProjectileRadius(), 4.0f) << "found on the child";
    // The default fake box is 2 by 2 in x and y, so the drag comes to 0.5 * 4 = 2.
    EXPECT_FLOAT_EQ(rocket->getDrag(), 0.5f * 2.0f * 2.0f) << "the sample's drag times its box's x-y face";
    EXPECT_FALSE(rocket->isInitialised()) << "the weapon measures it again when it initialises";
    // Both guns fire the same bullet with radius 4. The 0 here shows that an initialised template
    // is left alone.
    EXPECT_EQ(registry->getTemplate("measured")->getProjectileRadius(), 0.0f);
}

// Names and types are two separate lookups. A name can be used once, while a type points to the
// template created last for it, so the older medic is still found by name after the field medic
// has taken over the type.
TEST(KitTemplateRegistryTest, KitsAreFoundByNameAndTheirTypesByTheLatest) {
    SmartPtr<KitTemplateRegistry> kits(new KitTemplateRegistry());
    EXPECT_EQ(kits->create("nobody", quor::gw::KTNoKit), "Error: Template 'nobody' is of type 'KTNoKit'");
    EXPECT_EQ(kits->getActiveTemplate(), nullptr);
    EXPECT_EQ(kits->create("medic", quor::gw::KTMedic), "KitTemplate 'medic' successfully created");
    // The refused call must leave no trace: the scout type stays without a template, the medic
    // keeps its type, and the active template is cleared so that later settings do not land on the
    // wrong kit.
    EXPECT_EQ(kits->create("medic", quor::gw::KTScout), "Error: Template 'medic' already exists");
    EXPECT_EQ(kits->getActive(), "");
    EXPECT_EQ(kits->getTemplate(quor::gw::KTScout), nullptr);
    EXPECT_EQ(kits->create("field medic", quor::gw::KTMedic), "KitTemplate 'field medic' successfully created");
    EXPECT_EQ(kits->getTemplate(quor::gw::KTMedic), kits->getTemplate("field medic"));
    EXPECT_EQ(kits->create("ghost", quor::gw::KTNoKit), "Error: Template 'ghost' is of type 'KTNoKit'");
    EXPECT_EQ(kits->getActiveTemplate(), nullptr) << "the kit made before is not left open to the lines after";
    EXPECT_EQ(kits->getTemplate("ghost"), nullptr);
    ASSERT_NE(kits->getTemplate("medic"), nullptr);
    EXPECT_EQ(kits->getTemplate("medic")->getType(), quor::gw::KTMedic);
    EXPECT_EQ(kits->getAllTemplates()[quor::gw::KTMedic], kits->getTemplate("field medic"));
    EXPECT_EQ(kits->getTemplate(quor::gw::KTNoKit), nullptr);
    kits->reset();
    EXPECT_EQ(kits->getTemplate(quor::gw::KTMedic), nullptr);
    EXPECT_EQ(kits->getTemplate("medic"), nullptr);
}

TEST(KitTemplateRegistryTest, TheFirstSoldierWithAKitFillsItsTemplateOnce) {
    SmartPtr<KitTemplateRegistry> kits(new KitTemplateRegistry());
    EXPECT_TRUE(kits->isKitInitialised(quor::gw::KTMedic)) << "no template: nothing to fill";
    // Without a template for the type the call returns before it touches the soldier, so even a
    // null soldier is accepted.
    kits->initKit(quor::gw::KTMedic, nullptr);
    kits->create("medic", quor::gw::KTMedic);
    SmartPtr<FakeSoldierAIObject> noUnit(new FakeSoldierAIObject());
    kits->initKit(quor::gw::KTMedic, noUnit);
    EXPECT_FALSE(kits->isKitInitialised(quor::gw::KTMedic)) << "a soldier without a unit part fills nothing";

    // The two parts are declared before the soldiers that point to them, so they outlive them.
    // Their strengths in class 0 differ, 4 and 9, to show which soldier was read.
    FakeUnitPart first, second;
    first.strengths[0] = 4;
    first.strengths[5] = 2;
    second.strengths[0] = 9;
    SmartPtr<FakeSoldierAIObject> anna(new FakeSoldierAIObject()), ben(new FakeSoldierAIObject());
    anna->unit = &first;
    ben->unit = &second;
    for (FakeSoldierAIObject* soldier : {anna.get(), ben.get()})
        if (!kits->isKitInitialised(quor::gw::KTMedic))
            kits->initKit(quor::gw::KTMedic, soldier);
    // This call skips the isKitInitialised question on purpose: initKit itself must also refuse to
    // overwrite a filled template.
    kits->initKit(quor::gw::KTMedic, ben);
    const quor::gw::ai::KitTemplate& medic = *kits->getTemplate(quor::gw::KTMedic);
    EXPECT_TRUE(medic.isInitialised());
    EXPECT_EQ(medic.getBattleStrength(0), 4);
    EXPECT_EQ(medic.getBattleStrength(5), 2);
    // Answering true for an unknown id means there is nothing to fill, so a caller that asks first
    // never goes on to initKit with it.
    EXPECT_EQ(kits->isKitInitialised(7), true) << "an id no kit type names";
}

// The id is read from the settings at each call, so it follows a changed type. A kit without a
// type, whether new or set back to KTNoKit, gives -1.
TEST(GameKitTemplateTest, ItsAIKitIdIsItsKitType) {
    SmartPtr<quor::tal2::world::KitTemplate> kit(new quor::tal2::world::KitTemplate());
    EXPECT_EQ(kit->getAIKitId(), -1);
    for (quor::gw::KitType type : {quor::gw::KTScout, quor::gw::KTMedic, quor::gw::KTRocketPack}) {
        kit->kitSettings().type = type;
        EXPECT_EQ(kit->getAIKitId(), static_cast<int>(type));
    }
    kit->kitSettings().type = quor::gw::KTNoKit;
    EXPECT_EQ(kit->getAIKitId(), -1);
}

}  // namespace
}  // namespace tarvos::test
