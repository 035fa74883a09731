// The remote console over real sockets on 127.0.0.1: a test client speaks the wire format while the test
// drives the server's poll step by step, on a clock of its own.
#include "tests/io/console/ConsoleTestSupport.h"
#include "tests/io/IoModuleSupport.h"

#include "io/console/ConsoleServices.h"
#include "io/console/Server.h"
#include "platform/host/Socket.h"
#include "platform/mac/CRuntime.h"
#include "tests/support/DebugCapture.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace quor::tal2::io::test {
namespace {

double gNow = 1000.0;
double testClock() { return gNow; }

using Bytes = std::string;

Bytes wireNumber(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

Bytes wireString(const std::string& text) { return wireNumber(std::uint32_t(text.size())) + text; }

Bytes request(const std::vector<std::string>& strings) {
    Bytes bytes = wireNumber(std::uint32_t(strings.size()));
    for (const std::string& s : strings)
        bytes += wireString(s);
    return bytes;
}

// One administration client on a non-blocking socket.
class Client {
public:
    // From the loopback address 127.0.0.<host>.
    explicit Client(Server& server, int host = 1) : mServer(server) {
        mSocket = tarvos::host::tcpSocket();
        std::uint32_t from = 0;
        EXPECT_TRUE(tarvos::host::resolveIPv4("127.0.0." + std::to_string(host), from));
        EXPECT_TRUE(tarvos::host::bindIPv4(mSocket, from, 0));
        EXPECT_TRUE(tarvos::host::connectIPv4(mSocket, tarvos::host::loopbackIPv4(), server.getPort()));
        unsigned long on = 1;
        ioctlsocket(mSocket, WSA_FIONBIO, &on);
    }
    ~Client() { closesocket(mSocket); }

    void send(const Bytes& bytes) {
        EXPECT_EQ(tarvos::host::sendBytes(mSocket, bytes.data(), bytes.size()), long(bytes.size()));
    }

    // Polls the server until count bytes have come (fewer when the server closed the connection).
    Bytes receive(std::size_t count) {
        Bytes bytes;
        for (int round = 0; round < 500 && bytes.size() < count && !mClosed; ++round) {
            mServer.run();
            char buffer[4096];
            long got = tarvos::host::receiveBytes(mSocket, buffer, std::min(sizeof buffer, count - bytes.size()));
            if (got > 0)
                bytes.append(buffer, std::size_t(got));
            else if (got == 0 || WSAGetLastError() != WSAEWOULDBLOCK)
                mClosed = true;  // closed, or reset when the server left bytes unread
            else
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return bytes;
    }
    std::uint32_t receiveNumber() {
        Bytes b = receive(4);
        if (b.size() != 4)
            return 0xffffffffu;
        return std::uint32_t(std::uint8_t(b[0])) << 24 | std::uint32_t(std::uint8_t(b[1])) << 16 |
               std::uint32_t(std::uint8_t(b[2])) << 8 | std::uint8_t(b[3]);
    }
    // One message from the server: its strings without their terminating zero.
    std::vector<std::string> receiveMessage() {
        std::vector<std::string> strings;
        std::uint32_t count = receiveNumber();
        for (std::uint32_t i = 0; i < count && !mClosed; ++i) {
            Bytes text = receive(receiveNumber());
            EXPECT_EQ(text.back(), '\0');
            text.pop_back();
            strings.push_back(text);
        }
        return strings;
    }
    // True when the server closed the connection before sending anything more.
    bool closedByServer() {
        Bytes more = receive(1);
        return more.empty() && mClosed;
    }
    // True when nothing arrives over a few polls.
    bool quiet() {
        for (int round = 0; round < 5; ++round) {
            mServer.run();
            char byte;
            if (tarvos::host::receiveBytes(mSocket, &byte, 1) >= 0)
                return false;
        }
        return true;
    }

    // What has arrived so far, without polling the server; notes a closed connection.
    Bytes arrived() {
        Bytes bytes;
        char buffer[256];
        while (true) {
            long got = tarvos::host::receiveBytes(mSocket, buffer, sizeof buffer);
            if (got > 0) {
                bytes.append(buffer, std::size_t(got));
                continue;
            }
            if (got == 0 || WSAGetLastError() != WSAEWOULDBLOCK)
                mClosed = true;
            return bytes;
        }
    }
    bool closed() const { return mClosed; }
    void useChallenge(const Bytes& challenge) { mChallenge = challenge; }

    Bytes challenge() { return mChallenge = receive(10); }
    void sendLogin(const std::string& user, const std::string& password) {
        send(wireString(encode(user)) + wireString(encode(password)));
    }
    // The server's answer: 1 logged in, 0 refused, -1 nothing.
    int loginAnswer() {
        Bytes answer = receive(1);
        return answer.empty() ? -1 : answer[0];
    }
    int login(const std::string& user, const std::string& password) {
        challenge();
        sendLogin(user, password);
        return loginAnswer();
    }

private:
    std::string encode(const std::string& text) const {
        std::string out = text;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = char(out[i] ^ mChallenge[i % 10]);
        return out;
    }

    Server& mServer;
    int mSocket;
    bool mClosed = false;
    Bytes mChallenge;
};

// A service that records what reaches it and answers with the lengths of its inputs.
class RecordingService : public ServerService {
public:
    RecordingService() : ServerService("Record") {}
    bool handleMessage(const std::list<std::string>& input, std::list<std::string>& reply) override {
        for (const std::string& s : input) {
            inputs.push_back(s);
            reply.push_back(std::to_string(s.size()));
        }
        return true;
    }
    bool handleMessage(const std::list<std::string>& input) override {
        inputs.insert(inputs.end(), input.begin(), input.end());
        return true;
    }
    bool getMessageToSend(std::list<std::string>&) override { return true; }
    bool handleUpdate() override { return true; }
    std::vector<std::string> inputs;
};

class RemoteConsole : public ConsoleTest {
protected:
    RemoteConsole() {
        gNow = 1000.0;
        mServer.setClock(testClock);
        for (ServerService* service : std::initializer_list<ServerService*>{&mRun, &mMessage, &mInfo, &mRecord})
            mServer.addService(service);
        EXPECT_TRUE(mServer.run());
        EXPECT_EQ(mServer.getState(), Server::Listening);
    }

    // The services outlive the server.
    StartedIoModule mIo;
    ConsoleRunServer mRun{mConsole.get(), "ConsoleRun"};
    ConsoleMessageServer mMessage{mConsole.get(), "ConsoleMessage"};
    ConsoleInfoServer mInfo{mConsole.get(), "ConsoleInfo"};
    RecordingService mRecord;
    Server mServer{"127.0.0.1", 0, "admin", "Secret42"};
};

TEST_F(RemoteConsole, AnAdministratorRunsCommandsAndReceivesTheirOutput) {
    Client client(mServer);
    Bytes challenge = client.challenge();
    ASSERT_EQ(challenge.size(), 10u);
    for (char byte : challenge)
        EXPECT_GE(std::uint8_t(byte), 0x80);  // no ASCII character is encoded as a zero byte
    client.sendLogin("admin", "Secret42");
    ASSERT_EQ(client.loginAnswer(), 1);

    client.send(request({"ConsoleMessage 0", "Test.user hello", "Console.echo"}));
    // The remote path runs lines with the console's own (end-user) access.
    EXPECT_EQ(client.receiveMessage(), (std::vector<std::string>{"user:hello", "Unauthorised method!"}));

    // Flag 1: the command runs and no reply comes.
    client.send(request({"ConsoleMessage 1", "Test.value 5"}));
    EXPECT_TRUE(client.quiet());
    EXPECT_EQ(testValue, 5);

    // A key for the line editor: the input line, then what was printed since (the refusal above).
    client.send(request({"ConsoleRun 0", "x"}));
    std::vector<std::string> lines = client.receiveMessage();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "x");
    EXPECT_EQ(lines.back(), "Error : Unauthorised method!");
}

TEST_F(RemoteConsole, ChallengesDifferBetweenConnections) {
    Client first(mServer), second(mServer);
    EXPECT_NE(first.challenge(), second.challenge());
}

TEST_F(RemoteConsole, AWrongPasswordIsRefusedAndNeverLogged) {
    tarvos::test::DebugCapture capture;
    Client client(mServer);
    EXPECT_EQ(client.login("admin", "secret42"), 0);  // differs in case
    EXPECT_TRUE(client.closedByServer());
    EXPECT_EQ(mServer.getConnectionCount(), 0u);
    ASSERT_FALSE(capture.records().empty());
    for (const auto& record : capture.records()) {
        EXPECT_EQ(record.text.find("secret42"), std::string::npos);
        EXPECT_EQ(record.text.find("Secret42"), std::string::npos);
    }
    Client wrongUser(mServer, 2);
    EXPECT_EQ(wrongUser.login("Admin", "Secret42"), 0);
}

TEST_F(RemoteConsole, GuessesFromOneAddressWaitTheirTurnsButTheAddressIsNeverRefused) {
    const double delay = mServer.getLimits().loginDelay.firstDelay;
    Client first(mServer), second(mServer);
    first.challenge();
    second.challenge();
    first.sendLogin("admin", "guess1");
    second.sendLogin("admin", "guess2");
    EXPECT_EQ(first.loginAnswer(), 0);
    // Sent in parallel, but compared only after the delay the first failure earned.
    EXPECT_TRUE(second.quiet());
    gNow += delay;
    EXPECT_EQ(second.loginAnswer(), 0);

    // The next login from the address waits twice as long, and the right password is then accepted.
    Client admin(mServer);
    admin.challenge();
    admin.sendLogin("admin", "Secret42");
    gNow += delay;
    EXPECT_TRUE(admin.quiet());
    gNow += delay;
    EXPECT_EQ(admin.loginAnswer(), 1);
    // Another address is not slowed down.
    Client other(mServer, 2);
    EXPECT_EQ(other.login("admin", "Secret42"), 1);
}

// A client that logs in as soon as its challenge has come, and connects again as soon as its answer
// has: it guesses without pause.
class LoginLoop {
public:
    LoginLoop(Server& server, std::string password) : mServer(server), mPassword(std::move(password)) {}

    // One step on the client's side; the answer once it has come (0 or 1), else -1. The next step then
    // connects again.
    int step() {
        if (!mClient) {
            mClient = std::make_unique<Client>(mServer);
            mServer.run();  // accepted at once: the listening queue stays short
            mPending.clear();
            mSent = false;
        }
        mPending += mClient->arrived();
        if (!mSent && mPending.size() >= 10) {
            mClient->useChallenge(mPending.substr(0, 10));
            mClient->sendLogin("admin", mPassword);
            mSent = true;
            mSentAt = gNow;
        }
        int answer = -1;
        if (mPending.size() > 10)
            answer = mPending[10];
        else if (mClient->closed())
            answer = 0;  // dropped without an answer
        if (answer >= 0)
            mClient.reset();
        return answer;
    }
    double sentAt() const { return mSentAt; }

private:
    Server& mServer;
    std::string mPassword;
    std::unique_ptr<Client> mClient;
    Bytes mPending;
    bool mSent = false;
    double mSentAt = 0.0;
};

// A connection from the administrator's address guesses without pause (a shared NAT, or the host itself):
// the administrator still gets in, within the capped delay of the guesses' slow-down. (Guessers in parallel
// from that address may keep it out: the logins of an address that wait for their answers are bounded.)
TEST_F(RemoteConsole, AnAdministratorGetsInWithinTheCappedDelayWhileItsAddressGuessesWithoutPause) {
    Server::Limits limits = mServer.getLimits();
    limits.loginDelay = {.firstDelay = 0.25, .maxDelay = 2.0, .memory = 300.0};
    mServer.setLimits(limits);
    constexpr double kTick = 0.05;
    LoginLoop guessers[] = {{mServer, "guess"}};
    LoginLoop admin(mServer, "Secret42");
    const auto tick = [&] {
        gNow += kTick;
        mServer.run();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        for (LoginLoop& guesser : guessers)
            EXPECT_NE(guesser.step(), 1);
    };
    // Long enough for the slow-down to reach its cap.
    for (int i = 0; i < 200; ++i)
        tick();
    int answer = -1;
    for (int i = 0; i < 200 && answer < 0; ++i) {
        tick();
        answer = admin.step();
    }
    ASSERT_EQ(answer, 1);
    EXPECT_LE(gNow - admin.sentAt(), limits.loginDelay.maxDelay + 10 * kTick);
}

TEST_F(RemoteConsole, WhenEveryPlaceIsTakenANewClientReplacesTheOldestWithoutALogin) {
    std::vector<std::unique_ptr<Client>> silent;
    for (int i = 0; i < mServer.getLimits().maxConnections; ++i) {
        silent.push_back(std::make_unique<Client>(mServer, 2 + i / 2));  // two from each address
        ASSERT_EQ(silent.back()->challenge().size(), 10u);
    }
    Client admin(mServer);
    EXPECT_EQ(admin.login("admin", "Secret42"), 1);
    EXPECT_TRUE(silent.front()->closedByServer());
    for (std::size_t i = 1; i < silent.size(); ++i)
        EXPECT_TRUE(silent[i]->quiet()) << i;

    // Logged-in clients keep their places: with nothing else to give up, a newcomer is refused.
    Server::Limits limits = mServer.getLimits();
    limits.maxConnections = 1;
    mServer.setLimits(limits);
    silent.clear();
    mServer.run();  // notices that they have gone
    Client refused(mServer, 9);
    EXPECT_TRUE(refused.closedByServer());
    EXPECT_TRUE(admin.quiet());
}

TEST_F(RemoteConsole, AnAddressHoldsAtMostTwoConnectionsWithoutALogin) {
    Client first(mServer), second(mServer);
    first.challenge();
    second.challenge();
    Client third(mServer);
    ASSERT_EQ(third.challenge().size(), 10u);
    EXPECT_TRUE(first.closedByServer());
    EXPECT_TRUE(second.quiet());
    // A client that has logged in no longer counts.
    second.sendLogin("admin", "Secret42");
    ASSERT_EQ(second.loginAnswer(), 1);
    Client fourth(mServer);
    ASSERT_EQ(fourth.challenge().size(), 10u);
    EXPECT_TRUE(third.quiet());
    EXPECT_TRUE(second.quiet());
}

// Logins that have arrived and wait out their address's delay: two an address at most, and a newcomer from an
// address without a waiting login takes the place of one when every place is taken.
TEST_F(RemoteConsole, GuessersWaitingForTheirAnswersNeverKeepAnAddressWithoutThemOut) {
    std::vector<std::unique_ptr<Client>> guesses;
    // Each guessing address fails once, so that its next logins wait (the clock stands still).
    const auto guess = [&](int host, int times) {
        Client first(mServer, host);
        EXPECT_EQ(first.login("admin", "guess"), 0);
        for (int i = 0; i < times; ++i) {
            guesses.push_back(std::make_unique<Client>(mServer, host));
            guesses.back()->challenge();
            guesses.back()->sendLogin("admin", "guess" + std::to_string(i));
        }
    };
    guess(2, 8);
    EXPECT_TRUE(guesses[0]->quiet());
    EXPECT_TRUE(guesses[1]->quiet());
    for (std::size_t i = 2; i < guesses.size(); ++i)
        EXPECT_TRUE(guesses[i]->closedByServer()) << "a third waiting login from the address, " << i;
    Client admin(mServer);
    EXPECT_EQ(admin.login("admin", "Secret42"), 1);

    // The waiting ones are answered once their wait is over, and leave.
    guesses.clear();
    gNow += mServer.getLimits().loginDelay.maxDelay;
    for (int poll = 0; poll < 10; ++poll)
        mServer.run();
    ASSERT_EQ(mServer.getConnectionCount(), 1u);

    // Every place taken: the admin, two waiting from each of three addresses, one from a fourth.
    guess(3, 2);
    guess(4, 2);
    guess(5, 2);
    guess(6, 1);
    ASSERT_EQ(mServer.getConnectionCount(), std::size_t(mServer.getLimits().maxConnections));
    Client refused(mServer, 4);
    EXPECT_TRUE(refused.closedByServer()) << "its address already waits";
    for (const auto& waiting : guesses)
        EXPECT_TRUE(waiting->quiet());
    Client second(mServer, 7);
    EXPECT_EQ(second.login("admin", "Secret42"), 1);
    EXPECT_TRUE(guesses[0]->closedByServer()) << "the oldest waiting login made room";
    for (std::size_t i = 1; i < guesses.size(); ++i)
        EXPECT_TRUE(guesses[i]->quiet()) << i;
    EXPECT_TRUE(admin.quiet());
}

TEST_F(RemoteConsole, SilentAndIdleConnectionsTimeOut) {
    Client silent(mServer);
    ASSERT_EQ(silent.challenge().size(), 10u);
    Client idle(mServer);
    ASSERT_EQ(idle.login("admin", "Secret42"), 1);

    // A login takes a moment; a client that has not sent one after a few seconds never will.
    gNow += 3.0;
    EXPECT_TRUE(silent.closedByServer());
    EXPECT_TRUE(idle.quiet());
    EXPECT_EQ(mServer.getConnectionCount(), 1u);

    gNow += mServer.getLimits().idleTimeout + 1.0;
    EXPECT_TRUE(idle.closedByServer());
    EXPECT_EQ(mServer.getConnectionCount(), 0u);
}

// The server's replies meet a closed socket (a broken pipe): the place frees on the next polls, not at the
// idle time-out.
TEST_F(RemoteConsole, AClientThatSendsABatchAndClosesFreesItsPlaceAtOnce) {
    for (int session = 0; session < mServer.getLimits().maxConnections; ++session) {
        Client client(mServer, 1 + session % 2);
        ASSERT_EQ(client.login("admin", "Secret42"), 1);
        Bytes batch;
        for (int i = 0; i < 20; ++i)
            batch += request({"Record 0", "x"});
        client.send(batch);
    }
    for (int poll = 0; poll < 200 && mServer.getConnectionCount() > 0; ++poll) {
        mServer.run();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(mServer.getConnectionCount(), 0u);
    Client admin(mServer, 3);
    EXPECT_EQ(admin.login("admin", "Secret42"), 1);
}

TEST_F(RemoteConsole, AListenerOutOfDescriptorsSaysSoOnceAndAcceptsOnceItHasThemAgain) {
    tarvos::test::DebugCapture capture;
    Client waiting(mServer);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit full = before;
    full.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &full), 0);
    for (int poll = 0; poll < 5; ++poll)
        mServer.run();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Accept on socket failed"});
    EXPECT_EQ(waiting.login("admin", "Secret42"), 1);
}

TEST_F(RemoteConsole, OverLongRequestsCloseTheConnection) {
    Server::Limits limits = mServer.getLimits();
    limits.maxMessageBytes = 20000;
    mServer.setLimits(limits);
    const std::string piece(9000, 'a');
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"string length", wireNumber(1) + wireNumber(0x7fffffff)},
        {"string count", wireNumber(1000000)},
        {"message size", wireNumber(4) + wireString(piece) + wireString(piece) + wireString(piece)},
    };
    for (const auto& c : cases) {
        Client client(mServer);
        ASSERT_EQ(client.login("admin", "Secret42"), 1) << c.what;
        client.send(c.bytes);
        EXPECT_TRUE(client.closedByServer()) << c.what;
    }
    EXPECT_TRUE(mRecord.inputs.empty());
}

