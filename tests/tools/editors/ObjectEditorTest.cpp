// The object editor in the running engine, with a fake mouse and keyboard: its vertex blocks and what it
// draws with them, the pointer's motion and clamping, the list of selected objects and its lines, camera mode,
// the typed keys, the selection-wide operations, the facts of spawn-related templates, and the selection's
// entries whose objects went.
#include "tests/fakes/FakePlayers.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/ScopedSlot.h"
#include "tests/tools/editors/EditorWorld.h"
#include "tools/api/LevelChanges.h"
#include "tools/editors/ObjectEditor2.h"
#include "world/api/IObjectTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace quor::tal2::tool {
namespace {

using tarvos::test::FakeGeometry;
using tarvos::test::FakeModifier;

// Key numbers as the fake keyboard holds them, for keys that are kept down. They are not the
// character codes that addKeyUp and type take.
constexpr int kScanShift = 0x2A, kScanCtrl = 0x9D, kScanV = 0x2F;

// Drives one editor through fake devices, a fake font and a recording renderer. Tests either call
// the editor's input methods directly or set device state and run a frame, which takes the same
// input through the editor's per-frame update, including the camera mode.
class ObjectEditor2Test : public EditorWorld<ObjectEditor2Base> {
protected:
    // A box at the point whose geometry spans min to max.
    world::IObject* boxAt(const Vec3& at, const Vec3& min, const Vec3& max) {
        // The cast below relies on the "box" template giving its objects a FakeGeometry; another
        // template here would need the same.
        world::IObject* object = make("box", at);
        auto* geometry = static_cast<FakeGeometry*>(object->getGeometry());
        geometry->box.mMin = min;
        geometry->box.mMax = max;
        return object;
    }
    // The fake in the place of every modifier, current.
    FakeModifier& fakeModifier(const char* name = "Select") {
        // A second call destroys the fake of the first, so a reference from an earlier call must
        // not be used after it. The new fake is handed to the tool at once, because the tool keeps
        // a plain pointer.
        fake = std::make_unique<FakeModifier>(name, '1');
        tool->useModifiers({fake.get()});
        fake->log.clear();
        return *fake;
    }
    std::size_t objectCount() const { return world::objectManager->getAllRegisteredObjects().size(); }
    // A box and a thing selected (the box first, or last) and drawn once.
    std::pair<world::IObject*, world::IObject*> twoSelected(bool boxFirst = true) {
        world::IObject* box = make("box", Vec3(100, 5, 120));
        world::IObject* thing = make("thing", Vec3(95, 5, 120));
        tool->select(boxFirst ? box : thing);
        tool->select(boxFirst ? thing : box);
        // Drawing lays out the list, so the clickable areas of the two lines can be read straight
        // after this helper. The pair is returned as box and thing whatever the order of
        // selection.
        tool->draw(font.get(), view.get());
        return {box, thing};
    }
    // Counts by template name and passes over objects without a template, so other objects in the
    // world do not disturb the number.
    std::size_t boxCount() const {
        std::size_t count = 0;
        for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects())
            count += object->getTemplate() && object->getTemplate()->getName() == "box";
        return count;
    }
    std::string mode() const { return tool->currentModifier()->name(); }

    std::unique_ptr<FakeModifier> fake;
};

