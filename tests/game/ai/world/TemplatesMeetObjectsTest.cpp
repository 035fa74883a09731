// The AI templates of the registries meet the AI objects they make: an object gets one part per plug-in
// template and its records the parts' views, the first object fills the templates it reads, an AI reset
// while objects live leaves them on their own templates, and a kit template takes the first soldier's unit.
#include "core/ClassManager.h"
#include "game/api/GameModules.h"
#include "game/ai/AILifetime.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/templates/AITemplateRegistry.h"
#include "game/ai/templates/KitTemplateRegistry.h"
#include "game/ai/world/AIObjectKinds.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/AIObjectReal.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationPlugIn.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RefCount.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;

// A class pool at its limit while it lives: no chunk more, and every block its chunks hold handed out.
class FullPool {
public:
    explicit FullPool(quor::gw::ai::MemoryPool& pool) : mPool(pool) {
        pool.setMaxChunks(pool.getChunkCount());
        for (int i = 0; i < pool.getChunkCount() * pool.getBlocksPerChunk(); ++i) {
            void* block = pool.allocate(pool.getBlockSize());
            if (!block)
                break;
            mTaken.push_back(block);
        }
    }
    ~FullPool() {
        for (void* block : mTaken)
            mPool.release(block, mPool.getBlockSize());
        mPool.setMaxChunks(-1);
    }

private:
    quor::gw::ai::MemoryPool& mPool;
    std::vector<void*> mTaken;
};

class TemplatesMeetObjects : public AIWorldTest {
protected:
    // An AI template of the plug-in kinds named, each its own plug-in template named after its kind.
    AITemplateImpl& aiTemplate(AITemplateRegistry& templates, AITemplatePlugInRegistry& plugIns, const char* name,
        std::initializer_list<const char*> kinds) {
        for (const char* kind : kinds)
            plugIns.create(kind, kind);
        templates.create(name);
        for (const char* kind : kinds)
            templates.addPlugIn(kind);
        AITemplateImpl& made = *templates.getActiveTemplate();
        made.addType(ITUnit);
        made.setDegeneration(10.0f);
        return made;
    }
    // The template's AI object for a new world object, held by it as its component.
    AIObjectReal* madeFor(AITemplate& from, int side) {
        CompositeObject* object = worldObject();
        SmartPtr<IAIObject> made(from.createObject(side, object));
        object->setComponent(IID_IAIObject, made.get());
        return dynamic_cast<AIObjectReal*>(made.get());
    }

    SmartPtr<AITemplatePlugInRegistry> plugIns{new AITemplatePlugInRegistry()};
    SmartPtr<AITemplateRegistry> templates{new AITemplateRegistry()};
    ScopedSlot<AITemplatePlugInManager*> plugInSlot{aiTemplatePlugInManager, plugIns.get()};
    ScopedSlot<AITemplateManager*> templateSlot{aiTemplateManager, templates.get()};
};

TEST_F(TemplatesMeetObjects, AnObjectCarriesItsTemplatesPartsAndItsRecordsTheirViews) {
    AITemplateImpl& tank = aiTemplate(*templates, *plugIns, "tank AI", {"Physical", "Mobile", "Unit"});
    AIObjectReal* ai = madeFor(tank, 1);
    ASSERT_NE(ai, nullptr);
    ai->init();
    auto* physical = dynamic_cast<AIObjectPhysical*>(ai->getPlugIn(AIOFPhysical));
    ASSERT_NE(physical, nullptr);
    ASSERT_NE(ai->getPlugIn(AIOFMobile), nullptr);
    ASSERT_NE(ai->getUnitPlugIn(), nullptr);
    auto& physicalTemplate = *static_cast<AITemplatePhysical*>(plugIns->getTemplatePlugIn("Physical"));
    EXPECT_TRUE(physicalTemplate.isInitialised()) << "the first object's part filled it";
    EXPECT_EQ(physicalTemplate.getHealth(), 1000000.0f) << "no armour";

    const unsigned int own = ai->getInformation(1), seen = ai->getInformation(2);
    EXPECT_TRUE(environment.units(1).has(own)) << "a unit part puts the object into the unit grid";
    for (unsigned int handle : {own, seen}) {
        Information* found = record(handle);
        ASSERT_NE(found, nullptr);
        for (int view : {IPTPhysical, IPTMobile, IPTUnit})
            EXPECT_TRUE(found->hasPlugIn(view)) << handle << " " << view;
        EXPECT_FALSE(found->hasPlugIn(IPTArmament));
    }
    EXPECT_EQ(static_cast<InformationKnown*>(record(seen))->getDegeneration(), 10.0f);
    EXPECT_TRUE(ai->isOfType(ITUnit));
}

