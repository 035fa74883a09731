#pragma once
// tarvos-rcon's connection to a server's remote console over TCP: the login, then one request a console line
// and its reply. Every wait is bounded.
#include <chrono>
#include <string>
#include <vector>

namespace tarvos::rcon {

class RconConnection {
public:
    RconConnection() = default;
    ~RconConnection();
    RconConnection(const RconConnection&) = delete;
    RconConnection& operator=(const RconConnection&) = delete;

    // Connects to host:port; false with the reason in error.
    bool open(const std::string& host, const std::string& port, std::string& error);
    // The challenge, the login and the server's answer; false with the reason in error (a refused login, a
    // server that closed or said nothing).
    bool login(const std::string& user, const std::string& password, std::string& error);
    // The console line run on the server, and the lines it printed; false when no reply came.
    bool run(const std::string& line, std::vector<std::string>& reply);

private:
    bool send(const std::string& bytes);
    bool receive(std::size_t count, std::string& bytes);

    int mSocket = -1;
    // A map change may take the server a while to answer.
    std::chrono::milliseconds mLimit{30000};
};

}  // namespace tarvos::rcon
