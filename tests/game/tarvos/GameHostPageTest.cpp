// Hosting from the demo's create-game page as a player does it by the keys: the main menu's "HOST GAME" opens the
// page with the demo level offered, Add moves it into the cycle and the LAN button hosts it in this run: the
// loading screen comes up and the game answers a LAN query with the port its server settings give.
#include "platform/mac/Sockets.h"
#include "tests/game/tarvos/GameDemoFixture.h"
#include "tests/support/PortLock.h"
#include "tests/support/QrBrowse.h"
#include "tests/support/UdpStandIn.h"

#include <optional>

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;
namespace psock = PSL::sockets;

// The create-game page's backdrop (0.3, 0.1, 0.1) and the loading screen's (0.15, 0.3, 0.1), right of the
// pages' widgets and above the frame-rate graph.
const Color32 kCreateGamePage(76, 25, 25, 255);
const Color32 kLoadingScreen(38, 76, 25, 255);
constexpr unsigned int kBackdropX = 740, kBackdropY = 150;

// The menu takes keys at its input rate, slower than headless frames: each key is held ten frames, after the
// pointer has come.
std::string pressed(int frame, const std::string& key) {
    return std::to_string(frame) + " key-down " + key + "\n" + std::to_string(frame + 10) + " key-up " + key + "\n";
}

class GameHostPage : public GameDemo {
protected:
    // A LAN query's answer from the range's ports that names the host port, while the game runs; empty when none
    // came.
    static std::string lanAnswerNaming(ChildProcess& game, int port) {
        return qrLanAnswerHolding("\\status\\", "\\hostport\\" + std::to_string(port) + "\\",
            std::chrono::seconds(100), [&game] { return game.running(); });
    }
};

TEST_F(GameHostPage, TheHostGameButtonAddAndHostLanStartTheDemoLevelAndAdvertiseItOnTheLan) {
    std::optional<PortLock> lanPorts = PortLock::lanRange();
    ASSERT_TRUE(lanPorts.has_value());
    const std::optional<int> port = PortLock::freeRun(1);
    ASSERT_TRUE(port.has_value());
    hostOnLoopback(root(), *port);
    // Down twice to "HOST GAME" and Enter open the page; Enter on its first button adds the offered level, and
    // Enter two buttons down hosts on the LAN.
    const std::string script = pressed(70, "Down") + pressed(90, "Down") + pressed(110, "Return") +
                               "170 screenshot page.tga\n" + pressed(180, "Return") + pressed(210, "Down") +
                               pressed(230, "Down") + pressed(250, "Return") + "280 screenshot hosting.tga\n";
    std::ofstream(root() / "host.txt") << script;
    ChildProcess game = ChildProcess::withOutputTo(output().string(), TARVOS_GAME_PROGRAM,
        {"--data", root().string(), "--frames", "900", "--events", "host.txt"},
        headlessEnvironment(), {}, work.path().string());
    ASSERT_TRUE(game.started());
    const std::string answer = lanAnswerNaming(game, *port);
    EXPECT_NE(answer.find("\\mapname\\demo\\"), std::string::npos) << answer;
    EXPECT_NE(answer.find("\\dedicated\\mac\\"), std::string::npos) << answer;
    EXPECT_FALSE(answer.empty()) << "no LAN answer named the port " << *port << ": " << readFile(output());
    EXPECT_EQ(game.wait(std::chrono::seconds(120)), 0) << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{}) << "a clean run writes nothing";

    const std::optional<Picture> page = readPicture(work.path() / "page.tga");
    const std::optional<Picture> hosting = readPicture(work.path() / "hosting.tga");
    ASSERT_TRUE(page && hosting);
    EXPECT_TRUE(near(page->at(kBackdropX, kBackdropY), kCreateGamePage, 3)) << "the create-game page";
    const Color32& seen = hosting->at(kBackdropX, kBackdropY);
    EXPECT_TRUE(near(seen, kLoadingScreen, 3))
        << "the loading screen: " << int(seen.red) << ", " << int(seen.green) << ", " << int(seen.blue);
    // The page left the cycle's level in the map list the next run hosts.
    const std::string mapList = readFile(root() / "Mods/TARVOS/Settings/maplist.con");
    EXPECT_NE(mapList.find("game.addLevel demo "), std::string::npos) << mapList;
}

}  // namespace
}  // namespace tarvos::test
