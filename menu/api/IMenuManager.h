#pragma once
// The menu manager as the level loader and the application's render setup meet it: the player's video
// options page and the load menu.
#include <string>

namespace quor::tal2::menu {

struct VideoOptions {
    // The level's lightmaps are loaded.
    bool lightmaps = true;
    // The view distance the page's percentage applies to; -1 until the application gives it one.
    float baseViewDistance = -1.0f;
    // The page's "Viewdistance", in percent of the base.
    int viewDistancePercent = 100;
    // Projected object shadows are drawn.
    bool shadows = true;
    // The display's gamma; the renderer's gamma call does nothing on this platform.
    float gammaFactor = 1.0f;
};

// The menu shown while a level loads.
class GwLoadMenu {
public:
    // The bar at the percentage loaded; late: seconds the update came after it was due.
    virtual void updateLoadBar(float percent, float late) = 0;
    // The game client's (neutral here until the load menu gives them): a multiplayer game ends with the
    // reason's message, or the server's kick message when there is one (only the first cancel shows); the
    // address is joined again; the loading text shows.
    virtual void cancelMultiplayer(int, const std::string&) {}
    virtual void joinServer(const std::string&) {}
    virtual void setShowLoadingText(bool) {}
    virtual bool getShowLoadingText() { return false; }
    // The text shown while the level of the path loads, and the text shown.
    virtual std::wstring getLoadText(const std::string&) { return std::wstring(); }
    virtual void setLoadText(const std::wstring&) {}
    // The info screen's state ("LoadState": 5 asked for, 4 open, 3 closed, 6 still loading) and the
    // transition the screen opens with.
    virtual void setLoadState(int) {}
    virtual int getLoadState() { return 0; }
    virtual void setTransitionEffect(int) {}
    // The load bar's mark that loading finished, which the HUD's frame clears.
    virtual void clearLoadingFinished() {}
    // The front end's: loading has finished, the password prompt shows ("ShowPassword"), a password entered
    // waits to be sent, a failed join shows ("ShowFailedToJoin"); and the multiplayer connection counts as
    // cancelled, so that a later cancellation shows nothing.
    virtual bool getLoadingFinished() { return false; }
    virtual bool getShowPassword() { return false; }
    virtual bool getWaitingForPassword() { return false; }
    virtual bool getShowFailedToJoin() { return false; }
    virtual void setMultiplayerCancelled() {}
    // The menus back as a cancelled load leaves them (the main menu, its music, no game starting).
    virtual bool cancelLoading() { return false; }

protected:
    ~GwLoadMenu() = default;
};

class IMenuManager {
public:
    virtual VideoOptions& getVideoOptions() = 0;
    // Null until the menus are loaded.
    virtual GwLoadMenu* getLoadMenu() = 0;

protected:
    ~IMenuManager() = default;
};

// Null in a program without menus.
extern IMenuManager* menuManager;

}  // namespace quor::tal2::menu
