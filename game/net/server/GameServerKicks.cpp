// The game server's kicks, address bans, map changes and passwords.
#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServer.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The network server's limit: its passwords are shorter than 32 characters.
constexpr std::size_t kMaxPasswordLength = 31;

// Without a player manager the result is null, which the callers treat as an unknown name and
// ignore.
world::IPlayer* playerNamed(const std::string& name) {
    return world::playerManager ? world::playerManager->getPlayerFromName(name) : nullptr;
}

}  // namespace

// This only queues the id; kickPlayers does the work later, so a caller may go on using the player
// and the connection. An id queued twice does no harm, since the second entry finds the connection
// already gone.
void GameServer::kickPlayer(int id, bool) {
    ClientConnection* connection = getClient(id);
    if (connection && connection->getPlayer())
        mKickQueue.push_back(id);
}

void GameServer::kickPlayer(int id, const std::string& message) {
    ClientConnection* connection = getClient(id);
    // The queue holds ids only, so the message waits in the player until kickPlayers reads it.
    if (connection && connection->getPlayer())
        connection->getPlayer()->setKickMessage(message);
    kickPlayer(id, false);
}

void GameServer::kickPlayerByName(const std::string& name) {
    if (world::IPlayer* player = playerNamed(name))
        kickPlayer(player->getId(), false);
}

void GameServer::kickPlayers() {
    // The queue is taken first: what a kick sets off may queue again for the next tick.
    std::vector<int> queued;
    queued.swap(mKickQueue);
    for (int id : queued) {
        ClientConnection* connection = getClient(id);
        // The connection may have ended between the queuing and this pass.
        if (!connection)
            continue;
        std::string message;
        if (GWPlayer* player = connection->getPlayer()) {
            // This reference keeps the player alive through the steps below, even if one of them
            // drops the others.
            SmartPtr<GWPlayer> held;
            held.share(player);
            char text[160];
            // The fixed text takes 36 characters, so a name of up to 123 fits; a longer one cuts
            // off the end of the line, newline included.
            std::snprintf(text, sizeof(text), "Player %s was kicked from the server.\n", player->getName().c_str());
            say(-1, text, false, true);
            if (player->getIsAlive())
                killPlayer(player, false);
            // Copied now, because the message is needed for the close, after the player has been
            // destroyed.
            message = player->getKickMessage();
            exitVehicle(player, false);
            // The camera is a networked object of its own, destroyed by its network id. It is
            // reached through the player, so it has to go before him.
            if (world::IPlayerObject* camera = player->getDefaultCamera())
                if (camera->mNetworkable)
                    destroyObject(camera->mNetworkable->mNetworkId);
            destroyPlayer(player);
        }
        // This stands outside the player check, so a connection whose player has gone since the
        // queuing is still closed, with an empty message.
        closeClientConnection(id, 21, message);
    }
    std::vector<SmartPtr<GWPlayer>> retired;
    // Bots retire through a queue of their own, taken in the same way. Their removal has no
    // announcement, no kill and no connection to close.
    retired.swap(mRetiredBots);
    for (const SmartPtr<GWPlayer>& bot : retired) {
        exitVehicle(bot.get(), false);
        if (world::IPlayerObject* camera = bot->getDefaultCamera())
            if (camera->mNetworkable)
                destroyObject(camera->mNetworkable->mNetworkId);
        destroyPlayer(bot.get());
    }
}

void GameServer::queueBotRemoval(GWPlayer* player) {
    if (!player)
        return;
    // A bot already queued is not added again, so destroyPlayer runs once for it.
    for (const SmartPtr<GWPlayer>& bot : mRetiredBots)
        if (bot.get() == player)
            return;
    // The queue shares ownership, so the bot outlives its other owners until kickPlayers has
    // removed it.
    SmartPtr<GWPlayer> held;
    held.share(player);
    mRetiredBots.push_back(held);
}

void GameServer::banPlayer(int id, const std::string& time) {
    if (!getClient(id))
        return;
    // The address is looked up by connection id, so this comes before the kick. The kick follows
    // even when the ban could not be made.
    banConnectionAddress(id, time);
    kickPlayer(id, true);
}

bool GameServer::banConnectionAddress(int id, const std::string& time) {
    std::string address;
    if (!mNetServer || !mNetServer->getConnectionIp(id, address))
        return false;
    // The port is cut off, so a.b.c.d:1234 is banned as a.b.c.d, whatever port the next connection
    // uses. Without a colon the whole text is kept.
    return addAddressToBanList(address.substr(0, address.find(':')), time);
}

void GameServer::banPlayer(const std::string& name, const std::string& time) {
    if (world::IPlayer* player = playerNamed(name))
        banPlayer(player->getId(), time);
}

bool GameServer::addAddressToBanList(const std::string& address, const std::string& time) {
    if (!mNetServer)
        return false;
    // The setup stores the list after each call, while the result is the network server's own
    // answer.
    const bool added = mNetServer->addAddressToBanList(address, time);
    if (setup)
        setup->storeBanList();
    return added;
}

bool GameServer::removeAddressFromBanList(const std::string& address) {
    if (!mNetServer)
        return false;
    const bool removed = mNetServer->removeAddressFromBanList(address);
    if (setup)
        setup->storeBanList();
    return removed;
}

void GameServer::clearBanList() {
    if (!mNetServer)
        return;
    mNetServer->clearBanList();
    if (setup)
        setup->storeBanList();
}

bool GameServer::getBanList(std::list<std::string>& lines) { return mNetServer && mNetServer->getBanList(lines, false); }

// Each entry ends with a newline, the last one too. The text is empty when there is no network
// server or it gives no list.
std::string GameServer::listBannedAddresses() {
    std::list<std::string> lines;
    if (!mNetServer || !mNetServer->getBanList(lines, true))
        return std::string();
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

void GameServer::changeMap(int mapIndex) {
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (!setup || mapIndex < 0 || static_cast<std::size_t>(mapIndex) >= setup->getMapList().size())
        return;
    // A copy: choosing the next level may rewrite the list.
    const MapListEntry entry = setup->getMapList()[static_cast<std::size_t>(mapIndex)];
    setup->setNextLevel(entry);
    setup->runNextLevel();
}

void GameServer::changeMap(const std::string& level, const std::string& mode, const std::string& mod) {
    // The level is run only when the setup accepts the choice; otherwise the current one goes on.
    if (setup && setup->setNextLevel(level, mode, mod))
        setup->runNextLevel();
}

bool GameServer::setPassword(const std::string& password) {
    if (!mNetServer)
        return false;
    if (mNetServer->setPassword(password))
        return true;
    // The log gives the reason but not the password. The reason is judged by length: 31 characters
    // or fewer report "not accepted", 32 or more report the length.
    debugError() << "setPassword: the network server refused the password ("
                 << (password.size() > kMaxPasswordLength ? "32 or more characters" : "not accepted")
                 << "); the old password stays";
    return false;
}

std::string GameServer::getPassword() { return mNetServer ? mNetServer->getPassword() : std::string(); }

bool GameServer::setReservedPassword(const std::string& password, int slots) {
    if (!mNetServer)
        return false;
    // Refusals are handled as in setPassword, and the number of slots is handed on as given.
    if (mNetServer->setReservedPassword(password, slots))
        return true;
    debugError() << "setReservedPassword: the network server refused the password ("
                 << (password.size() > kMaxPasswordLength ? "32 or more characters" : "not accepted")
                 << "); the old one stays";
    return false;
}

}  // namespace quor::gw
