#pragma once
// The map-list settings file "Settings/maplist.con", the check a level chosen to be played next passes and the
// one a level to be hosted passes.
// The file is a console script that engine start-up and the server setup tool also read word by word: one
// "game.addLevel <level> <mode word> <mod>" line per entry in list order, then one "game.setCurrentLevel"
// line that names the level the next run plays.
#include "game/api/ISetup.h"

#include <string>
#include <vector>

namespace quor::gw {

std::string mapListText(const std::vector<MapListEntry>& entries, const MapListEntry& current);
// Writes the text anew at the path; false, with "error: couldn't open maplist.con for writing" on the
// console, when the file cannot be made.
bool writeMapListFile(const std::string& path, const std::string& text);

// The script a level's "gametypes" folder holds for the mode: "ctf.con", "tdm.con", "coop.con",
// "objectivemode.con", and "conquest.con" for conquest and any other value.
const char* modeScriptName(GamePlayMode mode);
// Whether the level holds its script for the entry's mode, looked for in a file system of its own (the
// program's stays as it is): the game folder's files and the level's archives of the mod
// ("Mods/<mod>/Archives/<level>.tpa" and its patches). False, with the reason on the console, when it does
// not or the file system cannot be made.
bool levelSupportsMode(const MapListEntry& entry);

// The packed archive that holds the entry's level: "Mods/<mod>/Archives/Tarvos/Levels/<level>.tpa".
std::string levelArchiveName(const MapListEntry& entry);
// Whether the entry's level can be loaded: its "Init.con" is in the level's archives of the mod or in the game
// folder, looked for as levelSupportsMode looks. False with the reason, which names the level and its archive
// (an archive that is there but cannot be read has reported itself).
bool levelLoads(const MapListEntry& entry, std::string& reason);

// Text for the console.
void consoleOutput(const std::string& text);

}  // namespace quor::gw
