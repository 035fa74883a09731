// demo-path-maps: loads the demo level of a written demo game root headless, writes the path maps its
// declaration file names into the level's path-finding folder there, where the level's loadMaps reads them,
// and compiles the root's AI meshes into their triangle files.
#include "core/Debug.h"
#include "game/ai/path/AIPathfinding.h"
#include "io/api/GamePath.h"
#include "io/file/File.h"
#include "tools/demo/DemoParts.h"
#include "tools/demo/DemoPathMaps.h"
#include "tools/demo/HeadlessLevel.h"

#include <cstdio>

using namespace quor::tal2;

namespace {

void printRecord(DebugType type, const std::string&, const std::string&, int, const std::string&,
    const std::string& text, const std::string&) {
    // The level's lines that only the game application or a game server answers are warnings here.
    if (type == DebugType::Error || type == DebugType::Warning)
        std::fprintf(stderr, "demo-path-maps: %s%s\n", type == DebugType::Warning ? "warning: " : "", text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs(
            "usage: demo-path-maps <folder>\n"
            "Writes the path maps of the level \"demo\" into the demo game root in the folder.\n",
            stderr);
        return 2;
    }
    for (int type = 0; type < kDebugTypeCount; ++type)
        setDebugCallback(DebugType(type), printRecord);
    tool::HeadlessLevel level;
    if (!level.load(argv[1], "mods/TARVOS/", "demo", "conquest.con"))
        return 1;
    tool::DemoPathMapDeclarations declarations;
    if (!tool::readDemoPathMaps(declarations))
        return 1;
    {
        quor::gw::ai::AIPathfinding service;
        if (tool::makeDemoPathMaps(service, declarations).empty())
            return 1;
        service.compileAIMeshes();
    }
    quor::tal2::io::File compiled;
    if (!compiled.open(*quor::tal2::io::GamePath::confine(std::string(tool::kDemoAIMesh) + ".aim"),
            quor::tal2::io::FM_OPEN_EXISTING, quor::tal2::io::FA_READ)) {
        std::fprintf(stderr, "demo-path-maps: %s.sm was not compiled\n", tool::kDemoAIMesh);
        return 1;
    }
    tool::dropDemoPathMapPictures(declarations);
    // What the level's bots will do: declare the same maps and load them.
    quor::gw::ai::AIPathfinding check;
    if (!tool::declareDemoPathMaps(check, declarations) || !check.loadMaps()) {
        std::fputs("demo-path-maps: the maps written do not load\n", stderr);
        return 1;
    }
    const std::string report = check.validateMaps();
    if (!report.empty())
        std::fprintf(stderr, "demo-path-maps: %s", report.c_str());
    return report.empty() ? 0 : 1;
}
