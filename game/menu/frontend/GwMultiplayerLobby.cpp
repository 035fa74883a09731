/*
 * Ties the join matchmaking to the menu pages. join() makes the matchmaking object once, update()
 * drives it together with the host share, and each server it reports comes back through
 * serverFound and gwNewServerData into newServerData. Pages, menu system and line speed are looked
 * up afresh at each use, first among the given neighbours and then in the menu manager, so a
 * lookup can give null and its callers have to test for that.
 */
#include "game/menu/frontend/GwMultiplayerLobby.h"

#include "core/Debug.h"
#include "game/api/GwMenu.h"
#include "game/api/IMatchmakingFactory.h"
#include "game/api/ServerData.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/rules/XpackUtils.h"

#include <utility>

namespace quor::gw {

GwMultiplayerLobby* multiplayerLobby = nullptr;

namespace lobby {

// The servers queried at once by the player's connection.
unsigned queriesAtOnce(int lineSpeed) {
    // The values are not in step with the speed number: 2 has no case and gets 10, as does the 0
    // that lineSpeed() gives when neither a neighbour nor a manager can tell.
    switch (lineSpeed) {
    case 1:
        return 5;
    case 3:
        return 15;
    case 4:
        return 25;
    default:
        return 10;
    }
}

// The neighbour the lobby was given, else the menu manager's.
template <class T>
T* given(T* neighbour, menu::MenuManager* manager, T* (menu::MenuManager::*fromManager)() const) {
    // A given neighbour wins even when the manager has its own. The getter is passed as a member
    // pointer, so one template serves pages and menu system alike; with neither source the result
    // is null.
    if (neighbour)
        return neighbour;
    return manager ? (manager->*fromManager)() : nullptr;
}

}  // namespace lobby

GwMultiplayerLobby::GwMultiplayerLobby(Neighbours neighbours, const matchmaking::HostCallbacks& replies)
    : mNeighbours(std::move(neighbours)), mHost(replies) {}

GwMultiplayerLobby::~GwMultiplayerLobby() = default;

void GwMultiplayerLobby::update() {
    if (mJoin)
        mJoin->update();
    mHost.update();
}

void GwMultiplayerLobby::join() {
    // Later calls return here and keep the first object with its services, so calling join() again
    // is harmless.
    if (mJoin || !matchmaking::matchmakingFactory)
        return;
    std::string engineName = "tarvosnetmac";
    XpackUtils::getXpackEngineName(mNeighbours.host ? mNeighbours.host->getModId() : std::string(), engineName);
    // The query count is fixed here. A line speed changed later has no effect on this object,
    // because it is never made a second time.
    mJoin = matchmaking::matchmakingFactory->makeJoin(this, lobby::queriesAtOnce(lineSpeed()), "tarvosnet",
                                                      engineName);
    if (!mJoin)
        return;
    // A service that cannot be added is only logged; the loop goes on, so the lobby can still
    // browse the other one.
    for (const char* service : {"matchnet", "lan"})
        if (!mJoin->addBackendService(service))
            tal2::debugError() << "Failed to add backend service: " << service;
}

bool GwMultiplayerLobby::isInternetJoin() const { return mNeighbours.root && mNeighbours.root->getInternetJoin(); }

menu::InternetMenu* GwMultiplayerLobby::internet() const {
    return lobby::given(mNeighbours.internet, mNeighbours.manager, &menu::MenuManager::getInternet);
}

menu::LanMenu* GwMultiplayerLobby::lan() const {
    return lobby::given(mNeighbours.lan, mNeighbours.manager, &menu::MenuManager::getLan);
}

menu::ServerInfo* GwMultiplayerLobby::info() const {
    return lobby::given(mNeighbours.info, mNeighbours.manager, &menu::MenuManager::getServerInfo);
}

menu::Filter* GwMultiplayerLobby::filter() const {
    return lobby::given(mNeighbours.filter, mNeighbours.manager, &menu::MenuManager::getFilter);
}

vyne::System* GwMultiplayerLobby::system() const {
    return lobby::given(mNeighbours.system, mNeighbours.manager, &menu::MenuManager::getSystem);
}

int GwMultiplayerLobby::lineSpeed() const {
    if (mNeighbours.lineSpeed)
        return mNeighbours.lineSpeed();
    menu::MenuManager* manager = mNeighbours.manager;
    return manager ? manager->getLineSpeed() : 0;
}

// The model belongs to the page, so the pointer is good only as long as the page is; take it again
// for each use rather than keeping it.
menu::ServerListModel* GwMultiplayerLobby::serverRows(bool lanList) const {
    if (lanList) {
        menu::LanMenu* page = lan();
        return page ? &page->serverRows() : nullptr;
    }
    menu::InternetMenu* page = internet();
    return page ? &page->serverRows() : nullptr;
}

void GwMultiplayerLobby::serverFound(matchmaking::ServerData& data, unsigned count, bool isNew) {
    gwNewServerData(&data, count, isNew, this);
}

void GwMultiplayerLobby::stateChanged(matchmaking::ListState state) { gwServerStateChanged(state, this); }

void gwNewServerData(matchmaking::ServerData* data, unsigned count, bool isNew, GwMultiplayerLobby* lobby) {
    if (lobby && data)
        lobby->newServerData(data, count, isNew);
}

void gwServerStateChanged(matchmaking::ListState, GwMultiplayerLobby*) {}

}  // namespace quor::gw
