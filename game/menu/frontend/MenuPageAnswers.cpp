#include "game/menu/frontend/MenuPageAnswers.h"

#include "game/menu/frontend/CampaignMenu.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/frontend/SkirmishMenu.h"

namespace quor::gw::menu {

bool MenuPageAnswers::isShowingLoadingText() {
    GwLoadMenu* load = mManager.getLoadPage();
    return load && load->getShowLoadingText();
}

// Idle: nothing loads and no join waits (state 0 with neither prompt).
bool MenuPageAnswers::isLoadPageIdle() {
    GwLoadMenu* load = mManager.getLoadPage();
    return !load || (load->getLoadState() == 0 && !load->getShowPassword() && !load->getShowFailedToJoin());
}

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
    return page && page->initCustomGame();
}

bool MenuPageAnswers::isControlsWaitingForKey() {
    IControlsPage* controls = mManager.getControls();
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

IFilterPage* MenuPageAnswers::getFilterPage() { return mManager.getFilter(); }

int MenuPageAnswers::getVideoOptionsCount() {
    IVideoOptionsPage* video = mManager.getVideoOptionsPage();
    return video ? video->getVideoOptionsCount() : 0;
}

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
    singlePlayer(0, [code](SingleplayerMenu& p) { return p.setCampaignVictory(code), 0; });
}
bool MenuPageAnswers::getDoneSkirmish() {
    return singlePlayer(false, [](SingleplayerMenu& p) { return p.getDoneSkirmish(); });
}
bool MenuPageAnswers::getDoneCampaign() {
    return singlePlayer(false, [](SingleplayerMenu& p) { return p.getDoneCampaign(); });
}
bool MenuPageAnswers::initSkirmish() {
    return singlePlayer(false, [](SingleplayerMenu& p) { return p.skirmish().initSkirmish(); });
}
bool MenuPageAnswers::initCampaign() {
    return singlePlayer(false, [](SingleplayerMenu& p) { return p.campaign().initCampaign(); });
}
void MenuPageAnswers::updateSingleplayer() {
    singlePlayer(0, [](SingleplayerMenu& p) { return p.update(), 0; });
}

}  // namespace quor::gw::menu
