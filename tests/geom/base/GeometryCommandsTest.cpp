// The geometry module's commands in the running engine: templates created by type word, chosen, named,
// printed, saved and deleted through GeometryTemplate, and the template of the active object's geometry.
#include "core/ClassManager.h"
#include "geom/api/IGeometry.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

using tarvos::test::DebugCapture;
using tarvos::test::FakeGeometry;

// Runs console lines in a started engine and compares the text each one prints, with the fake
// template classes registered so that FakeMesh and FakeShape work as type words. Console lines and
// direct calls on the global managers act on the same templates, so a test can set up through one
// and check through the other. The active template carries over from line to line, which makes the
// order of the commands within a test part of what is tested.
class GeometryCommandsTest : public ::testing::Test {
protected:
    // The engine member is constructed before this body runs, so it is already up when the fake
    // classes are registered.
    GeometryCommandsTest() {
        classManager->registerServer(SmartPtr<IClassServer>(new tarvos::test::FakeGeometryClasses()));
    }

    tarvos::test::RunningEngine mEngine;
};

TEST_F(GeometryCommandsTest, TheModuleMakesTheTemplateManager) {
    ASSERT_TRUE(mEngine.started());
    ASSERT_NE(geometryTemplateManager, nullptr);
    EXPECT_NE(geometryTemplateManager->queryInterface(world::IID_IConsoleSaveable), nullptr);
    unsigned int classId = 0;
    // The class must be found by its text name and give the same id that C++ callers use.
    EXPECT_TRUE(classManager->getClassID("quor.tal2.geom.GeometryTemplateManager.Standard", classId));
    EXPECT_EQ(classId, CID_GeometryTemplateManager);
}

TEST_F(GeometryCommandsTest, ScriptsCreateChooseAndPrintTemplates) {
    struct Step {
        const char* line;
        const char* printed;
    };
    // The rows share one engine, and each starts from the active slot the row before left. For
    // example, tree2 is active when creating TREE1 fails, and the next row shows the slot empty,
    // not still holding tree2.
    const Step steps[] = {
        {"GeometryTemplate.active", "No geometry template"},
        {"GeometryTemplate.name", "Unknown object or method!"},  // nothing active
        {"GeometryTemplate.printScript", ""},
        {"GeometryTemplate.create FakeMesh tree1", "tree1"},
        {"GeometryTemplate.name", "tree1"},
        {"geometrytemplate.getActive", "tree1"},
        {"GeometryTemplate.printScript", "GeometryTemplate.create FakeMesh tree1\n"},
        {"GeometryTemplate.create fakemesh tree2", "tree2"},                  // the type word ignores case
        {"GeometryTemplate.create FakeShape TREE1", "No geometry template"},  // the name is taken
        {"GeometryTemplate.active", "No geometry template"},
        {"GeometryTemplate.create Cube box", "No geometry template"},
        {"GeometryTemplate.create FakeShape plain", "plain"},
        {"GeometryTemplate.printScript", ""},  // it writes no script
        {"GeometryTemplate.active tree1", ""},
        {"GeometryTemplate.name", "tree1"},
        {"GeometryTemplate.active nothing", ""},  // an unknown name empties the slot
        {"GeometryTemplate.active", "No geometry template"},
        {"GeometryTemplate.setActive FakeMesh:meshes/rock.sm", ""},  // made on the way
        {"GeometryTemplate.name", "FakeMesh:meshes/rock.sm"},
        {"GeometryTemplate.create FakeMesh", "Too few arguments, the min no of arguments is 2!"},
    };
    for (const Step& step : steps)
        EXPECT_EQ(mEngine.run(step.line), step.printed) << step.line;
    // Looked up by name: used; created only: not.
    std::vector<std::string> used;
    // The list comes in name order, not order of use: tree1 was looked up first but stands last.
    // tree2 and plain were only created, so they are missing.
    for (IGeometryTemplate* geometryTemplate : geometryTemplateManager->getAllUsedTemplates())
        used.push_back(geometryTemplate->getName());
    EXPECT_EQ(used, (std::vector<std::string>{"FakeMesh:meshes/rock.sm", "tree1"}));

    const Step afterDeleting[] = {
        {"GeometryTemplate.deleteAll", ""}, {"GeometryTemplate.active tree1", ""},
        {"GeometryTemplate.active", "No geometry template"},
        {"GeometryTemplate.create FakeMesh tree1", "tree1"},  // the name is free again
    };
    // Choosing tree1 after deleteAll prints nothing, as with any unknown name; only the empty slot
    // in the next row shows that it is gone.
    for (const Step& step : afterDeleting)
        EXPECT_EQ(mEngine.run(step.line), step.printed) << step.line;
    // The new tree1 was created but not looked up since, so it does not inherit the used mark of
    // the deleted one.
    EXPECT_TRUE(geometryTemplateManager->getAllUsedTemplates().empty());
}

