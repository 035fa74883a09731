// The Editor console object in the running engine: its table in registration order, and each group of
// commands as console lines with what the console prints (refusals included). The server has no Editor.
#include "core/ConsoleObject.h"
#include "io/file/FlatArchive.h"
#include "io/file/FlatArchivePacker.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeEditors.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"
#include "tools/admin/EditorCommands.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "world/api/IObjectManager.h"

#include <gtest/gtest.h>

namespace quor::tal2::tool {
namespace {

using tarvos::test::kServerBuild;

// Gives each test an engine of its own, with a fake object editor in the global slot. The slot is
// declared after the fake, so it is destroyed before the object it points at.
class EditorCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test's body from running, although the engine and the fake
        // have been constructed by then.
        if (kServerBuild)
            GTEST_SKIP() << "the server has no Editor commands";
    }
    // Pairs console lines with the text they must print. The steps of a test run on the same
    // engine, so each one starts from the state that the lines before it left.
    void runSteps(const std::vector<tarvos::test::RunningEngine::Step>& steps) { mEngine.expectSteps(steps); }

    tarvos::test::RunningEngine mEngine;
    tarvos::test::FakeObjectEditor mEditor;
    tarvos::test::ScopedSlot<IObjectEditor*> mEditorSlot{objectEditor, &mEditor};
};

// A plain TEST without the fixture: it reads the command table directly, needs no running engine
// and is not skipped in the server build. Since whole lists are compared, a command that is added,
// dropped or moved fails here until the expected list follows.
TEST(EditorCommandTable, HoldsTheCommandsInRegistrationOrder) {
    // Command, a star for a property, the least and most arguments, and the argument types.
    const std::vector<std::string> expected = {"saveAllUsedTemplates 1-1 GamePath", "deleteAllObjects 0-0",
        "listObjects 0-0", "getActiveObjectTemplate 0-0", "getActiveObject 0-0", "saveAllTemplates 0-0",
        "saveAllObjects 0-1 GamePath", "saveAllSpawners 0-0", "saveSpawners 3-3 bool bool bool",
        "saveAllTemplatesAndObjects 0-0", "loadAllObjects 0-1 GamePath", "loadAllTemplatesAndObjects 0-0",
        "listAllVehicles 0-0", "updateAllTemplates 0-0",
        "listTemplates 0-1 std::string", "setActiveObject 0-1 IObject*",
        "setActiveObjectTemplate 0-1 const IObjectTemplate*", "moveActiveObjectToCamera 0-0",
        "moveCameraToActiveObject 0-0", "deleteTemplate 0-1 const IObjectTemplate*",
        "updateTemplate 0-1 const IObjectTemplate*", "deleteObject 0-1 IObject*",
        "printTemplateCreationScript 0-1 const IObjectTemplate*", "printObjectCreationScript 0-1 IObject*",
        "listObjectsOfTemplate 0-1 const IObjectTemplate*", "start 0-1 IObject*", "stop 0-1 IObject*",
        "quickReloadTemplate 1-1 const IObjectTemplate*", "quickReloadActiveTemplate 0-0",
        "saveTemplateToFile 2-2 std::string std::string", "saveAllEffects 0-0",
        "saveFolderToArchive 3-3 GamePath bool bool", "saveVehicles* 0-1 bool",
        "saveTemplateTreeStructure 2-2 std::string GamePath", "listMeshes 0-0",
        "listTextures 0-0", "deleteAllLayers 0-0", "getActiveLayer 0-0", "getActiveLayerId 0-0", "listLayers 0-0",
        "setActiveLayer 0-1 std::string", "setActiveLayerId 0-1 int", "removeLayer 0-1 std::string",
        "hideLayer 0-1 std::string", "showLayer 0-1 std::string", "renameLayer 1-2 std::string std::string",
        "createNewLayer 1-1 std::string", "ShowEntryPoints* 0-1 bool", "saveLevel 0-0"};
    std::vector<std::string> rows;
    for (const ConsoleObject* command : editorCommands().objects()) {
        EXPECT_EQ(std::string(command->getObjectName()), "Editor");
        EXPECT_EQ(command->getAccess(), 2u) << command->getFunctionName();
        EXPECT_FALSE(command->isDynamic());
        // A row is put together as name, star, range and types. A property that takes at most one
        // bool becomes "saveVehicles* 0-1 bool", and a command without arguments ends after its
        // range, as in "listMeshes 0-0".
        std::string row = std::string(command->getFunctionName()) + (command->getType() == 1 ? "*" : "") + " " +
                          std::to_string(command->getMinNoArgs()) + "-" + std::to_string(command->getMaxNoArgs());
        // Runs up to the greatest count, so optional arguments are listed too: renameLayer takes 1
        // to 2 and shows std::string twice.
        for (int i = 0; i < command->getMaxNoArgs(); ++i)
            row += std::string(" ") + command->getArgType(i);
        rows.push_back(row);
    }
    // Compared once after the loop, so that a mismatch shows the complete table.
    EXPECT_EQ(rows, expected);
}

