/*
 * Checks the views that records offer of an object's parts: position estimates, weapon choice,
 * ammunition and health. The fixture builds an armed vehicle of side 1 with the parts a test
 * names, and a view is then found through a record's handle. Side 1's handle leads to the real
 * record, side 2's to a perception that keeps what it copied until it is refreshed. The physics
 * node, the armour and two of the templates are fixture members, so a test can change them under a
 * vehicle already built.
 */
#include "game/ai/world/AIObjectArmament.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/game/ai/world/AIWorldTest.h"

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::Vec3;
using Armed = VehicleOf<quor::tal2::world::CompositeObject>;

// A vehicle of side 1 at (1, 0, 1) moving at (1, 0, 0), its weapons holding the ammunition given, with the
// parts the test names (by kind).
class InformationViews : public AIWorldTest {
protected:
    AIObject* vehicle(std::initializer_list<int> kinds, std::initializer_list<int> ammunition = {}) {
        node.setSleepiness(100);
        node.setPositionalSpeed(Vec3(1, 0, 0));
        tank = new Armed(vehicleTemplate());
        tank->setAbsolutePosition(Pos3(1, 0, 1));
        tank->setComponent(quor::tal2::world::IID_IPhysicsNode, node.asBase());
        for (int ammo : ammunition) {
            auto* weapon = new FakeBotWeapon(&make<FakeBotWeaponTemplate>(), ammo);
            // Weapons get consecutive numbers in slot order, 14 for slot 0 up to 17 for slot 3, so
            // no two on a vehicle share one.
            weapon->weaponTemplate->activate = 14 + static_cast<int>(tank->weapons.size());
            CompositeObject* holder = worldObject();
            holder->setComponent(IID_IWeapon, weapon);
            // The holder has its own reference once the weapon is its component, so the creating
            // one is given up here.
            weapon->release();
            tank->weapons.push_back(holder);
        }
        FakeAITemplate& kind = make<FakeAITemplate>();
        // The mask and the parts added below come from the same list, so both name the same kinds,
        // and both are complete before init runs.
        for (int k : kinds)
            kind.plugInMask |= 1u << k;
        kind.allowedTimeDiff = 5.0f;
        // With degeneration 0 a perception is sure at its perceived time and worth nothing after
        // it, while the allowed difference of 5 lets that time move on without a new copy.
        kind.degeneration = 0.0f;
        AIObject* ai = aiObject(kind, tank, 1);
        for (int k : kinds)
            ai->addPlugIn(part(ai, k));
        ai->init();
        return ai;
    }
    AIObjectPlugIn* part(AIObject* ai, int kind) {
        switch (kind) {
        case AIOFPhysical:
            return new AIObjectPhysical(ai, &physical);
        case AIOFMobile:
            return new AIObjectMobile(ai, &make<FakeMobileTemplate>());
        case AIOFUnit:
            return new AIObjectUnit(ai, &unit);
        default:
            return new AIObjectArmament(ai, &make<FakeArmamentTemplate>());
        }
    }
    // Null covers a handle without a record, a record without that view and a view of another
    // class, so the tests check the result before use.
    template <class View>
    View* view(unsigned int handle, int type) {
        Information* found = record(handle);
        return found ? dynamic_cast<View*>(found->getPlugIn(type)) : nullptr;
    }
    // Needs the vehicle to exist. The first call makes the armour and attaches it; later ones
    // change only its hit points.
    void armour(float hitPoints) {
        if (!armor) {
            armor.reset(new FakeArmor(effects, log));
            tank->setComponent(quor::tal2::world::IID_IArmor, armor.get());
        }
        armor->setHitPoints(hitPoints);
    }
    // The node is a plain member, destroyed after this body, so the tank must drop its components
    // first. A test that has released its tank itself sets the pointer to null, which skips all
    // this.
    ~InformationViews() override {
        if (tank) {
            tank->weapons.clear();
            tank->setComponent(IID_IAIObject, nullptr);
            tank->setComponent(quor::tal2::world::IID_IPhysicsNode, nullptr);
            tank->setComponent(quor::tal2::world::IID_IArmor, nullptr);
            tank->release();
        }
    }

    FakePhysicsNode node;
    Armed* tank = nullptr;
    FakePhysicalTemplate physical;
    FakeUnitTemplate unit;
    quor::tal2::world::DamageEffectMap effects;
    CallLog log;
    quor::tal2::SmartPtr<FakeArmor> armor;
};

TEST_F(InformationViews, PositionEstimatesFollowTheSpeedAndTheRecordsCertainty) {
    AIObject* ai = vehicle({AIOFMobile});
    const unsigned int seen = ai->getInformation(2);
    timer.gameTime = 5.0f;
    auto* truth = view<IPIMobileReal>(ai->getInformation(1), IPTMobile);
    ASSERT_NE(truth, nullptr);
    Pos3 at;
    // Two seconds ahead of the clock at speed 1: 1 + (7 - 5) x 1 = 3. The call without a time
    // estimates for the present, so it gives the position unchanged.
    truth->getPositionEstimate(7.0f, at);
    EXPECT_EQ(Vec3(at), Vec3(3, 0, 1));
    truth->getPositionEstimate(at);
    EXPECT_EQ(Vec3(at), Vec3(1, 0, 1));

    // Refreshed at 10 and perceived at 12 (within the allowed difference): sure at 12, unsure after.
    record(seen)->setTime(10.0f);
    record(seen)->setTime(12.0f);
    auto* perceived = view<IPIMobileKnown>(seen, IPTMobile);
    ASSERT_NE(perceived, nullptr);
    // The copy of (1, 0, 1) dates from 10, so at 12 the estimate is 1 + (12 - 10) x 1 = 3. A
    // second later the security is 0 and the speed counts for nothing.
    perceived->getPositionEstimate(12.0f, at);
    EXPECT_EQ(Vec3(at), Vec3(3, 0, 1)) << "forwards from the refresh";
    perceived->getPositionEstimate(13.0f, at);
    EXPECT_EQ(Vec3(at), Vec3(1, 0, 1)) << "security 0: the position itself";
}

