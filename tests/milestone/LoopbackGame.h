#pragma once
// Loopback play: the server's build's tarvos-ded, copied with a copy of its Data/ beside it and started as the
// README's run command starts it (no arguments), hosts the demo level on 127.0.0.1 at ports the test picked;
// headless clients of this build join it and play scripts. The copy's settings: the remote console on, a
// short spawn wait and start, and in the level's mode script a round of the test's length and the server's
// packet drop ratio. Without a server build (TARVOS_SERVER_BUILD_DIR, in the environment or CMake's cache)
// the tests skip. Every wait is bounded; every process is ended by the test (SIGTERM, then reaped).
#include "tests/support/ChildProcess.h"
#include "tests/support/ClientViews.h"
#include "tests/support/LoopbackClients.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

// From this length of its action buffer a client stops predicting its player: play keeps below it.
inline constexpr std::size_t kActionBufferLimit = 46;

// How far a client's soldier may sit from the server's and still agree: the control object's record carries
// the position whole, a ghost's update to a fraction of a centimetre.
inline constexpr float kRecordPrecision = 0.01f;

// The server's player list as game.listPlayers prints it: id to name.
std::map<int, std::string> readPlayerList(const std::string& text);
// The names of the soldiers whose client position is more than kRecordPrecision from the server's (or that
// the server lacks), with both positions.
std::string positionsApart(const std::map<std::string, ClientView::Position>& client,
    const std::map<std::string, ClientView::Position>& server);

// What the server may send a client of the LAN class (the clients choose it) a second: the class's updates,
// and the acknowledgements beside them (the transport's pings carry them: one of the server's and the answer
// to one of the client's every three seconds, at most one a second).
float lanDatagramsBound();
// A client's traffic a second for a report: "up B bytes D datagrams, down B bytes D datagrams (S sent)".
std::string trafficText(const ClientView::Traffic& traffic);
// Whether the server sent the client at most lanDatagramsBound() datagrams a second.
bool withinLanBound(const ClientView::Traffic& traffic);

// The error lines of a program's output, each "<what>:<line number>: <line>": its log channels' errors and
// assertions ("Error ...", "Assert ...") and the sanitizers' reports. Every such line is a fault.
std::string errorLines(const std::string& what, const std::string& output);

// The ids of the players the event log records a spawn of.
std::vector<int> spawnsInEventLog(const std::string& log);

// One line per check of a run, written to a report file.
class CheckReport {
public:
    explicit CheckReport(std::string file) : mFile(std::move(file)) {}
    ~CheckReport();
    // A check that must hold: a failure of the test when it does not.
    void require(const std::string& check, bool passed, const std::string& detail);

private:
    std::string mFile;
    std::vector<std::string> mLines;
};

class LoopbackGame : public ::testing::Test {
protected:
    void SetUp() override;
    // Stops the server; a failure for every error line of the server's or a client's output.
    void TearDown() override;

    // Starts the server with the round's time limit (s) and drop ratio; false when it did not come up
    // (its remote console answering) within its time.
    bool startServer(int timeLimit, float dropRatio);
    // SIGTERM, then the status it ended with.
    int stopServer();
    // A headless client on the server's port playing the script's lines, with these variables set; its views
    // go to views(name), its output to output(name).
    ChildProcess startClient(const std::string& name, int team, float dropRatio, const std::vector<std::string>& script,
        unsigned int seed, const std::map<std::string, std::string>& environment = {});
    std::string output(const std::string& name) const;
    std::string views(const std::string& name) const;
    // The server's players now, through its remote console.
    std::map<int, std::string> serverPlayers();
    // The server's positions of the named objects now (Object commands on its remote console); a name the
    // server has no object of is left out.
    std::map<std::string, ClientView::Position> serverPositions(const std::vector<std::string>& objects);
    std::string eventLog() const;
    std::string serverOutput() const;

    std::filesystem::path mServerBuild;
    TempDir mWork;
    const int mPort = freeUdpPort();
    const int mConsolePort = freeTcpPort();
    std::unique_ptr<ChildProcess> mServer;
    // The names of the clients started, whose outputs TearDown reads.
    std::set<std::string> mClients;

private:
    std::filesystem::path data() const { return mWork.path() / "bin/Data"; }
};

}  // namespace tarvos::test
