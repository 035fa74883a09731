// Object administration in the running engine, as a level script drives it: templates and objects made,
// named, placed, listed, queried, deleted and updated through the Object and ObjectTemplate commands, with
// geometry templates of a fake kind (FakeMesh, radius 2) where the real kinds come later. Each step is a
// console line and what the console prints for it, refusals included.
#include "core/ClassManager.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/RunningEngine.h"
#include "world/api/IObjectManager.h"

#include <gtest/gtest.h>

namespace quor::tal2::tool {
namespace {

using tarvos::test::kServerBuild;

struct Step {
    const char* line;
    const char* printed;
};

class ObjectAdministrationScriptTest : public ::testing::Test {
protected:
    ObjectAdministrationScriptTest() {
        classManager->registerServer(SmartPtr<IClassServer>(new tarvos::test::FakeGeometryClasses()));
        // The camera looks along z from (100, 5, 200): objects made without a place go 3 radii before it.
        world::IObject* camera = world::objectManager->getCamera();
        Mat4 view;
        view.setIdentity();
        view.at(3) = Vec3(100, 5, 200);
        camera->setAbsoluteTransformation(view);
    }

    void runSteps(const std::vector<Step>& steps) {
        for (const Step& step : steps)
            EXPECT_EQ(mEngine.run(step.line), step.printed) << step.line;
    }
    // Carries out the destructions asked for, as the end of a simulation pass does.
    void endPass() { world::objectManager->destroyObjects(); }

