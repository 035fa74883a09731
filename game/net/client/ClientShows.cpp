/*
 * Passes what the client learns from its server on to the menus, the HUD and the front-end pages.
 * The showing functions look their target up anew through global pointers or accessors and test it
 * on each call, so callers may call them before a menu exists or after it is gone. Larger notices
 * are built from smaller ones: showConnectionLost ends in showDisconnected, which uses
 * showGameInfo and showDisconnectNotice. No state is kept here; texts come from the locale by key
 * or are converted between Windows-1252 and wide characters.
 */
#include "game/net/client/ClientShows.h"

#include "core/Locale.h"
#include "game/api/IMenuMapNode.h"
#include "game/api/IMenuNotices.h"
#include "game/api/IGamePlayPage.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/net/Vote.h"
#include "menu/api/IMenuManager.h"
#include "platform/mac/Charsets.h"
#include "world/api/IPlayer.h"
#include "world/object/ObjectTree.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Null without a menu manager, so both users test the result.
menu::GwLoadMenu* loadMenu() { return menu::menuManager ? menu::menuManager->getLoadMenu() : nullptr; }

}  // namespace

bool loadingTextShown() {
    menu::GwLoadMenu* menu = loadMenu();
    return menu && menu->getShowLoadingText();
}

std::wstring nameAndLocale(const std::string& name, const char* key) {
    return PSL::WidenWindows1252(name) + L" " + locale.getWideLocale(key);
}

std::string narrowed(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    // Each wide character gives exactly one byte, which is why the reserved size fits.
    for (const wchar_t c : text)
        out.push_back(static_cast<char>(PSL::UnicodeToWindows1252(static_cast<char32_t>(c))));
    return out;
}

void showGameInfo(const std::wstring& line, int team) {
    if (menuNotices())
        menuNotices()->outputGameInfoMessage(line, team);
}

void showDisconnectNotice(const char* key) {
    if (menuNotices())
        menuNotices()->setDisconnectMessage(locale.getWideLocale(key));
}

void clearDisconnectNotice() {
    if (menuNotices())
        menuNotices()->setDisconnectMessage(std::wstring());
}

void showDisconnected() {
    showGameInfo(locale.getWideLocale("DISCONNECTED_FROM_SERVER"), 0);
    showDisconnectNotice("GAME_MESSAGE_DISCONNECTED");
}

void showConnectionLost() {
    if (menuNotices())
        menuNotices()->disableChatBox();
    if (menuPages)
        menuPages->clearInternetJoinFlag();
    showDisconnected();
}

void showRules(bool crossHairCenter, float friendlyFirePercent, float ticketRatio, bool noseCamRefused) {
    if (!hudManager)
        return;
    hudManager->setCrossHairCenterPoint(crossHairCenter);
    // The briefing page is optional: the crosshair setting above is applied without it too.
    if (IBriefingMenu* briefing = hudManager->getBriefingMenu())
        briefing->setWelcomeInfo(friendlyFirePercent, ticketRatio, noseCamRefused);
}

void showWelcomeLine(int index, const std::string& text) {
    if (IBriefingMenu* briefing = hudManager ? hudManager->getBriefingMenu() : nullptr)
        briefing->setWelcomeMessage(index, text);
}

void showRadio(world::IPlayer* sender, int messageId, bool teamRadio) {
    IRadioElement* radio = hudManager ? hudManager->getRadio() : nullptr;
    // The sender is null when the radio event names a player the client does not know; the call is
    // then dropped.
    if (!radio || !sender)
        return;
    if (teamRadio)
        radio->outputRadioMessage(sender, messageId);
    else
        radio->outputLocalMessage(sender, messageId);
}

void showVote(const VoteEvent& event, const unsigned char* mapTally) {
    if (hudManager)
        hudManager->showVoteMessage(Vote::makeVoteStruct(event), mapTally);
}

void openSpawnMenu() {
    if (ISpawnInterface* spawn = hudManager ? hudManager->getSpawnInterface() : nullptr)
        spawn->activateSpawnMenu(true);
}

void hideScoreBoard() {
    if (hudManager)
        hudManager->scoreBoard(false);
}

void reloadBuddyList() {
    if (IMenuMapNode* map = menuNotices() ? menuNotices()->getMapPictureNode() : nullptr)
        map->loadBuddyList();
}

void userDisconnected(int playerId) {
    if (menuNotices())
        menuNotices()->userDisconnected(playerId);
}

void showScope(bool on) {
    if (gamePlayPage)
        gamePlayPage->enableScope(on);
    // Ending the selection does not depend on the game play page, and switching the scope on
    // leaves the selection alone.
    if (!on && menuNotices())
        menuNotices()->disableSelecting();
}

void showVehicleChange(world::IPlayer* local, world::IPlayer* player, world::IObject* shown, world::IObject* compared,
    bool entering) {
    IVehicleElement* display = hudManager ? hudManager->getVehicle() : nullptr;
    if (!display || !player || !local)
        return;
    const bool own = local == player;
    world::IObject* localVehicle = local->getVehicle();
    world::IObject* root = localVehicle ? world::getRootParent(localVehicle) : nullptr;
    // Seats are compared by their root: when the local player drives a tank and another takes its
    // gun, both seats lead up to the same tank and the change is shown. The local player's own
    // change skips this test, since after an exit his current vehicle is no longer the one he
    // left.
    if (!own && (!root || !compared || root != world::getRootParent(compared)))
        return;
    if (entering)
        display->enterVehicle(shown, own);
    else
        display->exitVehicle(shown, own);
}

void keepProfileName(const std::string& name) {
    if (!menuPages)
        return;
    // Set before saving, so that the saved options hold the new name.
    menuPages->setPlayerName(name);
    menuPages->saveGeneralOptionsFromCode();
}

void showServerName(const std::string& name) {
    if (menuPages)
        menuPages->setCreateGameServerName(name);
}

void showLoadText(const std::string& levelPath) {
    if (menu::GwLoadMenu* menu = loadMenu())
        menu->setLoadText(menu->getLoadText(levelPath));
}

}  // namespace quor::gw
