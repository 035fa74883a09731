/*
 * Publishes the campaign page's values, lists and button functions to the menu system and works
 * out how far the campaign has come. initCampaign fills the host's map list from a file, then
 * selectCampaign runs the saved script, reads the current level from the host and rebuilds the
 * list of levels reached. Picking a row sets the level manager's current level, which is the one a
 * start uses. The new-campaign flag, the finished flag and the confirm code are shared by these
 * steps and bound to the menu by address, so the menu needs no notification when they change.
 */
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/CampaignMenu.h"

#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/api/IMenuPages.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/CampaignMapList.h"
#include "game/menu/frontend/FrontEndReach.h"
#include "game/menu/frontend/SingleplayerMenu.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "io/api/Console.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/file/File.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

#include <algorithm>

namespace quor::gw::menu {

namespace {
constexpr const char* kCampaign = "Campaign";
constexpr const char* kMapList = "Tarvos/Game/CampaignMapList.con";

// For profile "Ann" and side 2 this gives "save/Ann/2/". The closing slash matters, because
// callers append file names directly.
std::string saveFolder(const std::string& profile, int side) {
    return "save/" + profile + "/" + std::to_string(side) + "/";
}

// Without a host the path is used unchanged.
std::string loadPath(FrontEndHost* host, const std::string& path) {
    return host ? host->getValidLoadSettingsDir(path) : path;
}

// Appends to the text, so the caller passes an empty string. False means the path was refused or
// the file did not open; an empty file still counts as read.
bool readWhole(const std::string& path, std::string& text) {
    const std::optional<tal2::io::GamePath> confined = tal2::io::GamePath::confine(path);
    tal2::io::File file;
    if (!confined || !file.open(*confined, tal2::io::FM_OPEN_EXISTING, tal2::io::FA_READ))
        return false;
    char buffer[4096];
    // Reads up to 4096 bytes at a time and ends at the first read that returns 0. Only the bytes
    // received are appended, so a short last block adds nothing stale.
    while (unsigned int got = file.read(buffer, sizeof buffer))
        text.append(buffer, got);
    file.close();
    return true;
}

}  // namespace

CampaignMenu::CampaignMenu(SingleplayerMenu& owner) : mOwner(owner), mSettings(campaignDefaults()) {}

const PageReach& CampaignMenu::around() const { return mOwner.around(); }

CampaignMenu::~CampaignMenu() = default;

// Most values are handed over as addresses of members, so this object has to stay where it is
// while the menu system uses them. The registration stops with false as soon as a required list
// cannot be had.
bool CampaignMenu::registerMenuData() {
    if (!mSystem)
        return false;
    MenuPublisher publish(*mSystem);
    mMapData = publish.data<vyne::StringData>(kCampaign, "CampaignMap", mMapPicture.c_str());
    publish.data<vyne::IntRefData>(kCampaign, "CampaignAiSkill", &mSettings.aiSkill);
    publish.data<vyne::IntRefData>(kCampaign, "CampaignBotRatio", &mSettings.botRatio);
    publish.data<vyne::IntRefData>(kCampaign, "CampaignTicketRatio", &mSettings.ticketRatio);
    publish.data<vyne::IntRefData>(kCampaign, "CampaignNrOfLives", &mSettings.nrOfLives);
    publish.data<vyne::IntRefData>(kCampaign, "CampaignOverallDifficulty", &mSettings.overallDifficulty);
    publish.data<vyne::IntRefData>(kCampaign, "CampaignDifficultyLevel", &mSettings.difficultyLevel);
    publish.data<vyne::BoolRefData>(kCampaign, "CampaignCustom", &mSettings.custom);
    if (!publish.required(mLevelsList, kCampaign, "CampaignLevelsList"))
        return false;
    if (mLevelsList) {
        mLevelsList->addColumn(200);
        mLevelsList->addHiddenColumn();
    }
    publish.data<vyne::BoolRefData>(kCampaign, "NewCampaignFlag", &mNewCampaign);
    publish.data<vyne::BoolRefData>(kCampaign, "DisableContinueCampaign", &mDisableContinue);
    publish.data<vyne::BoolRefData>(kCampaign, "FinishedCampaign", &mFinished);
    publish.data<vyne::IntRefData>(kCampaign, "ShowCampaignDisconnectConfirm", &mSettings.disconnectConfirm);
    publish.data<vyne::IntRefData>(kCampaign, "ShowCampaignConfirm", &mConfirm);
    if (!publish.required(mStatisticsList, kCampaign, "CampaignStatisticsList"))
        return false;
    if (mStatisticsList) {
        mStatisticsList->addColumn(120);
        mStatisticsList->addColumn(300);
    }
    // Registered with a null group, unlike the values above that belong to the Campaign group.
    publish.data<vyne::IntRefData>(nullptr, "CampaignVictory", &mVictory);
    return true;
}

bool CampaignMenu::registerMenuFunctions() {
    if (!mSystem)
        return false;
    MenuPublisher publish(*mSystem);
    using C = CampaignMenu;
    // Pairs each name the menu calls with its member function. A new button function needs a row
    // here, and its member must take no arguments and return bool.
    const std::pair<const char*, bool (C::*)()> functions[] = {
        {"ScrollUpCampaignLevelsList", &C::scrollUpCampaignLevelsList},
        {"ScrollDownCampaignLevelsList", &C::scrollDownCampaignLevelsList},
        {"ScrollUpCampaignStatisticsList", &C::scrollUpCampaignStatisticsList},
        {"ScrollDownCampaignStatisticsList", &C::scrollDownCampaignStatisticsList},
        {"InitCampaign", &C::initCampaign}, {"StartCampaign", &C::startCampaign},
        {"ReplayCampaign", &C::replayCampaign}, {"DoneCampaign", &C::doneCampaign},
        {"NextCampaign", &C::nextCampaign}, {"SelectCampaignLevel", &C::selectCampaignLevel},
        {"SelectCampaign", &C::selectCampaign}, {"NewCampaign", &C::newCampaign},
        {"ContinueCampaign", &C::continueCampaign}};
    for (const auto& [name, member] : functions)
        publish.function(kCampaign, name, this, member);
    return true;
}

// Derives the overall difficulty again from the other settings and writes it into the field the
// menu is bound to.
void CampaignMenu::update() { mSettings.overallDifficulty = overallDifficulty(mSettings); }

// The list data draws every language on one baseline: nothing to move.
void CampaignMenu::setYTextOffset(int) {}

// The comma operator binds last, so the scroll happens only when the list exists and the result is
// true either way. The other three scroll functions work the same.
bool CampaignMenu::scrollUpCampaignLevelsList() { return mLevelsList && mLevelsList->scrollUp(), true; }
bool CampaignMenu::scrollDownCampaignLevelsList() { return mLevelsList && mLevelsList->scrollDown(), true; }
bool CampaignMenu::scrollUpCampaignStatisticsList() { return mStatisticsList && mStatisticsList->scrollUp(), true; }
bool CampaignMenu::scrollDownCampaignStatisticsList() {
    return mStatisticsList && mStatisticsList->scrollDown(), true;
}

// The map list must be filled before selectCampaign, which takes the first level, the last level
// and the played levels from it. If the list file cannot be read, the function stops with the
// host's map list already emptied.
bool CampaignMenu::initCampaign() {
    FrontEndHost* host = around().host();
    mOwner.loadSinglePlayerSettings();
    if (host)
        host->clearMapList();
    std::string text;
    if (!readWhole(kMapList, text))
        return false;
    for (const std::string& level : readCampaignMapList(text))
        if (host)
            host->addLevel(level, "GPM_CQ", "tarvos");
    selectCampaign();
    // One row means that no level before the current one was listed, so there is no progress to
    // continue.
    mDisableContinue = mLevelsList && mLevelsList->getNumberOfRows() == 1;
    return true;
}

// True only if the path was accepted, a console exists and the script ran. Callers take false to
// mean that there is no saved campaign.
bool CampaignMenu::runCampaignSave(const std::string& profile, int side) {
    const std::optional<tal2::io::GamePath> confined =
        tal2::io::GamePath::confine(loadPath(around().host(), saveFolder(profile, side) + "campaign.con"));
    return confined && tal2::io::mainConsole &&
           tal2::io::mainConsole->run(
               confined->str(), "", "", "", "", "", "", "", "", tal2::io::Console::ignoredString_);
}

// Three outcomes follow from the save. It did not run: new campaign, first level of the map list.
// It ran and left a level in the host: that level is current. It ran and left none: the campaign
// is finished, and the last map is shown at half opacity.
bool CampaignMenu::selectCampaign() {
    FrontEndHost* host = around().host();
    const bool ran = runCampaignSave(around().currentProfile(), mOwner.getTeam());
    mNewCampaign = false;
    if (!ran) {
        // Clears any level left from earlier, so that the empty-name branch below picks the first
        // one.
        if (host)
            host->setCurrentLevel(MapListEntry{"", GPM_CQ, ""});
        mNewCampaign = true;
    }
    if (mLevelsList)
        mLevelsList->clearAll();
    mCurrentLevel = host ? host->getCurrentLevel() : std::string();
    mFinished = false;
    float alpha = 1.0f;
    if (mCurrentLevel.empty() && host) {
        if (mNewCampaign) {
            const MapListEntry first = host->nextLevelInMaplist(true);
            host->setCurrentLevel(first);
            mCurrentLevel = first.mapName;
        } else {
            mFinished = true;
            alpha = 0.5f;
            const std::vector<MapListEntry>& list = host->getMapList();
            mCurrentLevel = list.empty() ? std::string() : list.back().mapName;
        }
    }
    Level* level = nullptr;
    if (levelManager && !levelManager->getLevels().empty()) {
        // A name the level manager does not know falls back to its last level, so a level is shown
        // whenever there are any.
        level = levelManager->findLevel(mCurrentLevel);
        if (!level)
            level = levelManager->getLevels().back();
    }
    if (levelManager)
        levelManager->setCurrentLevel(level);
    if (level)
        listLevelsReached(*level, alpha);
    // Without a save the first level is selected at once, which also fills the statistics and
    // plays the highlight sound. It has to follow the listing, since the selection reads the
    // focused row.
    if (!ran)
        selectCampaignLevel();
    return true;
}

// Lists the maps that come before the given level, dimmed, and then the level itself. With the
// maps A, B, C and level B the rows are A and B. A level that is not in the map list comes after
// all of them.
void CampaignMenu::listLevelsReached(const Level& level, float alpha) {
    FrontEndHost* host = around().host();
    mLevelDisplayName = reach::lexicon(level.getName());
    if (mLevelsList && host) {
        for (const MapListEntry& entry : host->getMapList()) {
            if (tal2::equalsIgnoreCase(entry.mapName, level.getFilename()))
                break;
            // The lexicon is asked with spaces, so "Desert_Line" is looked up as "Desert Line",
            // while column 2 keeps the raw name for selectCampaignLevel.
            std::string shown = entry.mapName;
            std::replace(shown.begin(), shown.end(), '_', ' ');
            mLevelsList->addCellData(0, reach::lexicon(shown), 1.0f, 1.0f, 1.0f, 0.5f);
            mLevelsList->addCellData(2, entry.mapName, 1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
    showMap(level);
    if (mLevelsList) {
        mLevelsList->addCellData(0, mLevelDisplayName, 1.0f, 1.0f, 1.0f, alpha);
        mLevelsList->addCellData(2, level.getName(), 1.0f, 1.0f, 1.0f, alpha);
        // The level added last is the one the campaign stands at, so it gets the focus and is
        // scrolled into view.
        const int last = mLevelsList->getNumberOfRows() - 1;
        mLevelsList->setFocusIndex(last);
        mLevelsList->setScrollIndex(last);
    }
}

void CampaignMenu::showMap(const Level& level) {
    mMapPicture = mSystem ? set(*mSystem, mMapData, level.getThumbnail()) : level.getThumbnail();
}

// Turns the active row back into a level through column 2 and makes it current, which
// startCampaign requires.
bool CampaignMenu::selectCampaignLevel() {
    GwMenu* root = around().root();
    if (levelManager && !levelManager->getLevels().empty()) {
        const std::string name = mLevelsList ? mLevelsList->getActiveCellData(2) : std::string();
        // The rows of played levels hold the map list's folder names, the last one the display name.
        Level* found = nullptr;
        // The first match wins and later ones are ignored; both names are compared without regard
        // to case.
        for (Level* level : levelManager->getLevels())
            if (!found && (tal2::equalsIgnoreCase(level->getName(), name) ||
                              tal2::equalsIgnoreCase(level->getFilename(), name)))
                found = level;
        if (!found)
            found = levelManager->getLevels().back();
        levelManager->setCurrentLevel(found);
        showMap(*found);
        fillLevelStatistics(*found);
    }
    if (root)
        root->playMenuHighLight();
    return true;
}

bool CampaignMenu::continueCampaign() {
    GwMenu* root = around().root();
    // Kept because selectCampaign overwrites the flag. The cancel sound plays when the flag flips
    // in either direction, the OK sound when it stays as it was.
    const bool was = mNewCampaign;
    selectCampaign();
    if (root) {
        if (was != mNewCampaign)
            root->playMenuCancel();
        else
            root->playMenuOk();
    }
    return true;
}

bool CampaignMenu::newCampaign() {
    IMenuPages* pages = around().pages();
    const int side = mOwner.getTeam();
    const std::string profile = around().currentProfile();
    // The name becomes a folder that is emptied: one that could reach elsewhere wipes nothing.
    if (!reach::usableProfile(profile, "New campaign"))
        return true;
    const std::string folder = saveFolder(profile, side);
    tal2::io::IFileManager* files = tal2::io::fileManager;
    const std::optional<tal2::io::GamePath> save =
        tal2::io::GamePath::confine(loadPath(around().host(), folder + "campaign.con"));
    // With a save present the first call only raises the confirm code and returns. The second call
    // finds it at 1 and goes on to delete.
    if (files && save && files->fileExists(*save) && mConfirm != 1) {
        mConfirm = 1;
        return true;
    }
    mConfirm = 0;
    const std::string resolved = loadPath(around().host(), folder);
    const std::optional<tal2::io::GamePath> directory = tal2::io::GamePath::confine(resolved);
    if (files && directory) {
        std::vector<tal2::io::FileInfo> found;
        files->findFiles(*directory, false, found);
        // Subfolders are left alone, and each file's path is confined on its own before it is
        // deleted.
        for (const tal2::io::FileInfo& file : found)
            if (!file.mIsDirectory)
                if (const auto path = tal2::io::GamePath::confine(resolved + file.mName))
                    files->deleteFile(*path);
    }
    mOwner.loadSinglePlayerSettings();
    if (pages)
        pages->loadGeneralOptions();
    // Remembered here because selectCampaign resets mFinished.
    const bool finished = mFinished;
    selectCampaign();
    if (finished) {
        // Puts back the side read at the beginning, before the settings were loaded again, because
        // startCampaign takes its campaign id from it.
        mOwner.setTeam(side);
        startCampaign();
    }
    return true;
}

}  // namespace quor::gw::menu
