// The co-operative game as a whole: this build's tarvos-ded in a pseudo-terminal on a copy of its demo game
// root (a port of the test's, the remote console and the XML event log on) hosts the demo level with its
// bots; the test watches its remote console, event log and screen, starts the game's build's headless client
// (sanitizer-built) on team 1 once the bots are there and moving, and at the end stops the server with
// SIGTERM. Each row (CoopRows.h) prints "<row> passed at <s> s" when it passes; a row still open after 240 s
// of the server's clock or 600 s of the wall clock fails the test, listed with what it lacks. The lines also
// go to bots-coop.txt beside the test program. While no bot has been seen in Avoid or Roam once the bots
// move, the test, as an admin may, drops the demo's jeep now and then onto the way of a bot walking to its goal
// (game.spawnObjectAt), so that a vehicle comes at it, and watches that bot's behaviour while the jeep falls and
// settles; every bot then runs at full detail (aiSettings.lodEnable 0), as it does near a player.
#include "tests/server/CoopRows.h"
#include "tests/server/WatchedDemoServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <thread>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

constexpr double kServerLimit = 240.0;
constexpr double kWallLimit = 600.0;
// The client starts once the status, fill and move rows have passed, and at this server time at the latest.
constexpr double kClientAtTheLatest = 150.0;
constexpr int kClientTeam = 1;
// The vehicles dropped on bots' ways: at most this many, this far apart in server time, from this height, which
// takes the jeep about a second to fall, where the bot will be after that second (its way read over a second:
// a bot's known place moves in steps), and how long (wall time) the bot's behaviour is watched after each.
constexpr int kDrops = 12;
constexpr double kDropEvery = 10.0;
constexpr float kDropHeight = 5.0f;
constexpr double kSpeedReading = 1.0;
constexpr float kFallSeconds = 1.0f;
constexpr double kDropWatch = 3.0;

fs::path gameBuild() {
    const char* given = std::getenv("TARVOS_GAME_BUILD_DIR");
    return given && *given ? fs::path(given) : fs::path(TARVOS_GAME_BUILD_DIR);
}

// The client's script: views three seconds apart for a minute, then goodbye.
std::string clientScript() {
    std::string script = "view\n";
    for (int i = 0; i < 20; ++i)
        script += "idle 3\nview\n";
    return script + "leave\n";
}

std::string onlyLine(const std::vector<std::string>& reply, std::size_t i) {
    return i < reply.size() ? reply[i] : std::string();
}

class BotsCoop : public WatchedDemoServer {
protected:
    BotsCoop() : WatchedDemoServer("bots-coop.txt") {}

    // Each team's spawn place: a control point ("id<N>" a line) of the team that holds a spawn group, with
    // its position (spawn points themselves are not among the objects the console can make active); the middle
    // area's box from its centre and top-left corner.
    void learnPlaces() {
        if (!mRows.knowsSpawnPlaces()) {
            std::vector<std::string> lines;
            for (const std::string& id : linesOf(onlyLine(ask({"spawnPointManager.listControlPoints"}), 0)))
                if (id.rfind("id", 0) == 0)
                    lines.insert(lines.end(), {"Object.active " + id, "Object.absolutePosition", "Object.template"});
            const std::vector<std::string> reply = ask(lines);
            std::vector<SpawnPlace> places;
            for (std::size_t i = 0; i + 2 < reply.size(); i += 3) {
                const std::optional<Place> at = readPlace(reply[i + 1]);
                const std::string name = trimmed(reply[i + 2]);
                const std::vector<std::string> point =
                    ask({"ObjectTemplate.active " + name, "ObjectTemplate.team", "ObjectTemplate.spawnGroupId"});
                const int team = std::atoi(onlyLine(point, 1).c_str());
                if (at && !name.empty() && team > 0 && std::atoi(onlyLine(point, 2).c_str()) > 0)
                    places.push_back({*at, team});
            }
            mRows.setSpawnPlaces(places);
        }
        if (!mRows.knowsMiddleArea())
            if (const std::optional<GroundBox> box = readMiddleArea(ask(middleAreaLines())))
                mRows.setMiddleArea(*box);
    }

    void sample(double time) {
        const std::vector<std::string> list = ask(sampleListLines());
        const auto ids = readAllBots(onlyLine(list, 1));
        if (!mRows.knowsBehaviourNames() && !ids.empty())
            mRows.setBehaviourNames(
                readBehaviourNames(onlyLine(ask({"AI.getBotBehaviourList " + std::to_string(ids.front().first)}), 0)));
        const std::vector<std::string> bots = ask(sampleBotLines(ids));
        if (const std::optional<BotSample> seen = readSample(time, list, bots)) {
            mRows.noteSample(*seen);
            mLastSample = *seen;
        }
    }

