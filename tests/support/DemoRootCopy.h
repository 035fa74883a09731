#pragma once
// A copy of a build's demo game root for a test that runs a server program on it: the copy's map list begins
// with a line of the test's (so that a rewrite shows), its server settings name a port the system picked
// (so that runs at the same time never meet) and a LAN query port outside the LAN search's range (so that
// another test's search never lists it), and single settings lines can be changed in place (the settings
// file keeps its owner-only mode). Also the small file and wait helpers such tests share.
#include "tests/support/PortLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tarvos::test {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The server's build whose tarvos-ded and Data/ a test runs: TARVOS_SERVER_BUILD_DIR of the environment, else the
// one the build names; empty when it lacks either.
inline std::filesystem::path serverBuildOf(const std::filesystem::path& named) {
    const char* set = std::getenv("TARVOS_SERVER_BUILD_DIR");
    const std::filesystem::path build = set && *set ? std::filesystem::path(set) : named;
    return std::filesystem::exists(build / "server/tarvos-ded") && std::filesystem::exists(build / "Data")
               ? build
               : std::filesystem::path();
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

// Polls until the condition holds or the time is up; whether it held.
template <class Condition>
bool eventually(Condition condition, std::chrono::duration<double> limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(limit);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The first file in the folder whose name begins with the prefix; empty when none.
inline std::filesystem::path fileStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            return entry.path();
    }
    return {};
}

// Every file in the folder whose name begins with the prefix, by name.
inline std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& folder,
    const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// What the demo's map list names, and the port its server settings give.
inline constexpr const char* kDemoMapList =
    "game.addLevel demo GPM_COOP TARVOS\ngame.addLevel demo GPM_CQ TARVOS\ngame.addLevel demo GPM_TDM TARVOS\n"
    "game.addLevel demo GPM_CTF TARVOS\ngame.addLevel demo GPM_OBJECTIVEMODE TARVOS\n"
    "game.setCurrentLevel demo GPM_COOP TARVOS\n";
inline constexpr int kDemoPort = 14567;

// Replaces the whole line that begins with "key " in the file by "key value"; false (and a failure) when
// the file has no such line.
inline bool replaceSettingLine(const std::filesystem::path& file, const std::string& key, const std::string& value) {
    std::string text = readFile(file);
    const std::string start = key + " ";
    std::size_t at = text.rfind(start, 0) == 0 ? 0 : text.find("\n" + start);
    if (at != 0 && at != std::string::npos)
        ++at;
    EXPECT_NE(at, std::string::npos) << key << " in " << file << ":\n" << text;
    if (at == std::string::npos)
        return false;
    const std::size_t end = text.find('\n', at);
    text.replace(at, end == std::string::npos ? std::string::npos : end - at, start + value);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return true;
}

// Copies the game root into the folder (made when missing) with the map list marked and the server settings
// on the port. A test whose server must be found by a LAN search sets "game.matchnetLANPort" back, holding
// the LAN range.
inline void copyDemoRoot(const std::filesystem::path& source, const std::filesystem::path& into, int port) {
    namespace fs = std::filesystem;
    fs::create_directories(into);
    fs::copy(source, into, fs::copy_options::recursive);
    const fs::path settings = into / "Mods/TARVOS/Settings";
    const std::string demo = readFile(settings / "maplist.con");
    EXPECT_EQ(demo, kDemoMapList) << "the demo's map list";
    std::ofstream(settings / "maplist.con", std::ios::binary | std::ios::trunc) << "rem copied by the test\n" + demo;
    EXPECT_NE(readFile(settings / "ServerSettings.con").find("game.serverPort " + std::to_string(kDemoPort) + "\n"),
        std::string::npos);
    replaceSettingLine(settings / "ServerSettings.con", "game.serverPort", std::to_string(port));
    const std::optional<int> query = PortLock::freeRun(1);
    EXPECT_TRUE(query.has_value()) << "no free query port";
    if (query)
        replaceSettingLine(settings / "ServerSettings.con", "game.matchnetLANPort", std::to_string(*query));
}

}  // namespace tarvos::test