TEST_F(GeometryCommandsTest, AnUnknownTypeIsReportedOnlyWhileAScriptRuns) {
    DebugCapture debug;
    EXPECT_EQ(mEngine.run("GeometryTemplate.create Cube box"), "No geometry template");
    EXPECT_TRUE(debug.errors().empty());
    // The working path is the only thing changed between the two identical commands, so it alone
    // decides whether the error is reported.
    mEngine.console().setWorkingPath("levels/harbour/");
    EXPECT_EQ(mEngine.run("GeometryTemplate.create Cube box"), "No geometry template");
    EXPECT_EQ(debug.errors(),
        std::vector<std::string>{"GeometryTemplate type:Cube not found. File that fails:levels/harbour/"});
}

TEST_F(GeometryCommandsTest, SaveAllWritesEveryTemplateToTheFileGiven) {
    mEngine.run("GeometryTemplate.create FakeMesh oak");
    mEngine.run("GeometryTemplate.create FakeShape box");
    // box comes first although oak was created first, because the file is in name order. A
    // template without a script still gets its banner, followed by a remark in place of commands.
    const std::string expected =
        "rem\nrem *** box ***\nrem\nrem Geometry template doesn't support saving to console!\n"
        "rem\nrem *** oak ***\nrem\nGeometryTemplate.create FakeMesh oak\n";
    // Without an argument the command falls back to GeometryTemplates.con.
    EXPECT_EQ(mEngine.run("GeometryTemplate.saveAll"), "1");
    EXPECT_EQ(mEngine.disk().written("GeometryTemplates.con"), expected);
    EXPECT_EQ(mEngine.run("GeometryTemplate.saveAll levels/harbour/geometry.con"), "1");
    EXPECT_EQ(mEngine.disk().written("levels/harbour/geometry.con"), expected);
    // The path is refused while the argument is being read, so the command's own result is not
    // printed and nothing reaches the disk.
    EXPECT_EQ(mEngine.run("GeometryTemplate.saveAll ../outside.con"),
        "Wrong argument 1: \"../outside.con\" does not read as GamePath!");
    EXPECT_EQ(mEngine.disk().written("../outside.con"), "");
}

TEST_F(GeometryCommandsTest, TheActiveObjectsGeometryNamesItsTemplate) {
    EXPECT_EQ(mEngine.run("Object.geometry.template"), "Unknown object or method!");  // no active object
    // The cast picks the overload that takes a class id instead of a type word.
    IGeometryTemplate* oak =
        geometryTemplateManager->createTemplate(static_cast<unsigned int>(tarvos::test::kFakeMeshTemplateClass), "oak");
    world::IObjectTemplate* crate = world::objectTemplateManager->createTemplate("SimpleObject", "crate");
    ASSERT_NE(crate, nullptr);
    SmartPtr<world::IObject> object(crate->createObject());
    world::objectManager->setActiveObject(object);
    EXPECT_EQ(mEngine.run("Object.geometry.template"), "Unknown object or method!");  // no geometry
    SmartPtr<IGeometry> geometry(oak->createGeometry());
    // The object is already active when it receives its geometry; the next command sees the
    // component without the object being chosen again.
    object->setComponent(IID_IGeometry, geometry);
    EXPECT_EQ(mEngine.run("Object.geometry.template"), "oak");
    // Empties the active slot while the object and the engine both still exist; the local pointers
    // go at the end of this body, the engine later with the fixture.
    world::objectManager->setActiveObject(nullptr);
}

}  // namespace
}  // namespace quor::tal2::geom
