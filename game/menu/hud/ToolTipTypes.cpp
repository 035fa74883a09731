// The vehicles' tool tips: each tool-tip type of a vehicle template (in the order of its script words) has its
// tool tip's number and text key.
#include "game/menu/hud/ToolTipManager.h"

#include <iterator>

namespace quor::gw::menu {

namespace {

// Indexed by the tool-tip type, so the order of the entries matters.
const char* const kVehicleToolTipKeys[] = {"TOOLTIP_HEAVY_TANK", "TOOLTIP_LIGHT_TANK", "TOOLTIP_ARTILLERY",
    "TOOLTIP_APC", "TOOLTIP_SCOUTCAR", "TOOLTIP_FIGHTER", "TOOLTIP_DIVE_BOMBER", "TOOLTIP_BOMBER", "TOOLTIP_AAGUN",
    "TOOLTIP_STATMAG", "TOOLTIP_DESTROYER", "TOOLTIP_BATTLESHIP", "TOOLTIP_CARRIER", "TOOLTIP_SUBMARINE",
    "TOOLTIP_LCVP", "TOOLTIP_DEFGUN", "TOOLTIP_BF110", "TOOLTIP_MOSQUITO", "TOOLTIP_ANTI_TANK_GUN",
    "TOOLTIP_ARMORED_CAR", "TOOLTIP_STURMGESCHUTZ", "TOOLTIP_M3GMC", "TOOLTIP_AW52", "TOOLTIP_HO229", "TOOLTIP_T95",
    "TOOLTIP_STURMTIGER", "TOOLTIP_FLAKPANZER", "TOOLTIP_T34CALLIOPE", "TOOLTIP_GOBLIN", "TOOLTIP_COMMANDORAFT",
    "TOOLTIP_C47", "TOOLTIP_LVT4", "TOOLTIP_HD42", "TOOLTIP_R75", "TOOLTIP_SCHWIMMWAGEN", "TOOLTIP_NATTER",
    "TOOLTIP_WASSERFALL", "TOOLTIP_ROCKETPACK", "TOOLTIP_RADARTOWER", "TOOLTIP_PTBOAT", "TOOLTIP_PTRAFT",
    "TOOLTIP_HELICOPTER", "TOOLTIP_ROCKETPLATFORM", "TOOLTIP_KETTENKRAD", "TOOLTIP_MUNITIONSPANZER", "TOOLTIP_M4A1",
    "TOOLTIP_SASWILLY"};
// Ties the table to types 0 to 46, the range getToolTipIndex maps; a new type needs a change in
// both.
static_assert(std::size(kVehicleToolTipKeys) == 47);

}  // namespace

// The numbers are not consecutive, so each run of types has its own offset: 14 gives 21, 16 gives
// 31, 22 gives 39, 29 gives 45 and 38 gives 57. Types 15 and 28 stand alone with 56 and 54. No two
// types share a number, which matters because the number identifies the tip's record.
ToolTipIndex ToolTipManager::getToolTipIndex(int t) {
    if (t >= 0 && t <= 14)
        return t + 7;
    if (t == 15)
        return 56;
    if (t >= 16 && t <= 21)
        return t + 15;
    if (t >= 22 && t <= 27)
        return t + 17;
    if (t == 28)
        return 54;
    if (t >= 29 && t <= 37)
        return t + 16;
    if (t >= 38 && t <= 46)
        return t + 19;
    return -1;
}

// An out of range type leaves out as it was, so the caller should give it a sensible value first.
void ToolTipManager::getToolTipString(int t, std::string& out) {
    if (t >= 0 && t < static_cast<int>(std::size(kVehicleToolTipKeys)))
        out = kVehicleToolTipKeys[t];
}

}  // namespace quor::gw::menu
