/*
 * Builds a small world around the object module and takes it down again for each test. The
 * constructor fills the class registry first, since the object manager's cullers and the template
 * manager are created from its classes, and then puts both managers into their global slots. The
 * destructor works back from the templates to the registry.
 */
#include "tests/world/object/WorldTest.h"

#include "core/MemoryPool.h"
#include "world/api/WorldModules.h"

namespace tarvos::test {

namespace {

// A class server with the classes the test world needs besides the object module's.
class TestClasses final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(CID_MemoryPool, "quor.tal2.MemoryPool.Standard", standardFactory<MemoryPool>);
        classes.emplace_back(CID_MemoryPoolNull, "quor.tal2.MemoryPool.Null", standardFactory<MemoryPoolNull>);
        // These entries pass the classes' own create functions, unlike the memory pools, which use
        // the standard factory.
        classes.emplace_back(CID_ObjectTemplateManager, "quor.tal2.world.ObjectTemplateManager.Standard",
            &ObjectTemplateManager::create);
        classes.emplace_back(CID_TestTemplate, "test.PlayerObjectTemplate", &PlayerObjectTemplate::create);
        classes.emplace_back(CID_CameraTestTemplate, "test.CameraTemplate",
            &TestTemplate<PlayerObject, CID_CameraTestTemplate>::create);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}

private:
    // Private, so an instance cannot live on the stack and ends through its reference count.
    ~TestClasses() override = default;
};

}  // namespace

// Keeps the order of the calls and any repeats, so a test can compare the whole sequence.
std::vector<std::string> RecordingObjectManager::operations() const {
    std::vector<std::string> names;
    for (const ManagerCall& call : calls)
        names.push_back(call.operation);
    return names;
}

WorldTest::WorldTest() : mObjectModule(newObjectModule()) {
    SmartPtr<TestClasses> testClasses(new TestClasses());
    mClassManager->registerServer(testClasses);
    // Drops the local reference early and leaves the server to the registry.
    testClasses.reset();
    mClassManager->registerServer(mObjectModule);
    // Set before the module's init, so that a pool requested by interface alone is already the
    // null one by then.
    mClassManager->setDefaultClass(IID_IMemoryPool, CID_MemoryPoolNull);
    mObjectModule->init();

    // The manager's cullers come from the object module's classes.
    mManager.reset(new RecordingObjectManager());
    mObjectSlot.set(mManager);
    mTemplates.reset(static_cast<ObjectTemplateManager*>(
        classManager->createInstance(CID_ObjectTemplateManager, IID_IObjectTemplateManager, nullptr)));
    mTemplateSlot.set(mTemplates);
    // These are the type names that scripts give to ObjectTemplate.create.
    mTemplates->registerTemplateClass(CID_TestTemplate, "PlayerObjectTemplate");
    mTemplates->registerTemplateClass(CID_CameraTestTemplate, "Camera");
}

WorldTest::~WorldTest() {
    // Templates first: objects keep the templates they were made from until they go themselves. Each
    // slot is emptied before what it held goes.
    mTemplateSlot.restore();
    mTemplates.reset();
    mManager.reset();
    mObjectSlot.restore();
    // The module closes only after the manager is released, because the manager's cullers are made
    // from this module's classes. The registry goes last.
    mObjectModule->close();
    mObjectModule.reset();
    mClassSlot.restore();
    mClassManager.reset();
}

PlayerObjectTemplate* WorldTest::makeTemplate(const std::string& name, unsigned int flags) {
    // Null when the manager refuses, for example for a name already taken; the caller then gets
    // that null and no flags are touched.
    auto* objectTemplate = static_cast<PlayerObjectTemplate*>(mTemplates->createTemplate(CID_TestTemplate, name));
    if (objectTemplate)
        objectTemplate->updateFlags(flags, 0);
    return objectTemplate;
}

PlayerObject* WorldTest::makeObject(const IObjectTemplate* objectTemplate) { return new PlayerObject(objectTemplate); }

}  // namespace tarvos::test