    // A jeep dropped where a living bot walking to its goal will be a second later, then the bot's behaviour read
    // until it has landed.
    void dropVehicle(double time) {
        if (mRows.state("avoid-roam") != CoopRows::State::Open || mRows.state("move") != CoopRows::State::Passed ||
            mDrops >= kDrops || time < mNextDrop || !mLastSample)
            return;
        const auto walking = std::find_if(mLastSample->bots.begin(), mLastSample->bots.end(),
            [](const BotState& bot) { return bot.alive && bot.goal; });
        if (walking == mLastSample->bots.end())
            return;
        const std::string id = std::to_string(walking->id);
        if (mDrops == 0)
            ask({"aiSettings.lodEnable 0"});
        mNextDrop = time + kDropEvery;
        ++mDrops;
        const std::string where = "AI.getBotPosition " + id;
        const std::optional<Place> before = readPlace(onlyLine(ask({where}), 0));
        std::this_thread::sleep_for(std::chrono::duration<double>(kSpeedReading));
        const std::optional<Place> at = readPlace(onlyLine(ask({where}), 0));
        if (!before || !at)
            return;
        const float ahead = kFallSeconds / static_cast<float>(kSpeedReading);
        char line[128];
        std::snprintf(line, sizeof line, "game.spawnObjectAt demo_jeep %g/%g/%g 0/0/0",
            at->x + (at->x - before->x) * ahead, at->y + kDropHeight, at->z + (at->z - before->z) * ahead);
        if (trimmed(onlyLine(ask({line}), 0)) != "1")
            return;
        mRows.noteVehicleDropped();
        const std::string query = "AI.getActiveBehaviour " + id;
        for (const double end = wall() + kDropWatch; wall() < end;) {
            const std::string answer = trimmed(onlyLine(ask({query}), 0));
            if (!answer.empty() && answer.find_first_not_of("-0123456789") == std::string::npos)
                mRows.noteBehaviour(std::atoi(answer.c_str()), time);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    }

    fs::path file(const std::string& name) const { return work.path() / name; }

    void startClient() {
        mRows.noteClientStarted();
        const fs::path program = gameBuild() / "tests/programs/headless_client";
        if (!fs::exists(program)) {
            ADD_FAILURE() << "no headless client in " << gameBuild()
                          << ": scripts/test builds the game's build, or name one with TARVOS_GAME_BUILD_DIR";
            return;
        }
        // Both builds write the same demo root: the client plays on this one's, as the server does.
        fs::copy(TARVOS_DEMO_DATA, file("client"), fs::copy_options::recursive);
        std::ofstream(file("client.script")) << clientScript();
        mClient.emplace(ChildProcess::withOutputTo(file("client.out").string(), program.string(),
            {std::to_string(port), file("client.views").string(), file("client").string(), "7", "--name", "Anna",
                "--team", std::to_string(kClientTeam), "--drop", "0", "--script", file("client.script").string()},
            {{"TARVOS_DOCUMENTS_DIR", documents().string()}}));
    }

    void report() { WatchedDemoServer::report(mRows.takePassed()); }

    CoopRows mRows;
    std::optional<ChildProcess> mClient;
    std::optional<BotSample> mLastSample;
    int mDrops = 0;
    double mNextDrop = 0.0;
};

TEST_F(BotsCoop, EightBotsFillMoveFollowStrategiesCaptureAndFightAndAClientJoinsThem) {
    ASSERT_GT(port, 0);
    ASSERT_GT(consolePort, 0);
    ChildProcess server = ChildProcess::inTerminal(TARVOS_DED_PROGRAM, dataArguments(), environment());
    ASSERT_TRUE(server.started());
    const double now = watch(server, kServerLimit, kWallLimit,
        [&](double time, const std::vector<std::string>& screen, const EventLogRead& log) {
            mRows.noteScreen(screen, time);
            connect();
            learnPlaces();
            sample(time);
            dropVehicle(time);
            mRows.noteEventLog(log, time);
            // Until the client joins, the screen shows the bots' game with no player counted.
            const bool ready = mRows.state("status") == CoopRows::State::Passed &&
                               mRows.state("fill") == CoopRows::State::Passed &&
                               mRows.state("move") == CoopRows::State::Passed;
            if (mConsole && !mRows.clientStarted() && (ready || time > kClientAtTheLatest))
                startClient();
            if (mClient)
                mRows.noteClientViews(readClientViews(readFile(file("client.views"))), kClientTeam, time);
            report();
            return mRows.playDone();
        });
    EXPECT_TRUE(server.running()) << "the server ended on its own\n" << screenDump(server.output());

    if (mClient) {
        mClient->wait(ChildProcess::Seconds(60));
        mRows.noteClientViews(readClientViews(readFile(file("client.views"))), kClientTeam, now);
    }
    const auto [status, ending] = stop(server);
    mRows.noteExit(status, ending, readFile(file("client.out")), serverTime());
    report();

    const std::string unfinished = mRows.unfinished();
    EXPECT_TRUE(unfinished.empty()) << "rows not passed after " << now << " s of the server's clock, " << wall()
                                    << " s of the wall clock:\n"
                                    << unfinished << "the screen:\n"
                                    << screenDump(server.output()) << "the client:\n"
                                    << readFile(file("client.out"));
}

}  // namespace
}  // namespace tarvos::test
