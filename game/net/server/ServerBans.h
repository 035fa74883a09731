#pragma once
// ServerBans: the network server's ban list, kept in the settings' ban file at every change, and its passwords,
// refused with an error record when the network server will not take them. Nothing without a network server.
#include <list>
#include <string>

namespace quor::tal2::io {
class INetServer;
}

namespace quor::gw {

class ServerBans {
public:
    // The connection's address without its port: one entry per machine, which the address lifts.
    static bool addMachine(quor::tal2::io::INetServer* server, int connectionId, const std::string& time);
    static bool add(quor::tal2::io::INetServer* server, const std::string& address, const std::string& time);
    static bool remove(quor::tal2::io::INetServer* server, const std::string& address);
    static void clear(quor::tal2::io::INetServer* server);
    static bool lines(quor::tal2::io::INetServer* server, std::list<std::string>& lines);
    // The list as the console shows it, a line each.
    static std::string listing(quor::tal2::io::INetServer* server);
    // The timed bans run out.
    static void update(quor::tal2::io::INetServer* server, float seconds);

    // False, with the old password kept, when the network server refuses it.
    static bool setPassword(quor::tal2::io::INetServer* server, const std::string& password);
    static std::string password(quor::tal2::io::INetServer* server);
    static bool setReservedPassword(quor::tal2::io::INetServer* server, const std::string& password, int slots);
};

}  // namespace quor::gw
