// The terrain editor's frame: camera and marker speeds and movement, the brush's footprint and markers, what the
// buttons do in each mode, the road modes, the keys and mode strings, brushes, and markers that a level change
// took away.
#include "tests/tools/editors/TerrainEditorWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor::tal2::tool {
namespace {

using TerrainEditorTest = TerrainEditorWorld;

TEST_F(TerrainEditorTest, WalkAndRunSetTheSpeeds) {
    struct Case {
        bool walk, run;
        float speed;
    };
    // The base speed is 20. Walking makes it a tenth and running ten times as much, so with both
    // held the factors cancel: 20 x 0.1 x 10 = 20.
    for (const Case& c : {Case{false, false, 20}, Case{true, false, 2}, Case{false, true, 200}, Case{true, true, 20}}) {
        input(io::PIWalk, c.walk ? 1.0f : 0.0f);
        input(io::PIRun, c.run ? 1.0f : 0.0f);
        editor.enable();
        frame();
        EXPECT_FLOAT_EQ(editor.getThrottleScale(), c.speed) << c.walk << c.run;
        EXPECT_FLOAT_EQ(editor.getMoveRotateScale(), c.speed) << c.walk << c.run;
    }
}

TEST_F(TerrainEditorTest, StrafingMovesAlongRightAndLevelsTheCamera) {
    editor.enable();
    frame();
    Mat4 camera = Mat4::getIdentity();
    rotateAboutLine(camera, Vec3(0, 0, 1), 30.0f);  // rolled
    camera.at(3) = Vec3(10, 20, 30);
    editor.setCamera(camera);
    // The right axis is saved before the frame because the frame levels the camera. The movement
    // follows this tilted axis, so the height changes too, although the axis read afterwards is
    // level again.
    const Vec3 right = camera.at(0);
    input(io::PIYaw, 1.0f);
    frame(0.5f);
    const Mat4 moved = editor.getCameraMatrix();
    const Vec3 position = moved.at(3);
    EXPECT_NEAR(position.x, 10 + right.x * 10, 1e-4f);  // 1 x 0.5 s x 20
    EXPECT_NEAR(position.y, 20 + right.y * 10, 1e-4f);
    EXPECT_NEAR(moved.at(0).y, 0.0f, 1e-6f);
    EXPECT_NEAR(moved.at(0).getMagnitude(), 1.0f, 1e-5f);
    // Levelling must rebuild the axes as a perpendicular set, not just zero the height of the
    // right axis.
    EXPECT_NEAR(moved.at(0).dot(moved.at(1)), 0.0f, 1e-5f);
    EXPECT_NEAR(moved.at(1).dot(moved.at(2)), 0.0f, 1e-5f);
}

TEST_F(TerrainEditorTest, TheMarkerFollowsTheGroundAndItsObjectsSitOnTheBrushSamples) {
    // The height of 99 is arbitrary: with the marker fixed to the ground the frame replaces it. At
    // (12.3, 20.7) the fake terrain gives 6.15 + 5.175 = 11.325.
    editAt(Vec3(10.3f, 99, 20.7f));
    input(io::PIMouseLookX, 1.0f);  // along the camera's right: +x, 2 units this frame
    frame();
    const Vec3 marker = editor.getMarker().at(3);
    EXPECT_NEAR(marker.x, 12.3f, 1e-4f);
    EXPECT_FLOAT_EQ(marker.y, 0.5f * marker.x + 0.25f * marker.z);

    const std::vector<world::IObject*> markers = editor.markerObjects();
    ASSERT_EQ(markers.size(), 16u);
    EXPECT_EQ(markers[0], nullptr);  // the brush's first sample is 0
    // The list runs row by row over a 4 x 4 brush, so index 5 is row 1, column 1. A sample of 0
    // keeps its place in the list as a null pointer, so callers have to check each entry.
    ASSERT_NE(markers[5], nullptr);  // sample (1, 1)
    const Vec3 at = markers[5]->getAbsolutePosition();
    EXPECT_NEAR(at.x, marker.x - 0.5f + 1, 1e-4f);
    EXPECT_NEAR(at.z, marker.z - 0.5f + 1, 1e-4f);
    // Each object takes the ground height under itself, not the marker's: at (12.8, 21.2) that is
    // 6.4 + 5.3 = 11.7.
    EXPECT_FLOAT_EQ(at.y, 0.5f * at.x + 0.25f * at.z);
}

TEST_F(TerrainEditorTest, SnappingPutsTheMarkersOnSamplePointsAndLeavesTheMarkerWhereItWas) {
    // Samples are now 2 units apart, so the snapped start is (10, 20) and the object at column 2,
    // row 1 stands at (14, 22). The marker keeps its unsnapped position, so small movements are
    // not lost to the rounding.
    terrain->xzScale = 2.0f;
    editor.setSnapToGrid(true);
    editAt(Vec3(10.3f, 0, 20.7f));
    mouse->buttons = 1;
    frame();
    EXPECT_EQ(edits().back(), "addArea 11 21 4 0.00390625");  // the snapped first sample, strength / 256
    const Vec3 at = editor.markerObjects()[6]->getAbsolutePosition();  // sample (2, 1)
    EXPECT_FLOAT_EQ(at.x, 10 + 2 * 2);
    EXPECT_FLOAT_EQ(at.z, 20 + 1 * 2);
    EXPECT_NEAR(editor.getMarker()(3, 0), 10.3f, 1e-5f);
    EXPECT_NEAR(editor.getMarker()(3, 2), 20.7f, 1e-5f);
}

TEST_F(TerrainEditorTest, EachModesButtonsActEveryFrameTheyAreHeld) {
    editor.setFixToGround(false);
    editAt(Vec3(8, 0, 4));
    // Painting divides the strength by 256, so 64 becomes 0.25 a frame. Two frames with the button
    // held give two edits.
    editor.setBrushStrength(64);
    mouse->buttons = 1;
    frame();
    frame();
    mouse->buttons = 2;
    frame();
    EXPECT_EQ(edits(), (std::vector<std::string>{"addArea 8 4 4 0.25", "addArea 8 4 4 0.25", "subArea 8 4 4 0.25"}));

    edits().clear();
    editor.setEditMode(1);  // level: the right button picks the height (n - 1) / 2 = 1 sample in
    frame();
    // With a brush of 4, (4 - 1) / 2 is 1 in whole numbers, so the height comes from (8 + 1, 4 +
    // 1): 4.5 + 1.25 = 5.75. Picking it makes no edit, and the left button then applies it.
    EXPECT_FLOAT_EQ(editor.getLevel(), 0.5f * 9 + 0.25f * 5);
    mouse->buttons = 1;
    frame();
    editor.setEditMode(3);  // smooth
    frame();
    mouse->buttons = 2;
    frame();  // smoothing has no right button
    // Smoothing passes the strength on undivided, 64 and not 0.25.
    EXPECT_EQ(edits(), (std::vector<std::string>{"setArea 8 4 4 5.75", "smoothArea 8 4 4 64"}));
}

TEST_F(TerrainEditorTest, RoadModeRecordsAPointAFrameFlattensAlongThemAndEscapeForgetsThem) {
    editor.setFixToGround(false);
    editAt(Vec3(8, 0, 4));
    editor.setEditMode(2);
    mouse->buttons = 2;
    frame();
    // The marker is moved by hand between two frames with the right button still down, so that
    // each frame records a different point.
    editor.setMarker([] {
        Mat4 m = Mat4::getIdentity();
        m.at(3) = Vec3(10, 0, 4);
        return m;
    }());
    frame();
    // The centre is (n - 1) x 0.5 = 1.5 samples in.
    const float h0 = 0.5f * 9.5f + 0.25f * 5.5f, h1 = 0.5f * 11.5f + 0.25f * 5.5f;
    // A road point keeps the marker's own x and z but the height at the brush's centre. For the
    // first, the height at (9.5, 5.5) is 4.75 + 1.375 = 6.125. The visible marker object stands at
    // the centre instead, and the level follows the latest point.
    EXPECT_EQ(editor.getRoadPoints(), (std::vector<Vec3>{Vec3(8, h0, 4), Vec3(10, h1, 4)}));
    ASSERT_EQ(editor.roadMarkers().size(), 2u);
    EXPECT_EQ(editor.roadMarkers()[1]->getAbsolutePosition(), Vec3(11.5f, h1, 5.5f));
    EXPECT_FLOAT_EQ(editor.getLevel(), h1);

    mouse->buttons = 1;
    // One frame of the left button flattens at both recorded points, in the order they were
    // recorded and each to its own height.
    frame();
    std::ostringstream first, second;
    first << "setArea 8 4 4 " << h0;
    second << "setArea 10 4 4 " << h1;
    EXPECT_EQ(edits(), (std::vector<std::string>{first.str(), second.str()}));

    gameInput.setInputIsMapped(io::GIEscape, true);
    gameInput.setInput(io::GIEscape, 1.0f);
    // The buttons are released first so that the frame handling Escape does not edit or record
    // again.
    mouse->buttons = 0;
    frame();
    EXPECT_TRUE(editor.getRoadPoints().empty());
    EXPECT_TRUE(editor.roadMarkers().empty());
}

TEST_F(TerrainEditorTest, TheSecondRoadModeMarksTheCellBetweenTwoUnpacksOfTheGridTheLevelSized) {
    editor.setFixToGround(false);
    editAt(Vec3(8.7f, 0, 4.2f));
    // The key steps through the modes in the order paint, level, road, second road, smooth. This
    // differs from the console numbering, where 3 is smooth.
    type("111");  // paint, level, road, second road
    EXPECT_EQ(editor.getModeStateString(), "Road2 Mode");
    mouse->buttons = 2;
    frame();
    // Enabled on the 256-unit level, the editor sized the path finding grid and made its road map over it.
    EXPECT_EQ(roadMapLog(), (std::vector<std::string>{"grid 8 8", "make roadMap 6 8 8", "unPack 0 0 256 256", "set 8 4 1",
                                "unPack 0 0 256 256"}));
    ASSERT_EQ(editor.road2Markers().size(), 1u);
    // The road map gets the whole cell (8, 4), while the marker object keeps the exact position.
    EXPECT_NEAR(editor.road2Markers()[0]->getAbsolutePosition().x, 8.7f, 1e-5f);
    // Leaving the mode thins the markers out; the road-2 markers stay until the road map is cleared.
    type("1");
    EXPECT_EQ(editor.getModeStateString(), "Smooth Mode");
    EXPECT_EQ(editor.road2Markers().size(), 1u);
    editor.clearRoadMap();
    EXPECT_TRUE(editor.road2Markers().empty());
    // Clearing removes the markers and the contents, but the road map itself stays allocated for
    // further use.
    EXPECT_TRUE(editor.hasRoadMap());
}

TEST_F(TerrainEditorTest, KeysSwitchStatesAndModesAndTheStringsFollow) {
    editor.enable();
    frame();
    EXPECT_EQ(editor.getTerrainEditorStateString(), "MoveCamera");
    Mat4 camera = Mat4::getIdentity();
    camera.at(3) = Vec3(1, 2, 3);
    editor.setCamera(camera);
    type(" ");
    EXPECT_EQ(editor.getState(), 1);
    EXPECT_EQ(editor.getMarker().at(3), Vec3(1, 2, 153));  // 150 along the camera's forward axis
    EXPECT_EQ(editor.getModeStateString(), "Paint Mode");
    EXPECT_EQ(editor.getObjectInfoString(), "1.000000");
    // The key changes the state at once, but the state string is checked only after another frame
    // has run.
    frame();
    EXPECT_EQ(editor.getTerrainEditorStateString(), "Edit");
    camera.at(3) = Vec3(5, 5, 5);
    editor.setCamera(camera);
    // This key fetches the marker to the current camera again, 150 ahead: 5 + 150 = 155.
    type("B");
    EXPECT_EQ(editor.getMarker().at(3), Vec3(5, 5, 155));
    type("1");
    EXPECT_EQ(editor.getModeStateString(), "Level Mode");
    // The info string shows the value the mode works with: the strength in paint mode, the level
    // here, and nothing in road mode.
    EXPECT_EQ(editor.getObjectInfoString(), "50.000000");
    type("1");
    EXPECT_EQ(editor.getObjectInfoString(), "");
    type(" ");
    EXPECT_EQ(editor.getState(), 0);
    type(" ");  // the marker is placed only the first time
    EXPECT_EQ(editor.getMarker().at(3), Vec3(5, 5, 155));
}

TEST_F(TerrainEditorTest, SetEditModeTakesTheConsoleNumbering) {
    struct Case {
        int given;
        const char* mode;
    };
    // The values 5 and -1 lie outside the numbering and fall to smooth, like 3.
    editor.enable();
    for (const Case& c : {Case{3, "Smooth Mode"}, Case{5, "Smooth Mode"}, Case{-1, "Smooth Mode"},
             Case{1, "Level Mode"}, Case{0, "Paint Mode"}, Case{2, "Road Mode"}}) {
        editor.setEditMode(c.given);
        type("x");  // any key refreshes the strings
        EXPECT_EQ(editor.getModeStateString(), c.mode) << c.given;
    }
}

TEST_F(TerrainEditorTest, OptimisingDropsRoadMarkersCloseToTheOneBefore) {
    for (const Vec3& at : {Vec3(1, 0, 1), Vec3(5, 0, 5), Vec3(5.5f, 0, 5.5f), Vec3(9, 0, 9)})
        ASSERT_TRUE(editor.addRoad2Marker(at));
    // The marker at (5.5, 5.5) is only about 0.7 from the one before and goes, while (9, 9) is
    // about 5 from its neighbour and stays.
    editor.optimizeRoad2Markers();
    const std::vector<world::IObject*> kept = editor.road2Markers();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->getAbsolutePosition(), Vec3(5, 0, 5));
    EXPECT_EQ(kept[1]->getAbsolutePosition(), Vec3(9, 0, 9));
}

