// The game server's address bans and passwords.
#include "game/net/server/ServerBans.h"

#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "io/api/INetServer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The network server's limit: its passwords are shorter than 32 characters.
constexpr std::size_t kMaxPasswordLength = 31;

// Length is the one cause that can be told from here: 32 characters give the first text, while a
// refused password of 31 or fewer gives the second.
const char* refusalOf(const std::string& password) {
    return password.size() > kMaxPasswordLength ? "32 or more characters" : "not accepted";
}

void storeBanList() {
    if (setup)
        setup->storeBanList();
}

}  // namespace

// The address is looked up through the connection, so the ban has to be placed while the network
// server still knows that connection id.
bool ServerBans::addMachine(io::INetServer* server, int connectionId, const std::string& time) {
    std::string address;
    if (!server || !server->getConnectionIp(connectionId, address))
        return false;
    // Everything from the first colon on is cut, so "host:port" becomes "host". Without a colon,
    // find returns npos and substr keeps the whole text.
    return add(server, address.substr(0, address.find(':')), time);
}

bool ServerBans::add(io::INetServer* server, const std::string& address, const std::string& time) {
    if (!server)
        return false;
    // The result is held back because the list is stored in either case; the caller learns whether
    // the entry was added, not whether the storing worked.
    const bool added = server->addAddressToBanList(address, time);
    storeBanList();
    return added;
}

bool ServerBans::remove(io::INetServer* server, const std::string& address) {
    if (!server)
        return false;
    // As in add, the list is stored even when nothing was removed.
    const bool removed = server->removeAddressFromBanList(address);
    storeBanList();
    return removed;
}

void ServerBans::clear(io::INetServer* server) {
    if (!server)
        return;
    server->clearBanList();
    storeBanList();
}

// Asks for the list with the flag false, where listing passes true for the console's form. False
// means there is no server or it gave no list.
bool ServerBans::lines(io::INetServer* server, std::list<std::string>& lines) {
    return server && server->getBanList(lines, false);
}

// Each entry ends in a newline, the last one too. A missing server and a failed query both give an
// empty string.
std::string ServerBans::listing(io::INetServer* server) {
    std::list<std::string> lines;
    if (!server || !server->getBanList(lines, true))
        return std::string();
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

void ServerBans::update(io::INetServer* server, float seconds) {
    if (server)
        server->updateBanList(seconds);
}

bool ServerBans::setPassword(io::INetServer* server, const std::string& password) {
    if (!server)
        return false;
    if (server->setPassword(password))
        return true;
    // The record gives the reason for the refusal but not the password, which keeps it out of the
    // log.
    debugError() << "setPassword: the network server refused the password (" << refusalOf(password)
                 << "); the old password stays";
    return false;
}

std::string ServerBans::password(io::INetServer* server) { return server ? server->getPassword() : std::string(); }

// Works like setPassword, with the number of slots handed over in the same call.
bool ServerBans::setReservedPassword(io::INetServer* server, const std::string& password, int slots) {
    if (!server)
        return false;
    if (server->setReservedPassword(password, slots))
        return true;
    debugError() << "setReservedPassword: the network server refused the password (" << refusalOf(password)
                 << "); the old one stays";
    return false;
}

}  // namespace quor::gw
