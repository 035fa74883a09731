#pragma once
// The level list: every level installed below the levels folder, each with what its menu script set. Made
// once per run (by the root menu in the game, by the setup's engine start in the server program), it is
// the global levelManager while it lives. The level-information commands write into the current level:
// the one being added while its script runs, the last one added afterwards, until a page or the setup
// selects the level being played by its folder name.
#include "game/menu/Level.h"

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quor::gw::menu {

class LevelManager {
public:
    // Empty. The front end that holds it puts it in levelManager (HeldLevels); it fills no slot itself.
    LevelManager();
    ~LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // Adds every level directly inside the folder (ending in "/"), one per display name ignoring case, in
    // the order of the display names.
    void initLevels(const std::string& folder);
    // Builds the level of that folder, runs its menu script and appends it; it becomes the current level.
    void addNewLevel(const std::string& folder, const std::string& levelFolderName);
    // Appends the game type to the level and, when the manager's list lacks it, puts it at that list's front.
    void insertGameType(Level* level, const std::string& gameType);

    Level* getCurrentLevel() const { return mCurrentLevel; }
    void setCurrentLevel(Level* level) { mCurrentLevel = level; }
    // The first level whose folder name equals the name ignoring case; null when none.
    Level* findLevel(const std::string& fileName) const;
    Level* getSkirmishLevel() const { return mSkirmishLevel; }
    void setSkirmishLevel(Level* level) { mSkirmishLevel = level; }
    const std::vector<Level*>& getLevels() const { return mLevelPointers; }
    // Each name once, the one first seen last at the front.
    const std::list<std::string>& getGameTypes() const { return mGameTypes; }

    // The current level's texts, stored as given; nothing without a current level.
    void setLocalized(bool on);
    void setAlliedCampaign(std::string text) { set(&Level::mAlliedBriefing, &SideBriefing::campaign, text); }
    void setAlliedHints(std::string text) { set(&Level::mAlliedBriefing, &SideBriefing::hints, text); }
    void setAlliedObjectives(std::string text) { set(&Level::mAlliedBriefing, &SideBriefing::objectives, text); }
    void setAlliedSkirmish(std::string text) { set(&Level::mAlliedBriefing, &SideBriefing::skirmish, text); }
    void setAxisCampaign(std::string text) { set(&Level::mAxisBriefing, &SideBriefing::campaign, text); }
    void setAxisHints(std::string text) { set(&Level::mAxisBriefing, &SideBriefing::hints, text); }
    void setAxisObjectives(std::string text) { set(&Level::mAxisBriefing, &SideBriefing::objectives, text); }
    void setAxisSkirmish(std::string text) { set(&Level::mAxisBriefing, &SideBriefing::skirmish, text); }
    void setAlliedDebriefingMajorVictory(std::string text) {
        set(&Level::mAlliedDebriefing, &SideDebriefing::majorVictory, text);
    }
    void setAlliedDebriefingMinorVictory(std::string text) {
        set(&Level::mAlliedDebriefing, &SideDebriefing::minorVictory, text);
    }
    void setAlliedDebriefingMajorDefeat(std::string text) {
        set(&Level::mAlliedDebriefing, &SideDebriefing::majorDefeat, text);
    }
    void setAlliedDebriefingMinorDefeat(std::string text) {
        set(&Level::mAlliedDebriefing, &SideDebriefing::minorDefeat, text);
    }
    void setAxisDebriefingMajorVictory(std::string text) {
        set(&Level::mAxisDebriefing, &SideDebriefing::majorVictory, text);
    }
    void setAxisDebriefingMinorVictory(std::string text) {
        set(&Level::mAxisDebriefing, &SideDebriefing::minorVictory, text);
    }
    void setAxisDebriefingMajorDefeat(std::string text) {
        set(&Level::mAxisDebriefing, &SideDebriefing::majorDefeat, text);
    }
    void setAxisDebriefingMinorDefeat(std::string text) {
        set(&Level::mAxisDebriefing, &SideDebriefing::minorDefeat, text);
    }
    void setMultiplayerBriefingObjectives(std::string text) {
        set(&Level::mMultiplayerBriefing, &MultiplayerBriefing::objectives, text);
    }
    void setMultiplayerBriefingMapType(std::string text) {
        set(&Level::mMultiplayerBriefing, &MultiplayerBriefing::mapType, text);
    }
    void setObjectiveBriefing(std::string text) {
        set(&Level::mObjectiveBriefing, &ObjectiveBriefing::briefing, text);
    }
    void setObjectiveAlliedVictory(std::string text) {
        set(&Level::mObjectiveBriefing, &ObjectiveBriefing::alliedVictory, text);
    }
    void setObjectiveAlliedDefeat(std::string text) {
        set(&Level::mObjectiveBriefing, &ObjectiveBriefing::alliedDefeat, text);
    }
    void setObjectiveAxisVictory(std::string text) {
        set(&Level::mObjectiveBriefing, &ObjectiveBriefing::axisVictory, text);
    }
    void setObjectiveAxisDefeat(std::string text) {
        set(&Level::mObjectiveBriefing, &ObjectiveBriefing::axisDefeat, text);
    }
    void setLoadPicture(std::string text) { set(&Level::mLoadPicture, text); }
    void setServerInfoIcon(std::string text) { set(&Level::mServerInfoIcon, text); }
    void setMapId(std::string text) { set(&Level::mMapId, text); }
    void setBackgroundMusic(std::string text) { set(&Level::mBackgroundMusic, text); }

private:
    void set(std::string Level::*field, std::string& text);
    template <class Group>
    void set(Group Level::*group, std::string Group::*field, std::string& text) {
        if (mCurrentLevel)
            (mCurrentLevel->*group).*field = std::move(text);
    }

    Level* mCurrentLevel = nullptr;
    Level* mSkirmishLevel = nullptr;
    std::vector<std::unique_ptr<Level>> mLevels;
    std::vector<Level*> mLevelPointers;
    std::list<std::string> mGameTypes;
};

// The level manager a front end holds (HeldLevels fills it, no level manager does); null otherwise.
extern LevelManager* levelManager;

}  // namespace quor::gw::menu