TEST_F(TerrainEditorTest, CountingBrushesLeavesNoneAndTheNextFrameLoadsTheDefault) {
    EXPECT_EQ(editor.getNoBrushes(), 0.0f);
    EXPECT_EQ(editor.getBrushSize(), 0);
    brush("brush1", 2, [](int, int) { return 3; });
    brush("brush2", 8, [](int, int) { return 3; });
    // Counting unloads whatever brush was in use, so the size is 0 afterwards. The next frame has
    // to load the default again, whose 8 x 8 samples give 64 list entries.
    EXPECT_EQ(editor.getNoBrushes(), 2.0f);
    EXPECT_EQ(editor.getBrushSize(), 0);
    EXPECT_EQ(editor.getDefaultBrush(), "brush2");
    editor.enable();
    frame();
    EXPECT_EQ(editor.getBrushSize(), 8);
    EXPECT_EQ(editor.markerObjects().size(), 64u);
}

TEST_F(TerrainEditorTest, WithoutALoadableBrushTheFrameSwitchesTheEditorOff) {
    // A three-byte file that the editor cannot load as a brush. The frame then disables the editor
    // instead of running on without one.
    engine.disk().add("level/brush8.raw", "odd");
    editor.enable();
    frame();
    EXPECT_FALSE(editor.isActive());
}

