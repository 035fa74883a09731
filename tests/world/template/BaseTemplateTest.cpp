#include "tests/world/template/BaseTemplateTest.h"

#include "world/api/IPhysicsSystem.h"
#include "world/template/ObjTemplBaseModule.h"

namespace tarvos::test {

namespace {

class BaseTemplateClasses final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        for (const BaseTemplateClass& entry : ObjTemplBaseModule::baseTemplateClasses())
            classes.emplace_back(entry.templateClassId, entry.registryName, entry.factory);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

}  // namespace

BaseTemplateTest::BaseTemplateTest() {
    SmartPtr<BaseTemplateClasses> classes(new BaseTemplateClasses());
    classManager->registerServer(classes);
    for (const BaseTemplateClass& entry : ObjTemplBaseModule::baseTemplateClasses())
        templates().registerTemplateClass(entry.templateClassId, entry.className);
    mFiles->setBaseSystem(mDisk);
}

BaseTemplateTest::~BaseTemplateTest() {
    // The objects go while the fakes they hold parts of are still there.
    manager().deleteAllRegisteredObjects();
    SimpleObject::setDisableSoundScript(false);
    SimpleObject::setReloadSoundScript(false);
}

std::string BaseTemplateTest::scriptOf(IObjectTemplate* objectTemplate) {
    ScriptBuffer buffer;
    EXPECT_TRUE(objectTemplate->makeScript(buffer.stream()));
    return buffer.text();
}

std::string BaseTemplateTest::scriptOfAll() {
    std::string text;
    for (const IObjectTemplate* objectTemplate : templates().getTemplateList())
        text += scriptOf(const_cast<IObjectTemplate*>(objectTemplate));
    return text;
}

}  // namespace tarvos::test
