// The object editor's selection moved, rotated and scaled in the running demo: two crates selected by a click
// and a Ctrl-click, then console scripts on the function keys drive the editor's objectEditor commands, and
// the level's objects saved after each step (Editor.saveAllObjects) give the crates' places, turns and scales.
#include "tests/game/tarvos/GameEditorFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using Triple = std::array<float, 3>;

// An object as the level's saved script writes it: template, absolute position, rotation (yaw/pitch/roll in
// degrees, none written when all are 0) and its geometry's scale (none written for 1/1/1).
struct SavedObject {
    std::string templateName;
    Triple position{0, 0, 0};
    Triple rotation{0, 0, 0};
    Triple scale{1, 1, 1};
};

Triple tripleOf(const std::string& text) {
    Triple value{0, 0, 0};
    std::istringstream in(text);
    char slash = 0;
    in >> value[0] >> slash >> value[1] >> slash >> value[2];
    return value;
}

// The objects of a saved script in the order written (the grid's id order).
std::vector<SavedObject> savedObjects(const std::string& script) {
    std::vector<SavedObject> objects;
    for (const std::string& line : linesOf(script)) {
        std::istringstream in(line);
        std::string command, argument;
        in >> command >> argument;
        if (command == "Object.create")
            objects.push_back({argument});
        else if (objects.empty())
            continue;
        else if (command == "Object.absolutePosition")
            objects.back().position = tripleOf(argument);
        else if (command == "Object.rotation")
            objects.back().rotation = tripleOf(argument);
        else if (command == "Object.geometry.scale")
            objects.back().scale = tripleOf(argument);
    }
    return objects;
}

std::vector<SavedObject> ofTemplate(const std::vector<SavedObject>& objects, const std::string& name) {
    std::vector<SavedObject> found;
    for (const SavedObject& object : objects)
        if (object.templateName == name)
            found.push_back(object);
    return found;
}

::testing::AssertionResult closeTo(const Triple& actual, const Triple& expected, float tolerance) {
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
            return ::testing::AssertionFailure() << actual[0] << "/" << actual[1] << "/" << actual[2] << ", not "
                                                 << expected[0] << "/" << expected[1] << "/" << expected[2];
    return ::testing::AssertionSuccess();
}

class GameEditorMove : public GameEditor {
protected:
    GameEditorMove() { switchTheEditorOn(); }
    // A console script on F<key> (the demo's controls give the console's key scripts 1 to 4 to F1 to F4) that
    // ends in a save of the level's objects as "<name>.con" in the level's folder.
    void bindScript(int key, const std::string& name, const std::string& lines) {
        std::ofstream(root() / "Mods/TARVOS/Settings/Default.con", std::ios::app)
            << "Console.bindKeyToConsoleScript " << key << " Mods/TARVOS/Settings/" << name << ".con\n";
        std::ofstream(root() / "Mods/TARVOS/Settings" / (name + ".con"))
            << lines << "Editor.saveAllObjects " << name << ".con\n";
    }
    // The selection's events, then the steps': a run that ends cleanly, with nothing on the output.
    void runAfterTheSelection(const std::string& events, int frames) {
        std::ofstream(root() / "steps.txt") << kSelectTwoCrates << events;
        ASSERT_EQ(runGame({"--no-menus", "--frames", std::to_string(frames), "--events", "steps.txt"}, {},
                      work.path().string()),
            0)
            << readFile(output());
        EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});
    }
    std::vector<SavedObject> saved(const std::string& name) const {
        return savedObjects(readFile(root() / "tarvos/levels/demo" / (name + ".con")));
    }
};

