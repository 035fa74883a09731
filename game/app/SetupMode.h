#pragma once
// How the program runs: dedicated or not, drawing or not, with the menu or without, its game mode and game
// play mode, its frame rate limit and input tick, and the quit flag with the reason first given for it.
#include "game/api/GWGameMode.h"
#include "game/api/GamePlayMode.h"

#include <string>

namespace quor::gw {

class SetupMode {
public:
    void setDedicated(bool dedicated) { mDedicated = dedicated; }
    bool getDedicated() const { return mDedicated; }
    // The dedicated switch also stops rendering, whatever its value; the menu can no longer be switched on
    // then.
    void setDedicatedServer(bool dedicated) {
        mDedicated = dedicated;
        mRendering = false;
    }
    void stopRendering() { mRendering = false; }
    bool getRendering() const { return mRendering; }
    void setUseMenu(bool use) {
        if (mRendering)
            mUseMenu = use;
    }
    void dropMenu() { mUseMenu = false; }
    bool getUseMenu() const { return mUseMenu; }
    void setGameMode(GWGameMode mode) { mGameMode = mode; }
    GWGameMode getGameMode() const { return mGameMode; }
    void setGamePlayMode(GamePlayMode mode) { mGamePlayMode = mode; }
    GamePlayMode getGamePlayMode() const { return mGamePlayMode; }
    void setLockFps(float fps) { mLockFps = fps; }
    float getLockFps() const { return mLockFps; }
    void setTickLength(float seconds) { mTickLength = seconds; }
    float getTickLength() const { return mTickLength; }

    void setQuit(bool quit) { mQuit = quit; }
    bool getQuit() const { return mQuit; }
    // Sets the quit flag; the first reason given stays.
    void requestQuit(const std::string& reason) {
        if (!mQuit)
            mQuitReason = reason;
        mQuit = true;
    }
    const std::string& getQuitReason() const { return mQuitReason; }

private:
    bool mDedicated = false;
    bool mRendering = true;
    bool mUseMenu = true;
    GWGameMode mGameMode = GMSingle;
    GamePlayMode mGamePlayMode = GPM_CTF;
    float mLockFps = 100.0f;
    float mTickLength = 1.0f / 30.0f;
    bool mQuit = false;
    // Why the quit flag was first set; empty while nobody said.
    std::string mQuitReason;
};

}  // namespace quor::gw
