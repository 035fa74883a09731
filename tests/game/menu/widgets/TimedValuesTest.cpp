// The timed value nodes, updated alone: a value moved in two timed phases after a delay while go is non-zero, the
// Next form's action when it arrives, and the credits' fall by whole units to a reset value.
#include <cmath>

#include "game/menu/widgets/GwAddSubEffectNode.h"
#include "game/menu/widgets/GwCreditsNode.h"
#include "menu/Action.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/NodePaint.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/LabelStream.h"

namespace quor::vyne::test {
namespace {

using Lines = std::vector<std::string>;

class CountingAction : public Action {
public:
    bool onEvent(System&, Rectangle&, Mode&, EventData& event) override {
        ++fired;
        type = event.type;
        return true;
    }
    int fired = 0;
    int type = EVENT_NONE;
};

// Value 0 to 100, a quarter in the first phase of 1 s, the rest in 3 s, no delay; updates of a quarter second.
class TwoPhases : public WidgetTest {
protected:
    // Points a node at the fixture's data objects; a template because both node classes are bound
    // alike. Nodes bound here share those objects, so a test that goes on with another node has to
    // set back what the first one changed.
    template <class T>
    void bind(T& node) {
        node.value = &value, node.endValue = &end, node.startTime = &startTime, node.startPercentage = &share;
        node.endTime = &endTime, node.delay = &delay, node.up = &up, node.go = &go;
    }
    // The value after each of count updates.
    std::vector<float> values(Node& node, int count) {
        std::vector<float> seen;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(updateAlone(system, node, 0.25f));
            seen.push_back(value.value(system));
        }
        return seen;
    }

    // The change of 100 is 25 in 1 s and then 75 in 3 s: both rates are 25 a second, and an update
    // of a quarter second moves the value by 6.25. The data objects are declared before the node
    // and so outlive it.
    FloatData value{0}, end{100}, startTime{1}, share{0.25f}, endTime{3}, delay{0}, up{0}, go{1};
    GwAddSubEffectNode node;
};

TEST_F(TwoPhases, TheValueMovesAShareInTheFirstPhaseTheRestInTheSecondAndArrivesExactly) {
    bind(node);
    const std::vector<float> seen = values(node, 16);
    // Three steps of 6.25 give 18.75, the fourth ends the first phase at 25, fifteen give 93.75
    // and the sixteenth arrives. That same update sets go to 0.
    EXPECT_FLOAT_EQ(seen[2], 18.75f);
    EXPECT_NEAR(seen[3], 25, 1e-4) << "after 1 s";
    EXPECT_NEAR(seen[14], 93.75f, 1e-3);
    EXPECT_FLOAT_EQ(go.value(system), 0) << "arrived after 4 s";
    EXPECT_EQ(seen[15], 100.0f) << "exactly the end value";
    EXPECT_FLOAT_EQ(node.firstRate, 25);
    EXPECT_FLOAT_EQ(node.secondRate, 25);
    EXPECT_EQ(values(node, 2), (std::vector<float>{100, 100})) << "idle once go is 0";
    EXPECT_TRUE(node.runStartPending);
}

TEST_F(TwoPhases, ADelayHoldsTheValueUntilNoMoreThanAHundredthIsLeft) {
    struct Case {
        float delay;
        int held;  // updates before the value moves
    };
    // A delay of 0.5 runs down to 0.25 and then 0, which holds two updates; 0.3 runs down to 0.05,
    // still more than a hundredth, and so holds a second one; 0.01 holds none. Time left over from
    // the delay is not added to the first move, which is the plain 6.25.
    for (const Case& c : {Case{0.5f, 2}, Case{0.01f, 0}, Case{0.3f, 2}}) {
        SCOPED_TRACE(c.delay);
        value.set(system, 0.0f);
        go.set(system, 1.0f);
        delay.set(system, c.delay);
        // A new node for each case, since the one before is left in the middle of a run.
        GwAddSubEffectNode fresh;
        bind(fresh);
        const std::vector<float> seen = values(fresh, c.held + 1);
        for (int i = 0; i < c.held; ++i)
            EXPECT_EQ(seen[std::size_t(i)], 0.0f) << i;
        EXPECT_FLOAT_EQ(seen.back(), 6.25f);
    }
}

TEST_F(TwoPhases, GoZeroMidwayLeavesTheValueAndTheNextRunStartsFromThereWithNewRates) {
    bind(node);
    values(node, 2);
    go.set(system, 0.0f);
    EXPECT_EQ(values(node, 1), (std::vector<float>{12.5f}));
    EXPECT_FLOAT_EQ(node.elapsed, 0);
    go.set(system, 1.0f);
    // The new run has 100 - 12.5 = 87.5 to go. A quarter of that, 21.875, falls in the first
    // second, so this update adds 5.46875. Clearing go has put elapsed back to 0, so the old run
    // is not resumed.
    EXPECT_EQ(values(node, 1), (std::vector<float>{12.5f + 0.25f * 87.5f * 0.25f}));
    EXPECT_FLOAT_EQ(node.change, 87.5f);
}

TEST_F(TwoPhases, APhaseTimeOfZeroGivesNoRateEvenWhenTheTimeChangesDuringTheRun) {
    bind(node);
    startTime.set(system, 0.0f);
    values(node, 1);
    EXPECT_EQ(node.firstRate, 0.0f);
    EXPECT_FLOAT_EQ(value.value(system), 6.25f) << "the first phase skipped";
    // The rates are fixed when the run starts, but the phase time is read during it. With 0.25 s
    // elapsed, a first phase of 1 s applies again, still at the rate of 0 that a time of zero gave
    // it.
    startTime.set(system, 1.0f);
    EXPECT_EQ(values(node, 2), (std::vector<float>{6.25f, 6.25f})) << "the first phase again, at rate 0";
    EXPECT_TRUE(std::isfinite(value.value(system)));
}

TEST_F(TwoPhases, TheNextFormFiresItsActionOnceInTheUpdateThatArrives) {
    CountingAction action;
    GwAddSubNextEffectNode next;
    bind(next);
    next.nextAction = &action;
    std::vector<int> fired;
    for (int i = 0; i < 18; ++i) {
        EXPECT_TRUE(updateAlone(system, next, 0.25f));
        fired.push_back(action.fired);
    }
    // The sixteenth update, index 15, both arrives and fires; the two after it find go at 0 and do
    // not fire again.
    EXPECT_EQ(fired[14], 0);
    EXPECT_EQ(fired[15], 1);
    EXPECT_EQ(fired[17], 1);
    EXPECT_EQ(action.type, EVENT_BUTTON_PRESS);
}

TEST_F(TwoPhases, WithoutAnyOfItsVariablesTheUpdateStopsTheChain) {
    // Each round clears one reference through a pointer to member while the other seven stay
    // bound. The value is shared by the eight nodes and must still be 0 after them.
    for (Data* TwoPhaseRun::*field :
        {&TwoPhaseRun::value, &TwoPhaseRun::endValue, &TwoPhaseRun::startTime, &TwoPhaseRun::startPercentage,
            &TwoPhaseRun::endTime, &TwoPhaseRun::delay, &TwoPhaseRun::up, &TwoPhaseRun::go}) {
        GwAddSubEffectNode spoilt;
        bind(spoilt);
        spoilt.*field = nullptr;
        EXPECT_FALSE(updateAlone(system, spoilt, 0.25f));
    }
    EXPECT_FLOAT_EQ(value.value(system), 0);
    // Go comes last in both forms, behind the Next form's action, so it is kept out of the common
    // part. The lists are compared whole, order included.
    const Lines common{"ref Next node Node", "ref Value Data", "ref End value Data", "ref Start time Data",
        "ref Start percentage Data", "ref End time Data", "ref Delay Data", "ref Up Data"};
    Lines plain = common, withAction = common;
    plain.push_back("ref Go Data");
    withAction.insert(withAction.end(), {"ref Next action Action", "ref Go Data"});
    GwAddSubNextEffectNode next;
    EXPECT_EQ(streamedLabels(system, node), plain);
    EXPECT_EQ(streamedLabels(system, next), withAction);
}

// Credits from 0 to -1000 in 100 s, reset to 600, at 60 updates a second.
class Credits : public WidgetTest {
protected:
    // The speed is -1000 / 100 = -10 a second, a sixth of a unit in one update, yet the value
    // stays whole and falls by 1, so it takes 1000 updates to reach -1000.
    Credits() {
        node.value = &value, node.go = &go;
        node.endValue = -1000, node.time = 100, node.resetValue = 600;
    }
    std::vector<float> values(int count) {
        std::vector<float> seen;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(updateAlone(system, node, 1.0f / 60.0f));
            seen.push_back(value.value(system));
        }
        return seen;
    }

