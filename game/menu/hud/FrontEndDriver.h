#pragma once
// The root menu around the front end: the menus' own pass over each input sample while they are shown, the four
// dialogs the pages raise (error, large error, information, yes/no) after every edit box has let go of its
// focus, the page a relaunch opens, leaving a game, the intro movie, the current level and the levels' map ids.
// The members named like menu variables are the root's published values; the root's table binds to them.
#include "game/menu/hud/PublishedText.h"

#include <array>
#include <string>

namespace quor::vyne {
class GwEditData;
class System;
}  // namespace quor::vyne

namespace quor::gw {

class GwMenu;
class HudFrame;
class IgnoreList;
class RootMenuSound;
namespace menu {
struct HudReach;
}

class FrontEndDriver {
public:
    // The eight edit data in the root's table order.
    enum EditBox {
        ConfirmEditPlayerName,
        ConfirmEditProfileName,
        ConfirmEditJoinServerIp,
        ConfirmEditJoinServerPort,
        PlayerNameEditData,
        ServerNameEditData,
        PasswordEditData,
        EditDataInt,
        EditBoxCount
    };
    // The Backspace and Tab buttons a typed 8 and 9 become.
    static constexpr int kButtonBackspace = 15;
    static constexpr int kButtonTab = 16;

    FrontEndDriver(vyne::System& system, GwMenu& root, const menu::HudReach& reach, HudFrame& frame,
        RootMenuSound& sound, IgnoreList& ignore);
    FrontEndDriver(const FrontEndDriver&) = delete;
    FrontEndDriver& operator=(const FrontEndDriver&) = delete;

    // One input sample of a frame shown in the menus: its seconds and the frame's sample count.
    void updateMainMenu(float frameTime, float samples);

    void showErrorDialog(const std::string& key) { dialog(ShowErrorText, 1, ErrorText, key); }
    void showErrorDialogWithExit(const std::string& key) { dialog(ShowErrorText, 2, ErrorText, key); }
    void showInfoDialog(const std::string& key) { dialog(ShowInfoText, 1, InfoText, key); }
    void showInfoDialogNoOk(const std::string& key) { dialog(ShowInfoText, 2, InfoText, key); }
    void showInfoDialogYesNo(const std::string& key) { dialog(ShowInfoText, 3, InfoText, key); }
    // The heading is a lexicon key, the text is shown as given.
    void showBigErrorDialog(const std::string& headingKey, const std::string& text);
    void hideInfoDialogNoOk() { ShowInfoText = 0; }
    void hideErrorDialog() { ShowErrorText = ShowBigErrorText = 0; }
    void hideAllDialog() { hideInfoDialogNoOk(), hideErrorDialog(); }
    bool isDialogShown() const { return ShowErrorText != 0 || ShowBigErrorText != 0 || ShowInfoText != 0; }
    void releaseEditBoxFocus();

    // Opens the page (0 skirmish, 1 campaign, 3 create game, 6 internet join, 7 LAN join, 8 custom game; others
    // none) and answers the opening's result (false for none).
    bool goToInterface(int page);
    // When no show countdown runs and the main menu is not up: the countdown from 2 seconds.
    bool postShowEvent();
    // A skirmish, campaign or hosted game relaunches into the page it came from; a joined game (or none) is
    // left in this process. True.
    bool disconnect();
    void userDisconnected(int playerId);
    bool playIntro();
    void setCurrentLevel();
    std::string getCurrentMapId() const;
    // By file name, else by directory + file name + "/", in any case; empty for none.
    std::string getMapId(const std::string& levelName) const;

    float getShowCountdown() const { return mShowCountdown; }
    void setShowCountdown(float seconds) { mShowCountdown = seconds; }
    vyne::GwEditData*& editData(EditBox box) { return mEditData[box]; }

    // The root's menu variables.
    int InitEffect = -1;
    bool ShowBackground = false;
    // The front-end page asked for (goToInterface's number); -1 while none is: the main menu.
    int Navigate = -1;
    int ShowErrorText = 0;
    menu::PublishedText ErrorText;
    int ShowInfoText = 0;
    menu::PublishedText InfoText;
    int ShowBigErrorText = 0;
    menu::PublishedNarrowText BigErrorText;
    menu::PublishedText BigErrorTitle;
    // The menu variable's number of the game being started (a GameStart).
    int StartingGame = -1;

private:
    void dialog(int& state, int value, menu::PublishedText& text, const std::string& key);
    void typedCharacters();
    void showCountdown(float frameTime);

    vyne::System& mSystem;
    GwMenu& mRoot;
    const menu::HudReach& mReach;
    HudFrame& mFrame;
    RootMenuSound& mSound;
    IgnoreList& mIgnore;
    std::array<vyne::GwEditData*, EditBoxCount> mEditData{};
    float mShowCountdown = 0.0f;
};

}  // namespace quor::gw
