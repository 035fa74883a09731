#pragma once
// The server program has no profiles: the remembered profile's line of the game folder's "Settings/Profile.con" (the
// server's root ships no defaults to copy per user) is the one settings line it does not know, and these are its two
// error lines.
#include <string>
#include <vector>

namespace tarvos::test {

inline const std::vector<std::string>& serverProfileErrors() {
    static const std::vector<std::string> lines{
        "Error mods/TARVOS/Settings/Profile.con (2): game.setProfile \"Custom\"",
        "Error mods/TARVOS/Settings/Profile.con: Unknown object or method!"};
    return lines;
}

// Either line, with the per-user file or (without a documents folder) the game folder's.
inline bool isServerProfileError(const std::string& line) {
    for (const char* ending : {"Settings/Profile.con (2): game.setProfile \"Custom\"",
             "Settings/Profile.con: Unknown object or method!"}) {
        const std::string tail(ending);
        if (line.rfind("Error ", 0) == 0 && line.size() >= tail.size() &&
            line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            return true;
    }
    return false;
}

}  // namespace tarvos::test