TEST_F(ObjectEditor2Test, DrawsTheBoxesOfTheSelectionInOrderAndThePointerCross) {
    activate();
    world::IObject* first = boxAt(Vec3(100, 5, 120), Vec3(-1, -2, -3), Vec3(3, 2, 1));
    world::IObject* second = boxAt(Vec3(90, 5, 120), Vec3(0, 0, 0), Vec3(2, 4, 6));
    // The rows are the object's axes in the world: its x runs along -z, its y stays, and its z
    // runs along x.
    Mat4 turned;
    turned.set(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(90, 5, 120));
    second->setAbsoluteTransformation(turned);
    tool->select(first);
    tool->select(second);

    const std::vector<Draw> draws = drawn();
    // Two boxes and the cross; the indices used below depend on this count.
    ASSERT_EQ(draws.size(), 3u);
    // The first box: half extents (2, 2, 2) about the centre (1, 0, -1), placed at the object.
    Mat4 expected;
    expected.set(Vec3(2, 0, 0), Vec3(0, 2, 0), Vec3(0, 0, 2), Vec3(101, 5, 119));
    tarvos::test::expectMatrixNear(draws[0].world, expected);
    // The second along its own axes: (1, 2, 3) about (1, 2, 3), turned.
    expected.set(Vec3(0, 0, -1), Vec3(0, 2, 0), Vec3(3, 0, 0), Vec3(93, 7, 119));
    tarvos::test::expectMatrixNear(draws[1].world, expected);

    // The first selected object has a colour of its own, and the one after it has the other, so
    // the selection's order is visible.
    for (const auto& [block, colour] : {std::pair{draws[0].block, 0xFF80FF00u}, std::pair{draws[1].block, 0xFFFF8000u}}) {
        // Eight corners with three short lines each, two vertices to a line, make 48.
        ASSERT_EQ(block->getNumVertices(), 48u);
        for (unsigned int k = 0; k < 8; ++k) {
            // The three low bits of k pick the side on x, y and z: k = 5 is the corner (1, -1, 1).
            const Vec3 corner(k & 1 ? 1.0f : -1.0f, k & 2 ? 1.0f : -1.0f, k & 4 ? 1.0f : -1.0f);
            // Each line starts at the corner and runs inward along one axis to 0.8, a tenth of the
            // edge. For k = 5 and axis 0 these are vertices 30 and 31, from (1, -1, 1) to (0.8,
            // -1, 1).
            for (unsigned int axis = 0; axis < 3; ++axis) {
                Vec3 end = corner;
                end[int(axis)] *= 0.8f;
                EXPECT_EQ(vertexPosition(block, 6 * k + 2 * axis), corner) << k;
                EXPECT_EQ(vertexPosition(block, 6 * k + 2 * axis + 1), end) << k;
            }
        }
        for (unsigned int v = 0; v < 48; ++v)
            EXPECT_EQ(vertexColour(block, v), colour);
    }
    // The cross is the last block drawn, after the boxes. Its vertices form two lines, 0 to 1
    // across and 2 to 3 upright.
    rend::IVertexBlock* cross = draws[2].block;
    ASSERT_EQ(cross->getNumVertices(), 4u);
    const Vec3 ends[4] = {Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 1, 0)};
    for (unsigned int v = 0; v < 4; ++v) {
        EXPECT_EQ(vertexPosition(cross, v), ends[v]);
        EXPECT_EQ(vertexColour(cross, v), 0xFF00FF00u);
    }
    EXPECT_NE(std::find(font->lines.begin(), font->lines.end(), "8,24 Edit mode: Select"), font->lines.end());
    EXPECT_NE(std::find(font->lines.begin(), font->lines.end(), "300,24 Randomize: off"), font->lines.end());
}

TEST_F(ObjectEditor2Test, WithoutAViewItIsMadeButDrawsNothing) {
    tool->setActive(true);
    renderer->calls.clear();
    const std::vector<Draw> none = [&] {
        std::vector<Draw> draws;
        // Any block drawn adds an entry, so an empty vector proves that none was.
        renderer->onDrawBlock = [&] { draws.push_back({}); };
        tool->draw(font.get(), nullptr);
        // The hook refers to the local vector and must be taken off before that vector goes out of
        // scope.
        renderer->onDrawBlock = nullptr;
        return draws;
    }();
    EXPECT_TRUE(tool->isCreated());
    EXPECT_EQ(tool->modifiers().size(), 8u);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(font->lines.empty());
}

