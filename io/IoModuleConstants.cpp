// The console constants the io module defines at start-up.
#include "io/api/Console.h"
#include "io/api/Input.h"
#include "io/console/GlobalConsoles.h"
#include "io/IoModuleConstants.h"

#include <iterator>
#include <sstream>

namespace quor::tal2::io {

// Turns numbers into text and defines them as console constants, since a console keeps a
// constant's value as a string. Two tables pair script names with input ids and serve both
// directions: addIoConstants walks them to define the names, and the two lookup functions search
// them to get from an id back to its name. A row added to a table therefore reaches both uses at
// once.
void addConstantHelper(const std::string& name, unsigned int value) {
    std::ostringstream text;
    text << value;
    addConstantToAllConsoles(name, text.str());
}

void addConstantFloatHelper(const std::string& name, float value) {
    std::ostringstream text;
    text << value;
    addConstantToAllConsoles(name, text.str());
}

namespace {

// One table row. The name points to a string literal, so it can be handed out without a copy. The
// value is unsigned and the rows are brace-initialised constants, so a negative id would be
// rejected as a narrowing conversion when compiling.
struct Constant {
    const char* name;
    unsigned int value;
};

// In the order they are defined (which only matters for a name defined twice; none is).
constexpr Constant kGameInputs[] = {
    {"c_GIMenu", GIMenu}, {"c_GIToggleConsole", GIToggleConsole}, {"c_GIEscape", GIEscape}, {"c_GIUp", GIUp},
    {"c_GIDown", GIDown}, {"c_GILeft", GILeft}, {"c_GIRight", GIRight}, {"c_GIDelete", GIDelete},
    {"c_GIBack", GIBack}, {"c_GIScript1", GIScript1}, {"c_GIScript2", GIScript2}, {"c_GIScript3", GIScript3},
    {"c_GIScript4", GIScript4}, {"c_GIScript5", GIScript5}, {"c_GIScript6", GIScript6},
    {"c_GIScript7", GIScript7}, {"c_GIScript8", GIScript8}, {"c_GIScript9", GIScript9},
    {"c_GIScript10", GIScript10}, {"c_GIScript11", GIScript11}, {"c_GIScript12", GIScript12},
    {"c_GIPageUp", GIPageUp}, {"c_GIPageDown", GIPageDown}, {"c_GIRightShift", GIRightShift},
    {"c_GILeftShift", GILeftShift}, {"c_GILeftCtrl", GILeftCtrl}, {"c_GIRightCtrl", GIRightCtrl},
    {"c_GILeftAlt", GILeftAlt}, {"c_GIRightAlt", GIRightAlt}, {"c_GIOk", GIOk}, {"c_GITab", GITab},
    {"c_GIEnter", GIEnter}, {"c_GICancel", GICancel}, {"c_GIQuit", GIQuit}, {"c_GIMouseLookX", GIMouseLookX},
    {"c_GIMouseLookY", GIMouseLookY}, {"c_GIMouseWheelDown", GIMouseWheelDown},
    {"c_GIMouseWheelUp", GIMouseWheelUp}, {"c_GIInGameMenu", GIInGameMenu}, {"c_GISayAll", GISayAll},
    {"c_GISayTeam", GISayTeam}, {"c_GIToolTip", GIToolTip}, {"c_GIScreenShot", GIScreenShot},
    {"c_GITogglePause", GITogglePause}, {"c_GIShowScoreBoard", GIShowScoreBoard},
    {"c_GIShowMapVote", GIShowMapVote}, {"c_GINone", GINone},
};

// Kept apart from the game inputs because a lookup by number must know which kind of id it has;
// the prefixes c_GI and c_PI keep the names distinct on the console, as with c_GIMouseLookX and
// c_PIMouseLookX.
constexpr Constant kPlayerInputs[] = {
    {"c_PIShowScoreBoard", PIShowScoreBoard}, {"c_PIShowMapVote", PIShowMapVote}, {"c_PIVoteYes", PIVoteYes},
    {"c_PIVoteNo", PIVoteNo}, {"c_PILie", PILie}, {"c_PICrouch", PICrouch}, {"c_PIYaw", PIYaw},
    {"c_PIPitch", PIPitch}, {"c_PIRoll", PIRoll}, {"c_PIThrottle", PIThrottle}, {"c_PIMouseLookX", PIMouseLookX},
    {"c_PIMouseLookY", PIMouseLookY}, {"c_PICameraX", PICameraX}, {"c_PICameraY", PICameraY},
    {"c_PINumInput", PINumInput}, {"c_PIFire", PIFire}, {"c_PIAltFire", PIAltFire}, {"c_PIReload", PIReload},
    {"c_PIAction", PIAction}, {"c_PIUse", PIUse}, {"c_PIMouseLook", PIMouseLook}, {"c_PIDrop", PIDrop},
    {"c_PIMap", PIMap}, {"c_PIZoomMap", PIZoomMap}, {"c_PINextItem", PINextItem}, {"c_PIPrevItem", PIPrevItem},
    {"c_PICommunication", PICommunication}, {"c_PIWalk", PIWalk}, {"c_PIRun", PIRun},
    {"c_PIToggleCameraMode", PIToggleCameraMode}, {"c_PICameraMode1", PICameraMode1},
    {"c_PICameraMode2", PICameraMode2}, {"c_PICameraMode3", PICameraMode3}, {"c_PICameraMode4", PICameraMode4},
    {"c_PIToggleCamera", PIToggleCamera}, {"c_PINone", PINone}, {"c_PIMenuSelect1", PIMenuSelect1},
    {"c_PIMenuSelect2", PIMenuSelect2}, {"c_PIMenuSelect3", PIMenuSelect3}, {"c_PIMenuSelect4", PIMenuSelect4},
    {"c_PIMenuSelect5", PIMenuSelect5}, {"c_PIMenuSelect6", PIMenuSelect6}, {"c_PIMenuSelect7", PIMenuSelect7},
    {"c_PIMenuSelect8", PIMenuSelect8}, {"c_PIMenuSelect9", PIMenuSelect9}, {"c_PIRadio1", PIRadio1},
    {"c_PIRadio2", PIRadio2}, {"c_PIRadio3", PIRadio3}, {"c_PIRadio4", PIRadio4}, {"c_PIRadio5", PIRadio5},
    {"c_PIRadio6", PIRadio6}, {"c_PIRadio7", PIRadio7}, {"c_PIRadio8", PIRadio8},
    {"c_PIScreenShot", PIScreenShot}, {"c_PIToolTip", PIToolTip}, {"c_PISayAll", PISayAll},
    {"c_PISayTeam", PISayTeam},
};

// Takes a half-open range, end being one past the last row, so an empty range defines nothing.
void addAll(const Constant* begin, const Constant* end) {
    for (const Constant* c = begin; c != end; ++c)
        addConstantHelper(c->name, c->value);
}

// Linear search in table order: if two rows held the same value, the earlier name would be
// returned. The stored value is cast to int so that the comparison is between signed numbers.
const char* nameOf(const Constant* begin, const Constant* end, int id) {
    for (const Constant* c = begin; c != end; ++c)
        if (static_cast<int>(c->value) == id)
            return c->name;
    // Callers must test for null before building a std::string from the result.
    return nullptr;
}

}  // namespace

// Searches the game table only, so a player input's id passed here gives null or the name of an
// unrelated game input.
const char* gameInputName(int id) { return nameOf(std::begin(kGameInputs), std::end(kGameInputs), id); }

const char* playerInputName(int id) { return nameOf(std::begin(kPlayerInputs), std::end(kPlayerInputs), id); }

// Needs both consoles to exist, as every value goes to all of them. The input names are taken from
// the tables; the other constants are spelled out here.
void addIoConstants() {
    // This build is a release build of the Win32 code base (as the port has always been).
    addConstantToAllConsoles("c_Debug", "0");
    addConstantToAllConsoles("c_Release", "1");
    addConstantToAllConsoles("c_Xbox", "0");
    addConstantToAllConsoles("c_Win32", "1");
    // The five debug types are written as literal text, numbered 0 to 4 from debug to error, so a
    // change of numbering has to be made by hand here.
    addConstantToAllConsoles("c_DTDebug", "0");
    addConstantToAllConsoles("c_DTInfo", "1");
    addConstantToAllConsoles("c_DTWarning", "2");
    addConstantToAllConsoles("c_DTAssert", "3");
    addConstantToAllConsoles("c_DTError", "4");
    // These three go through the float helper, so scripts see "0.001", "10000" and "0".
    addConstantFloatHelper("c_CMMinFallTime", 0.001f);
    addConstantFloatHelper("c_CMNonRepetive", 10000.0f);
    addConstantFloatHelper("c_CMPushAndHold", 0.0f);
    // AccessType has no enumerator for an empty mask, hence the literal 0.
    addConstantHelper("c_noAccess", 0);
    addConstantHelper("c_endUserAccess", EndUserAccess);
    addConstantHelper("c_fullAccess", FullAccess);
    // TotalAccess is 7, the union of the bits 1, 2 and 4, whereas FullAccess is the single bit 2
    // and does not contain the end-user bit.
    addConstantHelper("c_totalAccess", TotalAccess);
    addAll(std::begin(kGameInputs), std::end(kGameInputs));
    // Uses the float helper because the other one takes an unsigned int: -1 passed there would
    // wrap and, with 32 bits, be written as "4294967295".
    addConstantFloatHelper("c_NIGhostAlways", -1.0f);
    addAll(std::begin(kPlayerInputs), std::end(kPlayerInputs));
}

}  // namespace quor::tal2::io
