/*
 * Sets up the bot, guns and targets that the fire generator tests run against, and checks the
 * plans that come back. The bot's equipment and its targets are records in the world's store,
 * known by handle, and each gets its abilities from the plug-ins attached to it. A test equips the
 * bot, places targets, asks a generator for a plan through request or adopt, and passes the result
 * to a check. Equipping comes first, since the generator is handed only the bot and has to reach
 * the guns through bot.equipment.
 */
#include "tests/game/ai/generator/FireWorld.h"

#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/Information.h"

#include <gtest/gtest.h>

namespace tarvos::test {

using namespace quor::gw::ai;

namespace {

// The ammunition is fixed at 20, so these guns do not run dry however often a test asks. The two
// flags are plain fields because equip sets them after construction.
struct FireGun : FakeMagazineWeapon {
    using FakeMagazineWeapon::FakeMagazineWeapon;
    int getAmmo() override { return 20; }
    bool hasAutoReload() override { return autoReload; }
    bool hasHeat() override { return heats; }
    bool autoReload = false;
    bool heats = false;
};

}  // namespace

// mFireSlot is declared after fire, so the environment it points to is built before it and
// destroyed after it.
FireWorld::FireWorld() : mFireSlot(aiEnvironment, &fire) {
    settings.maxNBots = 4;
    bot.id = 1;
}

FireArmament& FireWorld::equip(std::initializer_list<GunSetup> guns, bool mobile) {
    bot.equipment = records().insert(new InformationDummy(Pos3(0, 0, 0), 1, 0));
    Information* own = record(bot.equipment);
    auto* armament = new FireArmament(own);
    for (const GunSetup& gun : guns) {
        auto& kind = make<quor::tal2::SmartPtr<WeaponTemplateImpl>>(new WeaponTemplateImpl(6));
        kind->setMinRange(gun.minRange);
        kind->setMaxRange(gun.maxRange);
        // Index 2 is also the strengthType a FireTargetView starts with. Change one without the
        // other and the strength set here no longer belongs to a default target's type.
        kind->setStrength(2, gun.strength);
        kind->setBurst(gun.burst);
        kind->setWeaponActivate(gun.activate);
        kind->setWeaponFire(gun.fire);
        kind->setIndirect(gun.indirect);
        auto& weapon = make<quor::tal2::SmartPtr<FireGun>>(new FireGun(kind.get()));
        weapon->autoReload = gun.autoReload;
        weapon->heats = gun.heat;
        armament->weapons.push_back(weapon.get());
    }
    own->addPlugIn(armament);
    if (mobile)
        own->addPlugIn(new FakeMobileView(own));
    return *armament;
}

// The hidden flag has an effect only together with spotted. An unspotted target gets no entry at
// all, so one appears only if the generator makes the bot report the target.
unsigned int FireWorld::target(const Pos3& at, bool spotted, bool hidden, unsigned int types) {
    const unsigned int handle = records().insert(new InformationDummy(at, 2, types));
    record(handle)->addPlugIn(new FireTargetView(record(handle)));
    if (spotted) {
        // The index operator creates the entry. Its position is not filled in here, unlike in
        // event_SpottedEnemyObject.
        bot.spotted[handle].handle = handle;
        bot.spotted[handle].outOfSight = hidden;
    }
    return handle;
}

FireArmament& FireWorld::equipAircraft(std::initializer_list<GunSetup> guns, bool mobile) {
    FireArmament& armament = equip(guns, mobile);
    // Valid only after equip, which stores the handle read here.
    Information* own = record(bot.equipment);
    own->addPlugIn(new IPIControlInfo(own));
    own->addPlugIn(new FakePhysicalView(own, 3.0f));
    return armament;
}

FireTargetView& FireWorld::targetView(unsigned int handle) {
    // The cast is unchecked, so the handle must come from target(), which attaches a view of this
    // type.
    return *static_cast<FireTargetView*>(record(handle)->getPlugIn(IPTPhysical));
}

// Null means either no plan or a root of another type.
BAPIWFire* FireWorld::request(PlanGenerator& generator) { return dynamic_cast<BAPIWFire*>(generator.createPlan(&bot)); }

BAPIWFire* FireWorld::adopt(PlanGenerator& generator) {
    BAPIWFire* root = request(generator);
    // A generator may hand back the plan the bot already holds; deleting it then would leave
    // bot.plan dangling. With a null root the old plan stays.
    if (root && root != bot.plan) {
        delete bot.plan;
        bot.plan = root;
    }
    return root;
}

void FireWorld::expectBlocked(unsigned int target, const char* what) {
    // Checked first because the index operator below would insert an empty entry for an unknown
    // handle. A failing ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(bot.spotted.count(target)) << what;
    EXPECT_TRUE(bot.spotted[target].blocked) << what;
    EXPECT_EQ(bot.spotted[target].blockCount, -100) << what;
}

void FireWorld::expectWrapper(BAPIWFire* root, PlanGenerator& generator, unsigned int target, int mode,
    const char* what) {
    ASSERT_NE(root, nullptr) << what;
    EXPECT_EQ(root->getState(), mode) << what;
    EXPECT_EQ(root->getTarget(), target) << what;
    EXPECT_EQ(root->getBehaviourId(), 6) << what;
    EXPECT_EQ(root->getParent(), static_cast<void*>(&generator)) << what;
}

}  // namespace tarvos::test