TEST_F(ObjectEditor2Test, MouseMotionIsDividedByTheSensitivityOfTheHeldKeys) {
    struct Case {
        // With both keys held the divisor is that of Ctrl, 10, so Ctrl takes precedence over
        // Shift.
        std::set<int> keys;
        float divisor;
        bool inverted;
    };
    for (const Case& c : {Case{{}, 25.0f, false}, Case{{kScanShift}, 100.0f, false}, Case{{kScanCtrl}, 10.0f, false},
             Case{{kScanShift, kScanCtrl}, 10.0f, false}, Case{{}, 25.0f, true}}) {
        // A new tool for each case starts with the pointer at the origin, so the position after
        // one frame equals that frame's motion.
        SmartPtr<TestTool<ObjectEditor2Base>> fresh{new TestTool<ObjectEditor2Base>()};
        tool = fresh;
        activate();
        tool->mInvertMouse = c.inverted;
        // The keys and motion of the previous case are removed before the camera mode is left, or
        // they would already move the new pointer there.
        keyboard->keys.clear();
        mouse->axes.clear();
        toggleCameraMode();
        keyboard->keys = c.keys;
        // Motion is axis times frame time over divisor: 0.5 * 0.1 / 25 = 0.002 on x. On y, 0.25 *
        // 0.1 / 25 gives -0.001, and +0.001 when inverted.
        mouse->axes = {{0, 0.5f}, {1, 0.25f}};
        frame(0.1f);
        EXPECT_FLOAT_EQ(tool->pointer().x, 0.05f / c.divisor) << c.divisor;
        EXPECT_FLOAT_EQ(tool->pointer().y, (c.inverted ? 0.025f : -0.025f) / c.divisor) << c.divisor;
        // The stored sensitivity stays.
        EXPECT_EQ(tool->mMouseSensitivity, 25.0f);
    }
}

TEST_F(ObjectEditor2Test, ThePointerStopsAtTheEdgeWhileTheModifierGetsWhereItWasSent) {
    activate();
    FakeModifier& modifier = fakeModifier();
    // Both coordinates lie outside -1 to 1: the stored pointer becomes (1, -1), while the modifier
    // is given 1.5 and -3 as sent, so a drag can go on past the edge.
    tool->addMousePos(1.5f, -3.0f, ModifierShift, nullptr);
    EXPECT_EQ(tool->pointer(), Vec2(1.0f, -1.0f));
    EXPECT_EQ(tool->pointerPixel(), std::make_pair(800, 600));
    EXPECT_EQ(modifier.calls("pos"), std::vector<std::string>{"pos 1.5 -3 4"});
    tool->addMousePos(0.5f, 0.5f, ModifierNone, nullptr);
    // The previous pointer is the clamped position, not the one that was sent.
    EXPECT_EQ(tool->previousPointer(), Vec2(1.0f, -1.0f));
    // Pixels count from the top left, so y is turned over: x = (0.5 + 1) / 2 * 800 = 600 and y =
    // (1 - 0.5) / 2 * 600 = 150.
    EXPECT_EQ(tool->pointerPixel(), std::make_pair(600, 150));
}

