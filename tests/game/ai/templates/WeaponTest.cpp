// Weapon templates and the bot weapons they make: defaults and the one-time measuring from the first weapon,
// the kinds of weapon objects, the component's counting, skill, refills, the Known snapshot, and weapons that
// outlive a reset of their registry.
#include "tests/game/ai/templates/BotWeaponTest.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RefCount.h"

#include "world/game/firearms/FireArmsBundle.h"
#include "world/game/firearms/FireArmsBundleTemplate.h"
#include "world/game/firearms/HandFireArms.h"
#include "world/game/firearms/HandFireArmsTemplate.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;

using WeaponTemplateTest = BotWeaponTest;

// Setting a time of 0 stores the time but leaves the inverse as it was, which avoids a division by
// zero. In the loop the first 0 keeps 0.1, the 4 makes it 0.25 and the last 0 keeps 0.25.
TEST_F(WeaponTemplateTest, ANewTemplateKeepsItsCorrectionInverseThroughAZeroTime) {
    WeaponTemplateImpl& t = *gunTemplate();
    EXPECT_EQ(t.getDeviation(), 5.0f);
    EXPECT_EQ(t.getDeviationCorrectionTime(), 10.0f);
    EXPECT_FLOAT_EQ(t.getInverseDeviationCorrectionTime(), 0.1f);
    EXPECT_EQ(t.getWeaponActivate(), 55);
    EXPECT_EQ(t.getWeaponFire(), 55);
    for (float seconds : {0.0f, 4.0f, 0.0f})
        t.setDeviationCorrectionTime(seconds);
    EXPECT_EQ(t.getDeviationCorrectionTime(), 0.0f);
    EXPECT_FLOAT_EQ(t.getInverseDeviationCorrectionTime(), 0.25f);
    EXPECT_EQ(t.getStrength(6), 0) << "a class outside the table";
    // Classes run from 0 to 5. The write at -1 must be dropped, while 5 is the last one that is
    // stored.
    t.setStrength(-1, 4);
    t.setStrength(5, 4);
    EXPECT_EQ(t.getStrength(5), 4);
}

TEST_F(WeaponTemplateTest, TheFirstMeasuresStayAndAScriptsExitVelocityWins) {
    WeaponTemplateImpl& t = *gunTemplate();
    t.setExitVelocity(250.0f);
    // The arguments are drag, gravity modifier, exit velocity, projectile material, ammunition and
    // refill amount. The result tells whether the values were taken: true for the first call,
    // false for later ones.
    EXPECT_TRUE(t.init(0.5f, 2.0f, 300.0f, 7, 90, 270));
    EXPECT_FALSE(t.init(1.0f, 1.0f, 1.0f, 1, 1, 1));
    // The 250 was set before the measuring, so the weapon's 300 is ignored. Only the velocity has
    // this rule; the other values come from the first init.
    EXPECT_EQ(t.getExitVelocity(), 250.0f);
    EXPECT_EQ(t.getDrag(), 0.5f);
    EXPECT_EQ(t.getGravityModifier(), 2.0f);
    EXPECT_EQ(t.getProjectileMaterial(), 7);
    EXPECT_EQ(t.getAmmoAtInit(), 90);
    EXPECT_EQ(t.getRefillAmount(), 270);

    registry->create("mortar");
    WeaponTemplateImpl& mortar = *registry->getActiveTemplate();
    mortar.init(0.0f, 0.0f, 80.0f, -1, 0, 0);
    EXPECT_EQ(mortar.getExitVelocity(), 80.0f) << "a velocity left at 0 is the weapon's";
}

TEST_F(WeaponTemplateTest, TheRegistryAnswersTheConsole) {
    EXPECT_EQ(registry->getActive(), "gun");
    EXPECT_EQ(registry->create("gun"), "Error: Template 'gun' already exists");
    // A refused create clears the active template, so console lines meant for the new template
    // cannot change the existing one. setActive is the way back to it.
    EXPECT_EQ(registry->getActiveTemplate(), nullptr);
    EXPECT_EQ(registry->create("rifle"), "WeaponTemplate 'rifle' successfully created");
    EXPECT_EQ(registry->getActive(), "rifle");
    registry->setActive("gun");
    EXPECT_EQ(registry->getActiveTemplate(), gunTemplate());
}

