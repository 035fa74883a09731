// The remote console's sessions: the login, requests to the services and their replies, the bounds on what a
// request may hold, the information lines, and the server's start and end.
#include "tests/io/console/RemoteConsoleFixture.h"

#include "tests/support/DebugCapture.h"

namespace quor::tal2::io::test {
namespace {

// Runs the console server against real socket clients: most tests log in, send requests built by
// request() and check the reply, the closed connection or what the recording service gathered. A
// request is a count followed by strings with their lengths. Its first string names the service
// and a flag, and flag 1 asks for no reply. Servers given testClock read gNow, so delays pass only
// when a test moves it. Later tests build servers of their own to check refused starts, a taken
// port and shutdown.
TEST_F(RemoteConsole, AnAdministratorRunsCommandsAndReceivesTheirOutput) {
    Client client(mServer);
    Bytes challenge = client.challenge();
    ASSERT_EQ(challenge.size(), 10u);
    // The cast matters where char is signed: a byte of 0x80 would otherwise compare as -128 and
    // fail.
    for (char byte : challenge)
        EXPECT_GE(std::uint8_t(byte), 0x80);  // no ASCII character is encoded as a zero byte
    client.sendLogin("admin", "Secret42");
    ASSERT_EQ(client.loginAnswer(), 1);

    // Two commands travel in one request, and the one reply holds a string for each, in their
    // order.
    client.send(request({"ConsoleMessage 0", "Test.user hello", "Console.echo"}));
    // The remote path runs lines with the console's own (end-user) access.
    EXPECT_EQ(client.receiveMessage(), (std::vector<std::string>{"user:hello", "Unauthorised method!"}));

    // Flag 1: the command runs and no reply comes.
    client.send(request({"ConsoleMessage 1", "Test.value 5"}));
    EXPECT_TRUE(client.quiet());
    EXPECT_EQ(testValue, 5);

    // A key for the line editor: the input line, then what was printed since (the refusal above).
    client.send(request({"ConsoleRun 0", "x"}));
    // Only the first and last lines are pinned down; what the editor puts between them may change
    // without breaking the test.
    std::vector<std::string> lines = client.receiveMessage();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "x");
    EXPECT_EQ(lines.back(), "Error : Unauthorised method!");
}

TEST_F(RemoteConsole, ChallengesDifferBetweenConnections) {
    // Both come from the same address and are open on the same server, so a challenge derived from
    // those alone would repeat here.
    Client first(mServer), second(mServer);
    EXPECT_NE(first.challenge(), second.challenge());
}

TEST_F(RemoteConsole, AWrongPasswordIsRefusedAndNeverLogged) {
    tarvos::test::DebugCapture capture;
    Client client(mServer);
    EXPECT_EQ(client.login("admin", "secret42"), 0);  // differs in case
    EXPECT_TRUE(client.closedByServer());
    EXPECT_EQ(mServer.getConnectionCount(), 0u);
    // Without this the loop below would pass on an empty capture and prove nothing.
    ASSERT_FALSE(capture.records().empty());
    for (const auto& record : capture.records()) {
        EXPECT_EQ(record.text.find("secret42"), std::string::npos);
        EXPECT_EQ(record.text.find("Secret42"), std::string::npos);
    }
    // Comes from a second address because the failure above slows down further logins from the
    // first, and the clock stands still. The password is right here, so the 0 shows that the user
    // name's case counts too.
    Client wrongUser(mServer, 2);
    EXPECT_EQ(wrongUser.login("Admin", "Secret42"), 0);
}

TEST_F(RemoteConsole, OverLongRequestsCloseTheConnection) {
    Server::Limits limits = mServer.getLimits();
    // Low enough for three 9000-byte strings to pass it: two make 18000, the third 27000.
    limits.maxMessageBytes = 20000;
    mServer.setLimits(limits);
    const std::string piece(9000, 'a');
    // Each case must be refused on what has arrived so far. The first announces a huge string and
    // sends none of it, the second announces a million strings and sends none, and the third
    // announces four but passes the size limit with its third.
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
    // The service answers with the length of each string. This being the first reply also shows
    // that the empty request and the unknown service produced none.
    EXPECT_EQ(client.receiveMessage(), (std::vector<std::string>{"10000", "1"}));
    ASSERT_EQ(mRecord.inputs.size(), 2u);
    EXPECT_EQ(mRecord.inputs[0], std::string(10000, 'z'));
    // A string ends at its first zero byte.
    client.send(request({"Record 1", std::string("ab\0cd", 5)}));
    EXPECT_TRUE(client.quiet());
    // The explicit length of 5 sends the zero byte and "cd" as well, so the cut to "ab" happens on
    // the receiving side.
    EXPECT_EQ(mRecord.inputs.back(), "ab");
}

TEST_F(RemoteConsole, AClientThatSendsWithoutPauseGetsOneRequestAndItsShareOfBytesPerPoll) {
    Client flood(mServer), normal(mServer, 2);
    ASSERT_EQ(flood.login("admin", "Secret42"), 1);
    ASSERT_EQ(normal.login("admin", "Secret42"), 1);
    auto count = [&](const std::string& text) {
        return std::count(mRecord.inputs.begin(), mRecord.inputs.end(), text);
    };

    // Flag 1 keeps 200 unread replies from piling up at a client that never reads them.
    Bytes burst;
    for (int i = 0; i < 200; ++i)
        burst += request({"Record 1", "f"});
    flood.send(burst);
    normal.send(request({"Record 1", "n"}));
    int polls = 0;
    // The "n" is sent after all 200 "f" requests, yet must be served within 50 polls. After poll
    // 3, for example, at most three "f" may have been recorded.
    while (count("n") == 0 && polls < 50) {
        mServer.run();
        ++polls;
        EXPECT_LE(count("f"), polls);
    }
    EXPECT_EQ(count("n"), 1);

    // A request larger than one poll's share of bytes arrives over several polls, whole.
    while (count("f") < 200 && polls++ < 1000)
        mServer.run();
    // The burst has to be used up first, or the big request would wait behind it and the poll
    // counts below would measure the queue.
    ASSERT_EQ(count("f"), 200);
    const std::string big(50000, 'b');
    flood.send(request({"Record 1", big, big}));
    mServer.run();
    // The request holds about 100000 bytes. The service sees it only when complete, so the count
    // goes from 0 to 2 with nothing in between.
    EXPECT_EQ(count(big), 0);
    for (int i = 0; i < 20 && count(big) < 2; ++i)
        mServer.run();
    EXPECT_EQ(count(big), 2);
}

TEST_F(RemoteConsole, InformationLinesReachEveryClientOnce) {
    Client first(mServer), second(mServer);
    ASSERT_EQ(first.login("admin", "Secret42"), 1);
    ASSERT_EQ(second.login("admin", "Secret42"), 1);
    // Two clients are logged in, yet the service stays inactive until it is switched on.
    EXPECT_FALSE(mInfo.isActive());
    mInfo.setActive(true);
    EXPECT_TRUE(mInfo.isActive());
    mInfo.addPendingLine("Msg : Ann : hello");
    EXPECT_EQ(first.receiveMessage(), std::vector<std::string>{"Msg : Ann : hello"});
    EXPECT_EQ(second.receiveMessage(), std::vector<std::string>{"Msg : Ann : hello"});
    // Sending empties the pending lines for all clients together, so the line must have gone to
    // both before it was dropped.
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
    // All 300 lines are still held, more than the 256 that apply after a login.
    EXPECT_EQ(mConsole->view().getOutputHistory().size(), 300u);
    EXPECT_EQ(mRun.getNrOfConnections(), 0);
    // Switched on above but still inactive: it takes a logged-in client as well, and the refused
    // one does not count.
    EXPECT_FALSE(mInfo.isActive());

    // A new address, since the stranger's failure would make a login from the first one wait.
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
    // The start succeeds; the refusal comes at the login, which is answered with 0.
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
    // A fresh capture for each case: the server is run twice and exactly one error is expected.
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
    // Exactly 32 bytes is still allowed; the cases above fail at 33.
    Server longest("127.0.0.1", 0, std::string(32, 'u'), std::string(32, 'p'));
    EXPECT_TRUE(longest.run());
}

TEST_F(RemoteConsole, ClosingTheServerDisconnectsEveryone) {
    // Held by pointer so that the test can destroy the server while mInfo, which belongs to the
    // fixture, lives on to be asked for its count.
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
    // Port 0 lets the system pick a free port. This server must stay alive to the end, as it is
    // what keeps the port taken for the second one.
    Server first("127.0.0.1", 0, "admin", "pw");
    ASSERT_TRUE(first.run());
    gNow = 50.0;
    Server second("127.0.0.1", first.getPort(), "admin", "pw");
    second.setClock(testClock);
    EXPECT_FALSE(second.run());
    EXPECT_EQ(second.getState(), Server::NotStarted);
    EXPECT_EQ(second.getPort(), -1);
    // Named as the game port is: where and why.
    const std::vector<std::string> named{
        "Remote console TCP 127.0.0.1:" + std::to_string(first.getPort()) + " is in use (Address already in use)"};
    EXPECT_EQ(capture.errors(), named);
    // Tried again only after a pause, and said once however often it is tried.
    EXPECT_FALSE(second.run());
    // The run just before falls within the pause. Moving the clock by retryDelay lets this one try
    // the port again, and the error list must still hold the single line.
    gNow += second.getLimits().retryDelay;
    EXPECT_FALSE(second.run());
    EXPECT_EQ(second.getState(), Server::NotStarted);
    EXPECT_EQ(capture.errors(), named);
}

}  // namespace
}  // namespace quor::tal2::io::test
