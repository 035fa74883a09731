// The server program's content steps: no menus, options or profiles; the settings scripts alone before the first
// world, without the profile's (its game.setProfile line is the game's own).
#include "game/app/Profiles.h"
#include "game/app/SetupContent.h"

namespace quor::gw {

int profileMachineClass(const SetupPartsInUse&) { return 1; }

void SetupContent::runProfileScript() {}

void SetupContent::loadOptions() {}

bool SetupContent::initMenu() { return true; }

void SetupContent::checkForPatch() {}

}  // namespace quor::gw
