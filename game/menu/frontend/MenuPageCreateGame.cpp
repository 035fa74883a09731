// What the application and the game client ask of the create-game page; without the page nothing happens and
// the texts are empty.
#include "game/menu/frontend/CreateGameMenu.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/frontend/MenuPageAnswers.h"

namespace quor::gw::menu {

void MenuPageAnswers::arrowUpLevelsList() {
    if (CreateGameMenu* page = mManager.getCreateGame())
        page->arrowUpLevelsList();
}

void MenuPageAnswers::arrowDownLevelsList() {
    if (CreateGameMenu* page = mManager.getCreateGame())
        page->arrowDownLevelsList();
}

// False has two sources, a missing page and the page's own refusal, and the caller can't tell them
// apart.
bool MenuPageAnswers::initCreateGame() {
    CreateGameMenu* page = mManager.getCreateGame();
    return page && page->initCreateGame();
}

// The name goes straight to the page and no copy stays here, so one set before the page exists is
// lost.
void MenuPageAnswers::setCreateGameServerName(const std::string& name) {
    if (CreateGameMenu* page = mManager.getCreateGame())
        page->setServerName(name);
}

std::string MenuPageAnswers::getCreateGameServerName() {
    CreateGameMenu* page = mManager.getCreateGame();
    // An empty text can also be the page's own answer, so it doesn't prove that the page is
    // absent.
    return page ? page->getServerName() : std::string();
}

std::string MenuPageAnswers::getCreateGameHostIp() {
    CreateGameMenu* page = mManager.getCreateGame();
    return page ? page->getHostIp() : std::string();
}

void MenuPageAnswers::setCreateGameType(int mode) {
    // The mode is stored as given in the page's values, with no other method of the page called to
    // react to the change.
    if (CreateGameMenu* page = mManager.getCreateGame())
        page->values().GameType = mode;
}

}  // namespace quor::gw::menu
