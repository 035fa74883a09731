/*
 * Builds and runs the page shown after a game has ended. debriefing() takes the winning team, has
 * showResult write heading and text, then fills the shooting figures and, in a campaign, lets
 * judgeCampaign put a verdict in place of the text. handleDebriefing runs per frame: it picks the
 * menu mode, counts towards the score board and redraws the player rows while the page is up.
 * ShowDebriefing links the two: it goes from 0 to built and on to verdict here, the frozen value
 * comes in through the setters, and reset() takes it back to 0 for the next game.
 */
#include "game/menu/hud/DebriefingMenu.h"

#include "core/StringHelpers.h"
#include "game/api/GamePlayMode.h"
#include "game/api/GwMenu.h"
#include "game/api/IGameServer.h"
#include "game/api/IMenuPages.h"
#include "game/api/IScoreManager.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/ShootingFigures.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/RoundPages.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/rules/GWPlayer.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "menu/api/IMenuManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include <algorithm>
#include <array>

namespace quor::gw::menu {

namespace {
constexpr const char* kDebriefing = "Debriefing";
// ShowDebriefing: built, campaign verdict made, frozen.
constexpr int kBuilt = 1, kVerdict = 2, kFrozen = 3;
// The victory type for which debriefing() builds no page; a missing score manager is treated the
// same way.
constexpr int kNoResult = 4;
// The other side, the axis, is team 1 in getPlacePicture.
constexpr int kAllied = 2;
constexpr float kScoreboardDelay = 6.0f;
constexpr const char* kEmptyPicture = "Debriefing/medals/empty_8x8.tga";

std::wstring number(int value) { return stringToWideString(tal2::formatString("%d", value)); }

// Without pages the answer is false, so the page keeps its place instead of giving way to menu
// mode 0.
bool gameDone(const HudReach& reach) {
    return reach.pages && (reach.pages->getDoneSkirmish() || reach.pages->getDoneCampaign());
}

// Null without a running game; judgeCampaign then leaves score, text and state untouched.
IGameServer* gameServer() { return game ? static_cast<IGameServer*>(game->queryInterface(IID_IGameServer)) : nullptr; }

void closeSpawnMenu(IHudManager& hud) {
    if (ISpawnInterface* spawn = hud.getSpawnInterface())
        spawn->activateSpawnMenu(false);
}

// One campaign grade seen from both sides: the code handed to the pages and the lexicon key of the
// text. judgeCampaign takes the half that belongs to the local player's side.
struct Verdict {
    int alliedCode, axisCode;
    const char *alliedKey, *axisKey;
};
// Named because judgeCampaign also gives it, whatever the scores, when the server ends the
// campaign before its last mission.
constexpr Verdict kTotalDefeat{7, 10, "DEBRIEFING_ALLIED_TOTAL_DEFEAT", "DEBRIEFING_AXIS_TOTAL_DEFEAT"};

// The first matching bound decides, so the tests must stay in ascending order. Scores from -3 to 3
// are a major defeat, 4 to 9 a minor one, 10 to 18 a minor victory, 19 to 23 a major one and 24
// upwards a total one. A score of 12 fails the first three tests and yields code 3 for the allied
// side or 6 for the axis.
Verdict campaignVerdict(int score) {
    if (score < -3)
        return kTotalDefeat;
    if (score <= 3)
        return {8, 11, "DEBRIEFING_ALLIED_MAJOR_DEFEAT", "DEBRIEFING_AXIS_MAJOR_DEFEAT"};
    // The axis side has no minor-defeat text of its own.
    if (score <= 9)
        return {9, 12, "DEBRIEFING_ALLIED_MINOR_DEFEAT", "DEBRIEFING_AXIS_MAJOR_DEFEAT"};
    if (score <= 18)
        return {3, 6, "DEBRIEFING_ALLIED_MINOR_VICTORY", "DEBRIEFING_AXIS_MINOR_VICTORY"};
    if (score <= 23)
        return {2, 5, "DEBRIEFING_ALLIED_MAJOR_VICTORY", "DEBRIEFING_AXIS_MAJOR_VICTORY"};
    return {1, 4, "DEBRIEFING_ALLIED_TOTAL_VICTORY", "DEBRIEFING_AXIS_TOTAL_VICTORY"};
}

std::string placeIcon(int place) {
    return place >= 1 && place <= 3 ? tal2::formatString("ToolTip/%d_16x16.tga", place) : kEmptyPicture;
}
}  // namespace

bool DebriefingMenu::registerMenuData() {
    // init() must have run before this, since the system pointer is dereferenced here.
    MenuPublisher publish(*m_system);
    // The numbers are registered by address, so a plain assignment to the member is enough later
    // on; heading and text go through set() instead.
    publish.data<vyne::IntRefData>(kDebriefing, "ShowDebriefing", &ShowDebriefing);
    mHeading.data = publish.data<vyne::WstringData>(kDebriefing, "DebriefingHeading", mHeading.text.c_str());
    mText.data = publish.data<vyne::WstringData>(kDebriefing, "DebriefingText", mText.text.c_str());
    publish.data<vyne::IntRefData>(kDebriefing, "CampaignScore", &CampaignScore);
    publish.data<vyne::IntRefData>(kDebriefing, "MaxCampaignScore", &MaxCampaignScore);
    if (!publish.required(mStatistics, kDebriefing, "DebriefingStatisticsList"))
        return false;
    if (mStatistics) {
        // Two columns, for the name and the value that fillStatistics writes to cells 0 and 1.
        mStatistics->addColumn(200);
        mStatistics->addHiddenColumn();
        mStatistics->showScrollBar = false;
    }
    if (!publish.required(mPlayers, kDebriefing, "DebriefingList"))
        return false;
    if (mPlayers) {
        // Eight columns for the cells 0 to 7 of playerRow; a change to one needs the other changed
        // too.
        for (int x : {25, 45, 220, 270, 320, 370, 420, 450})
            mPlayers->addColumn(x);
        mPlayers->showScrollBar = false;
    }
    return publish.result();
}

bool DebriefingMenu::registerMenuFunctions() {
    MenuPublisher publish(*m_system);
    publish.function(kDebriefing, "ToggleDebriefing", this, &DebriefingMenu::toggleDebriefingFunction);
    return true;
}

// A state left at frozen would make debriefing() return early in the next game, and a set
// m_toggled would hold back the score-board timer. Heading and text stay until they are next
// written.
void DebriefingMenu::reset() {
    ShowDebriefing = 0;
    m_showScoreboard = false;
    m_timer = 0.0f;
    m_toggled = false;
}

void DebriefingMenu::debriefing(int winner) {
    tal2::world::IPlayer* local =
        tal2::world::playerManager ? tal2::world::playerManager->getLocalHumanPlayer() : nullptr;
    const Level* level = levelManager ? levelManager->getCurrentLevel() : nullptr;
    GWPlayer* player = asGWPlayer(local);
    if (!level || !player || !mReach.root)
        return;
    const int victoryType = tal2::world::scoreManager ? tal2::world::scoreManager->getVictoryType() : kNoResult;
    if (victoryType == kNoResult)
        return;
    mReach.root->stopHeartBeat();
    // A repeated call for the same ended game keeps a verdict already reached instead of falling
    // back to built.
    if (ShowDebriefing == 0)
        ShowDebriefing = kBuilt;
    // Frozen leaves heading, text and figures as they stand.
    if (ShowDebriefing == kFrozen)
        return;
    const int team = player->getTeam();
    showResult(*level, team, winner, victoryType);
    const GameStart starting = startingGame(mReach);
    if (isSingleplayerStart(starting) && mStatistics)
        fillStatistics(*local);
    // Once the verdict is made the state is no longer built, so later calls do not judge the
    // campaign again.
    if (isCampaignStart(starting) && ShowDebriefing == kBuilt)
        judgeCampaign(team);

    // handleDebriefing makes the same choice per frame, and mode 3 is the one in which it draws
    // the player rows; if the two differed, the mode would jump on the next frame.
    mReach.root->setMenuMode(gameDone(mReach) ? 0 : 3);
    mHud.hideSoldierVehicleAndWeapon();
    mHud.setScoreShowMap(false);
    if (ISpawnInterface* spawn = mHud.getSpawnInterface()) {
        spawn->setShowKit(0);
        spawn->activateSpawnMenu(false);
    }
}

void DebriefingMenu::showResult(const Level& level, int team, int winner, int victoryType) {
    const bool allied = team == kAllied;
    const bool won = team == winner;
    std::string heading;
    // Starts from the text already set, because a draw changes the heading alone and plays no
    // music.
    std::wstring text = mText.text;
    int music = MMNone;
    if (victoryType == 0) {
        heading = "DEBRIEFING_DRAW";
    } else if (game && game->getGamePlayMode() == GPM_OBJECTIVEMODE) {
        const ObjectiveBriefing texts = level.getObjectiveBriefing();
        heading = won ? "VICTORY" : "DEFEAT";
        text = lexicon(
            allied ? (won ? texts.alliedVictory : texts.alliedDefeat) : (won ? texts.axisVictory : texts.axisDefeat));
        music = won ? MMWin : MMLose;
    } else {
        static constexpr const char* kGrades[] = {"MINOR", "MAJOR", "TOTAL"};
        const SideDebriefing texts = allied ? level.getAllidedDebriefing() : level.getAxisDebriefing();
        // The clamp keeps the index inside the three grades. Type 2 for the winner gives index 1
        // and "DEBRIEFING_MAJOR_VICTORY", while the text below is still the minor one, as only
        // type 3 takes the major text.
        heading =
            std::string("DEBRIEFING_") + kGrades[std::clamp(victoryType, 1, 3) - 1] + (won ? "_VICTORY" : "_DEFEAT");
        // The levels give two grades per outcome: the total result takes the major text.
        if (won)
            text = lexicon(victoryType == 3 ? texts.majorVictory : texts.minorVictory);
        else
            text = lexicon(victoryType == 3 ? texts.majorDefeat : texts.minorDefeat);
        music = won ? MMWin : MMLose;
    }
    const GameStart starting = startingGame(mReach);
    // Clearing the flag makes the music start once, however often the page is rebuilt. Campaigns
    // are left out here because judgeCampaign uses the same flag for its own music.
    if (music != MMNone && (starting == GameStart::Skirmish || isMultiplayerStart(starting)) &&
        mReach.root->getPlayEndMusic()) {
        mReach.root->playMusic(music);
        mReach.root->setPlayEndMusic(false);
    }
    mHeading.set(*m_system, lexicon(heading));
    mText.set(*m_system, text);
}

// The caller has checked mStatistics and has already converted this same player successfully, so
// neither is tested again.
void DebriefingMenu::fillStatistics(tal2::world::IPlayer& local) {
    GWPlayer* player = asGWPlayer(&local);
    vyne::GwListBoxData& list = *mStatistics;
    list.clearAll();
    for (const auto& [name, value] :
        shootingRows(player->getBulletsFired(), player->getBulletsGivingDamage(), player->getVehicleDestroyed())) {
        textCell(list, 0, name);
        textCell(list, 1, value);
    }
}

// Publishes the campaign's progress and gives a verdict after the last mission or when the server
// ends the campaign. Otherwise the debriefing music plays once and the state stays built, so a
// later call asks the server again.
void DebriefingMenu::judgeCampaign(int team) {
    IGameServer* server = gameServer();
    if (!server)
        return;
    // The server keeps its progress in per cent.
    CampaignScore = server->getCampaignProgress();
    MaxCampaignScore = 100;
    const bool allied = team == kAllied;
    // An empty name for the next map marks the last mission. Without a host this is false and the
    // server's end flag decides alone.
    const bool lastMission = mReach.host && mReach.host->nextLevelInMaplist(false).mapName.empty();
    if (lastMission || server->getEndCampaign()) {
        const Verdict verdict = lastMission ? campaignVerdict(server->getCampaignScores()) : kTotalDefeat;
        if (mReach.pages)
            mReach.pages->setCampaignVictory(allied ? verdict.alliedCode : verdict.axisCode);
        mText.set(*m_system, lexicon(allied ? verdict.alliedKey : verdict.axisKey));
        ShowDebriefing = kVerdict;
    } else if (mReach.root->getPlayEndMusic()) {
        mReach.root->playMusic(MMDebriefing);
        mReach.root->setPlayEndMusic(false);
    }
}

void DebriefingMenu::handleDebriefing(float frameTime, float ticks) {
    if (!mReach.root)
        return;
    // The time is compared before it is advanced, so the board appears on the frame after the sum
    // has passed the delay. A manual toggle stops this count, otherwise the board would come back
    // by itself after the player closed it.
    if (mReach.root->isMultiplayerGame() && !m_toggled) {
        if (m_timer > kScoreboardDelay)
            m_showScoreboard = true;
        else if (!m_showScoreboard)
            m_timer += frameTime;
    }
    closeSpawnMenu(mHud);
    mReach.root->setWasAlive(true);
    // Mode 1 is what remains for the score board: a multiplayer game not yet left, with the board
    // switched on. Leaving or a finished game takes precedence over both displays.
    int menuMode = 1;
    if (gameDone(mReach) || (mReach.host && mReach.host->getLeaveGame())) {
        menuMode = 0;
    } else if (!m_showScoreboard || mReach.root->isSingleplayerGame()) {
        menuMode = 3;
        drawPlayerInfoDebriefing();
    }
    mReach.root->setMenuMode(menuMode);
    mReach.root->updateMusic(frameTime * ticks);
    mHud.outputScore();
    mReach.root->setRestartAnnounced(false);
    ISpawnInterface* spawn = mHud.getSpawnInterface();
    if (spawn)
        spawn->setReopenAfterMessage(true);
    mHud.setScoreShowMap(false);
    mReach.root->clearStatusMessage();
    mReach.root->setTimer(0.0f);
    if (spawn)
        spawn->setShowSpawnText(false);
    if (menuMode == 1)
        mHud.setShowScoreboard(0, 4);
}

// Closing the board also restarts the delay, so if m_toggled is cleared later the full 6 seconds
// run again.
bool DebriefingMenu::toggleDebriefingFunction() {
    if (mReach.root && mReach.root->isMultiplayerGame()) {
        if (m_showScoreboard) {
            m_showScoreboard = false;
            m_timer = 0.0f;
        } else {
            m_showScoreboard = true;
        }
    }
    m_toggled = true;
    return true;
}

void DebriefingMenu::drawPlayerInfoDebriefing() {
    tal2::world::IPlayer* local =
        tal2::world::playerManager ? tal2::world::playerManager->getLocalHumanPlayer() : nullptr;
    // A missing player manager ends here too, as it gives no local player; the code below can
    // therefore use the manager directly.
    if (!local || !mPlayers || ShowDebriefing == kFrozen)
        return;
    mPlayers->clearAll();
    const tal2::world::PlayerVector& sorted = tal2::world::playerManager->getPlayersSortedByScore();
    const GameStart starting = startingGame(mReach);
    if (isMultiplayerStart(starting)) {
        // With fewer than three players the loop ends early and the list has fewer rows.
        for (int place = 1; place <= 3 && place <= static_cast<int>(sorted.size()); ++place)
            playerRow(*sorted[place - 1], place, true);
    } else if (isSingleplayerStart(starting)) {
        int place = static_cast<int>(sorted.size()) + 1;
        for (int i = 0; i < static_cast<int>(sorted.size()); ++i)
            if (sorted[i] == local)
                place = i + 1;
        // Places beyond the third are passed as 4, which has neither icon nor medal: a player at
        // index 4 is fifth and gets the empty picture in both cells.
        playerRow(*local, place <= 3 ? place : 4, false);
    }
}

// Reads mReach.root without a test, so it must be set; handleDebriefing returns early when it is
// not.
void DebriefingMenu::playerRow(tal2::world::IPlayer& shown, int place, bool withPing) {
    GWPlayer* player = asGWPlayer(&shown);
    if (!player)
        return;
    const int team = player->getTeam();
    vyne::GwListBoxData& list = *mPlayers;
    pictureCell(list, 0, placeIcon(place), 16, 0);
    pictureCell(list, 1, mReach.root->getTicketFlag(team), 16, 16);
    textCell(list, 2, stringToWideString(shown.getName()));
    textCell(list, 3, number(player->getScore()));
    textCell(list, 4, number(player->getKills()));
    textCell(list, 5, number(player->getDeaths()));
    // The cell is written even without a ping, as empty text, so the row still fills its eight
    // columns.
    textCell(list, 6, withPing ? number(player->getPing()) : std::wstring());
    pictureCell(list, 7, getPlacePicture(place, team), 32, 420);
}

void DebriefingMenu::textCell(vyne::GwListBoxData& list, int column, const std::wstring& text) {
    list.addCellData(column, text, 1, 1, 1, 1);
}

void DebriefingMenu::pictureCell(vyne::GwListBoxData& list, int column, const std::string& name, float size, float x) {
    list.addCellData(column, vyne::GwListBoxData::getPictureHandle(*m_system, name), size, size, x, 11);
}

std::string DebriefingMenu::getPlacePicture(int place, int team) {
    static constexpr const char* kMetals[] = {"gold", "silver", "bronze"};
    // Any other team gets the empty picture too. Place 2 for team 1 gives
    // "Debriefing/medals/axis_XL_silver_32x32.tga".
    if (place < 1 || place > 3 || (team != 1 && team != 2))
        return kEmptyPicture;
    return tal2::formatString("Debriefing/medals/%s_XL_%s_32x32.tga", team == 1 ? "axis" : "allied",
        kMetals[place - 1]);
}

}  // namespace quor::gw::menu
