#pragma once
// The menu framework as the level loader and the load screen meet it: a menu manager with the video options
// the test sets and a load menu; the HUD's game-play page and weapon element as the game objects meet them.
#include "game/api/IGamePlayPage.h"
#include "game/api/IHudWeaponElement.h"
#include "menu/api/IMenuManager.h"
#include "tests/fakes/CallLog.h"

#include <string>
#include <vector>

namespace tarvos::test {

// Its load menu notes each bar update ("loadBar 100").
class FakeMenuManager : public quor::tal2::menu::IMenuManager, public quor::tal2::menu::GwLoadMenu {
public:
    virtual ~FakeMenuManager();
    quor::tal2::menu::VideoOptions& getVideoOptions() override { return options; }
    quor::tal2::menu::GwLoadMenu* getLoadMenu() override { return this; }
    void updateLoadBar(float percent, float) override { loadBars.push_back(percent); }
    // The game client's: "cancel <reason> <message>" and "join <address>".
    void cancelMultiplayer(int reason, const std::string& message) override {
        multiplayer.push_back("cancel " + std::to_string(reason) + " " + message);
    }
    void joinServer(const std::string& address) override { multiplayer.push_back("join " + address); }
    // The front end brought back as a cancelled load brings it: "back to the menus".
    bool cancelLoading() override {
        multiplayer.push_back("back to the menus");
        return true;
    }
    void setShowLoadingText(bool on) override { loadingText = on; }
    bool getShowLoadingText() override { return loadingText; }
    // The load text of a path is "Loading <path>"; the text set is kept.
    std::wstring getLoadText(const std::string& levelPath) override {
        return L"Loading " + std::wstring(levelPath.begin(), levelPath.end());
    }
    void setLoadText(const std::wstring& text) override { loadText = text; }
    void setLoadState(int state) override { loadState = state; }
    int getLoadState() override { return loadState; }
    void setTransitionEffect(int effect) override { transitionEffect = effect; }
    void clearLoadingFinished() override { ++loadingFinishedCleared; }
    bool getLoadingFinished() override { return loadingFinished; }
    bool getShowPassword() override { return showPassword; }
    bool getWaitingForPassword() override { return waitingForPassword; }
    bool getShowFailedToJoin() override { return showFailedToJoin; }
    void setMultiplayerCancelled() override { multiplayerCancelled = true; }
    bool loadingFinished = false;
    bool showPassword = false;
    bool waitingForPassword = false;
    bool showFailedToJoin = false;
    bool multiplayerCancelled = false;
    int loadingFinishedCleared = 0;
    int loadState = 0;
    int transitionEffect = 0;

    quor::tal2::menu::VideoOptions options;
    std::vector<float> loadBars;
    std::vector<std::string> multiplayer;
    bool loadingText = false;
    std::wstring loadText;
};

// The HUD's game-play page: what it is told goes to the log.
class FakeGamePlayPage : public quor::gw::IGamePlayPage {
public:
    explicit FakeGamePlayPage(CallLog& log);
    virtual ~FakeGamePlayPage();
    void objectiveCompleted(quor::tal2::world::IObject* objective) override {
        log.push_back("hud.objectiveCompleted " + logName(objective));
    }
    void controlPointChange(int oldTeam, int newTeam, int index) override {
        log.push_back("hud.controlPointChange " + std::to_string(oldTeam) + " " + std::to_string(newTeam) + " " +
            std::to_string(index));
    }
    void enableScope(bool on) override { log.push_back(on ? "hud.enableScope 1" : "hud.enableScope 0"); }
    CallLog& log;
};

// The HUD's weapon element: the slots it is told to show, in order; no item is being picked.
class FakeHudWeaponElement : public quor::gw::IHudWeaponElement {
public:
    virtual ~FakeHudWeaponElement();
    void selectItem(int slot) override { selected.push_back(slot); }
    void nextItem() override {}
    void previousItem() override {}
    bool isSelectingItem() override { return false; }
    bool isSelectionConfirmed() override { return false; }
    int getSelectedItem() override { return 0; }
    void stopSelectingItem() override {}
    std::vector<int> selected;
};

}  // namespace tarvos::test