// The crates as the level places them: the near one (demo_shadow_crate) at 500/30/462, which the Ctrl-click put
// first, and the far one right of the crossing (one of the four demo_crates) at 528/30/512, both unturned.
TEST_F(GameEditorMove, TheAxisKeyARightDragTheNudgeKeysAndGroupScalingMoveTurnAndScaleBothCrates) {
    // Move mode ('2'), its X axis ('x': the first crate's own X, world +X while unturned, its arrow pointing to the
    // right on the screen); the drag goes a quarter of the screen to the right with the right button held, the way
    // the arrow points: 40 x 1 x 0.25 = 10 along +X.
    bindScript(2, "move",
        "objectEditor.addKeyUp 50\n"
        "objectEditor.addKeyUp 120\n"
        "objectEditor.addMousePos 0 0\n"
        "objectEditor.addMouseRight 1 None\n"
        "objectEditor.addMousePos 0.25 0 Shift\n"
        "objectEditor.addMouseRight 0\n");
    // Rotate mode ('3') with steps of 30 degrees, three nudges about world +Y (1013): 90 degrees about the first
    // crate's place. The turn takes X to -Z and Z to X: the far crate's offset 28/0/50 becomes 50/0/-28.
    bindScript(3, "rotate",
        "objectEditor.addKeyUp 51\n"
        "objectEditor.setToolSensitivity 30\n"
        "objectEditor.addKeyUp 1013\n"
        "objectEditor.addKeyUp 1013\n"
        "objectEditor.addKeyUp 1013\n");
    // Scale mode ('4', in group mode from the start) along X ('x'): a drag of 0.1 to the left adds 10 x 0.1 = 1
    // to the first crate's scale 1/1/1, the ratio 2/1/1 for both crates, and in group mode the offsets from the
    // first crate double in world X, although the scaled axis is the crates' own (world -Z since the turn).
    bindScript(4, "scale",
        "objectEditor.addKeyUp 52\n"
        "objectEditor.addKeyUp 120\n"
        "objectEditor.addMousePos 0 0\n"
        "objectEditor.addMouseRight\n"
        "objectEditor.addMousePos -0.1 0\n"
        "objectEditor.addMouseRight 0\n");
    // The game samples its input on a clock of its own: each key is held for a few frames.
    ASSERT_NO_FATAL_FAILURE(
        runAfterTheSelection("50 key-down F2\n54 key-up F2\n58 screenshot moved.tga\n"
                             "60 key-down F3\n64 key-up F3\n68 screenshot rotated.tga\n"
                             "70 key-down F4\n74 key-up F4\n",
            80));

    struct Step {
        const char* save;
        Triple first, second, rotation, scale;
    };
    const Step steps[] = {
        {"move", {510, 30, 462}, {538, 30, 512}, {0, 0, 0}, {1, 1, 1}},
        {"rotate", {510, 30, 462}, {560, 30, 434}, {90, 0, 0}, {1, 1, 1}},
        {"scale", {510, 30, 462}, {610, 30, 434}, {90, 0, 0}, {2, 1, 1}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.save);
        const std::vector<SavedObject> objects = saved(step.save);
        const std::vector<SavedObject> first = ofTemplate(objects, "demo_shadow_crate");
        const std::vector<SavedObject> crates = ofTemplate(objects, "demo_crate");
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(crates.size(), 4u) << "the level's four crates";
        EXPECT_TRUE(closeTo(first[0].position, step.first, 0.01f));
        EXPECT_TRUE(closeTo(first[0].rotation, step.rotation, 0.01f));
        EXPECT_TRUE(closeTo(first[0].scale, step.scale, 0.001f));
        // The crossing's west crate, not selected, stays; the selected one is the last made of the four.
        EXPECT_TRUE(closeTo(crates[2].position, {496, 30, 512}, 0.0f));
        EXPECT_TRUE(closeTo(crates[2].scale, {1, 1, 1}, 0.0f));
        EXPECT_TRUE(closeTo(crates[3].position, step.second, 0.01f));
        EXPECT_TRUE(closeTo(crates[3].rotation, step.rotation, 0.01f));
        EXPECT_TRUE(closeTo(crates[3].scale, step.scale, 0.001f));
    }

    // The brackets follow the crates: light green about the first one's new place at the bottom middle, orange
    // about the other's right of the crossing, and neither where they were; the pointer stands where the
    // console's last pointer position put it, a quarter of the screen right of the middle (pixel 500).
    const std::optional<Picture> moved = readPicture(work.path() / "moved.tga");
    const std::optional<Picture> rotated = readPicture(work.path() / "rotated.tga");
    ASSERT_TRUE(moved && rotated);
    EXPECT_GE(countIn(*moved, kFirstBoxGreen, 340, 400, 500, 570), 8u);
    EXPECT_EQ(countIn(*moved, kFirstBoxGreen, 180, 230, 505, 560), 0u);
    EXPECT_GE(countIn(*moved, kOtherBoxOrange, 550, 580, 375, 405), 6u);
    EXPECT_EQ(countIn(*moved, kOtherBoxOrange, 488, 515, 378, 402), 0u);
    EXPECT_NEAR(pointerColumn(*rotated), 500, 2);
}

