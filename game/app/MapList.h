#pragma once
// The application object's map list: the rotation of levels in order (each with its game play mode and the
// mod that holds it), every mod an entry ever named, the level being played and the level chosen to be
// played next. The rotation runs in list order from the current level, wraps from the last entry to the
// first, starts from the first entry when the current level is not in the list, and a chosen next level
// wins over it.
#include "game/api/ISetup.h"

#include <set>
#include <string>
#include <vector>

namespace quor::gw {

class MapList {
public:
    // The entry of the words a script gives (the mode word read as stringToGPM reads it).
    static MapListEntry makeEntry(const std::string& level, const std::string& modeWord, const std::string& mod);
    // The map-list file carries level and mod names as single words, and paths are built from them: a name
    // that is empty or holds a blank, a double quote, a control character, a path separator or "..", that
    // begins with "c_" or "v_" or is "->" (ScriptSafeText.h) cannot be one.
    static bool isPlainName(const std::string& name);
    // Both names plain; otherwise an error record that names the refused one, and false.
    static bool checkNames(const std::string& level, const std::string& mod);
    // "tarvos/levels/" + level + "/".
    static std::string levelToPath(const std::string& level) { return "tarvos/levels/" + level + "/"; }

    // Appends the entry and remembers its mod.
    void add(const MapListEntry& entry);
    // Every entry goes; the mods stay.
    void clear() { mEntries.clear(); }
    const std::vector<MapListEntry>& getEntries() const { return mEntries; }
    const std::set<std::string>& getActiveMods() const { return mActiveMods; }

    void setCurrent(const MapListEntry& entry) { mCurrent = entry; }
    const MapListEntry& getCurrent() const { return mCurrent; }
    // Once set, it stays for the rest of the run.
    void setPending(const MapListEntry& entry) { mPending = entry; }
    const MapListEntry& getPending() const { return mPending; }

    // The chosen next level when it names one; else the entry after the first that equals the current
    // level; else, with wrap, the first entry; else the one shared empty entry (empty names, mode 0).
    const MapListEntry& nextLevel(bool wrap) const;

private:
    std::vector<MapListEntry> mEntries;
    std::set<std::string> mActiveMods;
    MapListEntry mCurrent{std::string(), GamePlayMode(0), std::string()};
    MapListEntry mPending;
};

}  // namespace quor::gw
