// The game on an X server's screen with its shipped settings: full screen (at 800 x 600, or the nearest mode a
// screen has) or, with the window preference, an 800 x 600 window; it draws the demo level as the headless run's
// picture shows it, and ends with status 0 when its window is closed. A lost X server ends it; a screen it cannot
// use ends it at once with its reason on standard error.
#include "tests/desktop/DesktopFixture.h"
#include "tests/game/tarvos/DemoPicture.h"
#include "tests/support/DemoRootCopy.h"

#include <signal.h>

#include <fstream>
#include <thread>

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

Picture pictureOf(const ScreenPicture& screen) {
    Picture picture{unsigned(screen.width), unsigned(screen.height), {}};
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            picture.pixels.emplace_back(screen.at(x, y)[0], screen.at(x, y)[1], screen.at(x, y)[2], 255);
    return picture;
}

bool matches(const std::vector<RegionMatch>& regions) {
    for (const RegionMatch& region : regions)
        if (region.matching < unsigned(kShareThatMatches * region.all))
            return false;
    return true;
}

class GameDesktop : public DesktopFixture {
protected:
    // The level itself, without the menus in front of it.
    ChildProcess startGame() { return startProgram(TARVOS_GAME_PROGRAM, {"--no-menus"}); }
};

TEST_F(GameDesktop, TheGameStartsOnEachScreenDrawsTheLevelAndEndsWhenItsWindowCloses) {
    const struct {
        const char* name;
        int width, height;
        bool windowPreference;
        XWindowPlace expected;  // its id aside
    } cases[] = {
        {"full screen at the nearest mode", 1024, 768, false, {0, 0, 0, 1024, 768}},
        {"full screen at 800 x 600", 800, 600, false, {0, 0, 0, 800, 600}},
        {"the window preference", 1024, 768, true, {0, 50, 50, 800, 600}},
    };
    const std::optional<Picture> expected = readPicture(TARVOS_DEMO_LEVEL_PICTURE);
    ASSERT_TRUE(expected);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TARVOS_START_SCREEN(c.width, c.height);
        if (c.windowPreference)
            std::ofstream(preferences()) << "number \"GameDisplayMode\" 2\n";
        else
            std::filesystem::remove(preferences());
        ChildProcess game = startGame();
        ASSERT_TRUE(game.started());
        const std::optional<XWindowPlace> window = mClient->waitForWindow("Tarvos", Seconds(120));
        ASSERT_TRUE(window) << said();
        // Drawn once the level is loaded and the camera has settled: the screen is read until it shows it.
        std::optional<XWindowPlace> place;
        std::vector<RegionMatch> regions;
        Picture small;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            place = mClient->place(window->id);
            ASSERT_TRUE(place) << said();
            small = reduced(pictureOf(mClient->capture(*place)));
            regions = matchRegions(small, *expected);
        } while (!matches(regions) && game.running() && std::chrono::steady_clock::now() < end);
        EXPECT_EQ(std::make_pair(place->width, place->height), std::make_pair(c.expected.width, c.expected.height));
        EXPECT_EQ(std::make_pair(place->x, place->y), std::make_pair(c.expected.x, c.expected.y));
        for (const RegionMatch& region : regions)
            EXPECT_GE(region.matching, unsigned(kShareThatMatches * region.all))
                << region.name << ": " << region.matching << " of " << region.all;
        mClient->close(window->id);
        EXPECT_EQ(game.wait(Seconds(60)), 0) << said();
    }
}

TEST_F(GameDesktop, ALostXServerEndsTheGameWithStatusOne) {
    TARVOS_START_SCREEN(1024, 768);
    ChildProcess game = startGame();
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(mClient->waitForWindow("Tarvos", Seconds(120))) << said();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    mClient.reset();
    mServer->kill();
    // It used to wait on the dead connection for ever, spinning.
    EXPECT_EQ(game.wait(Seconds(5)), 1) << said();
    EXPECT_NE(readFile(errors()).find("The window system's display went away"), std::string::npos) << said();
}

TEST_F(GameDesktop, AScreenTooSmallForAnyModeEndsTheStartAtOnceWithItsReason) {
    // No mode of 640 x 480 or more, and no room for an 800 x 600 window: full screen, the default, cannot start.
    TARVOS_START_SCREEN(512, 384);
    // A run of a frame count has nobody at the screen: no box waits for a button, the start ends by itself.
    ChildProcess game = startProgram(TARVOS_GAME_PROGRAM, {"--frames", "100"});
    ASSERT_TRUE(game.started());
    const int status = game.wait(Seconds(120));
    EXPECT_NE(status, 0) << said();
    EXPECT_NE(status, -1) << "still running: " << said();
    const std::string error = readFile(errors());
    EXPECT_NE(error.find("No display mode for 800 x 600: the screen is 512 x 384"), std::string::npos) << said();
}

TEST_F(GameDesktop, AQuitSignalEndsTheGameWhileABoxWaitsForAButton) {
    TARVOS_START_SCREEN(512, 384);
    ChildProcess game = startGame();
    ASSERT_TRUE(game.started());
    // The reason goes to standard error before its box shows, and the box waits for a button.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (readFile(errors()).find("No display mode") == std::string::npos && game.running() &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_TRUE(game.running()) << said();
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(Seconds(10)), 1) << said();
    EXPECT_NE(readFile(errors()).find("Ended by a quit signal while a message box was up"), std::string::npos)
        << said();
}

// A lighting run traces the terrain's lightmaps one after another in a window of its own; a key typed there stops it
// after the running batch, and the run ends: the lightmaps after it are never traced. (The run used to handle no
// window message while it traced, so it could not be stopped.)
TEST_F(GameDesktop, AKeyTypedInTheLightingRunsWindowStopsTheTraceAfterTheRunningBatch) {
    TARVOS_START_SCREEN(1024, 768);
    const std::filesystem::path terrain = root() / "tarvos/levels/demo/Textures/Terrain";
    std::filesystem::create_directories(terrain);
    std::ofstream(root() / "tarvos/levels/demo/objectsLightmap.con")
        << "RayTracer.init\nRayTracer.light.create\nRayTracer.light.direction 1/2/0\n"
           "RayTracer.light.objectShadows 1\n";
    // Three patches, each a trace of seconds.
    std::ofstream(terrain / "lmList.dat", std::ios::binary) << std::string("\x00\x00\x01\x01\x02\x02", 6);
    ChildProcess game = startProgram(TARVOS_GAME_PROGRAM, {"+traceObjectShadows", "tarvos/levels/demo/"});
    ASSERT_TRUE(game.started());
    const std::optional<XWindowPlace> window = mClient->waitForWindow("Tarvos", Seconds(120));
    ASSERT_TRUE(window) << said();
    mClient->focus(*window);
    // A key typed before the trace begins does not count: one every half second until the run ends.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (game.running() && std::chrono::steady_clock::now() < end) {
        mClient->key("x");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_EQ(game.wait(Seconds(10)), 0) << said();
    EXPECT_FALSE(std::filesystem::exists(terrain / "tx01x01_lgt.tga")) << "the second lightmap was traced";
    EXPECT_FALSE(std::filesystem::exists(terrain / "tx02x02_lgt.tga")) << "the last lightmap was traced";
}

}  // namespace
}  // namespace tarvos::test
