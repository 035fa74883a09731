#pragma once
// The game client's side of a join that the application's starts use: the server's address as the player
// typed it, and what the load page shows after a refused join.
#include <string>

namespace quor::gw {

struct JoinAddress {
    std::string host;
    int port;
};

// "host" or "host:port": without a colon the default game port; after it the port as atoi reads it (0 for no
// digits), held within an int.
JoinAddress parseJoinAddress(const std::string& address);

// The load page's values after a refused join (a JoinResult) or reconnect; none when the menu shows a dialog
// that explains a failed connection itself.
void showJoinFailureOnLoadPage(int result, bool reconnecting);

}  // namespace quor::gw
