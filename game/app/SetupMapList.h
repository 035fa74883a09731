#pragma once
// The application object's map list and game starts, as the application object owns them: the map list with
// its current and next level and its file, the game starts and local players, the campaigns and the content
// checksums. Every program has it; a test may hand the application object another part in its place
// (SetupParts::mapList).
//
// Level and mod names given to addLevel, setCurrentLevel and setNextLevel go into "Settings/maplist.con"
// unquoted (engine start-up and the server setup tool read it word by word) and into paths: a name that is
// not one plain word (MapList::isPlainName) is refused with an error record and changes nothing. An empty level
// name makes no level current.
#include "game/api/ISetupMapList.h"
#include "game/app/Campaigns.h"
#include "game/app/ContentCrc32.h"
#include "game/app/GameStarts.h"
#include "game/app/MapList.h"

#include <set>
#include <string>
#include <vector>

namespace quor::gw {

class SetupMapList final : public ISetupMapList {
public:
    // The parts in use (the settings folders, the map's id), the server record and the program's mode with
    // their game play mode, the running mod (its id and level path), the command line (the content checksum
    // mode's level), the installed mods' paths (the checksum files), and what the game starts take (GameStarts).
    SetupMapList(const SetupPartsInUse& parts, SetupServerRecord& record, SetupMode& mode, SetupRunningMod& mod,
        const SetupCommandLine& commandLine, const SetupProperties& properties, LocalPlayers& players,
        InputProcessing& input, SetupServerSettings& serverSettings, const Mods& mods);

    const std::vector<MapListEntry>& getMapList() override { return mList.getEntries(); }
    std::string getCurrentLevel() override { return mList.getCurrent().mapName; }
    MapListEntry nextLevelInMaplist(bool wrap) override { return mList.nextLevel(wrap); }
    // Writes the map-list file naming the entry as the current one; reported on the console when the file
    // cannot be made.
    void storeMaplist(const MapListEntry& current) override;
    bool chooseLoadableLevel() override;
    bool startSinglePlayerGame(int team, int mode, int team1Ratio, int team2Ratio, int ticketsLostPerDeath,
        float botSkill) override {
        return mStarts.startSinglePlayerGame(team, mode, team1Ratio, team2Ratio, ticketsLostPerDeath, botSkill);
    }
    bool startHostGame(const HostGameValues& values) override { return mStarts.startHostGame(values); }
    bool gamePortFree() override { return mStarts.gamePortFree(); }
    bool getServerHosted() override { return mStarts.getServerHosted(); }
    std::vector<unsigned int> getCurrentContentCrc32() override;
    // The game application: appends "game.addContentCrc32 <map> <level> <mode> <checksum>" to the map's
    // "mods/<map>/contentCrc32.con" and sets the quit flag; nothing when the file cannot be opened. The
    // server program does nothing.
    void writeToContentCrc32File(unsigned int checksum) override;
    // The game application: writes "getcrc-<mod>.sh" anew, one command line per level of the running mod
    // and game play mode it supports, each hosting that level in the content checksum mode, and sets the quit
    // flag; false, quitting nothing, when the file cannot be made. The server program does nothing (false).
    bool generateMapListForCrcContent() override;

    // The map list: an entry appended (its mode word read as stringToGPM reads it), all entries cleared (the
    // active mods stay), and the mods entries ever named.
    bool addLevel(const std::string& level, const std::string& modeWord, const std::string& mod);
    void clearMapList() { mList.clear(); }
    const std::set<std::string>& getActiveMods() const { return mList.getActiveMods(); }
    // The map-list file naming the rotation's next entry (with wrap) as the current one.
    void storeMaplist() { storeMaplist(mList.nextLevel(true)); }

    // The current level and the game level path with it; in the content checksum mode the command line's
    // level replaces the one given.
    void setCurrentLevel(const MapListEntry& entry);
    bool setCurrentLevel(const std::string& level, const std::string& modeWord, const std::string& mod);
    const MapListEntry& getCurrentLevelEntry() const { return mList.getCurrent(); }
    static std::string levelToPath(const std::string& level) { return MapList::levelToPath(level); }
    // Chooses the level to play next: false, with the reason on the console, when the level lacks its mode
    // script; else the file names it as the current one and it wins over the rotation.
    bool setNextLevel(const MapListEntry& entry);
    bool setNextLevel(const std::string& level, const std::string& modeWord, const std::string& mod);
    const MapListEntry& getPendingNextLevel() const { return mList.getPending(); }
    // A game server ends its game at once and goes on to the next level; nothing in a game that is no server. The
    // answer: what happens and when (for the one who asked; nothing is printed).
    std::string runNextLevel();
    // The current level again next (even when it cannot be chosen), then runNextLevel, its answer printed.
    void restartServer();

    // Reads the running mod's paths' "contentCrc32.con" into the table: each path's values after the
    // earlier paths', one Log record per path without the file.
    void readContentCrc32File();
    void readContentCrc32Files(const std::vector<std::string>& modPaths);

    MapList& list() { return mList; }
    ContentCrc32Table& contentCrc32() { return mContentCrc32; }
    GameStarts& starts() { return mStarts; }
    Campaigns& campaigns() { return mCampaigns; }

private:
    // The current level, then the entries after it in rotation order (a current level outside the list comes
    // before the list's first), each once.
    std::vector<MapListEntry> levelsToTry() const;

    const SetupPartsInUse& mParts;
    SetupServerRecord& mRecord;
    const SetupCommandLine& mCommandLine;
    SetupMode& mMode;
    SetupRunningMod& mMod;
    const Mods& mMods;
    MapList mList;
    ContentCrc32Table mContentCrc32;
    GameStarts mStarts;
    Campaigns mCampaigns;
};

}  // namespace quor::gw