TEST_F(RemoteConsole, LongStringsArriveWholeAndTheStreamStaysInStep) {
    Client client(mServer);
    ASSERT_EQ(client.login("admin", "Secret42"), 1);
    // An empty request, an unknown service and a header without a flag do not upset what follows.
    client.send(wireNumber(0) + request({"Nobody 0", "lost"}) + request({"Record", std::string(10000, 'z'), "b"}));
    EXPECT_EQ(client.receiveMessage(), (std::vector<std::string>{"10000", "1"}));
    ASSERT_EQ(mRecord.inputs.size(), 2u);
    EXPECT_EQ(mRecord.inputs[0], std::string(10000, 'z'));
    // A string ends at its first zero byte.
    client.send(request({"Record 1", std::string("ab\0cd", 5)}));
    EXPECT_TRUE(client.quiet());
    EXPECT_EQ(mRecord.inputs.back(), "ab");
}

TEST_F(RemoteConsole, AClientThatSendsWithoutPauseGetsOneRequestAndItsShareOfBytesPerPoll) {
    Client flood(mServer), normal(mServer, 2);
    ASSERT_EQ(flood.login("admin", "Secret42"), 1);
    ASSERT_EQ(normal.login("admin", "Secret42"), 1);
    auto count = [&](const std::string& text) {
        return std::count(mRecord.inputs.begin(), mRecord.inputs.end(), text);
    };

    Bytes burst;
    for (int i = 0; i < 200; ++i)
        burst += request({"Record 1", "f"});
    flood.send(burst);
    normal.send(request({"Record 1", "n"}));
    int polls = 0;
    while (count("n") == 0 && polls < 50) {
        mServer.run();
        ++polls;
        EXPECT_LE(count("f"), polls);
    }
    EXPECT_EQ(count("n"), 1);

    // A request larger than one poll's share of bytes arrives over several polls, whole.
    while (count("f") < 200 && polls++ < 1000)
        mServer.run();
    ASSERT_EQ(count("f"), 200);
    const std::string big(50000, 'b');
    flood.send(request({"Record 1", big, big}));
    mServer.run();
    EXPECT_EQ(count(big), 0);
    for (int i = 0; i < 20 && count(big) < 2; ++i)
        mServer.run();
    EXPECT_EQ(count(big), 2);
}

