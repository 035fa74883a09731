// The server program's content steps: no menus, options, sounds, trees, sky or textures; the settings
// scripts alone before the first world, and a pause that changes only the game's status.
#include "game/app/ArchiveMounts.h"
#include "game/app/Profiles.h"
#include "game/app/SetupContent.h"
#include "game/app/WorldLoading.h"

namespace quor::gw {

int profileMachineClass(Setup&) { return 1; }

void SetupContent::loadOptions() {}

bool SetupContent::initMenu() { return true; }

void SetupContent::addLanguageRunTimeDirectory(const std::string&) {}

void SetupContent::checkForPatch() {}

void WorldLoading::prepareTrees() {}

void WorldLoading::closeSky() {}

void WorldLoading::showPaused(bool, bool) {}

void WorldLoading::createBillboards() {}

void reloadMipmapFreeTextures() {}

}  // namespace quor::gw
