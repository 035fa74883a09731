#pragma once
// The game's root menu and HUD as a whole: what each caller outside the menus asks of it is its own interface
// (the application's frame and keys IMenuFrame, the chat box IMenuChat, the world objects' and game rules'
// IMenuWorld, the network's notices IMenuNotices, the console commands' IMenuConsole), and a caller includes
// only its own; GwMenu joins them with what the menus' own pages and HUD elements ask of the root (they are
// given the root as GwMenu). Every operation is the root menu's to answer (a test's fake takes neutral answers
// from its own base); its messages go to the main console as output lines.
#include "core/Vector.h"
#include "game/api/IMenuChat.h"
#include "game/api/IMenuConsole.h"
#include "game/api/IMenuFrame.h"
#include "game/api/IMenuMapNode.h"
#include "game/api/IMenuNotices.h"
#include "game/api/IMenuWorld.h"
#include "game/api/MenuKinds.h"
#include "game/api/MenuPlayerStats.h"
#include "io/api/Input.h"

#include <string>

namespace quor::tal2::world {
class IPlayer;
class ISoundObject;
}

namespace quor::gw {

// The item templates the HUD counts itself, looked up by name when the HUD starts; -1 for one the level lacks.
struct HudItemTemplateIds {
    int medPack = -1;
    int expPack = -1;
    int landmine = -1;
    int repairPack = -1;
    int detonator = -1;
};

class GwMenu : public IMenuFrame, public IMenuChat, public IMenuWorld, public IMenuNotices, public IMenuConsole {
public:
    // Asked by two callers' groups, answered once.
    quor::tal2::world::IPlayer* getLocalPlayer() override = 0;
    IMenuMapNode* getMapPictureNode() override = 0;
    void outputServerMessage(const std::string&) override = 0;

    // The front end's: the main menu's opening effect starts, the error dialog with the lexicon text of the key
    // (after every edit box let go of its focus), the front end's own pass over the ticks of the frame (tick
    // length, ticks due) and the game keys of one sample (with the tick length).
    virtual void startInitEffect() = 0;
    virtual void showErrorDialog(const std::string&) = 0;
    virtual void updateMainMenu(float, float) = 0;
    virtual void setGameInput(float, quor::tal2::io::GameInput&) = 0;

    // A finished campaign level's statistics (profile, campaign number, level): the level values back to
    // 0 and -1 and the level maps emptied, then "save/<profile>/<campaign>/<level>.con" run; what the run
    // answers.
    virtual bool loadPlayerStats(const std::string&, int, const std::string&) = 0;

    // The HUD's: the item templates it counts itself, and one more tool tip shown (the root counts it down).
    virtual HudItemTemplateIds getHudItemTemplateIds() = 0;
    virtual void addToolTipCount() = 0;
    // The HUD's: the root menu's sound object of a RootMenuSound kind (null before its sounds exist), and
    // the ticket text of team 1 ("AxisTicket") or 2 ("AlliedTicket").
    virtual quor::tal2::world::ISoundObject* getSoundObject(int) = 0;
    virtual void setTicketText(int, const std::string&) = 0;
    // What the root menu's sound, message-line and chat parts read of the rest of it: the menu mode (0 while
    // the front end runs, -1 before the first menu update), whether the HUD has been initialised (a message
    // line initialises it first), and the soldier templates of the two teams' skins.
    virtual int getMenuMode() = 0;
    virtual bool getHudInitialised() = 0;
    virtual void setHudInitialised(bool) = 0;
    virtual void initHud() = 0;
    virtual std::string getAxisSkin() = 0;
    virtual std::string getAlliedSkin() = 0;

