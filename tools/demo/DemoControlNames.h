#pragma once
// What each key slot of the controls page does, in the words the CONTROLS pages show beside its keys ("Fire",
// "Move forward"), and the slots each group's page lists, in the order of the group's tab.
#include <span>

namespace quor::tal2::tool {

// Empty for a slot no group lists.
const char* demoControlName(int slot);
// Group 1 common, 2 infantry, 3 land and sea, 4 air; none for another.
std::span<const int> demoGroupSlots(int group);

}  // namespace quor::tal2::tool
