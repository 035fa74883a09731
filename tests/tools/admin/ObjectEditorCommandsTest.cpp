// The object administration's command tables in their registration order, and the object editor's
// commands ("editor.<command>") against a fake editor: each command's arguments and result text, the state
// words, and what happens without an editor (and in the server, which has none of them).
#include "core/ConsoleObject.h"
#include "tests/fakes/FakeEditors.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"
#include "tools/admin/EditorCommands.h"
#include "tools/admin/ObjectAdministration.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::tal2::tool::ObjectEditorState;

// Runs console lines in a real engine whose object editor slot holds a fake, and compares both the
// printed text and what reached the fake. Settings arrive in the fake's fields and operations as
// lines of text in its calls list, so commands that print nothing can be checked too. The lines of
// a test share one engine and one editor, so each step builds on those before it. The check of the
// command tables uses neither and compares the registered commands as rows of text.
class ObjectEditorCommandsTest : public ::testing::Test {
protected:
    struct Step {
        const char* line;
        // Compared in full; an empty text means that the line prints nothing.
        const char* printed;
    };
    // A mismatch does not stop the run: the remaining lines are still carried out, and the failing
    // line is named in the message. One early failure can therefore bring on others further down.
    void runSteps(const std::vector<Step>& steps) {
        for (const Step& step : steps)
            EXPECT_EQ(mEngine.run(step.line), step.printed) << step.line;
    }

    // The slot is declared last and so destroyed first, while the editor it points to still
    // exists. The engine outlives both.
    RunningEngine mEngine;
    FakeObjectEditor mEditor;
    ScopedSlot<quor::tal2::tool::IObjectEditor*> mEditorSlot{quor::tal2::tool::objectEditor, &mEditor};
};

// Rows are compared in order, so a command added, moved or given other argument limits fails here
// until the list is changed with it.
TEST(ObjectAdministrationCommands, TheModuleRegistersTheTablesInTheirOrder) {
    // Object name, command, a star for a property, and the least and most arguments.
    std::vector<std::string> expected = {"Object.create 0-3", "Object.active* 0-1", "Object.info 0-1",
        "Object.delete 0-1", "Object.deleteAll 0-0", "Object.list 0-0", "Object.printScript 0-1",
        "Object.listObjectsOfTemplate 0-1", "Object.start 0-1", "Object.stop 0-1", "Object.saveAll 0-1",
        "Object.loadAll 0-1", "Object.setObjectToGround 1-1", "Object.getGroundPos 1-1", "Object.defaultSaveFile* 0-1",
        "ObjectTemplate.active* 0-1", "ObjectTemplate.info 0-1", "ObjectTemplate.delete 0-1",
        "ObjectTemplate.update 0-1", "ObjectTemplate.updateAll 0-0", "ObjectTemplate.list 0-1",
        "ObjectTemplate.printScript 0-1", "ObjectTemplate.saveAll 0-0", "ObjectTemplate.save 0-1",
        "ObjectTemplate.loadAll 0-0", "ObjectTemplate.type 0-1", "ObjectTemplate.defaultSaveFile* 0-1"};
    // In the game only: the Editor commands (their table is checked on its own) and the object editor's.
    const std::vector<std::string> editor = {"fixToGround* 0-1", "fixToGroundHeight* 0-1", "isStrafing 0-0",
        "enable 0-0", "disable 0-0", "enableChildEditing 0-0", "disableChildEditing 0-0", "setStrafing 1-1",
        "setForceCameraToGround 1-1", "setCameraHeight 1-1", "showObjectEditorObjects 1-1", "viewMesh 2-2",
        "setRotatingAxisYPR 3-3", "setPositionAxisDUR 3-3", "getRotatingAxisYPR 0-0", "getPositionAxisDUR 0-0",
        "setState 1-1", "getState 0-0", "setCameraPosition 1-1", "moveAllObjects 1-1", "enableRandScale* 0-1",
        "enableRandRotation* 0-1", "enableRandPosition* 0-1", "enableRandOffset* 0-1", "enableRandTilt* 0-1",
        "enableRandColor* 0-1", "randScaleHeight* 0-1", "randScaleWidth* 0-1", "randPosVariance* 0-1",
        "randTilt* 0-1", "randOffset* 0-1", "randColorMin* 0-1", "randColorMax* 0-1",
        "randAllObjectsOfTemplate 0-1"};
    // The server registers just the 27 Object and ObjectTemplate rows above.
    if (!kServerBuild) {
        // These rows are built from the Editor table itself, so this test proves only that the
        // table is included whole and stands between the ObjectTemplate rows and the editor rows.
        for (const quor::tal2::ConsoleObject* command : quor::tal2::tool::editorCommands().objects())
            expected.push_back(std::string("Editor.") + command->getFunctionName() + (command->getType() == 1 ? "*" : "") +
                               " " + std::to_string(command->getMinNoArgs()) + "-" +
                               std::to_string(command->getMaxNoArgs()));
        // Editor and editor are two separate sets of rows here, told apart by case alone.
        for (const std::string& row : editor)
            expected.push_back("editor." + row);
    }
    std::vector<std::string> rows;
    for (const quor::tal2::ConsoleObject* command : quor::tal2::tool::objectAdministrationCommands()) {
        EXPECT_EQ(command->getAccess(), 2u) << command->getFunctionName();
        // Only the lower-case editor commands are dynamic; the Editor ones are not. Making a
        // std::string compares the text, where two plain pointers would compare addresses.
        EXPECT_EQ(command->isDynamic(), std::string(command->getObjectName()) == "editor");
        // Must build the same format as the expected rows: a command of type 1 gets the star, so
        // Object.active taking none or one argument becomes "Object.active* 0-1", and
        // Object.create becomes "Object.create 0-3".
        rows.push_back(std::string(command->getObjectName()) + "." + command->getFunctionName() +
                       (command->getType() == 1 ? "*" : "") + " " + std::to_string(command->getMinNoArgs()) + "-" +
                       std::to_string(command->getMaxNoArgs()));
    }
    EXPECT_EQ(rows, expected);
}

