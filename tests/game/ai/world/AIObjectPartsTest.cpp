/*
 * Exercises the physical, armament, unit, mobile and cover parts of an AI object against fake
 * templates, weapons, geometry and physics. A test makes a world object, wraps it in an AI object
 * of side 1, hands it parts with addPlugIn and then asks the parts directly. The AI object owns
 * its parts from then on and takes them along when it is destroyed. Where a part has to collect
 * something first, such as weapon slots or an engine, init() must run after the parts are added.
 * Fakes that live on the stack are detached from the environment or the world object before they
 * end.
 */
#include "game/ai/world/AIObjectArmament.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/AIObjectUnit.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/physics/VehiclePartIds.h"
#include "world/template/SimpleObjectTemplate.h"

#include <cmath>
#include <list>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Vec3;
using Armed = VehicleOf<quor::tal2::world::CompositeObject>;

// Helpers for the tests below. The owner's side is fixed at 1, so the tests use side 2 for the
// caller that must be refused.
class AIObjectParts : public AIWorldTest {
protected:
    // An AI object of side 1 with the parts the test adds before its init.
    AIObject* owner(CompositeObject* object = nullptr, unsigned int mask = 0) {
        FakeAITemplate& kind = make<FakeAITemplate>();
        kind.plugInMask = mask;
        return aiObject(kind, object ? object : worldObject(), 1);
    }
    // A vehicle whose weapons are objects holding the bot weapons given (their only holders).
    Armed* vehicle(std::initializer_list<FakeBotWeapon*> weapons) {
        // The caller gets the only reference to the vehicle and has to release it, after the AI
        // object that refers to it has been destroyed.
        auto* made = new Armed(vehicleTemplate());
        for (FakeBotWeapon* weapon : weapons) {
            CompositeObject* holder = worldObject();
            holder->setComponent(IID_IWeapon, weapon);
            // The component slot has taken its own reference, so the one from new is given up
            // here. The raw weapon pointers in a test are valid only as long as their holders
            // live.
            weapon->release();
            made->weapons.push_back(holder);
        }
        return made;
    }
    FakeBotWeapon* weapon(int activate, int fire = 8, int ammo = 10) {
        // A template for each weapon lets a test set keys, strengths or healing for one weapon
        // without touching the others.
        FakeBotWeaponTemplate& t = make<FakeBotWeaponTemplate>();
        t.activate = activate;
        t.fire = fire;
        return new FakeBotWeapon(&t, ammo);
    }
};

// The number of spheres is the whole part of longer side / shorter side, and they split the longer
// side evenly. For 3 by 7 that is 2 spheres a step of 7 / 3 apart, and the step is also the
// radius. For 3 by 5 the ratio 1.67 gives a single sphere in the middle, which uses the box's
// radius. A side of 0 must also end in one sphere and not in a division by zero.
TEST_F(AIObjectParts, SubSpheresRunAlongTheLongerSideOfTheFootprint) {
    struct Case {
        float dx, dz;
        std::vector<Pos2> points;
        float radius;  // < 0: the box's own radius
    };
    const float third = 7.0f / 3.0f;
    for (const Case& c : {Case{3, 7, {Pos2(1.5f, third), Pos2(1.5f, 2 * third)}, third},
             Case{7, 3, {Pos2(third, 1.5f), Pos2(2 * third, 1.5f)}, third}, Case{4, 4, {Pos2(2, 2)}, -1},
             Case{3, 5, {Pos2(1.5f, 2.5f)}, -1}, Case{0, 5, {Pos2(0, 2.5f)}, -1}}) {
        FakeGeometry geometry;
        geometry.box.mMin = Vec3(0, 0, 0);
        geometry.box.mMax = Vec3(c.dx, 1, c.dz);
        environment.geometry = &geometry;
        AIObject* ai = owner();
        auto* physical = new AIObjectPhysical(ai, &make<FakePhysicalTemplate>());
        ai->addPlugIn(physical);
        // The marker point shows that the method appends to the list and does not clear it. If it
        // did clear, pop_front would remove a real point and the count would be wrong.
        std::list<Pos2> points{Pos2(-9, -9)};
        const float radius = physical->getSubSpheres2d(points);
        points.pop_front();
        ASSERT_EQ(points.size(), c.points.size()) << c.dx << " x " << c.dz;
        auto it = points.begin();
        for (const Pos2& expected : c.points) {
            EXPECT_NEAR(it->x, expected.x, 1e-5f);
            EXPECT_NEAR(it->y, expected.y, 1e-5f);
            ++it;
        }
        quor::tal2::LocalBoundingBox box = geometry.box;
        box.calcRadius();
        EXPECT_NEAR(radius, c.radius < 0 ? box.mCenterRadius : c.radius, 1e-5f);
        // The geometry belongs to this pass of the loop, so the AI object goes first and the
        // environment's pointer to it is cleared before the next pass.
        destroy(ai);
        environment.geometry = nullptr;
    }
}