TEST_F(WeaponTemplateTest, OnlyFirearmsGetBotWeapons) {
    DebugCapture debug;
    WeaponTemplateImpl& t = *gunTemplate();
    FireArms* gunObject = weapon();
    // The flag picks the kind: true gives a weapon that reads the gun live, false one that holds a
    // snapshot. The caller owns the result, hence the smart pointers.
    SmartPtr<IWeapon> real(t.createWeapon(true, gunObject));
    SmartPtr<IWeapon> known(t.createWeapon(false, gunObject));
    EXPECT_TRUE(dynamic_cast<WeaponFireArmReal*>(real.get()));
    EXPECT_TRUE(dynamic_cast<WeaponFireArmKnown*>(known.get()));
    auto* pistol = makeSimpleObject<HandFireArms>(make<HandFireArmsTemplate>(CID_HandFireArmsTemplate, "pistol"));
    SmartPtr<IWeapon> handGun(t.createWeapon(true, pistol));
    EXPECT_TRUE(dynamic_cast<WeaponFireArmReal*>(handGun.get()));
    // Checked before the bundle is tried, so that an error from one of the firearms is not taken
    // for the bundle's.
    EXPECT_TRUE(debug.errors().empty());

    auto* pod = makeSimpleObject<FireArmsBundle>(make<FireArmsBundleTemplate>(CID_FireArmsBundleTemplate, "pod"));
    EXPECT_EQ(t.createWeapon(true, pod), nullptr);
    EXPECT_EQ(debug.errors(), std::vector<std::string>{"FireArmsBundle no longer supported."});
    EXPECT_EQ(t.createWeapon(true, makeSimpleObject(makeSimpleTemplate("crate"))), nullptr);
    EXPECT_EQ(t.createWeapon(true, nullptr), nullptr);
    EXPECT_EQ(debug.errors().size(), 1u) << "other objects are passed by silently";
}

TEST_F(WeaponTemplateTest, OnAnAiLevelAGunItsTemplateMakesCarriesItsBotWeapon) {
    // The firearm is whole only once made: a bot weapon asked for while its object is still being built
    // would find no firearm in it.
    FakeAIMain ai;
    ScopedSlot<IAIMain*> aiSlot(aiMain, &ai);
    // The level flag, the AI main and the template name in the settings all have to be in place
    // before the pistol is made, because the bot weapon is attached during its creation.
    game.aiLevel = true;
    auto* pistolTemplate = make<HandFireArmsTemplate>(CID_HandFireArmsTemplate, "pistol");
    pistolTemplate->settings().aiTemplate = "gun";
    auto* pistol = makeSimpleObject<HandFireArms>(pistolTemplate);
    WeaponFireArm* bot = botWeapon(pistol);
    ASSERT_NE(bot, nullptr) << "the pistol has no bot weapon";
    EXPECT_EQ(bot->getFireArms(), pistol);
    EXPECT_EQ(bot->getTemplate(), gunTemplate());
}

