// The game's menus on an X server's screen with keys typed in its window: Escape leaves a front-end page and the
// focus comes back to the button that opened it (Enter opens the page again), not to the one under the hidden
// pointer, which the window's focus put in its middle. A joined game, left as a player leaves it: the game joins
// the server's build's tarvos-ded on 127.0.0.1 as the LAN page's JOIN does ("+joinServer" with the server's address, the LAN join that a JOIN's
// relaunch and a cancelled load make), Enter goes in from the loading screen, Escape opens the menu over the game
// and Down, Down, Enter press DISCONNECT: the LAN page comes back in the same process, and Backspace then goes on
// to the main menu. (The client used to keep the menu over the game on screen, with no key working.)
#include "tests/desktop/DesktopFixture.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/PortLock.h"

#include <signal.h>

#include <cstdlib>
#include <thread>

namespace tarvos::test {
namespace {

// Colours of the 800 x 600 window: the information screen's box over the loaded level, the spawn screen's first kit
// box, and right of the buttons the LAN page's backdrop and the main menu's.
struct Shown {
    int x, y;
    std::uint8_t red, green, blue;
    const char* what;
};
constexpr Shown kInfoBox{400, 200, 25, 25, 76, "the information screen over the loaded level"};
constexpr Shown kSpawnScreen{48, 72, 244, 240, 236, "the rifleman's sign on the spawn screen's first kit"};
constexpr Shown kLanPage{740, 20, 38, 64, 38, "the LAN page"};
constexpr Shown kMainMenu{740, 300, 26, 38, 89, "the main menu"};
constexpr Shown kCustomGamePage{740, 300, 64, 26, 77, "the custom-game page"};

class GameLeavingDesktop : public DesktopFixture {
protected:
    // The server's build (its tarvos-ded and Data/); empty when there is none.
    static std::filesystem::path serverBuild() { return serverBuildOf(TARVOS_SERVER_BUILD_DIR); }
    // tarvos-ded on a copy of the server's root at the port, bound to 127.0.0.1 (its LAN query port outside the LAN
    // search's range, as the copy sets it).
    ChildProcess host(const std::filesystem::path& build, int port) {
        const std::filesystem::path bin = mWork.path() / "server";
        std::filesystem::create_directories(bin / "documents");
        std::filesystem::copy_file(build / "server/tarvos-ded", bin / "tarvos-ded");
        copyDemoRoot(build / "Data", bin / "Data", port);
        const std::filesystem::path settings = bin / "Data/Mods/TARVOS/Settings/ServerSettings.con";
        replaceSettingLine(settings, "game.serverIP", "127.0.0.1");
        return ChildProcess::withOutputTo((mWork.path() / "server.out").string(), (bin / "tarvos-ded").string(), {},
            {{"TARVOS_DOCUMENTS_DIR", (bin / "documents").string()}, {"TARVOS_DATA_DIR", ""},
                {"TARVOS_LAUNCH_CMDLINE", ""}, {"TARVOS_LAN_BROADCAST", "127.0.0.1"},
                {"TARVOS_MATCHNET_AVAILABILITY", ""}, {"TARVOS_MATCHNET_MASTER", ""},
                {"TARVOS_MATCHNET_HEARTBEAT", ""}});
    }
    // The window's place is read each time: the game may move or resize it between the menus and the level.
    bool shows(const XWindowPlace& window, const Shown& shown) {
        const std::optional<XWindowPlace> now = mClient->place(window.id);
        if (!now)
            return false;
        const ScreenPicture picture = mClient->capture(now->x + shown.x, now->y + shown.y, 1, 1);
        const std::uint8_t* p = picture.at(0, 0);
        return std::abs(p[0] - shown.red) <= 3 && std::abs(p[1] - shown.green) <= 3 && std::abs(p[2] - shown.blue) <= 3;
    }
    // Whether the window shows it within the time (the game running all along).
    bool waitFor(const XWindowPlace& window, const Shown& shown, ChildProcess& game, int seconds = 120) {
        return eventually([&] { return !game.running() || shows(window, shown); }, std::chrono::seconds(seconds)) &&
               game.running();
    }
};

TEST_F(GameLeavingDesktop, EscapeLeavesAPageAndEnterOpensItAgainFromTheButtonThatOpenedIt) {
    TARVOS_START_SCREEN(1024, 768);
    std::ofstream(preferences()) << "number \"GameDisplayMode\" 2\n";
    ChildProcess game = startProgram(TARVOS_GAME_PROGRAM, {});
    ASSERT_TRUE(game.started());
    const std::optional<XWindowPlace> window = mClient->waitForWindow("Tarvos", Seconds(120));
    ASSERT_TRUE(window) << said();
    mClient->focus(*window);
    ASSERT_TRUE(waitFor(*window, kMainMenu, game)) << said();
    // The pointer comes half a second after the main menu shows.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    for (int i = 0; i < 5; ++i) {
        mClient->key("Down");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    mClient->key("Return");
    ASSERT_TRUE(waitFor(*window, kCustomGamePage, game, 30)) << kCustomGamePage.what << ": " << said();
    mClient->key("Escape");
    EXPECT_TRUE(waitFor(*window, kMainMenu, game, 30)) << "Escape: " << said();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    mClient->key("Return");
    EXPECT_TRUE(waitFor(*window, kCustomGamePage, game, 30)) << "Enter after leaving: " << said();
    mClient->close(window->id);
    EXPECT_EQ(game.wait(Seconds(60)), 0) << said();
}

TEST_F(GameLeavingDesktop, DisconnectFromAJoinedGameBringsBackTheLanPageWhereKeysWork) {
    const std::filesystem::path build = serverBuild();
    if (build.empty())
        GTEST_SKIP() << "no server build with tarvos-ded and Data/: scripts/test builds one, or name one with "
                        "TARVOS_SERVER_BUILD_DIR";
    const std::optional<int> port = PortLock::freeRun(1);
    ASSERT_TRUE(port);
    TARVOS_START_SCREEN(1024, 768);
    std::ofstream(preferences()) << "number \"GameDisplayMode\" 2\n";
    ChildProcess server = host(build, *port);
    ASSERT_TRUE(server.started());
    // Up once its game port is bound.
    ASSERT_TRUE(eventually([&] { return PortLock::heldElsewhere(*port) || !server.running(); }, std::chrono::seconds(60)) &&
                server.running())
        << readFile(mWork.path() / "server.out");
    ChildProcess game = startProgram(TARVOS_GAME_PROGRAM,
        {"+restart", "1", "+joinServer", "127.0.0.1:" + std::to_string(*port), "+isInternet", "0"});
    ASSERT_TRUE(game.started());
    const std::optional<XWindowPlace> window = mClient->waitForWindow("Tarvos", Seconds(120));
    ASSERT_TRUE(window) << said();
    mClient->focus(*window);
    ASSERT_TRUE(waitFor(*window, kInfoBox, game)) << said();
    mClient->key("Return");
    ASSERT_TRUE(waitFor(*window, kSpawnScreen, game)) << said();
    mClient->key("Escape");
    // The menu over the game counts as up a second after Escape.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    for (const char* key : {"Down", "Down", "Return"}) {
        mClient->key(key);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_TRUE(waitFor(*window, kLanPage, game, 30)) << kLanPage.what << ": " << said();
    mClient->key("BackSpace");
    EXPECT_TRUE(waitFor(*window, kMainMenu, game, 30)) << kMainMenu.what << ": " << said();
    mClient->close(window->id);
    EXPECT_EQ(game.wait(Seconds(60)), 0) << said();
    server.signal(SIGTERM);
    EXPECT_EQ(server.wait(Seconds(30)), 0) << readFile(mWork.path() / "server.out");
}

}  // namespace
}  // namespace tarvos::test