TEST_F(AIObjectParts, PhysicsAndRearmingObeyOnlyTheOwnersSide) {
    FakePhysicsNode node;
    node.setSleepiness(100);
    CompositeObject* object = worldObject();
    object->setComponent(quor::tal2::world::IID_IPhysicsNode, node.asBase());
    AIObject* ai = owner(object);
    auto* physical = new AIObjectPhysical(ai, &make<FakePhysicalTemplate>());
    ai->addPlugIn(physical);
    EXPECT_FALSE(physical->disablePhysics(2));
    EXPECT_TRUE(physical->hasPhysicsEnabled());
    EXPECT_TRUE(physical->disablePhysics(1));
    EXPECT_FALSE(physical->hasPhysicsEnabled());
    // Tried while the node is frozen, because only then would an accepted call from side 2 change
    // anything.
    EXPECT_FALSE(physical->enablePhysics(2));
    EXPECT_FALSE(physical->hasPhysicsEnabled());
    EXPECT_TRUE(physical->enablePhysics(1));
    EXPECT_TRUE(physical->hasPhysicsEnabled());
    EXPECT_FLOAT_EQ(physical->getHealth(), 0.0f) << "no armour";
    // Frozen once more so that the destruction below has something to undo.
    physical->disablePhysics(1);
    destroy(ai);
    EXPECT_FALSE(node.isSleeping()) << "a frozen node is woken when the part goes";
    // The node lives on the stack and the object outlives it, so the object has to let go of it
    // here.
    object->setComponent(quor::tal2::world::IID_IPhysicsNode, nullptr);
}

// Activation keys 14 to 21 map to slots 0 to 7, so 16 gives slot 2 and 21 gives slot 7. Key 55
// leaves the choice to the fire key, with 8 for slot 0 and 9 for slot 1. Keys just outside the
// range, 13 and 22, give -1.
TEST_F(AIObjectParts, WeaponsTakeTheSlotsOfTheirKeysAndTheLaterOneWins) {
    for (const auto& [activate, fire, slot] : {std::tuple{55, 8, 0}, std::tuple{55, 9, 1}, std::tuple{16, 8, 2},
             std::tuple{14, 8, 0}, std::tuple{21, 8, 7}, std::tuple{13, 8, -1}, std::tuple{22, 8, -1}})
        EXPECT_EQ(AIObjectArmament::getWeaponIdFromActivationId(activate, fire), slot) << activate << " " << fire;

    // Two weapons share key 16 and so compete for slot 2, where the later one in the vehicle's
    // list replaces the earlier. The rifle reaches slot 0 through its fire key.
    FakeBotWeapon *first = weapon(16), *second = weapon(16), *rifle = weapon(55, 8);
    Armed* tank = vehicle({first, second, rifle});
    AIObject* ai = owner(tank);
    auto* armament = new AIObjectArmament(ai, &make<FakeArmamentTemplate>());
    ai->addPlugIn(armament);
    ai->init();
    EXPECT_EQ(armament->getWeapon(2), second);
    EXPECT_EQ(armament->getWeapon(0), rifle);
    EXPECT_EQ(armament->getActiveWeapon(), 0);
    armament->setActiveWeaponSlot(2);
    EXPECT_EQ(armament->getActiveWeapon(), 2);
    // Nothing sits in slot 5, so the search starts from the lowest slot and finds the rifle in 0.
    armament->setActiveWeaponSlot(5);
    EXPECT_EQ(armament->getActiveWeapon(), 0) << "an empty active slot gives the first that holds one";

    EXPECT_EQ(armament->getLastFiredWeapon(), nullptr);
    // Both times are 3, so only the tie rule decides. The rifle wins through slot 0 although it
    // comes last in the vehicle's list.
    second->timeOfFiring = 3.0f;
    rifle->timeOfFiring = 3.0f;
    EXPECT_EQ(armament->getLastFiredWeapon(), rifle) << "equal times: the first slot";

    armament->rearm(0.5f, 2);
    EXPECT_TRUE(rifle->refills.empty());
    armament->rearm(0.5f, 1);
    EXPECT_EQ(rifle->refills, std::vector<float>{0.5f});
    // Only the list is emptied. The update has to read it again and drop the old slots, or the
    // rifle would still be reported.
    tank->weapons.clear();
    ai->update();
    EXPECT_EQ(armament->getActiveWeapon(), -1) << "a vehicle without weapons";
    destroy(ai);
    tank->release();
}

