// The effect module: its classes and kind names, its commands in their groups' order, Debug.enableParticles,
// and commands that stay after the module closes.
#include "tests/fx/EffectTemplateTest.h"

#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"
#include "tests/support/BindingDump.h"
#include "tests/support/BuildVariant.h"
#include "fx/api/Emitter.h"
#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/EmitterTemplate.h"
#include "fx/api/FxModules.h"
#include "world/api/IDecalEmitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

// Checks what the effect module offers the rest of the program: the class list with its factories,
// the kind names its init registers, and the console commands with their order and signatures.
// Command rows are turned into text by dump or lineDump and compared as whole lists, so a moved,
// missing or extra row fails. Tests of init make a module of their own, while run uses the
// commands bound by the base fixture. Some tests switch particles off through a global flag, which
// the destructor sets back for the next test.
class EffectModuleTest : public EffectTemplateTest {
protected:
    ~EffectModuleTest() override { fx::emitterDebugNoParticles = false; }
};

// Keeps the order of the list, since order is what the callers compare, and leaves the signatures
// out.
std::vector<std::string> dump(const ConsoleObjectList& objects) {
    std::vector<std::string> rows;
    for (const ConsoleObject* object : objects)
        rows.push_back(std::string(object->getObjectName()) + "." + object->getFunctionName());
    return rows;
}

TEST_F(EffectModuleTest, InitNamesTheSixKindsAndTheClassListHasTheTemplates) {
    SmartPtr<IModule> module(quor::tal2::fx::newObjTemplFxModule());
    std::vector<ClassRegInfo> classes;
    module->getClassList(classes);
    std::vector<unsigned int> ids;
    for (const ClassRegInfo& info : classes)
        ids.push_back(info.classId);
    // The effect bundle first, the decal manager last.
    EXPECT_EQ(ids, (std::vector<unsigned int>{38004, 38005, 38010, 38011, 38048, 38009, 50503}));
    EXPECT_EQ(classes[0].name, "quor.tal2.world.ObjectTemplate.EffectBundle");
    // The fixture has already registered the kind names with its own manager. An empty one is
    // needed to show that the names come from the module's init.
    SmartPtr<ObjectTemplateManager> fresh(
        static_cast<ObjectTemplateManager*>(ObjectTemplateManager::create(IID_IObjectTemplateManager, nullptr)));
    // The global slot points at the fresh manager while init runs. Declared after fresh, this is
    // destroyed first, so the slot lets go before the manager does.
    ScopedSlot<IObjectTemplateManager*> slot(objectTemplateManager, fresh);
    EXPECT_TRUE(module->init());
    const std::pair<unsigned int, const char*> kinds[] = {{38004, "EffectBundle"}, {38005, "Emitter"},
        {38009, "LensFlare"}, {38010, "Light"}, {38011, "Particle"}, {38048, "SpriteParticle"}};
    for (const auto& [id, name] : kinds)
        EXPECT_EQ(fresh->getClassNameFromTemplateClassID(id), name) << id;
    // The name of the C++ class is not a kind name; a name that is not registered gives id 0.
    EXPECT_EQ(fresh->getClassIDFromTemplateClassName("SpriteParticleNew"), 0u);
    EXPECT_TRUE(module->close());
}