// A layer has a number, its place in the list, and a name. Creating one takes the lowest free
// place and makes it active: main is 0, roads 1 and river bank 2. Commands without an argument
// mostly act on the active layer, but setActiveLayer falls back on "main" and setActiveLayerId on
// 0. A command that finds no layer prints nothing, so the listing or getter after it is what
// proves that nothing changed.
TEST_F(EditorCommandsTest, LayersAreMadeChosenHiddenRenamedAndRemoved) {
    // The active number and the active name are kept apart. After river bank becomes lanes, the
    // list still marks place 2 as active, yet the active name is "river bank", so hideLayer
    // without an argument hides nothing. With two arguments renameLayer takes the new name first.
    // The numbers 128, -1 and 3 name no layer and leave 0 active. Deleting all layers frees the
    // places but keeps the name "paths", and the next layer made starts again at 0.
    runSteps({
        // clang-format off
        {"Editor.listLayers", "0 main \n"},
        {"Editor.getActiveLayer", "None"},
        {"Editor.getActiveLayerId", "-1"},
        {"Editor.createNewLayer main", ""},  // there already
        {"Editor.setActiveLayer", ""},       // "main"
        {"Editor.getActiveLayerId", "0"},
        {"Editor.createNewLayer roads", ""},  // the next free place, made active
        {"Editor.getActiveLayer", "roads"},
        {"Editor.createNewLayer \"river bank\"", ""},
        {"Editor.getActiveLayer", "river bank"},
        {"Editor.getActiveLayerId", "2"},
        {"Editor.hideLayer", ""},  // the active one
        {"Editor.hideLayer Roads", ""},  // names are exact
        {"Editor.listLayers", "0 main \n1 roads \n2 river bank is hidden is active\n"},
        {"Editor.showLayer", ""},
        {"Editor.hideLayer main", ""},
        {"Editor.listLayers", "0 main is hidden \n1 roads \n2 river bank is active\n"},
        // Renaming the active layer leaves the active name behind: it then names no layer.
        {"Editor.renameLayer lanes", ""},
        {"Editor.getActiveLayer", "river bank"},
        {"Editor.hideLayer", ""},
        {"Editor.renameLayer first main", ""},  // layer 0 keeps its name
        {"Editor.removeLayer main", ""},        // and its place
        {"Editor.listLayers", "0 main is hidden \n1 roads \n2 lanes is active\n"},
        {"Editor.setActiveLayerId", ""},  // 0
        {"Editor.getActiveLayer", "main"},
        {"Editor.setActiveLayerId 128", ""},
        {"Editor.setActiveLayerId -1", ""},
        {"Editor.setActiveLayerId 3", ""},  // a free place
        {"Editor.setActiveLayer nowhere", ""},
        {"Editor.getActiveLayerId", "0"},
        {"Editor.removeLayer roads", ""},
        {"Editor.createNewLayer paths", ""},  // takes the freed place
        {"Editor.listLayers", "0 main is hidden \n1 paths is active\n2 lanes \n"},
        {"Editor.deleteAllLayers", ""},
        {"Editor.listLayers", ""},
        {"Editor.getActiveLayer", "paths"},  // left as it was
        {"Editor.createNewLayer fresh", ""},
        {"Editor.listLayers", "0 fresh is active\n"},
        {"Editor.renameLayer", "Too few arguments, the min no of arguments is 1!"},
        {"Editor.setActiveLayerId one", "Wrong argument 1: \"one\" does not read as int!"},
        // clang-format on
    });
}

