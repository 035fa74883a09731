/*
 * Drives the AI of a level that is already loaded, then stores what it produced. The steps build
 * on each other: the bot script declares the maps, the maps are created and loaded, the strategic
 * areas are made on them, and packing comes last. The first three work through the engine's global
 * objects and leave loose files on disk, which the packing step collects.
 */
#include "tools/demo/DemoLevelAI.h"

#include "core/Debug.h"
#include "core/Random.h"
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/console/StrategicAreaFile.h"
#include "game/api/IGame.h"
#include "io/api/Console.h"
#include "io/file/FlatArchivePacker.h"
#include "io/file/HostFiles.h"
#include "tools/demo/DemoParts.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

namespace quor::tal2::tool {

namespace {

// The searches' coin tosses start from here on every build.
constexpr std::uint32_t kDemoMapSeed = 20261229;
// The level's folders whose files the AI makes, below the level's folder.
constexpr const char* kDemoAIFolders[] = {"Pathfinding/", "AI/"};
constexpr const char* kDemoAreaScript = "AI/StrategicAreas.con";

std::string demoLevelPath() { return gw::game ? gw::game->getGameLevelPath() : std::string(); }

// A missing console counts as a failure too, reported with an empty result text.
bool runDemoScript(const std::string& path) {
    std::string result;
    const std::string none;
    if (io::mainConsole && io::mainConsole->run(path, none, none, none, none, none, none, none, none, result))
        return true;
    debugError() << "demo level AI: " << path << " not run: " << result;
    return false;
}

// The length test must come first: for "a.raw" (5) against "Map8Bit.raw" (11) the unsigned
// difference would wrap and compare would throw.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Deletes the creation's 8-bit pictures of the maps' levels, which no load reads and which would make up most of
// the level's size.
void dropMapPictures() {
    const std::string folder = demoLevelPath() + "Pathfinding/";
    std::vector<std::string> files;
    if (!io::listHostFiles(folder, files))
        return;
    // A picture that cannot be deleted is no failure; it is merely packed with the rest.
    std::error_code ignored;
    for (const std::string& file : files)
        if (endsWith(file, "Map8Bit.raw"))
            std::filesystem::remove(folder + file, ignored);
}

}  // namespace

bool runDemoBotScript() { return runDemoScript(demoLevelPath() + kDemoBotScript); }

bool makeDemoLevelMaps(std::string& report) {
    gw::ai::IAIPathfindingSetup* maps = gw::ai::aiPathfindingSetup;
    if (!maps) {
        debugError() << "demo level AI: no path finding (the bot scripts did not start the AI)";
        return false;
    }
    // Seeded directly before the creation, so that numbers drawn earlier, while the level loaded,
    // cannot change the maps.
    Rand.setSeed(kDemoMapSeed);
    maps->createAllMaps();
    dropMapPictures();
    if (!maps->loadMaps()) {
        debugError() << "demo level AI: the maps written do not load";
        return false;
    }
    // Problems found here do not make the result false; the caller has to look at the report.
    report = maps->validateMaps();
    return true;
}

bool rewriteDemoStrategicAreas() {
    if (!gw::ai::aiStrategicObjectManager) {
        debugError() << "demo level AI: no strategic areas";
        return false;
    }
    gw::ai::aiStrategicObjectManager->reset();
    if (!runDemoScript(demoLevelPath() + kDemoAreaScript))
        return false;
    if (!gw::ai::saveStrategicAreas()) {
        debugError() << "demo level AI: " << kDemoAreaScript << " not written";
        return false;
    }
    return true;
}

bool packDemoLevelAIFiles(const std::string& root) {
    const std::string archivePath = root + "/" + kLevelArchive;
    std::map<std::string, std::string> files;
    {
        // The inner block releases the archive before packDemoArchive writes to the same path.
        SmartPtr<io::FlatArchive> archive = io::inspectArchive(archivePath);
        if (!archive) {
            debugError() << "demo level AI: cannot read " << archivePath;
            return false;
        }
        for (const auto& [name, entry] : archive->getFileList()) {
            SmartPtr<io::IStream> in(archive->open(name, io::FM_OPEN_EXISTING, io::FA_READ, 0));
            std::string& bytes = files[name];
            bytes.resize(in ? in->getAvailableBytes() : 0);
            // A short read fails the whole step, so a truncated file never reaches the new
            // archive.
            if (!in || in->read(bytes.data(), static_cast<unsigned int>(bytes.size())) != bytes.size()) {
                debugError() << "demo level AI: cannot read " << name << " of " << archivePath;
                return false;
            }
        }
    }
    // Loose files get keys in the form the archive lists, base first; a file replaces the packed
    // one only when both keys match exactly, letter case included.
    const std::string base = io::archiveMountBase(kLevelArchive);
    for (const char* folder : kDemoAIFolders) {
        const std::string loose = root + "/" + kDemoLevelPath + folder;
        std::vector<std::string> names;
        // A folder that cannot be listed is skipped, and its files already in the archive are
        // kept.
        if (!io::listHostFiles(loose, names))
            continue;
        for (const std::string& name : names)
            if (!io::readHostFile(loose + name, files[base + folder + name])) {
                debugError() << "demo level AI: cannot read " << loose << name;
                return false;
            }
        std::error_code error;
        std::filesystem::remove_all(loose, error);
    }
    return packDemoArchive(files, archivePath);
}

}  // namespace quor::tal2::tool
