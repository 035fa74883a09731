#pragma once
// The remote console server for its fuzz target: a real server on 127.0.0.1 (a port the system picks) in this
// process, with an echo service and a clock the program steps, and clients on real sockets that run the
// program's steps (fuzz/RemoteConsoleProgram.h). After each step the server polls and every client reads
// what came, and what the server promises is checked: every client first gets a challenge of bytes from 128
// up; a login is answered 0 or 1, 1 only for the right user name and password and 0 never for them, and
// nothing follows a 0; every message after a 1 is well formed, and the echo of each request that wanted a
// reply comes in order; a right login is answered (or its connection closed) once the longest delay has
// passed; and once every client has closed and the time-outs have passed, no place is held.
#include "io/console/Server.h"
#include "io/console/ServerService.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::fuzz::console {

class RemoteConsoleHarness {
public:
    static constexpr const char* kUser = "admin";
    static constexpr const char* kPassword = "Secret42";
    static constexpr std::size_t kMaxClients = 12;

    RemoteConsoleHarness();
    ~RemoteConsoleHarness();
    RemoteConsoleHarness(const RemoteConsoleHarness&) = delete;
    RemoteConsoleHarness& operator=(const RemoteConsoleHarness&) = delete;

    // Runs the program, then the final checks.
    void run(const std::uint8_t* data, std::size_t size);

private:
    class Echo : public quor::tal2::io::ServerService {
    public:
        Echo() : ServerService("Echo") {}
        bool handleMessage(const std::list<std::string>& input, std::list<std::string>& reply) override;
        bool handleMessage(const std::list<std::string>&) override { return true; }
        bool getMessageToSend(std::list<std::string>&) override { return true; }
        bool handleUpdate() override { return true; }
    };

    struct Client {
        enum Phase { Challenge, Answer, Messages, Refused, Closed };
        int socket = -1;
        Phase phase = Challenge;
        std::string challenge;
        std::string pending;  // received, not yet read
        bool loginSent = false;
        // Bytes the harness cannot follow the server's reading of have gone.
        bool rawSent = false;
        // The right user name and password, with nothing the harness cannot follow before them.
        bool rightLogin = false;
        std::deque<std::vector<std::string>> echoes;  // the replies still to come, in order
    };

    void step(std::uint8_t op, const std::uint8_t*& at, const std::uint8_t* end);
    void connect(std::uint8_t host);
    void send(Client& client, const std::string& bytes);
    void sendLogin(Client& client, const std::string& password);
    void closeClient(Client& client);
    Client* pick(const std::uint8_t*& at, const std::uint8_t* end);
    void poll(int times);
    // Reads what came for the client and checks it.
    void read(Client& client);
    void check(Client& client);
    bool checkMessage(Client& client);
    void finish();

    Echo mEcho;
    std::unique_ptr<quor::tal2::io::Server> mServer;
    std::vector<Client> mClients;
};

}  // namespace tarvos::fuzz::console
