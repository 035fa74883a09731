// The console object ObjectEditor: its table, what its commands hand the editor, and when the editor can be
// reached through it.
#include "core/ConsoleObject.h"
#include "tests/tools/editors/EditorWorld.h"
#include "tools/editors/ObjectEditor2.h"
#include "tools/editors/ToolHandler.h"

#include <gtest/gtest.h>

namespace quor::tal2::tool {
namespace {

using tarvos::test::FakeModifier;

// Runs console lines against an active editor whose modifiers are replaced by one fake, so that a
// command's effect can be read from the fake's log or from the editor's fields. The replacement
// comes after the activation, because an activated editor has modifiers of its own.
class ObjectEditor2CommandsTest : public EditorWorld<ObjectEditor2Base> {
protected:
    ObjectEditor2CommandsTest() {
        activate();
        tool->useModifiers({&modifier});
        // Installing a modifier already writes to its log, so it is emptied to leave only what the
        // commands cause.
        modifier.log.clear();
    }

    FakeModifier modifier{"Select", '1'};
};

TEST_F(ObjectEditor2CommandsTest, TheTableNamesEveryCommandWithItsCountsAndTypes) {
    // One expected command. Arguments past the minimum count are optional, and the list names the
    // types up to the maximum: addMousePos needs two floats and may take a modifier as its third.
    struct Row {
        const char* name;
        int min, max;
        const char* result;
        std::vector<std::string> args;
    };
    const std::string M = "ObjectEditor2::Modifier";
    const std::vector<Row> expected{
        {"addMousePos", 2, 3, "void", {"float", "float", M}},
        {"addMouseLeft", 0, 2, "void", {"bool", M}},
        {"addMouseRight", 0, 2, "void", {"bool", M}},
        {"addKeyDown", 1, 2, "void", {"unsigned int", M}},
        {"addKeyUp", 1, 2, "void", {"unsigned int", M}},
        {"setLimits", 3, 3, "void", {"float", "float", "float"}},
        {"setMouseSensitivity", 1, 1, "void", {"float"}},
        {"setMouseSensitivityFast", 1, 1, "void", {"float"}},
        {"setMouseSensitivitySlow", 1, 1, "void", {"float"}},
        {"setToolSensitivity", 1, 1, "void", {"float"}},
        {"invertMouse", 0, 0, "void", {}},
        {"setRandMinScale", 1, 1, "void", {"Vec3"}},
        {"setRandMaxScale", 1, 1, "void", {"Vec3"}},
        {"setRandMinColor", 1, 1, "void", {"Vec3"}},
        {"setRandMaxColor", 1, 1, "void", {"Vec3"}},
        {"setRandMaxTilt", 1, 1, "void", {"float"}},
        {"enableRandScale", 0, 1, "bool", {"bool"}},
        {"enableRandRotation", 0, 1, "bool", {"bool"}},
        {"enableRandTilt", 0, 1, "bool", {"bool"}},
        {"enableRandColor", 0, 1, "bool", {"bool"}},
    };
    const ConsoleObjectList& objects = objectEditor2Commands().objects();
    // The loop reads both lists by the same index, so a difference in size has to stop the test
    // here. It also means that the order of the commands is checked, not just their presence.
    ASSERT_EQ(objects.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ConsoleObject& command = *objects[i];
        const Row& row = expected[i];
        EXPECT_EQ(std::string(command.getFunctionName()), row.name);
        EXPECT_EQ(std::string(command.getObjectName()), "objectEditor") << row.name;
        EXPECT_TRUE(command.isDynamic()) << row.name;
        EXPECT_EQ(command.getAccess(), 2u) << row.name;
        EXPECT_EQ(command.getMinNoArgs(), row.min) << row.name;
        EXPECT_EQ(command.getMaxNoArgs(), row.max) << row.name;
        EXPECT_EQ(std::string(command.getReturnType()), row.result) << row.name;
        // The type is 1 for a command that returns a bool and 0 for one that returns nothing. One
        // side is made a std::string so that the text is compared and not two pointers.
        EXPECT_EQ(command.getType(), row.result == std::string("bool") ? 1 : 0) << row.name;
        for (std::size_t a = 0; a < row.args.size(); ++a)
            EXPECT_EQ(std::string(command.getArgType(int(a))), row.args[a]) << row.name << " " << a;
    }
}

TEST_F(ObjectEditor2CommandsTest, PointerAndButtonCommandsReachTheModifierWithTheirDefaults) {
    // Without arguments the button counts as pressed and no modifier key is held, which the log
    // shows as "left 1 0".
    engine.run("objectEditor.addMouseLeft");
    engine.run("objectEditor.addMouseRight 0 Ctrl");
    engine.run("objectEditor.addMousePos 0.5 0.5 Shift");
    // Modifier names are matched with their case: "Shift" above arrives as 4, while "shift" is not
    // recognised and arrives as 0, with the motion itself still carried out.
    engine.run("objectEditor.addMousePos 0.25 0.5 shift");
    engine.run("objectEditor.addKeyUp 120 Alt");
    EXPECT_EQ(modifier.log, (std::vector<std::string>{"left 1 0 sel 0", "right 0 2 sel 0", "pos 0.5 0.5 4",
                                "pos 0.25 0.5 0", "key 120"}));
    EXPECT_EQ(tool->pointer(), Vec2(0.25f, 0.5f));
}

TEST_F(ObjectEditor2CommandsTest, SettingsAndRandomPlacementFlags) {
    engine.run("objectEditor.setMouseSensitivity 40");
    engine.run("objectEditor.setMouseSensitivitySlow 200");
    engine.run("objectEditor.setToolSensitivity 0.5");
    engine.run("objectEditor.invertMouse");
    // A vector is one console argument with its parts separated by slashes.
    engine.run("objectEditor.setRandMaxScale 1/2/3");
    engine.run("objectEditor.setRandMaxTilt 15");
    EXPECT_EQ(tool->mMouseSensitivity, 40.0f);
    EXPECT_EQ(tool->mMouseSensitivitySlow, 200.0f);
    // The tool sensitivity is passed on to the modifier, so it is read there, while the mouse
    // sensitivities are fields of the editor.
    EXPECT_EQ(modifier.sensitivity, 0.5f);
    EXPECT_TRUE(tool->mInvertMouse);
    EXPECT_EQ(tool->randParameters().maxScale, Vec3(1, 2, 3));
    EXPECT_EQ(tool->randParameters().maxTilt, 15.0f);

    // Called without its argument the command only reports the flag, so the answer is "0" before
    // the flag is set and "1" after it.
    EXPECT_EQ(engine.run("objectEditor.enableRandTilt"), "0");
    engine.run("objectEditor.enableRandTilt 1");
    EXPECT_TRUE(tool->randParameters().tiltEnabled);
    EXPECT_EQ(engine.run("objectEditor.enableRandTilt"), "1");
    EXPECT_FALSE(tool->randParameters().scaleEnabled);
}

TEST_F(ObjectEditor2CommandsTest, TheEditorsOwnSwitchOffHidesItTheToolHandlersDoesNot) {
    // The same command object is asked again further down. Its answer follows the editor it finds
    // at that moment, so it can turn from inactive to active without being registered anew.
    const ConsoleObject* left = mainConsoleObjects.getConsoleObject("objectEditor", "addMouseLeft");
    ASSERT_NE(left, nullptr);
    tool->setActive(false);
    EXPECT_FALSE(left->isActive());
    engine.run("objectEditor.addMouseLeft");
    EXPECT_TRUE(modifier.calls("left").empty());

    ToolHandler handler;
    // The slot is emptied first so that the editor made by registerTool can take it, which the
    // comparison with the handler's tool confirms.
    tarvos::test::ScopedSlot<ITool*> noEditor{objectEditor2, nullptr};
    ASSERT_TRUE(handler.registerTool("ObjectEditor"));
    ITool* made = handler.tools().front();
    // Unlike the editor's own setActive(false) above, switching off through the handler leaves the
    // commands reachable, so the query below still gets an answer.
    EXPECT_TRUE(handler.setToolActive("ObjectEditor", false));
    EXPECT_EQ(objectEditor2, made);
    EXPECT_TRUE(left->isActive());
    EXPECT_EQ(engine.run("objectEditor.enableRandColor"), "0");
    made->release();
}

}  // namespace
}  // namespace quor::tal2::tool