TEST_F(EffectModuleTest, TheClassListMakesLightsLensFlaresAndTheDecalManager) {
    SmartPtr<IModule> module(quor::tal2::fx::newObjTemplFxModule());
    std::vector<ClassRegInfo> classes;
    module->getClassList(classes);
    std::vector<std::pair<unsigned int, std::string>> rows;
    for (const ClassRegInfo& info : classes)
        rows.emplace_back(info.classId, info.name);
    // Gives the position of an id in the list. An id that is not there gives rows.size(), one past
    // the last valid index.
    const auto at = [&](unsigned int id) {
        return std::find_if(rows.begin(), rows.end(), [id](const auto& row) { return row.first == id; }) - rows.begin();
    };
    // The light after the emitter, the lens flare and the decal manager last.
    EXPECT_EQ(at(38010), at(CID_EmitterTemplate) + 1);
    // Stops the test before the index size() - 2 could wrap around on a shorter list.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2],
        (std::pair<unsigned int, std::string>{38009, "quor.tal2.world.ObjectTemplate.LensFlare"}));
    EXPECT_EQ(rows.back(), (std::pair<unsigned int, std::string>{50503, "quor.tal2.world.DecalManager"}));
    EXPECT_EQ(rows[std::size_t(at(38010))].second, "quor.tal2.world.ObjectTemplate.Light");
    // Calls the factory from the list entry itself, which shows that the id 50503 is tied to the
    // right one. Making the manager fills the global slot, and the reset below, dropping the
    // reference, empties it.
    SmartPtr<IBase> made(classes.back().factory(IID_IDecalManager, nullptr));
    EXPECT_NE(made.get(), nullptr);
    EXPECT_EQ(static_cast<IBase*>(decalManager), made.get());
    made.reset();
    EXPECT_EQ(decalManager, nullptr);
}

// Two test tables in the skidMark and Object slots, made in reverse order.
const ConsoleTable& laterObjectRows() {
    // A static inside a function is built on the first call, not at program start, so the test
    // decides when the table comes into being.
    static const ConsoleTable table{SetConsoleClassDefaults("Object", 2), console::method("b", [] {})};
    return table;
}
const ConsoleTable& earlierSkidMarkRows() {
    static const ConsoleTable table{SetConsoleClassDefaults("skidMark", 2), console::method("a", [] {})};
    return table;
}

TEST_F(EffectModuleTest, CommandsAreCollectedInTheGroupsOrderWhateverOrderTheTablesAreMadeIn) {
    // A copy, so that the tables put in below do not reach the program's own slots and the tests
    // that read them.
    std::vector<fx::EffectCommandSlot> slots(fx::effectCommandSlots().begin(), fx::effectCommandSlots().end());
    const std::vector<std::string> names = [&] {
        std::vector<std::string> list;
        for (const fx::EffectCommandSlot& slot : slots)
            list.push_back(slot.name);
        return list;
    }();
    EXPECT_EQ(names, (std::vector<std::string>{"ObjectTemplate: emitters", "ObjectTemplate: particles",
                         "ObjectTemplate: sprite particles", "ObjectTemplate: effect bundles", "ObjectTemplate: lights",
                         "ObjectTemplate: lens flares", "lensFlare", "skidMark", "Debug", "Object"}));
    // These calls build the Object table before the skidMark one, the opposite of the order
    // expected in the result.
    laterObjectRows();
    earlierSkidMarkRows();
    // Indexes follow the name list checked above, counted from zero: 7 is skidMark and 9 is
    // Object. Slot 8 between them, Debug, keeps its own table. If a group is added or moved, these
    // numbers must move with it.
    slots[7].table = earlierSkidMarkRows;
    slots[9].table = laterObjectRows;
    const std::vector<std::string> rows = dump(fx::collectEffectCommands(slots));
    const std::vector<std::string> emitter = dump(fx::emitterTemplateCommands().objects());
    // Guards the two range comparisons below: the list must hold the emitter rows at its front and
    // three more at its end.
    ASSERT_GE(rows.size(), emitter.size() + 3);
    EXPECT_TRUE(std::equal(emitter.begin(), emitter.end(), rows.begin()));
    // The row a comes first although its table was built last, so the slot's position alone sets
    // the order.
    EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()),
        (std::vector<std::string>{"skidMark.a", "Debug.enableParticles", "Object.b"}));
}

// The rows from the lights' on, as registered: in the game and, without what draws lens flares, the server.
std::vector<std::string> lineDump(const ConsoleObjectList& objects) {
    std::vector<std::string> lines;
    for (const ConsoleObject* object : objects)
        lines.push_back(bindingLine(*object));
    return lines;
}