TEST_F(WeaponTemplateTest, TheBotWeaponIsItsGunsComponentAndHearsItsShots) {
    FireArms* w = armedGun();
    WeaponFireArm* bot = botWeapon(w);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->getObject(), w) << "attaching told it its object";
    // The gun's component slot is the only holder. Registering for the gun's shots must not add a
    // reference.
    EXPECT_EQ(refCount(bot), 1);
    IWeapon* asWeapon = bot;
    // The weapon has several base classes, and a pointer to one can differ in address from a
    // pointer to another. Each interface id is therefore compared with the base it stands for.
    for (unsigned int iid : {quor::tal2::IID_IBase, IID_IWeapon})
        EXPECT_EQ(bot->queryInterface(iid), asWeapon) << iid;
    EXPECT_EQ(bot->queryInterface(quor::tal2::world::IID_IObjectComponent),
        static_cast<quor::tal2::world::IObjectComponent*>(bot));
    EXPECT_EQ(bot->queryInterface(IID_IAIObject), nullptr);
    EXPECT_EQ(refCount(bot), 1) << "answers add no reference";

    // armedGun has already initialised the weapon. A second callback would make the gun report
    // each shot twice.
    bot->init();
    EXPECT_EQ(w->mFireCallbacks.size(), 1u) << "a second init registers nothing";
    // -1 means not fired yet. After a shot the value is the game time at that moment, so the clock
    // is set before the trigger is pulled.
    EXPECT_EQ(bot->getTimeOfFiring(), -1.0f);
    clock.gameTime = 12.5f;
    pull(w);
    EXPECT_EQ(bot->getTimeOfFiring(), 12.5f);

    // The first weapon measured the template: the gun's velocity, the bullet's gravity, 3 magazines of 30.
    const WeaponTemplateImpl& t = *gunTemplate();
    EXPECT_TRUE(t.isInitialised());
    EXPECT_EQ(t.getExitVelocity(), 200.0f);
    EXPECT_EQ(t.getGravityModifier(), 1.0f);
    EXPECT_EQ(t.getAmmoAtInit(), 90);
    EXPECT_EQ(t.getRefillAmount(), 270);
    EXPECT_EQ(bot->getExitVelocity(), 200.0f);
}

TEST_F(WeaponTemplateTest, TheSkillDeviatesTheGunUntilTheCorrectionTimeIsOver) {
    FireArms* w = armedGun();
    WeaponFireArm* bot = botWeapon(w);
    struct Case {
        float skill, chosenAt, extra, deviation;
    };
    // With the template's deviation of 5, skill 0.5 chosen just now gives 5 * 0.5 * 1.25 = 3.125.
    // Five seconds later only 5 * 0.5 * 0.25 = 0.625 is left, and after fifteen seconds it is no
    // lower. Skill 0 starts at 5 * 1.25 = 6.25. Skill 1 has no deviation of its own, so the 1.0
    // comes from the extra 4 alone.
    clock.gameTime = 20.0f;
    for (const Case& c : {Case{0.5f, 20.0f, 0.0f, 3.125f}, Case{0.5f, 15.0f, 0.0f, 0.625f},
             Case{0.5f, 5.0f, 0.0f, 0.625f}, Case{0.0f, 20.0f, 0.0f, 6.25f}, Case{1.0f, 20.0f, 4.0f, 1.0f}}) {
        bot->setBotSkill(c.skill, c.chosenAt, c.extra);
        EXPECT_FLOAT_EQ(w->mAIDeviation, c.deviation) << c.skill << " chosen at " << c.chosenAt;
    }
}

TEST_F(WeaponTemplateTest, SmallRefillsAddUpToWholeRounds) {
    // The template is filled by hand before the first gun is armed, since that gun would otherwise
    // measure it. With a refill amount of 100, a refill of 0.005 is worth half a round.
    gunTemplate()->init(0.0f, 0.0f, 0.0f, -1, 0, 100);
    FireArms* w = armedGun();
    WeaponFireArm* bot = botWeapon(w);
    w->mMags = {5, 30};  // room for another magazine
    // The first half round is remembered but not yet given, and the second completes one round.
    // Rounding each call down on its own would lose small refills for good.
    bot->refillAmmo(0.005f);
    EXPECT_EQ(w->mPartialAmmo, 0);
    bot->refillAmmo(0.005f);
    EXPECT_EQ(w->mPartialAmmo, 1);
    bot->refillAmmo(-1.0f);
    EXPECT_EQ(w->mPartialAmmo, 1) << "a negative refill takes nothing";
}

