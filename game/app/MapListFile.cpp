/*
 * Writes the level rotation as console script text and checks whether a level's files are there
 * before it is chosen or hosted. Both checks go through levelFiles, which builds a separate file
 * manager for the one entry, and hasLevelFile, which looks a name up in it; the manager is dropped
 * when the check returns. levelSupportsMode reports a failure on the console, levelLoads hands it
 * back as text.
 */
#include "game/app/MapListFile.h"

#include "core/SmartPtr.h"
#include "game/app/MapList.h"
#include "game/rules/SettingsFileWriter.h"
#include "game/rules/GameWords.h"
#include "io/api/Console.h"
#include "io/api/IFileManager.h"
#include "io/file/LocalFileSystem.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The order is that of the script's arguments: level, mode word, mod. The words are joined without
// quotes, so a name with a blank in it would shift the ones after it.
std::string entryWords(const MapListEntry& entry) {
    return entry.mapName + " " + gpmToString(entry.gamePlayMode) + " " + entry.modName;
}

// A file system of its own over the game folder's files and the level's archives of the mod; null, with the
// reason on the console, when it cannot be made.
SmartPtr<io::IFileManager> levelFiles(const MapListEntry& entry) {
    io::PrivateFileSystemFault fault = io::PrivateFileSystemFault::None;
    SmartPtr<io::IFileManager> files = io::makePrivateFileManager(fault);
    if (!files) {
        switch (fault) {
        case io::PrivateFileSystemFault::LocalFileSystem:
            consoleOutput("couldn't initialize local filesystem, out of memory?\n");
            break;
        case io::PrivateFileSystemFault::ArchiveHandler:
            consoleOutput("couldn't initialize archive manager, out of memory?\n");
            break;
        default:
            consoleOutput("couldn't initialize filemanager, out of memory?\n");
            break;
        }
        // Still null here, so callers have to test the result before they use it.
        return files;
    }
    const auto folder = io::GamePath::confine("Mods/" + entry.modName + "/Archives/");
    const auto levels = io::GamePath::confine("Tarvos/Levels/");
    // When either path is refused, the manager is returned without the mod's archives, and a check
    // then sees just the files it finds without them.
    if (folder && levels)
        files->addMergeDirectory(*folder, *levels, entry.mapName);
    return files;
}

bool hasLevelFile(io::IFileManager& files, const MapListEntry& entry, const std::string& name) {
    // A path that confine refuses counts as a file that does not exist.
    const auto path = io::GamePath::confine("tarvos/levels/" + entry.mapName + "/" + name);
    return path && files.fileExists(*path);
}

}  // namespace

std::string levelArchiveName(const MapListEntry& entry) {
    return "Mods/" + entry.modName + "/Archives/Tarvos/Levels/" + entry.mapName + ".tpa";
}

void consoleOutput(const std::string& text) {
    if (io::mainConsole)
        io::mainConsole->output(text);
}

std::string mapListText(const std::vector<MapListEntry>& entries, const MapListEntry& current) {
    std::string text;
    for (const MapListEntry& entry : entries)
        text += "game.addLevel " + entryWords(entry) + "\n";
    // The current level's line is written even for an empty list, so the text is never empty.
    return text + "game.setCurrentLevel " + entryWords(current) + "\n";
}

bool writeMapListFile(const std::string& path, const std::string& text) {
    if (writeSettingsFile(path, text, SettingsSecrecy::Plain))
        return true;
    consoleOutput("error: couldn't open maplist.con for writing\n");
    return false;
}

const char* modeScriptName(GamePlayMode mode) {
    switch (mode) {
    case GPM_CTF:
        return "ctf.con";
    case GPM_TDM:
        return "tdm.con";
    case GPM_COOP:
        return "coop.con";
    case GPM_OBJECTIVEMODE:
        return "objectivemode.con";
    default:
        return "conquest.con";
    }
}

// Entry names go into the paths unchecked here, unlike in levelLoads.
bool levelSupportsMode(const MapListEntry& entry) {
    SmartPtr<io::IFileManager> files = levelFiles(entry);
    if (!files)
        return false;
    // For level "x" in GPM_CTF this looks for "tarvos/levels/x/gametypes/ctf.con".
    if (hasLevelFile(*files, entry, std::string("gametypes/") + modeScriptName(entry.gamePlayMode)))
        return true;
    consoleOutput("error: couldn't set the game mode for the level " + entry.mapName + "\n(in mod " +
                  entry.modName + ") to " + gpmToString(entry.gamePlayMode) + ".\n" +
                  "Either the level doesn't exist, or it exists but doesn't support\n the specified game mode.\n");
    return false;
}

bool levelLoads(const MapListEntry& entry, std::string& reason) {
    // Comes before the file system is made, as the names become parts of its paths; an empty
    // entry, such as nextLevel gives when it has nothing to offer, ends here.
    if (!MapList::isPlainName(entry.mapName) || !MapList::isPlainName(entry.modName)) {
        reason = "The map list names no level to load";
        return false;
    }
    SmartPtr<io::IFileManager> files = levelFiles(entry);
    if (files && hasLevelFile(*files, entry, "Init.con"))
        return true;
    // Also reached when the file system could not be made; levelFiles has then put that cause on
    // the console, and the reason names just the level. On success the reason is left untouched.
    reason = "Level " + entry.mapName + " of mod " + entry.modName + " does not load: tarvos/levels/" + entry.mapName +
             "/Init.con is neither in its archive " + levelArchiveName(entry) + " nor in the game folder";
    return false;
}

}  // namespace quor::gw
