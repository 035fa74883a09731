#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

class Modes : public Framework {
protected:
    // An area under the System, its Mode moved by hand; the System's own Mode is focused.
    void SetUp() override {
        Framework::SetUp();
        area = make<ModeNode>("area");
        system.firstNode() = area;
    }
    std::vector<int> frame(float seconds = 0.1f) {
        area->events.clear();
        EXPECT_TRUE(system.update(seconds));
        return types(*area);
    }
    void movePointer(float x) { system.pointerMove(x, 0); }
    ModeNode* area = nullptr;
};

TEST(Mode, FlagsTravelInTheSignOfTheirValues) {
    Mode mode(2, 2, true);
    EXPECT_EQ(mode.storedState(), -3.0f);
    EXPECT_EQ(mode.state(), 2.0f);
    EXPECT_TRUE(mode.inside());
    EXPECT_EQ(mode.position(), 2.0f);
    EXPECT_FALSE(mode.focused());
    Mode zero(0, 3, false);
    EXPECT_EQ(zero.storedState(), 0.0f);
    EXPECT_FALSE(zero.inside());
}

TEST_F(Modes, ThePositionFollowsTheStateAtThreeUnitsASecond) {
    Mode mode(Mode::PRESSED, 1, false);
    Rectangle r;
    std::vector<float> positions;
    for (int i = 0; i < 3; ++i) {
        mode.update(system, nullptr, nullptr, r, 0.5f, false, true);
        positions.push_back(mode.position());
    }
    EXPECT_EQ(positions, (std::vector<float>{2.5f, 3, 3}));
    Mode down(Mode::NORMAL, 3, false);
    down.update(system, nullptr, nullptr, r, 0.5f, false, true);
    EXPECT_EQ(down.position(), 1.5f);
    EXPECT_EQ(down.paintDirection(system, nullptr), -3.0f);
}

TEST_F(Modes, TheFirstEnabledUpdateEnablesOnly) {
    EXPECT_EQ(frame(), std::vector<int>{EVENT_ENABLE});
    EXPECT_EQ(area->ownMode.state(), Mode::NORMAL);
    EXPECT_EQ(frame(), std::vector<int>{});
}

TEST_F(Modes, PointerInAndOutMoveBetweenNormalAndFocus) {
    frame();
    area->wantFocus = true;
    EXPECT_EQ(frame(), (std::vector<int>{EVENT_GAIN_FOCUS, EVENT_POINTER_IN}));
    EXPECT_EQ(area->ownMode.state(), Mode::FOCUS);
    movePointer(5);
    EXPECT_EQ(frame(), std::vector<int>{EVENT_POINTER_MOVE});
    EXPECT_EQ(frame(), std::vector<int>{}) << "the pointer stood still";
    area->wantFocus = false;
    EXPECT_EQ(frame(), (std::vector<int>{EVENT_LOST_FOCUS, EVENT_POINTER_OUT}));
    EXPECT_EQ(area->ownMode.state(), Mode::NORMAL);
}

TEST_F(Modes, UnderTheLockAFocusedAreaKeepsFocusAndPressAndHearsMovesOutside) {
    frame();
    area->wantFocus = true;
    frame();
    area->ownMode.setState(Mode::PRESSED);
    system.increaseLockCount();
    area->wantFocus = false;
    EXPECT_EQ(frame(), std::vector<int>{EVENT_POINTER_OUT});
    for (float x : {10.0f, 20.0f}) {
        movePointer(x);
        EXPECT_EQ(frame(), std::vector<int>{EVENT_POINTER_MOVE_OUT});
        EXPECT_TRUE(area->ownMode.focused());
        EXPECT_EQ(area->ownMode.state(), Mode::PRESSED);
    }
    EXPECT_EQ(frame(), std::vector<int>{});
    system.decreaseLockCount();
    EXPECT_EQ(frame(), std::vector<int>{EVENT_LOST_FOCUS});
    EXPECT_FALSE(area->ownMode.focused());
}

TEST_F(Modes, DisablingAFocusedAreaLosesFocusThenDisables) {
    frame();
    area->wantFocus = true;
    frame();
    ASSERT_EQ(area->ownMode.state(), Mode::FOCUS);
    system.mode().setState(Mode::DISABLED);  // the parent's state decides enabled
    area->events.clear();
    Rectangle r;
    area->iterateUpdate(system, system.mode(), r, 0.1f);
    EXPECT_EQ(types(*area), (std::vector<int>{EVENT_LOST_FOCUS, EVENT_DISABLE}));
    EXPECT_EQ(area->ownMode.state(), Mode::DISABLED);
    EXPECT_FALSE(area->ownMode.focused());
}

TEST_F(Modes, AForcedStateHoldsWhileThePointerEventsStillCome) {
    area->forced = true;
    area->forcedState = Mode::PRESSED;
    EXPECT_EQ(frame(), std::vector<int>{}) << "a forced Mode is not enabled by events";
    EXPECT_EQ(area->ownMode.state(), Mode::PRESSED);
    area->wantFocus = true;
    EXPECT_EQ(frame(), (std::vector<int>{EVENT_GAIN_FOCUS, EVENT_POINTER_IN}));
    EXPECT_EQ(area->ownMode.state(), Mode::PRESSED);
    movePointer(3);
    EXPECT_EQ(frame(), std::vector<int>{EVENT_POINTER_MOVE});
    area->wantFocus = false;
    EXPECT_EQ(frame(), (std::vector<int>{EVENT_LOST_FOCUS, EVENT_POINTER_OUT}));
    EXPECT_EQ(area->ownMode.state(), Mode::PRESSED);
}

TEST_F(Modes, ModeEventsStopBelowAnotherNodeWithItsOwnMode) {
    ModeNode* inner = make<ModeNode>("inner");
    RecordingNode* leaf = make("leaf");
    RecordingNode* deep = make("deep");
    area->child = leaf;
    leaf->setNextNode(0, inner);
    inner->child = deep;
    inner->forced = true;  // keeps its own events out of the journal
    inner->forcedState = Mode::NORMAL;
    frame();
    EXPECT_EQ(RecordingNode::journal[0], "area event 21");
    std::vector<std::string> reached;
    for (const std::string& line : RecordingNode::journal)
        if (line.find(" event 21") != std::string::npos)
            reached.push_back(line);
    EXPECT_EQ(reached, (std::vector<std::string>{"area event 21", "leaf event 21", "inner event 21"}));
}

}  // namespace
}  // namespace quor::vyne::test
