/*
 * Keeps one set of skirmish settings that the menu variables, the ISkirmishSettings setters and
 * the start code all work on, so a change from any of them counts at the next start. init has to
 * come first, since both register methods fail without a system. After that initSkirmish fills the
 * page, and startSkirmish relies on the current level it chose.
 */
#pragma once
// The skirmish page: every level with a single-player side, the level last started (the saved skirmish map,
// kept in the settings file), the skirmish's settings and its start, and the debriefing's buttons.
#include "game/api/ISinglePlayerPages.h"
#include "game/menu/SinglePlayerSettings.h"
#include "game/menu/frontend/FrontEndReach.h"
#include "game/menu/widgets/IMenuObject.h"

#include <string>

namespace quor::vyne {
class GwListBoxData;
class StringData;
}  // namespace quor::vyne

namespace quor::gw::menu {

class Level;
class SingleplayerMenu;

class SkirmishMenu : public IMenuObject, public ISkirmishSettings {
public:
    explicit SkirmishMenu(SingleplayerMenu& owner);
    ~SkirmishMenu() override;
    // The menus hold addresses of this object's settings and call its methods, which a copy would
    // not take over.
    SkirmishMenu(const SkirmishMenu&) = delete;
    SkirmishMenu& operator=(const SkirmishMenu&) = delete;

    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    void update();
    void setYTextOffset(int offset);

    std::string getSavedSkirmishMap() const { return mSavedSkirmishMap; }
    void setSavedSkirmishMap(std::string name) override { mSavedSkirmishMap = std::move(name); }
    // The only setter here that writes to the owner instead of mSettings.
    void setSkirmishTeam(int team) override;
    void setSkirmishAiSkill(int value) override { mSettings.aiSkill = value; }
    void setSkirmishBotRatio(int value) override { mSettings.botRatio = value; }
    void setSkirmishNrOfLives(int value) override { mSettings.nrOfLives = value; }
    void setSkirmishDifficulty(int value) override { mSettings.difficultyLevel = value; }

    bool scrollUpSkirmishLevelsList();
    bool scrollDownSkirmishLevelsList();
    bool initSkirmish();
    bool startSkirmish();
    bool replaySkirmish();
    bool doneSkirmish();
    bool nextSkirmish();
    bool selectSkirmishLevel();
    // The start in two steps: this one picks the saved level and sets up the loading page, then
    // calls continueStartSkirmish, which needs a current level.
    void restartStartSkirmish();
    void continueStartSkirmish();

    SinglePlayerSettings& settings() { return mSettings; }
    const SinglePlayerSettings& settings() const { return mSettings; }
    bool getDone() const { return mDone; }
    vyne::GwListBoxData* getLevelsList() const { return mLevelsList; }
    std::string getMapPicture() const { return mMapPicture; }

private:
    // What the single-player page was given.
    const PageReach& around() const;
    void showMap(const Level& level);
    void copyServerRules();

    vyne::System* mSystem = nullptr;
    // A reference, so the owner must outlive this page; the side, the conversion of the settings
    // and the page reach all come from it.
    SingleplayerMenu& mOwner;
    // The text last given to mMapData, kept here so the picture can be read back without the menu
    // system.
    std::string mMapPicture;
    vyne::StringData* mMapData = nullptr;
    // A file name, compared exactly with Level::getFilename, unlike the level names in the list,
    // which are compared without regard to case.
    std::string mSavedSkirmishMap;
    SinglePlayerSettings mSettings;
    vyne::GwListBoxData* mLevelsList = nullptr;
    bool mDone = false;
};

}  // namespace quor::gw::menu
