/*
 * Checks the level archives of a root still held in memory and gathers one line of text per
 * finding. For each level other than "demo" it looks up the needed files, adds a line on path maps
 * and searches the contents of all its files for folders of other levels. levelLacks only collects
 * the lines; reportLevelLacks writes them out.
 */
#include "tools/demo/LevelCompleteness.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "tools/demo/DemoRoot.h"

namespace quor::tal2::tool {

namespace {

constexpr const char* kLevelsFolder = "Mods/TARVOS/Archives/Tarvos/Levels/";

struct Needed {
    const char* file;
    const char* without;
};
// The files of a level below its folder, and what the level does without each.
const Needed kNeeded[] = {
    {"Init.con", "the level does not load"},
    {"StaticObjects.con", "the level has no objects"},
    {"heightmap.raw", "its terrain has no ground"},
    {"materialmap.raw", "its ground has no materials"},
    {"Textures/terrainDetail.tga", "its ground has no detail texture"},
    {"Textures/InGameMap.tga", "its map shows a placeholder"},
    {"WaterShader.rs", "its water draws black"},
    {"Menu/thumbnail.tga", "the menus show no picture of it"},
    {"Menu/Load.tga", "its loading screen has no picture"},
    {"GameTypes/conquest.con", "it has no conquest mode"},
};

// Goes through the whole map because its keys are ordered by exact case: a plain find for
// "Init.con" would miss "init.con".
bool holds(const std::map<std::string, std::string>& files, const std::string& name) {
    for (const auto& [path, bytes] : files)
        if (equalsIgnoreCase(path, name))
            return true;
    return false;
}

}  // namespace

std::vector<std::string> levelLacks(const DemoRoot& root) {
    std::vector<std::string> said;
    for (const auto& [archive, files] : root.archives) {
        if (archive.rfind(kLevelsFolder, 0) != 0 || archive.size() < 4 ||
            archive.compare(archive.size() - 4, 4, ".tpa") != 0)
            continue;
        // What stands between the folder and the extension:
        // "Mods/TARVOS/Archives/Tarvos/Levels/demo2.tpa" has 44 characters, less 35 and 4 leaves
        // the 5 of "demo2".
        const std::string level =
            archive.substr(std::string(kLevelsFolder).size(), archive.size() - std::string(kLevelsFolder).size() - 4);
        if (equalsIgnoreCase(level, "demo"))
            continue;
        const std::string base = "Tarvos/Levels/" + level + "/";
        for (const Needed& needed : kNeeded)
            if (!holds(files, base + needed.file))
                said.push_back("level " + level + " (" + archive + ") lacks " + needed.file + ": " + needed.without);
        said.push_back("level " + level +
                       " has no path maps (Pathfinding/): demo-path-maps makes them for the level "
                       "\"demo\" alone, so bots cannot find their way on it");
        // The closing slash matters: without it "demo2" would also accept the folder of "demo20".
        const std::string own = getLowerCase("tarvos/levels/" + level + "/");
        for (const auto& [path, bytes] : files) {
            // Lowered only for the search. The message quotes the original bytes at the same
            // offset, which relies on lowering keeping the length.
            const std::string text = getLowerCase(bytes);
            for (std::size_t at = text.find("tarvos/levels/"); at != std::string::npos;
                 at = text.find("tarvos/levels/", at + 1)) {
                if (text.compare(at, own.size(), own) == 0)
                    continue;
                // The quoted path ends at the next white space, or at the end of the file when
                // none follows, as substr cuts an overlong count.
                said.push_back("level " + level + ": " + path + " names another level's folder (" +
                               bytes.substr(at, bytes.find_first_of(" \r\n\t", at) - at) +
                               "): its files come from there");
                // One line per file is enough, however many foreign paths it names.
                break;
            }
        }
    }
    return said;
}

void reportLevelLacks(const DemoRoot& root) {
    for (const std::string& line : levelLacks(root))
        Debug(DebugType::Warning) << "demo root: " << line;
}

}  // namespace quor::tal2::tool
