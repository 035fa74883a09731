#pragma once
// The game program as a player starts it, headless on a copy of the build's demo game root: the fixture that
// runs it with its options and environment, and what its runs are read by.
#include "tests/game/tarvos/DemoPicture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

// The lines of a sanitizer's report.
inline std::vector<std::string> sanitizerLines(const std::string& output) {
    std::vector<std::string> found;
    for (const std::string& line : linesOf(output))
        if (line.find("Sanitizer") != std::string::npos || line.find("runtime error") != std::string::npos)
            found.push_back(line);
    return found;
}

// A clean run writes nothing at all: an error record reaches the output as the game's name, ": " and its text.
inline std::vector<std::string> outputLines(const std::string& output) {
    std::vector<std::string> found;
    for (const std::string& line : linesOf(output))
        if (!line.empty())
            found.push_back(line);
    return found;
}

// Rewrites the one place of a text in a packed archive of the copy with another of the same length: the demo's
// archives store their files unpacked, so a line of a level or object script changes in place.
inline void rewriteInArchive(const std::filesystem::path& archive, const std::string& from, const std::string& to) {
    ASSERT_EQ(from.size(), to.size());
    std::string bytes = readFile(archive);
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << archive;
    ASSERT_EQ(bytes.find(from, at + 1), std::string::npos) << from << " twice in " << archive;
    bytes.replace(at, from.size(), to);
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
}

// The root mean square of the 16-bit samples SDL's disk driver wrote.
inline double loudnessOf(const std::filesystem::path& raw) {
    const std::string bytes = readFile(raw);
    double sum = 0.0;
    const std::size_t samples = bytes.size() / 2;
    for (std::size_t i = 0; i < samples; ++i) {
        const auto value = static_cast<std::int16_t>(
            std::uint16_t(std::uint8_t(bytes[2 * i])) | std::uint16_t(std::uint8_t(bytes[2 * i + 1])) << 8);
        sum += double(value) * value;
    }
    return samples ? std::sqrt(sum / double(samples)) : 0.0;
}

// The output without what SDL's disk driver says of itself.
inline std::vector<std::string> outputLinesBesideTheDiskDriver(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.rfind("CRITICAL: ", 0) != 0)
            kept.push_back(line);
    return kept;
}

// Rewrites the copy's server settings to host on this machine's loopback address at the port.
inline void hostOnLoopback(const std::filesystem::path& root, int port) {
    const std::filesystem::path file = root / "Mods/TARVOS/Settings/ServerSettings.con";
    std::string text = readFile(file);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"game.serverIP \n", "game.serverIP 127.0.0.1\n"},
             {"game.serverPort 14567\n", "game.serverPort " + std::to_string(port) + "\n"}}) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The program's text (its command line, its environment) as /proc shows it: texts ended by a zero byte.
inline std::vector<std::string> procTexts(pid_t pid, const char* what) {
    const std::string bytes = readFile("/proc/" + std::to_string(pid) + "/" + what);
    std::vector<std::string> texts;
    std::size_t from = 0;
    for (std::size_t end; (end = bytes.find('\0', from)) != std::string::npos; from = end + 1)
        texts.push_back(bytes.substr(from, end - from));
    return texts;
}

// Whether the game runs relaunched: a relaunch carries a scripted run on "--from-frame" the frame it was made in.
inline bool relaunched(const ChildProcess& game) {
    const std::vector<std::string> arguments = procTexts(game.pid(), "cmdline");
    return std::find(arguments.begin(), arguments.end(), "--from-frame") != arguments.end();
}

class GameDemo : public ::testing::Test {
protected:
    GameDemo() {
        std::filesystem::copy(TARVOS_DEMO_DATA, root(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(work.path() / "documents");
    }
    std::filesystem::path prefs() const { return work.path() / "preferences"; }
    std::filesystem::path root() const { return work.path() / "Data"; }
    std::filesystem::path shot() const { return work.path() / "shot.tga"; }

    // The game's status, -1 when it did not end in time.
    int runGame(std::vector<std::string> options, const std::map<std::string, std::string>& more = {},
        const std::string& folder = {}) {
        std::vector<std::string> arguments{"--data", root().string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::map<std::string, std::string> environment = headlessEnvironment();
        for (const auto& [name, value] : more)
            environment[name] = value;
        ChildProcess game =
            ChildProcess::withOutputTo(output().string(), TARVOS_GAME_PROGRAM, arguments, environment, {}, folder);
        EXPECT_TRUE(game.started());
        return game.wait(std::chrono::seconds(120));
    }
    std::filesystem::path output() const { return work.path() / "output.txt"; }
    // The environment of a headless run on the copy, with the work folder's documents, desktop and preferences.
    std::map<std::string, std::string> headlessEnvironment() const {
        return {{"TARVOS_HEADLESS", "1"}, {"SDL_AUDIODRIVER", "dummy"},
            {"TARVOS_DOCUMENTS_DIR", (work.path() / "documents").string()}, {"TARVOS_DATA_DIR", ""},
            {"TARVOS_LAUNCH_CMDLINE", ""}, {"TARVOS_DESKTOP_DIR", (work.path() / "Desktop").string()},
            {"TARVOS_PREFS_FILE", prefs().string()}};
    }
    // The engine's screenshots: numbered pictures on the Desktop.
    std::filesystem::path picture(int number) const {
        return work.path() / "Desktop" / ("Tarvos Picture " + std::to_string(number) + ".tga");
    }
    // The game in a terminal of its own, asked for the display preferences; the dialog is up when it returns.
    ChildProcess gameWithDialog() {
        ChildProcess game = ChildProcess::inTerminal(TARVOS_GAME_PROGRAM,
            {"--data", root().string(), "--display-prefs", "--frames", "5"},
            {{"TARVOS_HEADLESS", "1"}, {"SDL_AUDIODRIVER", "dummy"}, {"TERM", "xterm"}, {"TARVOS_DATA_DIR", ""},
                {"TARVOS_LAUNCH_CMDLINE", ""}, {"TARVOS_PREFS_FILE", prefs().string()},
                {"TARVOS_DOCUMENTS_DIR", (work.path() / "documents").string()}});
        EXPECT_TRUE(game.started());
        EXPECT_TRUE(game.readUntilText("Start")) << game.output();
        return game;
    }
    // A user at the game's window, who presses and releases the key (SDL's name) when one is given, then closes
    // the window. The window system's events come from a library preloaded ahead of the sanitizers' runtime,
    // which then lets it be.
    static std::map<std::string, std::string> userAtTheWindow(const std::string& key = {}) {
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        std::map<std::string, std::string> environment{{"LD_PRELOAD", TARVOS_WINDOW_CLOSE_SHIM},
            {"ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") + ":verify_asan_link_order=0"}};
        if (!key.empty())
            environment["TARVOS_SHIM_KEY"] = key;
        return environment;
    }

    // The level's and the objects' archives in the copy.
    std::filesystem::path levelArchive() const { return root() / "Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa"; }
    std::filesystem::path objectsArchive() const { return root() / "Mods/TARVOS/Archives/objects.tpa"; }
    // What the game played in a run of the frames, through SDL's disk driver; -1 when it did not end cleanly.
    double loudnessOfARun(const std::string& name) {
        const std::filesystem::path raw = work.path() / (name + ".raw");
        if (runGame({"--no-menus", "--frames", "150"},
                {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", raw.string()}}) != 0)
            return -1.0;
        return loudnessOf(raw);
    }

    TempDir work;
};

}  // namespace tarvos::test