// Follows the active object and the active template through one session. Making an object selects
// it and its template, and choosing an object by name selects its template as well, whereas
// choosing a template does not change the object.
TEST_F(EditorCommandsTest, ObjectsAndTemplatesAreChosenListedReloadedAndDeleted) {
    // The ids and lists below count on the camera being there: the crate gets id2, the tree id3,
    // and ObjectManagerCamera heads the template list.
    world::objectManager->getCamera();  // the first object and template
    // Property lines act on what was made last, so hasCollisionPhysics follows each template and
    // Object.name turns id2 into box. An unknown template name clears the active template, which
    // is why tree is chosen again before quickReloadActiveTemplate. The filter CR finds crate, so
    // case is ignored. An object without a name is listed by its id, and as "Untitled" in the
    // longer listing.
    runSteps({
        // clang-format off
        {"Object.initGrid 0/0 2048/2048 16 0/0/1000", ""},
        {"ObjectTemplate.create SimpleObject crate", "crate"},
        {"ObjectTemplate.hasCollisionPhysics 1", ""},  // so that its objects are in the grid
        {"ObjectTemplate.create SimpleObject tree", "tree"},
        {"ObjectTemplate.hasCollisionPhysics 1", ""},
        {"Object.create crate", "id2"},
        {"Object.name box", ""},
        {"Object.create tree", "id3"},
        {"Editor.getActiveObject", "id3"},
        {"Editor.getActiveObjectTemplate", "tree"},
        {"Editor.setActiveObject box", ""},  // its template too; no result text
        {"Editor.getActiveObject", "box"},
        {"Editor.getActiveObjectTemplate", "crate"},
        {"Editor.setActiveObject", ""},
        {"Editor.getActiveObject", "box"},
        {"Editor.setActiveObjectTemplate tree", ""},
        {"Editor.getActiveObjectTemplate", "tree"},
        {"Editor.setActiveObjectTemplate nothing", ""},
        {"Editor.getActiveObjectTemplate", "NoObjectTemplate"},
        {"Editor.listObjects", "box\nid3\n"},
        {"Editor.listTemplates", "ObjectManagerCamera\ncrate\ntree\n"},
        {"Editor.listTemplates CR", "crate\n"},
        {"Editor.listObjectsOfTemplate tree", "\"Untitled\" with ID 3 of template \"tree\" of primitive SimpleObject\n"},
        {"Editor.printObjectCreationScript", "Object.create crate \nObject.name box\nObject.absolutePosition 0/0/0\n"},
        {"Editor.printTemplateCreationScript crate",
            "ObjectTemplate.create SimpleObject crate\nObjectTemplate.hasCollisionPhysics 1\n"},
        {"Editor.quickReloadTemplate", "Too few arguments, the min no of arguments is 1!"},
        {"Editor.quickReloadTemplate crate", ""},
        {"Editor.setActiveObjectTemplate tree", ""},
        {"Editor.quickReloadActiveTemplate", ""},
        {"Editor.deleteObject", ""},  // the active one
        {"Editor.getActiveObject", "NoObject"},
        {"Editor.deleteAllObjects", ""},
        // clang-format on
    });
    // The fake's log is compared whole and in order, so one call too many fails as well. The
    // unknown name reaches the editor as null, and the two deletions at the end account for the
    // last four entries.
    EXPECT_EQ(mEditor.calls, (std::vector<std::string>{"setActiveObjectTemplate crate", "setActiveObjectTemplate tree",
                                 "setActiveObjectTemplate tree",
                                 "setActiveObjectTemplate null", "quickReload crate keep",
                                 "setActiveObjectTemplate tree", "quickReload tree keep", "deactivateAllObjects",
                                 "deactivateTabObject", "deactivateAllObjects", "deactivateTabObject"}));
}