TEST_F(RemoteConsole, InformationLinesReachEveryClientOnce) {
    Client first(mServer), second(mServer);
    ASSERT_EQ(first.login("admin", "Secret42"), 1);
    ASSERT_EQ(second.login("admin", "Secret42"), 1);
    EXPECT_FALSE(mInfo.isActive());
    mInfo.setActive(true);
    EXPECT_TRUE(mInfo.isActive());
    mInfo.addPendingLine("Msg : Ann : hello");
    EXPECT_EQ(first.receiveMessage(), std::vector<std::string>{"Msg : Ann : hello"});
    EXPECT_EQ(second.receiveMessage(), std::vector<std::string>{"Msg : Ann : hello"});
    EXPECT_TRUE(mInfo.getPendingLines().empty());
    EXPECT_TRUE(first.quiet());
}

TEST_F(RemoteConsole, EveryClientThatLogsInEmptiesTheConsoleHistory) {
    for (int i = 0; i < 300; ++i)
        mConsole->output("old " + std::to_string(i));
    mInfo.setActive(true);
    // A connection without a login touches nothing.
    Client stranger(mServer);
    stranger.challenge();
    stranger.sendLogin("admin", "wrong");
    EXPECT_EQ(stranger.loginAnswer(), 0);
    EXPECT_EQ(mConsole->view().getOutputHistory().size(), 300u);
    EXPECT_EQ(mRun.getNrOfConnections(), 0);
    EXPECT_FALSE(mInfo.isActive());

    Client client(mServer, 2);
    ASSERT_EQ(client.login("admin", "Secret42"), 1);
    EXPECT_TRUE(mConsole->view().getOutputHistory().empty());
    EXPECT_EQ(mConsole->getMaxHistorySize(), 256);
    EXPECT_EQ(mRun.getNrOfConnections(), 1);
    EXPECT_TRUE(mInfo.isActive());
}