    // The spawn screen's and the radio's: the HUD's clicks and radio sounds, a switch of the menu data
    // ("ShowIngameChat"), the ignore list, a radio line for the message lines (with the sender's team), a
    // position's map square ("C4") and the starts of a campaign or a skirmish.
    virtual bool playMenuOk() = 0;
    virtual bool playMenuHighLight() = 0;
    virtual bool playHudToggleItem() = 0;
    virtual bool playHudSelectItem() = 0;
    virtual bool playHudMouseOver() = 0;
    virtual bool playHudSelectKit() = 0;
    virtual void playRadio(int) = 0;
    virtual void setMenuSwitch(const std::string&, bool) = 0;
    virtual bool isInIgnoreList(int) = 0;
    virtual void outputRadioMessage(const std::wstring&, quor::tal2::world::IPlayer*, int) = 0;
    virtual std::string getCoordinate(const quor::tal2::Vec3&) = 0;
    virtual bool startingCampaign() = 0;
    virtual bool startingSkirmish() = 0;
    // What the briefing and debriefing pages ask of the rest of the root menu: the game being started, the menu
    // mode they set, the teams' icons fetched, the locale group's "Valid" switch, the one-shot switch of the end
    // music, the heart beat and the music's pace, the per-frame state an ended game resets and the team's ticket
    // flag picture (1 axis, 2 allied; empty for others).
    virtual GameStart getStartingGame() = 0;
    virtual void setMenuMode(int) = 0;
    virtual void initNationalities() = 0;
    virtual void setLocaleValid(bool) = 0;
    virtual bool getPlayEndMusic() = 0;
    virtual void setPlayEndMusic(bool) = 0;
    virtual bool isSingleplayerGame() = 0;
    virtual void stopHeartBeat() = 0;
    virtual void updateMusic(float) = 0;
    virtual void setWasAlive(bool) = 0;
    virtual void setRestartAnnounced(bool) = 0;
    virtual void setTimer(float) = 0;
    // The vehicle display's exit: the root's "Timer" and "CameraTimer" values become 0.
    virtual void clearTimers() = 0;
    virtual void clearStatusMessage() = 0;
    virtual std::string getTicketFlag(int) = 0;

    // The single-player pages' and the loading screen's: whether the join came from the internet browser (else
    // the LAN's), the game being started, the interface shown next, the menus'
    // look (opening effect, background, navigation target, the main menu's switch, the information dialog's
    // state, the main menu's show delay in seconds), the disconnect box, the menu music stopped, the level name
    // of the start, the campaign start armed for the next update, the start, cancel and invalid clicks, the
    // message lines cleared, the level's own music (loaded once, from the path), the other three dialogs by
    // lexicon key, and the key a cancel of reason 13 shows (empty: none given).
    virtual bool getInternetJoin() = 0;
    virtual void setStartingGame(GameStart) = 0;
    virtual void setNextInterface(MenuInterface) = 0;
    virtual void setInitEffect(int) = 0;
    virtual void setShowBackground(bool) = 0;
    virtual void setNavigate(int) = 0;
    virtual void setShowDelay(float) = 0;
    virtual void setShowDisconnect(int) = 0;
    virtual void stopMusic() = 0;
    virtual void setLevelName(const std::string&) = 0;
    virtual void setPendingSingleplayerStart() = 0;
    virtual bool playMenuStartGame() = 0;
    virtual bool playMenuCancel() = 0;
    virtual void clearMessages() = 0;
    virtual void setIsMainMenu(bool) = 0;
    virtual void setShowInfoText(int) = 0;
    virtual bool hasLevelMusic() = 0;
    virtual void loadLevelMusic(const std::string&) = 0;
    virtual bool playMenuInvalid() = 0;
    virtual void showErrorDialogWithExit(const std::string&) = 0;
    virtual void showInfoDialogYesNo(const std::string&) = 0;
    virtual void showBigErrorDialog(const std::string&, const std::string&) = 0;
    virtual std::string getCancelReasonKey() = 0;
    // The options pages': the information dialog by lexicon key (with OK; without, as a wait box, and that
    // box hidden again), the soldiers' sound scripts read again, and the music-ready flag the sound options'
    // music switch raises (the menu plays music only once it is set).
    virtual void showInfoDialog(const std::string&) = 0;
    virtual void showInfoDialogNoOk(const std::string&) = 0;
    virtual void hideInfoDialogNoOk() = 0;
    virtual void reloadAllSoldierSoundScript() = 0;
    virtual void setMusicReady() = 0;
    // The browsers': which one is current (the internet one when set), the multiplayer page on screen (the
    // root's "IsInMultiplayerMenu": 1 LAN, 2 internet) and the big error text's state.
    virtual void setInternetJoin(bool) = 0;
    virtual int getIsInMultiplayerMenu() = 0;
    virtual int getShowBigErrorText() = 0;

protected:
    ~GwMenu() = default;
};

// The setup's menu object; null in a program without menus.
extern GwMenu* gwMenu;

}  // namespace quor::gw
