#pragma once
// The loading screen ("LoadMenu"): while a level loads it shows the progress, the level's name and picture and
// lets the player abort with Escape, which relaunches the program into the page the game came from; it holds
// the join's password box and failed-to-join box, and reports once why a multiplayer connection ended. A
// join that needs a fresh run relaunches with the server's address; the join password travels in the
// environment, never on the command line.
#include "game/menu/frontend/FrontEndReach.h"
#include "game/menu/widgets/IMenuObject.h"
#include "menu/api/IMenuManager.h"

#include <string>

namespace quor::vyne {
class StringData;
class WstringData;
}  // namespace quor::vyne

namespace quor::gw::menu {

class GwLoadMenu : public IMenuObject, public tal2::menu::GwLoadMenu {
public:
    // Why a multiplayer connection ended, as the game client gives it.
    enum CancelMultiplayerType : int {
        CancelDisconnected = 1,
        CancelKicked = 4,
        CancelBanned = 5,
        CancelCorruptDataExit = 7,
        CancelCorruptData = 8,
        CancelDataDiffers = 10,
        CancelMapNotFound = 11,
        CancelMapNotFoundDownload = 12,
        CancelServerKey = 13,
    };

    explicit GwLoadMenu(const PageReach& around = {}) : mAround(around) {}

    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override;

    // The loading callback's, at most 30 times a second: the percent loaded and the seconds since the last call.
    void updateLoadBar(float percent, float frameTime) override;
    // Every "_" a blank: the level name; with the current level's load picture.
    void setLoadText(const std::wstring& text) override;
    // "BRIEFING_LOADING" and the name of the level of the path (which becomes current); alone for no level.
    std::wstring getLoadText(const std::string& levelPath) override;
    void cancelMultiplayer(int reason, const std::string& message) override;
    void disconnectFromServerMessage(int reason, const std::string& message);
    // Relaunches into the server at the address (host-name characters, an optional ":port"); another address
    // relaunches nothing and shows the disconnect dialog.
    void joinServer(const std::string& address) override;
    void setShowLoadingText(bool show) override;
    bool getShowLoadingText() override { return mShowLoadingText; }
    void setLoadState(int state) override { mLoadState = state; }
    int getLoadState() override { return mLoadState; }
    void setTransitionEffect(int effect) override { mTransitionEffect = effect; }
    bool getShowPassword() override { return mShowPassword != 0; }
    bool getWaitingForPassword() override { return mPasswordEntered; }
    bool getShowFailedToJoin() override { return mShowFailedToJoin != 0; }
    // The player disconnected: no later cancel reason is shown.
    void setMultiplayerCancelled() override { mDisconnectedByPlayer = true; }

    virtual void setLevelName(const std::wstring& name);
    virtual int getTransitionEffect() { return mTransitionEffect; }
    // A password was entered: the root menu reconnects with it and clears the request.
    virtual bool getJoinPasswordRequest() { return mPasswordEntered; }
    virtual void clearJoinPasswordRequest() { mPasswordEntered = false; }
    virtual std::string getPassword() { return mPassword; }
    void setPassword(const std::string& password) { mPassword = password; }
    // A browser's join starts afresh.
    void resetPasswordTries() { mPasswordTries = 0; }
    void setEscapeToCancel(const std::wstring& text);
    void setLoadPicture(const std::string& picture);
    void setShowDefaultLoadingPicture(bool on) { mShowDefaultLoadingPicture = on; }
    // The application's refused join: "ShowPassword" or "ShowFailedToJoin" takes the value; other names nothing.
    void setLoadMenuValue(const std::string& name, int value);
    float getLoadPercent() const { return mLoadPercent; }
    bool isLoading() const { return mLoading; }

    // The menu functions.
    bool joinPassword();
    bool cancelPassword();
    bool continueLoading();
    bool cancelLoading() override;
    bool failedToJoin();
    bool updateVersion();
    void cancelLoadingEffect() { mTransitionEffect = kCancelEffect; }

private:
    static constexpr int kCancelEffect = 4;
    static constexpr int kLoadTextEffect = 6;

    PageReach mAround;
    void findCurrentLevel();
    void loadLevelMusic();
    // Escape held: the relaunch into the page the game came from.
    bool abortedByEscape(float frameTime);
    void showLoadingLook(float percent, float frameTime);
    void showCancelDialog(int reason, const std::string& message);
    // cancelLoading's steps after the menu flag, the interface and the music.
    void resetForMenus();
    void backToMenus();

    vyne::System* mSystem = nullptr;
    int mShowPassword = 0;
    std::string mPassword;
    vyne::StringData* mNewPassword = nullptr;
    bool mDisconnectedByPlayer = false;
    bool mCancelMessageShown = false;
    bool mPasswordEntered = false;
    int mPasswordTries = 0;
    int mShowFailedToJoin = 0;
    float mLoadPercent = 0.0f;
    int mLoadState = 0;
    std::wstring mLevelName;
    vyne::WstringData* mLevelNameItem = nullptr;
    std::wstring mEscapeText;
    vyne::WstringData* mEscapeItem = nullptr;
    int mTransitionEffect = 0;
    std::string mPicture;
    vyne::StringData* mPictureItem = nullptr;
    bool mShowDefaultLoadingPicture = false;
    bool mShowLoadingText = false;
    bool mLoading = false;
};

}  // namespace quor::gw::menu
