#pragma once
// Clients on 127.0.0.1 for tests of a server process: a free port the system picks, the transport's
// server-information request, and the remote console's administration client (its login, then a request
// to a service and the reply) and a password guesser. Every wait is bounded.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace tarvos::test {

// A port no socket of this kind holds now (the system's choice, given back at once); 0 when none.
int freeUdpPort();
int freeTcpPort();

// The datagram that answers the 7-byte server-information request sent to the port; empty when none came.
std::string askServerInformation(int port, std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

class RemoteConsoleClient {
public:
    // Connects from the local address (dotted; the system's choice when empty), and tries again until the time
    // is up: the server may not listen yet.
    explicit RemoteConsoleClient(int port, std::chrono::milliseconds limit = std::chrono::milliseconds(10000),
        const std::string& from = "");
    ~RemoteConsoleClient();
    RemoteConsoleClient(const RemoteConsoleClient&) = delete;
    RemoteConsoleClient& operator=(const RemoteConsoleClient&) = delete;

    bool connected() const { return mSocket >= 0; }
    // The challenge, the user name and password encoded with it, and the server's answer; true when it is 1.
    bool login(const std::string& user, const std::string& password);
    // One request to the service (its reply wanted) and the reply's strings; empty when none came.
    std::vector<std::string> request(const std::string& service, const std::vector<std::string>& strings);
    // The request (its reply wanted) sent count times at once, none of the replies read.
    bool sendRequests(const std::string& service, const std::vector<std::string>& strings, int count);

private:
    bool send(const std::string& bytes);
    // Exactly count bytes, or fewer when the time ran out or the server closed.
    std::string receive(std::size_t count);
    unsigned int receiveNumber();

    int mSocket = -1;
    std::chrono::milliseconds mLimit;
};

// A password guesser at the remote console from a local address, on a thread of its own until destroyed: it
// keeps the given number of connections open, sends a wrong login on each as soon as its challenge has
// come, and opens another (a few milliseconds after, and once no other is under way) whenever the server
// has closed one.
class RemoteConsoleGuesser {
public:
    RemoteConsoleGuesser(int port, const std::string& from, int connections);
    ~RemoteConsoleGuesser();
    RemoteConsoleGuesser(const RemoteConsoleGuesser&) = delete;
    RemoteConsoleGuesser& operator=(const RemoteConsoleGuesser&) = delete;

    // The logins it has sent so far.
    int guesses() const { return mGuesses.load(); }

private:
    void run(int port, const std::string& from, int connections);

    std::atomic<bool> mStop{false};
    std::atomic<int> mGuesses{0};
    std::thread mThread;
};

}  // namespace tarvos::test
