#include "tests/world/template/BaseTemplateTest.h"

#include "world/api/IPhysicsSystem.h"
#include "world/physics/PhysicsModule.h"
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
    // Objects take their physics parts from the physics pools.
    PhysicsModule::initMemory();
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

std::string BaseTemplateTest::runScript(const std::string& name, const std::string& text) {
    mDisk->add(name, text);
    auto* console = static_cast<io::OldConsole*>(io::mainConsole);
    const std::size_t seen = console->getOutputHistory().size();
    console->setUseRelativePaths(true);
    std::string result;
    EXPECT_TRUE(console->run(name, "", "", "", "", "", "", "", "", result));
    console->setUseRelativePaths(false);
    std::string out;
    const auto& history = console->getOutputHistory();
    for (std::size_t i = seen; i < history.size(); ++i)
        out += (out.empty() ? "" : "\n") + history[i];
    return out;
}

void BaseTemplateTest::expectScriptReadsBack(const std::string& templateName, const std::string& text) {
    templates().deleteAll();
    EXPECT_EQ(runScript("objects/" + templateName + ".con", text), "");
    IObjectTemplate* objectTemplate = templates().getTemplate(templateName);
    ASSERT_NE(objectTemplate, nullptr);
    const std::string written = scriptOf(objectTemplate);
    EXPECT_EQ(written, asWrittenByThisBuild(text));
    templates().deleteAll();
    EXPECT_EQ(runScript("objects/" + templateName + "_again.con", written), "");
    objectTemplate = templates().getTemplate(templateName);
    ASSERT_NE(objectTemplate, nullptr);
    EXPECT_EQ(scriptOf(objectTemplate), written);
}

std::string BaseTemplateTest::scriptOfAll() {
    std::string text;
    for (const IObjectTemplate* objectTemplate : templates().getTemplateList())
        text += scriptOf(const_cast<IObjectTemplate*>(objectTemplate));
    return text;
}

}  // namespace tarvos::test
