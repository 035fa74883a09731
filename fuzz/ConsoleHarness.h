#pragma once
// The console as the engine runs it, for the console fuzz targets: the core, io and file modules started
// through a class registry of their own, and a fresh sandbox folder as the game's folder (the working
// folder while an input runs, and the temp, pers and user roots below it), holding a few scripts and a packed archive of
// scripts. Each input runs on fresh consoles and a fresh file manager over that folder, so that what one
// input does to them cannot change what the next finds. The modules' other services stay from input to
// input: starting the modules for each input would make the run twenty times slower.
#include "io/console/OldConsole.h"

#include <filesystem>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvos::fuzz {

class ConsoleHarness {
public:
    // An input of the console targets: its first byte chooses how the text runs, the rest is the text.
    struct Input {
        std::uint8_t mode = 0;
        std::string text;
    };
    // Nothing for an empty input.
    static std::optional<Input> split(const std::uint8_t* data, std::size_t size);

    // Started on first use, shut down when the program ends.
    static ConsoleHarness& instance();

    // The line budget for each top-level line of an input that executes that many, so that an input
    // executes at most 2,000 lines in all, however its scripts run themselves and loop.
    static long lineBudget(std::string_view topLevelLines);

    // Runs body with a fresh main console (and a fresh remote console beside it), then checks that the
    // console is back at its top level with no script open. text is what the input executes: the io
    // module's constants are defined on the console when it can name one.
    void execute(std::string_view text, const std::function<void(quor::tal2::io::OldConsole&)>& body);

    // Puts the game's folder back as it started (what an earlier input wrote there is gone), with script
    // as "fuzz.con" and "fuzz.inc" and as "scripts/fuzz.con" of the packed archive "Archives/scripts.tpa"
    // (mounted on "scripts/" for each input).
    void resetFolder(std::string_view script);

    ~ConsoleHarness();
    ConsoleHarness(const ConsoleHarness&) = delete;
    ConsoleHarness& operator=(const ConsoleHarness&) = delete;

private:
    ConsoleHarness();
    void startModules();
    void stopModules();
    void writeFile(const std::string& path, std::string_view content);

    struct Started;
    std::unique_ptr<Started> mStarted;
    std::filesystem::path mFolder;
    std::vector<std::pair<std::string, std::string>> mConstants;
};

}  // namespace tarvos::fuzz
