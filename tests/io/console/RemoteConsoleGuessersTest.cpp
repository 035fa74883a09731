// The remote console under guessing clients that run on their own threads, as real ones do, while the server is
// polled once a frame on the system's clock.
#include "tests/io/console/RemoteConsoleFixture.h"

#include <atomic>

namespace quor::tal2::io::test {
namespace {

double systemClock() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// One login from 127.0.0.<host> with its own blocking socket: the server's answer (1 or 0), or -1 when it closed,
// the connection failed or nothing came within the wait (or stop was set).
int loginOnce(int port, int host, const std::string& password, double wait, const std::atomic<bool>& stop) {
    const double deadline = systemClock() + wait;
    const int socket = tarvos::host::tcpSocket();
    std::uint32_t from = 0;
    tarvos::host::resolveIPv4("127.0.0." + std::to_string(host), from);
    const auto receive = [&](std::size_t count) {
        Bytes bytes;
        while (bytes.size() < count && !stop && systemClock() < deadline) {
            bool ready = false;
            if (tarvos::host::waitReadable(&socket, &ready, 1, 10000) <= 0)
                continue;
            char buffer[16];
            const long got = tarvos::host::receiveBytes(socket, buffer, std::min(sizeof buffer, count - bytes.size()));
            if (got <= 0)
                break;
            bytes.append(buffer, std::size_t(got));
        }
        return bytes;
    };
    int answer = -1;
    if (socket >= 0 && tarvos::host::bindIPv4(socket, from, 0) &&
        tarvos::host::connectIPv4(socket, tarvos::host::loopbackIPv4(), port)) {
        const Bytes challenge = receive(10);
        if (challenge.size() == 10) {
            const auto field = [&](const std::string& text) {
                std::string coded = text;
                for (std::size_t i = 0; i < coded.size(); ++i)
                    coded[i] = char(coded[i] ^ challenge[i % 10]);
                return wireString(coded);
            };
            const Bytes login = field("admin") + field(password);
            tarvos::host::sendBytes(socket, login.data(), login.size());
            const Bytes reply = receive(1);
            answer = reply.empty() ? -1 : reply[0];
        }
    }
    closesocket(socket);
    return answer;
}

// Eight connections from one address guess without pause, each connecting again as soon as its answer came (a
// burst that once filled a listening queue of one): the administrator from another address still gets in at
// once, every time.
TEST_F(RemoteConsole, TheAdministratorLogsInWithinASecondWhileEightConnectionsOfAnotherAddressGuess) {
    mServer.setClock(systemClock);
    const int port = mServer.getPort();
    std::atomic<bool> stop{false};
    std::atomic<int> guesses{0}, running{9};
    std::vector<std::thread> clients;
    for (int i = 0; i < 8; ++i)
        clients.emplace_back([&] {
            while (!stop) {
                loginOnce(port, 2, "guess", 30.0, stop);
                ++guesses;
            }
            --running;
        });
    std::vector<double> waits;
    std::vector<int> answers;
    clients.emplace_back([&] {
        // Once the guessers are under way.
        while (guesses < 16)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (int attempt = 0; attempt < 20; ++attempt) {
            const double start = systemClock();
            answers.push_back(loginOnce(port, 3, "Secret42", 5.0, stop));
            waits.push_back(systemClock() - start);
        }
        stop = true;
        --running;
    });
    // Frames of the server program until every client has ended (one still connecting needs them).
    while (running > 0) {
        mServer.run();
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
    for (std::thread& client : clients)
        client.join();
    ASSERT_EQ(answers.size(), 20u);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i], 1) << "attempt " << i;
        EXPECT_LE(waits[i], 1.0) << "attempt " << i;
    }
}

// A burst of connections waits in the listening queue (it once held one, and the system made the others try
// again a second or more later): one poll accepts them all, and the per-address limits decide which stay.
TEST_F(RemoteConsole, OnePollAcceptsABurstAndThePerAddressLimitsDecideWhoStays) {
    std::vector<std::unique_ptr<Client>> burst;
    for (int i = 0; i < 8; ++i)
        burst.push_back(std::make_unique<Client>(mServer, 2));
    Client admin(mServer, 3);
    mServer.run();
    const int keptPerAddress = mServer.getLimits().maxWaitingPerAddress;
    EXPECT_EQ(mServer.getConnectionCount(), std::size_t(keptPerAddress + 1));
    EXPECT_EQ(admin.arrived().size(), 10u) << "its challenge came in that poll";
    for (std::size_t i = 0; i < burst.size(); ++i) {
        const Bytes arrived = burst[i]->arrived();
        if (i + keptPerAddress < burst.size())
            EXPECT_TRUE(burst[i]->closed()) << i;
        else
            EXPECT_EQ(arrived.size(), 10u) << i;
    }
}

}  // namespace
}  // namespace quor::tal2::io::test
