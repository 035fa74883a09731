/*
 * Builds and takes down the world that the template tests share, and turns templates into script
 * text. The constructor registers one table of classes in two places, then puts the fake disk
 * under the file manager and readies the physics pools; a test can make objects only after that.
 * The destructor body deletes the objects first, since the fakes are members and live until it
 * ends.
 */
#include "tests/world/template/BaseTemplateTest.h"

#include "world/api/IPhysicsSystem.h"
#include "world/template/BaseTemplateClasses.h"
#include "world/physics/PhysicsMemory.h"
#include "world/template/PlayerInputNames.h"

namespace tarvos::test {

namespace {

class BaseTemplateClasses final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        for (const BaseTemplateClass& entry : baseTemplateClasses())
            classes.emplace_back(entry.templateClassId, entry.registryName, entry.factory);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

}  // namespace

BaseTemplateTest::BaseTemplateTest() {
    SmartPtr<BaseTemplateClasses> classes(new BaseTemplateClasses());
    // The class manager gets the factories and the template manager the script names, both under
    // the same class ids.
    classManager->registerServer(classes);
    for (const BaseTemplateClass& entry : baseTemplateClasses())
        templates().registerTemplateClass(entry.templateClassId, entry.className);
    mFiles->setBaseSystem(mDisk);
    // Objects take their physics parts from the physics pools.
    initPhysicsMemory();
}

BaseTemplateTest::~BaseTemplateTest() {
    // The objects go while the fakes they hold parts of are still there.
    manager().deleteAllRegisteredObjects();
    // These switches are static, so a test that turns them on would affect the next one.
    SimpleObject::setDisableSoundScript(false);
    SimpleObject::setReloadSoundScript(false);
}

std::string BaseTemplateTest::scriptOf(IObjectTemplate* objectTemplate) {
    ScriptBuffer buffer;
    EXPECT_TRUE(objectTemplate->makeScript(buffer.stream()));
    return buffer.text();
}

void BaseTemplateTest::addGripConstants() {
    // Only the first entry spells out the pair; it fixes the element type for the braced ones
    // after it.
    for (const auto& [name, value] : {std::pair{"c_PGFNoGrip", "0"}, {"c_PGFContactGrip", "1"},
             {"c_PGFRollGrip", "2"}, {"c_PGFEngineGrip", "4"}, {"c_PGFRollGripWhenOccupied", "8"},
             {"c_PGFDummyGrip", "32"}, {"c_PGFEngineDummyGrip", "36"}}) {
        io::mainConsole->addConstant(name, value);
        mConsole->addConstant(name, value);
    }
}

void BaseTemplateTest::addInputConstants() {
    // Ids without a name are skipped, so gaps in the range add no constant.
    for (int id = 0; id <= io::PINone; ++id) {
        if (const char* name = getPlayerInputName(id)) {
            io::mainConsole->addConstant(std::string("c_") + name, std::to_string(id));
            mConsole->addConstant(std::string("c_") + name, std::to_string(id));
        }
    }
}

std::string BaseTemplateTest::scriptOfAll() {
    std::string text;
    for (const IObjectTemplate* objectTemplate : templates().getTemplateList())
        text += scriptOf(const_cast<IObjectTemplate*>(objectTemplate));
    return text;
}

}  // namespace tarvos::test
