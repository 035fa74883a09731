// The remote console's places and waits: guesses slowed down per address, places given up for newcomers, the
// logins that wait for their answers, time-outs, and places freed when clients go or the listener fails.
#include "tests/io/console/RemoteConsoleFixture.h"

#include "tests/support/DebugCapture.h"

#include <sys/resource.h>
#include <unistd.h>

#include <memory>

namespace quor::tal2::io::test {
namespace {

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

}  // namespace
}  // namespace quor::tal2::io::test
