#pragma once
// The default settings of the demo's game root ("Settings/Default/" of the base mod, and
// "Settings/VideoDefault.con"), made by setting values on the game's own options pages and saving them: the
// four control scripts of a playable layout, the low, medium and high variants of the video, sound and general
// options, the five index and profile files. The game's build only: the server's root has none of them.
#include <map>
#include <string>

namespace quor::tal2::tool {

// The machine classes a new profile's files are made for, as the first start copies them.
inline constexpr const char* kDemoMachineClasses[] = {"Low", "Medium", "High"};

// The default settings by path below the root ("Mods/TARVOS/Settings/Default/VideoLow.con"); empty (reported)
// when the pages could not make them or a script of theirs was refused.
std::map<std::string, std::string> demoDefaultSettings();

// The lines of a video settings script that a preset holds, in their order: the display mode (the display
// preferences decide over its numbers) and the eight quality setters a performance level fixes, without the level,
// which acts on the live state.
std::string videoPresetLines(const std::string& videoScript);

}  // namespace quor::tal2::tool