TEST_F(ObjectEditor2Test, AListLineIsHoveredInSelectModeAndAPressThereSelectsItsObject) {
    activate();
    const auto [first, second] = twoSelected();
    ASSERT_EQ(tool->clickableAreas().size(), 2u);
    // Lines start at 40 and are 12 apart, so the second begins at 52.
    EXPECT_EQ(tool->clickableAreas()[1].y0, 52.0f);

    // In the move mode the line is not hovered.
    tool->addKeyUp('2', 0, nullptr);
    // Row 57 lies between the second line's start at 52 and 64, where a third line would start.
    const Vec2 onSecond = pixel(50, 57);
    tool->addMousePos(onSecond.x, onSecond.y, 0, nullptr);
    EXPECT_EQ(tool->hoveredObject(), nullptr);
    // The font adds to its lists with every draw. They are emptied so that indices 0 and 1 are the
    // list's two lines from this draw.
    font->lines.clear();
    font->lineColours.clear();
    tool->draw(font.get(), view.get());
    EXPECT_EQ(font->lineColours[1].argb(), 0xFF00AA00u);

    tool->addKeyUp('1', 0, nullptr);
    // The point is the same as in the move mode above, so the hover comes from the change of mode
    // alone.
    tool->addMousePos(onSecond.x, onSecond.y, 0, nullptr);
    EXPECT_EQ(tool->hoveredObject(), second);
    font->lines.clear();
    font->lineColours.clear();
    tool->draw(font.get(), view.get());
    EXPECT_EQ(font->lines[0], "8,40 box");
    EXPECT_EQ(font->lineColours[0].argb(), 0xFF00AA00u);
    EXPECT_EQ(font->lineColours[1].argb(), 0xCC00FF00u);

    // The press reaches the modifier while both are still selected.
    FakeModifier& modifier = fakeModifier();
    // The fake has the select mode's name and key, and the line has to be hovered again under it
    // before the press.
    tool->addMousePos(onSecond.x, onSecond.y, 0, nullptr);
    tool->addMouseLeft(true, 0, nullptr);
    EXPECT_EQ(modifier.calls("left"), std::vector<std::string>{"left 1 0 sel 2"});
    // A press on a line replaces the whole selection with that line's object; it does not add to
    // it or take from it.
    EXPECT_EQ(tool->selection(), SelectionList{second});
}

// A long list runs past the screen's bottom: the lines there are not sent to the font, yet every line keeps its
// clickable area and every object its box.
TEST_F(ObjectEditor2Test, ListLinesBelowTheScreenAreNotDrawn) {
    activate();
    for (int i = 0; i < 50; ++i)
        tool->select(make("box", Vec3(100.0f + float(i), 5, 120)));
    struct Case {
        unsigned int screenHeight;
        std::string lastLine;  // the last list line drawn
        std::size_t lines;
    };
    // Lines at 40 + 12 i; without a video mode nothing is known to lie outside.
    for (const Case& c : {Case{600, "8,592 box", 47}, Case{100, "8,88 box", 5}, Case{0, "8,628 box", 50}}) {
        // At height 600 the last line starts at 40 + 12 * 46 = 592, which makes 47; the next would
        // start at 604. At height 100 the fifth starts at 88, and the sixth, at exactly 100, is
        // already left out.
        renderer->videoMode.height = c.screenHeight;
        font->lines.clear();
        const std::vector<Draw> draws = drawn();
        // List lines are told apart by their column, x = 8, which they share with the mode line;
        // that one is taken out by its text.
        std::vector<std::string> list;
        for (const std::string& line : font->lines)
            if (line.rfind("8,", 0) == 0 && line != "8,24 Edit mode: Select")
                list.push_back(line);
        ASSERT_EQ(list.size(), c.lines) << c.screenHeight;
        EXPECT_EQ(list.back(), c.lastLine) << c.screenHeight;
        EXPECT_EQ(tool->clickableAreas().size(), 50u);
        // The fiftieth line starts at 40 + 12 * 49 = 628 and keeps its area even where it is below
        // the screen.
        EXPECT_EQ(tool->clickableAreas().back().y0, 628.0f);
        EXPECT_EQ(draws.size(), 51u);  // the boxes and the pointer cross
    }
}

