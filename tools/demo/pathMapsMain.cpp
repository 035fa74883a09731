// demo-path-maps: loads the demo level of a written demo game root headless as an AI level (the game's bot
// scripts, the level, its bot script), makes the path maps that script declares, fails on any line of their
// validation, writes the level's strategic areas back as the AI saves them, moves both into the level's
// archive, and compiles the root's AI meshes into their triangle files. A line of the demo's scripts that the
// console refuses (but for those only the game answers) fails it too, naming the script and line.
#include "core/Debug.h"
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/api/GamePlayMode.h"
#include "io/api/GamePath.h"
#include "io/file/File.h"
#include "tools/demo/DemoLevelAI.h"
#include "tools/demo/DemoParts.h"
#include "tools/demo/HeadlessLevel.h"

#include <cstdio>
#include <iterator>
#include <utility>

using namespace quor::tal2;

namespace {

// The level's lines that only the game application or a game server answers ("game.", "console.") fail here
// with an unknown object; they are counted and said once, so a warning that matters is not lost among them.
constexpr const char* kGameObjects[] = {"): game.", "): console."};
int gameLines = 0;
bool skipNextUnknown = false;
// The demo's own script lines that failed otherwise: each stops the build, as the level would not load as written.
int failedLines = 0;

bool leftToTheGame(const std::string& text) {
    for (const char* object : kGameObjects) {
        if (text.find(object) != std::string::npos)
            return true;
    }
    return false;
}

void printRecord(DebugType type, const std::string&, const std::string&, int, const std::string&,
    const std::string& text, const std::string&) {
    if (type != DebugType::Error && type != DebugType::Warning)
        return;
    if (type == DebugType::Warning && leftToTheGame(text)) {
        ++gameLines;
        skipNextUnknown = true;
        return;
    }
    const bool unknown = text.find("Unknown object or method!") != std::string::npos;
    if (std::exchange(skipNextUnknown, false) && unknown)
        return;
    // The console's two lines of a refused script line: "Error <script> (<line>): <the line>", then the reason.
    const bool scriptLine = type == DebugType::Warning && text.rfind("Error ", 0) == 0;
    if (scriptLine && text.find(" (") != std::string::npos)
        ++failedLines;
    std::fprintf(stderr, "demo-path-maps: %s%s\n",
        scriptLine ? "error: " : (type == DebugType::Warning ? "warning: " : ""), text.c_str());
}

// Everything but the packing, which waits until the level is closed.
bool makeLevelAIFiles(const char* root) {
    tool::HeadlessLevel level;
    const std::vector<std::string> botScripts(std::begin(tool::kDemoAIScripts), std::end(tool::kDemoAIScripts));
    if (!level.load(root, "mods/TARVOS/", "demo", "coop.con", quor::gw::GPM_COOP, botScripts) ||
        !tool::runDemoBotScript())
        return false;
    std::string report;
    if (!tool::makeDemoLevelMaps(report))
        return false;
    if (!report.empty()) {
        std::fprintf(stderr, "demo-path-maps: the maps do not validate:\n%s", report.c_str());
        return false;
    }
    if (!tool::rewriteDemoStrategicAreas())
        return false;
    quor::gw::ai::aiPathfindingSetup->compileAIMeshes();
    io::File compiled;
    if (!compiled.open(*io::GamePath::confine(std::string(tool::kDemoAIMesh) + ".aim"), io::FM_OPEN_EXISTING,
            io::FA_READ)) {
        std::fprintf(stderr, "demo-path-maps: %s.sm was not compiled\n", tool::kDemoAIMesh);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs(
            "usage: demo-path-maps <folder>\n"
            "Writes the path maps and strategic areas of the level \"demo\" into the demo game root in the folder.\n",
            stderr);
        return 2;
    }
    for (int type = 0; type < kDebugTypeCount; ++type)
        setDebugCallback(DebugType(type), printRecord);
    const bool made = makeLevelAIFiles(argv[1]);
    if (gameLines > 0)
        std::fprintf(stderr, "demo-path-maps: %d lines of the level left to the game\n", gameLines);
    if (failedLines > 0) {
        std::fprintf(stderr, "demo-path-maps: %d lines of the demo's scripts failed (named above); the build stops\n",
            failedLines);
        return 1;
    }
    if (!made)
        return 1;
    return tool::packDemoLevelAIFiles(".") ? 0 : 1;
}