TEST_F(WeaponTemplateTest, RealWeaponsReadTheGunAndKnownOnesTheirSnapshot) {
    FireArms* w = armedGun();
    auto* real = dynamic_cast<WeaponFireArmReal*>(botWeapon(w));
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->getAmmo(), 90);
    EXPECT_EQ(real->getNMags(), 3);
    SmartPtr<WeaponFireArmKnown> known(new WeaponFireArmKnown(w, gunTemplate()));
    EXPECT_EQ(known->getMags(), (std::vector<int>{30, 30, 30}));
    // Equality is about the gun behind the weapons: a snapshot equals the live weapon of the same
    // gun, and a live weapon equals the gun itself but not another one.
    EXPECT_TRUE(*known == *real);
    EXPECT_TRUE(*real == *w);
    FireArms* other = weapon();
    EXPECT_FALSE(*real == *other);

    // Fewer magazines than the template names read empty, not past the gun's own.
    w->mMags = {12};
    known->update();
    EXPECT_EQ(known->getMags(), (std::vector<int>{12, 0, 0}));
    EXPECT_EQ(known->getAmmo(), 12);
    // Without ammunition the snapshot keeps its magazines, and a new one has none.
    w->mMags = {0};
    known->update();
    EXPECT_EQ(known->getAmmo(), 0);
    EXPECT_EQ(known->getNMags(), 3);
    SmartPtr<WeaponFireArmKnown> empty(new WeaponFireArmKnown(w, gunTemplate()));
    EXPECT_TRUE(empty->getMags().empty());
    EXPECT_EQ(empty->getNMags(), 0);
    EXPECT_TRUE(w->mFireCallbacks.size() == 1u) << "known weapons register no callback";

    // -1 magazines stand for unlimited ammunition, and both counts pass the -1 on. This comes last
    // because it changes the gun template that the checks above depend on.
    gun->fireArmsSettings().numOfMag = -1;
    auto* endless = dynamic_cast<WeaponFireArmReal*>(botWeapon(armedGun()));
    EXPECT_EQ(endless->getAmmo(), -1);
    EXPECT_EQ(endless->getNMags(), -1);
}

// A gun that goes while another side's records keep copies of it and its carrier's armament keeps its bot
// weapon: the copies keep their last snapshot and the bot weapon answers nothing, none reading the gone gun.
TEST_F(WeaponTemplateTest, CopiesAndHoldersOfAGoneGunNeverReadIt) {
    // The refill amount of 100 makes the later refill of 0.5 worth 50 rounds, so that call would
    // really reach for the gun if nothing stopped it.
    gunTemplate()->init(0.0f, 0.0f, 0.0f, -1, 0, 100);
    FireArms* w = armedGun();
    WeaponFireArm* real = botWeapon(w);
    // The smart pointer takes over a reference without adding one, so addRefed supplies it. It
    // keeps the bot weapon alive after the gun has dropped its own.
    SmartPtr<WeaponFireArm> held(quor::tal2::addRefed(real));
    SmartPtr<IWeapon> copied(real->createKnown());
    SmartPtr<WeaponFireArmKnown> seen(new WeaponFireArmKnown(w, gunTemplate()));
    auto* known = dynamic_cast<WeaponFireArmKnown*>(copied.get());
    ASSERT_NE(known, nullptr);
    // Changed after both copies were made, so the total of 12 + 30 + 30 = 72 can only come from
    // the update in the loop, the last one while the gun lives.
    w->mMags = {12, 30, 30};
    for (WeaponFireArmKnown* copy : {known, seen.get()}) {
        copy->update();
        EXPECT_TRUE(*copy == *real);
    }
    w->immediateDestroy();
    tick(0.1f);
    EXPECT_EQ(real->getObject(), nullptr) << "the gun let go of its bot weapon";

    for (WeaponFireArmKnown* copy : {known, seen.get()}) {
        EXPECT_EQ(copy->getFireArms(), nullptr);
        EXPECT_TRUE(copy->update());
        EXPECT_EQ(copy->getAmmo(), 72) << "the last snapshot";
        EXPECT_EQ(copy->getMags(), (std::vector<int>{12, 30, 30}));
        // Copy and bot weapon both have a null gun by now. Two null pointers must not count as the
        // same weapon.
        EXPECT_FALSE(*copy == *real) << "copies of no gun are no weapon";
    }
    // These answers come from the gun in either kind of weapon, so both must fall back to zero or
    // false, and the two setters must do nothing.
    for (WeaponFireArm* weapon : {static_cast<WeaponFireArm*>(known), static_cast<WeaponFireArm*>(real)}) {
        EXPECT_EQ(weapon->getReloadTime(), 0.0f);
        EXPECT_EQ(weapon->getProjectileOrigin(), Vec3(0, 0, 0));
        EXPECT_EQ(weapon->getActiveBarellOffset(), Vec3(0, 0, 0));
        EXPECT_FALSE(weapon->hasAsynchronousFire());
        EXPECT_FALSE(weapon->hasAutoReload());
        EXPECT_FALSE(weapon->hasHeat());
        weapon->setBotSkill(0.5f, clock.gameTime, 0.0f);
        weapon->refillAmmo(0.5f);
    }
    // The live weapon has no snapshot to fall back on and reports nothing, unlike the copies
    // above, which still give 72.
    EXPECT_EQ(real->getAmmo(), 0);
    EXPECT_EQ(real->getNMags(), 0);
    EXPECT_TRUE(real->getMags().empty());
    EXPECT_FALSE(real->isReadyToFire());
    EXPECT_EQ(real->getHeat(), 0.0f);
    real->setFakeFire(true);
    EXPECT_FALSE(real->getFakeFire());
}

