#pragma once
// What the internet and LAN browsers' joins share: the disconnect confirmation, the mod a server runs, whether
// the running program can join it in place, and the two halves of that in-program join (the loading screen,
// then the connection with the connection type set).
#include "game/api/ConnectionType.h"
#include "game/api/CustomGame.h"
#include "game/menu/frontend/PageParts.h"

#include <functional>
#include <string>

namespace quor::gw::menu {

class GwLoadMenu;

namespace browserJoin {

// With a game started and the confirmation 0 it becomes 1 and the join waits (true); an answered one (2) is
// reset and the join goes on.
bool asksFirst(const PageParts& parts, int& confirm);
// The installed mod of the game id (compared ignoring case), else the running one.
CustomGame modOfGameId(const PageParts& parts, const std::string& gameId);
// No game loaded and the mod the running one, or a running expansion that plays it.
bool joinsInProgram(const PageParts& parts, const CustomGame& mod);
// The loading screen comes up for the join of the address; internet tells which browser joins.
void showLoadingScreen(const PageParts& parts, const std::string& address, bool internet, GwLoadMenu* load);
// Connects to the address as the general options' player with the loading screen's password; the started
// game's connection type is the answer of type for its current one.
void connect(const PageParts& parts, const std::string& address, GwLoadMenu* load,
    const std::function<ConnectionType(ConnectionType)>& type);

}  // namespace browserJoin

}  // namespace quor::gw::menu