// Each class takes the highest strength among weapons that have ammunition and do not heal. The 9
// of the empty weapon in class 1 is ignored, leaving the gun's 1, and the 9 of the medkit leaves
// class 2 at 0.
TEST_F(AIObjectParts, BattleStrengthsAreTheStrongestArmedWeapons) {
    FakeBotWeapon *gun = weapon(14), *empty = weapon(15, 8, 0), *medkit = weapon(16);
    gun->weaponTemplate->strengths[0] = 4;
    gun->weaponTemplate->strengths[1] = 1;
    empty->weaponTemplate->strengths[1] = 9;
    medkit->weaponTemplate->strengths[2] = 9;
    medkit->weaponTemplate->healing = true;
    Armed* tank = vehicle({gun, empty, medkit});
    AIObject* ai = owner(tank, 1u << AIOFUnit);
    auto* unit = new AIObjectUnit(ai, &make<FakeUnitTemplate>());
    ai->addPlugIn(unit);
    ai->addPlugIn(new AIObjectArmament(ai, &make<FakeArmamentTemplate>()));
    ai->init();
    EXPECT_EQ(unit->getBattleStrength(0), 4);
    EXPECT_EQ(unit->getBattleStrength(1), 1);
    EXPECT_EQ(unit->getBattleStrength(2), 0);
    EXPECT_EQ(unit->getStrategicStrength(0), 7) << "copied from the template";
    tank->weapons.clear();
    destroy(ai);
    tank->release();
}

