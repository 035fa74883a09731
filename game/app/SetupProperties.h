#pragma once
// Small properties of the application object that scripts and the console set and other parts read: the
// single-player team, the menu names, the bots' debugging switches, the cameras before a player spawns,
// the rent-a-server address, the display answers (the allowed aspect, all refresh rates), the name tags'
// distances and the two display switches both programs keep (the game's overlays keep theirs in the render
// setup).
#include "core/Vector.h"

#include <string>

namespace quor::gw {

class SetupProperties {
public:
    void setTeam(int team) { mTeam = team; }
    int getTeam() const { return mTeam; }
    void setMenuMain(const std::string& name) { mMenuMain = name; }
    std::string getMenuMain() const { return mMenuMain; }
    void setMenuInGame(const std::string& name) { mMenuInGame = name; }
    std::string getMenuInGame() const { return mMenuInGame; }
    void setMenuMap(const std::string& name) { mMenuMap = name; }
    std::string getMenuMap() const { return mMenuMap; }
    void setAIPathfindingDebuggingActive(bool on) { mAIPathfindingDebugging = on; }
    bool getAIPathfindingDebuggingActive() const { return mAIPathfindingDebugging; }
    void setAISensingDebuggingActive(bool on) { mAISensingDebugging = on; }
    bool getAISensingDebuggingActive() const { return mAISensingDebugging; }

    // A team below 1 counts as 1; team 1 uses the first position, every later team the second.
    void setBeforeSpawnCameraPosition(int team, const quor::tal2::Pos3& position) {
        mBeforeSpawn[slot(team)] = position;
    }
    quor::tal2::Pos3 getBeforeSpawnCameraPosition(int team) const { return mBeforeSpawn[slot(team)]; }

    // The menu opens this address with the system's "open" action: only "http://" and "https://" addresses
    // are taken; another is reported and the address stays.
    void setRentAServerUrl(const std::string& url);
    const std::string& getRentAServerUrl() const { return mRentAServerUrl; }

    // The render view's aspect: 0.75 whatever it is given.
    static float getAllowedAspect(float) { return 0.75f; }
    // Any value switches the option on; nothing switches it off.
    void setAllowAllRefreshRates(bool) { mAllowAllRefreshRates = true; }
    bool getAllowAllRefreshRates() const { return mAllowAllRefreshRates; }

    // The name tags' distance and scope distance a hosted game starts with.
    void setNameTagDistance(float distance, float scope) {
        mNameTagDistance = distance;
        mNameTagDistanceScope = scope;
    }
    float getNameTagDistance() const { return mNameTagDistance; }
    float getNameTagDistanceScope() const { return mNameTagDistanceScope; }
    // The game's frame renderer draws the bots' statistics while it is on.
    void setShowAIStats(bool shown) { mShowAIStats = shown; }
    bool getShowAIStats() const { return mShowAIStats; }
    // Stored only.
    void setShowNetworkInfo(bool shown) { mShowNetworkInfo = shown; }
    bool getShowNetworkInfo() const { return mShowNetworkInfo; }

private:
    static int slot(int team) { return team <= 1 ? 0 : 1; }

    int mTeam = 0;
    std::string mMenuMain;
    std::string mMenuInGame;
    std::string mMenuMap;
    bool mAIPathfindingDebugging = false;
    bool mAISensingDebugging = false;
    quor::tal2::Pos3 mBeforeSpawn[2] = {{150.0f, 10.0f, 150.0f}, {150.0f, 10.0f, 150.0f}};
    std::string mRentAServerUrl;
    bool mAllowAllRefreshRates = false;
    float mNameTagDistance = 75.0f;
    float mNameTagDistanceScope = 300.0f;
    bool mShowAIStats = false;
    bool mShowNetworkInfo = true;
};

}  // namespace quor::gw
