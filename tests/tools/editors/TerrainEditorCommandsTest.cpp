// The console object TerrainEditor: its twenty commands with their counts and types, the edit-mode constants,
// and setters given the wrong number of arguments.
#include "core/ConsoleBinding.h"
#include "core/ConsoleObject.h"
#include "tests/support/RunningEngine.h"
#include "tools/api/ITerrainEditor.h"
#include "tools/editors/TerrainEditor.h"
#include "tools/editors/TerrainModule.h"

#include <gtest/gtest.h>

namespace quor::tal2::tool {
namespace {

TEST(TerrainEditorCommands, TheTableNamesEveryCommandWithItsCountsAndTypes) {
    struct Row {
        const char* name;
        const char* result;
        const char* argument;  // none when null
    };
    // The rows stand in the order of the command list, because the loop compares them by index. A
    // command added or moved in the table has to be added or moved here too.
    const std::vector<Row> expected{{"isStrafing", "bool", nullptr}, {"getFixToGround", "bool", nullptr},
        {"getNoBrushes", "float", nullptr}, {"enable", "void", nullptr}, {"disable", "void", nullptr},
        {"setStrafing", "void", "bool"}, {"setForceCameraToGround", "void", "bool"},
        {"setCameraHeight", "void", "float"}, {"setFixToGround", "void", "bool"}, {"setSnapToGrid", "void", "bool"},
        {"setBrushStrength", "void", "float"}, {"setBrushLevel", "void", "float"}, {"saveRoadMap", "bool", nullptr},
        {"clearRoadMap", "void", nullptr}, {"optimizeRoad2Markers", "void", nullptr},
        {"loadNewBrush", "bool", "std::string"}, {"setEditMode", "void", "int"},
        {"saveHeightMap", "void", "std::string"}, {"exportHeightMap", "void", "std::string"},
        {"initRoamTerrain", "void", "std::string"}};
    const ConsoleObjectList& objects = terrainEditorCommands().objects();
    // This has to stop the test on a mismatch, since the loop indexes the command list by the
    // length of the expected rows.
    ASSERT_EQ(objects.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ConsoleObject& command = *objects[i];
        const Row& row = expected[i];
        EXPECT_EQ(std::string(command.getFunctionName()), row.name);
        EXPECT_EQ(std::string(command.getObjectName()), "TerrainEditor") << row.name;
        EXPECT_EQ(command.getAccess(), 2u) << row.name;
        // The minimum and maximum are equal, so a command takes exactly none or exactly one
        // argument. The type is checked only where there is an argument to ask about.
        const int count = row.argument ? 1 : 0;
        EXPECT_EQ(command.getMinNoArgs(), count) << row.name;
        EXPECT_EQ(command.getMaxNoArgs(), count) << row.name;
        EXPECT_EQ(std::string(command.getReturnType()), row.result) << row.name;
        if (row.argument)
            EXPECT_EQ(std::string(command.getArgType(0)), row.argument) << row.name;
    }
}

TEST(TerrainEditorCommands, TheModuleFillsTheSlotConstantsNameTheModesAndSettersNeedOneArgument) {
    tarvos::test::RunningEngine engine;
    TerrainEditor* editor = currentTerrainEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(terrainEditor, editor);
    for (const char* mode : {"c_EM_PAINT", "c_EM_LEVEL", "c_EM_ROAD", "c_EM_SMOOTH"}) {
        // The constants are passed by name, so the console has to resolve them to numbers.
        // updateState brings the mode string up to date, and after the loop it shows the last mode
        // set, smooth.
        engine.run(std::string("TerrainEditor.setEditMode ") + mode);
        editor->enable();
        editor->updateState(0);
    }
    EXPECT_EQ(editor->getModeStateString(), "Smooth Mode");
    engine.run("TerrainEditor.setEditMode c_EM_LEVEL");
    editor->updateState(0);
    EXPECT_EQ(editor->getModeStateString(), "Level Mode");

    engine.run("TerrainEditor.setBrushStrength 3");
    // Calls with no argument and with two are both refused as a whole: the strength stays 3 and
    // does not take the 4.
    engine.run("TerrainEditor.setBrushStrength");
    engine.run("TerrainEditor.setBrushStrength 4 5");
    EXPECT_EQ(editor->getBrushStrength(), 3.0f);
    EXPECT_EQ(engine.run("TerrainEditor.isStrafing"), "1");
    // Strafing is on from the start. Had the extra argument merely been ignored, the 0 would have
    // switched it off.
    engine.run("TerrainEditor.setStrafing 0 1");
    EXPECT_EQ(engine.run("TerrainEditor.isStrafing"), "1");
    EXPECT_EQ(engine.run("TerrainEditor.getNoBrushes"), "0");
}

}  // namespace
}  // namespace quor::tal2::tool
