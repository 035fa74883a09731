// The server program's content steps: no menus or options; the settings scripts alone before the first world.
#include "game/app/Profiles.h"
#include "game/app/SetupContent.h"

namespace quor::gw {

int profileMachineClass(const SetupPartsInUse&) { return 1; }

void SetupContent::loadOptions() {}

bool SetupContent::initMenu() { return true; }

void SetupContent::checkForPatch() {}

}  // namespace quor::gw
