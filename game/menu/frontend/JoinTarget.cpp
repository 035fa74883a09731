/*
 * Checks address and port texts, turns them into a join target, and builds command line options
 * from the parsed value. parseJoinTarget is the gate: text() and joinOptions do no checks of their
 * own. reconnectOption adds a password only when the target matches the host's current server.
 */
#include "game/menu/frontend/JoinTarget.h"

#include "core/Debug.h"
#include "game/api/IGame.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/net/client/ServerNames.h"

#include <algorithm>

namespace quor::gw::menu {

namespace joinTarget {

constexpr int kDefaultGamePort = 14567;

bool digitsOnly(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number 1 to 65535 with nothing else around it; 0 otherwise.
int portNumber(const std::string& text) {
    // The length limit keeps std::stoi within int: "99999" converts and then fails the range test,
    // while "014567" is refused for its six characters.
    if (!digitsOnly(text) || text.size() > 5)
        return 0;
    const int port = std::stoi(text);
    return port >= 1 && port <= 65535 ? port : 0;
}

}  // namespace joinTarget

std::string JoinTarget::text() const { return address + ":" + std::to_string(port); }

std::string JoinTarget::joinOptions(bool internet) const {
    return "+joinServer " + text() + " +isInternet " + (internet ? "1" : "0");
}

bool JoinTarget::isCurrentServer(FrontEndHost* host) const {
    const std::string current = host ? host->getCurrentServerAddress() : std::string();
    if (current.empty())
        return false;
    const std::size_t colon = current.find(':');
    const std::string currentAddress = current.substr(0, colon);
    // Unusable text after the colon gives port 0, which no parsed target has, so it never matches.
    const int currentPort =
        colon == std::string::npos ? joinTarget::kDefaultGamePort : joinTarget::portNumber(current.substr(colon + 1));
    return currentAddress == address && currentPort == port;
}

std::optional<JoinTarget> parseJoinTarget(const std::string& address, const std::string& portText,
    const char* action) {
    const int port = joinTarget::portNumber(portText);
    // A colon is refused because text() puts one between address and port, and isCurrentServer
    // splits at the first.
    if (address.empty() || address.find(':') != std::string::npos || !isHostAddress(address) || port == 0) {
        tal2::debugError() << action << ": no server to join at '" << address << "' port '" << portText << "'";
        return std::nullopt;
    }
    return JoinTarget{address, port};
}

bool isReconnectPassword(const std::string& text) { return joinTarget::digitsOnly(text) && text.size() <= 4; }

std::string reconnectOption(const JoinTarget& target, FrontEndHost* host) {
    if (!game || !target.isCurrentServer(host))
        return std::string();
    const std::string password = game->getReconnectPassword();
    return isReconnectPassword(password) ? " +reconnectPassword " + password : std::string();
}

}  // namespace quor::gw::menu
