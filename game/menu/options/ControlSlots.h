#pragma once
// The controls page's 83 key slots (the indexes of the controls table) as its groups see them: the slot lists
// of the infantry, land/sea and air tabs, each beginning with the 27 common slots; the group of a slot (1
// common, 2 infantry, 3 land/sea, 4 air, 0 none: slots 12, 32, 33, 41); the axis pairs, whose two slots take
// the two directions of one axis; and the menu folder of a group.
#include <span>
#include <string>

namespace quor::gw::menu {

constexpr int kControlSlots = 83;
// Positions 0 to 26 of every tab's list.
constexpr int kCommonSlotCount = 27;

std::span<const int> infantrySlotList();
std::span<const int> landSeaSlotList();
std::span<const int> airSlotList();

int controlGroupOf(int slot);
// The other slot of the slot's axis pair; 0 for a slot without one.
int axisPartnerOf(int slot);
// "Options/Controls/Common/" ... "Options/Controls/Air/" for groups 1 to 4; "" for group 0.
std::string groupFolder(int group);

}  // namespace quor::gw::menu