// The same property is reached in three ways: the bare name reads without an argument and sets
// with one, and the get and set forms work on the same value. Both switches start at 0. A refused
// value must not touch the switch, so saveVehicles still reads 1 after "yes".
TEST_F(EditorCommandsTest, SwitchesReadBackWhatWasSet) {
    runSteps({
        {"Editor.ShowEntryPoints", "0"},
        {"Editor.ShowEntryPoints 1", ""},
        {"Editor.ShowEntryPoints", "1"},
        {"Editor.getShowEntryPoints", "1"},
        {"Editor.setShowEntryPoints 0", ""},
        {"Editor.ShowEntryPoints", "0"},
        {"Editor.saveVehicles", "0"},
        {"Editor.saveVehicles 1", ""},
        {"Editor.saveVehicles", "1"},
        {"Editor.saveVehicles yes", "Wrong argument 1: \"yes\" does not read as bool!"},
        {"Editor.saveVehicles", "1"},
    });
}

// Packing through the console, on the engine's in-memory disk; the archive restores what was packed.
TEST_F(EditorCommandsTest, AFolderIsPackedIntoAnArchive) {
    // This test brings its own disk and puts it under the file manager, so that it can add, spoil
    // and read back files directly. The steps below must come after that switch.
    SmartPtr<tarvos::test::StoringDisk> disk(new tarvos::test::StoringDisk());
    io::fileManager->setBaseSystem(disk);
    disk->add("objects/Tank.con", "ObjectTemplate.create SimpleObject Tank\n");
    disk->add("objects/Jeep/Jeep.con", "ObjectTemplate.create SimpleObject Jeep\n");
    // With the first switch at 0 just Tank.con, directly in the folder, is packed (1 file); at 1
    // the Jeep subfolder comes along (2 files). The order matters, since the archive restored
    // below has to be the one with both files. The two refused lines are turned down for their
    // arguments.
    runSteps({
        {"Editor.saveFolderToArchive objects 0 1", "1"},
        {"Editor.saveFolderToArchive objects 1 1", "2"},
        {"Editor.saveFolderToArchive empty 1 0", "0"},
        {"Editor.saveFolderToArchive ../objects 1 0", "Wrong argument 1: \"../objects\" does not read as GamePath!"},
        {"Editor.saveFolderToArchive objects 1", "Too few arguments, the min no of arguments is 3!"},
    });
    // A folder that yields no files gives the count 0 and leaves no archive behind.
    EXPECT_FALSE(disk->has("empty.tpa"));
    // One file is altered and the other emptied before the restore, so the original texts checked
    // below can have come from the archive alone.
    disk->add("objects/Tank.con", "changed");
    disk->add("objects/Jeep/Jeep.con", "");
    EXPECT_EQ(objectTemplateAdm->restoreFolderFromArchive(*io::GamePath::confine("objects.tpa")), 2);
    EXPECT_EQ(disk->content("objects/Tank.con"), "ObjectTemplate.create SimpleObject Tank\n");
    EXPECT_EQ(disk->content("objects/Jeep/Jeep.con"), "ObjectTemplate.create SimpleObject Jeep\n");
}

// A plain TEST, because the fixture would skip it in the server build, where the refusal is what
// has to be seen. In the other build the same line lists the layer that a new engine starts with.
TEST(EditorCommandsInTheServer, AreNotRegistered) {
    tarvos::test::RunningEngine engine;
    EXPECT_EQ(engine.run("Editor.listLayers"), kServerBuild ? "Unknown object or method!" : "0 main \n");
}

}  // namespace
}  // namespace quor::tal2::tool
