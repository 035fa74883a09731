/*
 * Publishes the create-game page's values, lists and functions to the menu files and fills the
 * lists from the level manager. init must supply the system before either register method runs,
 * and registerMenuData must create the lists and their columns before initCreateGame fills them. A
 * chosen game type rebuilds the available levels, and selectLevel then shows the picture of the
 * first. Numbers and flags are shared with the menu by address through mValues, while texts are
 * copied into published items and need a set call to change there.
 */
#include "game/menu/frontend/CreateGameMenu.h"

#include "core/Locale.h"
#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

namespace quor::gw::menu {

// Static, so every page object shares them. initCreateGame resets both to the active rows' keys on
// each visit, so choosing the row that is already active changes nothing.
std::string CreateGameMenu::sLastLevelName;
std::string CreateGameMenu::sLastSelectedLevelName;

namespace creategame {

constexpr const char* kCreate = "Host/Create";
constexpr const char* kCoop = "Host/Create/Coop";
// Level rows use column 0 for the picture, 1 for the translated name and 3 for the level's own
// name; game type rows show the translation in 0 and keep the raw name in 2. Lookups must use the
// raw columns, as the shown text varies with the language.
constexpr int kNameColumn = 1;
constexpr int kLevelKeyColumn = 3;
constexpr int kTypeKeyColumn = 2;

// Changes ASCII letters only and leaves other bytes alone, so the result does not depend on the C
// locale. The argument is a copy, so the caller's text is untouched.
std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The startup scripts of a single-player game lie among a level's game types but host nothing.
bool singlePlayerStartup(const std::string& name) {
    return tal2::sameIgnoringCase(name, "SinglePlayerAllied") || tal2::sameIgnoringCase(name, "SinglePlayerAxis");
}

// Underscores become spaces after the translation, so "A_B" is shown as "A B". Only the display
// uses this; comparisons keep the raw name.
std::wstring localisedType(const std::string& name) {
    std::wstring text = tal2::locale.getWideLocale(name);
    for (wchar_t& c : text)
        if (c == L'_')
            c = L' ';
    return text;
}

}  // namespace creategame

CreateGameMenu::CreateGameMenu(const PageParts& parts) : mParts(parts) {}

CreateGameMenu::~CreateGameMenu() = default;

bool CreateGameMenu::registerMenuData() {
    using namespace creategame;
    // The publisher takes the system by reference, so mSystem must be set by now.
    MenuPublisher publish(*mSystem);
    Values& v = mValues;
    // The returned items for the picture, server name and password are kept because later changes
    // to those texts go through them.
    mLevelPictureItem = publish.data<vyne::StringData>(kCreate, "LevelPicture", mLevelPicture.c_str());
    mServerNameItem = publish.data<vyne::StringData>(kCreate, "ServerName", mServerName.c_str());
    // The addresses of mValues' fields are handed out from here on, so this object must stay in
    // place as long as the menu uses them.
    publish.data<vyne::IntRefData>(kCreate, "ScoreLimit", &v.ScoreLimit);
    publish.data<vyne::IntRefData>(kCreate, "RotationTime", &v.RotationTime);
    publish.data<vyne::IntRefData>(kCreate, "NrOfRounds", &v.NrOfRounds);
    publish.data<vyne::IntRefData>(kCreate, "SpawnTime", &v.SpawnTime);
    publish.data<vyne::IntRefData>(kCreate, "GameTime", &v.GameTime);
    publish.data<vyne::IntRefData>(kCreate, "MaxPlayers", &v.MaxPlayers);
    publish.data<vyne::BoolRefData>(kCreate, "Dedicated", &v.Dedicated);
    publish.data<vyne::IntRefData>(kCreate, "GameType", &v.GameType);
    mPasswordItem = publish.data<vyne::StringData>(kCreate, "Password", mPassword.c_str());
    publish.data<vyne::IntRefData>(kCreate, "FriendlyFire", &v.FriendlyFire);
    publish.data<vyne::IntRefData>(kCreate, "Tickets", &v.Tickets);
    publish.data<vyne::IntRefData>(kCreate, "AttackerTicketsModifier", &v.AttackerTicketsModifier);
    publish.data<vyne::IntRefData>(kCreate, "GameStartDelay", &v.GameStartDelay);
    publish.data<vyne::IntRefData>(kCreate, "AlliedTeamRatio", &v.AlliedTeamRatio);
    publish.data<vyne::IntRefData>(kCreate, "AxisTeamRatio", &v.AxisTeamRatio);
    publish.data<vyne::IntRefData>(kCoop, "CoopAiSkill", &v.CoopAiSkill);
    publish.data<vyne::IntRefData>(kCoop, "CoopCpu", &v.CoopCpu);
    publish.data<vyne::IntRefData>("Host/Lan", "ShowLanHostDisconnectConfirm", &v.ShowLanHostDisconnectConfirm);
    publish.data<vyne::IntRefData>(
        "Host/Internet", "ShowInternetHostDisconnectConfirm", &v.ShowInternetHostDisconnectConfirm);
    // Each pair holds the address of a member, so required fills the member itself. A failure
    // leaves the later lists and all columns unmade.
    for (auto [list, name] : {std::pair{&LevelsList, "LevelsList"}, std::pair{&SelectedLevelsList, "SelectedLevelsList"},
             std::pair{&GameTypeList, "GameTypeList"}})
        if (!publish.required(*list, kCreate, name))
            return false;
    for (vyne::GwListBoxData* list : {LevelsList, SelectedLevelsList}) {
        if (!list)
            continue;
        list->addColumn(8);
        list->addColumn(200);
        list->addHiddenColumn();
    }
    if (GameTypeList) {
        GameTypeList->addColumn(200);
        GameTypeList->addHiddenColumn();
    }
    return true;
}

bool CreateGameMenu::registerMenuFunctions() {
    using namespace creategame;
    MenuPublisher publish(*mSystem);
    // The menu files call these by the text names, so a method can be renamed freely but a string
    // must change together with the files that use it.
    publish.function("Host/Internet", "HostInternetGame", this, &CreateGameMenu::hostInternetGame);
    publish.function("Host/Lan", "HostLanGame", this, &CreateGameMenu::hostLanGame);
    publish.function(kCreate, "ScrollUpLevelsList", this, &CreateGameMenu::scrollUpLevelsList);
    publish.function(kCreate, "ScrollDownLevelsList", this, &CreateGameMenu::scrollDownLevelstList);
    publish.function(kCreate, "ScrollUpSelectedLevelsList", this, &CreateGameMenu::scrollUpSelectedLevelsList);
    publish.function(kCreate, "ScrollDownSelectedLevelsList", this, &CreateGameMenu::scrollDownSelectedLevelsList);
    publish.function(kCreate, "InitCreateGame", this, &CreateGameMenu::initCreateGame);
    publish.function(kCreate, "SelectGameType", this, &CreateGameMenu::selectGameType);
    publish.function(kCreate, "SelectLevel", this, &CreateGameMenu::selectLevel);
    publish.function(kCreate, "SelectSelectedLevel", this, &CreateGameMenu::selectSelectedLevel);
    publish.function(kCreate, "AddLevel", this, &CreateGameMenu::addLevel);
    publish.function(kCreate, "RemoveLevel", this, &CreateGameMenu::removeLevel);
    publish.function(kCreate, "MoveUpLevelsList", this, &CreateGameMenu::moveUpLevelsList);
    publish.function(kCreate, "MoveDownLevelsList", this, &CreateGameMenu::moveDownLevelsList);
    return true;
}

bool CreateGameMenu::initCreateGame() {
    using namespace creategame;
    // Runs on the first visit only, so a later visit keeps the cycle and the settings the player
    // left.
    if (!mInitialised) {
        for (vyne::GwListBoxData* list : {LevelsList, SelectedLevelsList, GameTypeList})
            if (list)
                list->clearAll();
        if (levelManager && GameTypeList) {
            // Counts rows added, not names seen: if a skipped startup script comes before
            // "Conquest", Conquest is still row 0 and the focus index matches it.
            int i = 0;
            for (const std::string& name : levelManager->getGameTypes()) {
                if (singlePlayerStartup(name))
                    continue;
                if (name == "Conquest")
                    GameTypeList->setFocusIndex(i);
                GameTypeList->addCellData(0, localisedType(name), 1.0f, 1.0f, 1.0f, 1.0f);
                GameTypeList->addCellData(kTypeKeyColumn, name, 1.0f, 1.0f, 1.0f, 1.0f);
                ++i;
            }
        }
        // Needs the filled type list. It sets GameType from the active row, and loadServerSettings
        // then replaces that with the stored mode, so the order decides which one stays.
        selectGameType();
        loadServerSettings();
        // Comes after the load on purpose of order: the stored dedicated flag is dropped, and the
        // page opens with it off.
        mValues.Dedicated = false;
        mInitialised = true;
    }
    // Done on every visit, and after selectGameType, which may have changed the active row.
    sLastLevelName = LevelsList ? LevelsList->getActiveCellData(kLevelKeyColumn) : std::string();
    sLastSelectedLevelName =
        SelectedLevelsList ? SelectedLevelsList->getActiveCellData(kLevelKeyColumn) : std::string();
    return true;
}

int CreateGameMenu::gameTypeMode(const std::string& name) {
    static const std::pair<const char*, int> kModes[] = {
        {"CONQUEST", 2}, {"CTF", 1}, {"TDM", 3}, {"COOP", 4}, {"OBJECTIVEMODE", 5}};
    for (const auto& [word, mode] : kModes)
        if (tal2::equalsIgnoreCase(name, word))
            return mode;
    // An empty name, as when there is no game type list, also ends here as conquest.
    return 2;
}

// Goes back from gameTypeMode's numbers to words. Mode 2 has no case of its own and shares the
// default with unknown values.
const char* CreateGameMenu::modeWord(int mode) {
    switch (mode) {
    case 1:
        return "GPM_CTF";
    case 3:
        return "GPM_TDM";
    case 4:
        return "GPM_COOP";
    case 5:
        return "GPM_OBJECTIVEMODE";
    default:
        return "GPM_CQ";
    }
}

bool CreateGameMenu::selectGameType() {
    using namespace creategame;
    // Both lists are emptied, so changing the game type also discards the cycle built so far.
    if (LevelsList)
        LevelsList->clearAll();
    if (SelectedLevelsList)
        SelectedLevelsList->clearAll();
    const std::string chosen = GameTypeList ? GameTypeList->getActiveCellData(kTypeKeyColumn) : std::string();
    const std::string mod = lower(mParts.host ? mParts.host->getModId() : std::string());
    // For these two mods only levels whose map id equals the mod id are listed, compared in lower
    // case on both sides; for any other mod, or without a host, every level is considered.
    const bool onlyOwnLevels = mod == "rirez1" || mod == "rirez2";
    if (levelManager && LevelsList)
        for (Level* level : levelManager->getLevels()) {
            if (onlyOwnLevels && lower(level->getMapId()) != mod)
                continue;
            // The type must match the raw key exactly, including case. The row gets the translated
            // name to show and the level's own name as the key that findByName looks up.
            for (const std::string& type : level->mGameTypes)
                if (type == chosen)
                    addLevelRow(*LevelsList, vyne::GwListBoxData::getPictureHandle(*mSystem, level->getServerInfoIcon()),
                        tal2::locale.getWideLocale(level->getName()), level->getName(), -1);
        }
    if (LevelsList)
        LevelsList->setFocusIndex(0);
    mValues.GameType = gameTypeMode(chosen);
    if (mParts.root)
        mParts.root->playMenuHighLight();
    // Comes after the focus is set, because it reads the active row. A set toggle or an unchanged
    // key still makes it return early, leaving the picture as it was.
    selectLevel();
    return true;
}

// A negative row appends, any other inserts at that index: moveRow passes -1, moveUpLevelsList the
// index above. Both branches must fill the same three columns, or moved rows would lose their
// picture, name or key.
void CreateGameMenu::addLevelRow(
    vyne::GwListBoxData& list, int picture, const std::wstring& name, const std::string& key, int row) {
    using namespace creategame;
    if (row < 0) {
        list.addCellData(0, picture, 16.0f, 16.0f, -5.0f, 14.0f);
        list.addCellData(kNameColumn, name, 1.0f, 1.0f, 1.0f, 1.0f);
        list.addCellData(kLevelKeyColumn, key, 1.0f, 1.0f, 1.0f, 1.0f);
        return;
    }
    list.insertCellData(0, row, picture, 16.0f, 16.0f, -5.0f, 14.0f);
    list.insertCellData(kNameColumn, row, name, 1.0f, 1.0f, 1.0f, 1.0f);
    list.insertCellData(kLevelKeyColumn, row, key, 1.0f, 1.0f, 1.0f, 1.0f);
}

// Like the other scroll functions, reports true even when there is no list to scroll.
bool CreateGameMenu::scrollUpLevelsList() {
    if (LevelsList)
        LevelsList->scrollUp();
    return true;
}

bool CreateGameMenu::scrollDownLevelstList() {
    if (LevelsList)
        LevelsList->scrollDown();
    return true;
}

bool CreateGameMenu::scrollUpSelectedLevelsList() {
    if (SelectedLevelsList)
        SelectedLevelsList->scrollUp();
    return true;
}

bool CreateGameMenu::scrollDownSelectedLevelsList() {
    if (SelectedLevelsList)
        SelectedLevelsList->scrollDown();
    return true;
}

// The list data draws every language on one baseline: nothing to move.
void CreateGameMenu::setYTextOffset(float) {}

// The menu shares these fields by address, so no set call follows. They are also what
// saveServerSettings writes, so a later save stores them.
void CreateGameMenu::setServerRules(int tickets, int scoreLimit, int friendlyFire, int gameTime) {
    mValues.Tickets = tickets;
    mValues.ScoreLimit = scoreLimit;
    mValues.FriendlyFire = friendlyFire;
    mValues.GameTime = gameTime;
}

// Clears both flags, so the caller need not know which kind of host was running.
void CreateGameMenu::hideDisconnectConfirms() {
    mValues.ShowLanHostDisconnectConfirm = 0;
    mValues.ShowInternetHostDisconnectConfirm = 0;
}

}  // namespace quor::gw::menu
