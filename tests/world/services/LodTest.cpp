/*
 * Builds the world the level-of-detail tests run in and takes it down again. The constructor
 * registers the LOD classes first, because the selector template manager is created through the
 * class registry. It then puts that manager in its global slot, makes the selector pool and sets
 * the static LOD values, so each test starts from the same ones.
 */
#include "tests/world/services/LodTest.h"

#include "rend/api/IRenderView.h"
#include "world/services/LodSelectors.h"
#include "world/api/WorldModules.h"
#include "world/services/LodCommands.h"

namespace tarvos::test {

namespace {

// The LOD module's classes without its init, which would register its commands again for each test.
class LodModuleClasses final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        // A temporary module supplies the class list; its init is not called here.
        SmartPtr<IModule> module(newObjTemplLodModule());
        module->getClassList(classes);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

}  // namespace

LodTest::LodTest() : mRenderViewSlot(rend::renderView, nullptr), mLodCommands(lodCommands().objects()) {
    SmartPtr<LodModuleClasses> classes(new LodModuleClasses());
    classManager->registerServer(classes);
    templates().registerTemplateClass(CID_LodObjectTemplate, "LodObject");
    mSelectorTemplates.reset(static_cast<ILodSelectorTemplateManager*>(
        classManager->createInstance(CID_LodSelectorTemplateManager, IID_ILodSelectorTemplateManager, nullptr)));
    mSelectorSlot.set(mSelectorTemplates);
    PathLodSelector::createMemoryPool();
    LodObject::m_distanceLodFactor = 1.0f;
    LodObject::m_forceHighestLod = false;
    DistCompareLodSelector2::m_comparisonLodSelectorValue = 0;
}

LodTest::~LodTest() {
    // The objects give their selectors back to the pool before it goes.
    manager().deleteAllRegisteredObjects();
    // The slot is restored before the manager is released, so the global does not keep pointing at
    // it.
    mSelectorSlot.restore();
    mSelectorTemplates.reset();
    PathLodSelector::releaseMemoryPool();
    LodObject::m_distanceLodFactor = 1.0f;
    DistCompareLodSelector2::m_comparisonLodSelectorValue = 0;
}

void LodTest::runLines(std::initializer_list<const char*> lines) {
    std::string script;
    for (const char* line : lines)
        script += std::string(line) + "\n";
    EXPECT_EQ(runScript("objects/lines.con", script), "") << script;
}

void LodTest::placeCamera(const Pos3& position) {
    IObject* camera = manager().getCamera();
    ASSERT_NE(camera, nullptr);
    camera->setAbsolutePosition(position);
}

PlayerObject* LodTest::placeObject(const std::string& templateName, const Pos3& position) {
    // A template that exists under the name is reused, so repeated calls can place several objects
    // of one template.
    IObjectTemplate* objectTemplate = templates().getTemplate(templateName);
    PlayerObject* object = makeObject(objectTemplate ? objectTemplate : makeTemplate(templateName));
    object->setAbsolutePosition(position);
    return object;
}

}  // namespace tarvos::test
