#pragma once
// The installed mods (custom games) and the running mod's record. Every folder below "Mods" with an
// "init.con" is a custom game; discovery runs each mod's script once, with the console's script checksum
// on, while its lines fill the current record. The running mod's own "init.con" (run by engine start-up
// with the mod-path lock cleared) adds its mod paths. Mod ids compare ignoring case.
#include "game/api/CustomGame.h"

#include <map>
#include <string>
#include <vector>

namespace quor::gw {

class SetupRunningMod;

class Mods {
public:
    // The running mod: its id and the lock on its paths.
    explicit Mods(const SetupRunningMod& mod) : mMod(mod) {}

    // Builds the list; false (and an empty list) when the "Mods" folder lists nothing.
    bool initCustomGames();
    // The first record of the id, ignoring case; the running mod's record when none has it.
    CustomGame getCustomGame(const std::string& modId) const;
    const std::vector<CustomGame>& getCustomGameList() const { return mCustomGames; }
    // The installed mods' ids, in the list's order.
    std::vector<std::string> getCustomGameModIds() const;
    // The running mod's record (a copy).
    CustomGame getActiveGame() const;
    bool isInstalledMod(const std::string& modId) const;
    // A listed server's two mod ids: joinable unless it runs another mod that is not installed.
    bool isCompatibleServer(const std::string& modId, const std::string& secondModId) const;
    // "TARVOS", or the expansion whose folder the mod lists among its mod paths.
    std::string getGameIdFromModId(const std::string& modId) const;

    // The console's game.addModPath: into the record being read during discovery, into the running mod's
    // paths (with its lexicon) while its "init.con" runs, nowhere otherwise. A path outside the game's
    // folders is refused.
    void addModPath(const std::string& path);
    const std::vector<std::string>& getModPaths() const { return mModPaths; }
    bool getReadingCustomGame() const { return mReadingCustomGame; }

    // The running record's texts (the console's game.customGameName and its siblings).
    CustomGame& current() { return mCurrent; }

    // The icon a mod shows in server lists: its own "serverInfo.dds" or ".tga", the unknown-game icon for a
    // mod that is not installed, else none. Answers are kept for the rest of the run.
    std::string getServerInfoIcon(const std::string& modId) const;
    // Kept in a table that nothing else reads; a mod id already in it keeps its first icon.
    void addModServerInfoIcon(const std::string& modId, const std::string& icon);
    const std::map<std::string, std::string>& getModServerInfoIcons() const { return mModIcons; }

private:
    const SetupRunningMod& mMod;
    CustomGame mCurrent;
    std::vector<CustomGame> mCustomGames;
    std::vector<std::string> mModPaths;
    bool mReadingCustomGame = false;
    std::map<std::string, std::string> mModIcons;
};

// The icon of an unknown game and that of a game of several mods.
inline constexpr const char* kUnknownGameIcon = "Menu/serverInfo/unknown_game.tga";
inline constexpr const char* kMultiModIcon = "Menu/serverInfo/menu_icon_maps_16x16.dds";

}  // namespace quor::gw