TEST_F(ObjectEditorCommandsTest, CommandsReadAndWriteTheEditorsSettingsAndCallItsOperations) {
    // One command stands for all of them in the server, and the rest of the test needs the editor
    // commands.
    if (kServerBuild) {
        EXPECT_EQ(mEngine.run("editor.getState"), "Unknown object or method!");
        return;
    }
    // A property reads without an argument and writes with one, and its get and set forms reach
    // the same value: after setRandScaleHeight 0.5/1.5, getRandScaleHeight prints 0.5/1.5. An
    // unknown state word is not refused and does change the state, so "move" turns MOVE into
    // SELECT. Numbers print with six significant digits, which is why 1234.5678 reads back as
    // 1234.57. Settings that are written but not read back here, such as the camera height, are
    // checked in the fake's fields afterwards.
    runSteps({
        // clang-format off
        // State words: case counts; any other word is SELECT.
        {"editor.getState", "SELECT"},
        {"editor.setState MOVE", ""},
        {"editor.getState", "MOVE"},
        {"editor.setState move", ""},
        {"editor.getState", "SELECT"},
        {"Editor.setState SCALE", ""},  // the object name's case is not
        {"editor.getState", "SCALE"},
        // Axes: three bools in, three digits each followed by a blank out.
        {"editor.getRotatingAxisYPR", "1 1 1 "},
        {"editor.setRotatingAxisYPR 1 0 1", ""},
        {"editor.getRotatingAxisYPR", "1 0 1 "},
        {"editor.setPositionAxisDUR 0 0 1", ""},
        {"editor.getPositionAxisDUR", "0 0 1 "},
        {"editor.setRotatingAxisYPR 1 0", "Too few arguments, the min no of arguments is 3!"},
        {"editor.setRotatingAxisYPR 1 0 2", "Wrong argument 3: \"2\" does not read as bool!"},
        // Placement.
        {"editor.fixToGround", "0"},
        {"editor.fixToGround 1", ""},
        {"editor.getFixToGround", "1"},
        {"editor.setFixToGroundHeight 3", ""},
        {"editor.fixToGroundHeight", "3"},
        {"editor.isStrafing", "1"},
        {"editor.setStrafing 0", ""},
        {"editor.isStrafing", "0"},
        {"editor.setCameraHeight 2.5", ""},
        {"editor.setForceCameraToGround 1", ""},
        {"editor.showObjectEditorObjects 1", ""},
        {"editor.enableChildEditing", ""},
        {"editor.enable 1", "Too many arguments, the max no of arguments is 0!"},
        // Random placement: every property reads its default, and reads back what it was given.
        {"editor.randScaleHeight", "0.8/1.2"},
        {"editor.setRandScaleHeight 0.5/1.5", ""},
        {"editor.getRandScaleHeight", "0.5/1.5"},
        {"editor.randScaleWidth 0.25/1.25", ""},
        {"editor.randScaleWidth", "0.25/1.25"},
        {"editor.enableRandScale", "1"},
        {"editor.enableRandScale 0", ""},
        {"editor.getEnableRandScale", "0"},
        {"editor.enableRandPosition", "0"},
        {"editor.enableRandPosition 1", ""},
        {"editor.enableRandOffset 1", ""},
        {"editor.enableRandRotation 0", ""},
        {"editor.enableRandTilt 0", ""},
        {"editor.enableRandColor 0", ""},
        {"editor.randPosVariance", "7"},
        {"editor.randPosVariance 1234.5678", ""},
        {"editor.randPosVariance", "1234.57"},
        {"editor.randTilt", "5"},
        {"editor.randTilt 12", ""},
        {"editor.randOffset", "-0.5"},
        {"editor.randOffset -2", ""},
        {"editor.randColorMin", "0.45/0.45/0.45"},
        {"editor.randColorMin 0/0.5/1", ""},
        {"editor.randColorMax 1/0.5/0.25", ""},
        {"editor.randColorMax", "1/0.5/0.25"},
        {"editor.randColorMax 1/2", "Wrong argument 1: \"1/2\" does not read as Vec3!"},
        // clang-format on
    });
    const quor::tal2::tool::RandomPlacement& p = mEditor.placement;
    // The steps switched position and offset on and the other four off. Each switch has its own
    // field, so a command wired to the wrong one shows up here.
    EXPECT_EQ(std::vector<bool>({p.scaleOn, p.rotationOn, p.positionOn, p.tiltOn, p.offsetOn, p.colorOn}),
        std::vector<bool>({false, false, true, false, true, false}));
    // Exact comparison works because 12, -2 and 0.5 have exact float values. The middle part of
    // 0/0.5/1 is the y of colorMin.
    EXPECT_EQ(std::vector<float>({p.tiltLimit, p.offsetLimit, p.colorMin.y}), std::vector<float>({12, -2, 0.5f}));
    EXPECT_EQ(mEditor.cameraHeight, 2.5f);
    EXPECT_TRUE(mEditor.forceCameraToGround && mEditor.showObjects && mEditor.childEditing && mEditor.fixToGround);
    // Left by the last state command that ran, the one written with a capital Editor.
    EXPECT_EQ(mEditor.state, ObjectEditorState::SCALE);

    // The operations: the template given, else the active one; a name that names no template, or no
    // active template, randomises nothing.
    runSteps({
        {"ObjectTemplate.create SimpleObject crate", "crate"},
        {"editor.enable", ""},
        {"editor.disable", ""},
        {"editor.viewMesh StandardMesh \"tank hull\"", ""},
        {"editor.setCameraPosition 1/2/3", ""},
        {"editor.moveAllObjects 0/10/0", ""},
        {"editor.randAllObjectsOfTemplate crate", ""},
        {"editor.randAllObjectsOfTemplate", ""},
        {"editor.randAllObjectsOfTemplate nothing", ""},
        {"ObjectTemplate.active nothing", ""},
        {"editor.randAllObjectsOfTemplate", ""},
    });
    // The list covers the whole test, so the single "enable" also shows that the refused
    // "editor.enable 1" never reached the editor. The quoted mesh name arrives as one argument
    // without its quotes. Crate appears twice, once named and once as the active template, while
    // the unknown name and the call without an active template add no randomising entry.
    EXPECT_EQ(mEditor.calls,
        (std::vector<std::string>{"enable", "disable", "viewMesh StandardMesh tank hull", "setCameraPosition 1/2/3",
            "moveAllObjects 0/10/0", "randAllObjectsOfTemplate crate", "randAllObjectsOfTemplate crate",
            "setActiveObjectTemplate null"}));

    // Without an object editor there are no such commands.
    mEditorSlot.set(nullptr);
    // The engine is the same one that just ran these commands, so the slot is looked at again for
    // each line and not only at start-up. An operation, a property and a plain getter are tried,
    // and each gives the text the server prints.
    EXPECT_EQ(mEngine.run("editor.enable"), "Unknown object or method!");
    EXPECT_EQ(mEngine.run("editor.randTilt"), "Unknown object or method!");
    EXPECT_EQ(mEngine.run("editor.getRotatingAxisYPR"), "Unknown object or method!");
}

}  // namespace
}  // namespace tarvos::test