TEST_F(InformationViews, TheActiveWeaponIsChosenOnTheLivePartByItsOwnSideOnly) {
    AIObject* ai = vehicle({AIOFArmament}, {10, 10, 10, 10});
    auto* armament = static_cast<AIObjectArmament*>(ai->getPlugIn(AIOFArmament));
    auto* perceived = view<IPIArmamentKnown>(ai->getInformation(2), IPTArmament);
    auto* truth = view<IPIArmamentReal>(ai->getInformation(1), IPTArmament);
    ASSERT_TRUE(perceived && truth);
    struct Case {
        int index, side, slot;
    };
    // The order matters, as each case starts from the slot the one before left: side 2's choice of
    // 2 leaves slot 3 in place, and -1 and 8, outside the four weapons, fall back to slot 0 from a
    // slot that is not 0.
    for (const Case& c : {Case{3, 1, 3}, Case{2, 2, 3}, Case{-1, 1, 0}, Case{2, 1, 2}, Case{8, 1, 0}}) {
        perceived->setActiveWeapon(c.index, c.side);
        EXPECT_EQ(armament->getActiveWeaponSlot(), c.slot) << c.index << " by " << c.side;
    }
    truth->setActiveWeapon(3, 1);
    EXPECT_EQ(truth->getActiveWeapon(), 3);
    EXPECT_EQ(perceived->getActiveWeapon(), 0) << "a perception keeps what it saw until rebuilt";
    // The update rebuilds the perception although the clock has not moved, so it takes in the
    // choice made through the real record.
    ai->update();
    EXPECT_EQ(perceived->getActiveWeapon(), 3);
    EXPECT_NE(perceived->getWeapon(0), truth->getWeapon(0)) << "perceived copies";
    EXPECT_EQ(perceived->getWeapon(99), nullptr);
}

TEST_F(InformationViews, AmmunitionFractionsCountLimitedWeaponsOnly) {
    struct Case {
        std::initializer_list<int> ammunition;
        float fraction;
    };
    // Fractions are of the 100 set below: 5 + 20 gives 0.25 and 60 + 40 gives 1. A weapon holding
    // -1 makes the fraction 1, where 5 of 100 alone would give 0.05.
    for (const Case& c : {Case{{5, 20}, 0.25f}, Case{{5, -1}, 1.0f}, Case{{60, 40}, 1.0f}}) {
        unit.ammo = 100;
        AIObject* ai = vehicle({AIOFUnit, AIOFArmament}, c.ammunition);
        auto* fitness = view<IPIUnit>(ai->getInformation(1), IPTUnit);
        ASSERT_NE(fitness, nullptr);
        EXPECT_FLOAT_EQ(fitness->getAmmo(1.0f), c.fraction);
        // The next pass overwrites the pointer, so this tank is taken apart here; the null keeps
        // the destructor from releasing the last one twice.
        tank->weapons.clear();
        tank->setComponent(IID_IAIObject, nullptr);
        tank->setComponent(quor::tal2::world::IID_IPhysicsNode, nullptr);
        tank->release();
        tank = nullptr;
    }
}

TEST_F(InformationViews, AFitUnitHasFullStrengthAndHealthIsAFractionOfAPositiveMaximum) {
    unit.ammo = 100;
    AIObject* ai = vehicle({AIOFPhysical, AIOFUnit, AIOFArmament}, {100});
    armour(100.0f);
    const unsigned int own = ai->getInformation(1);
    // The armour was attached after init had run, so the record is given a new time before its
    // strength is read.
    record(own)->setTime(20.0f);
    auto* fitness = view<IPIUnit>(own, IPTUnit);
    ASSERT_NE(fitness, nullptr);
    EXPECT_FLOAT_EQ(fitness->getStrengthFactor(), 1.0f);
    EXPECT_FLOAT_EQ(fitness->getStrategicStrength(0), 7.0f);

    auto* body = view<IPIPhysicalKnown>(ai->getInformation(2), IPTPhysical);
    ASSERT_NE(body, nullptr);
    armour(25.0f);
    // 25 hit points read as 0.25, so the maximum is 100. Each change is followed by a later time
    // on the view before its health is read.
    body->setTime(21.0f);
    EXPECT_FLOAT_EQ(body->getHealth(), 0.25f);
    // The built vehicle's part uses this same template, so its maximum is now 0. The 25 hit points
    // remain, and the result is 0 rather than a division by 0.
    physical.health = 0.0f;
    body->setTime(22.0f);
    EXPECT_FLOAT_EQ(body->getHealth(), 0.0f) << "no maximum: no health";
    EXPECT_FLOAT_EQ(body->getArmour(Pos3(5, 5, 5)), 1.0f);
}

}  // namespace
}  // namespace tarvos::test