TEST_F(TerrainEditorTest, DisableKeepsRoadMapRoad2MarkersAndSettings) {
    editor.setCameraHeight(7);
    editor.setSnapToGrid(true);
    editAt(Vec3(8, 0, 4));
    ASSERT_TRUE(editor.addRoadMarker(Vec3(1, 0, 1)));
    ASSERT_TRUE(editor.addRoad2Marker(Vec3(2, 0, 2)));
    // Remembered so that the check after disable can tell that the very same object survived and
    // was not made anew.
    world::IObject* road2 = editor.road2Markers()[0];
    editor.disable();
    EXPECT_FALSE(editor.isActive());
    EXPECT_TRUE(editor.roadMarkers().empty());
    EXPECT_TRUE(editor.markerObjects().empty());
    EXPECT_EQ(editor.getBrushSize(), 0);
    EXPECT_EQ(editor.road2Markers(), std::vector<world::IObject*>{road2});
    EXPECT_TRUE(editor.hasRoadMap());
    EXPECT_TRUE(editor.getFixToGround());
}

TEST_F(TerrainEditorTest, MarkersALevelChangeDestroyedAreNotDestroyedAgain) {
    editAt(Vec3(8, 0, 4));
    ASSERT_TRUE(editor.addRoadMarker(Vec3(1, 0, 1)));
    // Destroys the objects behind the editor's back, as a level change does, while the editor
    // still lists them. Both the next frame and disable must notice this and leave the dead
    // objects alone.
    world::getObjectManagerForImpl()->deleteAllRegisteredObjects();
    frame();  // the brush's markers are gone: placing them skips them
    editor.disable();
    EXPECT_TRUE(editor.roadMarkers().empty());
    // The brush's markers come back with the next brush.
    editor.enable();
    frame();
    // Index 1 is checked because the brush's first sample is 0 and never has an object.
    EXPECT_NE(editor.markerObjects()[1], nullptr);
}

TEST_F(TerrainEditorTest, WithoutAMouseTheMarkerStillMovesAndNothingIsEdited) {
    editAt(Vec3(8, 0, 4));
    // The movement comes from the player input and still works without the device, taking x from 8
    // to 10. The buttons are read from the device, so without it no edit can start.
    devices->devices.erase(io::IDFMouse);
    input(io::PIMouseLookX, 1.0f);
    frame();
    EXPECT_NEAR(editor.getMarker()(3, 0), 10.0f, 1e-5f);
    EXPECT_TRUE(edits().empty());
}

TEST_F(TerrainEditorTest, WithoutTheMarkerTemplateTheBrushDoesNotLoad) {
    // Brush markers and road markers are both made from this template, so both calls have to
    // report failure when it is gone.
    world::objectTemplateManager->deleteTemplate(world::objectTemplateManager->getTemplate("terrainMarker"));
    EXPECT_FALSE(editor.loadNewBrush("level/brush8"));
    EXPECT_FALSE(editor.addRoadMarker(Vec3(1, 0, 1)));
}

}  // namespace
}  // namespace quor::tal2::tool