TEST_F(EffectModuleTest, TheModuleRegistersEveryRowInItsGroupsOrder) {
    // Built up in the order of registration: lights, lens flares, skid marks, Debug, Object. The
    // comparison is by position, so a new command needs its line at the matching place here.
    std::vector<std::string> expected = {
        "objectTemplate.setAmbient method access 2 args 1-1 (Math::Vec3) -> void dynamic"};
    const std::vector<std::string> lensFlareTemplate = {
        "objectTemplate.setFlareTexture method access 2 args 2-2 (std::string int) -> void dynamic",
        "objectTemplate.setCoronaTexture method access 2 args 2-2 (std::string int) -> void dynamic",
        "objectTemplate.setFlareSize method access 2 args 2-2 (Vec2 int) -> void dynamic",
        "objectTemplate.setFlareSize2 method access 2 args 2-2 (Vec2 int) -> void dynamic",
        "objectTemplate.setCoronaSize method access 2 args 2-2 (Vec2 int) -> void dynamic",
        "objectTemplate.setCoronaSize2 method access 2 args 2-2 (Vec2 int) -> void dynamic",
        "objectTemplate.setFlareRot method access 2 args 2-2 (float int) -> void dynamic",
        "objectTemplate.setFlareFadeAngleFactor method access 2 args 2-2 (float int) -> void dynamic",
        "objectTemplate.setCoronaRot method access 2 args 2-2 (float int) -> void dynamic",
        "objectTemplate.setCoronaFadeAngleFactor method access 2 args 2-2 (float int) -> void dynamic",
        "objectTemplate.setFlareColor method access 2 args 2-2 (Vec4 int) -> void dynamic",
        "objectTemplate.setFlareColor2 method access 2 args 2-2 (Vec4 int) -> void dynamic",
        "objectTemplate.setCoronaColor method access 2 args 2-2 (Vec4 int) -> void dynamic",
        "objectTemplate.setCoronaColor2 method access 2 args 2-2 (Vec4 int) -> void dynamic",
        "objectTemplate.setLensFlareCount method access 2 args 1-1 (int) -> void dynamic",
        "objectTemplate.setCoronaCount method access 2 args 1-1 (int) -> void dynamic",
        "objectTemplate.setIsSun method access 2 args 1-1 (bool) -> void dynamic",
        "objectTemplate.getNumFlares method access 2 args 0-0 () -> int dynamic",
        "objectTemplate.getNumCoronas method access 2 args 0-0 () -> int dynamic",
        "objectTemplate.getTotSprites method access 2 args 0-0 () -> int dynamic",
        "objectTemplate.initLensFlares method access 2 args 0-0 () -> void dynamic",
        "objectTemplate.flareScaleDistance property access 2 args 0-1 (float) -> float dynamic",
        "objectTemplate.enable property access 2 args 0-1 (bool) -> bool dynamic",
        "lensFlare.enable property access 2 args 0-1 (bool) -> bool dynamic",
    };
    // The server has neither these rows nor the two object ones added further down; the rows in
    // between are the same in both programs.
    if (!kServerBuild)
        expected.insert(expected.end(), lensFlareTemplate.begin(), lensFlareTemplate.end());
    for (const char* line : {"skidMark.numSkidMarks property access 2 args 0-1 (uint) -> uint static",
             "skidMark.patchSize property access 2 args 0-1 (float) -> float dynamic",
             "skidMark.numPatches property access 2 args 0-1 (uint) -> uint dynamic",
             "skidMark.showBump property access 2 args 0-1 (bool) -> bool dynamic",
             "skidMark.setTexture method access 2 args 1-1 (std::string) -> void dynamic",
             "skidMark.setBumpTexture method access 2 args 1-1 (std::string) -> void dynamic",
             "skidMark.setMaterialSkidMarkExtraWidth method access 2 args 2-2 (int float) -> void dynamic",
             "skidMark.setMaterialTrigLevels method access 2 args 5-5 (uint float float float float) -> void dynamic",
             "skidMark.enable property access 2 args 0-1 (bool) -> bool dynamic",
             "Debug.enableParticles property access 2 args 0-1 (bool) -> bool static"})
        expected.push_back(line);
    if (!kServerBuild) {
        expected.push_back("object.occlusionQuadVisible property access 2 args 0-1 (bool) -> bool dynamic");
        expected.push_back("object.setOcclusionQuadWidthHeight method access 2 args 2-2 (float float) -> void dynamic");
    }
    const std::vector<std::string> all = lineDump(fx::effectCommands());
    // Keeps the start of the tail, all.end() minus the expected count, from falling before the
    // beginning of the list.
    ASSERT_GE(all.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(all.end() - long(expected.size()), all.end()), expected);
    // Emitters 30, particles 16, sprite particles 28 and effect bundles 8 come first: 119 rows, the server's 93.
    const std::size_t before =
        fx::emitterTemplateCommands().objects().size() + fx::particleTemplateCommands().objects().size() +
        fx::spriteParticleTemplateCommands().objects().size() + fx::effectBundleTemplateCommands().objects().size();
    // The tail alone would not notice extra rows in front of it. Checking the total closes that
    // gap, as the four earlier groups and the tail must add up to the whole list.
    EXPECT_EQ(all.size(), before + expected.size());
    EXPECT_EQ(fx::effectBundleTemplateCommands().objects().size(), 8u);
    // The four groups give 30 + 16 + 28 + 8 = 82. The game adds 1 light row, 24 for lens flares,
    // 10 for skid marks and Debug and 2 for Object, 37 in all, which makes 119. The server leaves
    // out the 24 and the 2, so 82 + 11 = 93.
    EXPECT_EQ(all.size(), kServerBuild ? 93u : 119u);
}

