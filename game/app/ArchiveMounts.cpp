/*
 * Replaces the mounted archives with those of one mod, then adds the running mod's menu archive
 * and levels. The clearing comes first, so a call that mounts nothing still drops what was mounted
 * before.
 */
#include "game/app/ArchiveMounts.h"

#include "game/app/Mods.h"
#include "io/api/Console.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"

namespace quor::gw {

using namespace quor::tal2;

bool mountModArchives(const Mods& mods, const std::string& modId, const std::string& runningModId) {
    if (!io::fileManager)
        return false;
    io::fileManager->clearArchives();
    const CustomGame mod = mods.getCustomGame(modId);
    bool mounted = false;
    for (const std::string& path : mod.modPaths) {
        const auto folder = io::GamePath::confine(path + "Archives/");
        for (const char* name : kModArchives) {
            // A path without a confined folder is skipped, and one mounted archive is enough for
            // true.
            if (folder && io::fileManager->addArchive(*folder, *io::GamePath::confine(name)))
                mounted = true;
        }
    }
    if (io::mainConsole)
        io::mainConsole->setCrc32(mod.initChecksum);
    const auto levels = io::GamePath::confine("Tarvos/Levels/");
    for (const std::string& path : mods.getCustomGame(runningModId).modPaths) {
        if (const auto folder = io::GamePath::confine(path + "Archives/")) {
            // Results are ignored here: the return value covers only the table's archives of
            // modId.
            io::fileManager->addArchive(*folder, *io::GamePath::confine("menu.tpa"));
            io::fileManager->addMergeDirectory(*folder, *levels, std::string());
        }
    }
    reloadMipmapFreeTextures();
    return mounted;
}

}  // namespace quor::gw
