// The effect module: its classes and kind names, its commands in their groups' order, Debug.enableParticles,
// and commands that stay after the module closes.
#include "tests/fx/EffectTemplateTest.h"

#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"
#include "fx/api/Emitter.h"
#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/EmitterTemplate.h"
#include "fx/effects/ObjTemplFxModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

class EffectModuleTest : public EffectTemplateTest {
protected:
    ~EffectModuleTest() override { fx::emitterDebugNoParticles = false; }
};

std::vector<std::string> dump(const ConsoleObjectList& objects) {
    std::vector<std::string> rows;
    for (const ConsoleObject* object : objects)
        rows.push_back(std::string(object->getObjectName()) + "." + object->getFunctionName());
    return rows;
}

TEST_F(EffectModuleTest, InitNamesTheSixKindsAndTheClassListHasTheTemplates) {
    SmartPtr<ObjTemplFxModule> module(new ObjTemplFxModule());
    std::vector<ClassRegInfo> classes;
    module->getClassList(classes);
    ASSERT_FALSE(classes.empty());
    EXPECT_EQ(classes[0].classId, CID_EmitterTemplate);
    EXPECT_EQ(classes[0].name, "quor.tal2.world.ObjectTemplate.Emitter");
    SmartPtr<ObjectTemplateManager> fresh(
        static_cast<ObjectTemplateManager*>(ObjectTemplateManager::create(IID_IObjectTemplateManager, nullptr)));
    ScopedSlot<IObjectTemplateManager*> slot(objectTemplateManager, fresh);
    EXPECT_TRUE(module->init());
    const std::pair<unsigned int, const char*> kinds[] = {{38004, "EffectBundle"}, {38005, "Emitter"},
        {38009, "LensFlare"}, {38010, "Light"}, {38011, "Particle"}, {38048, "SpriteParticle"}};
    for (const auto& [id, name] : kinds)
        EXPECT_EQ(fresh->getClassNameFromTemplateClassID(id), name) << id;
    EXPECT_EQ(fresh->getClassIDFromTemplateClassName("SpriteParticleNew"), 0u);
    EXPECT_TRUE(module->close());
}

// Two test tables in the skidMark and Object slots, made in reverse order.
const ConsoleTable& laterObjectRows() {
    static const ConsoleTable table{SetConsoleClassDefaults("Object", 2), console::method("b", [] {})};
    return table;
}
const ConsoleTable& earlierSkidMarkRows() {
    static const ConsoleTable table{SetConsoleClassDefaults("skidMark", 2), console::method("a", [] {})};
    return table;
}

TEST_F(EffectModuleTest, CommandsAreCollectedInTheGroupsOrderWhateverOrderTheTablesAreMadeIn) {
    std::vector<EffectCommandSlot> slots(effectCommandSlots().begin(), effectCommandSlots().end());
    const std::vector<std::string> names = [&] {
        std::vector<std::string> list;
        for (const EffectCommandSlot& slot : slots)
            list.push_back(slot.name);
        return list;
    }();
    EXPECT_EQ(names, (std::vector<std::string>{"ObjectTemplate: emitters", "ObjectTemplate: particles",
                         "ObjectTemplate: sprite particles", "ObjectTemplate: effect bundles", "ObjectTemplate: lights",
                         "ObjectTemplate: lens flares", "lensFlare", "skidMark", "Debug", "Object"}));
    laterObjectRows();
    earlierSkidMarkRows();
    slots[7].table = earlierSkidMarkRows;
    slots[9].table = laterObjectRows;
    const std::vector<std::string> rows = dump(collectEffectCommands(slots));
    const std::vector<std::string> emitter = dump(emitterTemplateCommands().objects());
    ASSERT_GE(rows.size(), emitter.size() + 3);
    EXPECT_TRUE(std::equal(emitter.begin(), emitter.end(), rows.begin()));
    EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()),
        (std::vector<std::string>{"skidMark.a", "Debug.enableParticles", "Object.b"}));
    EXPECT_EQ(dump(effectCommands()).back(), "Debug.enableParticles");
}

TEST_F(EffectModuleTest, EnableParticlesIsTheNegationOfTheEmittersSwitch) {
    EXPECT_EQ(run("Debug.enableParticles"), "1");
    EXPECT_EQ(run("debug.ENABLEPARTICLES 0"), "");
    EXPECT_TRUE(fx::emitterDebugNoParticles);
    EXPECT_EQ(run("Debug.enableParticles"), "0");
    EXPECT_EQ(run("Debug.enableParticles 1"), "");
    EXPECT_FALSE(fx::emitterDebugNoParticles);
}

TEST_F(EffectModuleTest, CommandsStillRunAfterTheModuleCloses) {
    SmartPtr<ObjTemplFxModule> module(new ObjTemplFxModule());
    ASSERT_TRUE(module->init());
    ASSERT_TRUE(module->close());
    module = SmartPtr<ObjTemplFxModule>();
    EXPECT_EQ(run("Debug.enableParticles 0"), "");
    EXPECT_EQ(run("Debug.enableParticles"), "0");
}

TEST_F(EffectModuleTest, TemplateCommandsExistOnlyWhileATemplateOfTheirKindIsActive) {
    EXPECT_NE(run("ObjectTemplate.timeToLive CRD_NONE/3/0/0"), "");
    run("ObjectTemplate.create Emitter e1");
    EXPECT_EQ(run("objecttemplate.TIMETOLIVE CRD_UNIFORM/1/2/0"), "");
    EXPECT_EQ(run("ObjectTemplate.timeToLive"), "CRD_UNIFORM/1/2/0");
    auto* emitter = static_cast<EmitterTemplate*>(templates().getTemplate("e1"));
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->emitterSettings().timeToLive.mParam2, 2.0f);
    run("ObjectTemplate.create SimpleObject s1");
    EXPECT_NE(run("ObjectTemplate.timeToLive CRD_NONE/3/0/0"), "");
}

}  // namespace
}  // namespace tarvos::test
