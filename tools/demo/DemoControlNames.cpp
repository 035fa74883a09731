/*
 * Answers two questions about the key slots of the controls page: which words describe a slot, and
 * which slots a group lists. The words come from a table searched by slot number, the lists from
 * the menu's own slot lists, so the order of rows on a page is set there and not by the table. A
 * slot can be listed and still have no words, and a caller has to allow for that.
 */
#include "tools/demo/DemoControlNames.h"

#include "game/menu/options/ControlSlots.h"

#include <utility>

namespace quor::tal2::tool {

namespace demo_control_names {

// By the slot's control (the controls table's input of that slot) and, for an axis, the half the slot takes.
constexpr std::pair<int, const char*> kNames[] = {
    // Common to every player.
    {0, "Use"},
    {1, "Radio menu"},
    {2, "Chat to all"},
    {3, "Chat to team"},
    {4, "First person view"},
    {5, "Chase view"},
    {42, "Far chase view"},
    {61, "Free view"},
    {56, "Map"},
    {57, "Zoom map"},
    {58, "Score board"},
    {60, "Game menu"},
    {64, "Pause"},
    {65, "Tool tips"},
    {66, "Next view"},
    {68, "Screen shot"},
    {69, "Radio message 1"},
    {70, "Radio message 2"},
    {71, "Radio message 3"},
    {72, "Radio message 4"},
    {73, "Radio message 5"},
    {74, "Radio message 6"},
    {75, "Radio message 7"},
    {76, "Radio message 8"},
    {80, "Map vote"},
    {81, "Vote yes"},
    {82, "Vote no"},
    // Infantry.
    {6, "Move forward"},
    {7, "Move back"},
    {8, "Step right"},
    {9, "Step left"},
    {10, "Jump"},
    {11, "Walk"},
    {13, "Fire"},
    {14, "Reload"},
    {15, "Alternate fire"},
    {16, "Next weapon"},
    {17, "Previous weapon"},
    {18, "Weapon 1"},
    {19, "Weapon 2"},
    {20, "Weapon 3"},
    {21, "Weapon 4"},
    {22, "Weapon 5"},
    {23, "Weapon 6"},
    {24, "Crouch"},
    {25, "Lie down"},
    {59, "Drop kit"},
    // Land and sea vehicles.
    {26, "Accelerate"},
    {27, "Brake and reverse"},
    {28, "Turn right"},
    {29, "Turn left"},
    {30, "Aim up"},
    {31, "Aim down"},
    {34, "Alternate fire"},
    {35, "Seat 1"},
    {36, "Seat 2"},
    {37, "Seat 3"},
    {38, "Seat 4"},
    {39, "Seat 5"},
    {40, "Seat 6"},
    {62, "Fire"},
    // Aircraft.
    {43, "Throttle up"},
    {44, "Throttle down"},
    {45, "Rudder right"},
    {46, "Rudder left"},
    {47, "Nose down"},
    {48, "Nose up"},
    {49, "Roll left"},
    {50, "Roll right"},
    {51, "Alternate fire"},
    {52, "Air brake"},
    {53, "Seat 1"},
    {54, "Seat 2"},
    {55, "Seat 3"},
    {77, "Seat 4"},
    {78, "Seat 5"},
    {79, "Seat 6"},
    {63, "Fire"},
    {67, "Look around"},
};

}  // namespace demo_control_names

// Walks the table from the top and returns the first match, so its order is free but a second
// entry for the same slot would never be found. Slot 26 gives "Accelerate"; slot 12 has no entry
// and gives the empty text, never null, so callers can look at the first character without a null
// test.
const char* demoControlName(int slot) {
    for (const auto& [known, name] : demo_control_names::kNames)
        if (known == slot)
            return name;
    return "";
}

// Each player's list opens with the same number of common slots, kCommonSlotCount. Group 1 is that
// opening part, taken from the infantry list; the other groups are what follows it in their own
// lists. The result is a view into the menu's list, not a copy.
std::span<const int> demoGroupSlots(int group) {
    using gw::menu::kCommonSlotCount;
    switch (group) {
    case 1:
        return gw::menu::infantrySlotList().first(kCommonSlotCount);
    case 2:
        return gw::menu::infantrySlotList().subspan(kCommonSlotCount);
    case 3:
        return gw::menu::landSeaSlotList().subspan(kCommonSlotCount);
    case 4:
        return gw::menu::airSlotList().subspan(kCommonSlotCount);
    default:
        return {};
    }
}

}  // namespace quor::tal2::tool