TEST_F(ObjectEditor2Test, CameraModeKeepsThePointerAndTheInputButButtonsStillReachTheModifier) {
    activate();
    FakeModifier& modifier = fakeModifier();
    // One player input and one game input get a value, to see whether the tool lets them through
    // or clears them.
    playerInput.setInputIsMapped(4, true);
    playerInput.setInput(4, 0.7f);
    gameInput.setInputIsMapped(2, true);
    gameInput.setInput(2, 1.0f);
    mouse->axes = {{0, 1.0f}, {1, 1.0f}};
    mouse->buttons = 2;
    frame();
    // An activated editor starts in camera mode: the motion and the inputs are left to the game,
    // and only the button goes to the modifier.
    EXPECT_TRUE(tool->cameraMode());
    EXPECT_EQ(tool->pointer(), Vec2(0, 0));
    EXPECT_EQ(playerInput.getInput(4), 0.7f);
    EXPECT_EQ(gameInput.getInput(2), 1.0f);
    EXPECT_EQ(modifier.calls("right"), std::vector<std::string>{"right 1 0 sel 0"});

    toggleCameraMode();
    EXPECT_FALSE(tool->cameraMode());
    // The mouse axes are still deflected from above, so the pointer moves as soon as the camera
    // mode is off, and the same inputs now read 0.
    EXPECT_NE(tool->pointer(), Vec2(0, 0));
    EXPECT_EQ(playerInput.getInput(4), 0.0f);
    EXPECT_EQ(gameInput.getInput(2), 0.0f);
    // The space went to the modifier first, with the final 0.
    EXPECT_EQ(modifier.calls("key"), (std::vector<std::string>{"key 0", "key 32", "key 0"}));
}

// A frame that runs two input samples updates the devices twice before the tool looks: the second update has
// no edge left of what went down or up in the first, and the tool still sees each once.
TEST_F(ObjectEditor2Test, AButtonThatWentDownOrUpInAnEarlierSampleOfTheFrameReachesTheModifierOnce) {
    activate();
    FakeModifier& modifier = fakeModifier();
    // The explicit update is the first sample and the one inside frame the second, so the button's
    // edge is already past when the tool runs.
    const auto twoSamples = [&](unsigned int buttons) {
        mouse->buttons = buttons;
        devices->update(0.0f);
        frame();
    };
    // The left button is held for two frames and up for two, then the right goes down and up. The
    // repeated states must add no calls.
    for (unsigned int buttons : {1u, 1u, 0u, 0u, 2u, 0u})
        twoSamples(buttons);
    EXPECT_EQ(modifier.calls("left"), (std::vector<std::string>{"left 1 0 sel 0", "left 0 0 sel 0"}));
    EXPECT_EQ(modifier.calls("right"), (std::vector<std::string>{"right 1 0 sel 0", "right 0 0 sel 0"}));
}

TEST_F(ObjectEditor2Test, ALeftButtonHeldForAFifthOfASecondAddsTheDragBit) {
    activate();
    FakeModifier& modifier = fakeModifier();
    toggleCameraMode();
    // This held key puts 8 into the modifier bits of every call below.
    keyboard->keys = {kScanV};
    mouse->buttons = 1;
    modifier.log.clear();
    // Steps that add up exactly: 0.2, 0.075, then below 0.
    for (int i = 0; i < 3; ++i)
        frame(0.125f);
    // The third frame takes the remaining time to 0.075 - 0.125 = -0.05, and the drag bit 16 joins
    // the 8 to make 24. The button itself is reported just once, at the press.
    EXPECT_EQ(modifier.calls("pos"), (std::vector<std::string>{"pos 0 0 8", "pos 0 0 8", "pos 0 0 24"}));
    EXPECT_EQ(modifier.calls("left"), std::vector<std::string>{"left 1 8 sel 0"});
}

