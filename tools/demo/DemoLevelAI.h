#pragma once
// The demo level's AI files, made on the level loaded headless as an AI level: its bot script run (the path
// maps it declares, its strategic areas and strategies), the path maps created with the shared random
// generator seeded to a fixed value (the searches' tie-breaks draw from it) so that the same level always gives
// the same bytes, and the strategic-area script written back as the AI saves it. Then both go into the level's
// archive, where the level's bots read them.
#include <string>

namespace quor::tal2::tool {

// The level's folder below the root, as the game names it.
inline constexpr const char* kDemoLevelPath = "tarvos/levels/demo/";
// The level's bot script, below the level's folder.
inline constexpr const char* kDemoBotScript = "SinglePlayer/Skirmish.con";
// The scripts a hosted game with bots runs before its level, in order.
inline constexpr const char* kDemoAIScripts[] = {"Tarvos/Game/AIDefault.con", "Tarvos/Game/AIBehaviours.con"};

// Runs the loaded level's bot script; false (reported) when it cannot be run.
bool runDemoBotScript();
// Creates the maps the bot script declared (their 8-bit pictures, for people to look at, deleted), loads them
// and gives back the validation report, empty when they are sound; false (reported) without path finding or
// when the maps written do not load.
bool makeDemoLevelMaps(std::string& report);
// The strategic areas made again from the level's area script on the maps now loaded (order positions are
// checked against them), then written back through the AI's saveAll; false (reported) when it cannot be
// run or written.
bool rewriteDemoStrategicAreas();
// Moves the loose files of the level's "Pathfinding" and "AI" folders below the root into the level's
// archive, which is packed anew (a file already there is replaced); false (reported) when it cannot be read or
// written.
bool packDemoLevelAIFiles(const std::string& root);

}  // namespace quor::tal2::tool
