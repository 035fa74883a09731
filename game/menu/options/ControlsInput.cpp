/*
 * Ties the game's input constants to control modes and key slots in five fixed tables and hands
 * them out as read-only spans. Callers take a group through its own function or pick it by type
 * through controlsGroup. A slot may appear in several tables, so one key can serve inputs of more
 * than one group. The rows hold strings built at run time, so other static initialisers must not
 * count on them being ready.
 */
#include "game/menu/options/ControlsInput.h"

namespace quor::gw::menu {

namespace controls_input_table {

const char* const kHold = "c_CMPushAndHold";
const char* const kOnce = "c_CMNonRepetive";
const char* const kAxis = "";

// Slots need be neither ascending nor adjacent. Six of them, such as 2 for c_GISayAll, return in
// the player table, so one binding drives both inputs; 60 and 64 occur only here.
const ControlsInput kCommonGameInputs[] = {
    {"c_GISayAll", kOnce, 2},
    {"c_GISayTeam", kOnce, 3},
    {"c_GIInGameMenu", kOnce, 60},
    {"c_GITogglePause", kOnce, 64},
    {"c_GIShowScoreBoard", kHold, 58},
    {"c_GIToolTip", kOnce, 65},
    {"c_GIScreenShot", kOnce, 68},
    {"c_GIShowMapVote", kHold, 80},
};

// c_PIMenuSelect9 is common to all groups through slot 1, while the selections 1 to 6 have slots
// of their own in each of the three tables below.
const ControlsInput kCommonPlayerInputs[] = {
    {"c_PISayAll", kOnce, 2},
    {"c_PISayTeam", kOnce, 3},
    {"c_PIUse", kHold, 0},
    {"c_PIMenuSelect9", kOnce, 1},
    {"c_PIMap", kOnce, 56},
    {"c_PIZoomMap", kOnce, 57},
    {"c_PIShowScoreBoard", kHold, 58},
    {"c_PICameraMode1", kOnce, 4},
    {"c_PICameraMode2", kOnce, 5},
    {"c_PICameraMode3", kOnce, 42},
    {"c_PICameraMode4", kOnce, 61},
    {"c_PIToggleCameraMode", kOnce, 66},
    {"c_PIRadio1", kOnce, 69},
    {"c_PIRadio2", kOnce, 70},
    {"c_PIRadio3", kOnce, 71},
    {"c_PIRadio4", kOnce, 72},
    {"c_PIRadio5", kOnce, 73},
    {"c_PIRadio6", kOnce, 74},
    {"c_PIRadio7", kOnce, 75},
    {"c_PIRadio8", kOnce, 76},
    {"c_PIScreenShot", kOnce, 68},
    {"c_PIToolTip", kOnce, 65},
    {"c_PIShowMapVote", kHold, 80},
    {"c_PIVoteYes", kOnce, 81},
    {"c_PIVoteNo", kOnce, 82},
};

// An axis row also uses up the slot after its own: c_PIThrottle covers 6 and 7, c_PIYaw 8 and 9,
// so the next free slot is 10.
const ControlsInput kInfantryInputs[] = {
    {"c_PIThrottle", kAxis, 6},
    {"c_PIYaw", kAxis, 8},
    {"c_PIAction", kOnce, 10},
    {"c_PIWalk", kHold, 11},
    {"c_PIFire", kHold, 13},
    {"c_PIReload", kOnce, 14},
    {"c_PIAltFire", kHold, 15},
    {"c_PINextItem", kOnce, 16},
    {"c_PIPrevItem", kOnce, 17},
    {"c_PIMenuSelect1", kOnce, 18},
    {"c_PIMenuSelect2", kOnce, 19},
    {"c_PIMenuSelect3", kOnce, 20},
    {"c_PIMenuSelect4", kOnce, 21},
    {"c_PIMenuSelect5", kOnce, 22},
    {"c_PIMenuSelect6", kOnce, 23},
    {"c_PICrouch", kHold, 24},
    {"c_PILie", kOnce, 25},
    {"c_PIDrop", kOnce, 59},
};

// The last two rows reuse the infantry slots 16 and 17, so rebinding them changes both groups.
// Input names repeat across tables as well: c_PIFire has slot 13, 62 or 63 depending on the group,
// so a name alone does not identify a row.
const ControlsInput kLandSeaInputs[] = {
    {"c_PIThrottle", kAxis, 26},
    {"c_PIYaw", kAxis, 28},
    {"c_PIPitch", kAxis, 30},
    {"c_PIAltFire", kHold, 34},
    {"c_PIMenuSelect1", kOnce, 35},
    {"c_PIMenuSelect2", kOnce, 36},
    {"c_PIMenuSelect3", kOnce, 37},
    {"c_PIMenuSelect4", kOnce, 38},
    {"c_PIMenuSelect5", kOnce, 39},
    {"c_PIMenuSelect6", kOnce, 40},
    {"c_PIFire", kHold, 62},
    {"c_PINextItem", kOnce, 16},
    {"c_PIPrevItem", kOnce, 17},
};

// The four axes fill 43 to 50. The menu selections are split, with 1 to 3 at 53 to 55 and 4 to 6
// at 77 to 79, so a slot cannot be computed from the selection number.
const ControlsInput kAirInputs[] = {
    {"c_PIThrottle", kAxis, 43},
    {"c_PIYaw", kAxis, 45},
    {"c_PIPitch", kAxis, 47},
    {"c_PIRoll", kAxis, 49},
    {"c_PIAltFire", kHold, 51},
    {"c_PIMenuSelect1", kOnce, 53},
    {"c_PIMenuSelect2", kOnce, 54},
    {"c_PIMenuSelect3", kOnce, 55},
    {"c_PIFire", kHold, 63},
    {"c_PIMouseLook", kHold, 67},
    {"c_PIMenuSelect4", kOnce, 77},
    {"c_PIMenuSelect5", kOnce, 78},
    {"c_PIMenuSelect6", kOnce, 79},
};

}  // namespace controls_input_table

using namespace controls_input_table;

// The spans point into the static tables without copying and take their length from the array, so
// a new row needs no count changed.
std::span<const ControlsInput> commonGameInputs() { return kCommonGameInputs; }
std::span<const ControlsInput> commonPlayerInputs() { return kCommonPlayerInputs; }
std::span<const ControlsInput> infantryInputs() { return kInfantryInputs; }
std::span<const ControlsInput> landSeaInputs() { return kLandSeaInputs; }
std::span<const ControlsInput> airInputs() { return kAirInputs; }

std::span<const ControlsInput> controlsGroup(ControlsType type) {
    switch (type) {
    case CommonGame:
        return kCommonGameInputs;
    case CommonPlayer:
        return kCommonPlayerInputs;
    case Infantry:
        return kInfantryInputs;
    case LandSea:
        return kLandSeaInputs;
    case Air:
        return kAirInputs;
    }
    // Reached by a number cast to the enum that matches no case; a loop over the empty span then
    // does nothing.
    return {};
}

}  // namespace quor::gw::menu
