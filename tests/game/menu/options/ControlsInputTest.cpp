// The controls table: its five groups' sizes, the slots no entry takes, the slots two groups share (and no
// others), and that the second slot of an axis input is nobody's index.
#include "game/menu/options/ControlsInput.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tarvos::test {
namespace {

using namespace quor::gw::menu;

// Walks the table group by group and gathers which groups name each slot, then compares the result
// with the slots expected to be unused or shared. An entry with an empty control mode takes two
// slots, its own and the next, and the second is noted without a group. Lookups by name go through
// one group at a time, since the same name stands in several groups with different slots.
constexpr ControlsType kTypes[] = {CommonGame, CommonPlayer, Infantry, LandSea, Air};

TEST(ControlsInputTable, FiveGroupsOfTheirSizesLeaveFiveSlotsUnusedAndShareOnlyTheNamedOnes) {
    const std::map<ControlsType, std::size_t> sizes = {{CommonGame, 8}, {CommonPlayer, 25}, {Infantry, 18},
        {LandSea, 13}, {Air, 13}};
    std::map<int, std::set<ControlsType>> groupsOfSlot;
    std::set<int> indexes;
    for (ControlsType type : kTypes) {
        const auto group = controlsGroup(type);
        EXPECT_EQ(group.size(), sizes.at(type)) << type;
        std::set<int> own;
        for (const ControlsInput& input : group) {
            // insert() reports false for a slot already seen in this group; another group may
            // still take it.
            EXPECT_TRUE(own.insert(input.mIndex).second) << "twice in one group: " << input.mIndex;
            EXPECT_TRUE(input.mControlMode.empty() || input.mControlMode == "c_CMPushAndHold" ||
                        input.mControlMode == "c_CMNonRepetive")
                << input.mInputName;
            groupsOfSlot[input.mIndex].insert(type);
            indexes.insert(input.mIndex);
            // operator[] alone makes an empty set: an entry at 8 would mark 9 as taken, yet not as
            // shared.
            if (input.mControlMode.empty())
                groupsOfSlot[input.mIndex + 1];
        }
    }
    EXPECT_TRUE(controlsGroup(static_cast<ControlsType>(5)).empty());

    for (int slot : {12, 32, 33, 41, 52})
        EXPECT_EQ(groupsOfSlot.count(slot), 0u) << slot;
    // The map is ordered, so its last key is the highest slot.
    EXPECT_EQ(groupsOfSlot.rbegin()->first, 82);
    std::map<int, std::set<ControlsType>> shared;
    for (const auto& [slot, types] : groupsOfSlot) {
        if (types.size() > 1)
            shared[slot] = types;
    }
    const std::set<ControlsType> common = {CommonGame, CommonPlayer};
    const std::set<ControlsType> items = {Infantry, LandSea};
    const std::map<int, std::set<ControlsType>> expected = {{2, common}, {3, common}, {16, items}, {17, items},
        {58, common}, {65, common}, {68, common}, {80, common}};
    EXPECT_EQ(shared, expected);

    // A second pass, because a group read later could have taken the slot after an axis.
    for (ControlsType type : kTypes) {
        for (const ControlsInput& input : controlsGroup(type)) {
            if (input.mControlMode.empty()) {
                EXPECT_EQ(indexes.count(input.mIndex + 1), 0u) << input.mInputName << " " << input.mIndex;
            }
        }
    }
}

TEST(ControlsInputTable, OneInputTakesItsOwnSlotInEachVehicleGroup) {
    // The first match wins, and -1 stands for a name the group lacks.
    const auto indexOf = [](ControlsType type, const char* name) {
        for (const ControlsInput& input : controlsGroup(type)) {
            if (input.mInputName == name)
                return input.mIndex;
        }
        return -1;
    };
    EXPECT_EQ(indexOf(Infantry, "c_PIFire"), 13);
    EXPECT_EQ(indexOf(LandSea, "c_PIFire"), 62);
    EXPECT_EQ(indexOf(Air, "c_PIFire"), 63);
    EXPECT_EQ(indexOf(Air, "c_PIRoll"), 49);
    EXPECT_EQ(indexOf(Infantry, "c_piFire"), -1) << "names compare exactly";
}

}  // namespace
}  // namespace tarvos::test
