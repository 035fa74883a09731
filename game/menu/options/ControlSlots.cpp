/*
 * Answers questions about slot numbers from fixed tables: which tabs list a slot, which group owns
 * it, and which slot is the other half of its axis. All functions are stateless, and the spans
 * point at constant arrays, so they stay valid for the whole run.
 */
#include "game/menu/options/ControlSlots.h"

#include <algorithm>
#include <utility>

namespace quor::gw::menu {

namespace control_slots {

// These must stay first in each list and number kCommonSlotCount, since controlGroupOf splits the
// lists at that position.
#define TARVOS_COMMON_SLOTS \
    0, 1, 2, 3, 4, 5, 42, 56, 57, 58, 60, 61, 64, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75, 76, 80, 81, 82
constexpr int kInfantry[] = {TARVOS_COMMON_SLOTS, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
    25, 59};
constexpr int kLandSea[] = {TARVOS_COMMON_SLOTS, 26, 27, 28, 29, 30, 31, 34, 35, 36, 37, 38, 39, 40, 62, 16, 17};
constexpr int kAir[] = {TARVOS_COMMON_SLOTS, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 63, 67, 77, 78, 79};
#undef TARVOS_COMMON_SLOTS

constexpr std::pair<int, int> kAxisPairs[] = {{6, 7}, {8, 9}, {16, 17}, {26, 27}, {28, 29}, {30, 31}, {43, 44},
    {45, 46}, {47, 48}, {49, 50}};

bool within(std::span<const int> slots, int slot) { return std::find(slots.begin(), slots.end(), slot) != slots.end(); }

}  // namespace control_slots

using namespace control_slots;

std::span<const int> infantrySlotList() { return kInfantry; }
std::span<const int> landSeaSlotList() { return kLandSea; }
std::span<const int> airSlotList() { return kAir; }

// Slot 30 is not among the first 27 and not in the infantry's rest, so it gives 3.
int controlGroupOf(int slot) {
    const std::span<const int> lists[] = {kInfantry, kLandSea, kAir};
    if (within(std::span(kInfantry).first(kCommonSlotCount), slot))
        return 1;
    // The first list that has it: slots 16 and 17 are the infantry's.
    for (int group = 2; group <= 4; ++group) {
        if (within(lists[group - 2].subspan(kCommonSlotCount), slot))
            return group;
    }
    return 0;
}

int axisPartnerOf(int slot) {
    for (const auto& [first, second] : kAxisPairs) {
        if (slot == first)
            return second;
        if (slot == second)
            return first;
    }
    // Slot 0 belongs to no pair, so 0 cannot be mistaken for a partner.
    return 0;
}

std::string groupFolder(int group) {
    // The empty first element keeps the index equal to the group number.
    constexpr const char* kFolders[] = {"", "/Common/", "/Infantry/", "/LandSea/", "/Air/"};
    if (group < 1 || group > 4)
        return {};
    return std::string("Options/Controls") + kFolders[group];
}

}  // namespace quor::gw::menu
