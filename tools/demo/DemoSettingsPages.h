#pragma once
// The options menu's general, sound and video pages, each with SAVE, DEFAULTS and BACK along its foot. General:
// the player's name. Sound: sound off, the master and music volumes, music on, the voices, voices in the game's
// language, the sound detail, the sampling quality and hardware playback. Video: the performance presets (low,
// medium, high) and the eight values they set, and the display modes to choose from.
#include "tools/demo/DemoOptionsPage.h"

#include <vector>

namespace quor::tal2::tool {

// The sound and video pages' settings, as the pages show them.
std::vector<optionsMenus::Setting> demoSoundSettings();
std::vector<optionsMenus::Setting> demoVideoSettings();

// False when a name cannot be registered.
bool buildDemoGeneralPage(vyne::System& system, vyne::NameNode* page, const Press& leave, vyne::Function* sound);
bool buildDemoSoundPage(vyne::System& system, vyne::NameNode* page, const Press& leave, vyne::Function* sound);
bool buildDemoVideoPage(vyne::System& system, vyne::NameNode* page, const Press& leave, vyne::Function* sound);

}  // namespace quor::tal2::tool