    FloatData value{0}, go{1};
    GwCreditsNode node;
};

TEST_F(Credits, TheValueFallsAWholeUnitAFrameAndResetsTheFrameAfterPassingTheEnd) {
    EXPECT_EQ(values(3), (std::vector<float>{-1, -2, -3}));
    EXPECT_FLOAT_EQ(node.speed, -10);
    // After 3 + 997 updates the value is -1000, which is not yet past the end. The next gives
    // -1001, and the reset takes an update of its own, so 600 shows before 599.
    values(997);
    EXPECT_EQ(values(2), (std::vector<float>{-1001, 600}));
    EXPECT_EQ(values(1), (std::vector<float>{599})) << "and on, while go lasts";
    go.set(system, 0.0f);
    EXPECT_EQ(values(2), (std::vector<float>{599, 599})) << "paused";
}

TEST_F(Credits, AnEndAboveTheStartResetsEveryUpdateAndATimeOfZeroStaysStill) {
    // The start, 0, is already below an end of 100, so the first update resets, and 600.75 arrives
    // as the whole number 600.
    node.endValue = 100;
    node.resetValue = 600.75f;
    EXPECT_EQ(values(2), (std::vector<float>{600, 600}));

    GwCreditsNode still;
    // The time is left at its default. The speed comes out as 0, and 5 lies above the end of
    // -1000, so there is neither a fall nor a reset.
    still.value = &value, still.go = &go, still.endValue = -1000, still.resetValue = 600;
    value.set(system, 5.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(updateAlone(system, still, 1.0f / 60.0f));
    EXPECT_EQ(value.value(system), 5.0f);
    EXPECT_EQ(still.speed, 0.0f);

    still.go = nullptr;
    EXPECT_FALSE(updateAlone(system, still, 0.1f));
    still.go = &go, still.value = nullptr;
    EXPECT_FALSE(updateAlone(system, still, 0.1f));
    EXPECT_EQ(streamedLabels(system, node), (Lines{"ref Next node Node", "ref Value Data", "float End value",
                                                "float Reset value", "float Time", "ref Go Data"}));
}

}  // namespace
}  // namespace quor::vyne::test