TEST_F(ObjectEditor2Test, HotKeysChooseAndResetTheModes) {
    activate();
    // Keys 8 and 0 are not in the list because they act on the selection instead of choosing a
    // mode. Select comes last, so that its key has to change the mode too, although the editor
    // starts in it.
    for (const auto& [key, name] : {std::pair{'2', "Move"}, std::pair{'3', "Rotate"}, std::pair{'4', "Scale (group)"},
             std::pair{'5', "Create"}, std::pair{'6', "Delete"}, std::pair{'7', "Replace"}, std::pair{'9', "Link"},
             std::pair{'1', "Select"}}) {
        type(std::string(1, key));
        frame();
        EXPECT_EQ(mode(), name) << key;
    }
    FakeModifier first("One", 'a'), second("Two", 'b');
    tool->useModifiers({&first, &second});
    // Only the first log is emptied, so the second still shows its creation ahead of the reset.
    first.log.clear();
    tool->addKeyUp('b', 0, nullptr);
    EXPECT_EQ(mode(), "Two");
    EXPECT_EQ(second.log, (std::vector<std::string>{"create", "reset"}));
    // The mode left is reset too, so that a drag of it ends with its edit committed.
    EXPECT_EQ(first.log, (std::vector<std::string>{"key 98", "reset"}));
}

TEST_F(ObjectEditor2Test, EscapeTypedDuringADragPutsTheObjectBackAndTheEditsMarkTheLevel) {
    activate();
    clearLevelChanged();
    world::IObject* box = make("box", Vec3(100, 5, 120));
    tool->select(box);
    type("2");
    frame();
    ASSERT_EQ(mode(), "Move");
    const Vec3 before = box->getAbsolutePosition();
    // The drag is left open, with the button down, so that each use below can end it in its own
    // way: by Escape or by a change of mode.
    auto dragAlongX = [&] {
        tool->addKeyUp('x', 0, view.get());
        tool->addMousePos(0.0f, 0.0f, 0, view.get());
        tool->addMouseRight(true, 0, view.get());
        tool->addMousePos(0.3f, 0.0f, 0, view.get());
    };
    dragAlongX();
    EXPECT_NE(Vec3(box->getAbsolutePosition()), before);
    // The Escape is typed and reaches the tool in the next frame, so the path from the keyboard to
    // the open edit is covered, not just the modifier's own handling.
    type("\x1b");
    frame();
    EXPECT_EQ(Vec3(box->getAbsolutePosition()), before) << "Escape cancels the drag";
    tool->addMouseRight(false, 0, view.get());
    EXPECT_FALSE(levelHasUnsavedChanges());

    // A drag whose mode is left is committed there.
    dragAlongX();
    const Vec3 moved = box->getAbsolutePosition();
    // The mode changes in the middle of the drag. The edit must be closed at this point, since the
    // release below goes to the rotate mode and can no longer commit it.
    type("3");
    frame();
    EXPECT_EQ(mode(), "Rotate");
    EXPECT_TRUE(levelHasUnsavedChanges());
    tool->addMouseRight(false, 0, view.get());
    EXPECT_EQ(Vec3(box->getAbsolutePosition()), moved);

    clearLevelChanged();
    tool->addKeyUp('8', 0, nullptr);
    EXPECT_TRUE(levelHasUnsavedChanges()) << "a clone";
    clearLevelChanged();
    tool->addKeyUp('.', 0, nullptr);
    EXPECT_TRUE(levelHasUnsavedChanges()) << "a delete";
    clearLevelChanged();
}

