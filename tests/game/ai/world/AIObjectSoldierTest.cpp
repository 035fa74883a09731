// What the AI object and its parts read of a soldier: the camera of each pose, the strategic strengths of the
// kit it carries, and the weapon slot of the item in its hand beside a vehicle's active slot.
#include "game/ai/templates/KitTemplateRegistry.h"
#include "game/ai/world/AIObjectArmament.h"
#include "game/ai/world/AIObjectUnit.h"
#include "tests/fakes/FakeAISoldier.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "tests/support/DebugCapture.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;
using quor::tal2::Vec3;
namespace world = quor::tal2::world;

class AIObjectSoldier : public AIWorldTest {
protected:
    FakeAISoldier* soldier() {
        // The object manager deletes it with the world.
        return new FakeAISoldier(makeTemplate("soldier", world::CID_GWSoldierTemplate));
    }
    // An AI object of side 1 for the object with the parts of the mask, which the test adds.
    AIObject* owner(world::IObject* object, unsigned int mask = 0) {
        FakeAITemplate& kind = make<FakeAITemplate>();
        kind.plugInMask = mask;
        return aiObject(kind, static_cast<CompositeObject*>(object), 1);
    }
    // A kit lying in the collision grid, whose simple-object template names the AI template given.
    world::IObject* kitNamed(const std::string& aiName, bool collides = true) {
        SmartPtr<world::SimpleObjectTemplate> kitTemplate(new world::SimpleObjectTemplate());
        kitTemplate->settings().aiTemplate = aiName;
        mKitTemplates.push_back(kitTemplate);
        return inGrid(kitTemplate->createObject(), collides);
    }
    // In the collision grid, or in the other one.
    world::IObject* inGrid(world::IObject* object, bool collides = true) {
        object->updateFlags(world::OFIsVisible | (collides ? world::OFHasCollision : 0u), 0);
        object->updateFlags(world::OFIsInGrid, 0);
        return object;
    }

    SmartPtr<KitTemplateRegistry> kits{new KitTemplateRegistry()};
    ScopedSlot<KitTemplateManager*> kitSlot{kitTemplateManager, kits.get()};

private:
    std::vector<SmartPtr<world::SimpleObjectTemplate>> mKitTemplates;
};

TEST_F(AIObjectSoldier, EachPoseHasItsCameraAndOtherPosesAreRefused) {
    FakeAISoldier* anna = soldier();
    anna->cameras[0] = Vec3(0, 1.6f, 0);
    anna->cameras[1] = Vec3(0, 1.0f, 0.2f);
    anna->cameras[2] = Vec3(0, 0.3f, 0.5f);
    AIObject* ai = owner(anna);
    for (const auto& [pose, camera] :
        {std::pair{1, anna->cameras[0]}, std::pair{2, anna->cameras[1]}, std::pair{3, anna->cameras[2]}}) {
        DebugCapture debug;
        EXPECT_EQ(ai->getSoldierPoseCameraPosition(pose), camera) << pose;
        EXPECT_TRUE(debug.errors().empty());
    }
    for (int pose : {0, 4, -1}) {
        DebugCapture debug;
        EXPECT_EQ(ai->getSoldierPoseCameraPosition(pose), Vec3(0, 0, 0));
        EXPECT_EQ(debug.errors(), std::vector<std::string>{"Unknown pose used"}) << pose;
    }
    for (const auto& [own, bots] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}, std::pair{5, 0}}) {
        anna->pose = own;
        EXPECT_EQ(ai->getSoldierPose(), bots) << own;
    }
    EXPECT_EQ(owner(worldObject())->getSoldierPoseCameraPosition(1), Vec3(0, 0, 0)) << "no soldier";
    destroy(ai);
}

// The unit template's strategic strengths are 7 and 3; a "medic" kit template's 4 and 2.
TEST_F(AIObjectSoldier, ASoldierIsWorthWhatItsKitIsWorth) {
    kits->create("medic", quor::gw::KTMedic);
    kits->getActiveTemplate()->setStrategicStrength(0, 4);
    kits->getActiveTemplate()->setStrategicStrength(1, 2);
    struct Case {
        const char* what;
        // 0 none, 1 the medic kit, 2 a kit without a kit template, 3 a kit that is no simple object, 4 the
        // medic kit without collision
        int kit;
        int first, second;
    };
    for (const Case& c : {Case{"the kit's template", 1, 4, 2}, Case{"no kit template: the unit's", 2, 7, 3},
             Case{"no kit: kept", 0, 5, 5}, Case{"no simple-object kit: kept", 3, 5, 5},
             Case{"a kit outside the collision grid", 4, 4, 2}}) {
        FakeAISoldier* anna = soldier();
        world::IObject* kit = c.kit == 1   ? kitNamed("medic")
                              : c.kit == 2 ? kitNamed("rocket")
                              : c.kit == 3 ? inGrid(worldObject())
                              : c.kit == 4 ? kitNamed("medic", false)
                                           : nullptr;
        anna->kitId = kit ? static_cast<int>(kit->mId) : -1;
        AIObject* ai = owner(anna, 1u << AIOFUnit);
        auto* unit = new AIObjectUnit(ai, &make<FakeUnitTemplate>());
        ai->addPlugIn(unit);
        unit->setStrategicStrength(0, 5);
        unit->setStrategicStrength(1, 5);
        ai->init();
        EXPECT_EQ(unit->getStrategicStrength(0), c.first) << c.what;
        EXPECT_EQ(unit->getStrategicStrength(1), c.second) << c.what;
        destroy(ai);
    }
}

TEST_F(AIObjectSoldier, TheKitIsReadAgainAtEveryUpdate) {
    FakeAISoldier* anna = soldier();
    AIObject* ai = owner(anna, 1u << AIOFUnit);
    auto* unit = new AIObjectUnit(ai, &make<FakeUnitTemplate>());
    ai->addPlugIn(unit);
    ai->init();
    EXPECT_EQ(unit->getStrategicStrength(0), 0) << "no kit yet";
    anna->kitId = static_cast<int>(kitNamed("scout")->mId);
    ai->update();
    EXPECT_EQ(unit->getStrategicStrength(0), 7) << "a kit without a template: the unit's";
    kits->create("scout", quor::gw::KTScout);
    kits->getActiveTemplate()->setStrategicStrength(0, 1);
    ai->update();
    EXPECT_EQ(unit->getStrategicStrength(0), 1);
    destroy(ai);
}

TEST_F(AIObjectSoldier, TheActiveWeaponIsTheItemInHandLessOne) {
    FakeAISoldier* anna = soldier();
    AIObject* ai = owner(anna);
    auto* armament = new AIObjectArmament(ai, &make<FakeArmamentTemplate>());
    ai->addPlugIn(armament);
    ai->init();
    for (const auto& [item, slot] :
        {std::pair{1, 0}, std::pair{3, 2}, std::pair{0, -1}, std::pair{-1, -1}, std::pair{-7, -1}}) {
        anna->activeItem = item;
        EXPECT_EQ(armament->getActiveWeapon(), slot) << item;
    }
    destroy(ai);

    AIObject* crate = owner(worldObject());
    auto* cargo = new AIObjectArmament(crate, &make<FakeArmamentTemplate>());
    crate->addPlugIn(cargo);
    EXPECT_EQ(cargo->getActiveWeapon(), 0) << "neither a vehicle nor a soldier";
    destroy(crate);
}

}  // namespace
}  // namespace tarvos::test
