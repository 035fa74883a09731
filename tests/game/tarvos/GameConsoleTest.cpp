// The console in a skirmish: its key (the grave key, as the shipped controls bind it) opens it over the spawn screen,
// the keys typed then go to it and not to the game, and a command typed runs.
#include "tests/game/tarvos/GameMenuScript.h"
#include "tests/support/PortLock.h"

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

// The console's backdrop in the top half of the frame, where the skirmish shows the sky or the spawn screen.
const Color32 kConsole(228, 235, 229, 255);
constexpr unsigned int kConsoleX = 740, kConsoleY = 200;

// Keys pressed and released in the next frame each, from the frame on.
std::string typed(int frame, const std::vector<std::string>& keys) {
    std::string script;
    for (const std::string& key : keys) {
        script +=
            std::to_string(frame) + " key-down " + key + "\n" + std::to_string(frame + 1) + " key-up " + key + "\n";
        frame += 4;
    }
    return script;
}

class GameConsole : public GameMenuScript {
protected:
    // The game it runs hosts on the LAN range, which another test's LAN search would list.
    std::optional<PortLock> lanPorts = PortLock::lanRange();
};

// The skirmish page's start and PLAY, then (once the round surely runs) the console key and "quit": the console
// shows, and the typed quit ends the run before its later screenshot.
TEST_F(GameConsole, ItsKeyOpensTheConsoleInASkirmishWhereATypedCommandRuns) {
    const std::string script = pressed(120, "Return") + pressed(600, "Return") + "1500 screenshot before.tga\n" +
                               typed(1510, {"`"}) + "1530 screenshot console.tga\n" +
                               typed(1540, {"Q", "U", "I", "T", "Return"}) + "1650 screenshot late.tga\n";
    std::ofstream(root() / "console.txt") << script;
    EXPECT_EQ(runGame({"--frames", "1700", "--events", "console.txt"},
                  {{"TARVOS_LAUNCH_CMDLINE", "+restart 1 +goToInterface 0"}}, work.path().string()),
        0)
        << readFile(output());
    const std::optional<Picture> before = readPicture(work.path() / "before.tga");
    const std::optional<Picture> console = readPicture(work.path() / "console.tga");
    ASSERT_TRUE(before && console) << readFile(output());
    EXPECT_FALSE(near(before->at(kConsoleX, kConsoleY), kConsole, 8)) << "the console shows before its key";
    expectColour(*console, kConsoleX, kConsoleY, kConsole, "the console after its key");
    EXPECT_FALSE(std::filesystem::exists(work.path() / "late.tga")) << "the typed quit did not run";
}

}  // namespace
}  // namespace tarvos::test
