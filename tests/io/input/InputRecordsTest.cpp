// The input records: mapped and analogue masks, values visible only while mapped, and refused ids.
#include "io/api/Input.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

namespace quor::tal2::io {
namespace {

TEST(InputRecords, AValueIsSeenOnlyWhileItsInputIsMapped) {
    PlayerInput input;
    EXPECT_FALSE(input.setInput(PIFire, 1.0f)) << "unmapped: refused";
    EXPECT_EQ(input.getInput(PIFire), 0.0f);
    input.setInputIsMapped(PIFire, true);
    ASSERT_TRUE(input.setInput(PIFire, 0.75f));
    // Unmapping hides the value but does not erase it; reads give 0 until the input is mapped
    // again.
    input.setInputIsMapped(PIFire, false);
    EXPECT_EQ(input.getInput(PIFire), 0.0f);
    EXPECT_FALSE(input.testInput(PIFire));
    input.setInputIsMapped(PIFire, true);
    EXPECT_EQ(input.getInput(PIFire), 0.75f) << "the stored value comes back";
}

TEST(InputRecords, OnlyAValueAboveOneHalfTestsTrue) {
    GameInput input;
    for (int id : {GIEscape, GIShowMapVote})
        input.setInputIsMapped(id, true);
    // The comparison is strict, so exactly 0.5 is off and 0.5001 is on. The sign counts too: -1 is
    // off despite its size.
    const std::pair<float, bool> cases[] = {{0.5f, false}, {0.5001f, true}, {1.0f, true}, {-1.0f, false}};
    for (auto [value, on] : cases) {
        input.setInput(GIShowMapVote, value);
        EXPECT_EQ(input.testInput(GIShowMapVote), on) << value;
    }
    // A bool is stored as 1 or 0, so it lands clearly on either side of one half.
    input.setInput(GIEscape, true);
    EXPECT_EQ(input.getInput(GIEscape), 1.0f);
    input.setInput(GIEscape, false);
    EXPECT_EQ(input.getInput(GIEscape), 0.0f);
}

TEST(InputRecords, AnIdOutsideTheRecordIsReportedAndChangesNothing) {
    PlayerInput input;
    // Every id is mapped first, so a refusal below can only come from the range check and not from
    // the mask.
    for (int id = 0; id < PINumInput; ++id)
        input.setInputIsMapped(id, true);
    input.setInput(PIVoteNo, 0.25f);
    const PlayerInput before = input;
    tarvos::test::DebugCapture capture;
    EXPECT_FALSE(input.setInput(55, 1.0f));
    EXPECT_FALSE(input.setInput(-1, true));
    GameInput game;
    EXPECT_FALSE(game.setInput(GINone, true));
    // The maximum in the message is the number of inputs, not the last valid id: with 55 inputs
    // the ids run from 0 to 54. GINone is 47, just past the end of the game record.
    EXPECT_EQ(capture.errors(),
        (std::vector<std::string>{"1 setInput out of range: 55. Max is: 55", "2 setInput out of range: -1. Max is: 55",
            "2 setInput out of range: 47. Max is: 47"}));
    for (int id = 0; id < PINumInput; ++id)
        EXPECT_EQ(input.getInput(id), before.getInput(id)) << id;
    // Reading outside the record gives false and 0.
    EXPECT_FALSE(input.testInput(55));
    EXPECT_EQ(input.getInput(55), 0.0f);
}

TEST(InputRecords, ClearingKeepsTheMasks) {
    PlayerInput input;
    input.setInputIsMapped(PIYaw, true);
    input.setInputIsAnalog(PIYaw, true);
    input.setInputIsMapped(PIVoteNo, true);
    input.setInput(PIYaw, -0.5f);
    input.setInput(PIVoteNo, 1.0f);
    input.clearAllInput();
    EXPECT_TRUE(input.isMapped(PIYaw) && input.isAnalog(PIYaw) && input.isMapped(PIVoteNo));
    // The input is still mapped, so this 0 is the stored value itself and not one hidden by the
    // mask.
    EXPECT_EQ(input.getInput(PIYaw), 0.0f);
    EXPECT_EQ(input.getInput(PIVoteNo), 0.0f);
}

}  // namespace
}  // namespace quor::tal2::io