// A full pool of the object's kind makes no object and no part; a full part pool an object without that part;
// a full record pool an object whose record comes once the pool has room. Nothing stays on the templates.
TEST_F(TemplatesMeetObjects, AFullClassPoolLeavesNothingBehind) {
    AITemplateImpl& tank = aiTemplate(*templates, *plugIns, "tank AI", {"Physical", "Unit"});
    AITemplatePlugIn& unitTemplate = *plugIns->getTemplatePlugIn("Unit");
    const int tankShares = refCount(&tank), unitShares = refCount(&unitTemplate);
    {
        FullPool full(AIObjectPrimaryReal::s_pool);
        DebugCapture debug;
        EXPECT_EQ(madeFor(tank, 1), nullptr);
        EXPECT_EQ(debug.errors(), std::vector<std::string>{"AI::Allocation failed"});
        EXPECT_EQ(refCount(&tank), tankShares);
        EXPECT_EQ(refCount(&unitTemplate), unitShares) << "no part was made";
    }
    AIObjectReal* partial = nullptr;
    {
        FullPool full(AIObjectUnit::s_pool);
        DebugCapture debug;
        partial = madeFor(tank, 1);
        ASSERT_NE(partial, nullptr);
        EXPECT_EQ(debug.errors(), std::vector<std::string>{"AI::Allocation failed"});
        EXPECT_EQ(partial->getUnitPlugIn(), nullptr);
        EXPECT_NE(partial->getPlugIn(AIOFPhysical), nullptr);
        EXPECT_EQ(refCount(&unitTemplate), unitShares);
    }
    unsigned int own = 0;
    {
        FullPool full(InformationReal::s_pool);
        DebugCapture debug;
        partial->init();
        EXPECT_EQ(debug.errors(), std::vector<std::string>{"AI::Allocation failed"});
        own = partial->getInformation(1);
        EXPECT_EQ(record(own), nullptr) << "the slot waits for a record";
        EXPECT_FALSE(environment.units(1).has(own));
        EXPECT_FALSE(environment.objects(1).has(own));
    }
    EXPECT_EQ(partial->getInformation(1), own) << "the retry fills the same slot";
    ASSERT_NE(record(own), nullptr);
    EXPECT_TRUE(record(own)->hasPlugIn(IPTPhysical));
    destroy(partial);
    EXPECT_EQ(record(own), nullptr);
    EXPECT_EQ(refCount(&tank), tankShares);
}

// The full AI reset of the module while the level's objects and their records live: the objects keep their
// templates, parts and plug-in templates; their old handles resolve to nothing; their deaths leave the new
// records alone.
TEST_F(TemplatesMeetObjects, AnAIResetUnderLiveObjectsLeavesThemWhole) {
    SmartPtr<quor::tal2::ClassManager> classes(new quor::tal2::ClassManager());
    ScopedSlot<quor::tal2::IClassManager*> classSlot{quor::tal2::classManager, classes.get()};
    SmartPtr<quor::tal2::IModule> module(newAIModule());
    classes->registerServer(module.get());
    handManagerToModule();
    plugInSlot.set(nullptr);
    templateSlot.set(nullptr);
    plugIns.reset();
    templates.reset();
    ASSERT_EQ(resetAI(aiSingletons()), "AI reseted.");
    AITemplateImpl& truck =
        aiTemplate(*aiTemplateManagerImpl(), *aiTemplatePlugInManagerImpl(), "truck AI", {"Physical", "Unit"});
    AIObjectReal* ai = madeFor(truck, 1);
    ASSERT_NE(ai, nullptr);
    ai->init();
    const unsigned int old = ai->getInformation(2);
    ASSERT_NE(informationManagerImpl()->lookUp(old), nullptr);

    ASSERT_EQ(resetAI(aiSingletons()), "AI reseted.");
    EXPECT_EQ(aiTemplateManagerImpl()->getTemplate("truck AI"), nullptr);
    EXPECT_EQ(informationManagerImpl()->lookUp(old), nullptr);
    AIObjectReal* fresh = madeFor(*static_cast<AITemplateImpl*>(ai->getTemplate()), 2);
    fresh->init();
    const unsigned int kept = fresh->getInformation(1);
    ai->update();
    const unsigned int renewed = ai->getInformation(2);
    EXPECT_NE(renewed, old);
    Information* found = informationManagerImpl()->lookUp(renewed);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->hasPlugIn(IPTPhysical)) << "the part still reads its plug-in template";
    EXPECT_TRUE(ai->isOfType(ITUnit));

    destroy(ai);
    EXPECT_NE(informationManagerImpl()->lookUp(kept), nullptr);
    destroy(fresh);
    killAI();
    quor::tal2::safeRelease(smartFunctionContainer);
    classes->unregisterServer(module.get());
}

TEST_F(TemplatesMeetObjects, TheFirstSoldierToPickAMedicKitFillsItsTemplateOnce) {
    SmartPtr<KitTemplateRegistry> kits(new KitTemplateRegistry());
    AITemplateImpl& soldier = aiTemplate(*templates, *plugIns, "soldier AI", {"Unit"});
    AIObjectReal* anna = madeFor(soldier, 1);
    AIObjectReal* ben = madeFor(soldier, 2);
    static_cast<AIObjectUnit*>(anna->getPlugIn(AIOFUnit))->setBattleStrength(0, 4);
    static_cast<AIObjectUnit*>(ben->getPlugIn(AIOFUnit))->setBattleStrength(0, 9);
    // As a soldier's kit pick-up asks, first with no KTMedic template, then with one.
    const auto pickUp = [&](AIObject* by) {
        if (!kits->isKitInitialised(quor::gw::KTMedic))
            kits->initKit(quor::gw::KTMedic, by);
    };
    pickUp(anna);
    kits->create("medic", quor::gw::KTMedic);
    ASSERT_FALSE(kits->isKitInitialised(quor::gw::KTMedic));
    pickUp(anna);
    pickUp(ben);
    kits->initKit(quor::gw::KTMedic, ben);
    EXPECT_TRUE(kits->isKitInitialised(quor::gw::KTMedic));
    EXPECT_EQ(kits->getTemplate(quor::gw::KTMedic)->getBattleStrength(0), 4) << "filled by the first one only";
}

}  // namespace
}  // namespace tarvos::test