// The owner has no engine, physics node or armament, and init() is not called. The parts must cope
// with that and answer with zero, false or null.
TEST_F(AIObjectParts, MissingNeighboursGiveNeutralAnswers) {
    AIObject* ai = owner();
    auto* mobile = new AIObjectMobile(ai, &make<FakeMobileTemplate>());
    auto* unit = new AIObjectUnit(ai, &make<FakeUnitTemplate>());
    auto* cover = new AIObjectCover(ai, &make<FakeCoverTemplate>());
    for (AIObjectPlugIn* part : std::initializer_list<AIObjectPlugIn*>{mobile, unit, cover})
        ai->addPlugIn(part);
    EXPECT_EQ(mobile->getSpeed(), Vec3(0, 0, 0));
    EXPECT_EQ(mobile->getRotationalSpeed(), Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(mobile->getSoundSphereRadius(), 10.0f) << "at rest";
    // The position is filled with a value of its own first, to show that a failed call leaves the
    // caller's variable untouched.
    Pos3 valid(9, 9, 9);
    EXPECT_FALSE(mobile->getValidPosition(valid));
    EXPECT_EQ(Vec3(valid), Vec3(9, 9, 9));
    EXPECT_EQ(unit->getTeamLock(), 0);
    EXPECT_FALSE(unit->isOccupied());
    EXPECT_EQ(unit->getOccupier(), nullptr);
    EXPECT_EQ(cover->getPortalCount(), 0u);
    EXPECT_EQ(cover->getPortalVertexCount(0), 0u);
    // There are no portals at all, so even index 0 is out of range and has to give a zero vector.
    EXPECT_EQ(cover->getPortalVertex(0, 0), Vec3(0, 0, 0));
    EXPECT_EQ(ai->getCoverPortals(), cover);
}

// The engine is searched breadth first; effect bundles and soldiers are not looked into.
TEST_F(AIObjectParts, TheEngineIsTheNearestOneOutsideEffectsAndSoldiers) {
    using quor::tal2::world::CID_EngineTemplate;
    CompositeObject* tank = worldObject();
    // The engines under the effect and the rider are as near as the right one and come earlier
    // among the children. They would be found first if those two were searched.
    CompositeObject* effect = worldObject(Pos3(0, 0, 0), tank, quor::tal2::world::CID_EffectBundleTemplate);
    worldObject(Pos3(0, 0, 0), effect, CID_EngineTemplate);
    CompositeObject* rider = worldObject(Pos3(0, 0, 0), tank, quor::tal2::world::CID_GWSoldierTemplate);
    worldObject(Pos3(0, 0, 0), rider, CID_EngineTemplate);
    // This branch is added before the bay but holds its engine one level deeper. A depth-first
    // search would return that engine; level by level the one in the bay comes first.
    CompositeObject* hull = worldObject(Pos3(0, 0, 0), tank);
    CompositeObject* deck = worldObject(Pos3(0, 0, 0), hull);
    worldObject(Pos3(0, 0, 0), deck, CID_EngineTemplate);
    CompositeObject* bay = worldObject(Pos3(0, 0, 0), tank);
    CompositeObject* engine = worldObject(Pos3(0, 0, 0), bay, CID_EngineTemplate);
    AIObject* ai = owner(tank);
    auto* mobile = new AIObjectMobile(ai, &make<FakeMobileTemplate>());
    ai->addPlugIn(mobile);
    ai->init();
    EXPECT_EQ(mobile->getEngine(), engine);
    EXPECT_FLOAT_EQ(mobile->getEngineHeat(), 0.0f) << "no engine of the game's kind";

    // Here the soldier is the owner's own object, and the part must accept that it has no engine.
    AIObject* walker = owner(worldObject(Pos3(0, 0, 0), nullptr, quor::tal2::world::CID_GWSoldierTemplate));
    auto* legs = new AIObjectMobile(walker, &make<FakeMobileTemplate>());
    walker->addPlugIn(legs);
    EXPECT_EQ(legs->getEngine(), nullptr);
    EXPECT_FLOAT_EQ(legs->getEngineHeat(), 0.0f);
}

TEST_F(AIObjectParts, TheMaterialIsTheWorldObjects) {
    quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate> rock(new quor::tal2::world::SimpleObjectTemplate());
    rock->settings().material = 7;
    quor::tal2::world::IObject* stone = rock->createObject();
    // The stone is not a composite object, which the owner helper requires, so the AI object is
    // created and attached by hand.
    quor::tal2::SmartPtr<AIObject> ai(AIObject::create(&make<FakeAITemplate>(), 1, stone));
    stone->setComponent(IID_IAIObject, static_cast<IAIObject*>(ai.get()));
    auto* physical = new AIObjectPhysical(ai.get(), &make<FakePhysicalTemplate>());
    ai->addPlugIn(physical);
    EXPECT_EQ(physical->getMaterial(), 7);
    // The stone's reference is dropped here, which leaves the smart pointer to end the AI object.
    stone->setComponent(IID_IAIObject, nullptr);

    AIObject* plain = owner();
    auto* shape = new AIObjectPhysical(plain, &make<FakePhysicalTemplate>());
    plain->addPlugIn(shape);
    EXPECT_EQ(shape->getMaterial(), 0) << "an object without a material of its own";
}

TEST_F(AIObjectParts, PortalEventsSetAndClearTheLastPassedPortal) {
    AIObject* ai = owner();
    auto* mobile = new AIObjectMobile(ai, &make<FakeMobileTemplate>());
    ai->addPlugIn(mobile);
    EXPECT_EQ(mobile->getLastPassedPortal(), -1);
    using quor::tal2::world::PortalEvent;
    PortalEvent enter(quor::tal2::world::PortalEventEnter, nullptr, nullptr, 4);
    PortalEvent leave(quor::tal2::world::PortalEventLeave, nullptr, nullptr, 4);
    // An event type that is neither enter nor leave. It carries portal 2, so a handler that took
    // each other type for an enter would show 2 in place of 4.
    PortalEvent odd(static_cast<quor::tal2::world::PortalEventType>(7), nullptr, nullptr, 2);
    mobile->getPortalEventCallback().handleEvent(&enter);
    EXPECT_EQ(mobile->getLastPassedPortal(), 4);
    mobile->getPortalEventCallback().handleEvent(&odd);
    EXPECT_EQ(mobile->getLastPassedPortal(), 4);
    // Leaving sets the value back to -1, the same as before the first portal, and does not return
    // to an earlier one.
    mobile->getPortalEventCallback().handleEvent(&leave);
    EXPECT_EQ(mobile->getLastPassedPortal(), -1);
}

TEST_F(AIObjectParts, TemplatesReadTheFirstObjectOnlyAndPartsKeepThemShared) {
    // Both physical parts use this one template, while each cover part gets its own. That is why
    // the list of objects read can show whether the second init was skipped.
    FakePhysicalTemplate& shape = make<FakePhysicalTemplate>();
    AIObject *first = owner(), *second = owner();
    quor::tal2::SmartPtr<FakeShare> share(new FakeShare());
    struct Shared : FakePhysicalTemplate {
        quor::tal2::IBase* getShare() override { return share; }
        quor::tal2::IBase* share = nullptr;
    };
    Shared& counted = make<Shared>();
    counted.share = share.get();
    // addRef returns the new count, so less 1 it is the count before the call, and the release
    // right after restores it. The checks below read the count in the same way.
    const int before = share->addRef() - 1;
    share->release();
    for (AIObject* ai : {first, second}) {
        ai->addPlugIn(new AIObjectPhysical(ai, &shape));
        ai->addPlugIn(new AIObjectCover(ai, &make<FakeCoverTemplate>()));
        ai->init();
    }
    EXPECT_EQ(shape.read, std::vector<IAIObject*>{first});
    // The part takes a reference to what its template shares as soon as it is added, without
    // another init().
    first->addPlugIn(new AIObjectPhysical(first, &counted));
    EXPECT_EQ(share->addRef() - 1, before + 1);
    share->release();
    // Destroying the owner deletes the part, which must give back its reference. A count that
    // stayed one higher would keep the shared object alive for good.
    destroy(first);
    EXPECT_EQ(share->addRef() - 1, before);
    share->release();
}

}  // namespace
}  // namespace tarvos::test
