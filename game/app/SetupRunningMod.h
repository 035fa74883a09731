#pragma once
// The mod a program runs: its id, its folder and the game it belongs to, the level path the game plays,
// the archive ids it accepts, and the lock that keeps scripts from moving the mod's folder except while
// its "init.con" runs.
#include <cstdint>
#include <string>
#include <vector>

namespace quor::gw {

class SetupRunningMod {
public:
    // The mod and its folder "mods/<id>/".
    void setMod(const std::string& modId);
    const std::string& getModId() const { return mModId; }
    const std::string& getModPath() const { return mModPath; }
    void setGameId(const std::string& gameId) { mGameId = gameId; }
    const std::string& getGameId() const { return mGameId; }
    void setPathLock(bool locked) { mPathLock = locked; }
    bool getPathLock() const { return mPathLock; }
    void setLevelPath(const std::string& path) { mLevelPath = path; }
    const std::string& getLevelPath() const { return mLevelPath; }

    // The game's own archive ids.
    void acceptGameArchives();
    const std::vector<std::uint32_t>& getAcceptedArchiveIds() const { return mAcceptedArchiveIds; }
    int getArchiveIdCount() const { return static_cast<int>(mAcceptedArchiveIds.size()); }
    // -1 for an index outside 0 .. count - 1.
    int getArchiveId(int index) const;

private:
    std::string mModId = "TARVOS";
    std::string mModPath = "mods/TARVOS/";
    std::string mGameId = "TARVOS";
    bool mPathLock = true;
    std::vector<std::uint32_t> mAcceptedArchiveIds;
    std::string mLevelPath = "tarvos/levels/jungleIsle/";
};

}  // namespace quor::gw
