// Shots are heard: a skirmish started from the skirmish page, the player spawned at his base and firing his rifle
// by its default key (the left button). What the game plays goes through SDL's disk driver, which writes it as the
// sound device would play it (slower than the frames come, under the sanitizers); the frame before the first shot
// takes a screenshot, so the recording's length when that picture appears is where the shots begin. There the player's
// rifle is loud; before it, with the menus' clicks long past, the base is quiet but for what a bot of the base may
// fire or throw nearby now and then, which the base level (a median over short slots) leaves out.
#include "tests/game/tarvos/GameMenuScript.h"
#include "tests/support/PortLock.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

// SDL's disk driver gets the format the sound output asks for: 16-bit stereo at 44100 Hz.
constexpr std::size_t kBytesPerSecond = 44100 * 2 * 2;

// The loudest sample of the recording between the two byte offsets (clamped to what it holds).
int peakBetween(const std::string& bytes, std::size_t from, std::size_t to) {
    to = std::min(to, bytes.size() / 2 * 2);
    int peak = 0;
    for (std::size_t i = from & ~std::size_t(1); i + 1 < to; i += 2) {
        const auto value = static_cast<std::int16_t>(
            std::uint16_t(std::uint8_t(bytes[i])) | std::uint16_t(std::uint8_t(bytes[i + 1])) << 8);
        peak = std::max(peak, std::abs(int(value)));
    }
    return peak;
}

// The base level between the two byte offsets: the median of its 50 ms slots' peaks, which a bot's shot or a
// grenade nearby, loud for a slot or two, does not move.
int baseBetween(const std::string& bytes, std::size_t from, std::size_t to) {
    constexpr std::size_t kSlot = kBytesPerSecond / 20;
    std::vector<int> peaks;
    for (std::size_t at = from; at + kSlot <= to; at += kSlot)
        peaks.push_back(peakBetween(bytes, at, at + kSlot));
    if (peaks.empty())
        return 0;
    std::nth_element(peaks.begin(), peaks.begin() + peaks.size() / 2, peaks.end());
    return peaks[peaks.size() / 2];
}

// SKIRMISH, START and PLAY as the skirmish page's test has them; on the spawn screen a click on each base's mark
// (the own one is chosen) and on "done"; once the spawn wave has come (some 17 s later), ten pulls of the trigger,
// the first one's frame pictured.
std::string skirmishSpawnAndFire() {
    std::string script = pressed(70, "Return") + pressed(140, "Return") + pressed(620, "Return") +
                         "900 mouse-move 1000 1000\n910 mouse-move 0 0\n"
                         "920 mouse-move 485 135\n930 mouse-down\n935 mouse-up\n"
                         "945 mouse-move 326 297\n950 mouse-down\n953 mouse-up\n"
                         "960 mouse-move 155 379\n970 mouse-down\n975 mouse-up\n"
                         "2390 screenshot firing.tga\n";
    for (int pull = 0; pull < 10; ++pull)
        script += std::to_string(2400 + 12 * pull) + " mouse-down\n" + std::to_string(2405 + 12 * pull) + " mouse-up\n";
    return script;
}

class GameShotSound : public GameMenuScript {
protected:
    // The game it runs hosts on the LAN range, which another test's LAN search would list.
    std::optional<PortLock> lanPorts = PortLock::lanRange();
};

TEST_F(GameShotSound, ThePlayersShotsAreHeardWhereHeFires) {
    std::ofstream(root() / "fire.txt") << skirmishSpawnAndFire();
    const fs::path raw = work.path() / "skirmish.raw";
    std::map<std::string, std::string> environment = headlessEnvironment();
    environment["SDL_AUDIODRIVER"] = "disk";
    environment["SDL_DISKAUDIOFILE"] = raw.string();
    ChildProcess game = ChildProcess::withOutputTo(output().string(), TARVOS_GAME_PROGRAM,
        {"--data", root().string(), "--frames", "2560", "--events", "fire.txt"}, environment, {}, work.path().string());
    ASSERT_TRUE(game.started());
    const fs::path firing = work.path() / "firing.tga";
    std::size_t firstShot = 0;
    eventually(
        [&] {
            std::error_code error;
            if (fs::exists(firing, error))
                firstShot = fs::file_size(raw, error);
            return firstShot > 0 || !game.running();
        },
        std::chrono::seconds(400));
    ASSERT_EQ(game.wait(std::chrono::seconds(200)), 0) << readFile(output());
    ASSERT_GT(firstShot, 3 * kBytesPerSecond) << "the first shot's picture was not taken";

    const std::string recording = readFile(raw);
    const int before = baseBetween(recording, firstShot - 3 * kBytesPerSecond, firstShot - kBytesPerSecond / 4);
    const int shots = peakBetween(recording, firstShot, firstShot + 2 * kBytesPerSecond);
    EXPECT_GT(shots, 4000) << "no shot is heard where the player fires";
    EXPECT_GT(shots, 4 * std::max(before, 1)) << "the base level before the shots: " << before << ", the shots: " << shots;
}

}  // namespace
}  // namespace tarvos::test
