// The campaign page's starts and the debriefing's buttons at a mission's end.
#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/CampaignMenu.h"
#include "game/menu/frontend/FrontEndPages.h"
#include "game/menu/frontend/FrontEndReach.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuVariables.h"
#include "io/api/Console.h"

namespace quor::gw::menu {

namespace {
// doneCampaign moves the debriefing from the first state to the second, and replayCampaign puts it
// back to 0.
constexpr int kResultStored = 2, kEndStatistics = 3;

// Both members are lexicon keys, not finished text; showCampaignResult translates them.
struct ResultTexts {
    const char* text;
    const char* heading;
};

// Codes 1 to 12; below 1 as 3, above 12 as 12.
ResultTexts resultTexts(int code) {
    static const ResultTexts table[] = {{"DEBRIEFING_ALLIED_TOTAL_VICTORY", "DEBRIEFING_ALLIED_VICTORY"},
        {"DEBRIEFING_ALLIED_MAJOR_VICTORY", "DEBRIEFING_ALLIED_VICTORY"},
        {"DEBRIEFING_ALLIED_MINOR_VICTORY", "DEBRIEFING_ALLIED_VICTORY"},
        {"DEBRIEFING_AXIS_TOTAL_VICTORY", "DEBRIEFING_AXIS_VICTORY"},
        {"DEBRIEFING_AXIS_MAJOR_VICTORY", "DEBRIEFING_AXIS_VICTORY"},
        {"DEBRIEFING_AXIS_MINOR_VICTORY", "DEBRIEFING_AXIS_VICTORY"},
        {"DEBRIEFING_ALLIED_TOTAL_DEFEAT", "DEBRIEFING_ALLIED_DEFEAT"},
        {"DEBRIEFING_ALLIED_MAJOR_DEFEAT", "DEBRIEFING_ALLIED_DEFEAT"},
        {"DEBRIEFING_ALLIED_MINOR_DEFEAT", "DEBRIEFING_ALLIED_DEFEAT"},
        {"DEBRIEFING_AXIS_TOTAL_DEFEAT", "DEBRIEFING_AXIS_DEFEAT"},
        {"DEBRIEFING_AXIS_MAJOR_DEFEAT", "DEBRIEFING_AXIS_DEFEAT"},
        {"DEBRIEFING_AXIS_MINOR_DEFEAT", "DEBRIEFING_AXIS_DEFEAT"}};
    if (code < 3)
        code = 3;
    if (code > 12)
        code = 12;
    // The table counts from 0, so code 12 reads entry 11, the axis minor defeat.
    return table[code - 1];
}

// Folds the missing HUD and the missing menu into one null, so callers need a single test.
IDebriefingMenu* debriefingMenu(IHudManager* hud) { return hud ? hud->getDebriefingMenu() : nullptr; }

// For a localized level the text is a lexicon key. For others it is the wording itself and is only
// converted for display.
std::wstring levelText(const Level& level, const std::string& text) {
    return level.mLocalized ? reach::lexicon(text) : getWithoutUnderScoreAsWide(text);
}

}  // namespace

// Without a debriefing menu the answer is 0, which matches neither named state, so the buttons
// take their ordinary path.
int CampaignMenu::debriefingState() const {
    IDebriefingMenu* debriefing = debriefingMenu(around().hud());
    return debriefing ? debriefing->getDebriefingState() : 0;
}

// False means that no current level is set. True does not prove a start: it is also returned when
// the disconnect question is put first or when the campaign is finished.
bool CampaignMenu::startCampaign() {
    GwMenu* root = around().root();
    IMenuPages* pages = around().pages();
    if (!levelManager || !levelManager->getCurrentLevel())
        return false;
    if (around().asksToDisconnectFirst(mSettings.disconnectConfirm))
        return true;
    if (mFinished) {
        // A finished campaign cannot be started again directly. The raised code makes a following
        // newCampaign skip its own question, delete the old save and start at once.
        mConfirm = 1;
        if (root)
            root->playMenuCancel();
        return true;
    }
    // Saved before starting, because a restarted run loads these settings again through
    // initCampaign.
    mOwner.saveSinglePlayerSettings();
    if (pages)
        pages->saveGeneralOptionsFromCode();
    if (root)
        root->playMenuOk();
    // The campaign id is the side, the same number that names the save folder.
    mCampaignId = mOwner.getTeam();
    const std::string profile = around().currentProfile();
    // With no game object the start happens in this run. Otherwise the program is restarted and
    // the choice travels on the command line.
    if (!game)
        restartStartCampaign(profile, mCampaignId, mNewCampaign);
    else
        restartInto(mNewCampaign);
    return true;
}

// For profile "Ann", side 2 and a continued campaign the line reads "+continueCampaign 1
// +campaignProfile Ann +campaignId 2 +newCampaign 0". The side comes from mCampaignId, so that
// must be set before the call. Without a host, or with a name that is refused, no restart happens.
void CampaignMenu::restartInto(bool newCampaignFlag) {
    FrontEndHost* host = around().host();
    const std::string profile = around().currentProfile();
    // The name goes on the next run's command line.
    if (!host || !reach::usableProfile(profile, "Campaign restart"))
        return;
    host->restartTarvosexe(tal2::formatString("+continueCampaign 1 +campaignProfile %s +campaignId %d +newCampaign %d",
                               profile.c_str(), mCampaignId, newCampaignFlag ? 1 : 0),
        "");
}

// Prepares the loading screen, the briefing and the start flag for the level the campaign stands
// at. The order matters: the save is run and the lists are filled before a level is selected, and
// the level is selected before its texts are read.
void CampaignMenu::restartStartCampaign(const std::string& profile, int campaignId, bool newCampaignFlag) {
    GwMenu* root = around().root();
    FrontEndHost* host = around().host();
    IHudManager* hud = around().hud();
    IMenuPages* pages = around().pages();
    if (root)
        root->setNavigate(1);
    mCampaignId = campaignId;
    mNewCampaign = newCampaignFlag;
    // The result is not needed here, since a new campaign may have no save to run.
    runCampaignSave(profile, campaignId);
    // A restarted run has not filled its map and level lists yet, so initCampaign does it now. It
    // goes through selectCampaign, which sets mNewCampaign afresh from the save.
    if (host && host->getRestartFlag()) {
        initCampaign();
        if (pages)
            pages->loadGeneralOptions();
    }
    // The last row is the level the campaign stands at, and selectCampaignLevel takes whichever
    // row has the focus.
    if (mLevelsList)
        mLevelsList->setFocusIndex(mLevelsList->getNumberOfRows() - 1);
    selectCampaignLevel();
    if (host)
        host->setMenuActive(false);
    if (root) {
        root->playMusic(reach::kLoadMusic);
        root->setInitEffect(2);
        root->setShowBackground(true);
        root->setNextInterface(MenuInterface::LoadingScreen);
    }
    const Level* level = levelManager ? levelManager->getCurrentLevel() : nullptr;
    if (!level)
        return;
    // Side 2 gets the allied briefing and every other value the axis one.
    const SideBriefing briefing = campaignId == 2 ? level->getAllidedBriefing() : level->getAxisBriefing();
    if (root)
        root->setStartingGame(GameStart::Campaign);
    // The briefing menu is optional; without it the start goes on and only these texts are left
    // out.
    if (IBriefingMenu* menu = hud ? hud->getBriefingMenu() : nullptr) {
        menu->setBriefingText(levelText(*level, briefing.campaign));
        menu->setObjectivesText(levelText(*level, briefing.objectives));
        menu->setHintsText(levelText(*level, briefing.hints));
        menu->setBriefingPicture(level->getBriefingPicture());
    }
    if (root)
        root->setLevelName(level->getName());
    if (GwLoadMenu* load = around().loadPage()) {
        load->setLevelName(reach::lexicon(level->getName()));
        load->setEscapeToCancel(reach::lexicon("LOADING_PRESS_ESCAPE_TO_CANCEL"));
        load->setLoadState(0);
        load->setTransitionEffect(3);
    }
}

// Plays the same map again on the running server, without touching the save. The debriefing state
// goes back to 0 first, so that the old result is not taken for the new one.
bool CampaignMenu::replayCampaign() {
    GwMenu* root = around().root();
    IHudManager* hud = around().hud();
    if (IDebriefingMenu* debriefing = debriefingMenu(around().hud()))
        debriefing->setDebriefingState(0);
    if (IGameServer* server = reach::gameServer())
        server->restartMap();
    if (root)
        root->clearMessages();
    if (ISpawnInterface* spawn = hud ? hud->getSpawnInterface() : nullptr)
        spawn->activateSpawnMenu(true);
    return true;
}

void CampaignMenu::showCampaignResult() {
    GwMenu* root = around().root();
    // The flag is cleared after playing, so showing the result again does not restart the music.
    if (root && root->getPlayEndMusic()) {
        // In the result table codes 1 to 6 are victories and 7 to 12 defeats, hence the limit of
        // 7.
        root->playMusic(mVictory < 7 ? reach::kWinMusic : reach::kCampaignLoseMusic);
        root->setPlayEndMusic(false);
    }
    const ResultTexts texts = resultTexts(mVictory);
    if (IDebriefingMenu* debriefing = debriefingMenu(around().hud())) {
        debriefing->setDebriefingText(reach::lexicon(texts.text));
        debriefing->setDebriefingHeading(reach::lexicon(texts.heading));
    }
}

// Works in two presses when a result is stored. The first shows the result and the totals and
// stays on the page; the next one finds the end statistics state, saves if due and restarts the
// program.
bool CampaignMenu::doneCampaign() {
    FrontEndHost* host = around().host();
    const int state = debriefingState();
    if (state == kResultStored) {
        showCampaignResult();
        if (IDebriefingMenu* debriefing = debriefingMenu(around().hud()))
            debriefing->setDebriefingState(kEndStatistics);
        drawEndCampaignStats();
        return true;
    }
    IGameServer* server = reach::gameServer();
    // Only a defeat seen on the end statistics goes unsaved: state 3 with code 8 skips the save,
    // while state 3 with code 2, or any other state, saves. The save comes before the restart so
    // that the next run can find it.
    if (server && (state != kEndStatistics || mVictory < 7))
        server->saveCampaign(around().currentProfile());
    if (host)
        host->restartTarvosexe(tal2::formatString("+goToInterface %d", 1), "");
    return true;
}

bool CampaignMenu::nextCampaign() {
    GwMenu* root = around().root();
    FrontEndHost* host = around().host();
    if (!levelManager || !levelManager->getCurrentLevel())
        return false;
    const int state = debriefingState();
    // The first press on a stored result does the same as the done button.
    if (state == kResultStored)
        return doneCampaign();
    // After the end statistics the player returns to the main menu within this run, with no
    // restart and no further save.
    if (state == kEndStatistics) {
        if (root) {
            root->setShowDisconnect(0);
            root->setStartingGame(GameStart::None);
            root->setNextInterface(MenuInterface::MainMenu);
        }
        mDone = true;
        if (root) {
            root->stopMusic();
            root->playMusic(reach::kMenuMusic);
        }
        if (host) {
            host->toggleGamePause(false);
            host->setMenuActive(true);
            // Emptied before selectCampaign, so that only the save can name a level. If the save
            // runs and names none, the page shows the campaign as finished.
            host->setCurrentLevel(MapListEntry{"", GPM_CQ, ""});
        }
        selectCampaign();
        return true;
    }
    // In the middle of the campaign the progress is saved first, then the next run continues from
    // it, which is why the new-campaign flag passed on is false.
    if (IGameServer* server = reach::gameServer())
        server->saveCampaign(around().currentProfile());
    restartInto(false);
    return true;
}

}  // namespace quor::gw::menu
