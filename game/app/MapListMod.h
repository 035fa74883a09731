#pragma once
// The running mod as the map list names it: the file's words are read as they stand, separated by white
// space; the first word that reads "game.setcurrentlevel" in any case is followed by the current level, its
// game play mode word and its mod id.
#include <string>

namespace quor::gw {

struct MapListMod {
    std::string level;
    std::string gamePlayMode;
    std::string modId;
    // The line (from 1) of "game.setcurrentlevel"; 0 when there is none.
    int line = 0;
    // The mode word and the mod id were both there.
    bool found() const { return !gamePlayMode.empty() && !modId.empty(); }
};

MapListMod readMapListMod(const std::string& text);

}  // namespace quor::gw