    tarvos::test::RunningEngine mEngine;
};

TEST_F(ObjectAdministrationScriptTest, ALevelScriptMakesNamesPlacesAndFindsItsObjects) {
    runSteps({
        // clang-format off
        {"Object.initGrid 0/0 2048/2048 16 0/0/1000", ""},
        {"GeometryTemplate.create FakeMesh crateMesh", "crateMesh"},
        {"ObjectTemplate.create SimpleObject crate", "crate"},
        {"ObjectTemplate.geometry crateMesh", ""},
        {"ObjectTemplate.hasCollisionPhysics 1", ""},
        {"ObjectTemplate.create SimpleObject tree", "tree"},
        {"ObjectTemplate.hasCollisionPhysics 1", ""},
        {"ObjectTemplate.create SimpleObject treeStump", "treeStump"},
        // Templates: listed in creation order (the camera's first), by prefix in any case, and described.
        {"ObjectTemplate.list", "ObjectManagerCamera\ncrate\ntree\ntreeStump\n"},
        {"ObjectTemplate.list TR", "tree\ntreeStump\n"},
        {"ObjectTemplate.list x", ""},
        {"ObjectTemplate.active", "treeStump"},
        {"ObjectTemplate.info", "\"treeStump\" of primitive SimpleObject"},
        {"ObjectTemplate.type crate", "SimpleObject"},
        {"ObjectTemplate.info nothing", "No object template"},
        {"ObjectTemplate.type nothing", "No object template"},
        // One argument: three radii (of its geometry, 2) in front of the camera; then the script's place.
        {"Object.create crate", "id2"},
        {"Object.absolutePosition", "100/5/206"},
        {"Object.name box1", ""},
        {"Object.absolutePosition 10/0/20", ""},
        {"Object.rotation 90/0/0", ""},
        {"Object.info", "\"box1\" with ID 2 of template \"crate\" of primitive SimpleObject"},
        // A place given is kept.
        {"Object.create crate 1/2/3 90/0/0", "id3"},
        {"Object.absolutePosition", "1/2/3"},
        {"Object.rotation", "90/-0/0"},
        {"Object.create tree 4/5/6", "id4"},
        {"Object.info", "\"Untitled\" with ID 4 of template \"tree\" of primitive SimpleObject"},
        {"ObjectTemplate.active", "tree"},
        // A template that does not exist makes nothing, and nothing is active; the template stays.
        {"Object.create nothing", "NoObject"},
        {"Object.active", "NoObject"},
        {"ObjectTemplate.active", "tree"},
        // No argument: the active template (without geometry: at the camera itself).
        {"Object.create", "id5"},
        {"Object.absolutePosition", "100/5/200"},
        {"Object.list", "box1\nid3\nid4\nid5\n"},
        {"Object.listObjectsOfTemplate crate",
            "\"box1\" with ID 2 of template \"crate\" of primitive SimpleObject\n"
            "\"Untitled\" with ID 3 of template \"crate\" of primitive SimpleObject\n"},
        {"Object.listObjectsOfTemplate treeStump", ""},
        // Choosing an object chooses its template.
        {"Object.active box1", ""},
        {"ObjectTemplate.active", "crate"},
        {"Object.active ID4", ""},
        {"Object.info", "\"Untitled\" with ID 4 of template \"tree\" of primitive SimpleObject"},
        {"Object.info box1", "\"box1\" with ID 2 of template \"crate\" of primitive SimpleObject"},
        {"Object.info nobody", "No object"},
        {"Object.printScript box1",
            "Object.create crate \nObject.name box1\nObject.absolutePosition 10/0/20\nObject.rotation 90/0/0\n"},
        {"ObjectTemplate.printScript crate",
            "ObjectTemplate.create SimpleObject crate\nObjectTemplate.geometry crateMesh\n"
            "ObjectTemplate.hasCollisionPhysics 1\n"},
        {"Object.printScript nobody", ""},
        // No terrain: the ground is where things are.
        {"Object.setObjectToGround box1", "10/0/20"},
        {"Object.setObjectToGround nobody", "0/0/0"},
        {"Object.getGroundPos 1/2/3", "1/2/3"},
        {"Object.defaultSaveFile", "level/Objects.con"},
        {"Object.defaultSaveFile levels/harbour/objects.con", ""},
        {"Object.defaultSaveFile", "levels/harbour/objects.con"},
        {"ObjectTemplate.defaultSaveFile", "object/ObjectTemplates.con"},
        // Refusals.
        {"Object.create crate 1/2", "Wrong argument 2: \"1/2\" does not read as Pos3!"},
        {"Object.info a b", "Too many arguments, the max no of arguments is 1!"},
        {"Object.setObjectToGround", "Too few arguments, the min no of arguments is 1!"},
        {"Object.create a 1/2/3 0/0/0 x", "Too many arguments, the max no of arguments is 3!"},
        {"Object.create crate 1/2/3x", "Wrong argument 2: \"1/2/3x\" does not read as Pos3!"},
        {"Object.getGroundPos 1/2/3/4", "Wrong argument 1: \"1/2/3/4\" does not read as Vec3!"},
        {"Object.defaultSaveFile ../../etc/passwd",
            "Wrong argument 1: \"../../etc/passwd\" does not read as GamePath!"},
        {"Object.list", "box1\nid3\nid4\nid5\n"},  // nothing above changed the objects
        // clang-format on
    });

    // Deleting: one object, the active one, then a template with its objects.
    runSteps({
        {"Object.active box1", ""},
        {"Object.delete id3", ""},
        {"Object.active", "box1"},
        {"Object.delete", ""},
        {"Object.active", kServerBuild ? "box1" : "NoObject"},
        {"ObjectTemplate.delete tree", ""},
        {"ObjectTemplate.list", "ObjectManagerCamera\ncrate\ntreeStump\n"},
        {"Object.create tree", "NoObject"},
    });
    endPass();
    runSteps({
        {"Object.list", kServerBuild ? "box1\nid3\n" : ""},  // the server deletes only with templates
        {"Object.create crate 7/7/7", "id6"},
        {"Object.name box7", ""},
        {"Object.rotation 90/0/0", ""},
        {"ObjectTemplate.deleteAll", "Unknown object or method!"},
    });

    // Updating re-creates the template's objects from their own lines, in place of the old ones.
    runSteps({
        {"ObjectTemplate.update crate", ""},
        {"Object.active", "NoObject"},
    });
    endPass();
    runSteps({
        {"Object.list", kServerBuild ? "box1\nid8\nbox7\n" : "box7\n"},
        {"Object.info box7", kServerBuild ? "\"box7\" with ID 9 of template \"crate\" of primitive SimpleObject"
                                          : "\"box7\" with ID 7 of template \"crate\" of primitive SimpleObject"},
        {"Object.active box7", ""},
        {"Object.absolutePosition", "7/7/7"},
        {"Object.rotation", "90/-0/0"},
        {"Object.deleteAll", ""},
    });
    endPass();
    EXPECT_EQ(mEngine.run("Object.list"), kServerBuild ? "box1\nid8\nbox7\n" : "");
}

}  // namespace
}  // namespace quor::tal2::tool
