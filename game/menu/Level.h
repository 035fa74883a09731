#pragma once
// One level the menus know: its display name, folder, pictures, game types and the briefing, debriefing and
// objective texts its own menu script sets. Every getter returns copies.
#include <string>
#include <vector>

namespace quor::gw::menu {

class LevelManager;

struct SideBriefing {
    std::string campaign;
    std::string skirmish;
    std::string objectives;
    std::string hints;
};

struct SideDebriefing {
    std::string majorVictory;
    std::string minorVictory;
    std::string majorDefeat;
    std::string minorDefeat;
};

struct MultiplayerBriefing {
    std::string objectives;
    std::string mapType;
};

struct ObjectiveBriefing {
    std::string briefing;
    std::string alliedVictory;
    std::string alliedDefeat;
    std::string axisVictory;
    std::string axisDefeat;
};

class Level {
public:
    // name: the display name; fileName: the level's folder name; directory: the levels folder with its
    // trailing slash; thumbnail: the thumbnail's picture path or empty.
    Level(std::string name, std::string fileName, std::string directory, std::string thumbnail);

    std::string getName() const { return mName; }
    std::string getFilename() const { return mFileName; }
    std::string getDirectory() const { return mDirectory; }
    std::string getThumbnail() const { return mThumbnail; }
    std::string getLoadPicture() const { return mLoadPicture; }
    std::string getMapId() const { return mMapId; }
    std::string getServerInfoIcon() const { return mServerInfoIcon; }
    std::string getBackgroundMusic() const { return mBackgroundMusic; }
    std::string getBriefingPicture() const { return mBriefingPicture; }
    SideBriefing getAllidedBriefing() const { return mAlliedBriefing; }
    SideBriefing getAxisBriefing() const { return mAxisBriefing; }
    MultiplayerBriefing getMultiplayerBriefing() const { return mMultiplayerBriefing; }
    SideDebriefing getAllidedDebriefing() const { return mAlliedDebriefing; }
    SideDebriefing getAxisDebriefing() const { return mAxisDebriefing; }
    ObjectiveBriefing getObjectiveBriefing() const { return mObjectiveBriefing; }

    // Read directly by the pages.
    bool mSinglePlayerAllied = false;
    bool mSinglePlayerAxis = false;
    // In the order the game-types folder listed them, repeats kept.
    std::vector<std::string> mGameTypes;
    // Set: the texts are lexicon keys; clear: shown as written, underscores as blanks.
    bool mLocalized = false;

private:
    friend class LevelManager;

    std::string mName;
    std::string mFileName;
    std::string mDirectory;
    std::string mThumbnail;
    std::string mLoadPicture;
    std::string mMapId;
    std::string mServerInfoIcon;
    std::string mBackgroundMusic;
    SideBriefing mAlliedBriefing;
    SideBriefing mAxisBriefing;
    MultiplayerBriefing mMultiplayerBriefing;
    std::string mBriefingPicture;
    SideDebriefing mAlliedDebriefing;
    SideDebriefing mAxisDebriefing;
    ObjectiveBriefing mObjectiveBriefing;
};

}  // namespace quor::gw::menu
