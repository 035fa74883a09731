#pragma once
// The server a browser joins, as it goes on a relaunch's command line: an address of host-name characters (a
// dotted IPv4 address among them) and a whole port 1 to 65535, read from a row's or the player's texts, and
// the options rebuilt from the parsed values, so that no text of a server or of the player adds options.
#include "game/api/MenuServer.h"

#include <optional>
#include <string>

namespace quor::gw::menu {

class FrontEndHost;

struct JoinTarget {
    std::string address;
    int port = 0;

    // "+joinServer <address>:<port> +isInternet 1" (0 for the LAN).
    std::string joinOptions(bool internet) const;
    // "address:port", as the in-program join takes it.
    std::string text() const;
    // The running game's server (the host's last join, port 14567 when it names none) is this one; never without
    // a host.
    bool isCurrentServer(FrontEndHost* host) const;
};

// Nothing, with an error record naming the action, for an empty or unusable address or port text.
std::optional<JoinTarget> parseJoinTarget(const std::string& address, const std::string& portText,
    const char* action);
// The same of a browser's server: its address and game port.
inline std::optional<JoinTarget> parseJoinTarget(const MenuServer& server, const char* action) {
    return parseJoinTarget(server.address, server.gamePort, action);
}

// The reconnect password goes on the command line only as the 1 to 4 digits the game makes.
bool isReconnectPassword(const std::string& text);

// " +reconnectPassword <password>" of the running game when it is joined to the target's server, else empty:
// one server's secret never reaches another.
std::string reconnectOption(const JoinTarget& target, FrontEndHost* host);

}  // namespace quor::gw::menu
