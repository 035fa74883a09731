#pragma once
// A run of the real tarvos-ded that a system test watches while it plays: the copy's admin settings open the
// remote console on a port the system picked, the event log is on, the round starts two seconds after the
// level and spawn waves come every 10 s (a bot killed late in a test's time comes back within it). It gives
// the remote console once the server listens, the wall clock since the test began, the server's clock, a
// watch of the running server turn by turn and its end, and prints each row's "<row> passed at <s> s" as it
// passes, keeping the lines in a file beside the test program too.
#include "tests/server/CoopAnswers.h"
#include "tests/server/DemoServerRun.h"

#include <csignal>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

class WatchedDemoServer : public DemoServerRun {
protected:
    explicit WatchedDemoServer(const std::string& reportFile) : mReport(reportFile, std::ios::trunc) {
        std::ofstream(settings("AdminSettings.con"), std::ios::trunc)
            << "admin.enableRemoteConsole " << kUser << " " << kPassword << " " << consolePort << "\n"
            << "admin.remoteConsoleAccess 2\n";
        replaceSettingLine(settings("ServerSettings.con"), "game.serverEventLogging", "1");
        replaceSettingLine(settings("ServerSettings.con"), "game.serverGameStartDelay", "2");
        replaceSettingLine(settings("ServerSettings.con"), "game.serverSpawnTime", "10");
    }

    double wall() const { return std::chrono::duration<double>(Wall::now() - mStart).count(); }

    // A logged-in console once the server listens (a short try each call: the test reads the server meanwhile).
    void connect() {
        if (mConsole || !RemoteConsoleClient(consolePort, std::chrono::milliseconds(200)).connected())
            return;
        auto console = std::make_unique<RemoteConsoleClient>(consolePort, std::chrono::milliseconds(5000));
        if (console->connected() && console->login(kUser, kPassword))
            mConsole = std::move(console);
    }
    std::vector<std::string> ask(const std::vector<std::string>& lines) {
        return mConsole && !lines.empty() ? mConsole->request("ConsoleMessage", lines) : std::vector<std::string>{};
    }

    // From a server just started: reads the terminal every quarter second and hands each turn the server's time, its
    // screen's rows and its event log as read now, until the turn says it is done, the server ends, or it is past the
    // server time or the wall time given; the server time it stopped at.
    template <class Turn>
    double watch(ChildProcess& server, double serverLimit, double wallLimit, Turn&& turn) {
        mClock = ServerClock(wall());
        double now = 0.0;
        while (server.running()) {
            server.readUntil([](const std::string&) { return false; }, ChildProcess::Seconds(0.25));
            now = mClock.now(wall());
            const EventLogRead log = readEventLog(eventLog());
            if (log.latest >= 0.0)
                mClock.noteStamp(log.latest, wall());
            if (turn(now, TerminalModel(server.output()).rows(), log) || now > serverLimit || wall() > wallLimit)
                break;
        }
        return now;
    }
    // Ends the server with SIGTERM: its exit status and the seconds it took.
    std::pair<int, double> stop(ChildProcess& server) {
        mConsole.reset();
        const auto signalled = Wall::now();
        server.signal(SIGTERM);
        const int status = server.wait(ChildProcess::Seconds(30));
        return {status, std::chrono::duration<double>(Wall::now() - signalled).count()};
    }
    double serverTime() const { return mClock.now(wall()); }

    void report(const std::vector<std::pair<std::string, double>>& passed) {
        for (const auto& [row, time] : passed) {
            char line[96];
            std::snprintf(line, sizeof line, "%s passed at %.1f s", row.c_str(), time);
            std::printf("%s\n", line);
            std::fflush(stdout);
            mReport << line << std::endl;
        }
    }

    using Wall = std::chrono::steady_clock;
    static constexpr const char* kUser = "admin";
    static constexpr const char* kPassword = "Coop8Bots";
    const int consolePort = freeTcpPort();
    const Wall::time_point mStart = Wall::now();
    std::unique_ptr<RemoteConsoleClient> mConsole;

private:
    // The server's clock from the event log's stamps, from the start of the watch.
    ServerClock mClock{0.0};
    std::ofstream mReport;
};

}  // namespace tarvos::test
