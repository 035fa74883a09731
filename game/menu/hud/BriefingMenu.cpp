/*
 * Fills the info screen shown before a game and the briefing texts, and steers that screen through
 * the load menu's state. activateInfoMenu writes the rules and the level's texts and asks for the
 * screen; deActivateInfoMenuFunction, called from the menu, closes it and opens the spawn menu.
 * The third rule line means lives, tickets or score depending on the kind of game, so fillRules,
 * which picks the number, and setWelcomeInfo, which formats it, have to agree on the game modes.
 */
#include "game/menu/hud/BriefingMenu.h"

#include <algorithm>

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/GamePause.h"
#include "game/api/GamePlayMode.h"
#include "game/api/GwMenu.h"
#include "game/api/IGameServer.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/hud/RoundPages.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/ValueData.h"
#include "menu/api/IMenuManager.h"

namespace quor::gw::menu {

namespace {
constexpr const char* kInfo = "InfoMenu";
constexpr const char* kBriefing = "Briefing";
// The load menu's states of the info screen.
constexpr int kInfoAsked = 5, kInfoOpen = 4, kInfoClosed = 3, kStillLoading = 6;

// Null when there are no menus to ask, so the callers test the result before using it.
tal2::menu::GwLoadMenu* loadMenu(const HudReach& reach) { return reach.menus ? reach.menus->getLoadMenu() : nullptr; }

// A level text: a lexicon key in a localised level, else shown as written with blanks for underscores.
std::wstring levelText(const Level& level, const std::string& text) {
    return level.mLocalized ? lexicon(text) : getWithoutUnderScoreAsWide(text);
}

// The fraction is cut off, not rounded: 50.9 is shown as "50%".
std::wstring percentText(float value) {
    return stringToWideString(tal2::formatString("%d%c", static_cast<int>(value), '%'));
}

std::wstring numberText(float value) { return stringToWideString(tal2::formatString("%d", static_cast<int>(value))); }
}  // namespace

bool BriefingMenu::registerMenuData() {
    MenuPublisher publish(*mSystem);
    mHeading.data = publish.data<vyne::WstringData>(kInfo, "InfoMenuHeading", mHeading.text.c_str());
    mGameType.data = publish.data<vyne::WstringData>(kInfo, "InfoMenuGameType", mGameType.text.c_str());
    mObjectives.data = publish.data<vyne::WstringData>(kInfo, "InfoMenuObjectives", mObjectives.text.c_str());
    // The menu names count from 1 and the arrays from 0, so "InfoMenuComments1" is the line that
    // setWelcomeMessage calls index 0.
    for (int i = 0; i < kLines; ++i) {
        const std::string info = tal2::formatString("InfoMenuGeneralInfo%d", i + 1);
        const std::string comment = tal2::formatString("InfoMenuComments%d", i + 1);
        mGeneralInfo[i].data = publish.data<vyne::WstringData>(kInfo, info.c_str(), mGeneralInfo[i].text.c_str());
        mComments[i].data = publish.data<vyne::StringData>(kInfo, comment.c_str(), mComments[i].text.c_str());
    }
    mBriefing.data = publish.data<vyne::WstringData>(kBriefing, "BriefingText", mBriefing.text.c_str());
    mObjectivesText.data = publish.data<vyne::WstringData>(kBriefing, "ObjectivesText", mObjectivesText.text.c_str());
    mHints.data = publish.data<vyne::WstringData>(kBriefing, "HintsText", mHints.text.c_str());
    mPicture.data = publish.data<vyne::StringData>(kBriefing, "BriefingPicture", mPicture.text.c_str());
    return publish.result();
}

bool BriefingMenu::registerMenuFunctions() {
    MenuPublisher publish(*mSystem);
    publish.function(kInfo, "DeActivateInfoMenu", this, &BriefingMenu::deActivateInfoMenuFunction);
    return true;
}

// Does nothing unless a game is being started. The level's texts are left alone when there is no
// current level.
void BriefingMenu::activateInfoMenu() {
    const GameStart starting = startingGame(mReach);
    if (starting == GameStart::None)
        return;
    tal2::menu::GwLoadMenu* load = loadMenu(mReach);
    // While the loading text is still up, only the mode and state are set and no text is filled;
    // the rules and level texts need a further call once it is gone.
    if (load && load->getShowLoadingText()) {
        mReach.root->setMenuMode(3);
        load->setLoadState(kStillLoading);
        return;
    }
    // Only a host or a skirmish takes the rules from the server here; for other kinds of start the
    // lines keep what setWelcomeInfo was last given.
    if (starting == GameStart::Host || starting == GameStart::Skirmish)
        fillRules();
    mReach.root->initNationalities();
    if (load) {
        load->setLoadState(kInfoAsked);
        load->setTransitionEffect(1);
    }
    if (levelManager && levelManager->getCurrentLevel())
        fillLevelTexts(*levelManager->getCurrentLevel());
}

// Picks the number for the third line: lives in a skirmish, a ticket percentage for GPM_CQ and
// GPM_COOP, a score limit for GPM_CTF and GPM_TDM, and 0 otherwise. A ticket ratio of 1.5 becomes
// 150 and is shown as "150%". Without a server the old lines stay.
void BriefingMenu::fillRules() {
    auto* server = game ? static_cast<IGameServer*>(game->queryInterface(IID_IGameServer)) : nullptr;
    if (!server)
        return;
    const int percent = static_cast<int>(server->getSoldierFFRatio() * 100.0f);
    int number = 0;
    if (startingGame(mReach) == GameStart::Skirmish) {
        number = mReach.pages ? mReach.pages->getSkirmishNrOfLives() : 0;
    } else {
        switch (game->getGamePlayMode()) {
        case GPM_CQ:
        case GPM_COOP:
            number = static_cast<int>(server->getTicketRatio() * 100.0f);
            break;
        case GPM_CTF:
        case GPM_TDM:
            number = static_cast<int>(server->getScoreLimit());
            break;
        default:
            break;
        }
    }
    // The last argument is true when the camera is off, so the server's permission is turned
    // round.
    setWelcomeInfo(static_cast<float>(percent), static_cast<float>(number), !server->getAllowNoseCam());
}

// The heading changes for every level, even when the mode is then turned down and the other two
// texts stay as they were.
void BriefingMenu::fillLevelTexts(const Level& level) {
    mHeading.set(*mSystem, lexicon(level.getName()));
    const int mode = game ? game->getGamePlayMode() : 0;
    // These two range tests rely on the numeric order of the modes, with GPM_CTF as the lowest and
    // GPM_OBJECTIVEMODE as the highest that gets texts. A new mode has to be placed with that in
    // mind.
    if (mode > GPM_OBJECTIVEMODE) {
        tal2::debugError() << "This game type is not supported.";
        return;
    }
    if (mode < GPM_CTF)
        return;
    // Starting from the texts now shown means that a mode which sets no objectives below keeps the
    // old ones.
    std::wstring objectives = mObjectives.text;
    std::wstring gameType = mGameType.text;
    switch (mode) {
    case GPM_CTF:
        objectives = lexicon("MULTIPLAYER_BRIEFING_CAPTURE_THE_FLAG");
        gameType = lexicon("CTF");
        break;
    case GPM_CQ:
        gameType = lexicon("CONQUEST");
        break;
    case GPM_TDM:
        objectives = lexicon("MULTIPLAYER_BRIEFING_TEAM_DEATH_MATCH");
        gameType = lexicon("TDM");
        break;
    case GPM_COOP:
        gameType = lexicon("COOP");
        break;
    default:
        gameType = lexicon("OBJECTIVEMODE");
        break;
    }
    // These modes take their objectives from the level itself, not from a fixed lexicon text. The
    // map type is added to the mode's name: "Conquest" and the unlocalised "Head_On" give
    // "Conquest - Head On".
    if (mode == GPM_CQ || mode == GPM_COOP) {
        const MultiplayerBriefing briefing = level.getMultiplayerBriefing();
        objectives = levelText(level, briefing.objectives);
        gameType += L" - " + levelText(level, briefing.mapType);
    } else if (mode == GPM_OBJECTIVEMODE) {
        objectives = levelText(level, level.getObjectiveBriefing().briefing);
    }
    mObjectives.set(*mSystem, objectives);
    mGameType.set(*mSystem, gameType);
}

// Each part is looked up separately, so a missing root or load menu does not keep the spawn menu
// from opening. Only a skirmish is unpaused here.
bool BriefingMenu::deActivateInfoMenuFunction() {
    if (mReach.root)
        mReach.root->setMenuMode(1);
    if (tal2::menu::GwLoadMenu* load = loadMenu(mReach))
        load->setLoadState(kInfoClosed);
    if (startingGame(mReach) == GameStart::Skirmish)
        unpauseGame();
    if (ISpawnInterface* spawn = mHud.getSpawnInterface())
        spawn->activateSpawnMenu(true);
    if (mReach.root)
        mReach.root->setLocaleValid(false);
    return true;
}

// Right after activateInfoMenu the state is kInfoAsked, so this answers false until the load
// menu's state has become kInfoOpen.
bool BriefingMenu::isInfoMenuActive() {
    tal2::menu::GwLoadMenu* load = loadMenu(mReach);
    return load && load->getLoadState() == kInfoOpen;
}

// Writes the friendly fire percentage, the camera setting and the number that suits the game. The
// skirmish test comes first because lives are a plain count whatever the mode: 3 is shown as "3",
// while the same number under GPM_CQ would read "3%". With no host or another mode the third line
// keeps its old text.
void BriefingMenu::setWelcomeInfo(float percent, float number, bool noseCameraOff) {
    mGeneralInfo[0].set(*mSystem, percentText(percent));
    mGeneralInfo[1].set(*mSystem, lexicon(noseCameraOff ? "INFO_MENU_OFF" : "INFO_MENU_ON"));
    if (startingGame(mReach) == GameStart::Skirmish) {
        mGeneralInfo[2].set(*mSystem, numberText(number));
        return;
    }
    switch (mReach.host ? mReach.host->getGamePlayMode() : 0) {
    case GPM_CQ:
    case GPM_COOP:
        mGeneralInfo[2].set(*mSystem, percentText(number));
        break;
    case GPM_CTF:
    case GPM_TDM:
        mGeneralInfo[2].set(*mSystem, numberText(number));
        break;
    default:
        break;
    }
}

// An index outside the lines is ignored, so a longer message loses its surplus lines instead of
// writing past the array.
void BriefingMenu::setWelcomeMessage(int index, const std::string& text) {
    if (index < 0 || index >= kLines)
        return;
    mComments[index].set(*mSystem, text);
}

// Held between 0 and kLines, so -1 becomes 0. It changes only the count; the texts of lines beyond
// it are not cleared.
void BriefingMenu::setWelcomeMessageCount(int count) { mWelcomeCount = std::clamp(count, 0, kLines); }

// Gives back the text last set, or an empty string for an index outside the lines.
std::string BriefingMenu::getWelcomeMessage(int index) {
    return index < 0 || index >= kLines ? std::string() : mComments[static_cast<std::size_t>(index)].text;
}

// This and the three setters below feed the "Briefing" group, which activateInfoMenu does not
// touch.
void BriefingMenu::setBriefingText(const std::wstring& text) { mBriefing.set(*mSystem, text); }

void BriefingMenu::setObjectivesText(const std::wstring& text) { mObjectivesText.set(*mSystem, text); }

void BriefingMenu::setHintsText(const std::wstring& text) { mHints.set(*mSystem, text); }

void BriefingMenu::setBriefingPicture(const std::string& name) { mPicture.set(*mSystem, name); }

}  // namespace quor::gw::menu