TEST_F(ObjectEditor2Test, CloneRandomiseAndTheRandomiseSwitch) {
    activate();
    // Nothing is selected yet, so the clone key must make no object.
    tool->addKeyUp('8', 0, nullptr);
    EXPECT_EQ(boxCount(), 0u);

    world::IObject* box = make("box", Vec3(100, 5, 120));
    scaleableGeometry(box)->setScale(Vec3(2, 3, 4));
    tool->select(box);
    tool->addKeyUp('8', 0, nullptr);
    ASSERT_EQ(boxCount(), 2u);
    // The clone is taken from the end of the registry, which is ordered by id, and the next check
    // makes sure it is not the original.
    world::IObject* clone = world::objectManager->getAllRegisteredObjects().rbegin()->second;
    EXPECT_NE(clone, box);
    tarvos::test::expectMatrixNear(clone->getAbsoluteTransformation(), box->getAbsoluteTransformation());
    EXPECT_EQ(scaleableGeometry(clone)->getScale(), Vec3(2, 3, 4));
    EXPECT_TRUE(clone->getFlags() & 0x40000);
    // The selection stays on the original, so the randomising below changes the box and not its
    // copy.
    EXPECT_EQ(tool->selection(), SelectionList{box});

    tool->randParameters().scaleEnabled = true;
    // With equal limits the random scale has one possible value, which makes the result exact.
    tool->randParameters().minScale = tool->randParameters().maxScale = Vec3(5, 5, 5);
    // This key randomises the selection once. It works with the randomise switch off and leaves it
    // off; the switch is the matter of "r" below.
    tool->addKeyUp('0', 0, nullptr);
    EXPECT_FALSE(tool->randParameters().randomize);
    EXPECT_EQ(scaleableGeometry(box)->getScale(), Vec3(5, 5, 5));

    for (const char* expected : {"300,24 Randomize: on", "300,24 Randomize: off"}) {
        type("r");
        frame();
        font->lines.clear();
        tool->draw(font.get(), view.get());
        EXPECT_NE(std::find(font->lines.begin(), font->lines.end(), expected), font->lines.end()) << expected;
    }
}