TEST_F(RemoteConsole, WithoutAPasswordNobodyLogsIn) {
    Server open("", 0, "admin", "");
    open.setClock(testClock);
    ASSERT_TRUE(open.run());
    Client client(open);
    EXPECT_EQ(client.login("admin", ""), 0);
}

TEST_F(RemoteConsole, ANameOrPasswordThatCouldNeverMatchRefusesTheStart) {
    const struct {
        const char* what;
        std::string user, password;
    } cases[] = {
        {"password over 32 bytes", "admin", std::string(33, 'p')},
        {"user name over 32 bytes", std::string(33, 'u'), "pw"},
        {"non-ASCII password", "admin", "p\xe4ss"},
    };
    for (const auto& c : cases) {
        tarvos::test::DebugCapture capture;
        Server server("127.0.0.1", 0, c.user, c.password);
        server.setClock(testClock);
        EXPECT_FALSE(server.run()) << c.what;
        EXPECT_FALSE(server.run()) << c.what;
        EXPECT_EQ(server.getState(), Server::NotStarted) << c.what;
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"Remote console not started: its user name and "
                                                             "password must each be at most 32 ASCII characters"})
            << c.what;
    }
    Server longest("127.0.0.1", 0, std::string(32, 'u'), std::string(32, 'p'));
    EXPECT_TRUE(longest.run());
}

