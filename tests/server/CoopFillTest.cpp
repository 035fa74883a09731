// The demo's co-operative game on the real tarvos-ded, watched through its remote console: the AI level fills
// with the AI's eight bots, four a side, and every bot comes alive, first at its own team's base (the spawn
// points lie within 15 m of the base's control point, the other base 880 m away).
#include "tests/server/DemoServerRun.h"

#include <cmath>
#include <csignal>
#include <sstream>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

struct Ground {
    float x = 0.0f;
    float z = 0.0f;
};

// "x/y/z" as the console prints a position.
Ground groundOf(const std::string& text) {
    Ground at;
    float y = 0.0f;
    char slash = 0;
    std::istringstream in(text);
    in >> at.x >> slash >> y >> slash >> at.z;
    return at;
}

float distance(const Ground& a, const Ground& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class CoopFill : public DemoServerRun {
protected:
    CoopFill() {
        openRemoteConsole(consolePort);
        // The AI's commands need the full access; the round starts at once (the bots spawn once it plays).
        replaceSettingLine(settings("ServerSettings.con"), "game.serverGameStartDelay", "1");
    }
    // The console's answer to the line, without its line end; empty when none came.
    std::string ask(RemoteConsoleClient& admin, const std::string& line) {
        const std::vector<std::string> reply = admin.request("ConsoleMessage", {line});
        std::string text = reply.empty() ? std::string() : reply[0];
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }

    const int consolePort = freeTcpPort();
};

TEST_F(CoopFill, EightBotsFourASideComeAliveAtTheirTeamsBase) {
    const fs::path out = work.path() / "out.txt";
    ChildProcess child = ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
    ASSERT_TRUE(child.started());
    RemoteConsoleClient admin(consolePort, std::chrono::seconds(60));
    ASSERT_TRUE(admin.connected()) << readFile(out);
    ASSERT_TRUE(admin.login("admin", "Secret42"));

    EXPECT_TRUE(eventually([&] { return ask(admin, "AI.getBotCount") == "8"; }, std::chrono::seconds(30)))
        << ask(admin, "AI.getBotCount");
    const Ground bases[] = {{300.0f, 300.0f}, {724.0f, 724.0f}};
    int perSide[3] = {};
    int sides[8] = {};
    for (int bot = 0; bot < 8; ++bot) {
        const std::string side = ask(admin, "AI.getBotSide " + std::to_string(bot));
        sides[bot] = side == "1" ? 1 : side == "2" ? 2 : 0;
        ++perSide[sides[bot]];
    }
    EXPECT_EQ(perSide[1], 4);
    EXPECT_EQ(perSide[2], 4);

    // Each bot's first sample alive: near its own base.
    bool seen[8] = {};
    Ground first[8];
    const bool allAlive = eventually(
        [&] {
            for (int bot = 0; bot < 8; ++bot) {
                if (seen[bot] || ask(admin, "AI.getBotVitals " + std::to_string(bot)) != "0")
                    continue;
                first[bot] = groundOf(ask(admin, "AI.getBotPosition " + std::to_string(bot)));
                seen[bot] = true;
            }
            return std::all_of(std::begin(seen), std::end(seen), [](bool b) { return b; });
        },
        std::chrono::seconds(90));
    EXPECT_TRUE(allAlive) << readFile(out);
    for (int bot = 0; bot < 8; ++bot) {
        if (!seen[bot] || sides[bot] == 0)
            continue;
        EXPECT_LT(distance(first[bot], bases[sides[bot] - 1]), 25.0f)
            << "bot " << bot << " of side " << sides[bot] << " first alive at " << first[bot].x << "/" << first[bot].z;
    }
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0);
}

}  // namespace
}  // namespace tarvos::test