TEST_F(EffectModuleTest, EnableParticlesIsTheNegationOfTheEmittersSwitch) {
    EXPECT_EQ(run("Debug.enableParticles"), "1");
    // The command is found whatever the case of its letters. Setting returns an empty string;
    // reading returns the value as text.
    EXPECT_EQ(run("debug.ENABLEPARTICLES 0"), "");
    EXPECT_TRUE(fx::emitterDebugNoParticles);
    EXPECT_EQ(run("Debug.enableParticles"), "0");
    EXPECT_EQ(run("Debug.enableParticles 1"), "");
    EXPECT_FALSE(fx::emitterDebugNoParticles);
}

TEST_F(EffectModuleTest, CommandsStillRunAfterTheModuleCloses) {
    SmartPtr<IModule> module(quor::tal2::fx::newObjTemplFxModule());
    ASSERT_TRUE(module->init());
    ASSERT_TRUE(module->close());
    // Drops the test's reference too, so the commands are run with the module closed and no longer
    // held here.
    module = SmartPtr<IModule>();
    EXPECT_EQ(run("Debug.enableParticles 0"), "");
    // Reading back 0 shows that the command still changes the setting and does not merely return
    // without an error. The flag is left set for the destructor to clear.
    EXPECT_EQ(run("Debug.enableParticles"), "0");
}

TEST_F(EffectModuleTest, TemplateCommandsExistOnlyWhileATemplateOfTheirKindIsActive) {
    EXPECT_NE(run("ObjectTemplate.timeToLive CRD_NONE/3/0/0"), "");
    // Creating a template makes it the active one, and its kind decides which ObjectTemplate
    // commands are found. Before this line none was active, so the same command failed.
    run("ObjectTemplate.create Emitter e1");
    EXPECT_EQ(run("objecttemplate.TIMETOLIVE CRD_UNIFORM/1/2/0"), "");
    EXPECT_EQ(run("ObjectTemplate.timeToLive"), "CRD_UNIFORM/1/2/0");
    auto* emitter = static_cast<EmitterTemplate*>(templates().getTemplate("e1"));
    ASSERT_NE(emitter, nullptr);
    // The text CRD_UNIFORM/1/2/0 carries three numbers after the distribution's name; the second
    // of them, 2, ends up in mParam2.
    EXPECT_EQ(emitter->emitterSettings().timeToLive.mParam2, 2.0f);
    run("ObjectTemplate.create SimpleObject s1");
    // The emitter template e1 still exists, but s1 is now the active one and its kind has no
    // timeToLive, so the command fails again.
    EXPECT_NE(run("ObjectTemplate.timeToLive CRD_NONE/3/0/0"), "");
}

}  // namespace
}  // namespace tarvos::test
