#include "game/menu/frontend/MenuPageAnswers.h"

#include "game/menu/frontend/MenuManager.h"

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

}  // namespace quor::gw::menu
