// What the root menu and the console ask of the internet and LAN browsers.
#include "game/api/GwMenu.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/frontend/MenuPageAnswers.h"

namespace quor::gw::menu {

bool MenuPageAnswers::startInternetJoin() {
    InternetMenu* page = mManager.getInternet();
    return page && page->startInternetJoin();
}

bool MenuPageAnswers::startLanJoin() {
    LanMenu* page = mManager.getLan();
    return page && page->startLanJoin();
}

void MenuPageAnswers::updateInternetPage(float frameTime) {
    if (InternetMenu* page = mManager.getInternet())
        page->update(frameTime);
}

void MenuPageAnswers::updateLanPage(float frameTime) {
    if (LanMenu* page = mManager.getLan())
        page->update(frameTime);
}

// A lost connection: the LAN browser is current again until the internet page opens.
void MenuPageAnswers::clearInternetJoinFlag() {
    if (GwMenu* root = mManager.getParts().root)
        root->setInternetJoin(false);
}

bool MenuPageAnswers::hasInternetPage() { return mManager.getInternet() != nullptr; }

void MenuPageAnswers::setDefaultIp(const std::string& address, int port) {
    if (InternetMenu* page = mManager.getInternet())
        page->setDefaultIp(address, port);
}

}  // namespace quor::gw::menu