TEST_F(RemoteConsole, ClosingTheServerDisconnectsEveryone) {
    auto server = std::make_unique<Server>("127.0.0.1", 0, "admin", "Secret42");
    server->addService(&mInfo);
    ASSERT_TRUE(server->run());
    Client client(*server);
    ASSERT_EQ(client.login("admin", "Secret42"), 1);
    EXPECT_EQ(mInfo.getNrOfConnections(), 1);
    server.reset();
    EXPECT_EQ(mInfo.getNrOfConnections(), 0);
}

TEST(RemoteConsoleStart, AFailedBindIsAFailedStart) {
    tarvos::test::DebugCapture capture;
    Server first("127.0.0.1", 0, "admin", "pw");
    ASSERT_TRUE(first.run());
    gNow = 50.0;
    Server second("127.0.0.1", first.getPort(), "admin", "pw");
    second.setClock(testClock);
    EXPECT_FALSE(second.run());
    EXPECT_EQ(second.getState(), Server::NotStarted);
    EXPECT_EQ(second.getPort(), -1);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Failed to bind socket"});
    // Tried again only after a pause, so a taken port does not fill the log every frame.
    EXPECT_FALSE(second.run());
    EXPECT_EQ(capture.errors().size(), 1u);
    gNow += second.getLimits().retryDelay;
    EXPECT_FALSE(second.run());
    EXPECT_EQ(capture.errors().size(), 2u);
}

}  // namespace
}  // namespace quor::tal2::io::test