TEST_F(ObjectEditor2Test, DeletingASelectionDestroysEachTreeOnce) {
    activate();
    world::IObject* tank = make("tank", Vec3(100, 5, 130));
    world::IObject* part = tank->getChild();
    world::IObject* lone = make("thing", Vec3(90, 5, 130));
    // The part is selected ahead of the tank that owns it, so a plain walk through the selection
    // would delete the part first and then meet it again in the tank's tree.
    tool->select(part);
    tool->select(tank);
    tool->select(lone);
    tool->addKeyUp(8, 0, nullptr);
    EXPECT_TRUE(tool->selection().empty());
    // Destroyed objects are only flagged until destroyObjects runs, so they can still be read
    // here. After that call the tank, the part and the lone object must not be touched.
    EXPECT_TRUE(tank->isObjectDestroyed());
    EXPECT_TRUE(lone->isObjectDestroyed());
    // The part went with the tank, still its child.
    EXPECT_EQ(part->getParent(), world::getCompositeObject(tank));
    world::objectManager->destroyObjects();

    // An object listed twice is left alone.
    world::IObject* twice = make("thing", Vec3(95, 5, 130));
    tool->select(twice);
    tool->select(twice);
    tool->addKeyUp('.', 0, nullptr);
    EXPECT_FALSE(twice->isObjectDestroyed());

    // A tank a player sits in (on its part) stays; the lone object beside it goes.
    world::IObject* ridden = make("tank", Vec3(100, 5, 140));
    world::IObject* beside = make("thing", Vec3(90, 5, 140));
    tarvos::test::FakePlayerManager players;
    tarvos::test::ScopedSlot<world::IPlayerManager*> playersSlot{world::playerManager, &players};
    tarvos::test::FakePlayer gunner("gunner");
    // The player sits in the child and not in the tank itself, so the tank is kept only if its
    // parts are searched for players as well.
    gunner.vehicle = ridden->getChild();
    players.add(gunner);
    tool->select(ridden);
    tool->select(beside);
    tarvos::test::DebugCapture capture;
    tool->addKeyUp(8, 0, nullptr);
    EXPECT_FALSE(ridden->isObjectDestroyed());
    EXPECT_TRUE(beside->isObjectDestroyed());
    // The refusal is reported with one error, for the ridden tank; the object deleted beside it
    // adds none.
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST_F(ObjectEditor2Test, SpawnRelatedTemplatesShowTheirFacts) {
    // The templates must exist before objects can be made from them, so these lines are run first.
    for (const char* line : {"ObjectTemplate.create SpawnPoint start", "ObjectTemplate.create ControlPoint hill",
             "ObjectTemplate.create ObjectSpawner depot"})
        engine.run(line);
    activate();
    struct Case {
        const char* templateName;
        std::vector<std::string> lines;
    };
    for (const Case& c : {Case{"start", {"8,324 SpawnPoint: start", "8,344 Group: ", "8,364 SpawnId: "}},
             Case{"hill", {"8,324 ControlPoint: hill", "8,344 Team: 0", "8,364 ObjectSpawnerId: -1",
                              "8,384 SpawnGroupId: -1"}},
             Case{"depot", {"8,324 ObjectSpawner: depot", "8,344 Team: 0", "8,364 OSId: -1"}},
             Case{"thing", {}}}) {
        world::IObject* object = make(c.templateName, Vec3(100, 5, 120));
        // The facts are to come from this case's object alone, so the previous one is taken out of
        // the selection.
        tool->selection().clear();
        tool->select(object);
        font->lines.clear();
        tool->renderSpawnPointInfo(font.get());
        // A template of none of the three kinds, "thing", must give no lines at all. The check
        // also stops the test before the loop reads past a shorter list.
        ASSERT_EQ(font->lines.size(), c.lines.size()) << c.templateName;
        // Just the start of each line is compared, so whatever value follows "Group: " or
        // "SpawnId: " does not matter.
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(font->lines[i].substr(0, c.lines[i].size()), c.lines[i]) << c.templateName;
    }
}

TEST_F(ObjectEditor2Test, ClicksWithoutAViewPickNothingInAnyMode) {
    activate();
    world::IObject* target = make("box", Vec3(100, 5, 120), 2.0f);
    // The pointer is placed over the target, so the missing view is the reason that nothing is
    // picked, not a miss.
    const Vec2 over = pointerAt(Vec3(100, 5, 120));
    const std::size_t before = objectCount();
    // These are the modes that act on a left click: select, create, delete, replace and link. The
    // three expectations together cover them, as a wrong pick would show in the selection, the
    // object count or the target.
    for (char key : {'1', '5', '6', '7', '9'}) {
        tool->addKeyUp(key, 0, nullptr);
        tool->addMousePos(over.x, over.y, 0, nullptr);
        tool->addMouseLeft(true, 0, nullptr);
        tool->addMouseLeft(false, 0, nullptr);
        EXPECT_TRUE(tool->selection().empty()) << key;
        EXPECT_EQ(objectCount(), before) << key;
        EXPECT_FALSE(target->isObjectDestroyed()) << key;
    }
}

TEST_F(ObjectEditor2Test, EntriesWhoseObjectsWentAreDroppedBeforeInputAndDrawing) {
    activate();
    // With false the thing is selected first and the box second, so the entry that goes is the
    // first and the kept one has to move up.
    const auto [kept, gone] = twoSelected(false);
    gone->destroy();
    // After this the selection still lists an object that no longer exists, and the draw must drop
    // the entry before it looks at the object.
    world::objectManager->destroyObjects();

    const std::vector<Draw> draws = drawn();
    EXPECT_EQ(draws.size(), 2u);  // the kept box, first now, and the pointer
    // The kept box was second and now has the first object's colour, so the dropped entry leaves
    // no gap in the order.
    EXPECT_EQ(vertexColour(draws[0].block, 0), 0xFF80FF00u);
    EXPECT_EQ(tool->selection(), SelectionList{kept});
    ASSERT_EQ(tool->clickableAreas().size(), 1u);
    EXPECT_EQ(tool->clickableAreas()[0].object, kept);
    // The input path is run as well, outside the camera mode where the pointer and the list are in
    // use, and must leave the kept entry alone.
    toggleCameraMode();
    frame();
    EXPECT_EQ(tool->selection(), SelectionList{kept});
}

}  // namespace
}  // namespace quor::tal2::tool