// A gun that lets go of its bot weapon and fires on never calls the gone weapon; a weapon held past its gun
// never reaches back into it.
TEST_F(WeaponTemplateTest, AGunFiresOnAfterItsBotWeaponIsGone) {
    gunTemplate()->init(0.0f, 0.0f, 0.0f, -1, 0, 100);
    FireArms* w = armedGun();
    ASSERT_EQ(w->mFireCallbacks.size(), 1u);
    // Dropping the component destroys the bot weapon, which has to take its callback off the gun
    // as it goes. If it stayed registered, the pull below would call a deleted object.
    w->setComponent(IID_IWeapon, nullptr);  // the last reference goes with it
    EXPECT_TRUE(w->mFireCallbacks.empty());
    pull(w);

    FireArms* other = armedGun();
    SmartPtr<WeaponFireArm> held(quor::tal2::addRefed(botWeapon(other)));
    other->immediateDestroy();
    tick(0.1f);
    EXPECT_EQ(held->getFireArms(), nullptr);
    // Now the order is reversed and the weapon goes last. Its gun pointer was cleared when the gun
    // went, so its destructor has nothing to unregister from.
    held.reset();
}

// AI.reset while the level lives: the registry lets go of its templates, the weapons keep theirs, go on
// working and then go with their guns.
TEST_F(WeaponTemplateTest, WeaponsOutliveTheirRegistrysReset) {
    // Set to 8 rather than the default 5, so the values read after the reset show that the weapons
    // still use this very template.
    gunTemplate()->setDeviation(8.0f);
    FireArms* w = armedGun();
    SmartPtr<WeaponFireArmKnown> known(new WeaponFireArmKnown(w, gunTemplate()));
    // The registry gives up only its own references. The bot weapon and the snapshot hold theirs,
    // which keeps the template alive until the last of them goes.
    registry->reset();
    EXPECT_EQ(registry->getTemplate("gun"), nullptr);
    WeaponFireArm* bot = botWeapon(w);
    bot->setBotSkill(0.0f, clock.gameTime, 0.0f);
    // Skill 0 chosen at the current time gives the full 1.25 times the deviation, here 10.
    EXPECT_FLOAT_EQ(w->mAIDeviation, 8.0f * 1.25f);
    pull(w);
    bot->refillAmmo(0.5f);
    EXPECT_EQ(known->getTemplate()->getDeviation(), 8.0f);
    known->update();
    known.reset();
    w->immediateDestroy();
    tick(0.1f);
}

}  // namespace
}  // namespace tarvos::test
