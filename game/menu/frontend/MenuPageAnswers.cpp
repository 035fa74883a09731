/*
 * Answers the game's questions about the menus by asking the manager for the page at every call
 * and passing the question on. Because the page is looked up each time, a page that is not built
 * yet or already deleted counts as absent. An absent page turns a command into nothing and a
 * question into a fixed value, which differs from one question to the next. The single-player,
 * general and sound questions share this test through three small templates that take the fixed
 * value and a function to run on the page.
 */
#include "game/menu/frontend/MenuPageAnswers.h"

#include "game/menu/frontend/CampaignMenu.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/frontend/SkirmishMenu.h"

#include <cmath>

namespace quor::gw::menu {

bool MenuPageAnswers::isShowingLoadingText() {
    GwLoadMenu* load = mManager.getLoadPage();
    return load && load->getShowLoadingText();
}

// Idle: the loading screen shows neither its loading text nor a join's prompts. Its state word is not asked:
// the pages leave it at 3 (the information screen left) for the whole of a game, where the console must open.
bool MenuPageAnswers::isLoadPageIdle() {
    GwLoadMenu* load = mManager.getLoadPage();
    // No loading screen counts as idle; otherwise all three displays must be off.
    return !load || (!load->getShowLoadingText() && !load->getShowPassword() && !load->getShowFailedToJoin());
}

// Without a loading screen the failure is dropped and nothing reports it to the caller.
void MenuPageAnswers::failedToJoin() {
    if (GwLoadMenu* load = mManager.getLoadPage())
        load->failedToJoin();
}

void MenuPageAnswers::setLoadMenuValue(const std::string& name, int value) {
    if (GwLoadMenu* load = mManager.getLoadPage())
        load->setLoadMenuValue(name, value);
}

bool MenuPageAnswers::initCustomGame() {
    CustomGameMenu* page = mManager.getCustomGame();
    // False means either that there is no page or that the page's own start failed; the caller
    // cannot tell the two apart.
    return page && page->initCustomGame();
}

bool MenuPageAnswers::isControlsWaitingForKey() {
    IControlsPage* controls = mManager.getControls();
    // Without a controls page no key is being waited for, so the answer is false.
    return controls && controls->isWaitingForKey();
}

bool MenuPageAnswers::handleControlsInput() {
    IControlsPage* controls = mManager.getControls();
    return controls && controls->handleControlsInput();
}

std::wstring MenuPageAnswers::getToolTipKey() {
    IControlsPage* controls = mManager.getControls();
    return controls ? controls->getToolTipKey() : std::wstring();
}

std::wstring MenuPageAnswers::getKeyStringFromIndex(int index) {
    IControlsPage* controls = mManager.getControls();
    return controls ? controls->getKeyStringFromIndex(index) : std::wstring();
}

std::wstring MenuPageAnswers::getToggleCameraKey() {
    IControlsPage* controls = mManager.getControls();
    return controls ? controls->getToggleCameraKey() : std::wstring();
}

bool MenuPageAnswers::getToolTip() {
    IGeneralOptionsPage* general = mManager.getGeneralOptions();
    return general && general->getToolTip();
}

void MenuPageAnswers::setToolTip(bool on) {
    if (IGeneralOptionsPage* general = mManager.getGeneralOptions())
        general->setToolTip(on);
}

void MenuPageAnswers::saveGeneralOptionsFromCode() {
    if (IGeneralOptionsPage* general = mManager.getGeneralOptions())
        general->saveGeneralOptionsFromCode();
}

void MenuPageAnswers::releaseFilterFocus() {
    if (Filter* filter = mManager.getFilter())
        filter->releaseFocus();
}

// May be null, unlike the other answers here, so the caller has to test it.
IFilterPage* MenuPageAnswers::getFilterPage() { return mManager.getFilter(); }

int MenuPageAnswers::getVideoOptionsCount() {
    IVideoOptionsPage* video = mManager.getVideoOptionsPage();
    return video ? video->getVideoOptionsCount() : 0;
}

// Runs the function on the page, or returns the given value when there is none. The result type is
// taken from that value alone, so it must be of the type wanted: 0 makes the answer an int, false
// a bool.
template <class R, class F>
R MenuPageAnswers::singlePlayer(R none, F&& f) {
    SingleplayerMenu* page = mManager.getSinglePlayer();
    return page ? f(*page) : none;
}

int MenuPageAnswers::getSinglePlayerSide() {
    return singlePlayer(0, [](SingleplayerMenu& p) { return p.getTeam(); });
}
int MenuPageAnswers::getCampaignAiSkill() {
    return singlePlayer(0, [](SingleplayerMenu& p) { return p.getCampaignAiSkill(); });
}
int MenuPageAnswers::getCampaignBotRatio() {
    return singlePlayer(0, [](SingleplayerMenu& p) { return p.getCampaignBotRatio(); });
}
int MenuPageAnswers::getCampaignNrOfLives() {
    return singlePlayer(0, [](SingleplayerMenu& p) { return p.getCampaignNrOfLives(); });
}
int MenuPageAnswers::getCampaignDifficulty() {
    return singlePlayer(0, [](SingleplayerMenu& p) { return p.getCampaignDifficultyLevel(); });
}
int MenuPageAnswers::getSkirmishNrOfLives() {
    return singlePlayer(0, [](SingleplayerMenu& p) { return p.getSkirmishNrOfLives(); });
}
void MenuPageAnswers::setCampaignVictory(int code) {
    // The comma yields a 0 after the void call, because the template needs a value to return; the
    // 0 is discarded. The other commands sent through the templates do the same.
    singlePlayer(0, [code](SingleplayerMenu& p) { return p.setCampaignVictory(code), 0; });
}
bool MenuPageAnswers::getDoneSkirmish() {
    return singlePlayer(false, [](SingleplayerMenu& p) { return p.getDoneSkirmish(); });
}
bool MenuPageAnswers::getDoneCampaign() {
    return singlePlayer(false, [](SingleplayerMenu& p) { return p.getDoneCampaign(); });
}
bool MenuPageAnswers::initSkirmish() {
    // The skirmish page is reached through the single-player page that holds it, so the absence of
    // the latter answers false; the campaign below goes the same way.
    return singlePlayer(false, [](SingleplayerMenu& p) { return p.skirmish().initSkirmish(); });
}
bool MenuPageAnswers::initCampaign() {
    return singlePlayer(false, [](SingleplayerMenu& p) { return p.campaign().initCampaign(); });
}
void MenuPageAnswers::updateSingleplayer() {
    singlePlayer(0, [](SingleplayerMenu& p) { return p.update(), 0; });
}

// The same test for the general options page, which is absent when there is no options factory.
template <class R, class F>
R MenuPageAnswers::general(R none, F&& f) {
    IGeneralOptionsPage* page = mManager.getGeneralOptions();
    return page ? f(*page) : none;
}

void MenuPageAnswers::loadGeneralOptions() {
    general(0, [](IGeneralOptionsPage& p) { return p.loadGeneralOptions(), 0; });
}
void MenuPageAnswers::setPlayerName(const std::string& name) {
    general(0, [&name](IGeneralOptionsPage& p) { return p.setPlayerName(name), 0; });
}
// Goes to the manager and not to the general options, since the profile page keeps the name; the
// manager makes the test for an absent page.
void MenuPageAnswers::setProfile(const std::string& name) { mManager.setProfile(name); }

std::string MenuPageAnswers::getPlayerName() {
    return general(std::string(), [](IGeneralOptionsPage& p) { return p.getPlayerName(); });
}
// Percent, as the game server and the bots take them.
int MenuPageAnswers::getPercentageOfBots() {
    // The page keeps a fraction: 0.75 becomes 75. Rounding to the nearest matters, as 0.666 gives
    // 67 where a plain cast would cut it to 66. Without the page the answer is the full 100.
    return general(100, [](IGeneralOptionsPage& p) { return int(std::lround(p.getPercentageOfBots() * 100.0f)); });
}
int MenuPageAnswers::getPercentageOfCpu() {
    return general(100, [](IGeneralOptionsPage& p) { return int(std::lround(p.getPercentageOfCpu() * 100.0f)); });
}
bool MenuPageAnswers::getSavingGeneralOptions() {
    return general(false, [](IGeneralOptionsPage& p) { return p.getSavingFromCode(); });
}
bool MenuPageAnswers::getRadioToolTip() {
    return general(false, [](IGeneralOptionsPage& p) { return p.getRadioToolTip(); });
}
void MenuPageAnswers::setSavedRadioToolTip(bool on) {
    general(0, [on](IGeneralOptionsPage& p) { return p.setSavedRadioToolTip(on), 0; });
}
bool MenuPageAnswers::getSavedRadioToolTip() {
    return general(false, [](IGeneralOptionsPage& p) { return p.getSavedRadioToolTip(); });
}

// The same test for the sound options page. The values for an absent page are not uniform: the
// volume is 100 and the detail 1, while the quality is 0.
template <class R, class F>
R MenuPageAnswers::sound(R none, F&& f) {
    ISoundOptionsPage* page = mManager.getSoundOptions();
    return page ? f(*page) : none;
}

void MenuPageAnswers::loadSoundOptions() {
    sound(0, [](ISoundOptionsPage& p) { return p.loadSoundOptions(), 0; });
}
void MenuPageAnswers::applySoundOptions() {
    sound(0, [](ISoundOptionsPage& p) { return p.applySoundOptions(), 0; });
}
int MenuPageAnswers::getSoundVolume() {
    // The volume as it is heard: disabled sound counts as 0 whatever the master volume says. With
    // a master volume of 80 and the sound disabled this gives 0, while getMasterVolume still gives
    // 80.
    return sound(100, [](ISoundOptionsPage& p) { return p.getDisableSound() ? 0 : p.getMasterVolume(); });
}
int MenuPageAnswers::getSoundQuality() {
    return sound(0, [](ISoundOptionsPage& p) { return p.getQuality(); });
}
void MenuPageAnswers::setSoundQuality(int quality) {
    sound(0, [quality](ISoundOptionsPage& p) { return p.setQuality(quality), 0; });
}
bool MenuPageAnswers::getSoundHardware() {
    return sound(false, [](ISoundOptionsPage& p) { return p.getHardware(); });
}
int MenuPageAnswers::getSoundDetail() {
    return sound(1, [](ISoundOptionsPage& p) { return p.getSoundDetail(); });
}
bool MenuPageAnswers::getUseDefaultLanguage() {
    // Reads the localized dialog setting, so it and getLocalizedDialog give the same answer.
    return sound(false, [](ISoundOptionsPage& p) { return p.getLocalizedDialog(); });
}
std::string MenuPageAnswers::getDefaultLanguage() {
    // Wrapped in a string on purpose: a bare literal would make the template's result type a
    // character pointer, to which the page's string does not convert.
    return sound(std::string("UsEnglish"), [](ISoundOptionsPage& p) { return p.getDefaultLanguage(); });
}
bool MenuPageAnswers::getDisableSound() {
    return sound(false, [](ISoundOptionsPage& p) { return p.getDisableSound(); });
}
int MenuPageAnswers::getMasterVolume() {
    return sound(100, [](ISoundOptionsPage& p) { return p.getMasterVolume(); });
}
int MenuPageAnswers::getMusicVolume() {
    // The -1 marks an absent page and is no volume, so a caller has to expect a negative number
    // here, unlike the 100 of the master volume.
    return sound(-1, [](ISoundOptionsPage& p) { return p.getMusicVolume(); });
}
bool MenuPageAnswers::getMusicOnOff() {
    return sound(false, [](ISoundOptionsPage& p) { return p.getMusicOnOff(); });
}
bool MenuPageAnswers::getLocalizedDialog() {
    return sound(false, [](ISoundOptionsPage& p) { return p.getLocalizedDialog(); });
}
std::string MenuPageAnswers::getVoiceLanguage() {
    // Empty without the page, whereas getDefaultLanguage names a language in that case.
    return sound(std::string(), [](ISoundOptionsPage& p) { return p.getVoiceLanguage(); });
}
void MenuPageAnswers::setVoiceLanguage(const std::string& language) {
    // Capturing the name by reference is enough, because the function runs before this call
    // returns.
    sound(0, [&language](ISoundOptionsPage& p) { return p.setVoiceLanguage(language), 0; });
}

void MenuPageAnswers::loadVideoOptions() {
    if (IVideoOptionsPage* video = mManager.getVideoOptionsPage())
        video->loadVideoOptions();
}
void MenuPageAnswers::reApplyAllVideoOptions() {
    if (IVideoOptionsPage* video = mManager.getVideoOptionsPage())
        video->reApplyAllVideoOptions();
}
void MenuPageAnswers::updateVideoPerformance() {
    if (IVideoOptionsPage* video = mManager.getVideoOptionsPage())
        video->updateVideoPerformance();
}
bool MenuPageAnswers::getRenderWhenSpawnMenu() {
    IVideoOptionsPage* video = mManager.getVideoOptionsPage();
    // True without a video page, so rendering goes on behind the spawn menu unless a page that is
    // present says otherwise.
    return !video || video->getRenderWhenSpawnMenu();
}

}  // namespace quor::gw::menu