// With the player's view, which the console's commands do not carry: the pointer put on the head of the move
// gizmo's X arrow at the first crate, a real click there picks the arrow (drawn yellow from then on), and a
// real right-button drag to the right moves both crates the way the arrow points on the screen, towards +X, by the
// same distance.
TEST_F(GameEditorMove, AClickOnTheMoveGizmosArrowPicksItsAxisForTheRealMousesRightDrag) {
    bindScript(2, "aim",
        "objectEditor.addKeyUp 50\n"
        "objectEditor.addMousePos -0.16 -0.81\n");
    bindScript(3, "dragged", "");
    ASSERT_NO_FATAL_FAILURE(
        runAfterTheSelection("50 key-down F2\n54 key-up F2\n56 screenshot aimed.tga\n"
                             "58 mouse-down\n60 mouse-up\n62 screenshot picked.tga\n"
                             "64 right-down\n66 mouse-move 1100 1000\n68 mouse-move 1200 1000\n"
                             "70 right-up\n74 key-down F3\n78 key-up F3\n",
            82));

    const quor::tal2::rend::Color32 highlight(255, 255, 0, 255);
    const std::optional<Picture> aimed = readPicture(work.path() / "aimed.tga");
    const std::optional<Picture> picked = readPicture(work.path() / "picked.tga");
    ASSERT_TRUE(aimed && picked);
    EXPECT_EQ(countIn(*aimed, highlight, 320, 365, 525, 560), 0u) << "no part picked before the click";
    EXPECT_GE(countIn(*picked, highlight, 320, 365, 525, 560), 100u) << "the X arrow's head, picked";

    const std::vector<SavedObject> before = saved("aim"), after = saved("dragged");
    const std::vector<SavedObject> firstBefore = ofTemplate(before, "demo_shadow_crate");
    const std::vector<SavedObject> first = ofTemplate(after, "demo_shadow_crate");
    const std::vector<SavedObject> crates = ofTemplate(after, "demo_crate");
    ASSERT_EQ(firstBefore.size(), 1u);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(crates.size(), 4u);
    EXPECT_TRUE(closeTo(firstBefore[0].position, {500, 30, 462}, 0.0f)) << "the aim moves nothing";
    const float moved = first[0].position[0] - 500.0f;
    EXPECT_GT(moved, 1.0f) << "towards +X";
    EXPECT_TRUE(closeTo(first[0].position, {500 + moved, 30, 462}, 0.01f));
    EXPECT_TRUE(closeTo(crates[3].position, {528 + moved, 30, 512}, 0.01f));
}

// The same real drag with Escape typed while the right button is still held: the crates go back to where the press
// found them, and the pointer's further motion and the release move nothing.
TEST_F(GameEditorMove, EscapeTypedDuringTheRealMousesRightDragPutsBothCratesBack) {
    bindScript(2, "aim",
        "objectEditor.addKeyUp 50\n"
        "objectEditor.addMousePos -0.16 -0.81\n");
    bindScript(3, "cancelled", "");
    ASSERT_NO_FATAL_FAILURE(
        runAfterTheSelection("50 key-down F2\n54 key-up F2\n58 mouse-down\n60 mouse-up\n"
                             "64 right-down\n66 mouse-move 1100 1000\n68 mouse-move 1200 1000\n"
                             "69 key-down Escape\n71 key-up Escape\n72 mouse-move 1300 1000\n74 right-up\n"
                             "78 key-down F3\n82 key-up F3\n",
            86));
    const std::vector<SavedObject> after = saved("cancelled");
    const std::vector<SavedObject> first = ofTemplate(after, "demo_shadow_crate");
    const std::vector<SavedObject> crates = ofTemplate(after, "demo_crate");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(crates.size(), 4u);
    EXPECT_TRUE(closeTo(first[0].position, {500, 30, 462}, 0.0f));
    EXPECT_TRUE(closeTo(crates[3].position, {528, 30, 512}, 0.0f));
}

// Delete mode ('6'): a real click on the first selected crate destroys it and takes it out of the selection;
// the frames after it draw the list and brackets of the other crate alone, now the first (light green).
TEST_F(GameEditorMove, AClickInDeleteModeDestroysTheSelectedCrateUnderThePointerAndTheOtherOneBecomesTheFirst) {
    bindScript(2, "aim",
        "objectEditor.addKeyUp 54\n"
        "objectEditor.addMousePos -0.49 -0.75\n");
    bindScript(3, "clicked", "");
    ASSERT_NO_FATAL_FAILURE(
        runAfterTheSelection("50 key-down F2\n54 key-up F2\n58 mouse-down\n60 mouse-up\n"
                             "64 screenshot clicked.tga\n66 key-down F3\n70 key-up F3\n",
            74));
    EXPECT_EQ(ofTemplate(saved("aim"), "demo_shadow_crate").size(), 1u);
    const std::vector<SavedObject> after = saved("clicked");
    EXPECT_TRUE(ofTemplate(after, "demo_shadow_crate").empty());
    const std::vector<SavedObject> crates = ofTemplate(after, "demo_crate");
    ASSERT_EQ(crates.size(), 4u);
    EXPECT_TRUE(closeTo(crates[3].position, {528, 30, 512}, 0.0f));

    const std::optional<Picture> clicked = readPicture(work.path() / "clicked.tga");
    ASSERT_TRUE(clicked);
    EXPECT_GE(countIn(*clicked, kListLineGreen, 8, 130, 48, 58), 30u) << "the other crate's line";
    EXPECT_EQ(countIn(*clicked, kListLineGreen, 8, 130, 60, 70), 0u) << "a second line";
    EXPECT_GE(countIn(*clicked, kFirstBoxGreen, 480, 520, 370, 410), 6u) << "the far crate's brackets";
    EXPECT_EQ(countIn(*clicked, kOtherBoxOrange, 0, clicked->width, 0, clicked->height), 0u);
}

}  // namespace
}  // namespace tarvos::test
